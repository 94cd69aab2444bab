#pragma once
// The choice of the special square to move to. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CSelectSpecialBlockPopup : public CUIPopUp {
public:
    static constexpr int kKind = 64;

    static CSelectSpecialBlockPopup* node();

protected:
    CSelectSpecialBlockPopup() = default;
};
