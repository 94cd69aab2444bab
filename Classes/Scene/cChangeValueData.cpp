/*
 * Drives a money label that counts from its old number to a new one. Init binds the label and
 * writes the first value at once; SetValue then starts a tagged CountingAction on the label, or
 * writes directly when the count time is not positive. The tag lets a later SetValue find a
 * running count and replace it.
 */
#include "Scene/cChangeValueData.h"

#include <cstdlib>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "Util/cUtil.h"
#include "engine/Action.h"

namespace {

// The counting action of the top bar: from -> to over the duration, the label redrawn only when
// the number changes. (The toolkit's general numbering action, when it lands, does the same.)
class CountingAction : public engine::ActionInterval {
public:
    static CountingAction* create(float duration, long long from, long long to) {
        auto* action = new CountingAction;
        action->initWithDuration(duration);
        action->m_from = from;
        action->m_to = to;
        action->m_delta = to - from;
        // The first frame always draws.
        action->m_lastShown = to >= from ? from - 1 : from + 1;
        action->autorelease();
        return action;
    }
    CountingAction* clone() const override { return create(m_duration, m_from, m_to); }
    CountingAction* reverse() const override { return create(m_duration, m_to, m_from); }
    void update(float t) override {
        // Near the end the exact target is used, because a float cannot hold every large amount
        // and the product could miss it. Before that, 0 to 1000 at t 0.5 gives 500.
        long long value = t + 0.000001f >= 1.0f ? m_to
                                                : m_from + static_cast<long long>(static_cast<float>(m_delta) * t);
        if (value == m_lastShown) return;
        m_lastShown = value;
        if (auto* font = dynamic_cast<CCZqFont*>(getTarget())) font->setText(cUtil::NumToMoney(value, -1, "_").c_str());
    }

private:
    long long m_from = 0;
    long long m_to = 0;
    long long m_delta = 0;
    long long m_lastShown = 0;
};

// The number a label shows, its grouping commas dropped; 0 when it holds no number.
long long shownNumber(const CCZqFont* label) {
    std::string digits;
    for (const char* p = label->getText().c_str(); *p; ++p)
        if (*p != ',') digits.push_back(*p);
    return std::strtoll(digits.c_str(), nullptr, 10);
}

}  // namespace

cChangeValueData* cChangeValueData::node() {
    auto* data = new cChangeValueData;
    if (!data->init()) {
        delete data;
        return nullptr;
    }
    data->autorelease();
    return data;
}

void cChangeValueData::Init(long long value, INFO_VALUE_TYPE type, CCZqFont* label, float time) {
    if (!label) return;
    m_pLabel = label;
    m_valueType = type;
    m_countTime = time;
    m_shownValue = value;
    m_targetValue = value;
    SetValueText(value);
}

void cChangeValueData::SetValueText(long long v) {
    if (m_pLabel) m_pLabel->setText(cUtil::NumToMoney(v, -1, "_").c_str());
}

void cChangeValueData::SetValue(long long v) {
    // Setting the same target again returns here, so a running count is not restarted.
    if (!m_pLabel || v == m_targetValue) return;
    // A count under way is taken over from the number on screen: if 100 to 200 has reached 150 and
    // 300 arrives, the new count runs from 150 to 300. The old action is stopped so that two do
    // not write to one label.
    if (m_pLabel->getActionByTag(kCountActionTag)) {
        m_shownValue = shownNumber(m_pLabel);
        m_pLabel->stopActionByTag(kCountActionTag);
    }
    if (m_countTime > 0) {
        CountingAction* count = CountingAction::create(m_countTime, m_shownValue, v);
        count->setTag(kCountActionTag);
        m_pLabel->runAction(count);
    } else {
        SetValueText(v);
    }
    m_shownValue = v;
    m_targetValue = v;
}
