#pragma once
// The card purchase screen (instant popup 520). So far what the added-currency notice asks of it when it
// closes: redrawing its paid-currency marks. Its screen comes with the card screens, so
// this counts the refreshes.
#include "RenderBridge/CCZqPopupEx.h"

class cCardBuyScene : public CCZqPopupEx {
public:
    static cCardBuyScene* node();
    void updatePaidCurrency() { ++m_paidCurrencyUpdates; }
    int getPaidCurrencyUpdates() const { return m_paidCurrencyUpdates; }

protected:
    cCardBuyScene() = default;
    int m_paidCurrencyUpdates = 0;
};
