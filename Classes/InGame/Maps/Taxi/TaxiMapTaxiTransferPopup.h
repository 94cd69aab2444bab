#pragma once
// The taxi map's choice on the tour square. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class TaxiMapTaxiTransferPopup : public CUIPopUp {
public:
    static constexpr int kKind = 79;

    static TaxiMapTaxiTransferPopup* node();
    bool initPopup();

protected:
    TaxiMapTaxiTransferPopup() = default;
};
