#pragma once
// The deck scene (id 32): the player's decks. (Its scene, its layer carrying the id and the
// view mode the next entry opens in; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

// Deck kinds (single main deck, dual main decks) and the inventory a deck view opens on.
enum EDECK_TYPE { EDECK_TYPE_SINGLE = 0, EDECK_TYPE_DUAL = 1 };
enum DECK_INVEN_KIND { DECK_INVEN_KIND_CARD = 0, DECK_INVEN_KIND_LUCKYITEM = 1, DECK_INVEN_KIND_DICE = 2 };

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

protected:
    cDeckScene() : cSceneBase(SCENE_DECK) {}

private:
    static DeckViewModeInfo s_startViewMode;
};
