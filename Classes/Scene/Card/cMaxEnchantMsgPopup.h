#pragma once
// The card screen's enchant-limit popup (instant popup 407). (So far what the buff-gain popup
// asks of it: being told that the gain popup was confirmed; its screen comes with the card
// screens.)
#include "RenderBridge/CCZqPopupEx.h"

class cMaxEnchantMsgPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 407;

    static cMaxEnchantMsgPopup* node() {
        auto* popup = new cMaxEnchantMsgPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void GainLevelFullLuckyItem(engine::Ref* sender) {
        (void)sender;
        ++m_gainConfirmed;
    }
    int getGainConfirmedCount() const { return m_gainConfirmed; }

protected:
    cMaxEnchantMsgPopup() = default;

private:
    int m_gainConfirmed = 0;
};
