#pragma once
// The list panels of cards, jewels, dice and lucky items used inside tabs and popups: a layout
// with a scroll control whose cells (cSlotItemLayer) the list fills lazily as they first scroll
// into view. The owner hooks itself as the list's command target; presses on the widgets in the
// cells reach it through the list.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"
#include "cListData.h"

class cCardInfoScene;
class cLuckyItemInfoScene;
class cSlotItemLayer;
class CCZqScrollLayerEx;

class cItemListLayer : public CCZqUILayerEx, public cListData {
public:
    // The list's scroll control as an extended scroll layer; null without it.
    CCZqScrollLayerEx* getScrollLayer() override;
    // "<text>cardea" shows "s1983" with the current and maximum counts; "<btn>add" is disabled
    // once maximum reaches the limit.
    virtual void UpdateItemCount(int current, int maximum, int limit);
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override { cListData::addItemInfo(slot, itemLayer); }

    // Builds the layout; a missing layout leaves its controls out, so it always succeeds.
    bool initList(const char* file, const char* scene, const char* scrollControl);
    // The widgets' press handler: forwards to the list's command target.
    void onCellCommand(engine::Node* node, void* name);
    CCZqUILayer::CommandCallback cellHandler() { return CCZqUILayer::CommandCallback(this, &cItemListLayer::onCellCommand); }
    // The index-th cell of the scroll control, or null.
    cSlotItemLayer* getSlot(int index);

protected:
    cItemListLayer() = default;
    const char* m_scrollControl = "<scroll>card";
};

// Cards of the equip (1), enchant (2) and compose (3) tabs.
class cCharacterCardListLayer : public cItemListLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_character.zqspr";
    static cCharacterCardListLayer* node();
    bool initLayer();
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    // UpdateItemCount with the card inventory ceiling.
    void UpdateInvenCardCount(int current, int maximum);
    // The card face (tag 0) of the index-th cell's "<layer>item"; null when never filled.
    cCardInfoScene* getCardListItem(int index);
    // The first card face among that layer's children.
    cCardInfoScene* getEnchantCardTutorialListItem(int index);

protected:
    cCharacterCardListLayer() = default;
    // The face of an owned card in the item layer, or null when the card or account is missing.
    cCardInfoScene* addCardFace(cSlotItemLayer* slot, engine::Node* itemLayer);
};

// Cards of the sale popup (4).
class cCharacterCardSellListLayer : public cCharacterCardListLayer {
public:
    static cCharacterCardSellListLayer* node();
    bool initLayer();
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;

protected:
    cCharacterCardSellListLayer() = default;
};

// The jewel tab's jewel list and card list, and the dice list: their owners fill the cells.
class cJewelItemListLayer : public cItemListLayer {
public:
    static cJewelItemListLayer* node();
    bool initLayer();

protected:
    cJewelItemListLayer() = default;
};

class cJewelCardListLayer : public cItemListLayer {
public:
    static cJewelCardListLayer* node();
    bool initLayer();
    // A cell coming into view gets its card face from the jewel tab that holds the list.
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;

protected:
    cJewelCardListLayer() = default;
};

class cDiceItemListLayer : public cItemListLayer {
public:
    static cDiceItemListLayer* node();
    bool initLayer();

protected:
    cDiceItemListLayer() = default;
};

// Lucky items of the equip (7), enchant (8), composite (9) and sale (10) lists.
class cLuckyItemListLayer : public cItemListLayer {
public:
    static cLuckyItemListLayer* node();
    bool initLayer();
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    // The lucky-item face (tag 0) of the index-th cell; null when never filled.
    cLuckyItemInfoScene* getLuckyListItem(int index);
    // The face among all cells whose item has the uid; null for a uid <= 0 or none.
    static cLuckyItemInfoScene* GetScrollItemInfoByUID(cLuckyItemListLayer* list, int64_t uid);

protected:
    cLuckyItemListLayer() = default;
};
