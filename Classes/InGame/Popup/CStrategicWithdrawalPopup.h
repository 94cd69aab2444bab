#pragma once
// The choice of an enemy city to withdraw to. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CStrategicWithdrawalPopup : public CUIPopUp {
public:
    static constexpr int kKind = 58;

    static CStrategicWithdrawalPopup* node();
    bool initStrategicWithdrawalPopup();

protected:
    CStrategicWithdrawalPopup() = default;
};
