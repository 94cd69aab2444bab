/*
 * Checks how the treasure tables turn rows into lookup keys, weighted draw groups and reward
 * amounts. A test writes records under root, loads them through mgr, then asks for rows by key or
 * by draw. fixDraws supplies the random numbers in advance, in call order, and drawRanges gives
 * back the bounds that were asked for, which makes the draws exact. Several cases sit on limits: a
 * zero weight, a draw past the total, sums beyond 32 bits, and levels or win counts between two
 * rows.
 */
#include <climits>

#include "ItemTablesTestSupport.h"

namespace {

using datatest::zeroed;

TREASURE_PVE_STAGE stage(int difficulty, int stageOrWin, int id, int percent) {
    TREASURE_PVE_STAGE r = zeroed<TREASURE_PVE_STAGE>();
    r.difficulty = difficulty;
    r.stageOrWin = stageOrWin;
    r.stageID = id;
    r.percent = percent;
    return r;
}

TREASURE_ATTACK_REWARD attack(int level, int stageWin, int rate) {
    TREASURE_ATTACK_REWARD r = zeroed<TREASURE_ATTACK_REWARD>();
    r.treasureLevel = level;
    r.stageWin = stageWin;
    r.rewardRate = rate;
    return r;
}

// Adds nothing to the base fixture, which supplies root, mgr, fixDraws and drawRanges; it only
// gives these tests their own suite name.
class TreasureTablesTest : public itemtest::ItemTablesTest {};

TEST_F(TreasureTablesTest, StageDrawTakesTheFirstRowWhoseRunningSumReachesR) {
    root.putRecords("Data/TreasurePveStage.dat",
                    std::vector<TREASURE_PVE_STAGE>{stage(1, 2, 1, 0), stage(1, 2, 2, 5), stage(2, 2, 1, 7)});
    ASSERT_TRUE(mgr.LoadTreasurePveStage("Data/TreasurePveStage.dat"));
    ASSERT_NE(mgr.GetTreasurePveStage(1, 2, 2), nullptr);
    // The single key is difficulty * 1000000 + stageOrWin * 1000 + stageID, so 1, 2, 2 gives
    // 1002002. The group key is the same number with the stage part zero, 1002000, and its total
    // is 0 + 5 = 5.
    EXPECT_EQ(mgr.GetTreasurePveStage(1002002)->stageID, 2);
    EXPECT_EQ(mgr.GetTreasurePveStage(1, 2, 3), nullptr);
    EXPECT_EQ(mgr.GetTreasureGroups().stageGroups.at(1002000).totalPer, 5);

    // The running sums are 0 and 5. Draw 0 stops at the first row although its weight is zero,
    // draws 1 and 5 stop at the second, and 6 is reached by no row. The range asked for includes
    // both ends, 0 to 5.
    fixDraws({0, 1, 5, 6});
    EXPECT_EQ(mgr.GetRandomTreasurePveStage(1, 2)->stageID, 1);  // 0 >= 0
    EXPECT_EQ(mgr.GetRandomTreasurePveStage(1, 2)->stageID, 2);
    EXPECT_EQ(mgr.GetRandomTreasurePveStage(1, 2)->stageID, 2);
    EXPECT_EQ(mgr.GetRandomTreasurePveStage(1, 2), nullptr);  // beyond the total
    EXPECT_EQ(drawRanges().front(), std::make_pair(0, 5));
    EXPECT_EQ(mgr.GetRandomTreasurePveStage(9, 9), nullptr);
}

TEST_F(TreasureTablesTest, RepeatedKeysFailTheLoadsThatReadTheFileTwice) {
    // The two rows are identical, yet a repeated key still refuses the file.
    root.putRecords("Data/Stage.dat", std::vector<TREASURE_PVE_STAGE>{stage(1, 1, 1, 5), stage(1, 1, 1, 5)});
    EXPECT_FALSE(mgr.LoadTreasurePveStage("Data/Stage.dat"));
    TREASURE_DICE_PROBARBILITY d = zeroed<TREASURE_DICE_PROBARBILITY>();
    d.totalDice = 2;
    d.diceID = 7;
    root.putRecords("Data/Dice.dat", std::vector<TREASURE_DICE_PROBARBILITY>{d, d});
    EXPECT_FALSE(mgr.LoadTreasureDiceProbarbility("Data/Dice.dat"));
    d.percent = 3;
    TREASURE_DICE_PROBARBILITY e = d;
    e.diceID = 8;
    e.percent = 4;
    root.putRecords("Data/Dice.dat", std::vector<TREASURE_DICE_PROBARBILITY>{d, e});
    ASSERT_TRUE(mgr.LoadTreasureDiceProbarbility("Data/Dice.dat"));
    // Dice keys are totalDice * 1000 + diceID, so 2 and 8 give 2008.
    EXPECT_EQ(mgr.GetTreasureDiceProbarbility(2008)->percent, 4);
    // The weights 3 and 4 give running sums 3 and 7. Draw 4 passes the first row and stops at dice
    // 8.
    fixDraws({4});
    EXPECT_EQ(mgr.GetRandomTreasureDiceProbarbility(2)->diceID, 8);
    EXPECT_EQ(mgr.GetTreasureGroups().diceGroups.size(), 1u);  // rebuilt, not added to
}

TEST_F(TreasureTablesTest, LargeWeightsSumWithoutWrapping) {
    TREASURE_DEFENCE_CARD_CHANCE a = zeroed<TREASURE_DEFENCE_CARD_CHANCE>(), b = a;
    a.groupID = 1;
    a.difficulty = 3;
    a.percent = INT_MAX;
    b.groupID = 2;
    b.difficulty = 3;
    b.percent = INT_MAX;
    root.putRecords("Data/Chance.dat", std::vector<TREASURE_DEFENCE_CARD_CHANCE>{a, b});
    ASSERT_TRUE(mgr.LoadTreasureDefenceCardChance("Data/Chance.dat"));
    // The total is 4294967294, too big for a 32-bit int, and the LL keeps the expected value
    // itself from overflowing.
    EXPECT_EQ(mgr.GetTreasureGroups().defenceCardGroups.at(3).totalPercent, 2LL * INT_MAX);
    // The first row's sum is already INT_MAX, so this draw stops there. The upper bound handed to
    // the random source is held at INT_MAX even though the total is twice that.
    fixDraws({INT_MAX});
    EXPECT_EQ(mgr.GetRandomTreasureDefenceCardChance(3)->groupID, 1);
    EXPECT_EQ(drawRanges().back(), std::make_pair(0, INT_MAX));
    // The plain lookup goes by groupID, whereas the draw above picks its group by difficulty.
    EXPECT_EQ(mgr.GetTreasureDefenceCardChance(2)->percent, INT_MAX);
}

TEST_F(TreasureTablesTest, AttackRewardsOutsideOneToNinetyNineBelongToNoGroup) {
    root.putRecords("Data/Attack.dat", std::vector<TREASURE_ATTACK_REWARD>{attack(3, 0, 5), attack(3, 1, 5), attack(3, 1, 0),
                                                                             attack(3, 100, 5)});
    // Two rows of key 301: the map load fails, the groups are still built from the file.
    EXPECT_FALSE(mgr.LoadTreasureAttackReward("Data/Attack.dat"));
    // The group key is level * 100 + stageWin, so level 3 with win 1 gives 301. A win of 100 would
    // give 400, the number of level 4 with win 0. Rows with wins 0 and 100 can therefore be looked
    // up but join no draw group, which leaves one group with one row.
    root.putRecords("Data/Attack.dat",
                    std::vector<TREASURE_ATTACK_REWARD>{attack(3, 0, 5), attack(3, 1, 5), attack(3, 100, 5)});
    ASSERT_TRUE(mgr.LoadTreasureAttackReward("Data/Attack.dat"));
    EXPECT_NE(mgr.GetTreasureAttackReward(3, 0), nullptr);
    EXPECT_NE(mgr.GetTreasureAttackReward(3, 100), nullptr);
    const auto& groups = mgr.GetTreasureGroups().attackRewardGroups;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(301).rewardVec.size(), 1u);
}

TEST_F(TreasureTablesTest, DefenceGoldAndWinRewards) {
    auto gold = [](int level, int perMin) {
        TREASURE_DEFENCE_GOLD_PER_MIN r = zeroed<TREASURE_DEFENCE_GOLD_PER_MIN>();
        r.treasureLevel = level;
        r.goldPerMin = perMin;
        return r;
    };
    root.putRecords("Data/Gold.dat", std::vector<TREASURE_DEFENCE_GOLD_PER_MIN>{gold(1, 10), gold(5, 50), gold(10, INT_MAX)});
    ASSERT_TRUE(mgr.LoadTreasureGoldPerMin("Data/Gold.dat"));
    // The first value is the key a caller passes and the second is the time in seconds. Key 7
    // stands for 3600 seconds; in the other row both happen to be 90.
    root.putRecords("Data/Time.dat", std::vector<TREASURE_DICE_TIME_RANGE>{{90, 90, 0}, {7, 3600, 1}});
    ASSERT_TRUE(mgr.LoadTreasureDiceTimeRange("Data/Time.dat"));
    // No row exists for level 3, so the next higher one, level 5 with 50 per minute, applies: 50 *
    // 90 / 60 = 75. Level 11 lies above the last row and yields 0.
    EXPECT_EQ(mgr.GetTreasureDefenceGoldPerMin(3, 90), 50 * 90 / 60);
    EXPECT_EQ(mgr.GetTreasureDefenceGoldPerMin(3, 91), 0);  // no time row
    EXPECT_EQ(mgr.GetTreasureDefenceGoldPerMin(11, 90), 0);
    // INT_MAX per minute for an hour: computed in 64 bits, no wrap into a negative amount.
    EXPECT_EQ(mgr.GetTreasureDefenceGoldPerMin(10, 7), INT_MAX);
    EXPECT_EQ(mgr.GetTreasureDefenceDiceTime(90), 90);
    EXPECT_EQ(mgr.GetTreasureDefenceDiceTime(5), 0);
    // Unlike the per-minute amount, this lookup needs the exact level: 4 gives 0 and does not move
    // up to 5.
    EXPECT_EQ(mgr.GetTreasureDefenceGoldReward(5), 50);
    EXPECT_EQ(mgr.GetTreasureDefenceGoldReward(4), 0);

    auto win = [](int wins, int stock) {
        TREASURE_DEFENCE_WIN_REWARD r = zeroed<TREASURE_DEFENCE_WIN_REWARD>();
        r.defenceWin = wins;
        r.stockID = stock;
        return r;
    };
    root.putRecords("Data/Win.dat", std::vector<TREASURE_DEFENCE_WIN_REWARD>{win(3, 300), win(5, 500), win(8, 800)});
    ASSERT_TRUE(mgr.LoadTreasureWinReward("Data/Win.dat"));
    // Win rewards go the other way and take the highest row not above the count: 4 wins earn the
    // reward for 3, 9 earn that for 8, and 2 lie below the first row and earn 0.
    EXPECT_EQ(mgr.GetTreasureDefenceWinReward(4), 300);
    EXPECT_EQ(mgr.GetTreasureDefenceWinReward(2), 0);
    EXPECT_EQ(mgr.GetTreasureDefenceWinReward(9), 800);
    EXPECT_EQ(mgr.GetTreasureDefenceWinReward(5), 500);
}

TEST_F(TreasureTablesTest, KeyedLookups) {
    root.putRecords("Data/Grade.dat", std::vector<TREASURE_CARD_GRADE>{{4, 1, 250, 0, 0, 0}});
    ASSERT_TRUE(mgr.LoadTreasureCardGrade("Data/Grade.dat"));
    EXPECT_EQ(mgr.GetTreasureCardGrade(4)->cardReviveDia, 250);
    EXPECT_EQ(mgr.GetTreasureCardGrade(5), nullptr);
    root.putRecords("Data/Retry.dat", std::vector<TREASURE_RETRY_PRICE>{{2, 7, 30}});
    ASSERT_TRUE(mgr.LoadTreasureRetryPrice("Data/Retry.dat"));
    EXPECT_EQ(mgr.GetTreasureRetryPrice(2, 7)->dia, 30);
    // The two parts of the key are not interchangeable: the row for (2, 7) is not found as (7, 2).
    EXPECT_EQ(mgr.GetTreasureRetryPrice(7, 2), nullptr);
    root.putRecords("Data/Opt.dat", std::vector<TREASURE_DIFFICULY_OPTION>{{3, 1}});
    ASSERT_TRUE(mgr.LoadTreasureDifficultyOption("Data/Opt.dat"));
    EXPECT_EQ(mgr.GetTreasureDifficultyOption(3)->fullLevelOnOff, 1);
    // Grade 4 was found before this call, so the null result afterwards shows that Clear drops
    // loaded rows.
    mgr.Clear();
    EXPECT_EQ(mgr.GetTreasureCardGrade(4), nullptr);
    EXPECT_TRUE(mgr.GetTreasureGroups().stageGroups.empty());
}

}  // namespace
