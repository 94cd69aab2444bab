#pragma once
// The take-over offer: the player's piece stands on another player's square and the server
// offers to buy it. Yes or no.
#include <cstdint>

#include "CUIPopUp.h"

class CTakeoverPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 3;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    enum { kOfferNormal = 0, kOfferFree = 1, kOfferFixed = 2 };

    static CTakeoverPopUp* node();
    bool initTakeoverPopUp(long long cash, long long price, long long discount, int offerType, int square,
                           long long fixedCost);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CTakeoverPopUp() = default;
};
