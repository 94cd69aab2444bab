#include "cChangeValueData.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "ui/CCZqActionEx.h"
#include "ui/CCZqFont.h"
#include "model/cUtil.h"

namespace {

// The number a label shows, its grouping commas dropped. A text that is no whole decimal number,
// or one beyond 64 bits, gives fallback (the counter's target), so a half-drawn or foreign
// label never starts a count from a wrong or wrapped value.
long long shownNumber(const CCZqFont* label, long long fallback) {
    std::string digits;
    for (const char* p = label->getText().c_str(); *p; ++p)
        if (*p != ',') digits.push_back(*p);
    if (digits.empty()) return fallback;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != '\0' || end == digits.c_str()) return fallback;
    return value;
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
    if (!m_pLabel || v == m_targetValue) return;
    if (m_pLabel->getActionByTag(kCountActionTag)) {
        m_shownValue = shownNumber(m_pLabel, m_targetValue);
        m_pLabel->stopActionByTag(kCountActionTag);
    }
    if (m_countTime > 0) {
        if (CCActionNumbering* count = CCActionNumbering::create(m_countTime, m_shownValue, v)) {
            count->setTag(kCountActionTag);
            m_pLabel->runAction(count);
        } else {
            SetValueText(v);
        }
    } else {
        SetValueText(v);
    }
    m_shownValue = v;
    m_targetValue = v;
}
