// The equip tab's card list: the show list in the sort's order, new cards first, stacks folded
// under their head card, rows filtered by grade, and the count of every card shown.
#include <algorithm>
#include <vector>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "cCardInfoScene.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardScene.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"

namespace {
constexpr int kCharacterCards = 2;
}  // namespace

// Null when the tab has no child 4 or that child is of another class; the callers in this file
// test for it before using the list.
cCharacterCardListLayer* cCharacterCardEquipLayer::getEquipListLayer() const {
    return dynamic_cast<cCharacterCardListLayer*>(getChildByTag(kListTag));
}

// Gives uids, not rows: stacks and the grade filter are applied later, in
// UpdateInventoryCharacter. Without an inventory the list is empty.
std::vector<int64_t> cCharacterCardEquipLayer::CreateShowList(int sortType, bool newFirst) const {
    std::vector<int64_t> list;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return list;
    std::vector<int64_t> sorted;
    inventory->GetHaveItemList(kCharacterCards, sorted, sortType);
    // Uids with no item behind them are dropped here, which is why the loop over the list below
    // can use GetItem's result without a null test.
    for (int64_t uid : sorted)
        if (inventory->GetItem(uid)) list.push_back(uid);
    if (!newFirst) return list;
    std::vector<int64_t> fresh;
    std::vector<int64_t> rest;
    for (int64_t uid : list) {
        if (inventory->GetItem(uid)->getIsNew()) fresh.push_back(uid);
        else rest.push_back(uid);
    }
    // New cards come latest first.
    std::reverse(fresh.begin(), fresh.end());
    // Example: sorted A, B, C, D with B and D new gives fresh B, D, reversed to D, B, and then A,
    // C behind them: D, B, A, C. The cards that are not new keep the sort's order.
    fresh.insert(fresh.end(), rest.begin(), rest.end());
    return fresh;
}

// The row is tied to its card by the uid alone; findListFace later compares that uid to find the
// row again.
cSlotItemLayer* cCharacterCardEquipLayer::CreateListItem(cRondelItem* card, bool isNew) {
    if (!card || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || !card->GetHaveItem()) return nullptr;
    cSlotItemLayer* row = cSlotItemLayer::simpleUI(kFile, "cardList_Item");
    if (!row) return nullptr;
    row->setSlotType(SLOT_ITEM_CARD_EQUIP);
    row->setOwnedUID(card->GetHaveItem()->OwnedItemUID);
    row->setIsNew(isNew);
    return row;
}

// The reset skips the max-level refusal, and mode 0 keeps the comparison panels from being filled
// again, so this can be called while a selection is being ended.
void cCharacterCardEquipLayer::ClearInventoryCharacter() { SetMaxCardAbilityCompare(0, true); }

// Without the lobby player's info it returns before touching the selection, so the flag and the
// uid are cleared together or not at all. Then the four main panel controls are made visible
// again.
void cCharacterCardEquipLayer::RestoreSelectEquip() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player || !player->GetUserInfo()) return;
    m_select = false;
    m_selectedUID = 0;
    if (CCZqUILayer* main = getEquipCardLayer())
        for (const char* name : {"<btn>lock", "<btn>i", "<btn>eventcard", "<btn>buffcard"})
            if (engine::Node* control = main->getControl(name)) control->setVisible(true);
}

void cCharacterCardEquipLayer::ResetShopButton() {
    cCharacterCardListLayer* list = getEquipListLayer();
    auto* shop = list ? dynamic_cast<CCZqMenuItemSprite*>(list->getControl("<btn>shop")) : nullptr;
    if (CCZqSprite* sprite = shop ? shop->getNormalSprite() : nullptr) {
        sprite->aniSetPlayLoop(true);
        // Rewound before playing, so the animation starts from its beginning even if it was
        // already running.
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    }
}

// Finds only cards that have a row now: one folded into a stack or hidden by the grade filter
// gives null, as does uid 0, which stands for no card.
cCardInfoScene* cCharacterCardEquipLayer::findListFace(int64_t uid) const {
    cCharacterCardListLayer* list = getEquipListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll || uid == 0) return nullptr;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        // The row's index in the scroll layer is also used as the list layer's index, so both must
        // keep the same order.
        if (row && row->getOwnedUID() == uid) return list->getCardListItem(i);
    }
    return nullptr;
}

void cCharacterCardEquipLayer::UpdateInventoryCharacter(bool clear, bool newFirst) {
    // The max-level view is left before the selection is dropped. Both happen ahead of the player
    // and inventory check below, so they take effect even when the list cannot be rebuilt.
    if (clear) {
        ClearInventoryCharacter();
        if (m_select) RestoreSelectEquip();
    }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!player || !player->GetUserInfo() || !inventory) return;
    if (clear) UpdateEquipCard();
    int filter = cCharacterCardScene::kAllGrades;
    int sortType = 0;
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (scene) {
        filter = scene->getGradeFilter();
        sortType = scene->getSortType();
    }
    cCharacterCardListLayer* list = getEquipListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    // There is no return between this lock and unlockUpdateItem; one added in between would leave
    // the scroll layer locked.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    const std::vector<int64_t> show = CreateShowList(sortType, newFirst);
    // The stacks are set from this same list before the loop asks which cards are folded and which
    // are heads.
    inventory->SetCharacterCardStackInfo(show);
    const cInventory::StackMap& stacks = inventory->GetStackList();
    std::vector<engine::Node*> rows;
    for (int64_t uid : show) {
        cRondelItem* card = inventory->GetItem(uid);
        if (!card || !card->GetHaveItem() || inventory->IsStackCharacterCard(uid)) continue;
        auto head = stacks.find(uid);
        // The mapped list holds the cards under the head, so the head itself is added: three
        // folded cards give 4, and a card without a stack gets 0. This is done before the filter
        // test, so heads of hidden grades get their count too.
        inventory->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        if (filter == cCharacterCardScene::kAllGrades || filter == card->GetHaveItem()->gradeType)
            if (cSlotItemLayer* row = CreateListItem(card, card->getIsNew())) rows.push_back(row);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
    // Counts cards, not rows: with 10 cards in the list, 4 of them folded and 3 hidden by the
    // filter, there are 3 rows but the count is still 10.
    list->UpdateInvenCardCount(static_cast<int>(show.size()), player->GetUserInfo()->MaxCardInventory);
}
