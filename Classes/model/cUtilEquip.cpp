// Reads of a player's equipment: the own player, a friend's detail and a match result line,
// the ability totals of the equipped card, and the decks that hold an owned card.
#include "model/InGame/GameOverRecords.h"
#include "model/Friend/FriendDetailRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "cTutorialManager.h"
#include "cUtil.h"

namespace {
// Slots run from 0 to 3; validSlot and the loop over skillSlotinfo both rely on this bound.
constexpr int kSlotCount = 4;
// Length of an ability set. An out array handed to getEquipTotalAbility needs room for at least
// this many ints, since out[0] to out[12] are written.
constexpr int kAbilities = 13;
constexpr int kItemTypeCharacterCard = 2;
constexpr int kTutorialDice = 29;

cInventory* inventory() {
    return gGlobal ? gGlobal->getInventory() : nullptr;
}
// The tables are reached through the inventory, so one null result covers a missing gGlobal, a
// missing inventory and missing tables.
RondelItemManager* itemTables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}
bool validSlot(int slot) {
    return slot >= 0 && slot < kSlotCount;
}
}  // namespace

// --- own player ---

int cUtil::IsEquipCard(cPlayer* player, int64_t ownedUID) {
    // The result is 0 for a match and -1 otherwise, so it must be compared with 0: used as a bool
    // it reads the wrong way round. IsEquipSkillItem, by contrast, returns a real bool.
    if (!player) return -1;
    return player->GetUserInfo()->stCharInfo.ownedItemUID == ownedUID ? 0 : -1;
}

// Hands out a pointer into the player's own record, not a copy, so a write through it changes what
// the getters below return.
stCHARINFO* cUtil::getEquipCardInfo(cPlayer* player) {
    return player ? &player->GetUserInfo()->stCharInfo : nullptr;
}

// -1 stands for "no player"; with a player the stored value is passed on as it is, whatever it
// holds.
int64_t cUtil::getEquipCardOwnedItemUID(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.ownedItemUID : -1;
}

int cUtil::getEquipCardItemInfoUID(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.itemInfoUID : -1;
}

int cUtil::getEquipCardItemGradeType(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.gradeType : -1;
}

// The equipped dice has no record of its own here: its fields sit beside the card's in stCharInfo.
int cUtil::getEquipDiceItemInfoUID(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.EquipDiceItemInfoUID : -1;
}

int cUtil::getEquipDiceEnchantNum(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.EquipDiceEnchantNum : -1;
}

int64_t cUtil::getEquipDiceOwnedUID(cPlayer* player) {
    return player ? player->GetUserInfo()->stCharInfo.EquipDiceOwnedItemUID : -1;
}

// The slot getters below go through this function, so the null and range checks live here alone.
// Slot 4 or -1 gives nullptr, which they turn into -1.
OWNED_SKILL_INFO* cUtil::getEquipSkillItemInfo(cPlayer* player, int slot) {
    if (!player || !validSlot(slot)) return nullptr;
    return &player->GetUserInfo()->skillSlotinfo[slot];
}

int64_t cUtil::getEquipSkillItemOwnedItemUID(cPlayer* player, int slot) {
    const OWNED_SKILL_INFO* s = getEquipSkillItemInfo(player, slot);
    return s ? s->ownedSkillUID : -1;
}

bool cUtil::IsEquipSkillItem(cPlayer* player, int64_t ownedUID, int slot) {
    return getEquipSkillItemOwnedItemUID(player, slot) == ownedUID;
}

int cUtil::getEquipSkillItemUID(cPlayer* player, int slot) {
    const OWNED_SKILL_INFO* s = getEquipSkillItemInfo(player, slot);
    return s ? s->SkillUID : -1;
}

int cUtil::getEquipSkillItemEnchantNum(cPlayer* player, int slot) {
    const OWNED_SKILL_INFO* s = getEquipSkillItemInfo(player, slot);
    return s ? s->enchantNum : -1;
}

// Collects the filled slots in slot order and leaves out those with a UID of 0 or less. Slots
// holding 5, 0, 9, 0 give {5, 9}, so a position in the list is not a slot number.
std::vector<int64_t> cUtil::getEquipSkillItemOwnedItemUIDList(cPlayer* player) {
    std::vector<int64_t> out;
    if (!player) return out;
    for (int i = 0; i < kSlotCount; ++i) {
        int64_t uid = player->GetUserInfo()->skillSlotinfo[i].ownedSkillUID;
        if (uid > 0) out.push_back(uid);
    }
    return out;
}

// The type is not kept with the player: it comes from the item row of the equipped card, and a UID
// without a row gives -1.
int cUtil::GetCharType(cPlayer* player) {
    if (!player || !gGlobal) return -1;
    const _ITEM_INFO* row = gGlobal->getItemInfo(player->GetUserInfo()->stCharInfo.itemInfoUID);
    return row ? row->characterType : -1;
}

// --- a friend's detail ---

stCHARINFO* cUtil::getEquipCardInfo(_FRIEND_DETAIL_INFO* detail) {
    return detail ? &detail->charInfo : nullptr;
}

int cUtil::getEquipCardItemGradeType(_FRIEND_DETAIL_INFO* detail) {
    return detail ? detail->charInfo.gradeType : -1;
}

stSOCKET_INFO* cUtil::getEquipCardSocketInfo(_FRIEND_DETAIL_INFO* detail) {
    return detail ? detail->CardSocketInfo : nullptr;
}

// Same contract as the player overload, read from the friend's record, so the two getters below
// need no range check of their own.
OWNED_SKILL_INFO* cUtil::getEquipSkillItemInfo(_FRIEND_DETAIL_INFO* detail, int slot) {
    if (!detail || !validSlot(slot)) return nullptr;
    return &detail->skillSlotinfo[slot];
}

int cUtil::getEquipSkillItemUID(_FRIEND_DETAIL_INFO* detail, int slot) {
    const OWNED_SKILL_INFO* s = getEquipSkillItemInfo(detail, slot);
    return s ? s->SkillUID : -1;
}

int cUtil::getEquipSkillItemEnchantNum(_FRIEND_DETAIL_INFO* detail, int slot) {
    const OWNED_SKILL_INFO* s = getEquipSkillItemInfo(detail, slot);
    return s ? s->enchantNum : -1;
}

// --- a match result line ---

int cUtil::getEquipCardItemInfoUID(const GAMEOVERUSERINFO* line) {
    return line ? line->stCharInfo.itemInfoUID : -1;
}

int cUtil::getEquipCardItemGradeType(const GAMEOVERUSERINFO* line) {
    return line ? line->stCharInfo.gradeType : -1;
}

// --- abilities ---

bool cUtil::getEquipCardAbility(cPlayer* player, int* out) {
    // The card is looked up in the inventory of gGlobal by the player's owned UID. A player whose
    // card is not held there gets false, and out is left untouched by these early returns.
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    if (!player || !out || !inv || !items) return false;
    cRondelItem* card = inv->GetItem(player->GetUserInfo()->stCharInfo.ownedItemUID);
    if (!card) return false;
    const _ITEM_INFO* row = card->getItemInfo();
    if (!row) return false;
    // Grade and experience come from the inventory's entry, not from the copy of the grade in
    // stCharInfo; only the owned UID is taken from the player.
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return items->GetCharacterTypeAbilityInfo(row->characterType, r->gradeType, r->EnchantExp, out);
}

// Mixes two sources: the dice's table id comes from the player's record, its enchant level from
// the inventory entry found by the owned UID.
bool cUtil::getEquipDiceAbility(cPlayer* player, int* out) {
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    if (!player || !out || !inv || !items) return false;
    const stCHARINFO& c = player->GetUserInfo()->stCharInfo;
    cRondelItem* dice = inv->GetItem(c.EquipDiceOwnedItemUID);
    if (!dice) return false;
    return items->GetDiceAbilityInfo(c.EquipDiceItemInfoUID, dice->GetHaveItem()->EnchantNum, out);
}

// Adds card, dice and jewels per ability. Card 40, dice 12 and two jewels of 3 and 2 give 57. The
// parts are gathered in local arrays and out is written only once they have all succeeded, so a
// false result, for instance with no dice in the inventory, leaves out as it was.
bool cUtil::getEquipTotalAbility(cPlayer* player, int* out) {
    if (!player || !out) return false;
    int card[kAbilities] = {};
    int dice[kAbilities] = {};
    // One row per socket, zeroed first so that a row left unfilled adds nothing to the sum.
    int jewels[cJewelManager::kSocketCount][kAbilities] = {};
    if (!getEquipCardAbility(player, card) || !getEquipDiceAbility(player, dice)) return false;
    if (!cJewelManager::sharedClass()->GetJewelAbilityInfo(player->GetCardSocketInfo(), jewels, nullptr))
        return false;
    for (int i = 0; i < kAbilities; ++i) {
        int sum = card[i] + dice[i];
        for (const auto& row : jewels) sum += row[i];
        out[i] = sum;
    }
    return true;
}

// --- tables by character type ---

int cUtil::getCharacterTypeToItemInfoUID(int characterType) {
    RondelItemManager* items = itemTables();
    if (!items) return -1;
    // Bound by reference, so the map is not copied for a single lookup.
    const auto& byType = items->GetCharacterTypeToItemInfoMap();
    auto it = byType.find(characterType);
    return it == byType.end() ? -1 : it->second.itemInfoUID;
}

// Walks the whole item map, because it is not keyed by character type. The item type is tested
// too, so a row of another kind with the same character type is passed over. The result points
// into the table's map and is not the caller's to free.
const _ITEM_INFO* cUtil::GetCardItemInfoByCharacterType(int characterType) {
    RondelItemManager* items = itemTables();
    if (!items) return nullptr;
    for (const auto& e : items->GetItemInfoMap())
        if (e.second.characterType == characterType && e.second.itemType == kItemTypeCharacterCard)
            return &e.second;
    return nullptr;
}

// --- decks ---

cDeckInfo* cUtil::getEquipRondelItemInDeckListCheckAll(int64_t ownedUID) {
    // The tutorial state is read once, so both searches below use the same flag.
    bool tutorial = cTutorialManager::sharedClass()->getCurrentTutorial() == kTutorialDice;
    // List 0 is searched first and wins; list 1 is tried only when it holds no such deck, and
    // nullptr means that neither does.
    cDeckInfo* deck = getEquipRondelItemInDeckList(0, ownedUID, tutorial);
    return deck ? deck : getEquipRondelItemInDeckList(1, ownedUID, tutorial);
}
