#pragma once
// The maximum-level message of the card screen (instant popup 407): "maxlevel_pop" with its OK,
// which shows the lucky item the account won for reaching the maximum level. The reward popup
// (instant popup 409) is also opened without an instance, by the item-buff gain popup.
#include "ui/CCZqPopupEx.h"

class cMaxEnchantMsgPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 407;
    static constexpr int kRewardPopupTag = 409;
    static constexpr const char* kFile = "spr/lobby_card_enchant.zqspr";

    // Autoreleased; null on failure.
    static cMaxEnchantMsgPopup* node();
    // Opens "maxlevel_pop" (dimmed, open action 1, touches outside swallowed).
    bool initMaxEnchantMsgPopup();
    void onCommand(engine::Ref* sender, const char* name) override;
    // With a stored maximum-enchant reward, the lucky-item capsule popup of it as popup 409.
    static void GainLevelFullLuckyItem(engine::Ref* sender = nullptr);

protected:
    cMaxEnchantMsgPopup() = default;
};
