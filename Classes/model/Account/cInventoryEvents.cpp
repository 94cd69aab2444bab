// The inventory's events, event store with its buy counts, shop lists and time texts.
#include <algorithm>
#include <cstdio>

#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "CountedMaps.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"

using countedmap::findIn;
using countedmap::findOrCreate;
using countedmap::releaseEntry;

namespace {
// Keeps the inventory's event records and event store entries, and builds shop lists and time
// texts for the screens. Events are filed by sequence number. Store entries are filed by item id,
// with a second entry under the replacement item's id when a record names one. Most store lookups
// compare the server time with the entry's sale window, so the same call can answer differently as
// time passes. The list methods append row pointers to the caller's vector without clearing it,
// and the time texts fill ## placeholders in string table texts.
constexpr int kHiddenProduct = 3;
constexpr int kCategoryPackage = 15;
constexpr int kCategoryLimitedSale = 16;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kYear = 31536000;

// Server time, counted in seconds as the hour and day constants below require. Sale windows, event
// resets and remaining times read the clock through this one function, so they agree with each
// other.
int64_t now() { return cGlobal::sharedClass()->getServerTime(); }

// Without a string table the key itself comes back, so a caller still gets a text. The ##
// replacements then find nothing to replace.
std::string text(const char* key) {
    if (!gStrTable) return key;
    return std::string(gStrTable->getText(key).c_str());
}

// The format must consume exactly one long long, such as %02lld. A 64-bit value prints in at most
// 20 characters, so the buffer has room for it and the terminator.
std::string number(const char* format, int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, static_cast<long long>(v));
    return buf;
}


bool byDisplayOrder(const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->displayOrder < b->displayOrder; }
}  // namespace

// --- events ---

cEventInfo* cInventory::AddEventInfo(const _EVENT_INFO_CL* record) {
    if (!record) return nullptr;
    // One entry exists per EVENT_SEQ: a repeated record overwrites the entry already held, so
    // pointers handed out earlier see the new data.
    cEventInfo* e = findOrCreate(m_EventInfo, record->EVENT_SEQ);
    e->setEventInfo(*record);
    return e;
}

cEventUserInfo* cInventory::AddEventUserInfo(const _EVENT_USER_INFO_CL* record) {
    if (!record) return nullptr;
    cEventUserInfo* e = findOrCreate(m_EventUserInfo, record->EVENT_SEQ);
    e->setEventUserInfo(*record);
    return e;
}

cTermEventInfo* cInventory::AddTermEventInfo(const TERM_EVENT_INFO* record) {
    if (!record) return nullptr;
    bool created = false;
    cTermEventInfo* e = findOrCreate(m_TermEventInfo, record->eventSeq, &created);
    // Only an event that was already held can carry an old reset mark. It is cleared when the
    // incoming resetDate still lies ahead; a record whose resetDate has passed leaves the mark as
    // it was.
    if (!created && record->resetDate > now()) e->setIsResetted(false);
    e->setTermEventInfo(*record);
    return e;
}

void cInventory::DelEventInfo(int64_t seq) { releaseEntry(m_EventInfo, seq); }
void cInventory::DelTermEventInfo(int64_t seq) { releaseEntry(m_TermEventInfo, seq); }
cEventInfo* cInventory::GetEventInfo(int64_t seq) const { return findIn(m_EventInfo, seq); }
cTermEventInfo* cInventory::GetTermEventInfo(int64_t seq) const { return findIn(m_TermEventInfo, seq); }
cEventUserInfo* cInventory::GetEventUserInfo(int64_t seq) const { return findIn(m_EventUserInfo, seq); }

// Linear search, because the map is keyed by sequence number and not by kind. When several events
// share a kind, the first in map order is returned; null means none is held.
cEventInfo* cInventory::GetEventInfoByKind(int kind) const {
    for (const auto& e : m_EventInfo)
        if (e.second && e.second->GetEventInfo()->KIND == kind) return e.second;
    return nullptr;
}

cTermEventInfo* cInventory::GetTermEventInfoByKind(int kind) const {
    for (const auto& e : m_TermEventInfo)
        if (e.second && e.second->GetTermEventInfo()->eventKind == kind) return e.second;
    return nullptr;
}

cEventUserInfo* cInventory::GetEventUserInfoByKind(int kind) const {
    for (const auto& e : m_EventUserInfo)
        if (e.second && e.second->GetEventUserInfo()->KIND == kind) return e.second;
    return nullptr;
}

// --- event store ---

bool cInventory::inSaleWindow(const _EVENT_STORE_INFO& r) const {
    int64_t t = now();
    // Both ends are inclusive: with a window of 100 to 200, the times 100 and 200 are on sale and
    // 201 is not.
    return r.start_DateTime <= t && t <= r.end_DateTime;
}

void cInventory::AddEventStoreInfo(const _EVENT_STORE_INFO* record) {
    if (!record) return;
    const int itemId = record->iteminfoUID;
    // The first record for an item id stays. A later one with the same id does not overwrite it,
    // so it has to be removed with DelEventStoreInfo before a changed record can take effect.
    if (m_StoreEventInfo.find(itemId) == m_StoreEventInfo.end()) m_StoreEventInfo.emplace(itemId, cEventStoreInfo(*record));
    int change = record->changeItemInfoUID;
    if (change == 0 || m_StoreEventInfo.find(change) != m_StoreEventInfo.end()) return;
    cEventStoreInfo copy(*record);
    // The replacement item gets its own entry, so a lookup by either id finds the offer. For a
    // record with item 100 and change 200, the copy is filed under 200 with iteminfoUID 200. Its
    // change id is zeroed so that the replacement is not replaced again. The copy keeps the same
    // eventStoreSeq.
    copy.GetStoreInfoRef()->iteminfoUID = change;
    copy.GetStoreInfoRef()->changeItemInfoUID = 0;
    m_StoreEventInfo.emplace(change, copy);
}

void cInventory::DelEventStoreInfo(int itemId) {
    auto it = m_StoreEventInfo.find(itemId);
    if (it != m_StoreEventInfo.end()) m_StoreEventInfo.erase(it);
}

cEventStoreInfo* cInventory::GetEventStoreInfoByItemInfo(const _ITEM_INFO* row) {
    if (!row) return nullptr;
    int hidden = cGlobal::sharedClass()->getHiddenProductIndex();
    auto range = m_StoreEventInfo.equal_range(row->itemInfoUID);
    for (auto it = range.first; it != range.second; ++it) {
        const _EVENT_STORE_INFO& r = *it->second.GetStoreInfoRef();
        // A hidden product is found by its index alone, even outside its sale window. The index -1
        // is ruled out first, so an entry without an index cannot match a global hidden index of
        // -1.
        bool hiddenMatch = r.ProductType == kHiddenProduct && r.HiddenIDX != -1 && r.HiddenIDX == hidden;
        if (hiddenMatch || inSaleWindow(r)) return &it->second;
    }
    return nullptr;
}

cEventStoreInfo* cInventory::GetEventStoreInfo(int itemId) { return GetEventStoreInfoByItemInfo(GetItemInfo(itemId)); }

// Unlike the overload that takes an id and returns the store entry, this one returns the row to
// show: the replacement's row if an active entry names one that exists, otherwise the row passed
// in. A null row comes back as null.
const _ITEM_INFO* cInventory::GetEventStoreInfo(const _ITEM_INFO* row) {
    cEventStoreInfo* entry = GetEventStoreInfoByItemInfo(row);
    if (entry && entry->GetStoreInfoRef()->changeItemInfoUID != 0)
        if (const _ITEM_INFO* shown = GetItemInfo(entry->GetStoreInfoRef()->changeItemInfoUID)) return shown;
    return row;
}

cEventStoreInfo* cInventory::GetEventStoreInfoBySeq(int64_t seq) {
    // An entry and its replacement copy share one sequence number, so the first of them in map
    // order is returned. Hidden products get no exception here; the window must be open.
    for (auto& e : m_StoreEventInfo)
        if (e.second.GetStoreInfoRef()->eventStoreSeq == seq && inSaleWindow(*e.second.GetStoreInfoRef()))
            return &e.second;
    return nullptr;
}

const _ITEM_INFO* cInventory::GetEventStoreItemInfo(int64_t seq) {
    cEventStoreInfo* entry = GetEventStoreInfoBySeq(seq);
    return entry ? GetItemInfo(entry->GetStoreInfoRef()->iteminfoUID) : nullptr;
}

bool cInventory::CheckEventStoreEnable(int itemId) {
    auto it = m_StoreEventInfo.find(itemId);
    if (it == m_StoreEventInfo.end()) return false;
    if (inSaleWindow(*it->second.GetStoreInfoRef())) return true;
    // The check also changes the store: an entry outside its window is erased, which invalidates
    // pointers to it obtained earlier from the lookup methods.
    DelEventStoreInfo(itemId);
    return false;
}

EVENT_STORE_BUY_COUNT* cInventory::findBuyCount(int64_t seq) {
    for (EVENT_STORE_BUY_COUNT& c : m_EventStoreBuyCount)
        if (c.eventStoreSeq == seq) return &c;
    return nullptr;
}

const EVENT_STORE_BUY_COUNT* cInventory::findBuyCount(int64_t seq) const {
    for (const EVENT_STORE_BUY_COUNT& c : m_EventStoreBuyCount)
        if (c.eventStoreSeq == seq) return &c;
    return nullptr;
}

void cInventory::AddEventStoreBuyCount(const EVENT_STORE_BUY_COUNT& record) {
    // Counts are replaced, not added up: the record carries the total so far. A held count of 2
    // and a record of 3 give 3.
    if (EVENT_STORE_BUY_COUNT* c = findBuyCount(record.eventStoreSeq))
        c->BuyCount = record.BuyCount;
    else
        m_EventStoreBuyCount.push_back(record);
}

// The item shop popup of the current scene redraws its open tab.
void cInventory::UpdateEventStoreBuyCount(const EVENT_STORE_BUY_COUNT* record) {
    if (!record) return;
    // The count is stored before the tab is redrawn, so the redraw can already read the new value.
    AddEventStoreBuyCount(*record);
    cAccountHost::get().UpdateItemShopTab();
}

// True means the purchase is to be treated as used up: a one-time entry with at least one recorded
// buy, or no entry at all. Entries whose onetime is not 1 give false here, whatever their count;
// their limit is read through getRemainEventStoreBuyCount.
bool cInventory::CheckEventStoreBuyCount(const _EVENT_STORE_INFO* entry) const {
    if (!entry) return true;
    if (entry->onetime != 1) return false;
    const EVENT_STORE_BUY_COUNT* c = findBuyCount(entry->eventStoreSeq);
    return c && c->BuyCount > 0;
}

int cInventory::getRemainEventStoreBuyCount(const _EVENT_STORE_INFO* entry) const {
    if (!entry) return 0;
    const EVENT_STORE_BUY_COUNT* c = findBuyCount(entry->eventStoreSeq);
    // Without a count record nothing has been bought yet and the full limit remains. A limit of 5
    // with a count of 2 leaves 3.
    return c ? entry->buyLimit - c->BuyCount : entry->buyLimit;
}

// --- shop and item lists ---

void cInventory::GetShopItemList(int category, std::vector<const _ITEM_INFO*>& out) const {
    if (!m_pRondelItemManager) return;
    for (const auto& e : m_pRondelItemManager->GetItemInfoMap())
        if (e.second.isOnSale && e.second.category == category) out.push_back(&e.second);
}

void cInventory::GetItemTypeItemList(int itemType, std::vector<const _ITEM_INFO*>& out) const {
    if (!m_pRondelItemManager) return;
    for (const auto& e : m_pRondelItemManager->GetItemInfoMap())
        if (e.second.itemType == itemType) out.push_back(&e.second);
}

void cInventory::GetShopItemListDisplayOrder(int category, std::vector<const _ITEM_INFO*>& out) const {
    if (!m_pRondelItemManager || !gDataFileMan || gDataFileMan->getShopCategoryInfo().empty()) return;
    for (const auto& e : m_pRondelItemManager->GetItemInfoMap())
        if (e.second.isOnSale && e.second.displayOrder != -1 && e.second.category == category) out.push_back(&e.second);
    // The sort covers the whole vector, including rows the caller had in it before. Rows with
    // equal displayOrder come out in no guaranteed order.
    std::sort(out.begin(), out.end(), byDisplayOrder);
}

void cInventory::GetItemTypeItemListDisplayOrder(int itemType, std::vector<const _ITEM_INFO*>& out) const {
    if (!m_pRondelItemManager) return;
    for (const auto& e : m_pRondelItemManager->GetItemInfoMap())
        if (e.second.itemType == itemType && e.second.displayOrder != -1) out.push_back(&e.second);
    std::sort(out.begin(), out.end(), byDisplayOrder);
}

void cInventory::GetShopItemListForDisplayShop(int category, std::vector<const _ITEM_INFO*>& out) const {
    if (!m_pRondelItemManager) return;
    // The map both sorts and removes duplicates: emplace does not overwrite, so of two rows with
    // displayOrder 7 only the first is listed. Limited sale items use their own list key in place
    // of displayOrder.
    std::map<int, const _ITEM_INFO*> byKey;  // the first row offered for a key is shown
    if (category == kCategoryLimitedSale) {
        for (const auto& e : cShopLimitedSell::sharedClass()->getItemList())
            if (e.second) byKey.emplace(e.first, e.second);
    } else if (category == kCategoryPackage) {
        const cAccountHost& screens = cAccountHost::get();
        const bool shop = screens.hasItemShopPopup();
        for (const _EVENT_STORE_INFO& p : cPackageShop::sharedClass()->GetPackageItemVector()) {
            if (p.ProductType == kHiddenProduct) continue;
            if (shop && !screens.isListablePackage(p.iteminfoUID)) continue;
            // Product types -1 and -2 need a package ticket. Other types are listed if they have
            // either a ticket or at least one package item in the data files.
            bool ticketProduct = p.ProductType == -1 || p.ProductType == -2;
            bool hasTicket = m_pRondelItemManager->GetPackageTicketInfo(p.iteminfoUID) != nullptr;
            if (ticketProduct && !hasTicket) continue;
            if (!ticketProduct && !hasTicket) {
                if (!gDataFileMan) continue;
                auto range = gDataFileMan->GetShopPackageItemPair(p.EventStoreDataUID);
                if (range.first == range.second) continue;
            }
            const _ITEM_INFO* row = m_pRondelItemManager->GetItemInfo(p.iteminfoUID);
            if (row) byKey.emplace(static_cast<int>(row->displayOrder), row);
        }
    } else {
        for (const auto& e : m_pRondelItemManager->GetItemInfoMap())
            if (e.second.isOnSale && e.second.isDisplayShop && e.second.category == category)
                byKey.emplace(static_cast<int>(e.second.displayOrder), &e.second);
    }
    for (const auto& e : byKey) out.push_back(e.second);
}

// --- time texts ---

void cInventory::PackageItemRemainTimeToString(int64_t seconds, std::string& out) {
    // Anything under an hour, including zero and negative values, gets one fixed text without a
    // number. Otherwise the value is rounded down to whole days or hours: 90000 seconds read as 1
    // day and 7200 as 2 hours.
    if (seconds < kHour) {
        out = text("v57_1278");
    } else if (seconds >= kDay) {
        out = text("v57_1276");
        STRINGUTIL::replace(out, "##timevalue##", number("%lld", seconds / kDay).c_str());
    } else {
        out = text("v57_1277");
        STRINGUTIL::replace(out, "##timevalue##", number("%lld", seconds / kHour).c_str());
    }
}

std::string cInventory::PackageItemRemainTimeToStringNew(int64_t endTime, bool firstForm) {
    int64_t remaining = endTime - now();
    if (remaining <= 0) return text("v66_1168_1");
    // More than 365 days gets a fixed text with no countdown.
    if (remaining > kYear) return text(firstForm ? "v70_2006" : "v70_2006_1");
    // Each unit is the remainder below the next larger one: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds.
    int64_t d = std::max<int64_t>(0, remaining / kDay);
    int64_t h = std::max<int64_t>(0, remaining / kHour % 24);
    int64_t m = std::max<int64_t>(0, remaining / 60 % 60);
    int64_t s = std::max<int64_t>(0, remaining % 60);
    std::string out;
    if (d < 1)
        out = text(firstForm ? "v66_1167" : "v66_1176");
    else
        out = text(firstForm ? "v66_1168" : "v66_1177");
    STRINGUTIL::replace(out, "##day##", number("%lld", d).c_str());
    // Under a day the hour is padded with a zero, as in 02; beside a day count it is padded with a
    // space.
    STRINGUTIL::replace(out, "##hour##", number(d < 1 ? "%02lld" : "%2lld", h).c_str());
    STRINGUTIL::replace(out, "##min##", number("%02lld", m).c_str());
    STRINGUTIL::replace(out, "##sec##", number("%02lld", s).c_str());
    return out;
}

// --- card mix and piece store ---

int cInventory::findMaxItemGradeTypeByCardMIX() const {
    constexpr int kItemTypeCharacterCard = 2;
    constexpr int kLastStep = 4;
    // The step reached is carried from one character type to the next, so each type is asked only
    // about steps above the best so far. At 5 no higher step is tested and the search ends.
    int n = 0;
    if (!m_pRondelItemManager) return n;
    const cGlobal* g = cGlobal::sharedClass();
    for (const auto& e : m_pRondelItemManager->GetItemInfoMap()) {
        if (e.second.itemType != kItemTypeCharacterCard) continue;
        const int type = e.second.characterType;
        if (g->GetCardSkinMixCreateType(type) != 0) continue;
        while (n <= kLastStep && g->GetCardSkinMixCheck(type, n + 1)) ++n;
        if (n > kLastStep) break;
    }
    return n;
}

// Negative results are reasons, not times: -1 no entry, -2 not a reset kind, -3 no further reset
// before the end, -4 already ended.
int64_t cInventory::GetPieceItemResetTime(const cNewPieceEventStoreInfo* entry) const {
    if (!entry) return -1;
    if (entry->getKind() != cNewPieceEventStoreInfo::kKindReset) return -2;
    const int64_t t = now();
    if (entry->getEndTime() < t) return -4;
    // A cycle of 0 would divide by zero below, so it counts as 1 second.
    const int64_t cycle = entry->getResetCycle() == 0 ? 1 : entry->getResetCycle();
    const int64_t elapsed = t - entry->getStartTime();
    // The next reset is strictly later than now. With start 1000, cycle 100 and now 1250, elapsed
    // is 250, so the result is 1000 + 3 * 100 = 1300. At exactly 1200 it is also 1300. An end time
    // of 1300 turns this into -3.
    const int64_t next = entry->getStartTime() + (elapsed / cycle + 1) * cycle;
    return next < entry->getEndTime() ? next : -3;
}
