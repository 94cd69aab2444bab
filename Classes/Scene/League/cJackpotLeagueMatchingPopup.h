#pragma once
// The jackpot league's matching popup, shown while the server gathers the league room's players.
// (Its popup layout and the game type it was opened for; it shows no waiting display.)
//
#include "RenderBridge/CCZqPopupEx.h"

class cJackpotLeagueMatchingPopup : public CCZqPopupEx {
public:
    static cJackpotLeagueMatchingPopup* node();
    bool init() override;
    // False when the layout cannot be built (the room then opens nothing).
    bool InitPop(int gameType);
    void OnCommand(engine::Node* node, void* name);
    int getGameType() const { return m_gameType; }

protected:
    cJackpotLeagueMatchingPopup() = default;
    int m_gameType = 0;
};
