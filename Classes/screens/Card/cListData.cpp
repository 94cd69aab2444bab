/*
 * Fills a list cell the first time the scroll control reports it visible, using hooks that a
 * derived list overrides for its content. The load-complete flag on the cell itself stops later
 * reports from drawing it again.
 */
#include "cListData.h"

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "cSlotItemLayer.h"

void cListData::scrollOnChangeVisible(engine::Node* node, bool visible) { fillCell(node, visible); }

void cListData::fillCell(engine::Node* node, bool visible) {
    // A hidden cell, a null node and a node of another type all end up as null here and are
    // skipped.
    auto* slot = visible ? dynamic_cast<cSlotItemLayer*>(node) : nullptr;
    if (!slot || slot->getIsLoadComplete()) return;
    // Set before the layer lookup, so a cell without an item layer is not tried again.
    slot->setIsLoadComplete(true);
    engine::Node* itemLayer = getItemLayer(slot);
    if (!itemLayer) return;
    addItemInfo(slot, itemLayer);
    afterItemInfo(slot);
    if (CCZqScrollLayerEx* scroll = getScrollLayer()) scroll->restoreTouch();
}

void cListData::afterItemInfo(cSlotItemLayer* slot) {
    if (!slot || !slot->getIsNew()) return;
    CCZqUILayerEx* mark = CCZqUILayerEx::simpleUI("spr/lobby_card_character.zqspr", "NEW");
    if (!mark) return;
    if (CCZqSprite* loop = mark->getControlAsCCZqSprite("<scene>new")) {
        loop->aniSetPlayLoop(true);
        loop->playAnimation();
    }
    slot->addChild(mark, 10);
}

engine::Node* cListData::getItemLayer(cSlotItemLayer* slot) { return slot ? slot->getControl("<layer>item") : nullptr; }
