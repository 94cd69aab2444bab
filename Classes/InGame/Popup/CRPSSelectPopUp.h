#pragma once
// The rock-paper-scissors choice of a lucky item. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CRPSSelectPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 65;

    static CRPSSelectPopUp* node();
    bool initRPSPopUp(int a, int b);
    int getA() const { return m_a; }
    int getB() const { return m_b; }

protected:
    CRPSSelectPopUp() = default;
    int m_a = 0;
    int m_b = 0;
};
