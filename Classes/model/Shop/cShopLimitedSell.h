#pragma once
// The limited-sale shop: its rows as the event-store answers bring them, at most one per item,
// the display map the shop tab shows, the sale end with its countdown, the sold-out checks of a
// purchase and the slot decorations of stock and sold-out state.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Account/OwnedItemRecords.h"
#include "model/Data/ItemRecords.h"

class CCZqUILayerEx;
namespace engine {
class Node;
}

class cShopLimitedSell {
public:
    static constexpr int kCategoryLimitedSale = 16;

    static cShopLimitedSell* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // End time 0, rows emptied, the countdown stopped.
    void Init();
    // Takes a received row when it is a limited sale (true), storing it only while it sells.
    bool checkLimitedSell(const _EVENT_STORE_INFO& row);
    // Empties the rows; the display map stays.
    void clearLimitedSellList() { m_rows.clear(); }
    void initEndDateTime();
    void initDisplayItemList();

    // displayOrder -> item row, as last built.
    std::map<int, const _ITEM_INFO*> getItemList() const { return m_display; }
    bool isOn() const;
    // -1 unlimited or no row; else the stock left, never below 0.
    int getRestCount(int itemId) const;
    // The first row of the item on sale now, or null.
    const _EVENT_STORE_INFO* getEventStoreInfo(int itemId) const;

    enum { kMayBuy = 0, kSoldOut = 1, kPersonalLimit = 2, kSaleOver = 3 };
    // kMayBuy..kSaleOver; the sale end counts only with checkEnd.
    int isSoldOut(int itemId, bool checkEnd) const;
    // True when the purchase must stop; the reason was shown.
    bool btnClickBuy(const _ITEM_INFO& item) const;
    // isOn(); when the sale is over the player is told so.
    bool btnClickCategory() const;
    // The sold-out marks and effects of a shop slot; then its stock number.
    void setSlodOutCheck(CCZqUILayerEx* slot, int itemId) const;
    void setRestCount(CCZqUILayerEx* slot, int itemId) const;

    // The sale countdown on the timer layer, every 0.25 s while on.
    void setTimer(engine::Node* timerLayer, bool on);
    void updateTime(float dt);
    // "hh:mm:ss" of the seconds left; hours are not wrapped, 0 or less shows "00:00:00".
    static std::string countdownText(int64_t left);
    // Seconds since the last limited-list request while the limited tab is open.
    static float LIMITEDSALE_UPDATETIME;
    // The countdown's scheduler key (its target is the instance).
    static constexpr const char* kTimerKey = "cShopLimitedSell::updateTime";

private:
    cShopLimitedSell() = default;
    ~cShopLimitedSell();
    void stopTimer();
    const _EVENT_STORE_INFO* firstRow(int itemId) const;
    bool m_timerRunning = false;
    std::vector<_EVENT_STORE_INFO> m_rows;
    std::map<int, const _ITEM_INFO*> m_display;
    int64_t m_endDateTime = 0;
};
