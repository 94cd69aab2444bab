// The league manager's season model: the season record kept or copied, the league tables of
// both periods, the remaining time, the opening windows (also past midnight) and the jackpot seed.
#include "ClassSelectFixture.h"

namespace classselect {
namespace {

using LeagueManager = ClassSelectTest;

constexpr int64_t kMidnight = kEleven - 11 * 3600;

ChampionSeasonInfoWrapper* seasonOf(int current, int previous) {
    ChampionSeason record{current, previous, 0, 0};
    ChampionSeasonInfoWrapper* w = cLeagueManager::sharedClass()->createSeasonInfo(LEAGUE_SEASON_CHAMPION);
    w->setSeasonInfo(&record);
    return w;
}

TEST_F(LeagueManager, TheFirstSeasonIsKeptTheSecondCopiedAndBothPeriodsRebuilt) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    EXPECT_FALSE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
    EXPECT_EQ(leagues->getSeasonRemainTime(LEAGUE_SEASON_CHAMPION), -1);
    EXPECT_EQ(leagues->getNextSeasonOpenTime(LEAGUE_SEASON_CHAMPION), 0);

    ChampionSeasonInfoWrapper* first = seasonOf(1, 0);
    ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_CHAMPION, first), 0);
    EXPECT_EQ(leagues->getCurrentSeasonInfo(LEAGUE_SEASON_CHAMPION), first);
    EXPECT_TRUE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
    EXPECT_EQ(leagues->getLeagueTableList(LEAGUE_SEASON_CHAMPION).count(kChampionLeague), 1u);
    EXPECT_TRUE(leagues->getLeagueTableListDisableSeason(LEAGUE_SEASON_CHAMPION).empty());
    const int64_t end = tables.FindChampionSeason(1)->endTime;
    EXPECT_EQ(leagues->getSeasonRemainTime(LEAGUE_SEASON_CHAMPION), static_cast<int>(end - now));

    // The season is over: the previous season's leagues count, and the league is the one of
    // the challenge-complete record.
    std::unique_ptr<ChampionSeasonInfoWrapper> second(seasonOf(0, 1));
    EXPECT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_CHAMPION, second.get()), 1);
    EXPECT_EQ(leagues->getCurrentSeasonInfo(LEAGUE_SEASON_CHAMPION), first);
    EXPECT_EQ(first->getSeasonInfo()._prevSeasonId, 1);
    EXPECT_FALSE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
    EXPECT_EQ(leagues->getLeagueTableList(LEAGUE_SEASON_CHAMPION).count(kChampionLeague), 1u);
    EXPECT_EQ(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), -1) << "no challenge-complete record";
    EXPECT_EQ(leagues->getSeasonRemainTime(LEAGUE_SEASON_CHAMPION), -1);
}

TEST_F(LeagueManager, TheRemainingTimeRunsOutWithTheSeason) {
    startSeasons();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int64_t end = tables.FindChampionSeason(1)->endTime;
    now = end - 1;
    EXPECT_EQ(leagues->getSeasonRemainTime(LEAGUE_SEASON_CHAMPION), 1);
    EXPECT_TRUE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
    now = end;
    EXPECT_EQ(leagues->getSeasonRemainTime(LEAGUE_SEASON_CHAMPION), 0);
    EXPECT_FALSE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
}

TEST_F(LeagueManager, OpeningWindowsHoldTheirTimesAlsoPastMidnight) {
    {
        datatest::ContentRoot root;
        root.putRecords("Data/ct2.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 22, 0, 2, 0}, {9, 10, 0, 10, 0}});
        ASSERT_TRUE(tables.LoadChampionMapOpenTime("Data/ct2.dat"));
    }
    startSeasons();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    struct Case {
        int hour, minute;
        int openHour;  // of the window returned
        bool open;
    };
    // The table holds the fixture's 10:00-10:30 first, then the two windows above.
    for (const Case& c : {Case{23, 30, 22, true}, Case{1, 0, 22, true}, Case{10, 0, 10, true}, Case{12, 0, 10, false},
                          Case{10, 15, 10, true}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        now = kMidnight + c.hour * 3600 + c.minute * 60;
        const CHAMPION_MAP_OPEN_TIME w = leagues->getLeagueOpenTime(LEAGUE_SEASON_CHAMPION, kChampionLeague, true);
        EXPECT_EQ(w.openHour, c.openHour);
        EXPECT_EQ(w.openTimeKey, 9);
        EXPECT_EQ(leagues->isEnableLeague(LEAGUE_SEASON_CHAMPION), c.open);
    }
    // 10:00-10:00 holds 10:00 only: at 10:31 no window matches and the first row is returned.
    now = kMidnight + 10 * 3600 + 31 * 60;
    const CHAMPION_MAP_OPEN_TIME w = leagues->getLeagueOpenTime(LEAGUE_SEASON_CHAMPION, kChampionLeague, true);
    EXPECT_EQ(w.openHour, 10);
    EXPECT_EQ(w.closeMinute, 30);
    // The next opening after 12:00 is the one at 22:00.
    now = kMidnight + 12 * 3600;
    EXPECT_EQ(leagues->getLeagueOpenTime(LEAGUE_SEASON_CHAMPION, kChampionLeague, false).openHour, 22);
}

TEST_F(LeagueManager, TheJackpotSeedIsTheRecordsOrFour) {
    startSeasons();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // The seed picks today's rotation row, and so the league's map: seed 4 map 11, 5 map 16, 6 map 3.
    std::multimap<int, MAP_ROTATION_IN_DAY>* rotation = cGlobal::sharedClass()->getMapRotationInDay();
    for (const std::pair<int, int>& seedMap : {std::pair<int, int>{4, 11}, {5, 16}, {6, 3}}) {
        MAP_ROTATION_IN_DAY row{};
        row.seedType = seedMap.first;
        row.mapKind[seedMap.second] = 1;
        rotation->emplace(0, row);
    }
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, kChampionLeague), 3);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, kJackpotLeague), 11) << "no record";
    run(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1, true, 0);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, kJackpotLeague), 11) << "seed 0";
    run(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1, true, 5);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, kJackpotLeague), 16)
        << "the second record is copied in";
    // An active record also becomes the challenge-complete record.
    EXPECT_EQ(leagues->getChallengeCompleteInfo(LEAGUE_SEASON_JACKPOT)->getLeagueInfo()._leagueId, kJackpotLeague);
}

}  // namespace
}  // namespace classselect
