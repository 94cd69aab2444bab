#pragma once
// One player's slot of the start-of-match panel ("slot_left" / "slot_right" of
// "spr/streakInfo.zqspr", "_watch" while watching another's game).
#include "ui/CCZqUILayerEx.h"

class cPlayer;

class cStreakInfo : public CCZqUILayerEx {
public:
    enum enInfoType { INFO_LEFT = 0, INFO_RIGHT = 1 };

    static cStreakInfo* node();
    // Fills the slot for the player; false (and nothing built) for a null player or a missing layout.
    bool InitInfo(enInfoType side, cPlayer* player, bool unused);
    // The "<_scene>StreakInfo" scene of a streak: null for 0–1 (the layout's own), else the grade's.
    static const char* streakScene(int streak);

protected:
    cStreakInfo() = default;
};
