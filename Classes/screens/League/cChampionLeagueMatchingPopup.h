#pragma once
// The champion league's matching popup: the league's title, emblem and lose marks over the shared
// countdown, Exit button and room leaving.
#include "LeagueMatchingPopup.h"

class cChampionLeagueMatchingPopup : public cLeagueMatchingPopup {
public:
    static cChampionLeagueMatchingPopup* node();
    ~cChampionLeagueMatchingPopup() override;
    // False when the layout cannot be built (the room then opens nothing). The game type is not
    // used.
    bool InitPop(int gameType);
    void UpdateChampionInfo();

protected:
    cChampionLeagueMatchingPopup();
};
