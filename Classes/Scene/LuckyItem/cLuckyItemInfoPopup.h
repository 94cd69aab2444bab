#pragma once
// The lucky-item information popup (instant popup 272): what the added-currency notice asks of it when it
// closes, redrawing its paid-currency marks. It draws no screen of its own, so it counts the
// refreshes.
#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemInfoPopup : public CCZqPopupEx {
public:
    static cLuckyItemInfoPopup* node();
    void updatePaidCurrency() { ++m_paidCurrencyUpdates; }
    int getPaidCurrencyUpdates() const { return m_paidCurrencyUpdates; }

protected:
    cLuckyItemInfoPopup() = default;
    int m_paidCurrencyUpdates = 0;
};
