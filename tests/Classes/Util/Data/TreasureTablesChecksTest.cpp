// The treasure mode tables read twice from one file (a vector for the draws, a map for the
// lookups): what a refused reload leaves for the next draw and lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/RondelItemManager.h"

namespace {

using datatest::ContentRoot;

TREASURE_PVE_STAGE stage(int difficulty, int stageOrWin, int id, int percent) {
    auto rec = datatest::zeroed<TREASURE_PVE_STAGE>();
    rec.difficulty = difficulty;
    rec.stageOrWin = stageOrWin;
    rec.stageID = id;
    rec.percent = percent;
    return rec;
}

TREASURE_DICE_PROBARBILITY dice(int total, int id, int percent) {
    auto rec = datatest::zeroed<TREASURE_DICE_PROBARBILITY>();
    rec.totalDice = total;
    rec.diceID = id;
    rec.percent = percent;
    return rec;
}

TREASURE_ATTACK_REWARD reward(int level, int stageWin, int rate) {
    auto rec = datatest::zeroed<TREASURE_ATTACK_REWARD>();
    rec.treasureLevel = level;
    rec.stageWin = stageWin;
    rec.rewardRate = rate;
    return rec;
}

class TreasureTablesChecks : public ::testing::Test {
protected:
    // Every draw answers r.
    void drawAt(int r) {
        items.SetRandomSource([r](int, int) { return r; });
    }
    ContentRoot root;
    RondelItemManager items;
};

// Two rows under one key refuse the file; the stages of the earlier load still answer lookups
// and draws alike, so a screen never draws a row that its lookup cannot find.
TEST_F(TreasureTablesChecks, RefusedReloadKeepsLookupsAndDrawsOfTheEarlierLoad) {
    root.putRecords("Data/TreasurePveStage.dat", std::vector<TREASURE_PVE_STAGE>{stage(1, 1, 1, 10), stage(1, 1, 2, 10)});
    ASSERT_TRUE(items.LoadTreasurePveStage("Data/TreasurePveStage.dat"));
    root.putRecords("Data/TreasureDiceProbability.dat", std::vector<TREASURE_DICE_PROBARBILITY>{dice(2, 11, 10), dice(2, 12, 10)});
    ASSERT_TRUE(items.LoadTreasureDiceProbarbility("Data/TreasureDiceProbability.dat"));

    root.putRecords("Data/TreasurePveStage.dat",
                    std::vector<TREASURE_PVE_STAGE>{stage(3, 1, 5, 10), stage(3, 1, 5, 10), stage(1, 1, 9, 50)});
    EXPECT_FALSE(items.LoadTreasurePveStage("Data/TreasurePveStage.dat"));
    root.putRecords("Data/TreasureDiceProbability.dat",
                    std::vector<TREASURE_DICE_PROBARBILITY>{dice(4, 13, 10), dice(4, 13, 10), dice(2, 14, 50)});
    EXPECT_FALSE(items.LoadTreasureDiceProbarbility("Data/TreasureDiceProbability.dat"));

    drawAt(20);
    const TREASURE_PVE_STAGE* drawnStage = items.GetRandomTreasurePveStage(1, 1);
    ASSERT_NE(drawnStage, nullptr);
    EXPECT_EQ(drawnStage->stageID, 2);
    EXPECT_EQ(items.GetRandomTreasurePveStage(3, 1), nullptr);
    EXPECT_NE(items.GetTreasurePveStage(1, 1, 2), nullptr);
    EXPECT_EQ(items.GetTreasurePveStage(1, 1, 9), nullptr);
    const TREASURE_DICE_PROBARBILITY* drawnDice = items.GetRandomTreasureDiceProbarbility(2);
    ASSERT_NE(drawnDice, nullptr);
    EXPECT_EQ(drawnDice->diceID, 12);
    EXPECT_EQ(items.GetRandomTreasureDiceProbarbility(4), nullptr);
    EXPECT_NE(items.GetTreasureDiceProbarbility(2 * 1000 + 12), nullptr);
    EXPECT_EQ(items.GetTreasureDiceProbarbility(2 * 1000 + 14), nullptr);
}

// A missing stage file counts as loaded and keeps the stages, for the draws as for the lookups.
TEST_F(TreasureTablesChecks, MissingStageFileKeepsDrawsAndLookups) {
    root.putRecords("Data/TreasurePveStage.dat", std::vector<TREASURE_PVE_STAGE>{stage(1, 1, 1, 10)});
    ASSERT_TRUE(items.LoadTreasurePveStage("Data/TreasurePveStage.dat"));
    EXPECT_TRUE(items.LoadTreasurePveStage("Data/Missing.dat"));
    drawAt(10);
    ASSERT_NE(items.GetRandomTreasurePveStage(1, 1), nullptr);
    EXPECT_EQ(items.GetRandomTreasurePveStage(1, 1)->stageID, 1);
    EXPECT_NE(items.GetTreasurePveStage(1, 1, 1), nullptr);
}

TEST_F(TreasureTablesChecks, RefusedAttackRewardsKeepTheEarlierGroups) {
    root.putRecords("Data/TreasureAttackReward.dat", std::vector<TREASURE_ATTACK_REWARD>{reward(2, 1, 5)});
    ASSERT_TRUE(items.LoadTreasureAttackReward("Data/TreasureAttackReward.dat"));
    root.putRecords("Data/TreasureAttackReward.dat",
                    std::vector<TREASURE_ATTACK_REWARD>{reward(3, 1, 5), reward(3, 1, 6)});
    EXPECT_FALSE(items.LoadTreasureAttackReward("Data/TreasureAttackReward.dat"));
    const auto& groups = items.GetTreasureGroups().attackRewardGroups;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.begin()->first, 201);
    EXPECT_NE(items.GetTreasureAttackReward(2, 1), nullptr);
    EXPECT_EQ(items.GetTreasureAttackReward(3, 1), nullptr);
}

}  // namespace
