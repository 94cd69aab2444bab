#pragma once
// The question whether to leave the match. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CQuitPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 41;

    static CQuitPopUp* node();
    bool initQuitPopUp();

protected:
    CQuitPopUp() = default;
};
