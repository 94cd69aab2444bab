#pragma once
// The notice asking which special square the piece moves to. Opened by the board with its arguments, which it
// keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CMoveSpecialRngChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 50;

    static CMoveSpecialRngChoicePopup* node();
    bool initMoveSpecialRngChoicePopup();

protected:
    CMoveSpecialRngChoicePopup() = default;
};
