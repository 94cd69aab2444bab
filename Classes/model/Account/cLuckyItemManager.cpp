/*
 * Decides whether the skill items worn with a card belong to that card's private group and whether
 * enough of them are worn, for the lobby player, for a deck and for a match. Card id and grade,
 * joined with a slot index or with a skill's group and grade, form number keys into two maps of
 * the data file. For a match, applyPrivateSetLuckyItemForInGame fills an exchange table per
 * player, which is read until ClearForInGame empties it. checkHavePrivateSet compares the
 * inventory with the same data and remembers finished sets in a file for each user, so each is
 * announced once.
 */
#include "cLuckyItemManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "GlobalRecords.h"
#include "OwnedItems.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cMatchState.h"
#include "cPlayer.h"
#include "cRequestSender.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {
cLuckyItemManager* s_instance = nullptr;

constexpr int kSlots = 4;
constexpr int kSingleDeckType = 0;  // the seed-limit notice offers the single deck list
// Lines of the completed-set file hold one small decimal number; anything longer is not ours.
constexpr size_t kMaxSetLine = 24;
// loadCompletePrivateSet refuses a file above this size, 1048576 bytes, before reading a line of
// it.
constexpr std::streamoff kMaxSetFile = 1 << 20;
// Keeps the user id out of the file name as it is.
constexpr int64_t kSetFileMask = 0x2F6B1D3A5C4E7091LL;

cGlobal* global() { return cGlobal::sharedClass(); }
// This and the accessors below ask the global object afresh on each call and can answer null, so
// callers test the result before use.
cInventory* inventory() { return global()->getInventory(); }
SkillManager* skills() { return global()->getSkillManager(); }
RondelItemManager* items() { return global()->getRondelItemManager(); }
cPlayer* lobbyPlayer() { return global()->GetMyPlayerInfoInLobby(); }

// Prefers the row the item already knows and falls back to a lookup by skill id. A null item gives
// null, so the result of an inventory lookup can be passed in unchecked.
const _SKILL_UID_INFO* skillRowOf(const cSkillItem* item) {
    if (!item) return nullptr;
    if (const _SKILL_UID_INFO* row = item->getSkillInfo()) return row;
    return global()->getSkillUIDInfo(item->GetSkillItem()->SkillUID);
}

// The pointer leads into the given map and lasts only while that map keeps the entry.
const PRIVATE_CLASS_FILE_INFO* findRow(const std::map<int64_t, PRIVATE_CLASS_FILE_INFO>& m, int64_t key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// A negative count becomes 0, so the slot loops simply do not run.
int slotsOf(int grade) { return std::max(0, cLuckyItemManager::getActiveSlotCount(grade)); }

// The owned card of a deck (its item id and grade); false without one.
bool deckCard(const cDeckInfo* deck, int& itemInfoUID, int& grade) {
    // On false the two outputs are left as they were, so they may be used only after a true
    // answer.
    cInventory* inv = inventory();
    if (!deck || !inv) return false;
    cRondelItem* card = inv->GetItem(deck->GetDeckInfo()->OwnedCardUID);
    if (!card) return false;
    itemInfoUID = card->GetHaveItem()->ItemInfoUID;
    grade = card->GetHaveItem()->gradeType;
    return true;
}

// Strict decimal of a positive int32; false on anything else or overflow.
bool parseSetKey(const std::string& line, int& out) {
    if (line.empty() || line.size() > kMaxSetLine) return false;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(line.c_str(), &end, 10);
    // Text after the digits fails as well, so "1234x" is refused. Zero and negative numbers pass
    // this test; loadCompletePrivateSet drops them.
    if (errno == ERANGE || end == line.c_str() || *end != '\0' || v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

cLuckyItemManager* cLuckyItemManager::sharedClass() {
    if (!s_instance) s_instance = new cLuckyItemManager;
    return s_instance;
}

// Gives up the manager's own reference instead of deleting it; the next sharedClass() builds a new
// one.
void cLuckyItemManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// ---- tests ----

bool cLuckyItemManager::isPrivateGroupCharacter(int characterType, int grade) const {
    RondelItemManager* m = items();
    return m && m->GetCharacterTypePropertyInfo(characterType, grade) == kPrivateProperty;
}

// Without a skill manager the answer is -1. Loops up to this number then do nothing, but a test of
// "count >= -1" would always hold, so such callers check skills() first.
int cLuckyItemManager::getMaxPrivateLuckyItemCount(int itemInfoUID, int grade) const {
    SkillManager* s = skills();
    return s ? s->GetMaxPrivateLuckyItemCount(itemInfoUID, grade) : -1;
}

const PRIVATE_CLASS_FILE_INFO* cLuckyItemManager::getPrivateSkillInfoByEquipIndex(int itemInfoUID, int grade, int index) const {
    if (!gDataFileMan) return nullptr;
    // Decimal fields side by side: item 1234, grade 5, index 2 gives 1234502. The grade must stay
    // a single digit and the index below 100, and the casts keep the products in 64 bits.
    const int64_t key = index + static_cast<int64_t>(grade) * 100 + static_cast<int64_t>(itemInfoUID) * 1000;
    return findRow(gDataFileMan->getPrivateSkillMapB(), key);
}

const PRIVATE_CLASS_FILE_INFO* cLuckyItemManager::getPrivateSkillInfo(int groupId, int itemGrade, int itemInfoUID,
                                                                      int cardGrade) const {
    if (!gDataFileMan) return nullptr;
    // Item 4567 with card grade 5, skill grade 3 and group 12 gives 123045675: group, skill grade,
    // five digits of item id, card grade. The fields stay apart only while both grades are one
    // digit and the item id is below 100000.
    const int64_t key = cardGrade + static_cast<int64_t>(itemGrade) * 1000000 + static_cast<int64_t>(groupId) * 10000000 +
                        static_cast<int64_t>(itemInfoUID) * 10;
    return findRow(gDataFileMan->getPrivateSkillMapA(), key);
}

// Searches the card's set rows in slot order for the skill's group and answers the slot it belongs
// in, or -1. No more than four slots are searched, even if the skill manager allows more.
int cLuckyItemManager::getEquipIndexPrivateSetLuckyItem(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const {
    if (!skillRow || skillRow->privateGroupID <= 0) return -1;
    const int n = std::min(kSlots, getMaxPrivateLuckyItemCount(itemInfoUID, grade));
    for (int i = 0; i < n; ++i) {
        const PRIVATE_CLASS_FILE_INFO* row = getPrivateSkillInfoByEquipIndex(itemInfoUID, grade, i);
        if (row && row->iPrivateGroupID == skillRow->privateGroupID) return i;
    }
    return -1;
}

// A row found by key counts only if it names the same group as the skill. Skills of group 0 or
// below never pass.
bool cLuckyItemManager::activeSetRow(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const {
    if (!skillRow) return false;
    const PRIVATE_CLASS_FILE_INFO* row = getPrivateSkillInfo(skillRow->privateGroupID, skillRow->itemGrade, itemInfoUID, grade);
    return row && row->iPrivateGroupID > 0 && row->iPrivateGroupID == skillRow->privateGroupID;
}

bool cLuckyItemManager::isActivePrivateSetLuckyItem(const USERINFO* player, const _SKILL_UID_INFO* skillRow) const {
    if (!player) return false;
    return activeSetRow(player->stCharInfo.itemInfoUID, player->stCharInfo.gradeType, skillRow);
}

// Takes card id and grade from the deck's owned card; a deck without such a card answers false.
bool cLuckyItemManager::isActivePrivateSetLuckyItem(const cDeckInfo* deck, const _SKILL_UID_INFO* skillRow) const {
    int itemInfoUID = 0, grade = 0;
    return deckCard(deck, itemInfoUID, grade) && activeSetRow(itemInfoUID, grade, skillRow);
}

int cLuckyItemManager::getActiveExchangedPrivateSetSkillUID(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const {
    if (!activeSetRow(itemInfoUID, grade, skillRow)) return -1;
    // Not tested for null, because activeSetRow has just found a row under the same key.
    return getPrivateSkillInfo(skillRow->privateGroupID, skillRow->itemGrade, itemInfoUID, grade)->iExchangeLuckyItemUID;
}

// Asks the skill manager rather than the data file map that activeSetRow uses. A null skill row is
// simply no member, so callers hand over their lookups directly.
bool cLuckyItemManager::groupTest(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const {
    SkillManager* s = skills();
    if (!s || !skillRow) return false;
    return s->GetPrivateGroupExpendLuckyItemUID(itemInfoUID, grade, skillRow->privateGroupID, skillRow->itemGrade) > 0;
}

// Finds the slot holding this uid and tests the skill in it. Only slots open at the card's grade
// are searched, and the first match decides.
bool cLuckyItemManager::getIsPrivateLuckItem(const USERINFO* player, int64_t uid) const {
    if (!player) return false;
    const int itemInfoUID = player->stCharInfo.itemInfoUID;
    const int grade = player->stCharInfo.gradeType;
    const int n = slotsOf(grade);
    for (int slot = 0; slot < n; ++slot) {
        if (player->skillSlotinfo[slot].ownedSkillUID != uid) continue;
        return groupTest(itemInfoUID, grade, global()->getSkillUIDInfo(player->skillSlotinfo[slot].SkillUID));
    }
    return false;
}

// The card supplies id and grade, but the slots searched are those of the lobby player, whichever
// card is asked about.
bool cLuckyItemManager::getIsPrivateLuckItem(const _stCHARINFO* card, int64_t uid) const {
    cPlayer* me = lobbyPlayer();
    if (!card || !me) return false;
    const int n = slotsOf(card->gradeType);
    for (int slot = 0; slot < n; ++slot) {
        if (me->getSkillItemOwnedItemUID(slot) != uid) continue;
        return groupTest(card->itemInfoUID, card->gradeType, global()->getSkillUIDInfo(me->getSkillItemUID(slot)));
    }
    return false;
}

bool cLuckyItemManager::getIsPrivateLuckItem(int deckType, int deckNum, int slot) const {
    cInventory* inv = inventory();
    cDeckInfo* deck = inv ? inv->getDeckInfo(deckType, deckNum) : nullptr;
    if (!deck || slot < 0 || slot >= kSlots) return false;
    const int64_t uid = deck->GetDeckInfo()->OwnedSkillUID[slot];
    int itemInfoUID = 0, grade = 0;
    if (uid <= 0 || !deckCard(deck, itemInfoUID, grade)) return false;
    // Up to grade 4 a card has as many slots as its grade: at grade 2, slots 0 and 1 count and
    // slot 2 is refused. Higher grades use all four.
    if (grade <= 4 && slot >= grade) return false;
    return groupTest(itemInfoUID, grade, skillRowOf(inv->GetSkillItem(uid)));
}

// Counts the worn items that belong to the card's group and compares them with the number the
// skill manager demands. If that number is 0, the answer is true with nothing worn, so this alone
// does not prove that the card has a group; getIsActivePrivateSkill tests that as well.
bool cLuckyItemManager::isApplyCharSkillByEquipPrivateSkill(const _stCHARINFO* card) const {
    cPlayer* me = lobbyPlayer();
    if (!card || !me || !skills()) return false;
    int count = 0;
    const int n = slotsOf(card->gradeType);
    for (int slot = 0; slot < n; ++slot) {
        if (me->getSkillItemOwnedItemUID(slot) <= 0) continue;
        if (groupTest(card->itemInfoUID, card->gradeType, global()->getSkillUIDInfo(me->getSkillItemUID(slot)))) ++count;
    }
    return count >= getMaxPrivateLuckyItemCount(card->itemInfoUID, card->gradeType);
}

bool cLuckyItemManager::isApplyCharSkillByEquipPrivateSkill(const cDeckInfo* deck) const {
    int itemInfoUID = 0, grade = 0;
    cInventory* inv = inventory();
    // A true deckCard also proves that the inventory exists, which is why inv is used below
    // without its own test.
    if (!skills() || !deckCard(deck, itemInfoUID, grade)) return false;
    int count = 0;
    const int n = slotsOf(grade);
    for (int slot = 0; slot < n; ++slot) {
        const int64_t uid = deck->GetDeckInfo()->OwnedSkillUID[slot];
        if (uid > 0 && groupTest(itemInfoUID, grade, skillRowOf(inv->GetSkillItem(uid)))) ++count;
    }
    return count >= getMaxPrivateLuckyItemCount(itemInfoUID, grade);
}

// Needs both a card type that has the private property at this grade and enough matching items
// worn by the lobby player.
bool cLuckyItemManager::getIsActivePrivateSkill(const _stCHARINFO* card) const {
    if (!card) return false;
    const _ITEM_INFO* row = global()->GetItemInfo(card->itemInfoUID);
    return row && isPrivateGroupCharacter(row->characterType, card->gradeType) && isApplyCharSkillByEquipPrivateSkill(card);
}

// The same two conditions, with the card and the items both taken from the deck.
bool cLuckyItemManager::getIsActivePrivateSkill(const cDeckInfo* deck) const {
    int itemInfoUID = 0, grade = 0;
    if (!deckCard(deck, itemInfoUID, grade)) return false;
    const _ITEM_INFO* row = global()->GetItemInfo(itemInfoUID);
    return row && isPrivateGroupCharacter(row->characterType, grade) && isApplyCharSkillByEquipPrivateSkill(deck);
}

// ---- choosing and equipping ----

int64_t cLuckyItemManager::getHighestLevelOwnedItemUIDByPrivateCharacter(int itemInfoUID, int grade) const {
    cInventory* inv = inventory();
    if (!inv) return -1;
    const cRondelItem* best = nullptr;
    for (const auto& e : inv->getInvenList()) {
        const cRondelItem* c = e.second;
        if (!c) continue;
        const stRONDEL_ITEM* r = c->GetHaveItem();
        // Cards of grade 3 or lower are never chosen, so asking for such a grade always ends in
        // -1.
        if (r->gradeType <= 3 || r->ItemInfoUID != itemInfoUID || r->gradeType != grade) continue;
        // Strictly greater, so among cards with equal experience the first in the list stays.
        if (!best || r->EnchantExp > best->GetHaveItem()->EnchantExp) best = c;
    }
    return best ? best->GetHaveItem()->OwnedItemUID : -1;
}

// Makes one pass over the owned skill items and keeps the best so far together with its row. Grade
// weighs more than enchant: grade 4 with enchant 1 beats grade 3 with enchant 9. The excluded set
// holds keys of the skill item list; -1 means nothing was left to choose.
int64_t cLuckyItemManager::bestOfGroup(int groupId, const std::set<int64_t>& excluded) const {
    cInventory* inv = inventory();
    if (!inv) return -1;
    const cSkillItem* best = nullptr;
    const _SKILL_UID_INFO* bestRow = nullptr;
    for (const auto& e : inv->getSkillItemList()) {
        const cSkillItem* item = e.second;
        const _SKILL_UID_INFO* row = skillRowOf(item);
        if (!row || row->privateGroupID != groupId || excluded.count(e.first)) continue;
        // Greater grade, then greater enchant; a complete tie goes to the later item.
        if (!best || row->itemGrade > bestRow->itemGrade ||
            (row->itemGrade == bestRow->itemGrade && item->GetSkillItem()->enchantNum >= best->GetSkillItem()->enchantNum)) {
            best = item;
            bestRow = row;
        }
    }
    return best ? best->GetSkillItem()->ownedSkillUID : -1;
}

int64_t cLuckyItemManager::getHighestGradeOwnedSkillUIDByPrivateGroupID(int groupId) const {
    return bestOfGroup(groupId, std::set<int64_t>());
}

// Like the search without a deck, except that decks of type 1 come in pairs whose halves must not
// be offered the same item. The deck itself has to exist, although its content is not read.
int64_t cLuckyItemManager::getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(int deckType, int deckNum, int groupId) const {
    cInventory* inv = inventory();
    cDeckInfo* deck = inv ? inv->getDeckInfo(deckType, deckNum) : nullptr;
    if (!deck) return -1;
    std::set<int64_t> excluded;
    if (deckType == 1) {
        const int slot = deckNum / 10;
        // The last digit names the half and the digits before it the pair: deck 31 looks at 32,
        // and 32 looks at 31.
        const int other = slot * 10 + (deckNum % 10 == 1 ? 2 : 1);
        if (cDeckInfo* half = inv->getDeckInfo(1, other))
            for (int slot = 0; slot < kSlots; ++slot) {
                const int64_t uid = half->GetDeckInfo()->OwnedSkillUID[slot];
                const _SKILL_UID_INFO* row = uid > 0 ? skillRowOf(inv->GetSkillItem(uid)) : nullptr;
                // Only items of the wanted group need excluding, since bestOfGroup passes over the
                // others anyway.
                if (row && row->privateGroupID == groupId) excluded.insert(uid);
            }
    }
    return bestOfGroup(groupId, excluded);
}

// Wears the owned card with the most experience for this id and grade. Nothing is sent if there is
// no such card or if it is already worn.
void cLuckyItemManager::autoEquipPrivateSetCharacter(int itemInfoUID, int grade) {
    cPlayer* me = lobbyPlayer();
    cInventory* inv = inventory();
    const int64_t uid = getHighestLevelOwnedItemUIDByPrivateCharacter(itemInfoUID, grade);
    if (!me || !inv || uid <= 0 || me->getCardOwnedItemUID() == uid) return;
    if (global()->getIsRoomMove()) {
        // While moving to a room, that room's seed type sets the limit; before room data exists,
        // the selected seed type stands in. A card over the limit opens the notice and ends the
        // call before any request.
        const int seed = global()->getRoomInfo() ? global()->getRoomInfo()->seedType : global()->getSelectSeedType();
        if (!cUtil::checkLimitEquipCard(seed, uid)) {
            cUtil::showDisableEnterRoomPopup(seed, kSingleDeckType, false);
            return;
        }
    }
    cRondelItem* card = inv->GetItem(uid);
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row) return;
    cRequestSender::get().SendCS_EQUIP_RONDEL_ITEM(me->GetUserInfo()->UNum, row->itemType, uid);
    // Follows directly on the request, without waiting for an answer.
    cAccountHost::get().HideSelectEquip(0);
}

void cLuckyItemManager::autoEquipPrivateSetLuckyItem(int itemInfoUID, int grade) {
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    // All slots are emptied first. An item now in slot 2 may be picked for slot 0 below, and its
    // removal has to be asked for before it is equipped again.
    for (int slot = 0; slot < kSlots; ++slot) {
        const int64_t uid = me->getSkillItemOwnedItemUID(slot);
        if (uid > 0) unequipLuckyItem(uid);
    }
    // With no skill manager this is -1 and nothing is equipped, though the slots have already been
    // cleared.
    const int n = std::min(kSlots, getMaxPrivateLuckyItemCount(itemInfoUID, grade));
    for (int j = 0; j < n; ++j) {
        const PRIVATE_CLASS_FILE_INFO* row = getPrivateSkillInfoByEquipIndex(itemInfoUID, grade, j);
        if (!row) continue;
        const int64_t uid = getHighestGradeOwnedSkillUIDByPrivateGroupID(row->iPrivateGroupID);
        // Slot j receives the best item of the group listed for index j. If none is owned, the
        // slot stays empty.
        if (uid > 0) cRequestSender::get().SendCS_EQUIP_SKILL_SLOT(j, uid);
    }
}

// Looks up the slot from the uid, because the request names a slot, with -1 standing for no item.
// Pass only uids above 0, as smaller values are treated as empty slots elsewhere and could match
// one.
void cLuckyItemManager::unequipLuckyItem(int64_t uid) {
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (me->getSkillItemOwnedItemUID(slot) == uid) {
            cRequestSender::get().SendCS_EQUIP_SKILL_SLOT(slot, -1);
            return;
        }
}

// ---- in a match ----

void cLuckyItemManager::applyPrivateSetLuckyItemForInGame(int player) {
    // Records, for each worn skill that fits the card's set, the skill it is exchanged for.
    // Players without a card, or whose card has no private property, get no entries.
    if (player < 0 || player >= kPlayers || !skills()) return;
    cPlayer* p = cMatchState::get().GetPlayerInfo(player);
    if (!p || p->getCardOwnedItemUID() <= 0) return;
    const stCHARINFO* card = p->getCardOwnedItemInfo();
    const _ITEM_INFO* row = global()->GetItemInfo(card->itemInfoUID);
    if (!row || !isPrivateGroupCharacter(row->characterType, card->gradeType)) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int skillId = p->getSkillItemUID(slot);
        // A negative skill id marks an empty slot.
        if (skillId < 0) continue;
        const _SKILL_UID_INFO* skill = global()->getSkillUIDInfo(skillId);
        if (!skill || skill->privateGroupID <= 0) continue;
        const PRIVATE_CLASS_FILE_INFO* set =
            getPrivateSkillInfo(skill->privateGroupID, skill->itemGrade, card->itemInfoUID, card->gradeType);
        if (!set || set->iPrivateGroupID != skill->privateGroupID) continue;
        // emplace keeps an existing entry, so calling this again does not refresh an exchange;
        // ClearForInGame has to run first when cards or skills have changed.
        m_exchange[player].emplace(skillId, set->iExchangeLuckyItemUID);
    }
}

// -1 covers both a player number out of range and a skill without an exchange.
int cLuckyItemManager::getEquipLuckyItemByExchangedSkillUIDForInGame(int playerNumber, int skillId) const {
    if (playerNumber < 0 || playerNumber >= kPlayers) return -1;
    auto it = m_exchange[playerNumber].find(skillId);
    return it == m_exchange[playerNumber].end() ? -1 : it->second;
}

// Empties the tables of all players, so entries of one match cannot answer in the next.
void cLuckyItemManager::ClearForInGame() {
    for (auto& m : m_exchange) m.clear();
}

// ---- private sets ----

int cLuckyItemManager::checkHavePrivateSet() {
    // Returns the key of a set completed since the last call, or -1 if there is none or if some of
    // the needed data is not there yet. The key is item id * 1000 + grade, so item 1234 at grade 5
    // is 1234005.
    cInventory* inv = inventory();
    if (!inv || !gDataFileMan || !items() || !skills() || !lobbyPlayer()) return -1;
    // The file is read only while no finished set is known in memory, which is the case at the
    // start and after Clear.
    if (m_completeSets.empty()) loadCompletePrivateSet();

    std::set<int> ownedCards;
    for (const auto& e : inv->getInvenList()) {
        const cRondelItem* c = e.second;
        const _ITEM_INFO* row = c ? c->getItemInfo() : nullptr;
        if (!row) continue;
        const stRONDEL_ITEM* r = c->GetHaveItem();
        // Only cards above grade 3 with the private property can complete a set. This key leaves
        // three digits for the grade, unlike the slot index key, so the two must not be mixed.
        if (r->gradeType > 3 && isPrivateGroupCharacter(row->characterType, r->gradeType))
            ownedCards.insert(r->ItemInfoUID * 1000 + r->gradeType);
    }
    // Groups are collected from all owned skill items, worn or not and of any grade; the set
    // removes duplicates.
    std::set<int> ownedGroups;
    for (const auto& e : inv->getSkillItemList()) {
        const _SKILL_UID_INFO* row = skillRowOf(e.second);
        if (row && row->privateGroupID > 0) ownedGroups.insert(row->privateGroupID);
    }

    // The rows come sorted by item, grade and index, so those of one set stand together and a
    // change of key marks the start of the next.
    int previous = -1;
    for (const auto& e : gDataFileMan->getPrivateSkillMapB()) {
        const PRIVATE_CLASS_FILE_INFO& row = e.second;
        const int k = row.iItemInfoUID * 1000 + row.iItemGradeType;
        PRIVATE_SET_HAVE_INFO& info = m_setProgress[k];
        // A set already known as finished is marked and not counted again, so it cannot be
        // announced twice.
        if (m_completeSets.count(k)) {
            info.knownComplete = true;
            previous = k;
            continue;
        }
        // The first row of a set resets its numbers. Without this, counts from an earlier call
        // would add up and a set could seem complete too soon.
        if (k != previous) {
            info.itemId = row.iItemInfoUID;
            info.grade = row.iItemGradeType;
            info.cardOwned = ownedCards.count(k) ? 1 : 0;
            info.needed = getMaxPrivateLuckyItemCount(info.itemId, info.grade);
            info.ownedGroups = 0;
            previous = k;
        }
        if (ownedGroups.count(row.iPrivateGroupID)) ++info.ownedGroups;
        // Tested after each row: with 3 needed and all three groups owned, the third row raises
        // the count to 3 and sets the mark, provided the card is owned too.
        if (!info.knownComplete && info.cardOwned && info.ownedGroups >= info.needed) info.newlyComplete = true;
    }

    int answer = -1;
    // Every newly finished set is recorded, but only one key can be returned: if two finish in the
    // same call, the later one in this walk is the answer.
    for (auto& e : m_setProgress) {
        PRIVATE_SET_HAVE_INFO& info = e.second;
        if (info.newlyComplete && !info.knownComplete) {
            info.knownComplete = true;
            answer = e.first;
        }
        info.newlyComplete = false;
        if (info.knownComplete) m_completeSets.insert(e.first);
    }
    // Written on every call that gets this far, even when no set was added.
    saveCompletePrivateSet();
    return answer;
}

// XOR with a fixed value is one-to-one, so different user ids never share a file. Another mask
// would make the existing lists impossible to find. Without a lobby player the path is empty, and
// both loading and saving then do nothing.
std::string cLuckyItemManager::getCompletePrivateSetPath() const {
    cPlayer* me = lobbyPlayer();
    if (!me) return std::string();
    char name[64];
    std::snprintf(name, sizeof(name), "%lld", static_cast<long long>(me->GetUserInfo()->userUID ^ kSetFileMask));
    return ZqFileUtils::GetCDNDataPath() + name;
}

// A file that cannot be opened is no error and leaves the list as it is, as is the case for a user
// with no saved list.
void cLuckyItemManager::loadCompletePrivateSet() {
    const std::string path = getCompletePrivateSetPath();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1 and is caught here together with files that are too large.
    if (size < 0 || size > kMaxSetFile) {
        engine::logError("private sets: %s is %lld bytes, not read", path.c_str(), static_cast<long long>(size));
        return;
    }
    in.seekg(0);
    std::string line;
    while (std::getline(in, line)) {
        int key = 0;
        // A bad line costs only itself and reading goes on with the next; blank lines are passed
        // over without a message.
        if (!parseSetKey(line, key)) {
            if (!line.empty()) engine::logError("private sets: a bad line in %s skipped", path.c_str());
            continue;
        }
        if (key > 0) m_completeSets.insert(key);
    }
}

// One decimal key per line, the form parseSetKey reads back. The longest int takes 11 characters,
// well below the line limit.
std::string cLuckyItemManager::makeCompletePrivateSetString() const {
    std::string text;
    char line[32];
    for (int key : m_completeSets) {
        std::snprintf(line, sizeof(line), "%d\n", key);
        text += line;
    }
    return text;
}

void cLuckyItemManager::saveCompletePrivateSet() const {
    const std::string path = getCompletePrivateSetPath();
    if (path.empty()) return;
    // Written beside and renamed over, so an interrupted write never leaves half a list.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << makeCompletePrivateSetString();
        out.flush();
        // Buffered output may report a full disk only once it is flushed, so the stream is tested
        // after the flush. The incomplete copy is then deleted and the old list stays.
        if (!out) {
            std::remove(temp.c_str());
            return;
        }
    }
    // The block above has closed the stream by now, so the complete file is what gets renamed. If
    // renaming fails, the copy is removed and the previous list remains.
    if (std::rename(temp.c_str(), path.c_str()) != 0) std::remove(temp.c_str());
}

// ---- presentation ----

void cLuckyItemManager::changePrivateSetLuckyItemFontColor(CCZqFont* font, int kind) {
    if (!font || !gStrTable) return;
    // Any kind other than 1 and 2 gets the last colour. The font is left alone when no string
    // table is loaded.
    const char* key = kind == 1 ? "v61_in1018" : kind == 2 ? "v61_in1016" : "v61_in1017";
    font->setColor(gStrTable->getFontColor3B(key));
}

std::string cLuckyItemManager::getStringPrivateSetLuckyItemName(int itemId, const _LuckyItemDictionary* dictionaryRow) {
    // Falls back to the key itself when there is no string table.
    auto textOf = [](const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); };
    std::string text = textOf("v61_1108");
    std::string cardName;
    if (const _ITEM_INFO* row = global()->GetItemInfo(itemId)) {
        // The buffer is one byte longer than the field and filled with zeros, so a name that fills
        // the whole field still ends properly.
        char key[sizeof(row->itemNameIndex) + 1] = {};
        std::memcpy(key, row->itemNameIndex, sizeof(row->itemNameIndex));
        cardName = textOf(key);
    }
    std::string itemName;
    if (dictionaryRow) {
        char key[sizeof(dictionaryRow->nameKey) + 1] = {};
        std::memcpy(key, dictionaryRow->nameKey, sizeof(dictionaryRow->nameKey));
        itemName = textOf(key);
    }
    // A missing item or dictionary row leaves its name empty, so the placeholder disappears from
    // the text instead of being shown.
    STRINGUTIL::replace(text, "##Prcard##", cardName.c_str());
    STRINGUTIL::replace(text, "##Itemname##", itemName.c_str());
    return text;
}

// Redraws the lock picture while the card skill is locked, or plays the release effect once when
// it is unlocked.
void cLuckyItemManager::updateCharSkillLockByEquipPrivateSkill(CCZqUILayer* layer, bool unlocked, const char* file,
                                                               const char* scene, engine::Callback<engine::Node*, void*> command,
                                                               engine::Callback<engine::Node*> onEffectEnd) {
    if (!layer) return;
    engine::Node* lock = layer->getControl("<layer>Luckyitem_lock1");
    // Runs before the file and scene are tested, so a call with neither just removes the old
    // picture, and repeated calls do not pile pictures up.
    if (lock) lock->removeAllChildren();
    if (!file || !scene || !*file || !*scene) return;
    if (!unlocked) {
        if (!lock) return;
        // With a command the lock is a layer that reports touches to the target; without one a
        // plain sprite is enough.
        if (command) {
            CCZqUILayer* picture = CCZqUILayer::simpleUI(file, scene);
            if (!picture) return;
            picture->setCommandTarget(command.target(), command.method());
            lock->addChild(picture);
        } else if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(file, scene)) {
            lock->addChild(picture);
        }
        return;
    }
    // The effect needs this flag, which is cleared at the end, so later redraws of an unlocked
    // card do not play it again.
    if (!m_releaseEffect) return;
    const std::string effectScene = std::string(scene) + "_eft";
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(file, effectScene.c_str())) {
        // The effect is added to the layer and not to the lock, so it has to take over the lock's
        // position.
        if (lock) effect->setPosition(lock->getPosition());
        if (onEffectEnd) effect->playEndTarget(onEffectEnd.target(), onEffectEnd.method());
        layer->addChild(effect, 10, 13);
        effect->playAnimation();
    }
    m_releaseEffect = false;
}

// ---- lifecycle ----

void cLuckyItemManager::Clear() {
    // The finished sets must go along with the rest: that makes the next checkHavePrivateSet read
    // the file of the current user. If they stayed after a change of user, they would be saved
    // into the other user's list.
    ClearForInGame();
    m_setProgress.clear();
    m_completeSets.clear();
    m_unknown = -1;
    m_releaseEffect = false;
}

void cLuckyItemManager::Init() {
    Clear();
}
