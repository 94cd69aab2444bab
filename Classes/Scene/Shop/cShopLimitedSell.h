#pragma once
// The limited-sale shop: its rows as the event-store answers bring them, at most one per item,
// and the display map the shop tab shows: the rows, the display map, the sale end and the row
// and stock queries. It has no slot decoration, purchase checks or countdown.
//
#include <cstdint>
#include <map>
#include <vector>

#include "Util/Account/OwnedItemRecords.h"
#include "Util/Data/ItemRecords.h"

class cShopLimitedSell {
public:
    static constexpr int kCategoryLimitedSale = 16;

    static cShopLimitedSell* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // End time 0, rows emptied.
    void Init();
    // Takes a received row when it is a limited sale (true), storing it only while it sells.
    bool checkLimitedSell(const _EVENT_STORE_INFO& row);
    // Empties the rows; the display map stays.
    void clearLimitedSellList() { m_rows.clear(); }
    void initEndDateTime();
    void initDisplayItemList();

    // displayOrder -> item row, as last built.
    std::map<int, const _ITEM_INFO*> getItemList() const { return m_display; }
    const std::vector<_EVENT_STORE_INFO>& getRows() const { return m_rows; }
    int64_t getEndDateTime() const { return m_endDateTime; }
    bool isOn() const;
    // -1 unlimited or no row; else the stock left, never below 0.
    int getRestCount(int itemId) const;
    // The first row of the item on sale now, or null.
    const _EVENT_STORE_INFO* getEventStoreInfo(int itemId) const;

private:
    cShopLimitedSell() = default;
    std::vector<_EVENT_STORE_INFO> m_rows;
    std::map<int, const _ITEM_INFO*> m_display;
    int64_t m_endDateTime = 0;
};
