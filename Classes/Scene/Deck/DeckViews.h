#pragma once
// The deck scene's dual deck view (both halves of one dual deck with the deck name) and the
// deck editor (one deck with its inventory list kind); both sit on the deck bus.
#include "Scene/Deck/DeckMessage.h"

class DualDeckViewLayer : public cDeckUILayer {
public:
    static DualDeckViewLayer* node();
    // Shows the dual deck of number's slot; false without the layout.
    bool updateDeckInfo(int number);
    void updateDeck(int type, int number) override;
    void refreshDeck() override;
    void OnCommand(engine::Node* node, void* command);
    int getLeftDeckNum() const { return m_left; }
    int getRightDeckNum() const { return m_right; }

private:
    DualDeckViewLayer() = default;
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
    void OnCommand(engine::Node* node, void* command);
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    int getInvenKind() const { return m_invenKind; }
    int getFrameEffectCount() const { return m_frameEffects; }

private:
    DeckEditLayer() = default;
    int m_type = EDECK_MAX;
    int m_number = -1;
    int m_invenKind = DECK_INVEN_KIND_CARD;
    int m_frameEffects = 0;
};

// Shows a deck's name in "<text>deckname" ("v67_1088" with the name, "v67_1088_1" without).
void showDeckName(CCZqUILayer* layer, const stDECK_INFO* deck);
