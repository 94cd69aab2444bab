// Stacks: identical material cards and identical plain lucky items fold into one entry under
// their first UID. Items listed in "Data/StackImpose.dat" never stack by likeness, only with
// the other listed items of their group (forced stacks). The conditions are evaluated afresh
// for every candidate, so an item that joined a stack never keys a later one.
#include <algorithm>
#include <cstring>
#include <functional>

#include "cGlobal.h"
#include "cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOutGameScript.h"
#include "model/cUtil.h"

namespace {

// Null until the data file manager exists. Each caller decides for itself what a missing table
// means.
const std::multimap<int, stStackItemData>* stackTable() {
    return gDataFileMan ? &gDataFileMan->getStackItemData() : nullptr;
}

bool contains(const std::vector<int64_t>& v, int64_t uid) { return std::find(v.begin(), v.end(), uid) != v.end(); }

}  // namespace

// Finds the forced-stack group of an item id by walking the table in key order, so an id listed
// under groups 3 and 7 yields 3. It returns -1 when the id is unlisted or there is no table. Each
// call is a linear scan, so callers with many UIDs should look each one up once.
int cInventory::StackImposeGroup(int id) {
    const auto* table = stackTable();
    if (!table) return -1;
    for (const auto& e : *table) {
        int32_t listed = 0;
        // The listed id sits four bytes into the raw record. Copying it out avoids reading an int
        // through a pointer that may not be aligned.
        std::memcpy(&listed, e.second.raw + 4, sizeof(listed));
        if (listed == id) return e.first;
    }
    return -1;
}

// ---- lookups ----

bool cInventory::IsStackCharacterCard(int64_t uid) const { return m_stackMembers.count(uid) != 0; }

// Returns 0 for a UID in no stack. A stack's key maps to itself, so a positive result means the
// UID is taken, either as key or as member.
int64_t cInventory::GetStackCharacterCardKey(int64_t uid) const {
    auto it = m_stackKeyOf.find(uid);
    return it == m_stackKeyOf.end() ? 0 : it->second;
}

int cInventory::getStackCount(int64_t uid) const {
    auto it = m_stackCount.find(uid);
    return it == m_stackCount.end() ? 0 : it->second;
}

int cInventory::getSelectStackCount(int64_t uid) const {
    auto it = m_selectStackCount.find(uid);
    return it == m_selectStackCount.end() ? 0 : it->second;
}

// Compares the character type from the item row and the grade from the owned record. The item id
// plays no part, so two different ids can be alike. A missing row on either side makes the cards
// unlike.
bool cInventory::CharacterCardTypeCompare(const cRondelItem* a, const cRondelItem* b) const {
    const _ITEM_INFO* ra = a ? a->getItemInfo() : nullptr;
    const _ITEM_INFO* rb = b ? b->getItemInfo() : nullptr;
    if (!ra || !rb) return false;
    return ra->characterType == rb->characterType && a->GetHaveItem()->gradeType == b->GetHaveItem()->gradeType;
}

// Grade comes from the table row, enchant number and SkillUID from the owned record. The records
// are read only once both rows are found.
bool cInventory::CharacterCardTypeCompare(const cSkillItem* a, const cSkillItem* b) const {
    const _SKILL_UID_INFO* ra = skillRowOf(a);
    const _SKILL_UID_INFO* rb = skillRowOf(b);
    if (!ra || !rb) return false;
    const OWNED_SKILL_INFO* x = a->GetSkillItem();
    const OWNED_SKILL_INFO* y = b->GetSkillItem();
    return ra->itemGrade == rb->itemGrade && x->enchantNum == y->enchantNum && x->SkillUID == y->SkillUID;
}

// The fields the compares above look at; false where they find no row.
bool cInventory::cardLikeness(const cRondelItem* card, std::array<int64_t, 3>& fields) const {
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row) return false;
    // Cards compare by two fields, so the third slot is a constant 0. Keep these fields in step
    // with CharacterCardTypeCompare: buildStacks compares only inside a class, so an extra field
    // here would split cards that the compare calls alike.
    fields = {row->characterType, card->GetHaveItem()->gradeType, 0};
    return true;
}

bool cInventory::luckyItemLikeness(const cSkillItem* item, std::array<int64_t, 3>& fields) const {
    const _SKILL_UID_INFO* row = skillRowOf(item);
    if (!row) return false;
    const OWNED_SKILL_INFO* r = item->GetSkillItem();
    // The same three values as the lucky item compare, and they have to change together with it.
    fields = {row->itemGrade, r->enchantNum, r->SkillUID};
    return true;
}

// ---- conditions (true: the item stays on its own) ----

bool cInventory::StackCharacterCardCondition(int64_t uid, const cRondelItem* card) const {
    // False means the card may stack, and a null card also gives false, so the builders test the
    // pointer before they ask.
    if (!card || !m_pRondelItemManager || !stackTable()) return false;
    // A card already taken by a stack, as key or as member, is out. This is what stops one card
    // from landing in two stacks during a build.
    if (GetStackCharacterCardKey(uid) >= 1) return true;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    // Cards listed in the table are held back here and left to SetCompulsionStackItem.
    if (r->ItemInfoUID > 0 && StackImposeGroup(r->ItemInfoUID) != -1) return true;
    const _ITEM_INFO* row = card->getItemInfo();
    if (!row) return true;
    // The level is worked out from type, grade and experience. Two level 1 cards with different
    // EnchantExp can therefore still share a stack.
    if (m_pRondelItemManager->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp) > 1) return true;
    const int property = m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, r->gradeType);
    if (!RondelItemManager::IsCardPropertyMaterial(property)) return true;
    return card->getIsLock();
}

// Shared body of the three lucky item conditions; the flags choose whether deck list 0, deck list
// 1 or both keep an equipped item apart.
bool cInventory::luckyItemStaysAlone(int64_t uid, const cSkillItem* item, bool single, bool dual) const {
    if (!item || !stackTable()) return false;
    const _SKILL_UID_INFO* row = skillRowOf(item);
    // An item without a row counts as free to stack here, but luckyItemLikeness fails for it too,
    // so buildStacks never places it.
    if (!row) return false;
    if (GetStackCharacterCardKey(uid) > 0) return true;
    const OWNED_SKILL_INFO* r = item->GetSkillItem();
    if (r->SkillUID > 0 && StackImposeGroup(r->SkillUID) != -1) return true;
    if (single && cUtil::getEquipSkillItemInDeckList(0, uid)) return true;
    if (dual && cUtil::getEquipSkillItemInDeckList(1, uid)) return true;
    if (r->enchantNum > 0) return true;
    // An unequipped, unenchanted item of grade 4 may stack, while one of grade 5 stays alone.
    return row->itemGrade > 4;
}

bool cInventory::StackLuckyItemCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, true, true);
}

// Looks at deck list 0 only, so an item equipped just in list 1 can still fold into a stack.
bool cInventory::StackLuckyItemSingleDeckCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, true, false);
}

bool cInventory::StackLuckyItemDualDeckCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, false, true);
}

// The condition for forced stacks. It gets only a UID, which may belong to a card or a lucky item,
// so it searches both inventories. A UID found in neither and not equipped passes as free to
// stack.
bool cInventory::CompulsionStackItemCondition(int64_t uid) const {
    if (GetStackCharacterCardKey(uid) > 0) return true;
    if (cUtil::getEquipSkillItemInDeckList(0, uid) || cUtil::getEquipSkillItemInDeckList(1, uid)) return true;
    if (cRondelItem* card = countedmap::findIn(m_InvenList, uid)) {
        const _ITEM_INFO* row = card->getItemInfo();
        const stRONDEL_ITEM* r = card->GetHaveItem();
        // Without a row or an item manager the level can't be worked out, and the card is not held
        // back on that account.
        if (row && m_pRondelItemManager &&
            m_pRondelItemManager->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp) >= 2)
            return true;
    }
    if (cSkillItem* item = countedmap::findIn(m_SkillItemList, uid)) {
        if (item->GetSkillItem()->enchantNum >= 1) return true;
        const _SKILL_UID_INFO* row = skillRowOf(item);
        if (row && row->itemGrade > 4) return true;
    }
    return false;
}

// ---- building ----

void cInventory::clearStacks() {
    // These three containers describe one build and must be emptied together. The counts in
    // m_stackCount and m_selectStackCount are not touched.
    m_stackList.clear();
    m_stackKeyOf.clear();
    m_stackMembers.clear();
}

// Records one stack in all three containers, so the lookups and the conditions see it at once.
void cInventory::addStack(int64_t key, std::vector<int64_t> members) {
    auto note = [this](int64_t uid, int64_t stackKey) {
        auto found = m_stackKeyOf.emplace(uid, stackKey);
        // On a second entry for the same UID the smaller key wins: a UID noted under 20 moves to
        // key 10, but a later key 25 leaves it at 10.
        if (!found.second && stackKey < found.first->second) found.first->second = stackKey;
    };
    // The key is noted under itself so that the conditions treat it as taken. It is not put into
    // m_stackMembers here, which lets IsStackCharacterCard tell members from keys.
    note(key, key);
    for (int64_t member : members) {
        note(member, key);
        m_stackMembers.insert(member);
    }
    // The move comes last because the loop above still reads the vector.
    m_stackList[key] = std::move(members);
}

// Each UID in list order that is eligible keys a stack of the other eligible UIDs alike with it.
// UIDs of the same likeness fields form one class, listed in list order, so a key compares only
// with its class; the eligibility is asked afresh for every candidate, as a UID that joined a
// stack may no longer be.
void cInventory::buildStacks(const std::vector<int64_t>& uids, const std::function<bool(int64_t)>& eligible,
                             const StackLikeness& likeness, const std::function<bool(int64_t, int64_t)>& alike) {
    // Marks a UID whose likeness could not be read. It joins no class, so it neither keys a stack
    // nor becomes a member.
    constexpr size_t kAlikeWithNone = static_cast<size_t>(-1);
    std::map<std::array<int64_t, 3>, size_t> classIndex;
    std::vector<std::vector<size_t>> classes;
    std::vector<size_t> classOf(uids.size(), kAlikeWithNone);
    for (size_t i = 0; i < uids.size(); ++i) {
        std::array<int64_t, 3> fields{};
        if (!likeness(uids[i], fields)) continue;
        // The next free class number is offered and is used only if the fields are new. With
        // fields A, B, A at positions 0, 1, 2, the classes become {0, 2} and {1}.
        auto entry = classIndex.emplace(fields, classes.size());
        if (entry.second) classes.emplace_back();
        classes[entry.first->second].push_back(i);
        classOf[i] = entry.first->second;
    }
    // For three alike and eligible UIDs 11, 12, 13, the first pass makes 11 the key of 12 and 13.
    // When 12 and 13 get their turn, the eligibility test finds them taken and skips them.
    for (size_t i = 0; i < uids.size(); ++i) {
        if (classOf[i] == kAlikeWithNone) continue;
        const int64_t key = uids[i];
        if (!eligible(key)) continue;
        std::vector<int64_t> members;
        for (size_t j : classes[classOf[i]])
            if (j != i && eligible(uids[j]) && alike(key, uids[j])) members.push_back(uids[j]);
        // An item with no partner gets no entry at all, and a stack already stored under this key
        // is not overwritten.
        if (!members.empty() && !m_stackList.count(key)) addStack(key, std::move(members));
    }
}

// Rebuilds the stacks for owned cards. Cards and lucky items share the same stack containers, so
// building one kind discards the stacks of the other. Without an item manager the previous stacks
// stay as they are.
void cInventory::SetCharacterCardStackInfo(const std::vector<int64_t>& uids) {
    if (!m_pRondelItemManager) return;
    // Must come before building: the conditions read m_stackKeyOf, and leftovers of the last build
    // would make those UIDs ineligible.
    clearStacks();
    auto cardOf = [this](int64_t uid) { return countedmap::findIn(m_InvenList, uid); };
    buildStacks(
        uids,
        [&](int64_t uid) {
            cRondelItem* c = cardOf(uid);
            return c && !StackCharacterCardCondition(uid, c);
        },
        [&](int64_t uid, std::array<int64_t, 3>& fields) { return cardLikeness(cardOf(uid), fields); },
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(cardOf(a), cardOf(b)); });
    // Adds the forced stacks to the same containers without clearing them, so it has to follow the
    // likeness pass.
    SetCompulsionStackItem(uids, &cInventory::GetCardItemUID);
}

// The same build over the dummy cards instead of the inventory. A UID that matches no dummy yields
// null and is skipped, and there is no forced pass.
void cInventory::Script_SetCharacterCardStackInfo(const std::vector<int64_t>& uids) {
    if (!m_pRondelItemManager) return;
    clearStacks();
    const int dummies = cOutGameScript::get().GetCheckOutGameKind(3) ? 2 : 3;
    auto cardOf = [this, dummies](int64_t uid) -> cRondelItem* {
        for (int i = 0; i < dummies; ++i)
            if (m_cardDummies[i].GetHaveItem()->OwnedItemUID == uid) return &m_cardDummies[i];
        return nullptr;
    };
    buildStacks(
        uids,
        [&](int64_t uid) {
            cRondelItem* c = cardOf(uid);
            return c && !StackCharacterCardCondition(uid, c);
        },
        [&](int64_t uid, std::array<int64_t, 3>& fields) { return cardLikeness(cardOf(uid), fields); },
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(cardOf(a), cardOf(b)); });
}

// The caller picks the condition through a member pointer, and so decides which decks keep an
// equipped item out of a stack. If a prerequisite is missing, the existing stacks are kept.
void cInventory::SetLuckyItemStackInfo(const std::vector<int64_t>& uids, StackExclude exclude) {
    if (!m_pRondelItemManager || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || !exclude) return;
    clearStacks();
    auto itemOf = [this](int64_t uid) { return countedmap::findIn(m_SkillItemList, uid); };
    buildStacks(
        uids,
        [&](int64_t uid) {
            cSkillItem* item = itemOf(uid);
            return item && !(this->*exclude)(uid, item);
        },
        [&](int64_t uid, std::array<int64_t, 3>& fields) { return luckyItemLikeness(itemOf(uid), fields); },
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(itemOf(a), itemOf(b)); });
    SetCompulsionStackItem(uids, &cInventory::GetLuckyItemUID);
}

// Folds UIDs of one table group together whatever their likeness, so different item ids can share
// a stack. idOf turns a UID into the id the table lists, for cards or for lucky items.
void cInventory::SetCompulsionStackItem(const std::vector<int64_t>& uids, StackIdOf idOf) {
    if (!stackTable() || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || !idOf) return;
    // The group of every UID once (each lookup reads the whole table), and the positions of
    // each group in list order: a key looks only through its own group.
    std::vector<int> groups(uids.size(), -1);
    std::map<int, std::vector<size_t>> byGroup;
    for (size_t i = 0; i < uids.size(); ++i) {
        const int id = (this->*idOf)(uids[i]);
        // Ids below 1 are never looked up and count as unlisted.
        groups[i] = id >= 1 ? StackImposeGroup(id) : -1;
        if (groups[i] != -1) byGroup[groups[i]].push_back(i);
    }
    for (size_t i = 0; i < uids.size(); ++i) {
        const int64_t key = uids[i];
        // Asked again on every turn because addStack changes the answer. If a group holds
        // positions 0, 2 and 5 and all are free, position 0 takes the other two, which are then
        // skipped as keys.
        if (groups[i] == -1 || CompulsionStackItemCondition(key)) continue;
        std::vector<int64_t> members;
        for (size_t j : byGroup[groups[i]])
            if (j != i && !CompulsionStackItemCondition(uids[j])) members.push_back(uids[j]);
        if (!members.empty() && !m_stackList.count(key)) addStack(key, std::move(members));
    }
}

// ---- taps on a stack ----

cRondelItem* cInventory::SetStackCardRondelItem(cRondelItem* card, int64_t& key,
                                                const std::vector<int64_t>& selectedUids) const {
    // Chooses the card a tap should act on. When the tapped card is already selected, the next
    // unselected member of its stack takes its place.
    if (!card || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return nullptr;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    if (getStackCount(uid) > 0 && contains(selectedUids, uid)) {
        auto it = m_stackList.find(key);
        if (it != m_stackList.end())
            for (int64_t member : it->second)
                if (!contains(selectedUids, member)) {
                    if (cRondelItem* found = countedmap::findIn(m_InvenList, member)) {
                        // key changes only when a member is returned, and then holds that member's
                        // UID instead of the stack's key. With stack 11 holding 12 and 13, and 11
                        // and 12 selected, the result is card 13 and key 13. Members missing from
                        // the inventory are passed over.
                        key = member;
                        return found;
                    }
                }
    }
    // Reached when no member was substituted. The tapped card itself is returned unless its stack
    // count is 0 while its selected count is positive; only then is the result null.
    if (getStackCount(uid) >= 1 || getSelectStackCount(uid) <= 0) return card;
    return nullptr;
}

// The same member search for lucky items, but without the check on the counts: if no unselected
// member is found, the tapped item is returned.
cSkillItem* cInventory::SetStackLuckyItem(cSkillItem* item, int64_t& key, const std::vector<int64_t>& selectedUids) const {
    if (!item || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return nullptr;
    const int64_t uid = item->GetSkillItem()->ownedSkillUID;
    if (getStackCount(uid) > 0 && contains(selectedUids, uid)) {
        auto it = m_stackList.find(key);
        if (it != m_stackList.end())
            for (int64_t member : it->second)
                if (!contains(selectedUids, member)) {
                    if (cSkillItem* found = countedmap::findIn(m_SkillItemList, member)) {
                        key = member;
                        return found;
                    }
                }
    }
    return item;
}
