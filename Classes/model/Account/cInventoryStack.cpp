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

const std::multimap<int, stStackItemData>* stackTable() {
    return gDataFileMan ? &gDataFileMan->getStackItemData() : nullptr;
}

bool contains(const std::vector<int64_t>& v, int64_t uid) { return std::find(v.begin(), v.end(), uid) != v.end(); }

}  // namespace

int cInventory::StackImposeGroup(int id) {
    const auto* table = stackTable();
    if (!table) return -1;
    for (const auto& e : *table) {
        int32_t listed = 0;
        std::memcpy(&listed, e.second.raw + 4, sizeof(listed));
        if (listed == id) return e.first;
    }
    return -1;
}

// ---- lookups ----

bool cInventory::IsStackCharacterCard(int64_t uid) const {
    for (const auto& s : m_stackList)
        if (contains(s.second, uid)) return true;
    return false;
}

int64_t cInventory::GetStackCharacterCardKey(int64_t uid) const {
    for (const auto& s : m_stackList)
        if (s.first == uid || contains(s.second, uid)) return s.first;
    return 0;
}

int cInventory::getStackCount(int64_t uid) const {
    auto it = m_stackCount.find(uid);
    return it == m_stackCount.end() ? 0 : it->second;
}

int cInventory::getSelectStackCount(int64_t uid) const {
    auto it = m_selectStackCount.find(uid);
    return it == m_selectStackCount.end() ? 0 : it->second;
}

bool cInventory::CharacterCardTypeCompare(const cRondelItem* a, const cRondelItem* b) const {
    const _ITEM_INFO* ra = a ? a->getItemInfo() : nullptr;
    const _ITEM_INFO* rb = b ? b->getItemInfo() : nullptr;
    if (!ra || !rb) return false;
    return ra->characterType == rb->characterType && a->GetHaveItem()->gradeType == b->GetHaveItem()->gradeType;
}

bool cInventory::CharacterCardTypeCompare(const cSkillItem* a, const cSkillItem* b) const {
    const _SKILL_UID_INFO* ra = skillRowOf(a);
    const _SKILL_UID_INFO* rb = skillRowOf(b);
    if (!ra || !rb) return false;
    const OWNED_SKILL_INFO* x = a->GetSkillItem();
    const OWNED_SKILL_INFO* y = b->GetSkillItem();
    return ra->itemGrade == rb->itemGrade && x->enchantNum == y->enchantNum && x->SkillUID == y->SkillUID;
}

// ---- conditions (true: the item stays on its own) ----

bool cInventory::StackCharacterCardCondition(int64_t uid, const cRondelItem* card) const {
    if (!card || !m_pRondelItemManager || !stackTable()) return false;
    if (GetStackCharacterCardKey(uid) >= 1) return true;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    if (r->ItemInfoUID > 0 && StackImposeGroup(r->ItemInfoUID) != -1) return true;
    const _ITEM_INFO* row = card->getItemInfo();
    if (!row) return true;
    if (m_pRondelItemManager->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp) > 1) return true;
    const int property = m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, r->gradeType);
    if (!RondelItemManager::IsCardPropertyMaterial(property)) return true;
    return card->getIsLock();
}

bool cInventory::luckyItemStaysAlone(int64_t uid, const cSkillItem* item, bool single, bool dual) const {
    if (!item || !stackTable()) return false;
    const _SKILL_UID_INFO* row = skillRowOf(item);
    if (!row) return false;
    if (GetStackCharacterCardKey(uid) > 0) return true;
    const OWNED_SKILL_INFO* r = item->GetSkillItem();
    if (r->SkillUID > 0 && StackImposeGroup(r->SkillUID) != -1) return true;
    if (single && cUtil::getEquipSkillItemInDeckList(0, uid)) return true;
    if (dual && cUtil::getEquipSkillItemInDeckList(1, uid)) return true;
    if (r->enchantNum > 0) return true;
    return row->itemGrade > 4;
}

bool cInventory::StackLuckyItemCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, true, true);
}

bool cInventory::StackLuckyItemSingleDeckCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, true, false);
}

bool cInventory::StackLuckyItemDualDeckCondition(int64_t uid, const cSkillItem* item) const {
    return luckyItemStaysAlone(uid, item, false, true);
}

bool cInventory::CompulsionStackItemCondition(int64_t uid) const {
    if (GetStackCharacterCardKey(uid) > 0) return true;
    if (cUtil::getEquipSkillItemInDeckList(0, uid) || cUtil::getEquipSkillItemInDeckList(1, uid)) return true;
    if (cRondelItem* card = countedmap::findIn(m_InvenList, uid)) {
        const _ITEM_INFO* row = card->getItemInfo();
        const stRONDEL_ITEM* r = card->GetHaveItem();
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

void cInventory::buildStacks(const std::vector<int64_t>& uids, const std::function<bool(int64_t)>& eligible,
                             const std::function<bool(int64_t, int64_t)>& alike) {
    for (size_t i = 0; i < uids.size(); ++i) {
        const int64_t key = uids[i];
        if (!eligible(key)) continue;
        std::vector<int64_t> members;
        for (size_t j = 0; j < uids.size(); ++j) {
            if (j == i) continue;
            if (eligible(uids[j]) && alike(key, uids[j])) members.push_back(uids[j]);
        }
        if (!members.empty() && !m_stackList.count(key)) m_stackList[key] = members;
    }
}

void cInventory::SetCharacterCardStackInfo(const std::vector<int64_t>& uids) {
    if (!m_pRondelItemManager) return;
    m_stackList.clear();
    auto cardOf = [this](int64_t uid) { return countedmap::findIn(m_InvenList, uid); };
    buildStacks(
        uids,
        [&](int64_t uid) {
            cRondelItem* c = cardOf(uid);
            return c && !StackCharacterCardCondition(uid, c);
        },
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(cardOf(a), cardOf(b)); });
    SetCompulsionStackItem(uids, &cInventory::GetCardItemUID);
}

void cInventory::Script_SetCharacterCardStackInfo(const std::vector<int64_t>& uids) {
    if (!m_pRondelItemManager) return;
    m_stackList.clear();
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
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(cardOf(a), cardOf(b)); });
}

void cInventory::SetLuckyItemStackInfo(const std::vector<int64_t>& uids, StackExclude exclude) {
    if (!m_pRondelItemManager || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || !exclude) return;
    m_stackList.clear();
    auto itemOf = [this](int64_t uid) { return countedmap::findIn(m_SkillItemList, uid); };
    buildStacks(
        uids,
        [&](int64_t uid) {
            cSkillItem* item = itemOf(uid);
            return item && !(this->*exclude)(uid, item);
        },
        [&](int64_t a, int64_t b) { return CharacterCardTypeCompare(itemOf(a), itemOf(b)); });
    SetCompulsionStackItem(uids, &cInventory::GetLuckyItemUID);
}

void cInventory::SetCompulsionStackItem(const std::vector<int64_t>& uids, StackIdOf idOf) {
    if (!stackTable() || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || !idOf) return;
    auto groupOf = [&](int64_t uid) {
        const int id = (this->*idOf)(uid);
        return id >= 1 ? StackImposeGroup(id) : -1;
    };
    for (size_t i = 0; i < uids.size(); ++i) {
        const int64_t key = uids[i];
        if (CompulsionStackItemCondition(key)) continue;
        const int group = groupOf(key);
        if (group == -1) continue;
        std::vector<int64_t> members;
        for (size_t j = 0; j < uids.size(); ++j) {
            if (j == i || CompulsionStackItemCondition(uids[j])) continue;
            if (groupOf(uids[j]) == group) members.push_back(uids[j]);
        }
        if (!members.empty() && !m_stackList.count(key)) m_stackList[key] = members;
    }
}

// ---- taps on a stack ----

cRondelItem* cInventory::SetStackCardRondelItem(cRondelItem* card, int64_t& key,
                                                const std::vector<int64_t>& selectedUids) const {
    if (!card || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return nullptr;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    if (getStackCount(uid) > 0 && contains(selectedUids, uid)) {
        auto it = m_stackList.find(key);
        if (it != m_stackList.end())
            for (int64_t member : it->second)
                if (!contains(selectedUids, member)) {
                    if (cRondelItem* found = countedmap::findIn(m_InvenList, member)) {
                        key = member;
                        return found;
                    }
                }
    }
    if (getStackCount(uid) >= 1 || getSelectStackCount(uid) <= 0) return card;
    return nullptr;
}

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
