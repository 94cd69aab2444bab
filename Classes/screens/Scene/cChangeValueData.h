#pragma once
// A top-bar number that counts from the value it shows to a new one over its counting time.
// The label it drives is not owned (it lives in the top bar).
#include <cstdint>

#include "cSceneBase.h"
#include "engine/Node.h"

class CCZqFont;

class cChangeValueData : public engine::Node {
public:
    static constexpr int kCountActionTag = 0;

    static cChangeValueData* node();

    // Nothing without a label: shown and target value become the value, and the label shows it.
    void Init(long long value, INFO_VALUE_TYPE type, CCZqFont* label, float time);
    // Counts to v (nothing without a label or when v is the target already); a count still
    // running continues from the number the label shows.
    void SetValue(long long v);
    // The label shows v as money ("_" grouping).
    void SetValueText(long long v);

    long long getTargetValue() const { return m_targetValue; }
    float getCountTime() const { return m_countTime; }
    INFO_VALUE_TYPE getValueType() const { return m_valueType; }
    CCZqFont* getLabel() const { return m_pLabel; }

protected:
    cChangeValueData() = default;

private:
    long long m_shownValue = 0;
    long long m_targetValue = 0;
    float m_countTime = 0;
    INFO_VALUE_TYPE m_valueType = INFO_VALUE_TYPE_RONDEL;
    CCZqFont* m_pLabel = nullptr;
};
