#pragma once
// The champion league's matching popup, shown while the server gathers the league room's players.
// (Its popup layout and the game type it was opened for; it shows no waiting display.)
//
#include "RenderBridge/CCZqPopupEx.h"

class cChampionLeagueMatchingPopup : public CCZqPopupEx {
public:
    static cChampionLeagueMatchingPopup* node();
    bool init() override;
    // False when the layout cannot be built (the room then opens nothing).
    bool InitPop(int gameType);
    void OnCommand(engine::Node* node, void* name);
    int getGameType() const { return m_gameType; }

protected:
    cChampionLeagueMatchingPopup() = default;
    int m_gameType = 0;
};
