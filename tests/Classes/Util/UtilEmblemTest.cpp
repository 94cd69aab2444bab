// The ranking emblem's choice by rank, total and seat, and the league reward copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/cUtil.h"

namespace {

using accounttest::rankRow;

// Fills both ranking tables so that every scene name tells which table and which row gave the
// answer: "emblem_r" for a rank row, "emblem_p" for a percent band and "emblem7" for neither.
class UtilEmblem : public accounttest::AccountTables {
protected:
    // Thirteen rows each, as the tables ship: ranks 1 to 13 and percent bands 0-9 ... 90-100.
    void SetUp() override {
        AccountTables::SetUp();
        std::vector<ALLRANK_REWARD_INFO> ranks;
        std::vector<ALLRANK_REWARD_INFO> percents;
        for (int i = 0; i < 13; ++i) {
            ranks.push_back(rankRow(i + 1, i + 1, ("emblem_r" + std::to_string(i + 1)).c_str()));
            // For i = 2 the band is 20 to 29, and for i = 9 it is 90 to 100. Rows 10 to 12 would
            // all start at 100, so they are stored as 200 to 200, which a percentile held at 100
            // cannot reach.
            const int lo = std::min(i * 10, 100);
            const int hi = i >= 9 ? 100 : lo + 9;
            percents.push_back(rankRow(i > 9 ? 200 : lo, i > 9 ? 200 : hi, ("emblem_p" + std::to_string(lo)).c_str()));
        }
        root.putRecords("Data/AllRank.dat", ranks);
        root.putRecords("Data/AllRankPro.dat", percents);
        ASSERT_TRUE(items->LoadAllRankRewardInfo("Data/AllRank.dat", false));
        ASSERT_TRUE(items->LoadAllRankRewardInfo("Data/AllRankPro.dat", true));
    }
};

TEST_F(UtilEmblem, RankRowsFirstThenPercentileThenTheDefault) {
    struct Case {
        int rank;
        int total;
        bool small;
        EDECK_LOW_TYPE side;
        const char* scene;
    };
    // Rank 3 of 1000 would also fall in the lowest percent band, so the first case shows that the
    // rank rows are asked first. Rank 250 has no row of its own and goes on to 250 * 100 / 1000 =
    // 25.
    const Case cases[] = {
        {3, 1000, false, EDECKLOW_NORMAL, "emblem_r3"},
        {3, 1000, true, EDECKLOW_DUAL_LEFT, "emblem_r3_s"},
        {250, 1000, false, EDECKLOW_NORMAL, "emblem_p20"},   // 25 percent
        {999, 1000, false, EDECKLOW_NORMAL, "emblem_p90"},   // 99.9 percent counts as 99
        {0, 1000, false, EDECKLOW_NORMAL, "emblem_p90"},     // rank 0 counts as the total: 100
        {5000, 1000, false, EDECKLOW_NORMAL, "emblem_p90"},  // held at 100
        {250, 0, false, EDECKLOW_NORMAL, "emblem7"},         // no total: no percentile
        {3, 1000, true, EDECKLOW_DUAL_RIGHT, "emblem7_s"},   // the right seat keeps the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cUtil::getRankEmblemScene(c.rank, c.total, c.small, c.side), c.scene)
            << c.rank << "/" << c.total;
    }
    // A rank and total of -1 stand for the player's own result of last week: 500 of 1000 gives 50
    // percent.
    me()->lastWeek_AllRank = 500;
    me()->lastWeek_TotalUser = 1000;
    EXPECT_EQ(cUtil::getRankEmblemScene(-1, -1, false, EDECKLOW_NORMAL), "emblem_p50");
    // Without the item manager neither table can be reached, so even rank 3 ends at the default.
    // The manager is put back for the fixture.
    inv->setRondelItemManager(nullptr);
    EXPECT_EQ(cUtil::getRankEmblemScene(3, 1000, false, EDECKLOW_NORMAL), "emblem7");
    inv->setRondelItemManager(items);
}

TEST_F(UtilEmblem, LeagueRewardCopiesTheEightFieldsInOrder) {
    // The source and target fields do not all share their names: rewardItemIds goes to
    // rewardStockID. The values checked all differ from one another, so two swapped fields would
    // show.
    CHAMPION_REWARD row = datatest::zeroed<CHAMPION_REWARD>();
    row.key = 99;
    row.rewardType = 2;
    row.winConditionMin = 3;
    row.winConditionMax = 6;
    const int32_t stock[3] = {701, 702, 703};
    for (int i = 0; i < 3; ++i) row.rewardItemIds[i] = stock[i];
    row.skillUID = 55;
    row.displayIcon = 4;
    stLeagueRewardInfo out{};
    cUtil::SetChapionLeagueRewardInfo(out, row);
    EXPECT_EQ(out.rewardType, 2);
    EXPECT_EQ(out.winConditionMin, 3);
    EXPECT_EQ(out.winConditionMax, 6);
    EXPECT_EQ(out.rewardStockID[0], 701);
    EXPECT_EQ(out.rewardStockID[2], 703);
    EXPECT_EQ(out.skillUID, 55);
    EXPECT_EQ(out.displayIcon, 4);
    // With neither target given the call has to return 0 and not touch a null pointer.
    EXPECT_EQ(cUtil::SetItemChanceIcon(nullptr, nullptr), 0);
}

}  // namespace
