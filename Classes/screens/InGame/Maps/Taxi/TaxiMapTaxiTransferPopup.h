#pragma once
// The taxi map's notice on the tour square: the player picks a square on the board; its cancel
// button sends the travel choice with square 0 and the flag off, every button closes it.
#include "screens/InGame/Popup/CUIPopUp.h"

class TaxiMapTaxiTransferPopup : public CUIPopUp {
public:
    static constexpr int kKind = 79;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static TaxiMapTaxiTransferPopup* node();
    bool initPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    TaxiMapTaxiTransferPopup() = default;
};
