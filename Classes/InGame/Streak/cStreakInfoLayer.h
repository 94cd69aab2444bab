#pragma once
// The panel that introduces the players at the start of a match (their cards, colours, names
// and win streaks): the panel the board puts up, without slots or slide bars of its own.
//
#include "RenderBridge/CCZqPopupEx.h"

class cStreakInfoLayer : public CCZqPopupEx {
public:
    // The panel, initialised and autoreleased, or null.
    static cStreakInfoLayer* node();
    bool init() override;

protected:
    cStreakInfoLayer() = default;
};
