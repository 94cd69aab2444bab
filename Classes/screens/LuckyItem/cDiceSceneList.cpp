/*
 * Builds a scrolling list of slots that carry just a dice id, and puts the dice faces into them in
 * a separate step. fill records the tab kind and makes the slots; addItemInfo turns a slot's id
 * into a face from the stored tab kind, selection and press handler; refreshCells walks the slots
 * and redraws the faces that exist. Since a face reads the stored state when it is built, a
 * selection set by refreshCells also reaches slots filled later.
 */
#include "cDiceSceneList.h"

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cSlotItemLayer.h"
#include "cDiceItemLayer.h"

namespace {
constexpr const char* kDiceFile = "spr/lobby_dice.zqspr";
}

cDiceSceneList* cDiceSceneList::create(const CCZqUILayer::CommandCallback& cellHandler) {
    auto* list = new cDiceSceneList;
    if (!list->initLayer()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    list->m_cellHandler = cellHandler;
    list->m_commandTarget = cellHandler;
    if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
    return list;
}

void cDiceSceneList::fill(const std::vector<int>& itemIds, bool vip) {
    // Set ahead of the rebuild, because addItemInfo reads it for the ownership cover of the new
    // cells.
    m_vip = vip;
    CCZqScrollLayerEx* scroll = getScrollLayer();
    if (!scroll) return;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    for (int id : itemIds) {
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(kDiceFile, vip ? "dice_list_item_vip" : "dice_list_item");
        if (!slot) break;
        slot->setSlotType(kDiceCellType);
        slot->setOwnedUID(id);
        slot->setTag(id);
        scroll->addItem(slot);
    }
    scroll->unlockUpdateItem();
}

void cDiceSceneList::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    cDiceItemLayer* face = cDiceItemLayer::node();
    const int itemId = static_cast<int>(slot->getOwnedUID());
    // A face that cannot be set up is never attached, so getCellFace gives null for that cell and
    // refreshCells skips it.
    if (!face || !face->InitDiceItem(itemId, m_cellHandler)) return;
    face->UpdateEquipCover();
    face->UpdateHave(!m_vip);
    face->UpdateSelect(m_selected);
    face->UpdateTreasure();
    face->UpdateName();
    face->UpdatePrice();
    face->UpdateNew();
    face->AddFilling(itemLayer, kCellFaceTag);
}

int cDiceSceneList::getCellCount() {
    CCZqScrollLayerEx* scroll = getScrollLayer();
    return scroll ? scroll->getItemCount() : 0;
}

cDiceItemLayer* cDiceSceneList::getCellFace(int index) {
    cSlotItemLayer* slot = getSlot(index);
    engine::Node* item = slot ? getItemLayer(slot) : nullptr;
    return item ? dynamic_cast<cDiceItemLayer*>(item->getChildByTag(kCellFaceTag)) : nullptr;
}

void cDiceSceneList::refreshCells(int selected) {
    m_selected = selected;
    for (int i = 0; i < getCellCount(); ++i)
        if (cDiceItemLayer* face = getCellFace(i)) {
            face->UpdateEquipCover();
            // On the VIP tab the ownership cover keeps the state addItemInfo gave it with
            // UpdateHave(false).
            if (!m_vip) face->UpdateHave(true);
            face->UpdateSelect(selected);
            face->UpdateTreasure();
        }
}
