#pragma once
// The island: three ways out, answered as choice 0 (stay), 1 (pay the charge, only with the
// cash for it) or 2 (the kept escape card, only when held).
#include <cstdint>

#include "CUIPopUp.h"

class CEscapeIslandPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 14;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kIslandDiscountAbility = 2;

    static CEscapeIslandPopUp* node();
    bool initEscapeIslandPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int64_t getEscapeCost() const { return m_escapeCost; }
    // The charge less its discount of rate thousandths; the discount goes to *discount.
    static int64_t escapeCost(int64_t charge, int rate, int64_t* discount);

protected:
    CEscapeIslandPopUp() = default;
    int64_t m_escapeCost = 0;
};
