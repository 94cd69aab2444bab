/*
 * Exercises GlobalDataManager, which loads the option, seed, calendar and group files in one call
 * and derives per-seed options, game constants and time windows from them. LoadDataFile returns
 * null on success or the path of the file it refused, so tests compare that path. SetUp writes
 * acceptable option, group and seed files; a test then overwrites one and loads again on the same
 * manager. The game constants live outside the manager and are refreshed when options are applied,
 * forced or restored, so they are read only after such a call.
 */
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"

#include <gtest/gtest.h>

#include <ctime>

#include "DataTestSupport.h"

namespace {

class GlobalDataManagerTest : public ::testing::Test {
protected:
    // No calendar file is written here, and load() still returns null in the tests below: a
    // missing one does not refuse the group.
    void SetUp() override {
        writeOptions("Data/Option.dat", 258, 0);
        writeGroups("Data/Option_Group.dat", 142);
        writeSeeds("Data/SeedCfg.dat", 7);
    }
    // Option i holds base + i.
    void writeOptions(const char* name, int count, int64_t base) {
        std::vector<int64_t> v(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) v[static_cast<size_t>(i)] = base + i;
        root.putRecords(name, v);
    }
    // Entry i becomes group i / 20 + 1, code i % 20, value 1000 + i. Entry 57 is therefore group 3
    // code 17, and the last of 142 entries, 141, is group 8 code 1.
    void writeGroups(const char* name, int count) {
        std::vector<stOption_Group> g;
        for (int i = 0; i < count; ++i) g.push_back({static_cast<int16_t>(i / 20 + 1), static_cast<int16_t>(i % 20), 1000 + i});
        root.putRecords(name, g);
    }
    // Only seed 4 gets a ratio of 150, so reading an option with seed 4 shows the scaling while
    // the other seeds give the file's value.
    void writeSeeds(const char* name, int count) {
        std::vector<stSEED_CFG> s(static_cast<size_t>(count), stSEED_CFG{100, 100, 100, 5, 50});
        if (count > 4) s[4].iSeedRatio = 150;
        root.putRecords(name, s);
    }
    const char* load() { return mgr.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat", "Data/Option_Group.dat"); }

    datatest::ContentRoot root;
    GlobalDataManager mgr;
};

TEST_F(GlobalDataManagerTest, OptionFileNeedsAtLeast258Values) {
    writeOptions("Data/Option.dat", 257, 0);
    EXPECT_STREQ(load(), "Data/Option.dat");
    // The file holds 258 at index 258, but the table ends at 257, so the surplus values are
    // accepted and cannot be read.
    writeOptions("Data/Option.dat", 300, 0);
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(mgr.GetOptionData(0, 257), 257);
    EXPECT_EQ(mgr.GetOptionData(0, 258), 0);  // out of range reads 0
    EXPECT_EQ(mgr.GetOptionData(7, 5), 0);
    EXPECT_EQ(mgr.GetOptionData(-1, 5), 0);
}

TEST_F(GlobalDataManagerTest, SeedScalingHappensOnceAndSurvivesAReload) {
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(mgr.GetOptionData(4, 0), 0);       // 0 × 1.5
    EXPECT_EQ(mgr.GetOptionData(4, 3), 4);       // trunc(3 × 1.5)
    EXPECT_EQ(mgr.GetOptionData(4, 9), 13);      // trunc(9 × 1.5)
    EXPECT_EQ(mgr.GetOptionData(0, 9), 9);
    writeOptions("Data/Option.dat", 258, 1000);
    // A rescaled index 9 would now read 1513, from 1009 × 1.5. The 13 below shows that the reload
    // leaves scaled indexes alone.
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(mgr.GetOptionData(4, 9), 13);      // scaled options keep their first value
    EXPECT_EQ(mgr.GetOptionData(4, 5), 1005);    // the others take the new file
    mgr.Clear();  // after the first load a clear keeps the seed table
    EXPECT_EQ(mgr.GetSeedCfg(4)->iSeedRatio, 150);
}

TEST_F(GlobalDataManagerTest, SeedMoneyLimitIsAPercentageOfOptionZeroBeforeScaling) {
    writeOptions("Data/Option.dat", 258, 1000);  // option 0 = 1000
    ASSERT_EQ(load(), nullptr);
    // The limit has to be worked out before option 0 is scaled; the other order would give 750.
    EXPECT_EQ(mgr.GetSeedCfg(4)->limitsSeedMoney, 500);  // 50 % of 1000, not of 1500
    EXPECT_EQ(mgr.GetOptionData(4, 0), 1500);
    // A seed number outside the table falls back to seed 0 instead of returning null.
    EXPECT_EQ(mgr.GetSeedCfg(9), mgr.GetSeedCfg(0));
}

TEST_F(GlobalDataManagerTest, SeedAndGroupFileRules) {
    writeSeeds("Data/SeedCfg.dat", 6);
    EXPECT_STREQ(load(), "Data/SeedCfg.dat");
    // Eight seeds are accepted, as the successful load below shows, so seven is a minimum.
    writeSeeds("Data/SeedCfg.dat", 8);
    writeGroups("Data/Option_Group.dat", 141);
    EXPECT_STREQ(load(), "Data/Option_Group.dat");
    writeGroups("Data/Option_Group.dat", 142);
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(mgr.GetOptionGroupValue(1, 3), 1003);
    EXPECT_EQ(mgr.GetOptionGroupValue(3, 17), 1057);  // group 3 code 17 is entry 57
    EXPECT_EQ(mgr.GetOptionGroupValue(9, 19), -1);
}

TEST_F(GlobalDataManagerTest, ForcedOptionsSkipScaledIndexesAndRestoreBringsTheFileBack) {
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 19);
    // Covers the cases of one forced list: 16 is a scaled index and is skipped, 300 lies outside
    // the table and is ignored, and 19 comes twice, so 556 replaces 555.
    mgr.SetForceOptionData({{16, 777}, {19, 555}, {300, 1}, {19, 556}});
    EXPECT_EQ(mgr.GetOptionData(3, 16), 16);
    EXPECT_EQ(mgr.GetOptionData(3, 19), 556);  // a later entry wins
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 556);
    // Restoring copies the loaded table back, refreshes the constants and empties the forced list
    // without reading the file again.
    mgr.RestoreOptionData();
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 19);
    EXPECT_TRUE(mgr.GetForceOptionData().empty());
}

TEST_F(GlobalDataManagerTest, LargeTimeOptionsAreComputedIn64Bits) {
    std::vector<int64_t> v(258, 0);
    v[98] = 40000000;   // minutes: × 60 + 86400 passes 2^31
    v[194] = 3000000;   // seconds: × 1000 passes 2^31
    v[43] = 20000;      // capped at 10000
    // A positive value is stored negated, so 30 becomes -30.
    v[225] = 30;
    root.putRecords("Data/Option.dat", v);
    ASSERT_EQ(load(), nullptr);
    // 40000000 × 60 + 86400 = 2400086400, while a 32-bit int ends at 2147483647. The same option
    // feeds both reset constants.
    EXPECT_EQ(RESET_FRIEND_PLAY_TICKET_DATE, 2400086400LL);
    EXPECT_EQ(RESET_LOSE_CONSECUTIVE_COUNT_DATE, 2400086400LL);
    EXPECT_EQ(LIMITEDSALE_UPDATETIME, 3000000000LL);
    EXPECT_EQ(MAX_INVENTORY_CHARACTERCARD, 10000);
    EXPECT_EQ(RANKSCORE_SUBTRACTION_LIMIT, -30);
    EXPECT_EQ(LIMITEDSALE_LIST_INTERVAL, 3);  // at least 3
}

// Calendar rows of the champion league: mode 1, open 10:00-12:00 for maps 3 and 8.
class ChampionCalendarTest : public GlobalDataManagerTest {
protected:
    // The base SetUp must run first, because load() needs its option, seed and group files. A row
    // holds the mode, the state (0 closed, 1 open, 2 team), the start and end times, five map
    // slots with -1 for an empty one, and six event values.
    void SetUp() override {
        GlobalDataManagerTest::SetUp();
        // Covers the whole day, so a lookup that failed to skip closed rows would find a window at
        // 9:59 or 12:01.
        CONWIN_MODE_DATE closed = {1, 0, 0, 0, 23, 59, {3, -1, -1, -1, -1}, {}};
        CONWIN_MODE_DATE open = {1, 1, 10, 0, 12, 0, {3, -1, 8, -1, -1}, {1, 2, 3, 4, 5, 6}};
        CONWIN_MODE_DATE team = {1, 2, 13, 0, 14, 0, {3, -1, -1, -1, -1}, {}};
        root.putRecords<CONWIN_MODE_DATE>("Data/ConWin.dat", {open, closed, team});
        ASSERT_EQ(load(), nullptr);
    }
};

TEST_F(ChampionCalendarTest, WindowsIncludeBothEnds) {
    struct { int h, m; bool found; } cases[] = {{9, 59, false}, {10, 0, true}, {12, 0, true}, {12, 1, false}};
    for (auto& c : cases) EXPECT_EQ(mgr.CheckChampionTime(1, c.h, c.m) != nullptr, c.found) << c.h << ":" << c.m;
    EXPECT_EQ(mgr.CheckChampionTime(2, 11, 0), nullptr);
}

TEST_F(ChampionCalendarTest, OpenCheckCodes) {
    int rewards[6] = {};
    EXPECT_EQ(mgr.CheckChampionOpen(1, 9, 0, false, 3, rewards), RC_CHAMPION_TIMEOUT);
    EXPECT_EQ(mgr.CheckChampionOpen(1, 11, 0, true, 3, rewards), RC_CHAMPION_NOT_SUPPORT_TEAM);
    // -1 also fills the empty map slots, so it has to be refused and not matched against them.
    EXPECT_EQ(mgr.CheckChampionOpen(1, 11, 0, false, -1, rewards), RC_CHAMPION_NOT_SUPPORT_MAP);
    // Map 8 sits behind an empty slot, so the search must not stop at the first -1.
    EXPECT_EQ(mgr.CheckChampionOpen(1, 11, 0, false, 8, rewards), RC_SUCCESS);
    EXPECT_EQ(rewards[5], 6);
    EXPECT_EQ(mgr.CheckChampionOpen(1, 13, 30, true, 3, rewards), RC_SUCCESS);
    std::vector<CONWIN_MODE_DATE> day;
    EXPECT_EQ(mgr.GetChampionDateInDay(1, 11, 0, day), 0);
    EXPECT_EQ(day.size(), 2u);  // the closed row is left out
    EXPECT_EQ(mgr.GetChampionDateInDay(1, 15, 0, day), -1);
}

TEST_F(ChampionCalendarTest, ResetTimeIsTuesdayAnHourBeforeTheFirstStart) {
    auto at = [](int y, int mo, int d, int h, int mi) {
        // tm_year counts from 1900 and tm_mon from 0. A tm_isdst of -1 lets mktime decide on
        // daylight saving, and both sides of the comparisons are local time.
        struct tm t = {};
        t.tm_year = y - 1900; t.tm_mon = mo - 1; t.tm_mday = d; t.tm_hour = h; t.tm_min = mi; t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    };
    // The first row starts at 10:00: the reset is Tuesday 09:00 (22 December 2026 is a Tuesday).
    EXPECT_EQ(mgr.GetConWinResetTime(at(2026, 12, 22, 8, 0)), at(2026, 12, 22, 9, 0));    // Tuesday before it
    // The result lies strictly after the given time, so asking at the reset moment itself gives
    // the one seven days later.
    EXPECT_EQ(mgr.GetConWinResetTime(at(2026, 12, 22, 9, 0)), at(2026, 12, 29, 9, 0));    // at it: next week
    EXPECT_EQ(mgr.GetConWinResetTime(at(2026, 12, 23, 10, 0)), at(2026, 12, 29, 9, 0));  // Wednesday: next week
    GlobalDataManager empty;
    EXPECT_EQ(empty.GetConWinResetTime(), 0);
}

TEST_F(GlobalDataManagerTest, MatchingCalendarsRatesAndCosts) {
    root.putRecords<AUTO_MATCH_DATE>("Data/AutoTime.dat", {{1, -1, 0, 23, 59}, {1, 8, 30, 9, 0}});
    // The rows are out of key order on purpose of the check at 80: taken in file order, class 3
    // with 50 would be the first below it, while key order gives class 2.
    root.putRecords<AUTO_MATCH_CLASS_RATE>("Data/Rate.dat", {{3, 50}, {1, 90}, {2, 70}});
    // Both rows share the first value, so a lookup needs the second one too: (2, 1) finds stock
    // 12.
    root.putRecords<AUTO_MATCH_CLASS_ENTER_COST>("Data/Cost.dat", {{2, 0, 11, 1, 0}, {2, 1, 12, 0, 1}});
    ASSERT_TRUE(mgr.LoadAutoMatchDateData("Data/AutoTime.dat"));
    ASSERT_TRUE(mgr.LoadAutoMatchClassRateData("Data/Rate.dat"));
    ASSERT_TRUE(mgr.LoadAutoMatchClassEnterCostData("Data/Cost.dat"));
    EXPECT_EQ(mgr.CheckAutoMatchingTime(1, 8, 0), nullptr);  // the -1 row is off
    EXPECT_NE(mgr.CheckAutoMatchingTime(1, 9, 0), nullptr);
    EXPECT_EQ(mgr.GetAutoMatchingSeedByPercent(80), 2);  // keys 1 (90), 2 (70): first below 80
    EXPECT_EQ(mgr.GetAutoMatchingSeedByPercent(10), 3);  // none below: the last record
    EXPECT_EQ(mgr.GetAutoMatchClassEnterCost(2, 1)->iStockID, 12);
    EXPECT_EQ(mgr.GetAutoMatchClassEnterCost(4, 0), nullptr);
    // No bonus penalty file has been loaded, so no time matches.
    EXPECT_FALSE(mgr.CheckGameResultBonusPenaltyTime(1, 8, 45));
}

TEST_F(GlobalDataManagerTest, AGroupWhoseKeyPassesTheIntRangeRefusesTheGroupFile) {
    writeOptions("Data/Option.dat", 258, 0);
    writeSeeds("Data/SeedCfg.dat", 7);
    // Group 21,474 still forms a key; 21,475 would be past the int range and once wrapped.
    EXPECT_EQ(stOption_Group::GetKey(21474, 32767), 2147432767LL);
    // The key is group × 100000 + code in 64 bits, so an out-of-range group shows its true value
    // and can be told from a valid key.
    EXPECT_EQ(stOption_Group::GetKey(21475, 0), 2147500000LL);
    EXPECT_EQ(stOption_Group::GetKey(-32768, -32768), -3276832768LL);
    std::vector<stOption_Group> g;
    for (int i = 0; i < 142; ++i) g.push_back({static_cast<int16_t>(i / 20 + 1), static_cast<int16_t>(i % 20), 1000 + i});
    // Replaces the last entry instead of adding one, since the file must keep its 142 entries to
    // be accepted.
    g[141] = {21474, 3, 7};
    root.putRecords("Data/Option_Group.dat", g);
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(mgr.GetOptionGroupValue(21474, 3), 7);
    EXPECT_EQ(mgr.GetOptionGroupValue(21475, 3), -1);
    EXPECT_EQ(mgr.GetOptionGroupValue(2147483647, 2147483647), -1);  // no key: nothing, not a wrapped one
    // 30000 × 100000 + 3 = 3000000003 is past the int range, and this one entry refuses the whole
    // file.
    g[141] = {30000, 3, 7};
    root.putRecords("Data/Option_Group.dat", g);
    EXPECT_STREQ(load(), "Data/Option_Group.dat");
    EXPECT_EQ(mgr.GetOptionGroupValue(21474, 3), 7);  // the groups held before stay
}

}  // namespace
