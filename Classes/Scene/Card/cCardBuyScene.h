#pragma once
// The card purchase screen (instant popup 520): what the added-currency notice asks of it when it
// closes (redrawing its paid-currency marks, counted) and what the card gifts give it: the cards and
// the kind of pack they came in.
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/AccountRecords.h"

class cCardBuyScene : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_cardbuy.zqspr";
    static cCardBuyScene* node();
    // The received cards (count records of 184 bytes), the pack kind and the bought item: the
    // frame, the page kind and the card list. (No pack opening or pages are drawn.) False when
    // the frame cannot be built.
    bool InitCardBuy(int count, const stRONDEL_ITEM* records, int packKind, int itemId, bool rebuyAllowed);
    int getBuyType() const { return m_buyType; }
    int getBuyCount() const { return m_buyCount; }
    int getCardPackType() const { return m_cardPackType; }
    int getPackItemId() const { return m_packItemId; }
    bool getRebuyRequested() const { return m_rebuyRequested; }
    const std::vector<stRONDEL_ITEM>& getBuyItemList() const { return m_buyItems; }
    void updatePaidCurrency() { ++m_paidCurrencyUpdates; }
    int getPaidCurrencyUpdates() const { return m_paidCurrencyUpdates; }

protected:
    cCardBuyScene() = default;
    int m_paidCurrencyUpdates = 0;
    int m_buyType = 0;
    int m_buyCount = 0;
    int m_cardPackType = 0;
    int m_packItemId = 0;
    bool m_rebuyRequested = false;
    std::vector<stRONDEL_ITEM> m_buyItems;
};
