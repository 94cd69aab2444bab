// The equip tab's list of owned lucky items: the scene's sort and grade filter, equipped items
// first, stacks of identical items folded into their first member, and the equip marks of the
// four equipped items.
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"

namespace {
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }
}  // namespace

void cLuckyItemEquipLayer::ClearSkillItemList() {
    cLuckyItemListLayer* list = getLuckyItemEquipListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->removeAllItems();
}

// Rebuilds the list from the inventory. m_listed receives the sorted uids before filtering and
// folding, and it is filled even when there is no scroll layer to show them. Without a current
// scene the default sort and all grades apply.
void cLuckyItemEquipLayer::UpdateSkillItemList() {
    ClearSkillItemList();
    int sortType = cLuckyItemInvenScene::kDefaultSort;
    int filter = cLuckyItemInvenScene::kAllGrades;
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
        sortType = scene->getSortType();
        filter = scene->getGradeFilter();
    }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    cLuckyItemListLayer* list = getLuckyItemEquipListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    // Cleared ahead of the checks, so a missing player or inventory leaves an empty list and not
    // the uids of an earlier build.
    m_listed.clear();
    if (!player || !inventory) return;
    const bool scripts = scriptLayerUp();
    std::vector<int64_t>& owned = m_listed;
    inventory->GetHaveSkillItemList(owned, sortType, true, !scripts && equippedCard().privateGroup);
    if (!scroll) return;
    // Updates stay locked until the batch is in; a return added before the unlock below would
    // leave the list locked.
    scroll->lockUpdateItem();
    // Stacks are worked out over the whole list, before the grade filter, and must be ready before
    // the loop asks for them.
    inventory->SetLuckyItemStackInfo(owned, &cInventory::StackLuckyItemCondition);
    const cInventory::StackMap& stacks = inventory->GetStackList();
    // The rows join the list in one batch.
    std::vector<engine::Node*> rows;
    rows.reserve(owned.size());
    for (int64_t uid : owned) {
        cSkillItem* item = inventory->GetSkillItem(uid);
        if (!item) continue;
        SkillManager* skills = inventory->getSkillManager();
        const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
        // An item without a skill row is dropped under a grade filter but kept when all grades are
        // shown.
        if (filter != cLuckyItemInvenScene::kAllGrades && (!row || row->itemGrade != filter)) continue;
        if (inventory->IsStackCharacterCard(uid)) continue;
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(cLuckyItemInvenScene::kUiFile, "lucky_item_slot");
        if (!slot) continue;
        auto head = stacks.find(uid);
        // The map entry holds the other members without the head, hence the 1 added: a head with
        // two folded items counts 3. An item that heads no stack gets 0, not 1.
        inventory->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        slot->setSlotType(kListSlotType);
        slot->setOwnedUID(uid);
        rows.push_back(slot);
    }
    scroll->addItems(rows);
    scroll->setTouchEnabled(!scripts);
    scroll->unlockUpdateItem();
    // Counts owned items, not rows: with 12 items, 3 of them folded and 2 filtered out, it reports
    // 12 above 7 rows.
    list->UpdateItemCount(static_cast<int>(owned.size()), player->GetUserInfo()->MaxSkillInventory, kMaxSkillInventory);
    UpdateSkillItemState();
}

cLuckyItemInfoScene* cLuckyItemEquipLayer::GetScrollItemInfoByUID(long long uid) const {
    return cLuckyItemListLayer::GetScrollItemInfoByUID(getLuckyItemEquipListLayer(), uid);
}

void cLuckyItemEquipLayer::markSelected(int64_t uid, bool on) {
    if (cLuckyItemInfoScene* face = GetScrollItemInfoByUID(uid)) {
        face->UpdateEquipCover();
        face->SetSelect(on);
    }
}

// Touches only the faces of items in the four slots. With nothing selected m_selectedUID is -1,
// which can't equal a positive uid, so their select marks are cleared.
void cLuckyItemEquipLayer::UpdateSkillItemState() {
    for (int i = 0; i < kSlots; ++i)
        if (const int64_t uid = slotUID(i); uid > 0)
            if (cLuckyItemInfoScene* face = GetScrollItemInfoByUID(uid)) {
                face->UpdateEquipCover();
                face->SetSelect(uid == m_selectedUID);
            }
}
