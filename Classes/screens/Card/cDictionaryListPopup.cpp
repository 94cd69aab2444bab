/*
 * Fills and marks the cells of an encyclopedia list, choosing widgets and content by the slot's
 * type. getItemLayer names the holder inside a cell, addItemInfo puts a card face or a lucky-item
 * icon into it, and afterItemInfo sets the marks that lie on top. Presses on the created widgets
 * come back through eventCommand. Slots of other types get neither content nor marks.
 */
#include "cDictionaryListPopup.h"

#include "ui/CCZqScrollLayerEx.h"
#include "cCardInfoScene.h"
#include "cSlotItemLayer.h"
#include "model/Data/InterfaceTableRecords.h"

#include <cstring>
#include <string>

#include "wire/NetText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

CCZqScrollLayerEx* cDictionaryListPopup::getScrollLayer() { return getControlAsCCZqScrollLayerEx("<scroll>item"); }

engine::Node* cDictionaryListPopup::getItemLayer(cSlotItemLayer* slot) {
    if (!slot) return nullptr;
    if (slot->getSlotType() == SLOT_ITEM_DICTIONARY_CARD) return slot->getControl("<layer>card");
    if (slot->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY) return slot->getControl("<layer>Luckitem");
    return nullptr;
}

void cDictionaryListPopup::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    if (slot && slot->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY) {
        const _LuckyItemDictionary* record =
            gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(slot->getLuckyItemDictionary()) : nullptr;
        auto* layer = dynamic_cast<CCZqLayer*>(itemLayer);
        // Without a dictionary row, or when the holder is not a CCZqLayer, the cell stays without
        // icon and name.
        if (!record || !layer) return;
        const int32_t id = record->id;
        cUtil::AddSkillIcon(layer, id, 0, CCZqUILayer::CommandCallback(this, &cDictionaryListPopup::eventCommand), false,
                            nullptr);
        const std::string key = nettext::FieldString(record->nameKey, sizeof record->nameKey);
        if (auto* name = dynamic_cast<CCZqFont*>(slot->getControl("<text>itemname")))
            name->setText(cStringTable::sharedClass()->getText(key.c_str()).c_str());
        return;
    }
    if (!slot || slot->getSlotType() != SLOT_ITEM_DICTIONARY_CARD) return;
    // A card needs two records: the dictionary entry supplies the grade and the item row supplies
    // the card itself. If either is missing, no face is made.
    const _CardDictionary* record = slot->getCardDictionary(this);
    const _ITEM_INFO* item = slot->getItemInfo();
    if (!record || !item) return;
    const int grade = record->grade;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face ||
        !face->InitCardInfo_ItemInfo_Enchant(item, grade, true, false, nullptr,
                                             CCZqUILayer::CommandCallback(this, &cDictionaryListPopup::eventCommand),
                                             true, false))
        return;
    // The face is fitted to the holder's size, so the layout decides how large the card appears in
    // the list.
    face->UpdateSize(itemLayer->getContentSize(), false);
    itemLayer->addChild(face, 0, 0);
}

void cDictionaryListPopup::afterItemInfo(cSlotItemLayer* slot) {
    if (!slot) return;
    const char* check = slot->getSlotType() == SLOT_ITEM_DICTIONARY_CARD    ? "<scene>card_check"
                        : slot->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY ? "<scene>check"
                                                                            : nullptr;
    // Visibility is set in both directions, so a mark left from an earlier state is hidden again
    // when the item is not owned.
    if (engine::Node* mark = check ? slot->getControl(check) : nullptr) mark->setVisible(slot->getIsHaveItem());
    if (slot->getSlotType() != SLOT_ITEM_DICTIONARY_CARD) return;
    // The entry's mark kind: 1 new, 2 hot, 3 event; any other code hides the tag.
    CCZqSprite* tag = slot->getControlAsCCZqSprite("<scene>tag");
    const _CardDictionary* record = slot->getCardDictionary(this);
    if (!tag) return;
    static const char* const kTags[] = {"tag_new", "tag_hot", "tag_event"};
    // A missing record counts as code 0 and hides the tag. Codes start at 1 and the array at 0, so
    // code 2 picks kTags[1], "tag_hot"; the range test must stay in front of the lookup.
    const int code = record ? carddict::mark(*record) : 0;
    tag->setVisible(code >= 1 && code <= 3);
    if (code >= 1 && code <= 3) tag->setSceneWithName(kTags[code - 1], true);
}
