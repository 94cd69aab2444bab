#pragma once
// The choice of a square within the dice range. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CDiceRangeWantMovePopup : public CUIPopUp {
public:
    static constexpr int kKind = 57;

    static CDiceRangeWantMovePopup* node();
    bool initDiceRangeWantMovePopup();

protected:
    CDiceRangeWantMovePopup() = default;
};
