#pragma once
// The panel that introduces the players at the start of a match (their cards, colours, names
// and win streaks). So far the panel the board puts up; its slots and slide bars come with the
// panel's own screens.
#include "RenderBridge/CCZqPopupEx.h"

class cStreakInfoLayer : public CCZqPopupEx {
public:
    // The panel, initialised and autoreleased, or null.
    static cStreakInfoLayer* node();
    bool init() override;

protected:
    cStreakInfoLayer() = default;
};
