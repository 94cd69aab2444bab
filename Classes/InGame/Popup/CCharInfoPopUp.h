#pragma once
// The information of a player whose HUD was tapped. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CCharInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 43;

    static CCharInfoPopUp* node();
    bool initCharInfoPopUp(int value);
    int getValue() const { return m_value; }

protected:
    CCharInfoPopUp() = default;
    int m_value = 0;
};
