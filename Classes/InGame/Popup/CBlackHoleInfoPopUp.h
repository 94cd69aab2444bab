#pragma once
// The explanation of the black hole. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CBlackHoleInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 45;

    static CBlackHoleInfoPopUp* node();
    bool initBlackHoleInfoPopUp();

protected:
    CBlackHoleInfoPopUp() = default;
};
