// The lucky-item list and its lazy filling.
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInfoSceneCover.h"
#include "cLuckyItemSellPopup.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"

// Fills each cell of a scrolling lucky-item list with an item face and finds those faces again
// later. addItemInfo builds a face for one slot and dresses it for the list's purpose: equip,
// enchant, composite or sale. The face hangs in its cell under tag 0, which is how
// getLuckyListItem reaches it and how GetScrollItemInfoByUID searches by owned UID. Cells that are
// not filled yet have no face, so both lookups can return null for an item that is in the list.
cLuckyItemListLayer* cLuckyItemListLayer::node() {
    auto* list = new cLuckyItemListLayer();
    if (!list->initLayer()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool cLuckyItemListLayer::initLayer() { return initList("spr/lobby_Luckyitem_UI.zqspr", "lucky_item_list", "<scroll>luckyitem"); }

void cLuckyItemListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    const int kind = slot ? slot->getSlotType() : 0;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The slot types from equip to sell are treated as one continuous range, and whatever in it
    // has no case of its own lands in the sale branch below.
    if (kind < SLOT_ITEM_LUCKY_EQUIP || kind > SLOT_ITEM_LUCKY_SELL || !inventory) return;
    cSkillItem* item = inventory->GetSkillItem(slot->getOwnedUID());
    if (!item) return;
    cLuckyItemInfoScene* face = cLuckyItemInfoScene::node();
    if (!face) return;
    face->InitLuckyItemInfo(item, cellHandler(), -1);
    face->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
    // The new mark is used up here: building the face clears the flag on the item itself, so a
    // later rebuild of the same cell shows no mark.
    if (item->getIsNew()) {
        item->setIsNew(false);
        face->SetNewItem(true);
    }
    face->UpdateSize(itemLayer->getContentSize(), false);
    itemLayer->addChild(face, 0, 0);
    face->UpdateEquipCover();
    cLuckyItemInfoSceneCover* cover = face->getLuckyItemInfoSceneCover();
    switch (kind) {
    case SLOT_ITEM_LUCKY_EQUIP:
        face->UpdateLuckyItemStackCount(item);
        break;
    case SLOT_ITEM_LUCKY_ENCHANT:
        face->SetEnhanceSelectedType(slot->getEnhanceSelectedType());
        if (cover) {
            // Taking the cover off first means that it ends up on selected slots only, whatever
            // the earlier steps left on the face.
            cover->removeLuckyItemCover(LUCKYITEM_COVER_OPTION);
            if (slot->getIsSelect()) cover->addLuckyItemCover(LUCKYITEM_COVER_OPTION, CCZqUILayer::CommandCallback());
        }
        if (!item->getIsConsumableLuckyItem(CONSUMABLE_ENCHANT)) face->SetDeemed(true);
        face->UpdateLuckyItemStackCount(item);
        break;
    case SLOT_ITEM_LUCKY_COMPOSITE:
        face->SetCompositeSelectedType(slot->getCompositeSelectedType());
        if (!item->getIsConsumableLuckyItem(CONSUMABLE_COMPOSE)) face->SetDeemed(true);
        break;
    default:  // the sale list
        if (!item->getIsConsumableLuckyItem(CONSUMABLE_SELL)) face->SetDeemed(true);
        if (cover) {
            cover->removeLuckyItemCover(LUCKYITEM_COVER_OPTION);
            cover->addLuckyItemCover(LUCKYITEM_COVER_OPTION, CCZqUILayer::CommandCallback());
        }
        if (slot->getIsSelect()) face->SetSelectCheck(true);
        // The sale popup's own selection decides the check as well.
        if (auto* popup = dynamic_cast<cLuckyItemSellPopup*>(getParent());
            popup && popup->_IsSelectedLuckyItem(slot->getOwnedUID()))
            face->SetSelectCheck(true);
        break;
    }
}

cLuckyItemInfoScene* cLuckyItemListLayer::getLuckyListItem(int index) {
    cSlotItemLayer* slot = getSlot(index);
    engine::Node* layer = slot ? getItemLayer(slot) : nullptr;
    return layer ? dynamic_cast<cLuckyItemInfoScene*>(layer->getChildByTag(0)) : nullptr;
}

cLuckyItemInfoScene* cLuckyItemListLayer::GetScrollItemInfoByUID(cLuckyItemListLayer* list, int64_t uid) {
    CCZqScrollLayerEx* scroll = list && uid > 0 ? list->getScrollLayer() : nullptr;
    if (!scroll) return nullptr;
    // A linear walk over the cells; unfilled ones give null and are skipped.
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        cLuckyItemInfoScene* face = list->getLuckyListItem(i);
        if (face && face->getOwnedSkillUID() == uid) return face;
    }
    return nullptr;
}
