/*
 * Writes small champion and jackpot tables, loads them into a RondelItemManager and checks the
 * lookups that join them. A season leads to a league group, the group to its leagues, and a league
 * row to its reward and opening-hours keys. putLeague() writes that chain, and tests that need it
 * call it before they add the table they examine. Some loaders append to earlier rows and others
 * empty their table first, so the order and number of loads in a test matter.
 */
#include <string>

#include "ItemTablesTestSupport.h"
#include "model/GameRuleUtil.h"

namespace {

// mgr is a member of the fixture, so each test starts with empty tables and needs no clearing
// step.
class LeagueTablesTest : public itemtest::ItemTablesTest {
protected:
    // One champion league (7) in season 1 (group 70), repeat rewards under key 500, opening hours under key 9.
    void putLeague(int loseCondition) {
        CHAMPION_INFO info{};
        info.leagueId = 7;
        info.loseCondition = loseCondition;
        info.openTimekey = 9;
        info.repeatWinreward = 500;
        // No test loads reward rows for key 600, so the one-time maximum for league 7 is -1, the
        // answer for "no rewards".
        info.onetimeWinreward = 600;
        root.putRecords("Data/info.dat", std::vector<CHAMPION_INFO>{info});
        ASSERT_TRUE(mgr.LoadChampionInfo("Data/info.dat"));
        CHAMPION_SEASON s{};
        s.seasonId = 1;
        s.leagueGroupId = 70;
        s.startTime = 20260101000000LL;
        root.putRecords("Data/season.dat", std::vector<CHAMPION_SEASON>{s});
        ASSERT_TRUE(mgr.LoadChampionSeason("Data/season.dat"));
        root.putRecords("Data/group.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, 7}, {70, 7}});
        ASSERT_TRUE(mgr.LoadChampionLeagueGroup("Data/group.dat"));
    }
    static CHAMPION_REWARD reward(int key, int lo, int hi) {
        CHAMPION_REWARD r{};
        r.key = key;
        r.winConditionMin = lo;
        r.winConditionMax = hi;
        return r;
    }
    // Seconds since the epoch at hh:mm UTC of 2 January 1970.
    static long utc(int hh, int mm) { return 86400L + hh * 3600L + mm * 60L; }
};

// The window 22:00-02:00 runs past midnight because 2 is below 22. For 10:30-10:20 the hours are
// equal, so it does not wrap, and as it closes before it opens it is shut at all three times
// tried. The closing minute still counts as open: 18:00 is inside 9:00-18:00 and 18:01 is not.
TEST_F(LeagueTablesTest, WindowsReadInUtcWrapOnlyWhenCloseHourIsBelowOpenHour) {
    putLeague(3);
    const struct {
        int oh, om, ch, cm, hh, mm;
        bool open;
    } cases[] = {
        {22, 0, 2, 0, 23, 30, true},  {22, 0, 2, 0, 1, 15, true},   {22, 0, 2, 0, 12, 0, false},
        {10, 30, 10, 20, 10, 25, false}, {10, 30, 10, 20, 23, 59, false}, {10, 30, 10, 20, 0, 0, false},
        {9, 0, 18, 0, 18, 0, true},   {9, 0, 18, 0, 18, 1, false},  {9, 0, 18, 0, 9, 0, true},
    };
    for (const auto& c : cases) {
        // Loading opening hours adds to those already held, so one manager for all cases would let
        // an earlier window answer for a later one.
        RondelItemManager fresh;
        CHAMPION_INFO info{};
        info.leagueId = 7;
        info.openTimekey = 9;
        root.putRecords("Data/i.dat", std::vector<CHAMPION_INFO>{info});
        ASSERT_TRUE(fresh.LoadChampionInfo("Data/i.dat"));
        root.putRecords("Data/t.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, c.oh, c.om, c.ch, c.cm}});
        ASSERT_TRUE(fresh.LoadChampionMapOpenTime("Data/t.dat"));
        EXPECT_EQ(fresh.IsChampionMapOpen(7, 0, utc(c.hh, c.mm)), c.open) << c.oh << ":" << c.om << "-" << c.ch << ":" << c.cm << " at " << c.hh << ":" << c.mm;
    }
    EXPECT_FALSE(mgr.IsChampionMapOpen(7, 0, utc(12, 0)));  // no opening hours loaded
    EXPECT_FALSE(mgr.IsChampionMapOpen(8, 0, utc(12, 0)));  // no such league
}

TEST_F(LeagueTablesTest, OpeningHoursSortedAndEntranceNeedsSeasonAndOpenWindow) {
    putLeague(3);
    // The rows are written out of order. They must come back by hour and then by minute: 8:00,
    // 8:30, 20:00.
    root.putRecords("Data/t.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 20, 0, 21, 0}, {9, 8, 30, 9, 0}, {9, 8, 0, 8, 10}});
    ASSERT_TRUE(mgr.LoadChampionMapOpenTime("Data/t.dat"));
    const auto* w = mgr.FindChampionMapOpenTime(9);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->size(), 3u);
    // The unary plus yields a plain value, so the macro does not bind a reference to the record's
    // field.
    EXPECT_EQ(+(*w)[0].openMinute, 0);
    EXPECT_EQ(+(*w)[1].openMinute, 30);
    EXPECT_EQ(+(*w)[2].openHour, 20);
    // 20:30 falls in the 20:00-21:00 window. Noon falls in none, and season 2 does not exist, so
    // either condition alone is enough to refuse entry.
    EXPECT_NE(mgr.GetChampionLeagueEntrance(1, 7, 0, utc(20, 30)), nullptr);
    EXPECT_EQ(mgr.GetChampionLeagueEntrance(1, 7, 0, utc(12, 0)), nullptr);
    EXPECT_EQ(mgr.GetChampionLeagueEntrance(2, 7, 0, utc(20, 30)), nullptr);
    // A second champion load adds to the windows; the jackpot table is emptied first.
    ASSERT_TRUE(mgr.LoadChampionMapOpenTime("Data/t.dat"));
    EXPECT_EQ(mgr.FindChampionMapOpenTime(9)->size(), 6u);
    ASSERT_TRUE(mgr.LoadJackpotChampionMapOpenTime("Data/t.dat"));
    ASSERT_TRUE(mgr.LoadJackpotChampionMapOpenTime("Data/t.dat"));
    EXPECT_EQ(mgr.FindJackpotChampionMapOpenTime(9)->size(), 3u);
}

TEST_F(LeagueTablesTest, SeasonsSortedWithTheAddedZeroSeason) {
    // Season 0 is not in any file; loading the season table adds it. Before that load even id 0
    // gives null.
    EXPECT_EQ(mgr.FindChampionSeason(0), nullptr);
    putLeague(3);
    EXPECT_EQ(mgr.FindChampionSeason(-1), nullptr);
    ASSERT_NE(mgr.FindChampionSeason(0), nullptr);
    ASSERT_NE(mgr.FindChampionSeason(1), nullptr);
    // The start time is written as a 14-digit date and turned into epoch seconds during the load.
    EXPECT_EQ(+mgr.FindChampionSeason(1)->startTime, timeValueToEpoch(20260101000000LL));
    std::map<int, const CHAMPION_INFO*> out;
    ASSERT_TRUE(mgr.FindChampionInfoBySeasonId(1, out));
    EXPECT_EQ(out.size(), 1u);  // the league listed twice is added once
    EXPECT_FALSE(mgr.FindChampionInfoBySeasonId(0, out));  // the zero season's group 0 does not exist
    root.putRecords("Data/group.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, 8}});
    ASSERT_TRUE(mgr.LoadChampionLeagueGroup("Data/group.dat"));  // appended: league 8 has no row
    out.clear();
    // False means that at least one league of the group has no row. League 7 is still added to
    // out, so a caller must not take false to mean that the map is empty.
    EXPECT_FALSE(mgr.FindChampionInfoBySeasonId(1, out));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(LeagueTablesTest, RewardsByWinsAndRunCompletion) {
    putLeague(3);
    // The row with the highest range comes first in the file, so the maximum of 9 cannot be had by
    // simply reading the last row.
    root.putRecords("Data/r.dat", std::vector<CHAMPION_REWARD>{reward(500, 6, 9), reward(500, 0, 2), reward(500, 3, 5)});
    ASSERT_TRUE(mgr.LoadChampionReward("Data/r.dat"));
    ASSERT_NE(mgr.FindChampionRepeatReward(7, 4), nullptr);
    EXPECT_EQ(+mgr.FindChampionRepeatReward(7, 4)->winConditionMin, 3);
    EXPECT_EQ(mgr.FindChampionRepeatReward(7, 10), nullptr);
    EXPECT_EQ(mgr.GetChampionRepeatMaxWinCondition(7), 9);
    EXPECT_EQ(mgr.GetChampionOnetimeMaxWinCondition(7), -1);
    EXPECT_EQ(mgr.GetChampionRepeatMaxWinCondition(8), -1);
    // A run ends when its wins reach the top repeat condition (9) or its losses reach
    // loseCondition (3). Eight wins and two losses are one short of both.
    ChampionLeague run{};
    run._leagueId = 7;
    run._winCount = 8;
    run._loseCount = 2;
    EXPECT_FALSE(mgr.IsChampionLeagueComplete(run));
    run._winCount = 9;
    EXPECT_TRUE(mgr.IsChampionLeagueComplete(run));
    run._winCount = 0;
    run._loseCount = 3;
    EXPECT_TRUE(mgr.IsChampionLeagueComplete(run));
    // An unknown league is never complete, even with the three losses that ended the run above.
    run._leagueId = 8;
    EXPECT_FALSE(mgr.IsChampionLeagueComplete(run));
}

TEST_F(LeagueTablesTest, SizeRulesOfTheHandReadTables) {
    // A missing reward file counts as success, but an empty path fails.
    EXPECT_TRUE(mgr.LoadChampionReward("Data/missing.dat"));
    EXPECT_FALSE(mgr.LoadChampionReward(""));
    root.put("Data/empty.dat", "");
    EXPECT_FALSE(mgr.LoadChampionLeagueGroup("Data/empty.dat"));
    root.put("Data/odd.dat", std::string(99, '\0'));
    EXPECT_FALSE(mgr.LoadChampionReward("Data/odd.dat"));
    root.putRecords("Data/set.dat", std::vector<CHAMPION_SETTING>{{1, 2, 3, 4, 5}, {2, 0, 0, 0, 0}});
    ASSERT_TRUE(mgr.LoadChampionSetting("Data/set.dat"));
    EXPECT_EQ(+mgr.FindChampionSetting(1)->chanceCardID, 5);
    // A repeated id fails the whole load here, whereas the dice-effect reader keeps the first row
    // and succeeds.
    root.putRecords("Data/dup.dat", std::vector<CHAMPION_SETTING>{{1, 2, 3, 4, 5}, {1, 0, 0, 0, 0}});
    EXPECT_FALSE(mgr.LoadChampionSetting("Data/dup.dat"));
    EXPECT_TRUE(mgr.LoadChampionSetting("Data/missing.dat"));
    EXPECT_EQ(mgr.FindChampionSetting(1), nullptr);  // emptied before the file is read
}

TEST_F(LeagueTablesTest, RankingRewardsByRankThenPercentile) {
    JACKPOT_CHAMPION_SEASON s{};
    s.seasonId = 4;
    s.rankingRewardKey = 40;
    root.putRecords("Data/js.dat", std::vector<JACKPOT_CHAMPION_SEASON>{s});
    ASSERT_TRUE(mgr.LoadJackpotChampionSeason("Data/js.dat"));
    JACKPOT_RANKING_REWARD a{}, b{};
    a.Key = b.Key = 40;
    // A rank of -1 in both rows means that no rank limit applies, which leaves the choice to the
    // percentile.
    a.TournamentRankMin = b.TournamentRankMin = -1;
    a.TournamentPercentMin = 10;
    b.TournamentPercentMin = 50;
    root.putRecords("Data/rank.dat", std::vector<JACKPOT_RANKING_REWARD>{a, b});
    ASSERT_TRUE(mgr.LoadJackpotChampionRankingReward("Data/rank.dat"));
    // Rank 3 of 100 is 3 percent and fits the row of 10; rank 30 needs the row of 50; rank 80 is
    // beyond both. A rank or total of 0 gives null, so no percentage is worked out from a zero
    // total.
    EXPECT_EQ(+mgr.FindJackpotRankingRewardInfo(4, 3, 100)->TournamentPercentMin, 10);
    EXPECT_EQ(+mgr.FindJackpotRankingRewardInfo(4, 30, 100)->TournamentPercentMin, 50);
    EXPECT_EQ(mgr.FindJackpotRankingRewardInfo(4, 80, 100), nullptr);
    EXPECT_EQ(mgr.FindJackpotRankingRewardInfo(4, 0, 100), nullptr);
    EXPECT_EQ(mgr.FindJackpotRankingRewardInfo(4, 3, 0), nullptr);
    EXPECT_EQ(mgr.FindJackpotRankingRewardInfo(5, 3, 100), nullptr);
    // A bool as third argument picks another overload: true reads the number as a percentile, so
    // 50 fits the row of 50, and false reads it as a rank, which no row limits yet.
    EXPECT_EQ(+mgr.FindJackpotRankingRewardInfo(4, 50, true)->TournamentPercentMin, 50);
    EXPECT_EQ(mgr.FindJackpotRankingRewardInfo(4, 1, false), nullptr);
    // A rank limit answers before any percentile.
    b.TournamentRankMin = 5;
    root.putRecords("Data/rank.dat", std::vector<JACKPOT_RANKING_REWARD>{a, b});
    ASSERT_TRUE(mgr.LoadJackpotChampionRankingReward("Data/rank.dat"));
    // Rank 3 of 100 would also fit the 10 percent of the first row, but the second row's rank
    // limit of 5 covers it and wins.
    EXPECT_EQ(+mgr.FindJackpotRankingRewardInfo(4, 3, 100)->TournamentRankMin, 5);
    EXPECT_EQ(mgr.FindJackpotRankingReward(40)->size(), 2u);  // the grouped table was emptied first
}

TEST_F(LeagueTablesTest, AttendanceFeeOfTheLeaguesGroup) {
    JACKPOT_CHAMPION_INFO info{};
    info.leagueId = 3;
    info.gameAttendanceFeeKey = 11;
    root.putRecords("Data/ji.dat", std::vector<JACKPOT_CHAMPION_INFO>{info});
    ASSERT_TRUE(mgr.LoadJackpotChampionInfo("Data/ji.dat"));
    // Rows one and two share key and group and split the count into 0 to 2 and 3 to 9. A count of
    // 5 therefore costs 200, and 10 is past the last range and finds no fee.
    root.putRecords("Data/fee.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{11, 4, 0, 2, 1, 100, 0}, {11, 4, 3, 9, 1, 200, 0}, {11, 5, 0, 9, 1, 300, 0}});
    ASSERT_TRUE(mgr.LoadJackpotChampionAttendanceFee("Data/fee.dat"));
    EXPECT_EQ(+mgr.FindJackpotAttendanceFeeInfo(4, 3, 5)->AttendanceValue, 200);
    EXPECT_EQ(+mgr.FindJackpotAttendanceFeeInfo(5, 3, 0)->AttendanceValue, 300);
    EXPECT_EQ(mgr.FindJackpotAttendanceFeeInfo(4, 3, 10), nullptr);
    // League 2 has no row, so there is no fee key to follow, although group 4 has a fee for a
    // count of 0.
    EXPECT_EQ(mgr.FindJackpotAttendanceFeeInfo(4, 2, 0), nullptr);
    std::map<int, const CHAMPION_INFO*> out;
    EXPECT_FALSE(mgr.FindJackpotChampionInfoBySeasonId_CL(1, out));
}

}  // namespace
