#pragma once
// The notice asking where the black hole opens. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CBlackHolePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 12;

    static CBlackHolePopUp* node();
    bool initBlackHolePopUp();

protected:
    CBlackHolePopUp() = default;
};
