#pragma once
// The seed-limit notice: the room's seed limits what the deck may hold. It offers the deck
// list (single or dual form) and, in the single form, leaving for the all-class room.
#include "ui/CCZqPopupEx.h"

class cLimitSeedPopup : public CCZqPopupEx {
public:
    static cLimitSeedPopup* node();
    // Builds "seed_limit_pop_<limitKind>"; false when that layout cannot be built.
    bool initPop(int limitKind, int deckType, bool dual);
    int getDeckType() const { return m_deckType; }
    void OnCommand(engine::Node* sender, void* command);

private:
    cLimitSeedPopup() = default;
    int m_deckType = 0;  // EDECK_TYPE
};
