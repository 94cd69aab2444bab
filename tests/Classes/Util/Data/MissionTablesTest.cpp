/*
 * Checks how table loaders on mgr read small binary record files and how the matching getters
 * answer afterwards, from family missions and permits to map events, seed limits and flags. The
 * tests write rows under root, load them by path, and then query mgr. Within a test, a later load
 * runs against the state the earlier one left, so the order of statements matters. Random picks
 * are made repeatable by queueing values with fixDraws, and drawRanges shows which bounds were
 * asked for.
 */
#include <cstring>
#include <string>

#include "ItemTablesTestSupport.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace {

class MissionTablesTest : public itemtest::ItemTablesTest {
protected:
    // The flag is a global that outlives the fixture, and the map event test turns it on.
    // Resetting it here keeps it from reaching later tests, even when an assertion ends a test
    // early.
    void TearDown() override { g_QA_TEST = false; }
    // A region row at a map position; its name key fills the bytes after the region number.
    static _WORLD_TOUR_REGION region(int continent, int number, int x, int y) {
        // Value-initialising zeroes the row, and the copy below stops one byte short of the field,
        // so the name key stays terminated.
        _WORLD_TOUR_REGION r{};
        r.ContinentIdx = continent;
        r.RegionIdx = number;
        std::strncpy(r.RegionNameKey, "v57_region", sizeof r.RegionNameKey - 1);
        r.XPos = x;
        r.YPos = y;
        return r;
    }
    // The fixed index 1, seed type 2 and start count 4 are the values the draw test passes as its
    // first three lookup arguments, so kind and rate decide which row is picked.
    static MAP_EVENT_INFO mapEvent(int serial, int kind, int rate, int at48 = 0) {
        MAP_EVENT_INFO e{};
        e.iSerialNum = serial;
        e.iIndex = 1;
        e.iSeedType = 2;
        e.iStartUserNum = 4;
        e.iMapKind = kind;
        e.iRate = rate;
        e.iValue48 = at48;
        return e;
    }
};

TEST_F(MissionTablesTest, FamilyLevelsAndMemberPoints) {
    root.putRecords("Data/lv.dat", std::vector<stFAMILY_MISSION_LEVEL>{{0, 1}, {100, 2}, {300, 3}});
    root.putRecords("Data/num.dat", std::vector<stFAMILY_MISSION_MEMBER_POINT>{{5, 10}, {10, 20}});
    // This loader returns nullptr on success and otherwise the path of the file it refused. rw.dat
    // is not written here, so the call also shows that an absent reward file is accepted.
    EXPECT_EQ(mgr.LoadFamilyMissionTable("Data/lv.dat", "Data/rw.dat", "Data/num.dat"), nullptr);
    const struct {
        int points, level;
    } levels[] = {{99, 1}, {300, 3}, {-1, 0}, {100, 2}, {5000, 3}};
    // The level is that of the last row whose points are reached: 99 stays at level 1, exactly 300
    // gives 3, 5000 still gives 3, and -1 lies below the first row and gives 0.
    for (const auto& c : levels) EXPECT_EQ(mgr.GetFamilyMissionLevel(c.points), c.level) << c.points;
    // Member points step the same way: 4 is under the first row's 5 and earns 0, 9 still counts as
    // the 5 row, and 30 takes the last row.
    EXPECT_EQ(mgr.GetFamilyMissionMemberPoint(4), 0);
    EXPECT_EQ(mgr.GetFamilyMissionMemberPoint(9), 10);
    EXPECT_EQ(mgr.GetFamilyMissionMemberPoint(30), 20);
    root.put("Data/bad.dat", std::string(47, '\0'));
    EXPECT_STREQ(mgr.LoadFamilyMissionTable("Data/lv.dat", "Data/bad.dat", "Data/num.dat"), "Data/bad.dat");
}

TEST_F(MissionTablesTest, FamilyPermitMasks) {
    // Rank 0 holds every bit of a positive int even before a table is loaded, and the load below
    // does not change that.
    EXPECT_EQ(mgr.GetFamilyPermit(0), 2147483647);
    // The file is 7 rights by 4 ranks, one byte each, at right * 4 + rank. Byte 5 is 1 * 4 + 1 and
    // byte 27 is 6 * 4 + 3.
    std::string bytes(28, '\0');
    bytes[5] = 1;   // right 1, rank 1
    bytes[0] = 1;   // rank 0's column is not read
    bytes[27] = 1;  // right 6, rank 3
    root.put("Data/FamilyPermit.dat", bytes);
    ASSERT_TRUE(mgr.LoadFamilyPermit("Data/FamilyPermit.dat"));
    EXPECT_EQ(mgr.GetFamilyPermit(0), 2147483647);
    // A right r sets bit r + 1 in the mask of its rank, so right 1 gives 1 << 2 = 4 and right 6
    // gives 1 << 7.
    EXPECT_EQ(mgr.GetFamilyPermit(1), 0x4);
    EXPECT_EQ(mgr.GetFamilyPermit(2), 0);
    EXPECT_EQ(mgr.GetFamilyPermit(3), 1 << 7);
    EXPECT_EQ(mgr.GetFamilyPermit(4), 0);
    EXPECT_EQ(mgr.GetFamilyPermit(-1), 0);
    root.put("Data/short.dat", std::string(27, '\1'));
    EXPECT_FALSE(mgr.LoadFamilyPermit("Data/short.dat"));
    EXPECT_EQ(mgr.GetFamilyPermit(1), 0x4);  // unchanged
    // An absent file counts as success but clears the masks, unlike the short file above, which
    // fails and leaves them alone.
    EXPECT_TRUE(mgr.LoadFamilyPermit("Data/none.dat"));
    EXPECT_EQ(mgr.GetFamilyPermit(1), 0);
}

TEST_F(MissionTablesTest, FamilyRankRewardNeedsEighteenRows) {
    // One row more than the table holds: the load succeeds, index 17 is the last one kept and
    // index 18 answers null.
    std::vector<FAMILY_RANK_REWARD_INFO> rows(19);
    for (int i = 0; i < 19; ++i) rows[i].familyRingValue = i + 1;
    root.putRecords("Data/rr.dat", rows);
    ASSERT_TRUE(mgr.LoadFamilyRankReward("Data/rr.dat"));
    // The unary plus turns the field into a temporary value, so the macro does not bind a
    // reference to the struct member itself, which a packed struct would not allow.
    EXPECT_EQ(+mgr.GetFamilyRankRewad(17)->familyRingValue, 18);
    EXPECT_EQ(mgr.GetFamilyRankRewad(18), nullptr);
    rows.resize(17);
    root.putRecords("Data/rr17.dat", rows);
    EXPECT_FALSE(mgr.LoadFamilyRankReward("Data/rr17.dat"));
    EXPECT_EQ(+mgr.GetFamilyRankRewad(0)->familyRingValue, 1);
    // An absent file succeeds and resets the rows: row 0 can still be fetched, but its value has
    // gone from 1 to 0.
    EXPECT_TRUE(mgr.LoadFamilyRankReward("Data/none.dat"));
    EXPECT_EQ(+mgr.GetFamilyRankRewad(0)->familyRingValue, 0);
}

TEST_F(MissionTablesTest, MissionIndexesAndLastStep) {
    _MISSION m{};
    m.MissionCD = 12;
    root.putRecords("Data/m.dat", std::vector<_MISSION>{m});
    auto item = [](int cd, int day, int seq) {
        _MISSION_ITEM i{};
        i.MissionCD = cd;
        i.DayNo = static_cast<uint8_t>(day);
        i.SeqNo = static_cast<uint8_t>(seq);
        return i;
    };
    // Mission 13 has a step but no row in m.dat. The load accepts that, and the step must stay out
    // of the ranges counted for mission 12.
    root.putRecords("Data/mi.dat", std::vector<_MISSION_ITEM>{item(12, 1, 1), item(12, 1, 2), item(12, 3, 1), item(13, 1, 1)});
    root.putRecords("Data/mr.dat", std::vector<_MISSION_REWARD>{});
    ASSERT_TRUE(mgr.LoadMissionTables("Data/m.dat", "Data/mi.dat", "Data/none.dat"));
    ASSERT_NE(mgr.GetMission(12), nullptr);
    ASSERT_NE(mgr.GetMissionItem(12, 3, 1), nullptr);
    // The getters return a begin and end iterator pair, so the distance is the number of steps:
    // two on day 1, and three over all days of mission 12.
    auto day1 = mgr.GetMissionSteps(12, 1);
    EXPECT_EQ(std::distance(day1.first, day1.second), 2);
    auto all = mgr.GetMissionByMissionCD(12);
    EXPECT_EQ(std::distance(all.first, all.second), 3);
    // The key is mission * 10000 + day * 100 + sequence. The last step of mission 12 is day 3,
    // sequence 1, giving 120000 + 300 + 1. A mission without steps gives 0.
    EXPECT_EQ(mgr.GetFamilyMissionLastStepKey(12), 120301);
    EXPECT_EQ(mgr.GetFamilyMissionLastStepKey(99), 0);
}

TEST_F(MissionTablesTest, TravelTimeAndDiamondPrice) {
    // The distance is that of the map positions (3 columns, 1 row), not of the region numbers.
    root.putRecords("Data/reg.dat",
                    std::vector<_WORLD_TOUR_REGION>{region(1, 2, 7, 3), region(1, 9, 10, 4), region(2, 1, 1, 1)});
    ASSERT_TRUE(mgr.LoadWorldTourRegions("Data/reg.dat"));
    const int a = RondelItemManager::MakeWorldTourKey(1, 2), b = RondelItemManager::MakeWorldTourKey(1, 9);
    const int c = RondelItemManager::MakeWorldTourKey(2, 1);
    EXPECT_EQ(mgr.GetWorldTourContinentRegionCount(1), 2);
    EXPECT_EQ(mgr.GetWorldTourContinentRegionCount(3), 0);
    // Three steps at 10 each: a divisor of 2 rounds 1.5 up to 2 and gives 20, a divisor of 3 gives
    // 10, and 0 leaves the full 30 instead of dividing by zero.
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, b, 2, 10, 60), 20);
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, b, 0, 10, 60), 30);
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, b, 3, 10, 60), 10);
    // Regions on different continents ignore the positions and take the last argument as the
    // travel time.
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, c, 2, 10, 60), 60);
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, b, 1, 2000000000, 2147483647), 2147483647);  // no 32-bit wrap
    // A negative start key means no travel and gives 0, while a key that is merely unknown gives
    // -1 on either side.
    EXPECT_EQ(mgr.GetWorldTourTravelMin(-1, b, 2, 10, 60), 0);
    EXPECT_EQ(mgr.GetWorldTourTravelMin(999, b, 2, 10, 60), -1);
    EXPECT_EQ(mgr.GetWorldTourTravelMin(a, 999, 2, 10, 60), -1);
    // Zero seconds cost nothing, yet a negative time costs 1. At 10 per diamond, 600 seconds cost
    // 1 and one second more costs 2. The largest input is held at the int maximum.
    const struct {
        int64_t seconds;
        int perDia, cost;
    } prices[] = {{0, 10, 0}, {1, 10, 1}, {601, 10, 2}, {600, 10, 1}, {1000, 2, 5}, {-5, 10, 1}, {INT64_MAX, 4, 2147483647}};
    for (const auto& p : prices) EXPECT_EQ(RondelItemManager::GetWorldTourDiaPerTime(p.seconds, p.perDia), p.cost) << p.seconds;
}

TEST_F(MissionTablesTest, MapEventDrawAndLoadRules) {
    root.putRecords("Data/ev.dat", std::vector<MAP_EVENT_INFO>{mapEvent(1, 3, 20), mapEvent(2, 3, 10), mapEvent(3, 5, 5)});
    ASSERT_TRUE(mgr.LoadMapEventInfo("Data/ev.dat"));
    // The rates of kind 3 add up to 20 and then 30. A draw of 25 falls to serial 2, 31 passes the
    // total and finds nothing, and 20 still belongs to serial 1.
    fixDraws({25, 31, 20});
    EXPECT_EQ(+mgr.GetMapEventInfo(1, 2, 4, 3, false)->iSerialNum, 2);
    EXPECT_EQ(mgr.GetMapEventInfo(1, 2, 4, 3, false), nullptr);
    EXPECT_EQ(+mgr.GetMapEventInfo(1, 2, 4, 3, true)->iSerialNum, 1);
    // With the last argument true the draw runs over 1 to 10000, whatever the rates add up to.
    EXPECT_EQ(drawRanges().back(), std::make_pair(1, 10000));
    g_QA_TEST = true;
    EXPECT_EQ(+mgr.GetMapEventInfo(1, 2, 4, 3, true)->iSerialNum, 1);  // r = 0 without a draw
    EXPECT_EQ(drawRanges().size(), 3u);
    // This overload looks a row up by serial number alone and involves no draw.
    EXPECT_EQ(+mgr.GetMapEventInfo(3)->iMapKind, 5);
    EXPECT_EQ(mgr.GetMapEventInfo(4), nullptr);
    // Kind 99 may not share a file with other kinds: the mixed file is refused, while one made up
    // of 99 rows loads.
    root.putRecords("Data/mix.dat", std::vector<MAP_EVENT_INFO>{mapEvent(1, 99, 20), mapEvent(2, 3, 10)});
    EXPECT_FALSE(mgr.LoadMapEventInfo("Data/mix.dat"));
    root.putRecords("Data/any.dat", std::vector<MAP_EVENT_INFO>{mapEvent(1, 99, 20), mapEvent(2, 99, 10)});
    EXPECT_TRUE(mgr.LoadMapEventInfo("Data/any.dat"));
    // The value is a bit position in a 32-bit mask, so 32 is one past the last bit and the file is
    // refused.
    root.putRecords("Data/bit.dat", std::vector<MAP_EVENT_INFO>{mapEvent(1, 3, 20, 32)});
    EXPECT_FALSE(mgr.LoadMapEventInfo("Data/bit.dat"));
}

TEST_F(MissionTablesTest, MapWindowsNeverWrap) {
    // A row is map, opening hour and minute, closing hour and minute. Map 4 closes at 2:00, before
    // its opening at 22:00, so neither 23:30 nor 1:00 counts as open.
    root.putRecords("Data/rot.dat", std::vector<MAP_ROTATION_OPEN_TIME>{{4, 22, 0, 2, 0}, {5, 9, 0, 18, 0}});
    ASSERT_TRUE(mgr.LoadMapRotateOpenTime("Data/rot.dat"));
    EXPECT_FALSE(mgr.CheckMapRotateOpenTimeAt(4, 23, 30));
    EXPECT_FALSE(mgr.CheckMapRotateOpenTimeAt(4, 1, 0));
    // The closing minute is still inside the window: 18:00 passes and 18:01 does not.
    EXPECT_TRUE(mgr.CheckMapRotateOpenTimeAt(5, 18, 0));
    EXPECT_FALSE(mgr.CheckMapRotateOpenTimeAt(5, 18, 1));
    EXPECT_FALSE(mgr.CheckMapRotateOpenTimeAt(6, 12, 0));
    const int any = -1;
    // This call takes no time and so depends on the clock; -1 is accepted at any hour, which keeps
    // the expectation stable.
    EXPECT_TRUE(mgr.CheckMapRotateOpenTime(any));
}

TEST_F(MissionTablesTest, SeedLimits) {
    // The level cap is a global that the entry checks below read, so it is fixed at 100 for this
    // test and restored when the scope ends.
    testsupport::ScopedRestore<decltype(MAX_PLAYER_LEVEL)> savedCap(MAX_PLAYER_LEVEL);
    MAX_PLAYER_LEVEL = 100;
    LimitEquipInfo limit{};
    limit.Seed = 1;
    limit.CharacterMin = 1;
    limit.CharacterMax = 3;
    limit.SkillMin = 2;
    limit.SkillMax = 4;
    limit.SkillCount = 5;
    limit.SkillEmptyCheck = 1;
    limit.AccountMin = 10;
    limit.AccountMax = 20;
    limit.Active = 1;
    // Same limits with the active flag off, so any difference between seeds 1 and 2 comes from
    // that flag.
    LimitEquipInfo inactive = limit;
    inactive.Seed = 2;
    inactive.Active = 0;
    root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{limit, inactive});
    ASSERT_TRUE(mgr.LoadEquipLimitedInSeedData("Data/seed.dat"));
    // Both ends of the card range count, so 3 passes and 4 fails. The inactive seed 2 lets 5
    // through, and seed 7, which has no entry, is refused.
    EXPECT_TRUE(mgr.IsLimitEquipCard(1, 3));
    EXPECT_FALSE(mgr.IsLimitEquipCard(1, 4));
    EXPECT_TRUE(mgr.IsLimitEquipCard(2, 5));
    EXPECT_FALSE(mgr.IsLimitEquipCard(7, 1));
    // With 4 as third argument the last one is held against SkillCount, so 5 passes and 6 fails.
    // With 3 it is not looked at, and 99 passes.
    EXPECT_TRUE(mgr.IsLimitEquipSkill(1, 2, 4, 5));
    EXPECT_FALSE(mgr.IsLimitEquipSkill(1, 2, 4, 6));
    EXPECT_TRUE(mgr.IsLimitEquipSkill(1, 2, 3, 99));
    EXPECT_FALSE(mgr.IsLimitEquipSkill(1, -1, 0, 0));
    EXPECT_TRUE(mgr.IsLimitEquipSkillCount(1, 5));
    EXPECT_FALSE(mgr.IsLimitEquipSkillCount(1, 4));
    EXPECT_FALSE(mgr.IsCheckEmptySkillSlot(1, true));
    EXPECT_TRUE(mgr.IsCheckEmptySkillSlot(1, false));
    EXPECT_FALSE(mgr.IsCheckEmptySkillSlot(2, true));  // the active flag is not consulted here
    EXPECT_TRUE(mgr.IsCheckEmptySkillSlot(3, true));
    // An active seed gives its AccountMin, an inactive one gives 1, and a seed without an entry
    // gives 111, which is above the cap of 100.
    EXPECT_EQ(mgr.getEnterRoomAcountMinLevel(1), 10);
    EXPECT_EQ(mgr.getEnterRoomAcountMinLevel(2), 1);
    EXPECT_EQ(mgr.getEnterRoomAcountMinLevel(7), 111);
    EXPECT_FALSE(mgr.IsEnterRoomAccount(7, 10));
    EXPECT_TRUE(mgr.IsEnterRoomAccount(1, 20));
    EXPECT_FALSE(mgr.IsEnterRoomAccount(1, 21));
    // For an inactive seed the allowed levels run from 1 to the cap, both included; 0 and 101 fall
    // outside.
    for (int level : {1, 50, 100}) EXPECT_TRUE(mgr.IsEnterRoomAccount(2, level)) << level;
    EXPECT_FALSE(mgr.IsEnterRoomAccount(2, 0));
    EXPECT_FALSE(mgr.IsEnterRoomAccount(2, 101));
    EXPECT_EQ(mgr.GetLimitEquipSeedMap(7), nullptr);
    // The file names no seed 5, yet an entry exists with Active 0. Null is kept for a seed outside
    // the table, such as 7.
    ASSERT_NE(mgr.GetLimitEquipSeedMap(5), nullptr);
    EXPECT_EQ(+mgr.GetLimitEquipSeedMap(5)->Active, 0);
}

TEST_F(MissionTablesTest, ConsecutiveWinAndTutorialGroupsAndFlags) {
    // The middle field may be -1 or, as the other files here show, a value up to 7: 7 loads, while
    // 8 and 0 each cause a refusal.
    root.putRecords("Data/ce.dat", std::vector<_CONWIN_MODE_EVENT>{{1, -1, 0}, {2, 7, 3}});
    ASSERT_TRUE(mgr.LoadConWinEventValue("Data/ce.dat"));
    EXPECT_EQ(+mgr.GetConWinModeEvent(2)->value, 3);
    root.putRecords("Data/ce8.dat", std::vector<_CONWIN_MODE_EVENT>{{1, 8, 0}});
    EXPECT_FALSE(mgr.LoadConWinEventValue("Data/ce8.dat"));
    root.putRecords("Data/ce0.dat", std::vector<_CONWIN_MODE_EVENT>{{1, 0, 0}});
    EXPECT_FALSE(mgr.LoadConWinEventValue("Data/ce0.dat"));
    std::vector<_CONWIN_MODE_CP_REWARD> cp(18);
    for (int i = 0; i < 18; ++i) cp[i].finishType = i;
    root.putRecords("Data/cp.dat", cp);
    EXPECT_TRUE(mgr.LoadConWinModeCpReward("Data/cp.dat"));
    EXPECT_NE(mgr.GetConWinModeCpReward(17), nullptr);
    cp.pop_back();
    root.putRecords("Data/cp17.dat", cp);
    EXPECT_FALSE(mgr.LoadConWinModeCpReward("Data/cp17.dat"));
    // The first two rows share group 1 and grade 1. The first one wins, so 48 is stored and 50
    // cannot be found afterwards.
    root.putRecords("Data/tg.dat", std::vector<Interactive_TutorialGroup_OriData>{{1, 1, 48}, {1, 1, 50}, {1, 2, 49}});
    ASSERT_TRUE(mgr.LoadInteractiveTutorialGroup("Data/tg.dat"));
    EXPECT_EQ(+mgr.GetInteractiveTutorialGroup_Grade(1)->at(1), 48);
    EXPECT_TRUE(mgr.CheckInteractiveTutorialGroup_Index(1, 49));
    EXPECT_FALSE(mgr.CheckInteractiveTutorialGroup_Index(1, 50));
    EXPECT_FALSE(mgr.CheckInteractiveTutorialGroup_Index(2, 48));
    _NATIONAL_FLAG f{};
    f.flagIdx = 82;
    root.putRecords("Data/flag.dat", std::vector<_NATIONAL_FLAG>{f});
    ASSERT_TRUE(mgr.LoadNationalFlagData("Data/flag.dat"));
    const int korea = 82, other = 1;
    EXPECT_TRUE(mgr.CheckNationalFlag(korea));
    EXPECT_FALSE(mgr.CheckNationalFlag(other));
}

}  // namespace
