#pragma once
// The notice asking which square a chance card acts on. Opened by the board with its arguments, which it
// keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CChanceSelectNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 29;

    static CChanceSelectNoticePopUp* node();
    bool initChanceSelectNoticePopUp(int a, int b);
    int getA() const { return m_a; }
    int getB() const { return m_b; }

protected:
    CChanceSelectNoticePopUp() = default;
    int m_a = 0;
    int m_b = 0;
};
