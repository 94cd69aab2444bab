// The number counters of the general-purpose actions.
#include "CCZqActionEx.h"
#include "CCZqFont.h"
#include "cImgNumber.h"
#include "cToolkitHost.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"

namespace {

constexpr float kEndMargin = 0.000001f;

// to − from without signed overflow.
int64_t difference(int64_t to, int64_t from) {
    return static_cast<int64_t>(static_cast<uint64_t>(to) - static_cast<uint64_t>(from));
}

// from + (to − from) × t, in double so that large amounts do not wander, kept between the two.
int64_t between(int64_t from, int64_t to, float t) {
    double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    double low = static_cast<double>(from < to ? from : to);
    double high = static_cast<double>(from < to ? to : from);
    if (value <= low) return from < to ? from : to;
    if (value >= high) return from < to ? to : from;
    return static_cast<int64_t>(value);
}

void show(engine::Node* target, const ZqString& text) {
    if (auto* number = dynamic_cast<cImgNumber*>(target))
        number->SetText(text, true);
    else if (auto* font = dynamic_cast<CCZqFont*>(target))
        font->setText(text.c_str());
}

std::string moneyText(int64_t value) { return cToolkitHost::get().NumToMoney(value, -1, "_").str(); }

}  // namespace

// ----- CCActionNumbering -----

CCActionNumbering* CCActionNumbering::create(float duration, int64_t from, int64_t to) {
    auto* action = new CCActionNumbering();
    if (!action->initWithDuration(duration, from, to)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CCActionNumbering::initWithDuration(float duration, int64_t from, int64_t to) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    m_delta = difference(to, from);
    // One step outside the range, so that the first frame always draws.
    m_lastShown = to >= from ? static_cast<int64_t>(static_cast<uint64_t>(from) - 1u)
                             : static_cast<int64_t>(static_cast<uint64_t>(from) + 1u);
    return true;
}

CCActionNumbering* CCActionNumbering::clone() const { return create(m_duration, m_from, m_to); }

CCActionNumbering* CCActionNumbering::reverse() const { return create(m_duration, m_to, m_from); }

void CCActionNumbering::update(float t) {
    int64_t value = t + kEndMargin >= 1 ? m_to : between(m_from, m_to, t);
    if (value == m_lastShown) return;
    // A counter never runs back, whatever the frames do.
    bool up = m_to >= m_from;
    bool started = up ? m_lastShown >= m_from : m_lastShown <= m_from;
    if (started && (up ? value < m_lastShown : value > m_lastShown)) return;
    m_lastShown = value;
    show(m_target, moneyText(value));
}

// ----- CCActionNumberingToWords -----

CCActionNumberingToWords* CCActionNumberingToWords::create(float duration, const char* key, const char* placeholder1,
                                                           const char* placeholder2, int64_t from1, int64_t from2,
                                                           int64_t to1, int64_t to2) {
    auto* action = new CCActionNumberingToWords();
    if (!action->initWithDuration(duration, key, placeholder1, placeholder2, from1, from2, to1, to2)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CCActionNumberingToWords::initWithDuration(float duration, const char* key, const char* placeholder1,
                                                const char* placeholder2, int64_t from1, int64_t from2, int64_t to1,
                                                int64_t to2) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_key = key ? key : "";
    m_placeholder1 = placeholder1 ? placeholder1 : "";
    m_placeholder2 = placeholder2 ? placeholder2 : "";
    m_from1 = from1;
    m_to1 = to1;
    m_from2 = from2;
    m_to2 = to2;
    m_delta1 = difference(to1, from1);
    m_keyText = cStringTable::sharedClass()->getText(m_key.c_str()).str();
    return true;
}

CCActionNumberingToWords* CCActionNumberingToWords::clone() const {
    return create(m_duration, m_key.c_str(), m_placeholder1.c_str(), m_placeholder2.c_str(), m_from1, m_from2, m_to1,
                  m_to2);
}

CCActionNumberingToWords* CCActionNumberingToWords::reverse() const {
    return create(m_duration, m_key.c_str(), m_placeholder1.c_str(), m_placeholder2.c_str(), m_from2, m_from1, m_to2,
                  m_to1);
}

void CCActionNumberingToWords::update(float t) {
    bool end = t + kEndMargin >= 1;
    // Each number moves by its own difference.
    int64_t first = end || m_from1 == m_to1 ? m_to1 : between(m_from1, m_to1, t);
    int64_t second = end || m_from2 == m_to2 ? m_to2 : between(m_from2, m_to2, t);
    std::string text = m_keyText;
    STRINGUTIL::replace(text, m_placeholder1.c_str(), moneyText(first).c_str());
    STRINGUTIL::replace(text, m_placeholder2.c_str(), moneyText(second).c_str());
    show(m_target, text);
}
