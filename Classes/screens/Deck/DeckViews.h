#pragma once
// The deck scene's dual deck view (both halves of one dual deck as full panels, with the deck
// name) and the deck editor (the panel of one deck beside the deck inventory); both sit on the
// deck bus.
#include "DeckMessage.h"

class cDeckInfoLayer;
class cDeckInvenLayer;

class DualDeckViewLayer : public cDeckUILayer {
public:
    static DualDeckViewLayer* node();
    // Shows the dual deck of number's slot; false without the layout.
    bool updateDeckInfo(int number);
    void updateDeck(int type, int number) override;
    void refreshDeck() override;
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    void OnCommand(engine::Node* node, void* command);
    int getLeftDeckNum() const { return m_left; }
    int getRightDeckNum() const { return m_right; }
    // The panel of a half: 1 left, 2 right.
    cDeckInfoLayer* getDeckInfoLayer(int half) const;

private:
    DualDeckViewLayer() = default;
    void updateHalf(int number);
    void updateName();
    int m_left = -1;
    int m_right = -1;
};

class DeckEditLayer : public cDeckUILayer {
public:
    static DeckEditLayer* node();
    void updateDeckInfo(int type, int number, int invenKind);
    // Plays the deck frame's effect when the view changed.
    void playDeckFrameEffect(bool changed);
    void updateDeck(int type, int number) override;
    void refreshDeck() override;
    void refreshList(bool recreate) override;
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    void updateDeckName(int type, int number);
    void OnCommand(engine::Node* node, void* command);
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    // The inventory's current list kind.
    int getInvenKind() const;
    cDeckInfoLayer* getDeckInfoLayer() const;
    cDeckInvenLayer* getDeckInvenLayer() const;

private:
    DeckEditLayer() = default;
    int m_type = EDECK_MAX;
    int m_number = -1;
    int m_invenKind = DECK_INVEN_KIND_CARD;
};

// Shows a deck's name in a text control ("v67_1088" with the name, "v67_1088_1" without).
void showDeckName(CCZqUILayer* layer, const stDECK_INFO* deck, const char* control = "<text>deckname");
