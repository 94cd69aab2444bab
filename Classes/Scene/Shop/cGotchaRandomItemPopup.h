#pragma once
// The random-item ticket gacha popup (instant popup 273): the popup itself and its ticket
// count, without a layout or a draw.
#include "RenderBridge/CCZqPopupEx.h"

class cGotchaRandomItemPopup : public CCZqPopupEx {
public:
    static cGotchaRandomItemPopup* node() {
        auto* popup = new cGotchaRandomItemPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setTiketNum(int n) { m_tickets = n; }
    int getTiketNum() const { return m_tickets; }

protected:
    cGotchaRandomItemPopup() = default;

private:
    int m_tickets = 0;
};
