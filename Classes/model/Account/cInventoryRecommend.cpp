// The one-touch recommended equipment of a deck: the best card, the best dice and up to four
// lucky items placed by the card's preferred skills and exclusive groups.
#include <algorithm>
#include <climits>
#include <cstring>
#include <tuple>

#include "cGlobal.h"
#include "cInventory.h"
#include "cLuckyItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"

namespace {

// Builds a recommended loadout for a deck from what the inventory holds, without changing the
// inventory or the deck passed in. One pass picks the card and the dice; the card then determines
// which skills and exclusive groups each lucky-item slot prefers. Owned lucky items become
// candidates, are sorted by preferred slot and quality, and are placed greedily until the open
// slots are used up. Each step depends on the one before, and an early return hands back what has
// been chosen so far.
constexpr int kItemTypeCharacterCard = 2;
constexpr int kItemTypeDice = 3;
constexpr int kSlots = 4;
// One past the last slot index, so candidates without a preferred slot sort behind those for slots
// 0 to 3.
constexpr int kNoSlot = 4;
constexpr int kExcludedSkillType = 24;

bool excluded(const std::set<int64_t>* set, int64_t uid) { return set && set->count(uid) != 0; }

struct Candidate {
    int64_t uid;
    const cSkillItem* item;
    const _SKILL_UID_INFO* row;
    int64_t rank;
    int slot;
};

// Strictly before in candidate order.
bool before(const Candidate& a, const Candidate& b) {
    // The criteria apply in turn, each only on a tie in those above it. Slot is the only one where
    // the smaller value wins. The owned UID at the end separates two copies of the same item,
    // which keeps the result independent of the input order.
    if (a.slot != b.slot) return a.slot < b.slot;
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.row->itemGrade != b.row->itemGrade) return a.row->itemGrade > b.row->itemGrade;
    const OWNED_SKILL_INFO* x = a.item->GetSkillItem();
    const OWNED_SKILL_INFO* y = b.item->GetSkillItem();
    if (x->enchantNum != y->enchantNum) return x->enchantNum > y->enchantNum;
    if (x->SkillUID != y->SkillUID) return x->SkillUID > y->SkillUID;
    return x->ownedSkillUID > y->ownedSkillUID;
}

}  // namespace

stDECK_INFO cInventory::getDeckRecommendEquipItem(const stDECK_INFO& deck, const std::set<int64_t>* excludedCards,
                                                  const std::set<int64_t>* excludedLuckyItems) const {
    stDECK_INFO out = deck;
    // All equipment is cleared first, so a part for which nothing suitable is owned stays 0 and
    // does not keep the old deck's item.
    out.OwnedCardUID = 0;
    out.OwnedDiceUID = 0;
    for (int s = 0; s < kSlots; ++s) out.OwnedSkillUID[s] = 0;
    if (!m_pRondelItemManager) return out;

    // 1. The card: greatest (grade, character type, experience, UID).
    const cRondelItem* card = nullptr;
    const _ITEM_INFO* cardRow = nullptr;
    auto cardKey = [](const cRondelItem* c, const _ITEM_INFO* row) {
        const stRONDEL_ITEM* r = c->GetHaveItem();
        // Copied out first: no reference may bind to a packed field.
        const int grade = r->gradeType;
        const int type = row->characterType;
        const int exp = r->EnchantExp;
        const int64_t uid = r->OwnedItemUID;
        // Tuples compare from left to right, so a grade 5 card with no experience beats a grade 4
        // card with 900.
        return std::make_tuple(grade, type, exp, uid);
    };
    // 2. The dice: greatest item id, the first in UID order on equal ids.
    const cRondelItem* dice = nullptr;
    for (const auto& e : m_InvenList) {
        const cRondelItem* c = e.second;
        const _ITEM_INFO* row = c ? c->getItemInfo() : nullptr;
        // The exclusion set is tested before the item type, so it applies to dice as well as
        // cards.
        if (!row || excluded(excludedCards, e.first)) continue;
        const stRONDEL_ITEM* r = c->GetHaveItem();
        if (row->itemType == kItemTypeCharacterCard) {
            const int property = m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, r->gradeType);
            // Material cards and expired cards are not candidates, however high their grade.
            if (RondelItemManager::IsCardPropertyMaterial(property) || cUtil::checkExpiredCard(e.first, false)) continue;
            if (!card || cardKey(c, row) > cardKey(card, cardRow)) {
                card = c;
                cardRow = row;
            }
        } else if (row->itemType == kItemTypeDice) {
            // The strict comparison keeps the first dice found when ids are equal.
            if (!dice || r->ItemInfoUID > dice->GetHaveItem()->ItemInfoUID) dice = c;
        }
    }
    if (card) out.OwnedCardUID = card->GetHaveItem()->OwnedItemUID;
    if (dice) out.OwnedDiceUID = dice->GetHaveItem()->OwnedItemUID;

    // 3. Slot preferences from the character book and the card's exclusive groups.
    if (!m_pSkillManager) return out;
    const int64_t defaultSkill = gDataFileMan ? gDataFileMan->getClientOption(57) : 0;
    // Zero means that a slot has no preference. The matching below therefore requires a value of
    // at least 1, or an item with group 0 would match every empty entry.
    int preferredSkill[kSlots] = {};
    int preferredGroup[kSlots] = {};
    if (card) {
        const stRONDEL_ITEM* r = card->GetHaveItem();
        if (gDataFileMan)
            if (const _CardDictionary* book = gDataFileMan->getCardDictionary(cardRow->characterType, r->gradeType))
                for (int i = 0; i < kSlots; ++i) {
                    const int32_t skill = book->recommend[i];
                    if (skill > 0) preferredSkill[i] = skill;
                }
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        if (lucky->isPrivateGroupCharacter(cardRow->characterType, r->gradeType)) {
            // The count is capped at the array size, because the loop writes preferredGroup by
            // index.
            const int n = std::min(kSlots, lucky->getMaxPrivateLuckyItemCount(r->ItemInfoUID, r->gradeType));
            for (int i = 0; i < n; ++i)
                if (const PRIVATE_CLASS_FILE_INFO* p = lucky->getPrivateSkillInfoByEquipIndex(r->ItemInfoUID, r->gradeType, i))
                    preferredGroup[i] = p->iPrivateGroupID;
        }
    }

    // 4. Candidates with their rank and preferred slot.
    std::vector<Candidate> candidates;
    for (const auto& e : m_SkillItemList) {
        const cSkillItem* item = e.second;
        if (!item || excluded(excludedLuckyItems, e.first)) continue;
        const OWNED_SKILL_INFO* r = item->GetSkillItem();
        if (r->SkillUID == defaultSkill) continue;
        const _SKILL_UID_INFO* row = skillRowOf(item);
        if (!row || row->effect[0].skillType <= 0 || row->effect[0].skillType == kExcludedSkillType) continue;
        const _LuckyItemDictionary* book = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(r->SkillUID) : nullptr;
        if (book && book->id == defaultSkill) continue;  // only the default item's record
        if (cUtil::checkExpiredLuckyItem(e.first, false)) continue;
        // An item without a positive book order keeps the rank INT_MAX. As greater ranks go first,
        // it precedes the ranked items of the same slot.
        Candidate c{e.first, item, row, INT_MAX, kNoSlot};
        if (book) {
            const int32_t rank = book->order;
            if (rank >= 1) c.rank = rank;
        }
        // The lowest matching slot wins, by group or by skill: an item that fits slot 1 by skill
        // and slot 3 by group is tried for slot 1.
        for (int s = 0; s < kSlots; ++s)
            if ((preferredGroup[s] >= 1 && preferredGroup[s] == row->privateGroupID) ||
                (preferredSkill[s] >= 1 && preferredSkill[s] == r->SkillUID)) {
                c.slot = s;
                break;
            }
        candidates.push_back(c);
    }
    // 5. Candidate order, by the one exchange sort.
    for (size_t i = 0; i + 1 < candidates.size(); ++i)
        for (size_t j = i + 1; j < candidates.size(); ++j)
            if (before(candidates[j], candidates[i])) std::swap(candidates[i], candidates[j]);

    // 6. Placement into the slots the card opens.
    if (!card) return out;
    int n = 0;
    for (int s = 0; s < kSlots; ++s)
        if (m_pSkillManager->CheckSkillSlotEnable(s, card->GetHaveItem()->gradeType)) ++n;
    if (n == 0) return out;
    // These pointers refer to elements of candidates, so the vector must not be changed or sorted
    // again from here on.
    const Candidate* placed[kSlots] = {};
    int filled = 0;
    for (const Candidate& c : candidates) {
        if (filled >= n) break;
        bool skip = false;
        for (int s = 0; s < n && !skip; ++s) {
            const Candidate* p = placed[s];
            if (!p) continue;
            // A candidate is passed over if its preferred slot has gone to another item with that
            // preference, if it is already placed, or if its type group is already represented.
            // The last rule holds across different slots.
            skip = (c.slot < kNoSlot && p->slot == c.slot) || p->uid == c.uid ||
                   m_pSkillManager->IsSameTypeGroup(p->row, c.row);
        }
        if (skip) continue;
        int target = -1;
        // The sort puts candidates with a preferred slot first, so they are seated before the rest
        // fill gaps. With three open slots and preferred items in 0 and 2, the best remaining item
        // goes to 1.
        if (c.slot < kNoSlot) {
            target = c.slot;
        } else {
            for (int s = 0; s < n; ++s)
                if (!placed[s]) {
                    target = s;
                    break;
                }
        }
        if (target < 0 || target >= kSlots || placed[target]) continue;
        placed[target] = &c;
        out.OwnedSkillUID[target] = c.uid;
        ++filled;
    }
    return out;
}
