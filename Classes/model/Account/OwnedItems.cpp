/*
 * Answers questions about single owned objects: whether a card or lucky item may be used up, where
 * an item sits in a deck, and what an event-store sale contains. The card and lucky-item checks
 * combine the object's own record with the lobby player, the deck lists and the item tables, and
 * refuse at the first obstacle. Deck checks read just their own record. The event-store helpers
 * are static and work on a record pointer, which getEventStoreInfo can supply from one of the
 * shops or the inventory.
 */
#include "OwnedItems.h"

#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cPlayer.h"
#include "cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kRewardSlots = 10;
constexpr int kLuckySlots = 4;
constexpr const char* kRewardSeparator = "   ";

// Selling passes whatever the period rule says; enchanting and composing need a rule of exactly 1.
bool enchantOrComposeAllowed(_ConsumableType kind, int periodRule) {
    if (kind != CONSUMABLE_ENCHANT && kind != CONSUMABLE_COMPOSE) return true;
    return periodRule == 1;
}
}  // namespace

// --- cRondelItem ---

const _ITEM_INFO* cRondelItem::getItemInfo() const {
    // Looked up on each call from the item id, so it follows a change of the record; a lucky item
    // holds a row pointer set from outside instead.
    return cGlobal::sharedClass()->getItemInfo(m_item.ItemInfoUID);
}

bool cRondelItem::getIsConsumableCard(_ConsumableType kind) const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    int64_t uid = m_item.OwnedItemUID;
    // Being in use blocks consumption in two separate places: the card the player has equipped
    // now, and a card placed in either of the two deck lists.
    if (me->getCardOwnedItemInfo()->ownedItemUID == uid) return false;
    if (cUtil::getEquipRondelItemInDeckList(0, uid) || cUtil::getEquipRondelItemInDeckList(1, uid)) return false;
    if (m_IsLock) return false;
    if (cTreasureExternInfo::sharedClass()->isTreasureCard(uid)) return false;
    if (cUtil::isDefaultItemInfo(getItemInfo())) return false;
    return enchantOrComposeAllowed(kind, cUtil::isPeriodItemEnchant(this));
}

void cRondelItem::addOptionCoverInfo(CoverOptionMap& map, int kind, int value, int position) {
    // Checked before the write because operator[] would replace the marker already there; when
    // several calls aim at one position, the first wins.
    if (map.count(position)) return;
    map[position] = stCoverOptionInfo{kind, value};
}

// --- cSkillItem ---

bool cSkillItem::getIsConsumableLuckyItem(_ConsumableType kind) const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    int64_t uid = m_item.ownedSkillUID;
    // A lucky item can sit in any of four equipped slots, so all are compared, and an empty slot
    // may come back as null. Unlike for cards, neither a lock nor treasure use is tested here.
    for (int slot = 0; slot < kLuckySlots; ++slot) {
        const OWNED_SKILL_INFO* equipped = me->getSkillItemOwnedItemInfo(slot);
        if (equipped && equipped->ownedSkillUID == uid) return false;
    }
    if (cUtil::getEquipSkillItemInDeckList(0, uid) || cUtil::getEquipSkillItemInDeckList(1, uid)) return false;
    if (!m_SkillInfo || cUtil::IsDefaultSkillUIDInfo(m_SkillInfo)) return false;
    return enchantOrComposeAllowed(kind, cUtil::isPeriodItemEnchant(this));
}

// --- cDeckInfo ---

int cDeckInfo::isEquipRondelItem(int64_t uid) const {
    // Unused deck slots are zero after construction, so a uid of 0 would otherwise match an empty
    // card slot and return 1.
    if (uid <= 0) return 0;
    if (m_deck.OwnedCardUID == uid) return 1;
    if (m_deck.OwnedDiceUID == uid) return 2;
    return 0;
}

int cDeckInfo::isEquipSkillItem(int64_t uid) const {
    if (uid < 1) return 0;
    // The offset keeps these results apart from the card's 1 and the dice's 2: a match in slot 2
    // returns 5.
    for (int slot = 0; slot < kLuckySlots; ++slot)
        if (m_deck.OwnedSkillUID[slot] == uid) return 3 + slot;
    return 0;
}

bool cDeckInfo::isSetMinEquipItem() const { return m_deck.OwnedCardUID > 0 && m_deck.OwnedDiceUID > 0; }

// Not the opposite of isSetMinEquipItem: a deck with a card but no dice makes both return false.
bool cDeckInfo::isEmptyAllItem() const {
    if (m_deck.OwnedCardUID > 0 || m_deck.OwnedDiceUID > 0) return false;
    for (int slot = 0; slot < kLuckySlots; ++slot)
        if (m_deck.OwnedSkillUID[slot] > 0) return false;
    return true;
}

// --- cEventStoreInfo ---

int cEventStoreInfo::getCountRewardItem(const _EVENT_STORE_INFO* r) {
    if (!r) return 0;
    int n = 0;
    // A slot counts when both its id and its amount are positive, so id 120 with amount 0 is left
    // out.
    for (int i = 0; i < kRewardSlots; ++i)
        if (r->rewardItemInfoUID[i] > 0 && r->rewardItemCount[i] > 0) ++n;
    return n;
}

// Goes by the id alone, without looking at the amount, and returns -1 for a null record or when no
// slot holds an id.
int cEventStoreInfo::getFirstRewardItem(const _EVENT_STORE_INFO* r) {
    if (!r) return -1;
    for (int i = 0; i < kRewardSlots; ++i)
        if (r->rewardItemInfoUID[i] >= 1) return r->rewardItemInfoUID[i];
    return -1;
}

bool cEventStoreInfo::isActiveRewardItem(const _EVENT_STORE_INFO* r) {
    if (!r) return false;
    EVENT_STORE_BUY_COUNT count;
    cEventStoreData::sharedClass()->GetEventStoreBuyCount(r->eventStoreSeq, count);
    // With buyLimit 3, a BuyCount of 2 still allows a purchase and 3 does not; a limit of 0 skips
    // the comparison.
    bool canBuy = r->buyLimit < 1 || count.BuyCount < r->buyLimit;
    return canBuy && getCountRewardItem(r) > 0;
}

const _EVENT_STORE_INFO* cEventStoreInfo::getEventStoreInfo(int itemId, int mainTab) {
    constexpr int kTabPackage = 2;
    constexpr int kTabLimitedSale = 4;
    constexpr int kTabAny = -2;
    // Returns a pointer into the inventory's own object, not a copy, so it must not be kept beyond
    // that entry's lifetime. Null when there is no inventory or no entry.
    auto fromInventory = [itemId]() -> const _EVENT_STORE_INFO* {
        cInventory* inv = cGlobal::sharedClass()->getInventory();
        cEventStoreInfo* info = inv ? inv->GetEventStoreInfo(itemId) : nullptr;
        return info ? info->GetStoreInfoRef() : nullptr;
    };
    switch (mainTab) {
    case kTabPackage:
        return cPackageShop::sharedClass()->getEventStoreInfo(itemId);
    case kTabLimitedSale:
        return cShopLimitedSell::sharedClass()->getEventStoreInfo(itemId);
    case kTabAny:
        // The order decides which record is used when an item is on sale in several places:
        // package shop, then limited sale, then inventory.
        if (const _EVENT_STORE_INFO* r = cPackageShop::sharedClass()->getEventStoreInfo(itemId)) return r;
        if (const _EVENT_STORE_INFO* r = cShopLimitedSell::sharedClass()->getEventStoreInfo(itemId)) return r;
        return fromInventory();
    default:
        return fromInventory();
    }
}

std::string cEventStoreInfo::getRewardItemText(const _EVENT_STORE_INFO* r) {
    if (!r || !gGlobal || !gGlobal->getInventory()) return "";
    int n = getCountRewardItem(r);
    int k = 0;
    std::string text;
    for (int i = 0; i < kRewardSlots; ++i) {
        int id = r->rewardItemInfoUID[i];
        if (id <= 0) continue;
        ++k;
        std::string name;
        if (const _ITEM_INFO* row = gGlobal->getItemInfo(id)) {
            // The extra zeroed byte ends the key even when the name index fills its whole field
            // without a terminator.
            char key[sizeof(row->itemNameIndex) + 1] = {};
            std::memcpy(key, row->itemNameIndex, sizeof(row->itemNameIndex));
            // Without a string table the raw key stands in for the name, so the text still shows
            // something for this reward.
            name = gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
        } else {
            // A lucky item from the skill store list; one without a name still counts in k.
            name = gGlobal->GetSkillNameFromSkillStoreList(id);
            if (name.empty()) continue;
        }
        text += name;
        if (k != n) text += kRewardSeparator;
    }
    return text;
}
