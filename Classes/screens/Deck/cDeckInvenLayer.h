#pragma once
// The deck inventory beside the deck being edited: one tab each for cards, lucky items and
// dice, each a list with its own sort popup. Touching an item opens its equip popup, or, when
// the deck being edited already holds it, the box that offers to take it out.
#include <cstdint>

#include "DeckMessage.h"

class cDeckInvenListUI;
class cDeckInvenEquipPopup;
class cDeckInfo;

class cDeckInvenLayer : public CCZqUILayerEx, public DeckMessage {
public:
    static constexpr int kEquipPopupTag = 3;
    static constexpr int kUnequipPopupTag = 789;
    static constexpr int kSortPopupTag = 786;

    static cDeckInvenLayer* create();
    // Selects the tab (0-2; any other value the card tab) for the deck; the tab buttons are
    // enabled by the raw argument.
    void updateInvenKind(int deckType, int deckNumber, int tab);
    void refreshInvenList();
    void removeInvenList();
    void removePopup();
    cDeckInvenListUI* getInvenListUI(int kind) const;
    cDeckInvenEquipPopup* GetCurrentEquipPopup() const;
    void showSortButton();
    void ClickCard(long long uid);
    void ClickLuckyItem(long long uid);
    void ClickDice(int itemId);
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandCardList(engine::Node* node, void* command);
    void OnCommandSkillItemList(engine::Node* node, void* command);
    void OnCommandDiceList(engine::Node* node, void* command);
    int getInvenKind() const { return m_kind; }
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }

private:
    cDeckInvenLayer() = default;
    // While a guide script runs the command goes to it as deck message 18; true then.
    bool forwardToTutorial(engine::Node* node, const void* command);
    void openEquipPopup(cDeckInvenEquipPopup* popup);
    void openUnequipBox(const cDeckInfo* holder, int64_t uid, bool luckyItem);
    int m_type = EDECK_MAX;
    int m_number = -1;
    int m_kind = DECK_INVEN_KIND_CARD;
};
