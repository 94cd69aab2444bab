/*
 * Compares calendar, structure-flag and rule helpers with values worked out by hand. The reset and
 * mission-time tests run once for each zone at the end of their suite; their expected times come
 * from local(), which reads the same process zone as the helpers, so one table of dates fits both
 * zones. The date-number test instead fixes the device clock and changes the zone around it. The
 * remaining tests need no clock and use literal inputs, many of them on either side of a limit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "UtilTestSupport.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "model/Account/cGlobal.h"
#include "support/ScopedRestore.h"

namespace {

// Local seconds of a date in the current zone.
int64_t local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    // mktime reads the zone in force at the call, so this must run while the wanted Zone object is
    // alive. Zeroing the struct first leaves no field undefined.
    tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    // With -1 mktime works out for itself whether summer time applies. A fixed 0 would make 1 July
    // 00:00 in the Central European zone come out one hour late.
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}

// Builds a record in which the listed indexes are 1 and all other bytes 0. The indexes are not
// checked here, so callers must stay within stStruct.
stSTRUCT_INFO info(std::initializer_list<int> built) {
    stSTRUCT_INFO s;
    std::memset(&s, 0, sizeof s);
    for (int k : built) s.stStruct[k] = 1;
    return s;
}

// Every reset rule in UTC and in a zone with daylight saving.
class ResetTimes : public ::testing::TestWithParam<const char*> {
protected:
    // As a member it is constructed before the test body, so both the helper calls and the
    // expected local() values use the parameter's zone.
    utiltest::Zone zone{GetParam()};
};

// The comparison with the reset hour is strict: at 04:59:59 the next reset is 05:00 the same day,
// while at exactly 05:00:00 it is already tomorrow's.
TEST_P(ResetTimes, NextResetIsTodayBeforeTheHourElseTomorrow) {
    EXPECT_EQ(GetNextResetTime(5, local(2023, 11, 14, 4, 59, 59)), local(2023, 11, 14, 5));
    EXPECT_EQ(GetNextResetTime(5, local(2023, 11, 14, 5)), local(2023, 11, 15, 5));
    EXPECT_EQ(GetNextResetTime(0, local(2023, 7, 1, 12)), local(2023, 7, 2, 0));
    EXPECT_EQ(GetNextResetTime(5, local(2040, 6, 3, 1)), local(2040, 6, 3, 5)) << "past 2038";
}

// Each start is the local midnight that opens the day, the Monday week or the month. The dates in
// 2040 and 2041 lie beyond what a signed 32-bit count of seconds can hold.
TEST_P(ResetTimes, DayWeekAndMonthStarts) {
    EXPECT_EQ(GetResetTime(local(2023, 11, 14, 22, 13, 20)), local(2023, 11, 14));
    EXPECT_EQ(GetMidnightTime(local(2040, 3, 1, 23, 59, 59)), local(2040, 3, 1)) << "a 2040 date resets at its own midnight";
    // 2023-11-19 is a Sunday: its week began on Monday the 13th.
    EXPECT_EQ(GetResetTime_Monday(local(2023, 11, 19, 18)), local(2023, 11, 13));
    // The first second of a Monday belongs to the week it opens, not to the one before.
    EXPECT_EQ(GetResetTime_Monday(local(2023, 11, 13)), local(2023, 11, 13));
    EXPECT_EQ(GetResetTime_Monday(local(2023, 11, 15, 9)), local(2023, 11, 13));
    EXPECT_EQ(GetResetTime_Monthly1stDday(local(2024, 2, 29, 12)), local(2024, 2, 1));
    EXPECT_EQ(GetResetTime_Monthly1stDday(local(2041, 12, 31, 23)), local(2041, 12, 1));
    // Across a daylight-saving change the day's start is still local midnight.
    EXPECT_EQ(GetResetTime(local(2023, 3, 26, 12)), local(2023, 3, 26));
    // In the Central European zone this noon is 13 hours after midnight, and on 26 March only 11.
    // Taking 12 hours off would give 01:00 here and 23:00 of the previous day in March.
    EXPECT_EQ(GetResetTime(local(2023, 10, 29, 12)), local(2023, 10, 29));
}

// The second argument picks the period (1 day, 2 week, 3 month) and the third shifts the result by
// seconds.
TEST_P(ResetTimes, MissionResetsAndEnds) {
    const int64_t t = local(2023, 11, 15, 10);  // a Wednesday
    const long long none = 0, hours = 3600 * 6, negative = -1;
    EXPECT_EQ(GetMissionResetTime(t, 1, none), local(2023, 11, 15));
    EXPECT_EQ(GetMissionResetTime(t, 1, hours), local(2023, 11, 15) + 6 * 3600);
    // At 03:00 the 06:00 reset of the 15th has not happened yet, so the latest one is 06:00 on the
    // 14th.
    EXPECT_EQ(GetMissionResetTime(local(2023, 11, 15, 3), 1, hours), local(2023, 11, 14) + 6 * 3600);
    EXPECT_EQ(GetMissionResetTime(t, 2, none), local(2023, 11, 13));
    EXPECT_EQ(GetMissionResetTime(t, 3, none), local(2023, 11, 1));
    // An unknown period has no start to add to, so the offset comes back alone, here 21600.
    EXPECT_EQ(GetMissionResetTime(t, 9, hours), hours);
    // The value is 4294967356; cut to 32 bits it leaves 60, so the reset falls one minute after
    // midnight.
    const long long wide = (1LL << 32) + 60;  // only the low 32 bits count
    EXPECT_EQ(GetMissionResetTime(t, 1, wide), local(2023, 11, 15) + 60);

    EXPECT_EQ(GetMissionEndTime(t, 1, none), local(2023, 11, 15, 23, 59, 59));
    // With an offset of -1 the end moves to the following day and then back by one second:
    // 23:59:58 on the 16th, not on the 15th.
    EXPECT_EQ(GetMissionEndTime(t, 1, negative), local(2023, 11, 16, 23, 59, 59) - 1);
    EXPECT_EQ(GetMissionEndTime(t, 2, none), local(2023, 11, 19, 23, 59, 59));
    EXPECT_EQ(GetMissionEndTime(local(2023, 11, 19, 8), 2, none), local(2023, 11, 26, 23, 59, 59))
        << "on a Sunday the next one";
    // A monthly mission ends on the same day of the next month, with the year carried over, and
    // not at the last second of December.
    EXPECT_EQ(GetMissionEndTime(local(2023, 12, 15), 3, none), local(2024, 1, 15));
    EXPECT_EQ(GetMissionEndTime(t, 5, none), 0);
}

// The digits split as year, month, day, hour, minute and second in local time: 20400229123456 is
// 29 February 2040, 12:34:56. A number of another length, or a negative one, gives 0.
TEST_P(ResetTimes, FourteenDigitDates) {
    EXPECT_EQ(timeValueToEpoch(20190101000000LL), local(2019, 1, 1));
    EXPECT_EQ(timeValueToEpoch(20400229123456LL), local(2040, 2, 29, 12, 34, 56));
    EXPECT_EQ(timeValueToEpoch(2019010100000LL), 0) << "13 digits";
    EXPECT_EQ(timeValueToEpoch(201901010000000LL), 0) << "15 digits";
    EXPECT_EQ(timeValueToEpoch(-20190101000000LL), 0);
}

// Each cycle kind has its own span of indexes: weekdays take 0 to 6, alternating weeks 7 and 8,
// alternating months 9 and 10. Kinds 4 and 8 give 11 and 15 at time 0, and kinds outside the range
// give -1.
TEST_P(ResetTimes, CycleIndexes) {
    EXPECT_EQ(GetMissionCycleIndex(local(2023, 11, 19, 12), 1), 0) << "Sunday";
    EXPECT_EQ(GetMissionCycleIndex(local(2023, 11, 18, 12), 1), 6);
    EXPECT_EQ(GetMissionCycleIndex(0, 2), 7);
    EXPECT_EQ(GetMissionCycleIndex(604800, 2), 8);
    // 1209605 / 604800 is 2 whole weeks since the epoch, an even count, so the index is back at 7.
    EXPECT_EQ(GetMissionCycleIndex(604800 * 2 + 5, 2), 7);
    EXPECT_EQ(GetMissionCycleIndex(local(2023, 2, 10), 3), 9) << "February is month 1, odd";
    EXPECT_EQ(GetMissionCycleIndex(local(2023, 1, 10), 3), 10);
    EXPECT_EQ(GetMissionCycleIndex(0, 4), 11);
    EXPECT_EQ(GetMissionCycleIndex(0, 8), 15);
    EXPECT_EQ(GetMissionCycleIndex(0, 9), -1);
    EXPECT_EQ(GetMissionCycleIndex(0, 0), -1);
}

// The second value is a POSIX zone rule: one hour ahead of UTC, with summer time from the last
// Sunday of March to the last Sunday of October. Spelling the rule out avoids relying on an
// installed zone database.
INSTANTIATE_TEST_SUITE_P(Zones, ResetTimes, ::testing::Values("UTC", "CET-1CEST,M3.5.0,M10.5.0/3"));

// The date numbers read the device clock in the local zone (years since 1900, months from 0):
// 23:30 UTC on 12 February 2026 is already the 13th in Central Europe.
TEST(NowDates, ReadTheDeviceClockInTheLocalZone) {
    // The clock lives in the shared cGlobal, so it is taken out again at scope end; otherwise
    // later tests in the process would read the fixed time.
    testsupport::AtScopeEnd restore([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t{1770939000}; });  // 2026-02-12 23:30:00 UTC
    {
        utiltest::Zone zone{"UTC"};
        // Year 126, month 1 and day 12 pack as 126 * 10000 + 1 * 100 + 12.
        EXPECT_EQ(GetNowIntDate(), 1260112);
        // The hour and minute follow as four more digits: 1260112 * 10000 + 2330. Seconds are not
        // included.
        EXPECT_EQ(GetNowInt64DateTime(), 12601122330LL);
    }
    {
        utiltest::Zone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
        EXPECT_EQ(GetNowIntDate(), 1260113);
        // One hour ahead it is 00:30 on the 13th, so the time part is 0030 and its leading zeros
        // must survive in the packing.
        EXPECT_EQ(GetNowInt64DateTime(), 12601130030LL);
    }
}

// Walks one record through setting, clearing and comparing, then repeats the basics on
// stSTRUCT_CELL through the overloads. Indexes such as 7, 9 and -1 read as not built, and setting
// 7 changes nothing.
TEST(StructureFlags, BuildEmptyAndCompare) {
    stSTRUCT_INFO s = info({});
    EXPECT_TRUE(IsEmptyStruct(s));
    SetStructBuild(s, PROPERTY_VILLA);
    SetStructBuild(s, 7);  // ignored
    EXPECT_TRUE(IsStructBuild(s, PROPERTY_VILLA));
    EXPECT_FALSE(IsStructBuild(s, 7));
    EXPECT_FALSE(IsStructBuild(s, -1));
    EXPECT_TRUE(IsOnlyStructBuild(s, PROPERTY_VILLA));
    SetStructBuild(s, PROPERTY_LAND);
    EXPECT_FALSE(IsOnlyStructBuild(s, PROPERTY_VILLA));
    EXPECT_FALSE(IsOnlyStructBuild(s, 9));
    SetStructEmpty(s, PROPERTY_LAND);
    EXPECT_TRUE(IsStructSame(s, info({PROPERTY_VILLA})));
    EXPECT_FALSE(IsStructSame(s, info({PROPERTY_HOTEL})));
    s.stStruct[PROPERTY_HOTEL] = 2;  // only exactly 1 counts as built
    EXPECT_FALSE(IsStructBuild(s, PROPERTY_HOTEL));

    // A value-initialised cell has no flags set, so it must count as empty before the first build.
    stSTRUCT_CELL c{};
    EXPECT_TRUE(IsEmptyStruct(c));
    SetStructBuild(c, PROPERTY_LANDMARK);
    EXPECT_TRUE(IsOnlyStructBuild(c, PROPERTY_LANDMARK));
    stSTRUCT_CELL d{};
    EXPECT_FALSE(IsStructSame(c, d));
    SetStructBuild(d, PROPERTY_LANDMARK);
    EXPECT_TRUE(IsStructSame(c, d));
    SetStructEmpty(c, PROPERTY_LANDMARK);
    EXPECT_TRUE(IsEmptyStruct(c));
}

// A landmark needs flags 0 to 3 built and flag 4 at zero; info({0, 1, 2}) fails for want of flag
// 3.
TEST(StructureFlags, LandmarkAndWhatCanStillBeBuilt) {
    EXPECT_TRUE(CanBuildLandMark(info({0, 1, 2, 3})));
    EXPECT_FALSE(CanBuildLandMark(info({0, 1, 2})));
    stSTRUCT_INFO odd = info({0, 1, 2, 3});
    odd.stStruct[4] = 2;
    EXPECT_FALSE(CanBuildLandMark(odd)) << "a landmark flag of any value but 0 refuses";

    // GetCanBuildStruct adds flags to the caller's record without clearing it, so out is reset
    // before each call. On empty ground mode 1 offers flag 0 alone and mode 0 offers all five; the
    // result tells whether anything was added.
    stSTRUCT_INFO out = info({});
    EXPECT_TRUE(GetCanBuildStruct(info({}), 1, &out));
    EXPECT_TRUE(IsStructSame(out, info({0})));
    out = info({});
    EXPECT_TRUE(GetCanBuildStruct(info({}), 0, &out));
    EXPECT_TRUE(IsStructSame(out, info({0, 1, 2, 3, 4})));
    out = info({2});
    EXPECT_FALSE(GetCanBuildStruct(info({0, 1, 2, 3, 4}), 0, &out));
    EXPECT_TRUE(IsStructSame(out, info({2}))) << "flags already set stay, nothing added";
    out = info({});
    EXPECT_FALSE(GetCanBuildStruct(info({0}), 2, &out)) << "mode 2 considers only the land";
    // Without a record to fill the answer is false, even though an empty plot has something to
    // build.
    EXPECT_FALSE(GetCanBuildStruct(info({}), 0, nullptr));
}

TEST(GameRules, KindsAndChannels) {
    for (int c = 0; c < 20; ++c) {
        const bool expected = c == 2 || c == 4 || c == 5 || c == 10 || c == 13 || c == 14 || c == 16 || c == 17;
        EXPECT_EQ(IS_RECV_ALL_CURRENCY(c), expected) << c;
    }
    for (int t : {0, 6, 7, 27, 38, 48, 49, 61, 63}) EXPECT_TRUE(CheckItemTypeToCurrency(t)) << t;
    for (int t : {1, 2, 3, 26, 62, 64}) EXPECT_FALSE(CheckItemTypeToCurrency(t)) << t;
    EXPECT_TRUE(IsWendSNS(6));
    EXPECT_TRUE(IsWendSNS(7));
    EXPECT_FALSE(IsWendSNS(11));
    EXPECT_TRUE(IsWendGuest(7));
    EXPECT_FALSE(IsWendGuest(6));
    EXPECT_TRUE(IsVestanSNS(11));
    EXPECT_FALSE(IsVestanSNS(7));
    int only = 0, term = 0;
    // Each accepted kind adds 1, so the totals catch a kind added to or dropped from the rules
    // that the single checks below would miss.
    for (int k = 0; k < 200; ++k) {
        only += IsOnlyEvent(k);
        term += IsTermEvent(k);
    }
    EXPECT_EQ(only, 21);
    EXPECT_EQ(term, 7);
    EXPECT_TRUE(IsOnlyEvent(100));
    EXPECT_TRUE(IsTermEvent(129));
    EXPECT_FALSE(IsOnlyEvent(5));
}

TEST(GameRules, FamilyBits) {
    // The types are bit masks: 0x06 & 0x02 is 2, while 0x04 & 0x02 is 0.
    EXPECT_TRUE(IsFamilyPlayTimeType(0x06, 0x02));
    EXPECT_FALSE(IsFamilyPlayTimeType(0x04, 0x02));
    int word = 0;
    SetFamilyPermit(word, FM_PERMIT_KICK, true);
    SetFamilyPermit(word, FM_PERMIT_GRADE, true);
    // Kick is bit 3 and grade bit 7, so the word is 8 + 128 = 136. Taking kick away must leave
    // 128, with the other permission untouched.
    EXPECT_EQ(word, (1 << 3) | (1 << 7));
    EXPECT_TRUE(CheckFamilyPermit(word, FM_PERMIT_KICK));
    EXPECT_FALSE(CheckFamilyPermit(word, FM_PERMIT_INVITE));
    SetFamilyPermit(word, FM_PERMIT_KICK, false);
    EXPECT_EQ(word, 1 << 7);
}

TEST(GameRules, MissionKindsGradesAndCounters) {
    // The kind follows from the id divided by 100000000: 299999999 gives 2, the weekly kind, and
    // 99999999 gives 0, no kind. From 9 upwards all the ids tried are item missions.
    struct Case {
        long long id;
        MISSION_TYPE type;
    } cases[] = {{-5, MISSION_TYPE_NONE},          {99999999, MISSION_TYPE_NONE},   {100000000, MISSION_TYPE_DAILY},
                 {299999999, MISSION_TYPE_WEEK},   {700000000, MISSION_TYPE_ALL},   {799999999, MISSION_TYPE_ALL},
                 {800000000, MISSION_TYPE_FAMILY}, {899999999, MISSION_TYPE_FAMILY}, {900000000, MISSION_TYPE_ITEM},
                 {99000000000LL, MISSION_TYPE_ITEM}};
    for (const Case& c : cases) EXPECT_EQ(GetMissionType(c.id), c.type) << c.id;

    // The amounts sit on both sides of the limits: 4999999 is still level 1 and 5000000 is level
    // 2. Negative money stays at level 1, and the upper limits need 64 bits.
    struct Grade {
        long long money;
        int level;
    } grades[] = {{-1, 1}, {4999999, 1}, {5000000, 2}, {19999999, 2}, {99999999, 3}, {100000000, 4},
                  {999999999, 5}, {2999999999LL, 6}, {9999999999LL, 7}, {49999999999LL, 8}, {50000000000LL, 9}};
    for (const Grade& g : grades) EXPECT_EQ(GetLevel(g.money), g.level) << g.money;

    // No games played gives 0 instead of a division by zero. Otherwise it is wins over all games
    // in percent: 1 / (1 + 3) is 25.
    EXPECT_DOUBLE_EQ(GetWinPro(0, 0), 0);
    EXPECT_DOUBLE_EQ(GetWinPro(1, 3), 25);
    EXPECT_DOUBLE_EQ(GetWinPro(2147483647, 2147483647), 50) << "no overflow in the sum";
    // The unsigned difference 5 - 0xFFFFFFF0 wraps to 21 elapsed units, which passes a limit of 20
    // but not one of 22.
    EXPECT_TRUE(CheckTimeOut(5, 0xFFFFFFF0u, 20)) << "across the wrap";
    EXPECT_FALSE(CheckTimeOut(5, 0xFFFFFFF0u, 22));
    EXPECT_TRUE(CheckDatFileCount(0, nullptr, false));
}

}  // namespace
