#pragma once
// The choice of an own city to travel to. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CTravelMyLandMoveChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 56;

    static CTravelMyLandMoveChoicePopup* node();
    bool initTravelMyLandMoveChoicePopup();

protected:
    CTravelMyLandMoveChoicePopup() = default;
};
