// Client-side rules of the card and lucky-item screens: enchant experience and cost, period
// items, event and collection marks, select-by-kind classes, warning boxes and a few small table
// rules.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/Card/cAlbumManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "cUtil.h"
#include "engine/Log.h"

namespace {
// Works out what the item screens show and allow, reading owned items from the inventory and rules
// from the item tables, both reached through gGlobal. Selection handling turns each owned item
// into a bit set of kinds; shared count and release helpers then take the card or lucky-item
// classifier as a function pointer, so both screens follow the same steps. The event marks are
// built in layers, from single table lookups up to a two-bit result that the classifiers use as
// well. Enchant cost rests on the experience calculation, which works on a copy of the card.
// Missing managers or records lead to a neutral result instead of a crash in most lookups.
constexpr int kBuffEffectEnchantDiscount = 14;
constexpr int kOptionDefaultStore = 56;
constexpr int kOptionDefaultCube = 69;
constexpr int kItemTypeCardPack = 1;
constexpr int kItemTypeCharacterCard = 2;
constexpr int kGradeS = 4;
constexpr int kAnyLevel = 999;
constexpr int64_t kDummyUIDRoom = 100;

// The values serve as bit positions and as indexes into the flag table of clearKindFlags, so a new
// or moved kind must be changed there and in the range checks too.
enum SelectKind { kPlain = 0, kSocketed = 1, kEvent = 2, kProperty = 3, kEnchanted = 4, kSClass = 5 };

cInventory* inventory() {
    return gGlobal ? gGlobal->getInventory() : nullptr;
}
RondelItemManager* itemTables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// Gives 0 when the row forbids enchanting, 1 when it is allowed and 2 when it was allowed only for
// a period that is now over. An item without a period row is unrestricted and gives 1.
int periodRule(const stPERIOD_ITEM* row, int64_t endTime, int usesLeft) {
    if (!row) return 1;
    if (row->bEnchant == 0) return 0;
    // Only bEnchant 2 depends on the period; other non-zero values allow enchanting even after it
    // ends.
    if (row->bEnchant != 2) return 1;
    int64_t now = gGlobal ? gGlobal->getServerTime() : 0;
    switch (row->PeriodType) {
        case 3:
            return usesLeft < 1 ? 2 : 1;
        case 1:
        case 5:
            return endTime < now ? 2 : 1;
        case 2:
        case 4:
            // These types end at whichever limit comes first: with endTime 500, time 400 and no
            // uses left the result is 2, though the date hasn't passed.
            return (endTime < now || usesLeft < 1) ? 2 : 1;
        default:
            return 1;
    }
}

// The select-by-kind classes of an owned card as a bit set (bit n for kind n); 0 when the card
// or its record is missing, so it counts in no kind.
int cardKinds(int64_t uid) {
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    if (!inv || !items) return 0;
    cRondelItem* card = inv->GetItem(uid);
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row) return 0;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    int type = row->characterType;
    int bits = 0;
    if (cJewelManager::sharedClass()->GetJewelBindItem(uid) || items->IsMixExtendSocket(type, r->gradeType))
        bits |= 1 << kSocketed;
    // Bit values 1 and 2 of the result are not told apart here: a resell offer, an event or
    // collection material, or a card in the album's collection check all put the card in the one
    // event kind.
    if (cUtil::CheckAllTypeEventItemCard(row->itemInfoUID, r->gradeType, kAnyLevel, false, false) != 0 ||
        cAlbumManager::sharedClass()->CheckCollectionCard(uid))
        bits |= 1 << kEvent;
    if (RondelItemManager::IsCardPropertyMaterial(items->GetCharacterTypePropertyInfo(type, r->gradeType)))
        bits |= 1 << kProperty;
    if (items->GetCharacterCardLevel(type, r->gradeType, r->EnchantExp) > 1) bits |= 1 << kEnchanted;
    if (r->gradeType >= kGradeS) bits |= 1 << kSClass;
    // The plain kind is set only when nothing else applies. A grade 4 card at level 3 with no
    // other mark gives 16 + 32 = 48, so it is both enchanted and S class but not plain.
    return bits ? bits : 1 << kPlain;
}

// The row attached to the item wins; the table is searched by SkillUID only when the item carries
// none.
const _SKILL_UID_INFO* skillRowOf(cSkillItem* item) {
    if (!item) return nullptr;
    if (const _SKILL_UID_INFO* row = item->getSkillInfo()) return row;
    return gGlobal ? gGlobal->getSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

// Never sets the socketed or property bit, which is why the lucky-item methods further down answer
// those kinds at once. The grade comes from the skill row, not from the owned record as it does
// for cards.
int luckyKinds(int64_t uid) {
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->GetSkillItem(uid) : nullptr;
    const _SKILL_UID_INFO* row = skillRowOf(item);
    if (!row) return 0;
    const OWNED_SKILL_INFO* r = item->GetSkillItem();
    int bits = 0;
    if (cUtil::CheckAllTypeEventItemSkill(r->SkillUID, kAnyLevel, false, false) != 0) bits |= 1 << kEvent;
    if (r->enchantNum >= 1) bits |= 1 << kEnchanted;
    if (row->itemGrade >= kGradeS) bits |= 1 << kSClass;
    return bits ? bits : 1 << kPlain;
}

int countKind(int kind, const std::vector<int64_t>& picked, int (*kinds)(int64_t)) {
    // The range check also protects the shift below, which is undefined for a negative kind.
    if (kind < kPlain || kind > kSClass) return 0;
    int n = 0;
    for (int64_t uid : picked)
        if (kinds(uid) & (1 << kind)) ++n;
    return n;
}

void clearKindFlags(int kind) {
    cInventory* inv = inventory();
    if (!inv) return;
    // Indexed by SelectKind, and the flag numbers don't follow the kind numbers: kind 1 clears
    // flag 7, kind 5 clears flag 3, and the plain kind clears three flags.
    static const std::vector<int> flags[] = {{0, 1, 2}, {7}, {4}, {6}, {5}, {3}};
    if (kind < kPlain || kind > kSClass) return;
    for (int f : flags[kind]) inv->setSelectOptionFlag(f, 0);
}

void releaseKind(int kind, std::vector<int64_t>& out, const std::vector<int64_t>& picked,
                 int (*kinds)(int64_t)) {
    // Since out is emptied before picked is read, the two must not be the same vector. The picked
    // list itself is left unchanged, so taking the released UIDs out of it is up to the caller.
    out.clear();
    if (kind < kPlain || kind > kSClass) return;
    for (int64_t uid : picked) {
        if (!(kinds(uid) & (1 << kind))) continue;
        out.push_back(uid);
        // Cleared only once a picked item matches, so a kind with nothing to release keeps its
        // select options.
        clearKindFlags(kind);
    }
}

}  // namespace

// --- enchant ---

int cUtil::CalcCardEnchantAddExp(cRondelItem* card, int characterType, std::vector<int64_t>& materials,
                                 bool sameCharacterRule) {
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    if (!card || materials.empty() || !inv || !items) return 0;
    // A copy, because EnchantExp is raised in the loop and the owned record must not change during
    // a preview.
    stRONDEL_ITEM work = *card->GetHaveItem();
    int level = work.EnchantExp == 0
                    ? 1
                    : items->GetCharacterCardLevel(characterType, work.gradeType, work.EnchantExp);
    if (level >= work.MaxEnchantNum) return 0;
    int group = items->GetCharacterEnchatMaterialIndex(work.gradeType, characterType);
    int sum = 0;
    for (int64_t uid : materials) {
        cRondelItem* material = inv->GetItem(uid);
        const _ITEM_INFO* row = material ? material->getItemInfo() : nullptr;
        if (!row) continue;
        const stRONDEL_ITEM* m = material->GetHaveItem();
        int rate = 0;
        // Rate 0 applies to a material of the same character type or the same material group, and
        // to every material when the rule is off. Group 0 means no group, so two ungrouped types
        // don't match each other through it.
        bool sameRate =
            !sameCharacterRule || row->characterType == characterType ||
            (group != 0 && items->GetCharacterEnchatMaterialIndex(m->gradeType, row->characterType) == group);
        if (!sameRate)
            rate = items->GetCharacterEnchatDifferentCharacterProbabilityTableIndex(m->gradeType,
                                                                                    row->characterType);
        int gain = items->GetCharacterCardEnchantExp(&work, m, static_cast<eEnchantRateType>(rate), true);
        // A gain of -1 voids the whole sum, while a gain of 0 only ends the count: gains of 100,
        // 80 and 0 return 180, and later materials aren't looked at.
        if (gain == -1) return 0;
        if (gain == 0) break;
        work.EnchantExp += gain;
        sum += gain;
    }
    return sum;
}

// Returns -1 when the inventory or the client tables are missing, so a caller must test for that
// before showing or charging the price. The experience is taken with the character rule off, so it
// can differ from a preview that has the rule on.
int64_t cUtil::CalcCardEnchantCost(cRondelItem* card, int characterType, std::vector<int64_t>& materials) {
    auto* client = dynamic_cast<RondelItemManagerClient*>(itemTables());
    if (!inventory() || !itemTables() || !client) return -1;
    int exp = CalcCardEnchantAddExp(card, characterType, materials, false);
    int grade = card ? card->GetHaveItem()->gradeType : 0;
    int64_t price = client->GetCharacterCardEnchantPrice(grade, exp);
    const BUFF_SYSTEM_INFO* buff =
        cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kBuffEffectEnchantDiscount);
    // The buff lookup returns the amount to take off, not the reduced price: a price of 1000 with
    // a value of 100 gives 900.
    if (buff && client->GetBuffSystemData(buff->BuffCD)) price -= client->GetBuffTypeToValue(buff->BuffCD, price);
    return price;
}

int cUtil::GetCharacterCardEnchantNum(int64_t ownedUID) {
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    cRondelItem* card = inv ? inv->GetItem(ownedUID) : nullptr;
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row || !items) return 0;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return items->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp);
}

int64_t cUtil::GetItemInfoSellPrice(int itemId) {
    const _ITEM_INFO* row = gGlobal ? gGlobal->getItemInfo(itemId) : nullptr;
    if (!row) return 0;
    double price = row->sellPrice;
    // The table's double is trusted only inside the 64-bit range.
    if (!std::isfinite(price) || price >= 9223372036854775807.0 || price < -9223372036854775808.0) {
        engine::logError("cUtil: the sell price of item %d is out of range", itemId);
        return 0;
    }
    return static_cast<int64_t>(price);
}

// --- period items ---

int cUtil::isPeriodItemEnchant(const cRondelItem* card) {
    RondelItemManager* items = itemTables();
    if (!card || !items) return 1;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return periodRule(items->GetPeriodItem(r->ItemInfoUID, r->gradeType), r->shUseDay, r->shUseNum);
}

int cUtil::isPeriodItemEnchant(const cSkillItem* item) {
    RondelItemManager* items = itemTables();
    if (!item || !items) return 1;
    const OWNED_SKILL_INFO* r = item->GetSkillItem();
    // Lucky items are looked up under grade 0, whatever the grade of their skill row.
    return periodRule(items->GetPeriodItem(r->SkillUID, 0), r->ExpireDate, r->RemainCount);
}

int cUtil::getPeriodComposeType(const cRondelItem* card) {
    return isPeriodItemEnchant(card);
}

int cUtil::getPeriodComposeType(const cSkillItem* item) {
    return isPeriodItemEnchant(item);
}

// --- event and collection marks ---

bool cUtil::CheckOnEventItem(int id, int kind) {
    if (!gDataFileMan) return false;
    for (const stNoneTableEventItemInfo& e : gDataFileMan->getEventOnItemList()) {
        int32_t v[3];
        std::memcpy(v, e.raw, sizeof(v));
        // The second field matches only together with its kind in the first, the third matches
        // under any kind. An entry of 2, 500, 900 marks id 500 for kind 2 and id 900 for every
        // kind.
        if ((v[1] == id && v[0] == kind) || v[2] == id) return true;
    }
    return false;
}

bool cUtil::CheckCollectionMaterial(int itemId, int grade, bool achieveOnly) {
    RondelItemManager* items = itemTables();
    if (!items) return false;
    for (const auto& e : items->GetNewCollectionInfoMap()) {
        const NEW_COLLECTION_INFO& c = e.second;
        if (c.onoff == 0) continue;
        // With achieveOnly set, only collections of achieveType 1 or 2 count; those switched off
        // have been skipped already.
        if (achieveOnly && c.achieveType != 1 && c.achieveType != 2) continue;
        for (const NEW_COLLECT_ITEM& m : c.collectItem)
            if (m.itemInfoUID == itemId && m.grade == grade) return true;
    }
    return false;
}

// The kind is compared as a grade in the collection table and as a kind in the event list. The
// achieveOnly limit narrows the collection part alone, so an item on the event list still counts.
bool cUtil::CheckAllTypeEventItem(int id, int kind, bool achieveOnly) {
    return CheckCollectionMaterial(id, kind, achieveOnly) || CheckOnEventItem(id, kind);
}

const _EVENT_RESELL_CARD* cUtil::CheckResellCardEvent(int itemId, int grade, int level, bool next) {
    RondelItemManager* items = itemTables();
    return items ? items->GetEventResellInfo(itemId, grade, level, next) : nullptr;
}

const _EVENT_RESELL_SKILL* cUtil::CheckResellSkillEvent(int skillUID, int enchantNum, bool next) {
    RondelItemManager* items = itemTables();
    return items ? items->GetEventResellInfo(skillUID, enchantNum, next) : nullptr;
}

// Bit 2 stands for a resell offer and bit 1 for an event or collection mark, so 3 means both and 0
// neither.
int cUtil::CheckAllTypeEventItemCard(int itemId, int grade, int level, bool resellFlag, bool achieveOnly) {
    int bits = 0;
    if (CheckResellCardEvent(itemId, grade, level, resellFlag)) bits |= 2;
    if (CheckAllTypeEventItem(itemId, grade, achieveOnly)) bits |= 1;
    return bits;
}

int cUtil::CheckAllTypeEventItemSkill(int skillUID, int enchantNum, bool resellFlag, bool achieveOnly) {
    int bits = 0;
    if (CheckResellSkillEvent(skillUID, enchantNum, resellFlag)) bits |= 2;
    // Lucky items pass -1 as the kind, so an event entry normally matches them through its third
    // field, which ignores the kind.
    if (CheckAllTypeEventItem(skillUID, -1, achieveOnly)) bits |= 1;
    return bits;
}

// --- selections ---

int cUtil::getResellOrEnchantSelectTypeCount(int kind, const std::vector<int64_t>& picked) {
    return countKind(kind, picked, cardKinds);
}

int cUtil::getLuckyItemResellOrEnchantSelectTypeCount(int kind, const std::vector<int64_t>& picked) {
    if (kind == kSocketed || kind == kProperty) return 0;
    return countKind(kind, picked, luckyKinds);
}

void cUtil::getResellOrEnchantReleaseList(int kind, std::vector<int64_t>& out,
                                          const std::vector<int64_t>& picked) {
    releaseKind(kind, out, picked, cardKinds);
}

void cUtil::getLuckyItemResellOrEnchantReleaseList(int kind, std::vector<int64_t>& out,
                                                   const std::vector<int64_t>& picked) {
    if (kind == kSocketed || kind == kProperty) {
        // The list is emptied here as well, so the caller never acts on UIDs left from an earlier
        // call.
        out.clear();
        return;
    }
    releaseKind(kind, out, picked, luckyKinds);
}

// --- small table rules ---

ZqString cUtil::GetGradeString(int grade) {
    static const char* const names[] = {"C", "B", "A", "A+", "S", "S+"};
    if (grade < 0 || grade > 5) return "";
    return names[grade];
}

// The result is an index into the names of GetGradeString: type 18 gives 2, which reads "A". The
// -1 for other types is what tells IsFixedCardPack that the pack has no fixed grade.
int cUtil::ProbabilityToGrade(int probabilityType) {
    switch (probabilityType) {
        case 10:
            return 0;
        case 11:
            return 1;
        case 18:
            return 2;
        case 19:
            return 3;
        case 14:
            return 4;
        case 22:
            return 5;
        default:
            return -1;
    }
}

bool cUtil::IsFixedCardPack(const _ITEM_INFO* pack) {
    return pack && pack->itemType == kItemTypeCardPack && pack->characterType >= 0 &&
           ProbabilityToGrade(pack->ProbabilityType) != -1;
}

const _ITEM_INFO* cUtil::GetCardItemInfoByFixedCardPack(const _ITEM_INFO* pack) {
    if (!IsFixedCardPack(pack)) return nullptr;
    RondelItemManager* items = itemTables();
    if (!items) return nullptr;
    // Walks the item table and takes the first character card of the pack's type, without
    // comparing grades. The loop variable must stay a reference, because the address of its record
    // is returned.
    for (const auto& e : items->GetItemInfoMap())
        if (e.second.characterType == pack->characterType && e.second.itemType == kItemTypeCharacterCard)
            return &e.second;
    return nullptr;
}

bool cUtil::isDefaultSkillStoreInfo(const _SKILL_STORE_INFO* row) {
    if (!row || !gDataFileMan) return false;
    return row->storeIndex == gDataFileMan->getClientOption_int(kOptionDefaultStore);
}

bool cUtil::IsDefaultCubeInfo(const _CUBE_DATA_INFO* row) {
    if (!row || !gDataFileMan) return false;
    return row->cubeStockId == gDataFileMan->getClientOption_int(kOptionDefaultCube);
}

// Counts down from the largest 64-bit value by the highest owned UID: with 5000 as the highest it
// returns the maximum minus 5000. This stays clear of owned UIDs as long as they lie in the lower
// half of the range. Repeated calls return the same UID until the highest one changes.
int64_t cUtil::getScriptDummyItemUID(bool luckyItem) {
    // The starting value keeps at least 100 numbers free above the result, even with an empty
    // inventory.
    int64_t highest = kDummyUIDRoom;
    if (cInventory* inv = inventory()) {
        if (luckyItem) {
            for (const auto& e : inv->getSkillItemList()) highest = std::max(highest, e.first);
        } else {
            for (const auto& e : inv->getInvenList()) highest = std::max(highest, e.first);
        }
    }
    return std::numeric_limits<int64_t>::max() - highest;
}
