#pragma once
// The card screen's enchant-limit popup (instant popup 407), as the buff-gain popup drives it:
// being told that the gain popup was confirmed. It draws no screen of its own.
//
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
