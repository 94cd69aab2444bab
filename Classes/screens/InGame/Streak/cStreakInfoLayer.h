#pragma once
// The panel that introduces the players at the start of a match: one slot per player with the
// equipped card, colour, name or family, rank points, a marker for a much stronger opponent and
// the win streak. It closes itself 3.5 s after it opened.
#include "ui/CCZqPopupEx.h"

class cStreakInfoLayer : public CCZqPopupEx {
public:
    static constexpr float kShowSeconds = 3.5f;

    // The panel, initialised and autoreleased, or null.
    static cStreakInfoLayer* node();
    bool init() override;
    // The single-play layout "streakInfo_<c>" with the players in order.
    void makeSlideBar();
    // The team layout "streakInfo_team": the own player and his team mate on the right.
    void makeSlideBarForTeam();
    void closeLayer(float dt);
    void OnCommand(engine::Node* node, void* command);

protected:
    cStreakInfoLayer() = default;

private:
    bool m_building = false;
    bool m_built = false;  // a layout was loaded
};
