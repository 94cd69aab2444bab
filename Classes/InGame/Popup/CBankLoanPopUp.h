#pragma once
// The offer of a bank loan over an unpaid amount. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CBankLoanPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 37;

    static CBankLoanPopUp* node();
    bool initBankLoanPopUp(int a, long long amount, int b);
    int getA() const { return m_a; }
    long long getAmount() const { return m_amount; }
    int getB() const { return m_b; }

protected:
    CBankLoanPopUp() = default;
    int m_a = 0;
    long long m_amount = 0;
    int m_b = 0;
};
