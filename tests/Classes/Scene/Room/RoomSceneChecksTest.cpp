// The room scene's start rules, leave timer and the room messages of seats, ready states and the
// master, read from the buttons, the requests sent and the room record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "RoomSceneFixture.h"
#include "engine/Scheduler.h"
#include "wire/MatchRecords.h"
#include "wire/NetProtocol.h"

namespace {

using roomtest::RoomSceneTest;
using roomtest::val;

// Sets up a room record by seats, lets the scene build its buttons from it, then feeds in server
// messages or time and reads the outcome from the buttons, the requests sent and the record. The
// order matters: makeRoom resets the seats and ready states, so states and teams are set after it,
// and build comes after those because the buttons are derived from them. Tests that count requests
// clear the record after build, leaving out whatever the setup sent.
class RoomSceneChecks : public RoomSceneTest {
protected:
    void build() {
        room->UpdateRoomScene();
        room->UpdateButton();
    }
    static std::vector<char> ready(int32_t seat, uint8_t state) {
        std::vector<char> b(18, 0);
        std::memcpy(b.data(), &seat, 4);
        b[4] = static_cast<char>(state);
        return b;
    }
    // The scheduler finds an entry by its target and method, so a newly made callback on the same
    // global object matches the one that was scheduled.
    bool leaveTimerScheduled() const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            engine::Callback<float>(g, &cGlobal::scheduleRoomSceneOutRoom));
    }
    // Counts only the requests carrying the given state, so a ready and an unready are told apart.
    // The size is checked first, as a short body has no state byte to read.
    int readyRequests(uint8_t state) {
        int n = 0;
        for (const auto& b : sent(netid::CS_READY))
            if (b.size() >= sizeof(stCS_READY_INFO) && static_cast<uint8_t>(b[offsetof(stCS_READY_INFO, readyState)]) == state) ++n;
        return n;
    }
};

TEST_F(RoomSceneChecks, AMatchedTeamRoomOfTwoNeverStartsButMayAskForRandoms) {
    makeRoom(false, 1, 4, 2);
    readyAll();
    build();
    // Everyone is ready, yet two of four seats are free: the start stays shut and the random
    // request is open to fill them.
    EXPECT_FALSE(enabled("<btn>start"));
    EXPECT_TRUE(enabled("<btn>random"));
}

TEST_F(RoomSceneChecks, AFullTeamRoomWithThreeOnOneTeamCannotStart) {
    makeRoom(true, 1, 4, 4);
    readyAll();
    // The room is full and all are ready, so the three against one split is the only thing left to
    // refuse the start. The two a side split below changes nothing else.
    setTeams({1, 1, 1, 2});
    EXPECT_FALSE(cRoomScene::checkAllReady());
    setTeams({1, 1, 2, 2});
    EXPECT_TRUE(cRoomScene::checkAllReady());
}

TEST_F(RoomSceneChecks, ARoomOfFriendsRunsNoLeaveTimer) {
    makeRoom(true, 0, 2, 2);
    readyAll();
    build();
    EXPECT_TRUE(room->CheckStartEnable());
    EXPECT_FALSE(leaveTimerScheduled());
    EXPECT_FALSE(alertShown());
}

TEST_F(RoomSceneChecks, AReadyGuestUnreadiesBeforeLeavingWhenTheStartTimesOut) {
    // Master 2001 is the guest in seat 1, which makes me a guest in seat 0.
    makeRoom(false, 0, 2, 2, 2001);
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    build();
    receive(netid::SC_START_TIMEOUT, {});
    clearSent();
    // The timer's step is called directly, twelve times with one second each, to pass the leave
    // limit without running the scheduler.
    for (int i = 0; i < 12; ++i) room->updateCheckOutRoom(1.0f);
    std::vector<int> order;
    // The link is flushed before the list is walked, so late requests are in it. One list for both
    // ids keeps their relative order, which separate lookups by id would lose.
    for (const gamepeer::PeerMessage& m : (link.flushed(), link.peer.Received()))
        if (m.id == netid::CS_READY || m.id == netid::CS_ASK_OUTROOM) order.push_back(m.id);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), netid::CS_READY);
    EXPECT_EQ(order.back(), netid::CS_ASK_OUTROOM);
    EXPECT_EQ(g->getKickUserDesc(), 1);
}

TEST_F(RoomSceneChecks, BecomingMasterWhileReadySendsUnreadyOnce) {
    makeRoom(false, 0, 4, 3, 2001);
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    build();
    clearSent();
    // The body holds the new master's number at 4, the seat at 8 and the user id at 12.
    std::vector<char> body(20, 0);
    const int32_t unum = 5, seat = 0;
    const int64_t uid = kMe;
    std::memcpy(body.data() + 4, &unum, 4);
    std::memcpy(body.data() + 8, &seat, 4);
    std::memcpy(body.data() + 12, &uid, 8);
    receive(netid::SC_MASTER, body);
    EXPECT_EQ(g->getMasterPlayerUID(), kMe);
    EXPECT_EQ(val(g->getRoomInfo()->userUID), kMe);
    EXPECT_EQ(readyRequests(READY_STATE_NONE), 1);
    // A master id that no seat holds is ignored.
    const int64_t stranger = 9999;
    std::memcpy(body.data() + 12, &stranger, 8);
    receive(netid::SC_MASTER, body);
    EXPECT_EQ(g->getMasterPlayerUID(), kMe);
}

TEST_F(RoomSceneChecks, AnEntryWithoutASeatInAFullRoomAndALeaveOfSeatZeroChangeNothing) {
    makeRoom(false, 0, 2, 2);
    build();
    std::vector<char> entry(8 + 2707, 0);
    // Seat -1 means the entry names no seat, and with two of two seats taken there is none to
    // give, so the count must stay 2.
    const int32_t none = -1;
    std::memcpy(entry.data() + 4, &none, 4);
    receive(netid::SC_ENTERING, entry);
    EXPECT_EQ(val(g->getRoomInfo()->NowUserNum), 2);
    std::vector<char> leave(16, 0);
    const int32_t seat = 0;
    const int64_t uid = kMe;
    std::memcpy(leave.data() + 4, &seat, 4);
    std::memcpy(leave.data() + 8, &uid, 8);
    receive(netid::SC_LEAVING, leave);
    EXPECT_EQ(val(g->getRoomInfo()->NowUserNum), 2);
    EXPECT_EQ(val(g->getRoomInfo()->PlayerInfo[0].bExist), 1);
}

}  // namespace

#include "screens/Room/cRoomUserSlot.h"

namespace {

TEST_F(RoomSceneChecks, TheMastersSeatShowsNoReadyMark) {
    makeRoom(false, 0, 4, 2);
    state(client(0), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    build();
    cRoomUserSlot* mine = room->getSlot(0);
    ASSERT_NE(mine, nullptr);
    // Both the record and this call say ready, and the master's seat must still show no mark.
    mine->SetReady(READY_STATE_READY);
    EXPECT_FALSE(visible(mine, "<scene>ready"));
    EXPECT_FALSE(visible(mine, "<scene>ready_d"));
    EXPECT_FALSE(visible(mine, "<scene>loading"));
    cRoomUserSlot* guest = room->getSlot(1);
    ASSERT_NE(guest, nullptr);
    // The same call on a guest's seat does show the mark, which proves that the layout has one and
    // that the master's was held back on purpose.
    guest->SetReady(READY_STATE_READY);
    EXPECT_TRUE(visible(guest, "<scene>ready"));
    guest->SetReady(READY_STATE_LOADING);
    EXPECT_TRUE(visible(guest, "<scene>loading"));
}

TEST_F(RoomSceneChecks, ASecondChatBalloonReplacesTheFirst) {
    makeRoom(false, 0, 4, 2);
    build();
    cRoomUserSlot* slot = room->getSlot(1);
    ASSERT_NE(slot, nullptr);
    slot->SetChat("one");
    engine::Node* first = slot->getChildByTag(177);
    if (!first) GTEST_SKIP() << "no chat balloon layout";
    slot->SetChat("two");
    int balloons = 0;
    // Counted over all children, because a lookup by tag returns a single match and would not
    // reveal a second balloon.
    for (engine::Node* child : slot->getChildren())
        if (child->getTag() == 177) ++balloons;
    EXPECT_EQ(balloons, 1);
    // Seventy frames of 0.1 s make seven seconds, after which the balloon has removed itself.
    frames(70, 0.1f);
    EXPECT_EQ(slot->getChildByTag(177), nullptr);
}

}  // namespace
