#pragma once
// The deck scene (id 32): the player's decks. Its layer carries the scene id, the view the next
// entry opens in, the view shown now, and the deck messages that change the tab.
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

// Deck kinds (single main deck, dual main decks) and the inventory a deck view opens on.
enum EDECK_TYPE { EDECK_TYPE_SINGLE = 0, EDECK_TYPE_DUAL = 1 };
enum DECK_INVEN_KIND { DECK_INVEN_KIND_CARD = 0, DECK_INVEN_KIND_LUCKYITEM = 1, DECK_INVEN_KIND_DICE = 2 };

// Deck message kinds handled by the scene; the numbers are fixed (scripts send them by number).
enum DECK_MESSAGE { DECK_MESSAGE_CHANGE_DECK_TAB = 10 };

// How the deck scene opens: the view mode (2: one deck, for editing), the deck's kind and number,
// the inventory tab and a spare value.
struct DeckViewModeInfo {
    int mode = 0;
    int deckType = 0;
    int deckNum = 0;
    int invenKind = 0;
    int option = 0;
};

class cDeckScene : public cSceneBase {
public:
    // Kept for the next entry of the deck scene, which opens in that mode.
    static void setStartDeckViewMode(const DeckViewModeInfo& info) { s_startViewMode = info; }
    static const DeckViewModeInfo& getStartDeckViewMode() { return s_startViewMode; }

    static engine::Scene* scene();
    static cDeckScene* node();

    // Kind 10 takes the view as the start and requested view and changes the tab on the next
    // frame (a pending change is replaced). Other kinds are not handled here.
    void processDeckMessage(int kind, const DeckViewModeInfo& param);
    // Shows the current view again on the next frame (kind 10 with the current view).
    void refreshUILayer();

    const DeckViewModeInfo& getCurViewMode() const { return m_curViewMode; }
    const DeckViewModeInfo& getRequestViewMode() const { return m_requestViewMode; }

    // The zero-delay action that runs the tab change.
    static constexpr int kTabChangeActionTag = 5;

protected:
    cDeckScene() : cSceneBase(SCENE_DECK) {}

private:
    void delayedTabChange(engine::Node*);
    // Applies the start view (a deck type above 1 is refused) and clears it.
    void updateTab(bool keepHistory);

    DeckViewModeInfo m_curViewMode;
    DeckViewModeInfo m_requestViewMode;
    static DeckViewModeInfo s_startViewMode;
};
