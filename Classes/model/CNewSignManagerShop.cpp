// The shop badges: gacha and money pages whose event rows changed since the page was last seen.
#include <strings.h>

#include <set>
#include <string>

#include "model/Shop/cFreeBuy.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "CNewSignManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/RondelItemManager.h"
#include "cOption.h"

namespace {

// The shop item list kind of each page.
constexpr int kPageShopKinds[3] = {0, 3, 14};

std::string seenKey(int32_t itemId) { return "New_Item" + std::to_string(itemId); }
// Holds the event sequence number last seen for the item, whereas the seenKey entry holds an end
// date.
std::string limitSellKey(int32_t itemId) { return "New_ShopLimitSell_" + std::to_string(itemId); }

// Gives null as soon as one link is absent: the item tables, the item's record or its event. The
// inventory itself must not be null, as it is used unchecked.
const _EVENT_STORE_INFO* eventRow(cInventory* inventory, int32_t itemId) {
    cEventStoreInfo* info = nullptr;
    if (RondelItemManager* items = inventory->getRondelItemManager())
        if (const _ITEM_INFO* row = items->GetItemInfo(itemId)) info = inventory->GetEventStoreInfoByItemInfo(row);
    return info ? info->GetStoreInfoRef() : nullptr;
}

}  // namespace

// Returns a reference, so a page without an entry needs a list that outlives the call; the static
// empty one serves for that.
const std::vector<int32_t>& CNewSignManager::shopPage(int page) const {
    static const std::vector<int32_t> kNone;
    auto it = m_shopEventPages.find(page);
    return it == m_shopEventPages.end() ? kNone : it->second;
}

bool CNewSignManager::isNewFreeBuy(const std::vector<int32_t>& ids) const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory || ids.empty()) return false;
    for (int32_t id : ids) {
        const _EVENT_STORE_INFO* row = eventRow(inventory, id);
        if (!row) continue;
        // A row without a waiting time counts as free straight away, and cFreeBuy is asked only
        // about the others. One hit among the ids is enough.
        if (row->FreeBuyTime <= 0) return true;
        if (cFreeBuy::getFreeBuy(row->eventStoreSeq, false, id).state == cFreeBuy::kAvailable) return true;
    }
    return false;
}

bool CNewSignManager::isNewShop() {
    return isNewShopGacha() || isNewShopMoney() || m_newShopPackage || isNewShoptLimitSell() ||
           isNewPieceCategory();
}

bool CNewSignManager::isNewShoptLimitSell() {
    cOptionStore* s = store();
    cShopLimitedSell* shop = cShopLimitedSell::sharedClass();
    // While the sale is off there is no badge, whatever was saved.
    if (!s || !shop->isOn()) return false;
    for (const auto& entry : shop->getItemList()) {
        const _EVENT_STORE_INFO* row = entry.second ? shop->getEventStoreInfo(entry.second->itemInfoUID) : nullptr;
        if (!row) continue;
        // The saved text is the event sequence number written by SaveLimitSell. If "17" is stored
        // and the row now carries 18, the item counts as new; an item never saved gives an empty
        // text and counts as new too.
        const std::string seen = s->getString(limitSellKey(entry.second->itemInfoUID).c_str(), "");
        // The id is compared as text, whatever the case of any letters the store gave back.
        if (seen.empty() || strcasecmp(seen.c_str(), std::to_string(row->eventStoreSeq).c_str()) != 0) return true;
    }
    return false;
}

// Must use the same key and the same number as isNewShoptLimitSell, or the badge would not go out
// after the visit. Items without an event row are passed over here as they are there.
void CNewSignManager::SaveLimitSell() {
    cOptionStore* s = store();
    cShopLimitedSell* shop = cShopLimitedSell::sharedClass();
    if (!s || !shop->isOn()) return;
    for (const auto& entry : shop->getItemList()) {
        const _EVENT_STORE_INFO* row = entry.second ? shop->getEventStoreInfo(entry.second->itemInfoUID) : nullptr;
        if (row) s->setString(limitSellKey(entry.second->itemInfoUID).c_str(), std::to_string(row->eventStoreSeq));
    }
    s->flush();
}

void CNewSignManager::InitShopEventinfo() {
    cOptionStore* s = store();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!s || !inventory) return;
    // The page number is also the index into kPageShopKinds, so the page constants have to stay
    // within 0 to 2 and in the order of that table.
    for (int page = SHOP_PAGE_MONEY; page <= SHOP_PAGE_GACHA_LUCKYITEM; ++page) {
        std::vector<const _ITEM_INFO*> items;
        inventory->GetShopItemList(kPageShopKinds[page], items);
        std::vector<int32_t> changed;
        for (const _ITEM_INFO* item : items) {
            cEventStoreInfo* info = inventory->GetEventStoreInfoByItemInfo(item);
            if (!info) continue;
            const std::string end = std::to_string(info->GetStoreInfoRef()->end_DateTime);
            // Only equality matters, so the end date is compared as text. An item never seen
            // yields "", which differs from any number, and an event given a new end date counts
            // as changed again.
            if (s->getString(seenKey(item->itemInfoUID).c_str(), "") != end) changed.push_back(item->itemInfoUID);
        }
        // A page already marked keeps its list until it is seen.
        if (!changed.empty() && m_shopEventPages.find(page) == m_shopEventPages.end())
            m_shopEventPages[page] = changed;
    }
}

// Records the current end date of each listed item, the value InitShopEventinfo compares with. A
// page that was never marked has no list and writes nothing.
void CNewSignManager::SaveShopEventOption(int page) {
    cOptionStore* s = store();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    auto it = m_shopEventPages.find(page);
    if (!s || !inventory || it == m_shopEventPages.end()) return;
    // An item whose event row has gone since the list was made is skipped, and its saved date
    // stays as it was.
    for (int32_t id : it->second)
        if (const _EVENT_STORE_INFO* row = eventRow(inventory, id))
            s->setString(seenKey(id).c_str(), std::to_string(row->end_DateTime));
    s->flush();
    it->second.clear();
}
