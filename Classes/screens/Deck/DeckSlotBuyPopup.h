#pragma once
// The box that buys one more single or dual deck slot for the slot item's price.
#include "ui/CCZqPopupEx.h"

class DeckSlotBuyPopup : public CCZqPopupEx {
public:
    static DeckSlotBuyPopup* node();
    // False for an item that is not a slot item, without the player's record or the layout.
    bool initPopup(int deckType, int slotItemId);
    void OnCommand(engine::Node* node, void* command);
    int getDeckType() const { return m_deckType; }
    int getSlotItemId() const { return m_slotItemId; }

private:
    DeckSlotBuyPopup() = default;
    int m_deckType = 2;
    int m_slotItemId = 0;
};
