#pragma once
// The notice asking which own squares are sold to pay a toll. Opened by the board with its arguments, which
// it keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CMustSelForTollPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 36;

    static CMustSelForTollPopUp* node();
    bool initMustSelForTollPopUp(int a, long long amount, int b);
    void setSaleCost(long long total) { m_saleCost = total; }
    long long getSaleCost() const { return m_saleCost; }
    int getA() const { return m_a; }
    long long getAmount() const { return m_amount; }
    int getB() const { return m_b; }

protected:
    CMustSelForTollPopUp() = default;
    int m_a = 0;
    long long m_amount = 0;
    int m_b = 0;
    long long m_saleCost = 0;
};
