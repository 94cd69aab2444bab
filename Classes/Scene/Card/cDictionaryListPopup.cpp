/*
 * Fills the slots of the dictionary list: finds the layer that holds a slot's item, puts a card
 * face into it and sets the owned mark. The slot type steers each step, since card and lucky item
 * slots use different control names and other types get no layer and no mark. Only card slots get
 * a face here.
 */
#include "Scene/Card/cDictionaryListPopup.h"

#include "RenderBridge/CCZqScrollLayerEx.h"
#include "Scene/Card/cCardInfoScene.h"
#include "Scene/Card/cSlotItemLayer.h"
#include "Util/Data/InterfaceTableRecords.h"

CCZqScrollLayerEx* cDictionaryListPopup::getScrollLayer() { return getControlAsCCZqScrollLayerEx("<scroll>item"); }

engine::Node* cDictionaryListPopup::getItemLayer(cSlotItemLayer* slot) {
    if (!slot) return nullptr;
    if (slot->getSlotType() == SLOT_ITEM_DICTIONARY_CARD) return slot->getControl("<layer>card");
    if (slot->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY) return slot->getControl("<layer>Luckitem");
    return nullptr;
}

void cDictionaryListPopup::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    if (!slot || slot->getSlotType() != SLOT_ITEM_DICTIONARY_CARD) return;
    const _CardDictionary* record = slot->getCardDictionary(this);
    const _ITEM_INFO* item = slot->getItemInfo();
    if (!record || !item) return;
    // The face shows the grade of the dictionary record, which is kept apart from the item row.
    const int grade = record->grade;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face ||
        !face->InitCardInfo_ItemInfo_Enchant(item, grade, true, false, nullptr,
                                             CCZqUILayer::CommandCallback(this, &cDictionaryListPopup::eventCommand),
                                             true, false))
        return;
    // The face takes the layer's size first, so it fits whatever room the slot's layout gives it.
    face->UpdateSize(itemLayer->getContentSize(), false);
    itemLayer->addChild(face, 0, 0);
}

void cDictionaryListPopup::afterItemInfo(cSlotItemLayer* slot) {
    if (!slot) return;
    const char* check = slot->getSlotType() == SLOT_ITEM_DICTIONARY_CARD    ? "<scene>card_check"
                        : slot->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY ? "<scene>check"
                                                                            : nullptr;
    // The mark is set both ways, so a slot filled again does not keep the mark of its former item.
    if (engine::Node* mark = check ? slot->getControl(check) : nullptr) mark->setVisible(slot->getIsHaveItem());
}
