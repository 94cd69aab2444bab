#pragma once
// The choice of the arrival gate. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CCArrivalGatePopup : public CUIPopUp {
public:
    static constexpr int kKind = 13;

    static CCArrivalGatePopup* node();
    bool initArrivalGatePopup();

protected:
    CCArrivalGatePopup() = default;
};
