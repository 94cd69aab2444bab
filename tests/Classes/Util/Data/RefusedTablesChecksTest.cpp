/*
 * Proves for a range of loaders on mgr that a refused load changes nothing. The common pattern is
 * to load a good file, overwrite it with one that must be refused, and then check that the old key
 * is still found and the new key is not. Where a file has both kinds of row, the acceptable row
 * comes first, so a loader that stored rows while reading would be caught. The template near the
 * end runs the same pattern for tables whose only fault is a repeated key.
 */
#include <functional>
#include <string>
#include <vector>

#include "ItemTablesTestSupport.h"

// A table file refused part-way (a repeated key, a row the table cannot take) leaves the
// table as it was before that load.
namespace {

class RefusedTablesChecks : public itemtest::ItemTablesTest {};

TEST_F(RefusedTablesChecks, JewelsGrantingASkillAndAbilitiesKeepTheEarlierTable) {
    JEWEL_INFO plain = datatest::zeroed<JEWEL_INFO>();
    plain.JewelID = 5;
    plain.ability[0] = 3;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{plain});
    ASSERT_TRUE(mgr.LoadJewelInfo("Data/JewelInfo.dat"));
    // The copy keeps ability[0] = 3 from the plain jewel, so adding a skill type gives a jewel
    // with both, which is the combination the loader refuses.
    JEWEL_INFO both = plain;
    both.JewelID = 6;
    both.SkillType = 2;
    // The second file goes to the path already loaded, so the result depends on the content and
    // not on the name.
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
    // Row 12 differs from the accepted row in its id alone, so the repetition is the one reason
    // for refusal. The first copy would be valid by itself, yet it must not be found afterwards.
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
    // Group 3 with slot 2 is acceptable and is read before the row with slot 5. Its absence at the
    // end shows that it was not stored ahead of the refusal.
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
    // One material is listed because the other material fields are zero and a zero id is not
    // counted as a material.
    ASSERT_EQ(1u, mgr.GetSpecialEnchantCardMatList(20001, 2).size());
    CLASS_ENCHANT_INFO other = row;
    other.iItemInfoUID = 20002;
    CLASS_ENCHANT_INFO bad = row;
    // Zero leaves a material unused, but a negative id makes the loader refuse the whole file.
    bad.iMat2_ItemUID = -3;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{other, bad});
    EXPECT_FALSE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));
    EXPECT_EQ(1u, mgr.GetSpecialEnchantCardMatList(20001, 2).size());
    // This getter answers an unknown card and grade with an empty list, so absence is tested with
    // empty() and not against null.
    EXPECT_TRUE(mgr.GetSpecialEnchantCardMatList(20002, 2).empty());
}

TEST_F(RefusedTablesChecks, AttendanceDaysFiledTwiceKeepTheEarlierTables) {
    COMMON_ATTEND attend = datatest::zeroed<COMMON_ATTEND>();
    attend.index = 4;
    attend.day = 7;
    attend.onoff = 1;
    COMMON_ATTEND_DAY day = datatest::zeroed<COMMON_ATTEND_DAY>();
    // The day row belongs to the attendance entry through rewardIdx, which equals its index of 4.
    // Both files are loaded by one call.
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
    // The attendance file is good this time and only the day file repeats its pair of 5 and 1.
    // Entry 5 must still be missing afterwards, so the first file may not take effect before the
    // second is accepted.
    root.putRecords("Data/AttendDay.dat", std::vector<COMMON_ATTEND_DAY>{again, again});
    EXPECT_FALSE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
    EXPECT_NE(nullptr, mgr.GetCommonAttend(4));
    EXPECT_NE(nullptr, mgr.GetCommonAttendDay(4, 1));
    EXPECT_EQ(nullptr, mgr.GetCommonAttend(5));
}

TEST_F(RefusedTablesChecks, PackageRewardsNotInStepsOfFourteenKeepTheEarlierTable) {
    std::vector<PackageTicketReward> rows;
    // A reward key needs its days in blocks of fourteen, so this builds days 1 to 14 for key 3.
    for (int day = 1; day <= 14; ++day) {
        PackageTicketReward r = datatest::zeroed<PackageTicketReward>();
        r.rewardKey = 3;
        r.day = day;
        rows.push_back(r);
    }
    root.putRecords("Data/packticketreward.dat", rows);
    ASSERT_TRUE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
    ASSERT_NE(nullptr, mgr.GetPackageTicketRewardInfo(3, 1));
    // Moving the rows to key 8 and dropping day 14 leaves 13 rows, which is not a multiple of 14.
    // The new key also separates rows of this file from those loaded before.
    for (PackageTicketReward& r : rows) r.rewardKey = 8;
    rows.pop_back();
    root.putRecords("Data/packticketreward.dat", rows);
    EXPECT_FALSE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
    EXPECT_NE(nullptr, mgr.GetPackageTicketRewardInfo(3, 1));
    EXPECT_EQ(nullptr, mgr.GetPackageTicketRewardInfo(8, 1));
}

TEST_F(RefusedTablesChecks, RankRewardIdsNamingAnUnknownItemKeepTheEarlierList) {
    // The ids are checked against the item list, so 5001 has to be known before the load. 5002 is
    // left out on purpose.
    putItems({itemtest::item(5001, 1)});
    std::vector<int> ids;
    root.putRecords("Data/RankReward.dat", std::vector<int32_t>{5001});
    ASSERT_TRUE(mgr.LoadRankRewardItemList("Data/RankReward.dat", ids));
    root.putRecords("Data/RankReward.dat", std::vector<int32_t>{5001, 5002});
    EXPECT_FALSE(mgr.LoadRankRewardItemList("Data/RankReward.dat", ids));
    // The list belongs to the caller, not to mgr. It must hold 5001 once: a second copy would mean
    // the refused file had been appended up to its unknown id.
    EXPECT_EQ((std::vector<int>{5001}), ids);
}

TEST_F(RefusedTablesChecks, DiceNamingAnUnknownItemKeepTheEarlierTable) {
    // Both dice that may be accepted are known items of the dice type, and 30009 is not in the
    // list. The refusal below therefore comes from that id.
    putItems({itemtest::item(30001, ITEM_TYPE_DICE), itemtest::item(30002, ITEM_TYPE_DICE)});
    std::vector<DICE_ABILITY_ALL> levels;
    // Ten levels make up ability group 1, the value that abilityFileIndex carries in the dice
    // rows. This file stays the same for both loads.
    for (int level = 1; level <= 10; ++level) {
        DICE_ABILITY_ALL a = datatest::zeroed<DICE_ABILITY_ALL>();
        a.ablity_Group = 1;
        a.ablity_level = level;
        levels.push_back(a);
    }
    root.putRecords("Data/DiceAbility_all.dat", levels);
    DICE_ENCHANT_INFO dice = datatest::zeroed<DICE_ENCHANT_INFO>();
    dice.itemInfoUID = 30001;
    dice.abilityFileIndex = 1;
    root.putRecords("Data/DiceEnchantInfo.dat", std::vector<DICE_ENCHANT_INFO>{dice});
    ASSERT_TRUE(mgr.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    ASSERT_NE(nullptr, mgr.GetDiceEnchantInfo(30001));
    DICE_ENCHANT_INFO next = dice;
    next.itemInfoUID = 30002;
    DICE_ENCHANT_INFO unknown = dice;
    unknown.itemInfoUID = 30009;
    // Dice 30002 is valid and stands before the unknown one, so finding it later would reveal a
    // partly stored file.
    root.putRecords("Data/DiceEnchantInfo.dat", std::vector<DICE_ENCHANT_INFO>{next, unknown});
    EXPECT_FALSE(mgr.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    EXPECT_NE(nullptr, mgr.GetDiceEnchantInfo(30001));
    EXPECT_EQ(nullptr, mgr.GetDiceEnchantInfo(30002));
}

TEST_F(RefusedTablesChecks, AMissionGroupWithACutFileKeepsAllThreeTables) {
    _MISSION m = datatest::zeroed<_MISSION>();
    m.MissionCD = 1;
    _MISSION_REWARD r = datatest::zeroed<_MISSION_REWARD>();
    r.RewardCD = 4;
    root.putRecords("Data/Mission.dat", std::vector<_MISSION>{m});
    _MISSION_ITEM item = datatest::zeroed<_MISSION_ITEM>();
    item.MissionCD = 1;
    item.DayNo = 1;
    root.putRecords("Data/MissionItem.dat", std::vector<_MISSION_ITEM>{item});
    root.putRecords("Data/MissionReward.dat", std::vector<_MISSION_REWARD>{r});
    ASSERT_TRUE(mgr.LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat"));
    ASSERT_NE(nullptr, mgr.GetMission(1));
    // The new mission file is valid by itself, so mission 2 would appear if the tables were
    // replaced one at a time.
    m.MissionCD = 2;
    root.putRecords("Data/Mission.dat", std::vector<_MISSION>{m});
    // One byte less than a single record leaves no whole row, and this one cut file makes the
    // whole group fail.
    root.put("Data/MissionItem.dat", std::string(sizeof(_MISSION_ITEM) - 1, '\0'));
    EXPECT_FALSE(mgr.LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat"));
    EXPECT_NE(nullptr, mgr.GetMission(1));
    EXPECT_EQ(nullptr, mgr.GetMission(2));
    // The reward file was not touched between the loads, so this shows that the reward table was
    // not emptied by the failed call.
    EXPECT_NE(nullptr, mgr.GetMissionReward(4));
}

TEST_F(RefusedTablesChecks, MapEventsWithABitAbove31KeepTheEarlierTable) {
    MAP_EVENT_INFO e = datatest::zeroed<MAP_EVENT_INFO>();
    e.iSerialNum = 1;
    // Every row here uses kind 99, because a file mixing it with other kinds is refused for that
    // reason alone and would hide the check on the bit.
    e.iMapKind = 99;
    root.putRecords("Data/MapEventInfo.dat", std::vector<MAP_EVENT_INFO>{e});
    ASSERT_TRUE(mgr.LoadMapEventInfo("Data/MapEventInfo.dat"));
    MAP_EVENT_INFO next = e;
    next.iSerialNum = 2;
    MAP_EVENT_INFO bad = e;
    bad.iSerialNum = 3;
    // 40 is beyond bit 31, the last one of a 32-bit mask.
    bad.iValue48 = 40;
    root.putRecords("Data/MapEventInfo.dat", std::vector<MAP_EVENT_INFO>{next, bad});
    EXPECT_FALSE(mgr.LoadMapEventInfo("Data/MapEventInfo.dat"));
    EXPECT_NE(nullptr, mgr.GetMapEventInfo(1));
    EXPECT_EQ(nullptr, mgr.GetMapEventInfo(2));
}

TEST_F(RefusedTablesChecks, ConsecutiveWinTablesRefusedKeepTheEarlierRows) {
    root.putRecords("Data/ConEventValue.dat", std::vector<_CONWIN_MODE_EVENT>{{1, 2, 0}});
    ASSERT_TRUE(mgr.LoadConWinEventValue("Data/ConEventValue.dat"));
    // Row 2 is fine with a middle value of 3, and row 3 carries 9, which is above the highest
    // accepted value of 7.
    root.putRecords("Data/ConEventValue.dat", std::vector<_CONWIN_MODE_EVENT>{{2, 3, 0}, {3, 9, 0}});
    EXPECT_FALSE(mgr.LoadConWinEventValue("Data/ConEventValue.dat"));
    EXPECT_NE(nullptr, mgr.GetConWinModeEvent(1));
    EXPECT_EQ(nullptr, mgr.GetConWinModeEvent(2));

    std::vector<_CONWIN_MODE_CP_REWARD> rows;
    for (int i = 0; i < 18; ++i) {
        _CONWIN_MODE_CP_REWARD r = datatest::zeroed<_CONWIN_MODE_CP_REWARD>();
        r.finishType = i;
        rows.push_back(r);
    }
    root.putRecords("Data/ConWinModeCpReward.dat", rows);
    ASSERT_TRUE(mgr.LoadConWinModeCpReward("Data/ConWinModeCpReward.dat"));
    // The keys move from 0 to 17 up to 20 to 37, so old and new rows cannot be confused. Dropping
    // one then leaves 17 of the 18 rows the table needs.
    for (auto& r : rows) r.finishType += 20;
    rows.pop_back();
    root.putRecords("Data/ConWinModeCpReward.dat", rows);
    EXPECT_FALSE(mgr.LoadConWinModeCpReward("Data/ConWinModeCpReward.dat"));
    EXPECT_NE(nullptr, mgr.GetConWinModeCpReward(0));
    EXPECT_EQ(nullptr, mgr.GetConWinModeCpReward(20));
}

// Tables emptied before their load: a repeated key leaves the earlier rows instead.
template <class T>
void repeatedKeyKeepsTheEarlierRows(const datatest::ContentRoot& root, const char* path, size_t keyOffset,
                                    const std::function<bool(const char*)>& load, const std::function<bool(int)>& has) {
    // The key is written by byte offset because its field has a different name in each record
    // type. keyOffset must be the position of a 32-bit integer inside T.
    T row = datatest::zeroed<T>();
    datatest::setAt<int32_t>(row, keyOffset, 1);
    root.putRecords(path, std::vector<T>{row});
    // A fatal assertion returns from this helper only, so the calling test goes on with its next
    // table. The path in the message tells which one failed.
    ASSERT_TRUE(load(path)) << path;
    datatest::setAt<int32_t>(row, keyOffset, 2);
    // Two identical rows under key 2: neither may remain, and key 1 from the first load must still
    // be there.
    root.putRecords(path, std::vector<T>{row, row});
    EXPECT_FALSE(load(path)) << path;
    EXPECT_TRUE(has(1)) << path;
    EXPECT_FALSE(has(2)) << path;
}

TEST_F(RefusedTablesChecks, TablesEmptiedBeforeTheirLoadKeepTheEarlierRowsOnARepeatedKey) {
    // Binds a loader, given as a member function pointer, to the fixture's mgr, so that the
    // template can call it with nothing but a path.
    auto loader = [this](bool (RondelItemManager::*fn)(const char*)) {
        return [this, fn](const char* path) { return (mgr.*fn)(path); };
    };
    repeatedKeyKeepsTheEarlierRows<JEWEL_TRADE_INFO>(root, "Data/jeweltrade.dat", 0, loader(&RondelItemManager::LoadJewelTradeInfo),
                                                     [this](int key) { return mgr.GetJewelTradeInfo(key) != nullptr; });
    // The key of this record starts four bytes in, after another field. Offset 0 would change the
    // wrong field and leave both keys at zero.
    repeatedKeyKeepsTheEarlierRows<RPS_REWARD>(root, "Data/gambleReward.dat", 4, loader(&RondelItemManager::LoadRPSReward),
                                               [this](int key) { return mgr.GetRPSReward(key) != nullptr; });
    // This table is reached as a map instead of by a lookup that returns null, so presence is
    // tested with count.
    repeatedKeyKeepsTheEarlierRows<_NEW_PIECE_STORE>(root, "Data/StoreList.dat", 4, loader(&RondelItemManager::LoadPieceStoreList),
                                                     [this](int key) { return mgr.GetPieceStoreMap().count(key) != 0; });
    repeatedKeyKeepsTheEarlierRows<_NATIONAL_FLAG>(root, "Data/AreaFlag.dat", 0, loader(&RondelItemManager::LoadNationalFlagData),
                                                   [this](int key) { return mgr.GetNationalFlags().count(key) != 0; });
    repeatedKeyKeepsTheEarlierRows<BUFF_ABILITY_INFO>(root, "Data/Buff.dat", 0, loader(&RondelItemManager::LoadBuffAbilityIndexList),
                                                      [this](int key) { return mgr.GetBuffAbilityInfo(key) != nullptr; });
    repeatedKeyKeepsTheEarlierRows<ALBUM_REWARD_INFO>(root, "Data/AlbumReward.dat", 0, loader(&RondelItemManager::LoadAlbumRewardInfo),
                                                      [this](int key) { return mgr.GetAlbuminfo(key) != nullptr; });
}

TEST_F(RefusedTablesChecks, AnItemOfNegativeDurationKeepsTheEarlierItemList) {
    // The third argument is the character type. It feeds a second index next to the item list,
    // which the last check of this test looks at.
    putItems({itemtest::item(20001, ITEM_TYPE_CHARACTERCARD, 7)});
    _ITEM_INFO next = itemtest::item(20002, ITEM_TYPE_CHARACTERCARD, 8);
    _ITEM_INFO bad = itemtest::item(20003, 1);
    bad.duration = -1;
    root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{next, bad});
    EXPECT_FALSE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_NE(nullptr, mgr.GetItemInfo(20001));
    EXPECT_EQ(nullptr, mgr.GetItemInfo(20002));
    // The index by character type must be untouched too: type 8 comes only from the refused file's
    // first, valid item.
    EXPECT_EQ(0u, mgr.GetCharacterTypeToItemInfoMap().count(8));
}

TEST_F(RefusedTablesChecks, CubeTimesPastThirtyTwoBitsKeepTheEarlierGroups) {
    _CUBE_TIME_INFO row = datatest::zeroed<_CUBE_TIME_INFO>();
    row.cubuIndex = 1;
    row.percent = 10;
    root.putRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{row});
    ASSERT_TRUE(mgr.LoadCubeTimeInfo("Data/CubeTime.dat"));
    ASSERT_NE(nullptr, mgr.GetCubeTimeGroup(1));
    _CUBE_TIME_INFO huge = row;
    huge.cubuIndex = 2;
    // Each row fits in 32 bits, but two of them in one group add up to 4000000000, above the int
    // limit of 2147483647. The refusal is for the sum.
    huge.percent = 2000000000;
    root.putRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{huge, huge});
    EXPECT_FALSE(mgr.LoadCubeTimeInfo("Data/CubeTime.dat"));
    ASSERT_NE(nullptr, mgr.GetCubeTimeGroup(1));
    // The total is checked as well as the group, so a refused file cannot have added to the
    // running sum unnoticed.
    EXPECT_EQ(10, mgr.GetCubeTimeGroup(1)->totalPercent);
    EXPECT_EQ(nullptr, mgr.GetCubeTimeGroup(2));
}

}  // namespace
