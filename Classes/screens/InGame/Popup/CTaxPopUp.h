/*
 * Declares a popup that node() creates and initTaxPopUp sets up from three amounts: the cash, the
 * tax and the discount.
 */
#pragma once
// The tax square: an acknowledgement; any button pays.
#include "CUIPopUp.h"

class CTaxPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 25;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CTaxPopUp* node();
    bool initTaxPopUp(long long cash, long long tax, long long discount);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CTaxPopUp() = default;
};
