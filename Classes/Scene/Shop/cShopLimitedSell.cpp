#include "Scene/Shop/cShopLimitedSell.h"

#include <algorithm>

#include "Util/Account/cGlobal.h"
#include "Util/Data/RondelItemManager.h"

namespace {
cShopLimitedSell* s_instance = nullptr;

int64_t now() { return cGlobal::sharedClass()->getServerTime(); }

const _ITEM_INFO* itemRow(int itemId) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetItemInfo(itemId) : nullptr;
}

// Both ends included, as the shop tab shows the sale.
bool onSale(const _EVENT_STORE_INFO& r, int64_t t) { return r.start_DateTime <= t && t <= r.end_DateTime; }
}  // namespace

cShopLimitedSell* cShopLimitedSell::sharedClass() {
    if (!s_instance) s_instance = new cShopLimitedSell;
    return s_instance;
}

void cShopLimitedSell::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cShopLimitedSell::Init() {
    m_endDateTime = 0;
    m_rows.clear();
}

bool cShopLimitedSell::checkLimitedSell(const _EVENT_STORE_INFO& row) {
    const _ITEM_INFO* item = itemRow(row.iteminfoUID);
    if (row.limitSellMaxCount == 0 || !item || item->category != kCategoryLimitedSale) return false;
    const int64_t t = now();
    if (t < row.start_DateTime || t >= row.end_DateTime) return true;
    for (_EVENT_STORE_INFO& kept : m_rows)
        if (kept.iteminfoUID == row.iteminfoUID) {
            kept = row;
            return true;
        }
    m_rows.push_back(row);
    return true;
}

void cShopLimitedSell::initEndDateTime() {
    const int64_t t = now();
    m_endDateTime = 0;
    for (const _EVENT_STORE_INFO& r : m_rows)
        if (onSale(r, t) && r.end_DateTime > m_endDateTime) m_endDateTime = r.end_DateTime;
}

void cShopLimitedSell::initDisplayItemList() {
    initEndDateTime();
    m_display.clear();
    const int64_t t = now();
    for (const _EVENT_STORE_INFO& r : m_rows) {
        if (!onSale(r, t)) continue;
        const _ITEM_INFO* item = itemRow(r.iteminfoUID);
        if (item) m_display.emplace(static_cast<int>(item->displayOrder), item);
    }
}

bool cShopLimitedSell::isOn() const { return now() <= m_endDateTime; }

int cShopLimitedSell::getRestCount(int itemId) const {
    for (const _EVENT_STORE_INFO& r : m_rows) {
        if (r.iteminfoUID != itemId) continue;
        if (r.limitSellMaxCount == -1) return -1;
        return std::max(0, r.limitSellMaxCount - r.limitSellCount);
    }
    return -1;
}

const _EVENT_STORE_INFO* cShopLimitedSell::getEventStoreInfo(int itemId) const {
    const int64_t t = now();
    for (const _EVENT_STORE_INFO& r : m_rows)
        if (r.iteminfoUID == itemId && onSale(r, t)) return &r;
    return nullptr;
}
