// The global data manager's load group as the start-up road and a reconnect run it: a refused
// step reports its path and keeps the applied options, a later good load scales the seeds once,
// and the server's forced values reach the game constants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace {

using datatest::ContentRoot;
using testsupport::ScopedRestore;

constexpr const char* kOption = "Data/Option.dat";
constexpr const char* kSeed = "Data/SeedCfg.dat";
constexpr const char* kConWin = "Data/ConWinModeTime.dat";
constexpr const char* kGroup = "Data/Option_Group.dat";

std::vector<int64_t> optionFile(int64_t base, size_t count = 258) {
    std::vector<int64_t> v(count, 0);
    for (size_t i = 0; i < count; ++i) v[i] = base + static_cast<int64_t>(i);
    return v;
}

std::vector<stSEED_CFG> seedFile(int seed4Ratio, int64_t seed4Limit, size_t count = 7) {
    std::vector<stSEED_CFG> seeds(count, datatest::zeroed<stSEED_CFG>());
    for (auto& s : seeds) s.iSeedRatio = 100;
    seeds[4].iSeedRatio = seed4Ratio;
    seeds[4].limitsSeedMoney = seed4Limit;
    return seeds;
}

CONWIN_MODE_DATE window(int mode, int state, int fromH, int fromM, int toH, int toM, int map) {
    auto rec = datatest::zeroed<CONWIN_MODE_DATE>();
    rec.iGroup = mode;
    rec.iState = state;
    rec.iStartHour = fromH;
    rec.iStartMin = fromM;
    rec.iEndHour = toH;
    rec.iEndMin = toM;
    for (int& m : rec.iMap) m = -1;
    rec.iMap[2] = map;
    for (int i = 0; i < 6; ++i) rec.iEvent[i] = 10 + i;
    return rec;
}

// 142 groups; group 11 code 0 (the quiescence day) and group 2 code 6 carry the given values.
std::vector<stOption_Group> groupFile(int64_t quiescence, int64_t cheer, size_t count = 142) {
    std::vector<stOption_Group> groups;
    for (size_t i = 0; i < count; ++i) {
        auto g = datatest::zeroed<stOption_Group>();
        g.option_group = static_cast<int16_t>(20 + i / 50);
        g.option_code = static_cast<int16_t>(i % 50);
        g.option_value = static_cast<int64_t>(i);
        groups.push_back(g);
    }
    groups[0].option_group = 11;
    groups[0].option_code = 0;
    groups[0].option_value = quiescence;
    groups[1].option_group = 2;
    groups[1].option_code = 6;
    groups[1].option_value = cheer;
    return groups;
}

class GlobalDataManagerChecks : public ::testing::Test {
protected:
    void putAll(int64_t base = 1000) {
        root.putRecords(kOption, optionFile(base));
        root.putRecords(kSeed, seedFile(150, 50));
        root.putRecords(kConWin, std::vector<CONWIN_MODE_DATE>{window(1, 2, 10, 0, 12, 0, 30)});
        root.putRecords(kGroup, groupFile(5, 77));
    }
    const char* load() { return manager.LoadDataFile(kOption, kSeed, kConWin, kGroup); }

    ContentRoot root;
    GlobalDataManager manager;
    ScopedRestore<int64_t> minMoney{MIN_GAME_PLAY_RONDEL_MONEY};
    ScopedRestore<int64_t> saleUpdate{LIMITEDSALE_UPDATETIME};
    ScopedRestore<int64_t> rankLimit{RANKSCORE_SUBTRACTION_LIMIT};
    ScopedRestore<int> sellCard{LIMITED_SELL_COUNT_CARD};
    ScopedRestore<int> quiescence{MAX_QUESCENCE_DAY};
    ScopedRestore<int64_t> newPiece{MAX_NEW_PIECE};
    ScopedRestore<int> cheer{SEND_SPOINT_EXP[15]};
};

// A first load refused at any step after the option file leaves the applied table unread; the
// next good load scales the seed money and its limit once, from the file's values.
TEST_F(GlobalDataManagerChecks, RefusedFirstLoadThenAGoodOneScalesTheSeedsOnce) {
    struct Step {
        const char* path;
        std::string bytes;
    };
    const std::string cut = ContentRoot::bytesOf(std::vector<CONWIN_MODE_DATE>{window(1, 2, 10, 0, 12, 0, 30)}) + "x";
    const Step steps[] = {
        {kGroup, ContentRoot::bytesOf(groupFile(5, 77, 141))},
        {kSeed, ContentRoot::bytesOf(seedFile(150, 50, 6))},
        {kConWin, cut},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        GlobalDataManager fresh;
        putAll();
        root.put(step.path, step.bytes);
        EXPECT_STREQ(fresh.LoadDataFile(kOption, kSeed, kConWin, kGroup), step.path);
        EXPECT_EQ(fresh.GetOptionData(4, 0), 0);  // nothing applied yet
        fresh.RestoreOptionData();               // nor by a copy of the loaded table
        EXPECT_EQ(fresh.GetOptionData(0, 5), 0);
        putAll();
        EXPECT_EQ(fresh.LoadDataFile(kOption, kSeed, kConWin, kGroup), nullptr);
        EXPECT_EQ(fresh.GetOptionData(4, 0), 1500);  // 1000 × 1.5, once
        EXPECT_EQ(fresh.GetOptionData(4, 1), 1501);  // trunc(1001 × 1.5)
        EXPECT_EQ(fresh.GetOptionData(4, 5), 1005);  // not a scaled index
        EXPECT_EQ(fresh.GetSeedCfg(4)->limitsSeedMoney, 500);  // 50 % of option 0 before its scaling
    }
}

// After the first load a reload keeps the scaled indexes and the seed file's values and refreshes
// the others; a refused reload keeps every applied value.
TEST_F(GlobalDataManagerChecks, ReloadsKeepTheScaledOptionsAndARefusedOneKeepsAll) {
    putAll();
    ASSERT_EQ(load(), nullptr);
    root.putRecords(kOption, optionFile(5000));
    root.putRecords(kSeed, seedFile(300, 10));  // not read again
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(manager.GetOptionData(4, 0), 1500);
    EXPECT_EQ(manager.GetOptionData(4, 5), 5005);
    EXPECT_EQ(manager.GetSeedCfg(4)->iSeedRatio, 150);

    root.putRecords(kOption, optionFile(9000, 257));
    EXPECT_STREQ(load(), kOption);
    EXPECT_EQ(manager.GetOptionData(4, 5), 5005);
    root.putRecords(kOption, optionFile(7000, 300));  // values past 257 ignored
    root.putRecords(kGroup, groupFile(5, 88, 143));
    EXPECT_STREQ(load(), kGroup);
    EXPECT_EQ(manager.GetOptionGroupValue(2, 6), 77);  // the earlier groups stay
    EXPECT_EQ(manager.GetOptionData(4, 5), 5005);      // the applied table too
    manager.SetForceOptionData({});  // the lobby's copy of the loaded table over the applied one
    EXPECT_EQ(manager.GetOptionData(4, 5), 5005);
}

// A reload drops what the server forced; the group values reach their constants.
TEST_F(GlobalDataManagerChecks, AReloadDropsTheForcedOptions) {
    putAll();
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(MAX_QUESCENCE_DAY, 5);
    EXPECT_EQ(SEND_SPOINT_EXP[15], 77);
    EXPECT_EQ(MAX_NEW_PIECE, -1);  // group 6 code 2 absent

    manager.SetForceOptionData({{19, 40}, {5, -2}});
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 40);
    EXPECT_EQ(manager.GetOptionData(6, 5), -2);  // every seed, sign-extended
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 1019);
    EXPECT_EQ(manager.GetOptionData(6, 5), 1005);
    EXPECT_TRUE(manager.GetForceOptionData().empty());
    manager.RestoreOptionData();
    EXPECT_EQ(MIN_GAME_PLAY_RONDEL_MONEY, 1019);
}

TEST_F(GlobalDataManagerChecks, ConstantsWithFloorsAndKeptValues) {
    putAll();
    ASSERT_EQ(load(), nullptr);
    manager.SetForceOptionData({{194, 0}, {225, -3}});
    EXPECT_EQ(LIMITEDSALE_UPDATETIME, 1000);  // at least 1000
    EXPECT_EQ(RANKSCORE_SUBTRACTION_LIMIT, -1225);  // not above 0: the constant keeps its value
    LIMITED_SELL_COUNT_CARD = 3;
    manager.RestoreOptionData();
    EXPECT_EQ(LIMITED_SELL_COUNT_CARD, 3);  // the smaller of the held value and option 232
    LIMITED_SELL_COUNT_CARD = 5000;
    manager.RestoreOptionData();
    EXPECT_EQ(LIMITED_SELL_COUNT_CARD, 1232);
}

TEST_F(GlobalDataManagerChecks, LookupsOutOfRange) {
    putAll();
    ASSERT_EQ(load(), nullptr);
    EXPECT_EQ(manager.GetOptionData(-1, 0), 0);
    EXPECT_EQ(manager.GetOptionData(7, 0), 0);
    EXPECT_EQ(manager.GetOptionData(0, 258), 0);
    EXPECT_EQ(manager.GetOptionData(0, 257), 1257);
    EXPECT_EQ(manager.GetSeedCfg(7), manager.GetSeedCfg(0));
    EXPECT_EQ(manager.GetSeedCfg(-1), manager.GetSeedCfg(0));
    EXPECT_EQ(manager.GetOptionGroupValue(3, 7), -1);
}

TEST_F(GlobalDataManagerChecks, BonusPenaltyWindowsAndAnEmptyCalendar) {
    root.putRecords("Data/BonusPenalty.dat", std::vector<BONUS_PENALTY_TIME>{{2, -1, 0, 23, 59}, {2, 8, 0, 9, 0}});
    ASSERT_TRUE(manager.LoadBonusPenaltyTimeData("Data/BonusPenalty.dat"));
    EXPECT_FALSE(manager.CheckGameResultBonusPenaltyTime(2, 7, 59));  // the entry that is off holds no time
    EXPECT_TRUE(manager.CheckGameResultBonusPenaltyTime(2, 8, 0));
    EXPECT_TRUE(manager.CheckGameResultBonusPenaltyTime(2, 9, 0));
    EXPECT_FALSE(manager.CheckGameResultBonusPenaltyTime(2, 9, 1));
    EXPECT_FALSE(manager.CheckGameResultBonusPenaltyTime(3, 8, 30));
    std::vector<CONWIN_MODE_DATE> day{window(1, 1, 0, 0, 1, 0, 3)};
    EXPECT_EQ(manager.GetChampionDateInDay(1, 0, 30, day), -1);
    EXPECT_TRUE(day.empty());
    EXPECT_EQ(manager.GetConWinResetTime(1767225600), 0);
}

}  // namespace
