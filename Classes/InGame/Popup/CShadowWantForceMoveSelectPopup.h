#pragma once
// The choice where the shadow moves a piece. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CShadowWantForceMoveSelectPopup : public CUIPopUp {
public:
    static constexpr int kKind = 52;

    static CShadowWantForceMoveSelectPopup* node();
    bool initShadowWantForceMoveSelectPopup();

protected:
    CShadowWantForceMoveSelectPopup() = default;
};
