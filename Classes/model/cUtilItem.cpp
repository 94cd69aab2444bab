// Rules on owned cards, dice and lucky items that many screens share.
#include "cUtil.h"

#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {
// Answers shared questions about owned items: whether a record is a configured default, which deck
// holds an item or skill, and whether a card has reached its top level. The default checks compare
// ids with client options, the deck searches walk the account's deck lists, and the level check
// works from the item tables. When the records they test for are absent, the methods answer false
// or null.
constexpr int kOptionDefaultItemA = 54;
constexpr int kOptionDefaultItemB = 55;
constexpr int kOptionDefaultSkill = 57;

cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }
}  // namespace

// Matching either of the two options is enough. Until the data file manager exists nothing counts
// as default.
bool cUtil::isDefaultItemInfo(const _ITEM_INFO* row) {
    if (!row || !gDataFileMan) return false;
    return row->itemInfoUID == gDataFileMan->getClientOption_int(kOptionDefaultItemA) ||
           row->itemInfoUID == gDataFileMan->getClientOption_int(kOptionDefaultItemB);
}

bool cUtil::IsDefaultSkillUIDInfo(const _SKILL_UID_INFO* row) {
    if (!row || !gDataFileMan) return false;
    return row->skillUID == gDataFileMan->getClientOption_int(kOptionDefaultSkill);
}

// Prefers a main deck; otherwise the match with the lowest map key is returned. If decks 1, 2 and
// 3 hold the item and only 3 is a main deck, the result is 3; if none is, it is 1. Ids of zero or
// below are rejected before the search.
cDeckInfo* cUtil::getEquipRondelItemInDeckList(int kind, int64_t uid, bool dummy) {
    cInventory* inv = inventory();
    if (!inv || uid <= 0) return nullptr;
    const std::map<int, cDeckInfo*>* list = inv->getDeckList(kind, dummy);
    if (!list) return nullptr;
    cDeckInfo* found = nullptr;
    for (const auto& e : *list) {
        if (!e.second || !e.second->isEquipRondelItem(uid)) continue;
        if (e.second->GetDeckInfo()->MainDeck != 0) return e.second;
        if (!found) found = e.second;
    }
    return found;
}

// Same preference for a main deck as the item search, but it always reads the list with the dummy
// flag off.
cDeckInfo* cUtil::getEquipSkillItemInDeckList(int kind, int64_t uid) {
    cInventory* inv = inventory();
    if (!inv || uid < 1) return nullptr;
    const std::map<int, cDeckInfo*>* list = inv->getDeckList(kind, false);
    if (!list) return nullptr;
    cDeckInfo* found = nullptr;
    for (const auto& e : *list) {
        if (!e.second || !e.second->isEquipSkillItem(uid)) continue;
        if (e.second->GetDeckInfo()->MainDeck != 0) return e.second;
        if (!found) found = e.second;
    }
    return found;
}

// The record stores experience, not a level, so the level is worked out first and must equal the
// maximum for the card's grade and character type.
bool cUtil::isMaxEnchantCard(const cRondelItem* card) {
    if (!card) return false;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* row = card->getItemInfo();
    if (!items || !row) return false;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    int level = items->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp);
    return level == items->GetCharacterTypeMaxLevel(r->gradeType, row->characterType);
}

