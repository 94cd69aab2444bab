#pragma once
// The slime map's choice on the tour square. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CSlimeAttackChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 75;

    static CSlimeAttackChoicePopup* node();
    virtual bool initSlimeAttackChoicePopup(int a, int b, bool flag);
    int getA() const { return m_a; }
    int getB() const { return m_b; }
    bool getFlag() const { return m_flag; }

protected:
    CSlimeAttackChoicePopup() = default;
    int m_a = 0;
    int m_b = 0;
    bool m_flag = false;
};
