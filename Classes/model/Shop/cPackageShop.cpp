/*
 * Merges two sources into one row list: rows built here from the ticket table and package entries
 * of the event store. clearPackageSellList has to run before a new list is taken, since it empties
 * everything and lays down the ticket rows; CheckPackageItemList then appends entries.
 * setPackageTicketInfo opens or closes ticket rows by rewriting their end time and product type,
 * and the lookups by item id see the effect through getEventStoreInfo's time test.
 */
#include "cPackageShop.h"

#include <cstring>
#include <limits>

#include "cEventStoreData.h"
#include "shell/cSceneNavigator.h"
#include "engine/Node.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cPopupScreens.h"

namespace {
cPackageShop* s_instance = nullptr;
// As an end time this never passes; an end of 0 is the opposite, since now < 0 fails and the row
// is not offered.
constexpr int64_t kForever = std::numeric_limits<int64_t>::max();
constexpr int kRewardBoxZ = 0x10000000;

RondelItemManager* itemManager() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}

// The reward-day notice: queued for the lobby while the login, reconnect or restart scene runs,
// else shown over the current scene.
void announceRewardDay(int day) {
    engine::Node* box = cPopupScreens::get().PackageRewardDayBox(day);
    if (!box) return;
    cSceneNavigator& scenes = cSceneNavigator::get();
    const SCENE current = scenes.getCurSceneID();
    if (current == SCENE_LOGIN || current == SCENE_RECONNECT || current == SCENE_RESTART) {
        cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_fix_package_reward, SCENE_LOBBY, false, true);
    } else if (engine::Node* scene = scenes.getCurScene()) {
        scene->addChild(box, kRewardBoxZ);
    }
}
}  // namespace

cPackageShop* cPackageShop::sharedClass() {
    if (!s_instance) {
        s_instance = new cPackageShop;
        s_instance->Init();
    }
    return s_instance;
}

void cPackageShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cPackageShop::clearPackageSellList() {
    m_packages.clear();
    m_tickets.clear();
    RondelItemManager* items = itemManager();
    if (!items) return;
    for (const auto& entry : items->GetPackageTicketInfoMap()) {
        const PackageTicketInfo& ticket = entry.second;
        _EVENT_STORE_INFO row;
        // The zeroed start time lets a ticket row count as started, so its end time alone opens or
        // closes it.
        std::memset(&row, 0, sizeof row);
        // The base fills the upper half of the number and the index the lower: ticket 5 gets seq
        // 0x7000000000000005.
        row.eventStoreSeq = ticket.PackageItemIndex + kTicketSeqBase;
        row.iteminfoUID = ticket.PackageItemIndex;
        // A ticket switched off still gets a row, so that setPackageTicketInfo can find and reopen
        // it when the player holds that ticket.
        row.end_DateTime = ticket.PackageOnOff == 1 ? kForever : 0;
        row.ProductType = kTicketNotHeld;
        row.buyLimit = ticket.PackageLimitCount > 0 ? ticket.PackageLimitCount : -1;
        row.rewardItemInfoUID[0] = ticket.PackageRewardKey;
        m_packages.push_back(row);
    }
}

bool cPackageShop::CheckPackageItemList(const _EVENT_STORE_INFO& row) {
    RondelItemManager* items = itemManager();
    const _ITEM_INFO* item = items ? items->GetItemInfo(row.iteminfoUID) : nullptr;
    if (!item || item->category != kCategoryPackage) return false;
    m_packages.push_back(row);
    return true;
}

// A hidden-shop row answers while its hidden shop is open; any other row while it is current
// (its end excluded).
const _EVENT_STORE_INFO* cPackageShop::getEventStoreInfo(int itemId) const {
    constexpr int kHiddenProduct = 3;
    const cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    for (const _EVENT_STORE_INFO& p : m_packages) {
        if (p.iteminfoUID != itemId) continue;
        // The test against -1 keeps a row without a hidden index from matching when the global
        // index is -1 too. A match answers without regard to the row's sale window.
        if (p.ProductType == kHiddenProduct && p.HiddenIDX != -1 && p.HiddenIDX == g->getHiddenProductIndex()) return &p;
        if (p.start_DateTime <= now && now < p.end_DateTime) return &p;
    }
    return nullptr;
}

int cPackageShop::GetPackageItemBuyCount(int itemId) const {
    const _EVENT_STORE_INFO* row = getEventStoreInfo(itemId);
    EVENT_STORE_BUY_COUNT count{};
    // The count belongs to the row's seq, not to the item, so an item whose rows are all closed
    // gives 0 even if it was bought before.
    if (!row || !cEventStoreData::sharedClass()->GetEventStoreBuyCount(row->eventStoreSeq, count)) return 0;
    return count.BuyCount;
}

int cPackageShop::GetPackageItemRewardCount(int itemId) const {
    const _EVENT_STORE_INFO* row = getEventStoreInfo(itemId);
    EVENT_STORE_BUY_COUNT count{};
    if (!row || !cEventStoreData::sharedClass()->GetEventStoreBuyCount(row->eventStoreSeq, count)) return 0;
    return count.RewardCount;
}

const stPackageInfo* cPackageShop::getPackageTicketInfo(int packageId) const {
    auto found = m_tickets.find(packageId);
    return found == m_tickets.end() ? nullptr : &found->second;
}

void cPackageShop::setPackageTicketInfo(const stPackageInfo& info) {
    const int32_t id = info.PackageID;
    const int32_t last = info.LastRewardTerm;
    const int32_t before = info.BeforeRewardTerm;
    bool held = false;
    for (_EVENT_STORE_INFO& row : m_packages) {
        if (row.iteminfoUID != id) continue;
        // Going from 4 to 5 announces day 5; a repeated report with equal values stays silent.
        if (before < last) announceRewardDay(last);
        // With an end time of 0, term 13 is still held and term 14 is dropped. A row with any
        // other end time is held whatever the term.
        if (last <= kTicketLastTerm || row.end_DateTime != 0) {
            row.end_DateTime = kForever;
            row.ProductType = kTicketHeld;
            m_tickets[id] = info;
            held = true;
        } else {
            row.ProductType = kTicketNotHeld;
            m_tickets.erase(id);
        }
    }
    if (!held) return;
    // Runs after the first pass has marked the held rows, so those escape. The ends set to 0 here
    // stay until the ticket itself becomes held or clearPackageSellList rebuilds the rows.
    for (_EVENT_STORE_INFO& row : m_packages)
        if (row.ProductType == kTicketNotHeld) row.end_DateTime = 0;
}
