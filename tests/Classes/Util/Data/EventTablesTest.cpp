/*
 * Checks the tables behind attendance, daily bonus, gamble, resale, package, crane and bingo
 * events by writing records to files, loading them and querying the item manager. The rows are
 * chosen around the edges of each lookup, such as the first and last second of a period, a
 * repeated key, an inactive row or an index that starts at 1 in the file and at 0 in the call.
 * Time and random draws are supplied by the tests, so results do not depend on the real clock or
 * on chance. Where a test loads a file again, the later expectations rest on that second load.
 */
#include <string>

#include "ItemTablesTestSupport.h"
#include "model/Account/cGlobal.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "support/ScopedRestore.h"

namespace {

class EventTablesTest : public itemtest::ItemTablesTest {};

_ATTEND_REWARD_INFO attendRow(int attendIndex, int group, int joinCount) {
    _ATTEND_REWARD_INFO r = datatest::zeroed<_ATTEND_REWARD_INFO>();
    r.attendIndex = attendIndex;
    r.groupId = group;
    r.joinCount = joinCount;
    return r;
}

TEST_F(EventTablesTest, AttendanceDaysWrapAt28) {
    // Group 20 has four rows with join counts 4, 5, 6 and 2, so the number of rows and the highest
    // join count differ.
    root.putRecords("Data/AttendanceReward.dat",
                    std::vector<_ATTEND_REWARD_INFO>{attendRow(1, 10, 1), attendRow(28, 20, 4), attendRow(2, 20, 5),
                                                     attendRow(3, 20, 6), attendRow(4, 20, 2)});
    ASSERT_TRUE(mgr.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    const struct {
        // The day is reduced to a cycle of 28 in which remainder 0 means day 28: 56 and 0 both
        // read index 28, and 29 reads index 1. The join count returned is that of the matching
        // row.
        int day, group, joinCount;
    } cases[] = {{28, 20, 4}, {56, 20, 4}, {0, 20, 4}, {29, 10, 1}, {1, 10, 1}};
    for (const auto& c : cases) {
        int joinCount = -1;
        const auto* group = mgr.GetAttendRewardGroup_StartTerm(c.day, joinCount);
        ASSERT_NE(group, nullptr) << c.day;
        // EXPECT_EQ binds its arguments by reference. The unary plus makes a temporary value
        // first, so no reference to the record's own field is formed.
        EXPECT_EQ(+group->front().groupId, c.group) << c.day;
        EXPECT_EQ(joinCount, c.joinCount) << c.day;
    }
    int joinCount = -1;
    // No row has attendance index 5, so there is no group to return.
    EXPECT_EQ(mgr.GetAttendRewardGroup_StartTerm(5, joinCount), nullptr);
    // A group of four rows answers no join count above four, even one that a row carries.
    EXPECT_EQ(mgr.GetAttendRewardInfo(20, 5), nullptr);
    ASSERT_NE(mgr.GetAttendRewardInfo(20, 4), nullptr);
    EXPECT_EQ(+mgr.GetAttendRewardInfo(20, 4)->attendIndex, 28);
    // This overload looks up by attendance index alone, while the one with two arguments takes a
    // group and a join count.
    EXPECT_EQ(+mgr.GetAttendRewardInfo(3)->groupId, 20);
}

TEST_F(EventTablesTest, DailyBonusGameOfHighestPriorityActiveNow) {
    // Times are written as decimal digits, year down to second, so they must go through
    // timeValueToEpoch before seconds can be added or subtracted.
    const int64_t start = 20260101000000LL, end = 20260201000000LL;
    auto set = [&](int group, int state, int priority, int64_t to) {
        _DAILY_BONUS_GAME g = datatest::zeroed<_DAILY_BONUS_GAME>();
        g.GroupID = group;
        g.State = state;
        g.Priority = priority;
        g.StartTime = start;
        g.EndTime = to;
        return g;
    };
    // Set 7 has the highest priority but state 0, so it must not win at any of the moments tested.
    // Set 9 is next with priority 8 and ends halfway through the period.
    root.putRecords("Data/BonusSet.dat", std::vector<_DAILY_BONUS_GAME>{set(2, 1, 3, end), set(5, 1, 3, end), set(7, 0, 9, end),
                                                                         set(9, 1, 8, 20260115000000LL)});
    EXPECT_EQ(mgr.GetDailyBonusGameNow(), nullptr);  // not loaded yet
    ASSERT_TRUE(mgr.LoadDailyBonusGameSetTable("Data/BonusSet.dat"));
    const int64_t mid = timeValueToEpoch(20260115000000LL);
    EXPECT_EQ(+mgr.GetDailyBonusGameAt(mid - 1)->GroupID, 9);
    EXPECT_EQ(+mgr.GetDailyBonusGameAt(mid)->GroupID, 2);  // set 9 ends now; equal priorities: the smaller id
    EXPECT_EQ(mgr.GetDailyBonusGameAt(timeValueToEpoch(start) - 1), nullptr);
    // The end time itself is already outside the period, and so is the second before the start.
    EXPECT_EQ(mgr.GetDailyBonusGameAt(timeValueToEpoch(end)), nullptr);
}

TEST_F(EventTablesTest, TheDailyBonusGameOfNowFollowsTheDeviceClock) {
    const int64_t start = 20260101000000LL, end = 20260201000000LL;
    _DAILY_BONUS_GAME g = datatest::zeroed<_DAILY_BONUS_GAME>();
    g.GroupID = 4;
    g.State = 1;
    g.StartTime = start;
    g.EndTime = end;
    root.putRecords("Data/BonusSet.dat", std::vector<_DAILY_BONUS_GAME>{g});
    ASSERT_TRUE(mgr.LoadDailyBonusGameSetTable("Data/BonusSet.dat"));
    int64_t now = timeValueToEpoch(start) - 1;
    // The guard takes the test clock away again on every way out, including a failed ASSERT. It is
    // declared after now, so it is destroyed first, before the variable that the clock refers to
    // is gone.
    testsupport::AtScopeEnd restore([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    // The clock captures now by reference, so changing the variable below moves the device time
    // without installing a new clock.
    cGlobal::sharedClass()->setDeviceClock([&now] { return now; });
    EXPECT_EQ(mgr.GetDailyBonusGameNow(), nullptr);
    // Moves from one second before the start to the start itself, which already belongs to the
    // period.
    now += 1;
    ASSERT_NE(mgr.GetDailyBonusGameNow(), nullptr);
    EXPECT_EQ(+mgr.GetDailyBonusGameNow()->GroupID, 4);
    now = timeValueToEpoch(end);
    EXPECT_EQ(mgr.GetDailyBonusGameNow(), nullptr);
}

TEST_F(EventTablesTest, DailyBonusRewardsBySlot) {
    auto reward = [](int group, int slot, int index) {
        _DAILY_BONUS_GAME_REWARD r = datatest::zeroed<_DAILY_BONUS_GAME_REWARD>();
        r.GroupID = group;
        r.CardSlot = slot;
        r.Index = index;
        return r;
    };
    root.putRecords("Data/dailyReward.dat",
                    std::vector<_DAILY_BONUS_GAME_REWARD>{reward(1, 1, 10), reward(1, 4, 11), reward(1, 4, 12)});
    ASSERT_TRUE(mgr.LoadDailyBonusGameRewardTable("Data/dailyReward.dat"));
    // Slots count from 1 in the file and from 0 in the lookup: file slot 4 is asked for as 3, and
    // asking for 4 is out of range.
    ASSERT_NE(mgr.GetDailyBonusGameRewardVector(1, 3), nullptr);
    EXPECT_EQ(mgr.GetDailyBonusGameRewardVector(1, 3)->size(), 2u);
    EXPECT_EQ(mgr.GetDailyBonusGameRewardVector(1, 4), nullptr);
    EXPECT_EQ(mgr.GetDailyBonusGameRewardVector(2, 0), nullptr);
    EXPECT_NE(mgr.GetDailyBonusGameReward(1, 3, 12), nullptr);
    // Reward 12 exists in group 1 but under another slot, so the index alone is not enough to find
    // it.
    EXPECT_EQ(mgr.GetDailyBonusGameReward(1, 0, 12), nullptr);
    // File slot 5 is beyond the four slots, and the load is refused rather than the row skipped.
    root.putRecords("Data/dailyReward.dat", std::vector<_DAILY_BONUS_GAME_REWARD>{reward(1, 5, 10)});
    EXPECT_FALSE(mgr.LoadDailyBonusGameRewardTable("Data/dailyReward.dat"));
}

TEST_F(EventTablesTest, GambleDrawEntriesAreSortedRunningSums) {
    auto row = [](int stock, int scissors, int rock, int paper) {
        RPS_WIN_LOSE_DATA r = datatest::zeroed<RPS_WIN_LOSE_DATA>();
        r.itemStockID = stock;
        r.scissorsProb = scissors;
        r.rockProb = rock;
        r.paperProb = paper;
        return r;
    };
    root.putRecords("Data/gambleWinLoseData.dat", std::vector<RPS_WIN_LOSE_DATA>{row(1, 30, 30, 40), row(2, 50, 20, 30), row(3, 5, 5, 5)});
    ASSERT_TRUE(mgr.LoadRPSWinLoseData("Data/gambleWinLoseData.dat"));
    const struct {
        int stock;
        // Hands are 0 scissors, 1 rock, 2 paper, sorted by rising probability and then summed.
        // Stock 2 has 50, 20, 30, which becomes rock 20, paper 20 + 30 = 50, scissors 100. Equal
        // probabilities, as in stock 1, keep the order of the hands.
        int hands[3], values[3];
    } cases[] = {{1, {0, 1, 2}, {30, 60, 100}}, {2, {1, 2, 0}, {20, 50, 100}}, {3, {0, 1, 2}, {5, 10, 15}}};
    for (const auto& c : cases) {
        const RPS_PROBABILITY* draw = mgr.GetRPSProbability(c.stock, 0);
        ASSERT_NE(draw, nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(draw->entry[i].hand, c.hands[i]) << c.stock << " " << i;
            EXPECT_EQ(draw->entry[i].value, c.values[i]) << c.stock << " " << i;
        }
        // The total is the last running sum and need not be 100: stock 3 ends at 15, so a draw has
        // to use totProb as its range.
        EXPECT_EQ(draw->totProb, c.values[2]);
    }
    EXPECT_EQ(mgr.GetRPSProbability(1, 1), nullptr);
    EXPECT_NE(mgr.GetRPSWinLoseData(2, 0), nullptr);
}

TEST_F(EventTablesTest, EventResaleFindsTheActiveLevel) {
    // The fields are item, grade, level and active flag. The rows in the file are deliberately out
    // of level order.
    auto card = [](int level, int active) { return _EVENT_RESELL_CARD{20001, 2, level, active}; };
    root.putRecords("Data/EventResellCard.dat",
                    std::vector<_EVENT_RESELL_CARD>{card(5, 1), card(3, 0), card(9, 1), card(8, 1), _EVENT_RESELL_CARD{20001, 3, 1, 1}});
    ASSERT_TRUE(mgr.LoadEventResellCard("Data/EventResellCard.dat"));
    // With true the search goes upwards to the nearest active level: 8 is chosen for 7 although 9
    // stands earlier in the file. With false it goes downwards and finds 5.
    EXPECT_EQ(+mgr.GetEventResellInfo(20001, 2, 7, true)->Level, 8);
    EXPECT_EQ(+mgr.GetEventResellInfo(20001, 2, 7, false)->Level, 5);
    // The upward search is strict, so level 9 does not answer for 9 itself.
    EXPECT_EQ(mgr.GetEventResellInfo(20001, 2, 9, true), nullptr);
    EXPECT_EQ(mgr.GetEventResellInfo(20001, 2, 4, false), nullptr);  // level 3 is inactive
    root.putRecords("Data/EventResellSkill.dat", std::vector<_EVENT_RESELL_SKILL>{{7, 2, 1}, {7, 6, 1}, {7, 4, 1}});
    ASSERT_TRUE(mgr.LoadEventResellSkill("Data/EventResellSkill.dat"));
    // The skill overload follows the same rule on EnchantNum without a grade: from 3, upwards
    // gives 4 and not 6, and downwards gives 2.
    EXPECT_EQ(+mgr.GetEventResellInfo(7, 3, true)->EnchantNum, 4);
    EXPECT_EQ(+mgr.GetEventResellInfo(7, 3, false)->EnchantNum, 2);
}

TEST_F(EventTablesTest, CommonAttendanceReadsDaysOnlyForActiveRows) {
    auto attend = [](int index, int day, int onoff) {
        COMMON_ATTEND a = datatest::zeroed<COMMON_ATTEND>();
        a.index = index;
        a.day = day;
        a.onoff = onoff;
        return a;
    };
    // A row is active when it is switched on and also has a day count. The first lacks the switch
    // and the second the days, so neither calls for the day file.
    root.putRecords("Data/Attend.dat", std::vector<COMMON_ATTEND>{attend(1, 7, 0), attend(2, 0, 1)});
    root.put("Data/AttendDay.dat", "bad");
    EXPECT_TRUE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));  // the day file is not read
    EXPECT_TRUE(mgr.GetCommonAttendGroup().empty());

    root.putRecords("Data/Attend.dat", std::vector<COMMON_ATTEND>{attend(1, 7, 1)});
    // Now a row is active, so the day file is read, and its three stray bytes make the whole load
    // fail.
    EXPECT_FALSE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
    COMMON_ATTEND_DAY day = datatest::zeroed<COMMON_ATTEND_DAY>();
    day.rewardIdx = 1;
    day.day = 3;
    day.reward[0].stockid = 20001;
    root.putRecords("Data/AttendDay.dat", std::vector<COMMON_ATTEND_DAY>{day});
    ASSERT_TRUE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
    // Only the first reward of day 3 has a stock id, so the count is 1. A day without a row counts
    // 0.
    EXPECT_EQ(mgr.GetCommonAttendRewardCount(1, 3), 1);
    EXPECT_EQ(mgr.GetCommonAttendRewardCount(1, 4), 0);
    // Reward positions start at 1, so position 1 is reward[0], and 0 is refused.
    EXPECT_NE(mgr.GetCommonAttendReward(1, 3, 1), nullptr);
    EXPECT_EQ(mgr.GetCommonAttendReward(1, 3, 2), nullptr);  // its stock id is 0
    EXPECT_EQ(mgr.GetCommonAttendReward(1, 3, 0), nullptr);
    // The same reward index and day twice is an error here; the load fails instead of keeping one
    // of the rows.
    root.putRecords("Data/AttendDay.dat", std::vector<COMMON_ATTEND_DAY>{day, day});
    EXPECT_FALSE(mgr.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
}

TEST_F(EventTablesTest, PackageRewardRowsComeInFourteens) {
    auto rows = [](int n) {
        std::vector<PackageTicketReward> out;
        for (int i = 0; i < n; ++i) {
            PackageTicketReward r = datatest::zeroed<PackageTicketReward>();
            // Rows 0 to 13 form key 1 with days 1 to 14, and rows 14 to 27 form key 2. The last
            // row, i = 27, gets key 1 + 1 = 2 and day 13 + 1 = 14.
            r.rewardKey = 1 + i / 14;
            r.day = i % 14 + 1;
            out.push_back(r);
        }
        return out;
    };
    root.putRecords("Data/packticketreward.dat", rows(28));
    ASSERT_TRUE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
    EXPECT_NE(mgr.GetPackageTicketRewardInfo(2, 14), nullptr);  // key 214
    // The fifteenth row opens a second key with a single day, and an incomplete set of fourteen
    // refuses the file.
    root.putRecords("Data/packticketreward.dat", rows(15));
    EXPECT_FALSE(mgr.LoadFixPackageRewardInfo("Data/packticketreward.dat"));
}

TEST_F(EventTablesTest, TermEventsAndCraneDraw) {
    auto term = [](int kind, int group, int join, int item) {
        TERM_DAILY_EVENT_ROW r = datatest::zeroed<TERM_DAILY_EVENT_ROW>();
        r.eventKind = kind;
        r.group = group;
        r.item.JOIN_COUNT = join;
        r.item.REWARD_ITEM = item;
        return r;
    };
    root.putRecords("Data/TermDailyRewardEvent.dat",
                    std::vector<TERM_DAILY_EVENT_ROW>{term(2, 3, 1, 100), term(2, 3, 1, 101), term(2, 3, 2, 102)});
    ASSERT_TRUE(mgr.LoadTermDailyRewardEventInfo("Data/TermDailyRewardEvent.dat"));
    // Join counts are counted, not rows: the three rows hold join counts 1, 1 and 2, so the result
    // is 2.
    EXPECT_EQ(mgr.GetTermRewardItemInfoCount(2, 3), 2);
    // The argument order differs from the count above: here it is kind, join count, group, so 2,
    // 1, 3 means group 3 and join count 1.
    EXPECT_EQ(+mgr.GetTermDailyRewardItemInfo(2, 1, 3)->REWARD_ITEM, 100);  // the first row stays
    EXPECT_EQ(mgr.GetTermRewardItemInfoCount(2, 4), 0);
    root.put("Data/TermDailyRewardEvent.dat", std::string(46, '\0'));
    EXPECT_FALSE(mgr.LoadTermDailyRewardEventInfo("Data/TermDailyRewardEvent.dat"));

    auto crane = [](int key, int weight) {
        _EVENT_CRANE_SPACIAL_PULLOUT c = datatest::zeroed<_EVENT_CRANE_SPACIAL_PULLOUT>();
        c.key = key;
        c.weight = weight;
        return c;
    };
    root.putRecords("Data/EventCraneSpacialPullOut.dat", std::vector<_EVENT_CRANE_SPACIAL_PULLOUT>{crane(9, 60), crane(4, 40)});
    ASSERT_TRUE(mgr.LoadEventCraneSpacialPullOut("Data/EventCraneSpacialPullOut.dat"));
    // Supplies the next four draws. Key 4 covers 1 to 40 and key 9 covers 41 to 100, so 40 and 41
    // test the boundary; 101 lies past the total weight and gives 0, meaning no key.
    fixDraws({40, 41, 100, 101});
    EXPECT_EQ(mgr.GetEventCraneSpacialPullOutRate(), 4);  // ascending key: 4 first
    EXPECT_EQ(mgr.GetEventCraneSpacialPullOutRate(), 9);
    EXPECT_EQ(mgr.GetEventCraneSpacialPullOutRate(), 9);
    EXPECT_EQ(mgr.GetEventCraneSpacialPullOutRate(), 0);
    // The range requested runs from 1 to the sum of the weights, 40 + 60 = 100. A range from 0
    // would give the first key one chance too many.
    EXPECT_EQ(drawRanges().front(), std::make_pair(1, 100));
}

TEST_F(EventTablesTest, BingoAndKeyedLookups) {
    BINGO_COMPLETE_REWARD b = datatest::zeroed<BINGO_COMPLETE_REWARD>();
    b.groupID = 3;
    b.bingoAcheiveCnt = 2;
    root.putRecords("Data/BingoCompleteReward.dat", std::vector<BINGO_COMPLETE_REWARD>{b});
    ASSERT_TRUE(mgr.LoadBingoCompleteReward("Data/BingoCompleteReward.dat"));
    EXPECT_NE(mgr.FindBingoCompleteReward(3, 2), nullptr);
    // The achieved count has to match exactly; group 3 exists, but a count of 1 does not fall
    // through to the reward for 2.
    EXPECT_EQ(mgr.FindBingoCompleteReward(3, 1), nullptr);
    EXPECT_EQ(mgr.FindBingoRewardGroup(4), nullptr);

    L45_MULTI_ATTEND_REWARD_INFO m = datatest::zeroed<L45_MULTI_ATTEND_REWARD_INFO>();
    m.attendKind = 3;
    m.attendIndex = 2;
    root.putRecords("Data/MultiAttendanceReward.dat", std::vector<L45_MULTI_ATTEND_REWARD_INFO>{m});
    ASSERT_TRUE(mgr.LoadMultiAttendDataInfo("Data/MultiAttendanceReward.dat"));
    EXPECT_NE(mgr.GetMultiAttendReward(3, 2), nullptr);  // key 20003
    // The key is index × 10000 + kind, so swapping the arguments asks for 3 × 10000 + 2 = 30002,
    // which is not filed.
    EXPECT_EQ(mgr.GetMultiAttendReward(2, 3), nullptr);

    TICKET_GROW t = datatest::zeroed<TICKET_GROW>();
    t.iteminfoUID = 60001;
    t.nVipGrade = 4;
    root.putRecords("Data/TicketGrow.dat", std::vector<TICKET_GROW>{t});
    ASSERT_TRUE(mgr.Load_Ticket_Grow_Data("Data/TicketGrow.dat"));
    EXPECT_NE(mgr.get_ticket_grow(60001, 4), nullptr);

    EVENT_MACOU_REWARD macou = datatest::zeroed<EVENT_MACOU_REWARD>();
    macou.Step = 2;
    macou.Index = 7;
    root.putRecords("Data/Macou.dat", std::vector<EVENT_MACOU_REWARD>{macou});
    ASSERT_TRUE(mgr.LoadEventMacouReward("Data/Macou.dat"));
    // The caller passes the finished key, step × 1000 + index: 2 × 1000 + 7 = 2007.
    EXPECT_NE(mgr.GetEventMacouReward(2007), nullptr);
}

}  // namespace
