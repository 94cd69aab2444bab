#pragma once
// The box that offers to take an item out of the decks that hold it (every deck, or one deck).
// A card or dice of the main single deck stays: a notice is shown instead.
#include <cstdint>

#include "screens/Common/cMessageBox.h"

class DeckUnEqiupItemPopup : public cMessageBox {
public:
    static DeckUnEqiupItemPopup* node();
    // Every deck that holds the item.
    bool initPopup(int64_t uid, bool isLuckyItem);
    // One deck.
    bool initPopup(int deckType, int deckNum, int64_t uid, bool isLuckyItem);
    void OnCommandAllDeck(engine::Node* node, void* command);
    void OnCommandOneDeck(engine::Node* node, void* command);
    void unEquipAllDeck();
    void unEquipOneDeck();

private:
    DeckUnEqiupItemPopup() = default;
    bool build(const char* textKey, bool allDecks);
    void answer(void* command, bool allDecks);
    int m_deckType = 2;
    int m_deckNum = -1;
    int64_t m_uid = -1;
    bool m_isLuckyItem = false;
};
