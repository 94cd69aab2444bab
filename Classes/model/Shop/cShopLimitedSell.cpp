/*
 * Keeps the limited-sale rows and derives the sale end, the display map and the purchase checks
 * from them. Rows enter through checkLimitedSell; initDisplayItemList must run afterwards, because
 * isOn and getItemList read only what it last computed. Stock and sold-out answers come straight
 * from the rows, so they are current without that step.
 */
#include "cShopLimitedSell.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "cEventStoreData.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

float cShopLimitedSell::LIMITEDSALE_UPDATETIME = 0.0f;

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
    if (!s_instance) {
        s_instance = new cShopLimitedSell;
        s_instance->Init();
    }
    return s_instance;
}

void cShopLimitedSell::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cShopLimitedSell::Init() {
    m_endDateTime = 0;
    m_rows.clear();
    stopTimer();
}

bool cShopLimitedSell::checkLimitedSell(const _EVENT_STORE_INFO& row) {
    const _ITEM_INFO* item = itemRow(row.iteminfoUID);
    // False tells the caller that the row is not a limited sale; a maximum of 0 means no limited
    // stock, while -1 passes as unlimited.
    if (row.limitSellMaxCount == 0 || !item || item->category != kCategoryLimitedSale) return false;
    const int64_t t = now();
    // Recognised but not stored, and a row already kept for the item stays unchanged. The end is
    // excluded here, although onSale includes it.
    if (t < row.start_DateTime || t >= row.end_DateTime) return true;
    for (_EVENT_STORE_INFO& kept : m_rows)
        if (kept.iteminfoUID == row.iteminfoUID) {
            kept = row;
            return true;
        }
    // Growing the vector can move its rows, so a pointer from getEventStoreInfo must not be kept
    // across this call.
    m_rows.push_back(row);
    return true;
}

void cShopLimitedSell::initEndDateTime() {
    const int64_t t = now();
    m_endDateTime = 0;
    // The latest end among the running rows wins: ends 100 and 250 give 250. With nothing on sale
    // it stays 0 and isOn turns false.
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
        // emplace keeps the first item of a display order; a later one with the same order is left
        // out.
        if (item) m_display.emplace(static_cast<int>(item->displayOrder), item);
    }
}

bool cShopLimitedSell::isOn() const { return now() <= m_endDateTime; }

int cShopLimitedSell::getRestCount(int itemId) const {
    for (const _EVENT_STORE_INFO& r : m_rows) {
        if (r.iteminfoUID != itemId) continue;
        if (r.limitSellMaxCount == -1) return -1;
        // A maximum of 100 with 103 sold gives 0, not -3, which matters because -1 means
        // unlimited.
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

cShopLimitedSell::~cShopLimitedSell() { stopTimer(); }

const _EVENT_STORE_INFO* cShopLimitedSell::firstRow(int itemId) const {
    for (const _EVENT_STORE_INFO& r : m_rows)
        if (r.iteminfoUID == itemId) return &r;
    return nullptr;
}

int cShopLimitedSell::isSoldOut(int itemId, bool checkEnd) const {
    int result = kMayBuy;
    const _EVENT_STORE_INFO* row = firstRow(itemId);
    // Only noted, not returned, so that sold-out stock and the personal limit take precedence over
    // an ended sale.
    if (checkEnd && row && row->end_DateTime < now()) result = kSaleOver;
    if (getRestCount(itemId) == 0) return kSoldOut;
    if (row) {
        const int32_t limit = row->buyLimit;
        EVENT_STORE_BUY_COUNT count{};
        // A limit of 0 or less means no personal limit, and a missing record counts as nothing
        // bought.
        if (limit > 0 && cEventStoreData::sharedClass()->GetEventStoreBuyCount(row->eventStoreSeq, count) &&
            count.BuyCount >= limit)
            return kPersonalLimit;
    }
    return result;
}

std::string cShopLimitedSell::countdownText(int64_t left) {
    if (left <= 0) return "00:00:00";
    // 90061 seconds show as "25:01:01".
    char text[48];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, left / 3600, (left % 3600) / 60,
                  left % 60);
    return text;
}

void cShopLimitedSell::stopTimer() {
    // The flag makes repeated calls harmless, as both Init and the destructor come here. The entry
    // must be gone before the object is, since the scheduler would otherwise call into a deleted
    // target.
    if (!m_timerRunning) return;
    m_timerRunning = false;
    if (engine::Director* director = engine::Director::getInstance())
        director->getScheduler()->unschedule(kTimerKey, this);
}

