#pragma once
// One cell of a scrolling item list: an empty layout from a sprite file until it first scrolls
// into view, then filled once by its list (cListData) with a card face or lucky-item face.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"

struct _ITEM_INFO;
struct _CardDictionary;
class cCharacterCardLuckyItemPopup;

// Which list and widget a cell belongs to.
enum emSlotItemType {
    SLOT_ITEM_NONE = 0,
    SLOT_ITEM_CARD_EQUIP = 1,
    SLOT_ITEM_CARD_ENCHANT = 2,
    SLOT_ITEM_CARD_COMPOSE = 3,
    SLOT_ITEM_CARD_SELL = 4,
    SLOT_ITEM_DICTIONARY_CARD = 5,
    SLOT_ITEM_DICTIONARY_LUCKY = 6,
    SLOT_ITEM_LUCKY_EQUIP = 7,
    SLOT_ITEM_LUCKY_ENCHANT = 8,
    SLOT_ITEM_LUCKY_COMPOSITE = 9,
    SLOT_ITEM_LUCKY_SELL = 10,
    SLOT_ITEM_DECK_CARD = 11,
    SLOT_ITEM_DECK_LUCKY = 12,
    SLOT_ITEM_DECK_DICE = 13,
};

class cSlotItemLayer : public CCZqUILayerEx {
public:
    struct stSlotItemData {
        int slotType;                 // emSlotItemType
        int32_t itemInfoUID;          // the item record's id
        int32_t cardDictionaryIndex;  // index into the encyclopedia's card list
        bool haveItem;                // the player owns it (dictionary check mark)
        int64_t ownedUID;             // the owned card's or lucky item's uid
        int32_t luckyItemDictionary;  // key into the lucky-item dictionary table
        int enhanceSelectedType;      // eEnhanceSelectedType
        int compositeSelectedType;    // eCompositeSelectedType
        bool isNew;
        bool loadComplete;
        bool isSelect;

        stSlotItemData() { clear(); }
        void clear() {
            slotType = SLOT_ITEM_NONE;
            itemInfoUID = -1;
            cardDictionaryIndex = -1;
            haveItem = false;
            ownedUID = 0;
            luckyItemDictionary = 0;
            enhanceSelectedType = 0;
            compositeSelectedType = 3;
            isNew = false;
            loadComplete = false;
            isSelect = false;
        }
    };

    // Autoreleased cell of the layout scene of file; null when it cannot be made.
    static cSlotItemLayer* simpleUI(const char* file, const char* scene);

    void setSlotType(int type) { m_data.slotType = type; }
    int getSlotType() const { return m_data.slotType; }
    void setOwnedUID(int64_t uid) { m_data.ownedUID = uid; }
    int64_t getOwnedUID() const { return m_data.ownedUID; }
    void setItemInfo(const _ITEM_INFO* item);
    // The record of the stored id in the inventory's item table, or null.
    const _ITEM_INFO* getItemInfo() const;
    void setCardDictionary(int index) { m_data.cardDictionaryIndex = index; }
    // The card dictionary record at the cell's index in the encyclopedia popup's card list;
    // null for a negative or too large index or another popup.
    const _CardDictionary* getCardDictionary(engine::Node* popup) const;
    void setIsHaveItem(bool have) { m_data.haveItem = have; }
    bool getIsHaveItem() const { return m_data.haveItem; }
    void setIsNew(bool isNew) { m_data.isNew = isNew; }
    bool getIsNew() const { return m_data.isNew; }
    void setIsLoadComplete(bool done) { m_data.loadComplete = done; }
    bool getIsLoadComplete() const { return m_data.loadComplete; }
    void setLuckyItemDictionary(int id) { m_data.luckyItemDictionary = id; }
    int getLuckyItemDictionary() const { return m_data.luckyItemDictionary; }
    void setIsSelect(bool select) { m_data.isSelect = select; }
    bool getIsSelect() const { return m_data.isSelect; }
    void setEnhanceSelectedType(int type) { m_data.enhanceSelectedType = type; }
    int getEnhanceSelectedType() const { return m_data.enhanceSelectedType; }
    void setCompositeSelectedType(int type) { m_data.compositeSelectedType = type; }
    int getCompositeSelectedType() const { return m_data.compositeSelectedType; }
    stSlotItemData getSlotItemData() const { return m_data; }

protected:
    cSlotItemLayer() = default;

private:
    stSlotItemData m_data;
};
