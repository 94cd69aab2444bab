#pragma once
// The notice that the computer plays for this player. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CAutoPlayPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 0;

    static CAutoPlayPopUp* node();
    bool initAutoPlayPopUp();

protected:
    CAutoPlayPopUp() = default;
};
