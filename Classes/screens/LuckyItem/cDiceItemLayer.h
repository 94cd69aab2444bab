#pragma once
// The cell widget of one dice skin: its icon, the dice_back button carrying the item id, and
// the covers (dimmed, owned, price, deck equip) as children of "<_layer>cover".
#include <cstdint>

#include "ui/CCZqUILayerEx.h"

class cDiceItemLayer : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/lobby_dice.zqspr";
    enum CoverTag { kDimTag = 1, kHaveTag = 2, kNotHaveTag = 3, kPriceTag = 4, kVipTag = 5, kEquipTag = 6, kSelectTag = 7, kNameTag = 8, kNewTag = 9,
                    kTreasureTag = 10 };
    static constexpr float kPriceSwitchSeconds = 2.0f;
    static cDiceItemLayer* node();
    // False without the inventory or the item record. Without a handler "<btn>dice_back" is
    // disabled.
    bool InitDiceItem(int itemId, const CommandCallback& handler);
    void UpdateHave(bool show);
    // The VIP frame of grade 1, 2 or 3 ("frame_vip", "frame_svip", "frame_rvip"); other grades
    // remove it.
    void SetCoverVipGrade(int grade);
    // Not owned: the price cover with the gold price (sellPrice, from the record's level) and
    // the dia price (directBuyPrice, -1 none). With both the dia shows first and the two take
    // turns every 2 seconds; a new call restarts the turns.
    void UpdatePrice();
    // Switches the shown price between dia and gold.
    void UpdatePriceVisible(float);
    bool isDiaPriceShown() const { return m_diaShown; }
    // The name cover with the item's name.
    void UpdateName();
    // The new cover while the dice carries its new mark.
    void UpdateNew();
    // The select cover exactly for its own item id (never for -1).
    void UpdateSelect(int selectedId);
    // An owned dice's treasure cover: icon 1 while its treasure period runs (server time before
    // its limit), icon 2 while it is the treasure mode's registered dice; with one of them the
    // first sprite shows it and the second is hidden.
    void UpdateTreasure();
    // The dice registered in the treasure mode's defence.
    static bool IsTreasureDice(int64_t uid);
    void destroyUI() override;
    // The dice scene's equip cover for the deck holding the dice in any deck list: single deck
    // 2 (main) or 1, dual deck 3, numbered with the deck slot.
    void UpdateEquipCover();
    // The deck inventory's equip cover: single deck 2 (main) or 1, dual halves 4 and 5.
    void UpdateEquipCoverDeckInven(int deckType, int deckNumber);
    void SetDeemed(bool on);
    // Added to holder under the tag, scaled to fill it from its lower left.
    void AddFilling(engine::Node* holder, int tag);
    int getDiceItemID() const { return m_itemId; }
    int64_t getOwnedUID() const { return m_ownedUID; }
    // The cover under a tag, or null.
    CCZqUILayer* getCover(int tag) const;

private:
    cDiceItemLayer() = default;
    CCZqUILayer* setCover(int tag, bool on, const char* scene);
    int m_itemId = 0;
    int64_t m_ownedUID = 0;
    bool m_diaShown = false;
};
