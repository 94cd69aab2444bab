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

TEST_F(RefusedTablesChecks, SpecialEnchantsWithANegativeMaterialKeepTheEarlierSets) {
    CLASS_ENCHANT_INFO row = datatest::zeroed<CLASS_ENCHANT_INFO>();
    row.iItemInfoUID = 20001;
    row.iItemGradeType = 2;
    row.iMat1_ItemUID = 20005;
    row.iMat1_GradeType = 1;
    row.iUse = 1;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{row});
    ASSERT_TRUE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));
    ASSERT_EQ(1u, mgr.GetSpecialEnchantCardMatList(20001, 2).size());
    CLASS_ENCHANT_INFO other = row;
    other.iItemInfoUID = 20002;
    CLASS_ENCHANT_INFO bad = row;
    bad.iMat2_ItemUID = -3;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{other, bad});
    EXPECT_FALSE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));
    EXPECT_EQ(1u, mgr.GetSpecialEnchantCardMatList(20001, 2).size());
    EXPECT_TRUE(mgr.GetSpecialEnchantCardMatList(20002, 2).empty());
}

TEST_F(RefusedTablesChecks, AttendanceDaysFiledTwiceKeepTheEarlierTables) {
    COMMON_ATTEND attend = datatest::zeroed<COMMON_ATTEND>();
    attend.index = 4;
    attend.day = 7;
    attend.onoff = 1;
    COMMON_ATTEND_DAY day = datatest::zeroed<COMMON_ATTEND_DAY>();
    day.rewardIdx = 4;
    day.day = 1;
    root.putRecords("Data/Attend.dat", std::vector<COMMON_ATTEND>{attend});
    root.putRecords("Data/AttendDay.dat", std::vector<COMMON_ATTEND_DAY>{day});
    ASSERT_TRUE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
    ASSERT_NE(nullptr, mgr.GetCommonAttend(4));
    ASSERT_NE(nullptr, mgr.GetCommonAttendDay(4, 1));
    COMMON_ATTEND second = attend;
    second.index = 5;
    COMMON_ATTEND_DAY again = day;
    again.rewardIdx = 5;
    root.putRecords("Data/Attend.dat", std::vector<COMMON_ATTEND>{second});
    root.putRecords("Data/AttendDay.dat", std::vector<COMMON_ATTEND_DAY>{again, again});
    EXPECT_FALSE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
    EXPECT_NE(nullptr, mgr.GetCommonAttend(4));
    EXPECT_NE(nullptr, mgr.GetCommonAttendDay(4, 1));
    EXPECT_EQ(nullptr, mgr.GetCommonAttend(5));
}

TEST_F(RefusedTablesChecks, PackageRewardsNotInStepsOfFourteenKeepTheEarlierTable) {
    std::vector<PackageTicketReward> rows;
    for (int day = 1; day <= 14; ++day) {
        PackageTicketReward r = datatest::zeroed<PackageTicketReward>();
        r.rewardKey = 3;
        r.day = day;
        rows.push_back(r);
    }
    root.putRecords("Data/packticketreward.dat", rows);
    ASSERT_TRUE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
    ASSERT_NE(nullptr, mgr.GetPackageTicketRewardInfo(3, 1));
    for (PackageTicketReward& r : rows) r.rewardKey = 8;
    rows.pop_back();
    root.putRecords("Data/packticketreward.dat", rows);
    EXPECT_FALSE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
    EXPECT_NE(nullptr, mgr.GetPackageTicketRewardInfo(3, 1));
    EXPECT_EQ(nullptr, mgr.GetPackageTicketRewardInfo(8, 1));
}

TEST_F(RefusedTablesChecks, RankRewardIdsNamingAnUnknownItemKeepTheEarlierList) {
    putItems({itemtest::item(5001, 1)});
    std::vector<int> ids;
    root.putRecords("Data/RankReward.dat", std::vector<int32_t>{5001});
    ASSERT_TRUE(mgr.LoadRankRewardItemList("Data/RankReward.dat", ids));
    root.putRecords("Data/RankReward.dat", std::vector<int32_t>{5001, 5002});
    EXPECT_FALSE(mgr.LoadRankRewardItemList("Data/RankReward.dat", ids));
    EXPECT_EQ((std::vector<int>{5001}), ids);
}

}  // namespace
