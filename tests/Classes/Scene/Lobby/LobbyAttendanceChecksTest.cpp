// The lobby's diamond attendance: when it is open, when it closes and what the player may do today.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "model/Account/SocialRecords.h"
#include "wire/NetProtocol.h"

namespace {

// The fixture builds one attendance progress with chosen counts and end times, which the tests
// then question through the lobby.
class LobbyAttendanceChecksTest : public lobbynotice::LobbyNoticeTest {
protected:
    // Loads a group of the given number of days and replaces any stored progress with a single new
    // one. It returns the record held by the global state, so a test can alter its fields in
    // place, but should fetch it again after another call.
    stCOMMON_ATTEND_PROGRESS* progress(int days, int attended, int rewards, int64_t expire, int64_t eventSeq = 0) {
        loadAttendGroup(days);
        COMMON_ATTEND_MYINFO my{};
        my.index = 1;
        my.rewardIdx = 1;
        my.attendCount = attended;
        my.rewardCount = rewards;
        my.expireTime = expire;
        my.EVENT_SEQ = eventSeq;
        g->clearCommonAttendProgress();
        g->addCommonAttendProgress(my);
        return g->getCommonAttendProgress(attend_type_dia);
    }
};

TEST_F(LobbyAttendanceChecksTest, NextAttendanceFollowsTheCountsAndTheRewards) {
    struct Case {
        int days, attended, rewards;
        // With countReward false only the days count: 3 of 7 leaves room, while 7 and 8 do not.
        // With it true, a full 7 days is still possible at 1 reward and no longer at 2.
        bool countReward, possible;
    } cases[] = {{7, 3, 0, false, true}, {7, 8, 0, false, false}, {7, 7, 1, true, true},
                 {7, 7, 2, true, false}, {7, 7, 0, false, false}};
    for (const Case& c : cases) {
        ASSERT_NE(progress(c.days, c.attended, c.rewards, kNow + 1000), nullptr);
        EXPECT_EQ(lobby->GetIsPossibleNextCommonAttendace(attend_type_dia, c.countReward), c.possible)
            << c.days << " " << c.attended << " " << c.rewards << " " << c.countReward;
    }
    // Without any progress the answer is false, not a failure.
    g->clearCommonAttendProgress();
    EXPECT_FALSE(lobby->GetIsPossibleNextCommonAttendace(attend_type_dia, false));
}

TEST_F(LobbyAttendanceChecksTest, CloseTimeTakesTheEarlierOfTheUserAndTheEventEnd) {
    addEvent(50, 77);  // its end: kNow + 100000
    const int64_t eventEnd = kNow + 100000;
    struct Case {
        // A user end of 0 counts as none, so the event's end applies. An event sequence of 0 means
        // no event is linked, so the user's end stands alone.
        int64_t user, seq, close;
    } cases[] = {{kNow + 500, 77, kNow + 500}, {kNow + 200000, 77, eventEnd}, {0, 77, eventEnd},
                 {kNow + 500, 0, kNow + 500}, {eventEnd, 77, eventEnd}};
    for (const Case& c : cases) {
        ASSERT_NE(progress(7, 1, 0, c.user, c.seq), nullptr);
        EXPECT_EQ(lobby->GetCommonAttendCloseTime(attend_type_dia), c.close) << c.user << " " << c.seq;
    }
}

TEST_F(LobbyAttendanceChecksTest, TodayDependsOnTheCalendarDayOfTheLastAttendance) {
    stCOMMON_ATTEND_PROGRESS* p = progress(7, 1, 0, kNow + 100000);
    ASSERT_NE(p, nullptr);
    // Taking off the remainder of 86400 rounds down to midnight, so the offsets below read as
    // times of that day.
    const int64_t dayStart = kNow - kNow % 86400;
    p->CommonAttendMyInfo.updateTime = dayStart + 60;
    // 86000 seconds is 23:53:20 on the same day, so it is refused; 86400 is the next midnight and
    // is allowed, although less than 24 hours have passed since 00:01.
    EXPECT_FALSE(lobby->GetIsPossibleCommonAttendaceToday(attend_type_dia, dayStart + 86000));
    EXPECT_TRUE(lobby->GetIsPossibleCommonAttendaceToday(attend_type_dia, dayStart + 86400));
    // An update time of 0 stands for no attendance yet, so any time of day is accepted.
    p->CommonAttendMyInfo.updateTime = 0;
    EXPECT_TRUE(lobby->GetIsPossibleCommonAttendaceToday(attend_type_dia, dayStart + 100));
    // The server zone shifts both times: 3 hours ahead puts 22:00 into the next day.
    g->setServerTimeZone(3);
    p->CommonAttendMyInfo.updateTime = dayStart + 60;
    // Shifted by 3 hours, the last attendance moves from 00:01 to 03:01 and stays in its day,
    // while 22:00 becomes 01:00 of the next. Without the shift both would fall on one day.
    EXPECT_TRUE(lobby->GetIsPossibleCommonAttendaceToday(attend_type_dia, dayStart + 22 * 3600));
    // The zone is set back because it lives in the global state and would move the day boundary
    // for later users.
    g->setServerTimeZone(0);
}

TEST_F(LobbyAttendanceChecksTest, ClosingCancelsEveryDayReminder) {
    stCOMMON_ATTEND_PROGRESS* p = progress(5, 1, 0, kNow + 1000);
    ASSERT_NE(p, nullptr);
    host::JavaSide* java = host::JavaSide::instance();
    // A group of 5 days owns the reminder ids 112 to 116. The extra 117 lies just past that range
    // and must survive, which catches a loop that runs one too far.
    for (int id = 112; id <= 116; ++id) java->sendNotification({id, 100, "t", "b", false});
    java->sendNotification({117, 100, "t", "b", false});
    lobby->DeleteAllDiaAttendaceEventPushAlarm();
    std::vector<int> left;
    for (const auto& n : java->getNotifications()) left.push_back(n.id);
    EXPECT_EQ(left, std::vector<int>{117});
}

TEST_F(LobbyAttendanceChecksTest, AttendanceCheckAnswerUpdatesThePlayersProgress) {
    enterLobby();
    stCOMMON_ATTEND_PROGRESS* p = progress(7, 1, 0, kNow + 100000);
    ASSERT_NE(p, nullptr);
    // The player's record is copied in at offset 12, behind the group at 4 and another number at
    // 8; the rest of the 68 bytes stays zero.
    std::vector<char> body(68, 0);
    lobbypanel::put<int32_t>(body, 4, 1);  // the group
    lobbypanel::put<int32_t>(body, 8, 2);
    COMMON_ATTEND_MYINFO my{};
    my.index = 1;
    my.rewardIdx = 1;
    my.attendCount = 2;
    my.updateTime = kNow;
    my.expireTime = kNow + 100000;
    std::memcpy(body.data() + 12, &my, sizeof my);
    receive(netid::SC_COMMON_ATTEND_CHECK_RESULT, body);
    // The record is fetched again because the answer may have replaced it, which would leave the
    // earlier pointer stale.
    p = g->getCommonAttendProgress(attend_type_dia);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CommonAttendMyInfo.attendCount, 2);
    EXPECT_EQ(p->CommonAttendMyInfo.updateTime, kNow);
}

}  // namespace
