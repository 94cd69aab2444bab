#pragma once
// The jackpot league's matching popup: the league's title, emblem, stake and lose marks, the entry
// fee and the payout of the next match over the shared countdown, Exit button and room leaving.
#include "LeagueMatchingPopup.h"

class cJackpotLeagueMatchingPopup : public cLeagueMatchingPopup {
public:
    static cJackpotLeagueMatchingPopup* node();
    // False when the layout cannot be built (the room then opens nothing). The game type is kept
    // and not used otherwise.
    bool InitPop(int gameType);
    void UpdateJackpotInfo();
    int getGameType() const { return m_gameType; }

protected:
    cJackpotLeagueMatchingPopup();

private:
    int m_gameType = 0;
};
