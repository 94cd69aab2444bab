#pragma once
// The champion season record the server sends at login: season 1 is the current one.
#include <gtest/gtest.h>

#include "model/League/cLeagueManager.h"

namespace roomtest {
inline void startChampionSeason() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    ChampionSeason record{1, 0, 0, 0};
    ChampionSeasonInfoWrapper* wrapper = leagues->createSeasonInfo(LEAGUE_SEASON_CHAMPION);
    wrapper->setSeasonInfo(&record);
    ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_CHAMPION, wrapper), 0);
    ASSERT_TRUE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
}
}  // namespace roomtest
