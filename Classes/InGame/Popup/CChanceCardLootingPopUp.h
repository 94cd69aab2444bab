#pragma once
// The chance card taken from another player. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CChanceCardLootingPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 7;

    static CChanceCardLootingPopUp* node();
    bool initChanceCardLootingPopUp(int a, int b, int c);
    int getA() const { return m_a; }
    int getB() const { return m_b; }
    int getC() const { return m_c; }

protected:
    CChanceCardLootingPopUp() = default;
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
};
