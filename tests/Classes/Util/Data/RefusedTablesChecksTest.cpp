#include <string>
#include <vector>

#include "ItemTablesTestSupport.h"

// A table file refused part-way (a repeated key, a row the table cannot take) leaves the
// table as it was before that load.
namespace {

class RefusedTablesChecks : public itemtest::ItemTablesTest {};

TEST_F(RefusedTablesChecks, BuffAbilityIndexesWithARepeatKeepTheEarlierTable) {
    BUFF_ABILITY_INFO a = datatest::zeroed<BUFF_ABILITY_INFO>();
    a.index = 1;
    BUFF_ABILITY_INFO b = a;
    b.index = 2;
    root.putRecords("Data/Buff.dat", std::vector<BUFF_ABILITY_INFO>{a});
    ASSERT_TRUE(mgr.LoadBuffAbilityIndexList("Data/Buff.dat"));
    root.putRecords("Data/Buff.dat", std::vector<BUFF_ABILITY_INFO>{b, b});
    EXPECT_FALSE(mgr.LoadBuffAbilityIndexList("Data/Buff.dat"));
    EXPECT_NE(nullptr, mgr.GetBuffAbilityInfo(1));
    EXPECT_EQ(nullptr, mgr.GetBuffAbilityInfo(2));
}

TEST_F(RefusedTablesChecks, JewelsGrantingASkillAndAbilitiesKeepTheEarlierTable) {
    JEWEL_INFO plain = datatest::zeroed<JEWEL_INFO>();
    plain.JewelID = 5;
    plain.ability[0] = 3;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{plain});
    ASSERT_TRUE(mgr.LoadJewelInfo("Data/JewelInfo.dat"));
    JEWEL_INFO both = plain;
    both.JewelID = 6;
    both.SkillType = 2;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{both});
    EXPECT_FALSE(mgr.LoadJewelInfo("Data/JewelInfo.dat"));
    EXPECT_NE(nullptr, mgr.GetJewelInfo(5));
    EXPECT_EQ(nullptr, mgr.GetJewelInfo(6));
}

TEST_F(RefusedTablesChecks, MileageStoreWithARepeatedIdKeepsTheEarlierTable) {
    stMILEAGE_STORE row = datatest::zeroed<stMILEAGE_STORE>();
    row.StoreID = 11;
    row.bActive = 1;
    root.putRecords("Data/MileageStore.dat", std::vector<stMILEAGE_STORE>{row});
    ASSERT_TRUE(mgr.LoadMileageStore("Data/MileageStore.dat"));
    stMILEAGE_STORE other = row;
    other.StoreID = 12;
    root.putRecords("Data/MileageStore.dat", std::vector<stMILEAGE_STORE>{other, other});
    EXPECT_FALSE(mgr.LoadMileageStore("Data/MileageStore.dat"));
    EXPECT_NE(nullptr, mgr.GetMileageStore(11));
    EXPECT_EQ(nullptr, mgr.GetMileageStore(12));
}

TEST_F(RefusedTablesChecks, DailyBonusRewardsWithABadSlotKeepTheEarlierTable) {
    DAILY_BONUS_GAME_REWARD row = datatest::zeroed<DAILY_BONUS_GAME_REWARD>();
    row.GroupID = 1;
    row.CardSlot = 2;
    root.putRecords("Data/dailyReward.dat", std::vector<DAILY_BONUS_GAME_REWARD>{row});
    ASSERT_TRUE(mgr.LoadDailyBonusGameRewardTable("Data/dailyReward.dat"));
    DAILY_BONUS_GAME_REWARD good = row;
    good.GroupID = 3;
    DAILY_BONUS_GAME_REWARD bad = row;
    bad.CardSlot = 5;
    root.putRecords("Data/dailyReward.dat", std::vector<DAILY_BONUS_GAME_REWARD>{good, bad});
    EXPECT_FALSE(mgr.LoadDailyBonusGameRewardTable("Data/dailyReward.dat"));
    EXPECT_NE(nullptr, mgr.GetDailyBonusGameRewardVector(1, 2));
    EXPECT_EQ(nullptr, mgr.GetDailyBonusGameRewardVector(3, 2));
}

}  // namespace
