#pragma once
// The island: three ways out, answered as choice 0 (stay), 1 (pay the charge, only with the
// cash for it) or 2 (the kept escape card, only when held).
#include <cstdint>

#include "InGame/Popup/CUIPopUp.h"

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

protected:
    CEscapeIslandPopUp() = default;
    int64_t m_escapeCost = 0;
};
