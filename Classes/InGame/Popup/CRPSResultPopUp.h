#pragma once
// The rock-paper-scissors result. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CRPSResultPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 66;

    static CRPSResultPopUp* node();
    bool initRPSPopUp();

protected:
    CRPSResultPopUp() = default;
};
