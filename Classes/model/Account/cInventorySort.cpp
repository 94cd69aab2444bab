// The sorted card, dice and lucky-item lists of the card, lucky-item and deck screens. Every
// sort is the one exchange sort (each position against every later one, exchanging only on a
// strict order), so a list comes out the same for the same input order.
#include <algorithm>
#include <set>

#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cLuckyItemManager.h"
#include "cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"

namespace {

// Produces ordered UID lists of the inventory's cards, dice and lucky items for the screens to
// show. The list methods first collect matching UIDs from the inventory maps, then hand them to a
// sort that computes a pair of numeric keys per item and writes the UIDs back in order. Results
// are appended to the caller's vector, so it has to be empty if only the new list is wanted.
// Numeric sort types choose both the key and the direction, and their meaning differs between
// cards and lucky items.
constexpr int kMaxGrade = 5;
constexpr int kPropertyMixFree = 1;
constexpr int kItemTypeCharacterCardList = 2;

template <class T>
struct Keyed {
    int64_t primary;
    int64_t secondary;
    T value;
};

// descending: j goes before i when its key is greater; ascending when smaller.
template <class T>
void exchangeSort(std::vector<Keyed<T>>& v, bool descending) {
    // Items with equal keys can still change places when one is exchanged with a third. Ascending,
    // the keys 2a, 2b, 1 become 1, 2b, 2a. A stable library sort would order such ties
    // differently.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            const Keyed<T>& a = v[i];
            const Keyed<T>& b = v[j];
            bool before;
            // The secondary key counts only when the primary keys are equal. Full ties give false,
            // so equal items are not exchanged with each other.
            if (a.primary != b.primary) before = descending ? b.primary > a.primary : b.primary < a.primary;
            else before = descending ? b.secondary > a.secondary : b.secondary < a.secondary;
            if (before) std::swap(v[i], v[j]);
        }
}

}  // namespace

const _SKILL_UID_INFO* cInventory::skillRowOf(const cSkillItem* item) const {
    if (!item) return nullptr;
    // The row attached to the item is preferred; the skill manager's table is asked by SkillUID
    // only when there is none. The result can still be null, and callers have to check it.
    if (const _SKILL_UID_INFO* row = item->getSkillInfo()) return row;
    return m_pSkillManager ? m_pSkillManager->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

// ---- cards ----

void cInventory::GetHaveItemList(int itemType, std::vector<int64_t>& out, int sortType) const {
    std::vector<int64_t> all;
    std::vector<int64_t> byGrade[kMaxGrade + 1];
    for (const auto& e : m_InvenList) {
        const _ITEM_INFO* row = e.second ? e.second->getItemInfo() : nullptr;
        if (!row || row->itemType != itemType) continue;
        all.push_back(e.first);
        const int grade = e.second->GetHaveItem()->gradeType;
        // The bounds check protects the array index. A card with a grade outside 0 to 5 is left
        // out of sort types 0 and 1, which read the grade groups, but appears in the others.
        if (grade >= 0 && grade <= kMaxGrade) byGrade[grade].push_back(e.first);
    }
    switch (sortType) {
        case 0:
            // Grade is the outer order and SortCharacterCard orders within it: type 0 runs from
            // grade 5 down with descending keys, type 1 from grade 0 up with ascending keys.
            for (int g = kMaxGrade; g >= 0; --g) {
                SortCharacterCard(byGrade[g], 0);
                out.insert(out.end(), byGrade[g].begin(), byGrade[g].end());
            }
            break;
        case 1:
            for (int g = 0; g <= kMaxGrade; ++g) {
                SortCharacterCard(byGrade[g], 1);
                out.insert(out.end(), byGrade[g].begin(), byGrade[g].end());
            }
            break;
        // Types 2 and 3 need no keys: they are the map's own order, backwards and forwards.
        case 2: out.insert(out.end(), all.rbegin(), all.rend()); break;
        case 3: out.insert(out.end(), all.begin(), all.end()); break;
        case 4:
        case 5:
        case 6:
        case 7:
            SortCharacterCard(all, sortType);
            out.insert(out.end(), all.begin(), all.end());
            break;
        default: break;
    }
}

void cInventory::SortHaveItemList(int itemType, std::vector<int64_t>& out, int sortType, int grade, bool) const {
    std::vector<int64_t> list;
    for (const auto& e : m_InvenList) {
        const _ITEM_INFO* row = e.second ? e.second->getItemInfo() : nullptr;
        if (!row || row->itemType != itemType) continue;
        // A grade of -1 stands for all grades.
        if (grade != -1 && e.second->GetHaveItem()->gradeType != grade) continue;
        list.push_back(e.first);
    }
    SortCharacterCard(list, sortType);
    out.insert(out.end(), list.begin(), list.end());
}

// Sorts in place. Types 0 and 1 compare character type, 4 and 5 card level, both with experience
// as the tie-breaker; 6 and 7 compare the experience each card would give the enchant target.
// Types 2 and 3, and values outside 0 to 7, leave the list as it is.
void cInventory::SortCharacterCard(std::vector<int64_t>& uids, int sortType) const {
    if (uids.size() < 2 || !m_pRondelItemManager) return;
    if (sortType < 0 || sortType == 2 || sortType == 3 || sortType > 7) return;
    const stRONDEL_ITEM* target = nullptr;
    const _ITEM_INFO* targetRow = nullptr;
    if (sortType >= 6) {
        // The card that the card screen's enchant tab works on.
        const cAccountHost& screens = cAccountHost::get();
        cRondelItem* t =
            screens.hasCardScene() ? countedmap::findIn(m_InvenList, screens.getEnchantTargetCardUID()) : nullptr;
        targetRow = t ? t->getItemInfo() : nullptr;
        // Without a card scene or a target card there is nothing to compute the gain against, so
        // the list keeps its order.
        if (!targetRow) return;
        target = t->GetHaveItem();
    }
    std::vector<Keyed<int64_t>> keyed;
    keyed.reserve(uids.size());
    for (int64_t uid : uids) {
        cRondelItem* card = countedmap::findIn(m_InvenList, uid);
        const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
        if (!row) return;  // the callers pass owned cards with rows only
        const stRONDEL_ITEM* r = card->GetHaveItem();
        Keyed<int64_t> k{0, 0, uid};
        if (sortType <= 1) {
            k.primary = row->characterType;
            k.secondary = r->EnchantExp;
        } else if (sortType <= 5) {
            k.primary = m_pRondelItemManager->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp);
            k.secondary = r->EnchantExp;
        } else {
            // The rate depends on whether the card has the target's character type, so two
            // otherwise equal cards can yield different keys.
            const eEnchantRateType rate =
                row->characterType != targetRow->characterType ? eEnchantRateType_Different : eEnchantRateType_Normal;
            k.primary = m_pRondelItemManager->GetCharacterCardEnchantExp(target, r, rate, true);
            k.secondary = k.primary;
        }
        keyed.push_back(k);
    }
    // Even types sort descending and odd ones ascending: type 4 puts the highest level first, type
    // 5 the lowest. The UIDs are written back only after this, so the early returns above leave
    // the caller's list untouched.
    exchangeSort(keyed, sortType % 2 == 0);
    for (size_t i = 0; i < keyed.size(); ++i) uids[i] = keyed[i].value;
}

// Tells whether another owned card has reached its enchant limit, leaving out the given card,
// exceptUid and cards whose property is kPropertyMixFree.
bool cInventory::checkHaveMaxEnchantCard(int64_t exceptUid, const cRondelItem* card) const {
    if (!card || !m_pRondelItemManager) return false;
    std::vector<int64_t> cards;
    GetHaveItemList(kItemTypeCharacterCardList, cards, 0);
    for (int64_t uid : cards) {
        cRondelItem* other = countedmap::findIn(m_InvenList, uid);
        if (!other || other == card || uid == exceptUid) continue;
        const _ITEM_INFO* row = other->getItemInfo();
        if (!row || !cUtil::isMaxEnchantCard(other)) continue;
        if (m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, other->GetHaveItem()->gradeType) !=
            kPropertyMixFree)
            return true;
    }
    return false;
}

void cInventory::GetHaveItemListforEnchant(int64_t exceptUid, const cRondelItem* target, std::vector<int64_t>& out,
                                           int sortType, bool maxFirst) const {
    if (!m_pRondelItemManager || m_InvenList.empty()) return;
    std::vector<int64_t> cards;
    GetHaveItemList(kItemTypeCharacterCardList, cards, sortType);
    const _ITEM_INFO* targetRow = target ? target->getItemInfo() : nullptr;
    const int64_t targetUid = target ? target->GetHaveItem()->OwnedItemUID : 0;
    struct Offer {
        int64_t uid;
        bool mixFree, atLimit;
        int characterType;
    };
    std::vector<Offer> offers;
    for (int64_t uid : cards) {
        cRondelItem* c = countedmap::findIn(m_InvenList, uid);
        // The card being enchanted must not be offered as its own material, so it is excluded by
        // pointer and by UID.
        if (!c || c == target || uid == targetUid || uid == exceptUid) continue;
        const _ITEM_INFO* row = c->getItemInfo();
        if (!row) continue;
        const int property = m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, c->GetHaveItem()->gradeType);
        offers.push_back({uid, property == kPropertyMixFree, cUtil::isMaxEnchantCard(c), row->characterType});
    }
    // The offers come out in up to three groups, each keeping the chosen sort order: cards at the
    // limit if maxFirst is set, then mix-free cards, then cards of the target's character type.
    // Cards of other types appear only if they fall in one of the first two groups.
    if (maxFirst)
        for (const Offer& o : offers)
            if (o.atLimit && !o.mixFree) out.push_back(o.uid);
    for (const Offer& o : offers)
        if (o.mixFree) out.push_back(o.uid);
    if (!targetRow) return;
    // Cards at the limit were already added above when maxFirst is set, and skipping them here
    // prevents duplicates. With maxFirst off, those of the target's type belong in this group.
    for (const Offer& o : offers)
        if (!o.mixFree && o.characterType == targetRow->characterType && !(maxFirst && o.atLimit)) out.push_back(o.uid);
}

// ---- lucky items ----

void cInventory::SortSkillItem(std::vector<int64_t>& items, int kind) const {
    // Kinds 1 and 2 sort by grade, 3 and 4 by enchant number, 5 and 6 by owned UID, with the even
    // kind of each pair descending. Any other kind returns before the list is rebuilt, so no item
    // drops out either.
    if (kind <= 0 || kind > 6) return;
    std::vector<Keyed<int64_t>> keyed;
    for (int64_t uid : items) {
        cSkillItem* item = countedmap::findIn(m_SkillItemList, uid);
        const _SKILL_UID_INFO* row = skillRowOf(item);
        if (!row) continue;  // without a skill row an item drops out
        const OWNED_SKILL_INFO* r = item->GetSkillItem();
        int64_t key = 0;
        if (kind <= 2) key = row->itemGrade;
        else if (kind <= 4) key = r->enchantNum;
        else key = r->ownedSkillUID;
        keyed.push_back({key, 0, uid});
    }
    exchangeSort(keyed, kind % 2 == 0);
    items.clear();
    for (const auto& k : keyed) items.push_back(k.value);
}

void cInventory::GetHaveSkillItemList(std::vector<int64_t>& out, int sortType, bool newFirst, bool exclusiveFirst) const {
    if (m_SkillItemList.empty()) return;
    std::vector<int64_t> list;
    if (sortType == 1 || sortType == 2) {
        for (int step = 0; step <= kMaxGrade; ++step) {
            // The outer order is the grade, ascending for type 1 and descending for type 2, and
            // the enchant number follows the same direction within a grade. Items without a row or
            // with a grade outside 0 to 5 match no step and are left out.
            const int grade = sortType == 1 ? step : kMaxGrade - step;
            std::vector<int64_t> group;
            for (const auto& e : m_SkillItemList) {
                const _SKILL_UID_INFO* row = skillRowOf(e.second);
                if (row && row->itemGrade == grade) group.push_back(e.first);
            }
            SortSkillItem(group, sortType == 1 ? 3 : 4);
            list.insert(list.end(), group.begin(), group.end());
        }
    } else {
        for (const auto& e : m_SkillItemList) list.push_back(e.first);
        SortSkillItem(list, sortType);
    }
    // New items move to the front, ordered by descending UID, while the rest keep their order.
    // Type 6 already sorts the whole list by descending UID and is left alone.
    if (newFirst && sortType != 6) {
        std::vector<int64_t> fresh, rest;
        for (int64_t uid : list) {
            cSkillItem* item = countedmap::findIn(m_SkillItemList, uid);
            (item && item->getIsNew() ? fresh : rest).push_back(uid);
        }
        SortSkillItem(fresh, 6);
        list = fresh;
        list.insert(list.end(), rest.begin(), rest.end());
    }
    // This runs after the step for new items, so exclusive items take precedence: a new ordinary
    // item followed by an older exclusive one comes out with the exclusive one first. Within both
    // parts the previous order is kept.
    if (exclusiveFirst) {
        std::set<int> groups;
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // Without a player the group set stays empty, so the items with a row all land in rest and
        // their order does not change.
        if (me) {
            const stCHARINFO* c = me->getCardOwnedItemInfo();
            cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
            const int n = std::min(4, lucky->getMaxPrivateLuckyItemCount(c->itemInfoUID, c->gradeType));
            for (int i = 0; i < n; ++i)
                if (const PRIVATE_CLASS_FILE_INFO* row = lucky->getPrivateSkillInfoByEquipIndex(c->itemInfoUID, c->gradeType, i))
                    groups.insert(row->iPrivateGroupID);
        }
        std::vector<int64_t> mine, rest;
        for (int64_t uid : list) {
            const _SKILL_UID_INFO* row = skillRowOf(countedmap::findIn(m_SkillItemList, uid));
            if (!row) continue;
            (groups.count(row->privateGroupID) ? mine : rest).push_back(uid);
        }
        list = mine;
        list.insert(list.end(), rest.begin(), rest.end());
    }
    out.insert(out.end(), list.begin(), list.end());
}
