#pragma once
// The popup frame of the encyclopedia's lists: a popup whose "<scroll>item" cells are filled
// lazily (kind 5 a card face, kind 6 a lucky item) with the owned-check marks; presses on the
// widgets go to OnCommandList, which the encyclopedia overrides.
#include "ui/CCZqPopupEx.h"
#include "cListData.h"

class cDictionaryListPopup : public CCZqPopupEx, public cListData {
public:
    CCZqScrollLayerEx* getScrollLayer() override;
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    // "<scene>card_check" (kind 5) or "<scene>check" (kind 6) shows whether the player owns it.
    void afterItemInfo(cSlotItemLayer* slot) override;
    // "<layer>card" for kind 5, "<layer>Luckitem" for kind 6, none otherwise.
    engine::Node* getItemLayer(cSlotItemLayer* slot) override;
    void scrollOnChangeVisible(engine::Node* node, bool visible) override { fillCell(node, visible); }
    virtual void OnCommandList(engine::Node* /*node*/, void* /*data*/) {}
    // The widgets' handler: forwards to OnCommandList.
    void eventCommand(engine::Node* node, void* data) { OnCommandList(node, data); }

protected:
    cDictionaryListPopup() = default;
};
