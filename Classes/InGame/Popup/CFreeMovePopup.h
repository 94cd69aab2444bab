#pragma once
// The choice of any square to move to. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CFreeMovePopup : public CUIPopUp {
public:
    static constexpr int kKind = 55;

    static CFreeMovePopup* node();
    bool initFreeMovePopup();

protected:
    CFreeMovePopup() = default;
};
