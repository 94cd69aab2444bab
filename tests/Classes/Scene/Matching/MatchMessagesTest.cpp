// The matchmaking conversation over the loopback game peer: the requests of the match scene,
// the server's channel and room answers and the room handed over.
#include <poll.h>

#include "screens/InGame/EnterRoomInfo.h"
#include "model/InGame/GameOverRecords.h"
#include "MatchFixture.h"
#include "screens/Room/cRoomScene.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"
#include "support/WallGuard.h"
#include "wire/RoomMessages.h"

namespace matchtest {
namespace {

class MatchMessagesTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The peer is connected before the scene is entered, so requests the scene sends on entry
        // already have a receiver.
        ASSERT_TRUE(link.connect());
        match = enterMatch();
        ASSERT_NE(match, nullptr);
    }

    // A frame of zero length lets the client handle and send messages without moving any animation
    // or timer; then the peer takes its turn.
    void frame() {
        engine::Director::getInstance()->mainLoop(0.0f);
        link.peer.Pump();
    }
    // Sleeps until either end of the connection can be read or the time is up. Ends without a
    // valid descriptor are left out, and the result is ignored because the callers run a frame and
    // look again.
    void waitForTraffic(int ms) {
        std::vector<pollfd> fds;
        if (clClientSocket* socket = link.net->getGameSocket(); socket && socket->GetDescriptor() >= 0)
            fds.push_back({socket->GetDescriptor(), POLLIN, 0});
        if (link.peer.ClientDescriptor() >= 0) fds.push_back({link.peer.ClientDescriptor(), POLLIN, 0});
        poll(fds.data(), fds.size(), ms);
    }
    gamepeer::ReplayResult replay(const std::string& name) {
        gamepeer::ReplayDriver driver;
        // One step of the replay is a frame, a wait of up to 20 ms for the answer and a second
        // frame to handle it.
        driver.frame = [this] {
            frame();
            waitForTraffic(20);
            frame();
        };
        // Scene time passes only here, by the milliseconds the script asks for, turned into
        // seconds.
        driver.advance = [](int ms) { engine::Director::getInstance()->mainLoop(ms / 1000.0f); };
        gamepeer::ReplayRunner runner(link.peer, driver);
        return runner.Run(gamepeer::ReplayScript::Load(std::string(::testsupport::fixturePath("/matching/")) + name));
    }
    // Sends a message and runs frames until the scenes have seen it: a marker sent after it
    // (an id nobody handles) has been taken, and messages are handled in order.
    void deliver(int id, const void* body, int length) {
        // A failed assertion returns from deliver alone; the calling test goes on.
        ASSERT_TRUE(link.peer.Send(id, body, length));
        // The two markers alternate, so the marker of the previous call, still the last packet
        // received, cannot end the wait too early. The first call uses 4991, the next 4990.
        marker = marker == kMarkerA ? kMarkerB : kMarkerA;
        ASSERT_TRUE(link.peer.Send(marker));
        // The guard limits the wait in real time, so a lost message ends in the assertion below
        // and not in an endless loop.
        testsupport::WallGuard guard;
        while (!guard.expired() && link.net->getLastRecvPacketID() != marker) {
            frame();
            if (link.net->getLastRecvPacketID() != marker) waitForTraffic(5);
        }
        ASSERT_EQ(link.net->getLastRecvPacketID(), marker);
        // One more frame lets the scenes act on what the handlers have just stored.
        frame();
    }
    void command(const char* name) { match->OnCommand(nullptr, const_cast<char*>(name)); }
    void expectReplay(const std::string& name) {
        const gamepeer::ReplayResult result = replay(name);
        EXPECT_TRUE(result.ok) << name << ":" << result.line << " " << result.message;
    }
    // The room scene was asked for: a room on another map than the last one loaded goes
    // through the in-game loading first, which the scene manager decides.
    bool inRoomScene() {
        // The transition is finished first; until then the current scene id could still be the old
        // one.
        testsupport::finishSceneTransition();
        const SCENE now = scenes->getCurSceneID();
        return now == SCENE_ROOM || now == SCENE_INGAMELOADING;
    }

    static constexpr int kMarkerA = 4990;
    static constexpr int kMarkerB = 4991;
    int marker = kMarkerA;
    cMatchScene* match = nullptr;
};

TEST_F(MatchMessagesTest, AutomaticSoloMatchCreatesItsRoomAfterTheChannelEntry) {
    command("<btn>Match1");
    command("<btn>4p");
    expectReplay("automatch_solo_create.replay");
    // The replay covers the messages; from here on the test looks at the state they left behind.
    EXPECT_TRUE(inRoomScene());
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_EQ(g->getNowGroupNo(), 1);
    EXPECT_EQ(g->getNowChannelNo(), 2);
    // The create intent is used up once the room is created, so a later channel entry does not
    // create another.
    EXPECT_FALSE(g->getAutoCreateRoom());
    EXPECT_EQ(g->getMasterPlayerUID(), kMe);
    EXPECT_EQ(g->getRoomInfo()->RoomNum, 12);
    EXPECT_TRUE(g->getMatchModeMulti());
    EXPECT_TRUE(g->getIsFirstAcceptRoom());
    // My seat of the stored room (my server number is now 0, the room's first).
    EXPECT_EQ(g->getRoomInfo()->PlayerInfo[0].bExist, 1);
    EXPECT_EQ(link.count(3002), 0) << "a solo room picks no team";
}

TEST_F(MatchMessagesTest, AutomaticTeamMatchIsADualControlRequestForFourAndPicksTeamOne) {
    command("<btn>Match1");
    command("<btn>PlayTeam3");
    expectReplay("automatch_team_create.replay");
    EXPECT_TRUE(inRoomScene());
    EXPECT_EQ(cGlobal::sharedClass()->getSelectGameType(), 1);
}

TEST_F(MatchMessagesTest, AutomaticMatchIntoAnExistingRoomJoinsItOnceTheChannelIsEntered) {
    command("<btn>Match1");
    command("<btn>random");
    expectReplay("automatch_join.replay");
    // -1 means no pending room. Room number and key are cleared together, so an old key cannot go
    // with a new room.
    EXPECT_EQ(cGlobal::sharedClass()->getAutoJoinRoomNum(), -1);
    EXPECT_EQ(cGlobal::sharedClass()->getAutoJoinRoomNumUniqueKey(), -1);
}

TEST_F(MatchMessagesTest, FriendMatchSendsAnEmptyRequestAndCreatesASecretRoomInTheSameChannel) {
    // The player already stands in group 1, channel 2, the channel in which the replay expects the
    // room.
    cGlobal::sharedClass()->setNowGroupNo(1);
    cGlobal::sharedClass()->setNowChannelNo(2);
    command("<btn>Match2");
    command("<btn>PlaySolo2");
    expectReplay("friendmatch_create.replay");
}

// The current channel but a create flag still goes through the channel entry; 4006 with both
// a room to join and the create flag joins and leaves the create flag for later.
TEST_F(MatchMessagesTest, ChannelEntryJoinsBeforeItCreates) {
    cGlobal* g = cGlobal::sharedClass();
    g->setNowGroupNo(1);
    g->setNowChannelNo(2);
    // Group 1 and channel 2 are the current ones, so only createFlag gives a reason for the
    // channel entry, seen as message 2804.
    CSC_AUTO_MATCH_ROOM_INFO matched{};
    matched.roomUniqueKey = 900;
    matched.createFlag = 1;
    matched.groupNum = 1;
    matched.channelNum = 2;
    deliver(4302, &matched, sizeof matched);
    EXPECT_FALSE(link.waitFor(2804).empty());
    EXPECT_TRUE(g->getAutoCreateRoom());
    g->setAutoJoinRoomNum(9);
    g->setAutoJoinRoomNumUniqueKey(44);
    // The zeroed record has result 0, which is an accepted entry; the refusals in the next test
    // carry other values.
    stSC_ENTERCHAN entry{};
    entry.groupNum = 1;
    entry.channelNum = 2;
    deliver(4006, &entry, sizeof entry);
    EXPECT_FALSE(link.waitFor(2806).empty());
    EXPECT_TRUE(g->getAutoCreateRoom());
    // The absence of 2805 proves something only after all that was sent has arrived, hence the
    // flush before the count.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(2805), 0);
}

TEST_F(MatchMessagesTest, RefusedChannelEntryShowsTheReasonAndForgetsTheIntent) {
    // Results 1 to 4 have a text of their own, and 7 stands for other codes and gets the general
    // one. The fixture's text table lacks these keys, and the box is expected to show the key
    // itself.
    const struct {
        int32_t result;
        const char* key;
    } cases[] = {{1, "s6983"}, {2, "s6984"}, {3, "s6985"}, {4, "s6986"}, {7, "s2122"}};
    cGlobal* g = cGlobal::sharedClass();
    for (const auto& c : cases) {
        // Each refusal clears both intents, so they are set again for every case.
        g->setAutoCreateRoom(true);
        g->setAutoJoinRoomNum(3);
        stSC_ENTERCHAN entry{};
        entry.result = c.result;
        deliver(4006, &entry, sizeof entry);
        ASSERT_FALSE(boxTexts().empty()) << c.result;
        // Boxes of earlier cases may still be in the scene; the newest is the last child.
        EXPECT_EQ(boxTexts().back(), c.key) << c.result;
        EXPECT_FALSE(g->getAutoCreateRoom());
        EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
    }
    EXPECT_TRUE(link.flushed());
    // Neither a create (2805) nor a join (2806) may follow a refusal.
    EXPECT_EQ(link.count(2805) + link.count(2806), 0);
}

// ---- the room handed over (4008) ----

ENTERROOMINFO roomOf(int64_t master, std::initializer_list<std::tuple<int64_t, uint8_t, uint8_t>> seats) {
    // Builds a waiting team room from (user, team, dual control) triples. Seats are filled from
    // index 0 and the rest stay zero, so a user's place in the list is the seat index the tests
    // expect.
    ENTERROOMINFO info{};
    info.roomInfo.RoomNum = 21;
    info.roomInfo.userUID = master;
    info.roomInfo.cTeamFlag = 1;
    info.roomInfo.State = 0;
    info.roomInfo.MaxUserNum = 4;
    info.roomInfo.nUniqueKey = 321;
    int i = 0;
    for (const auto& seat : seats) {
        info.userInfo[i].userUID = std::get<0>(seat);
        PLAYSTATE state{};
        state.Team = std::get<1>(seat);
        state.cDualControl = std::get<2>(seat);
        // playState holds raw bytes, so the state is copied in as bytes and not assigned.
        std::memcpy(info.playState[i], &state, sizeof state);
        ++i;
    }
    return info;
}

TEST_F(MatchMessagesTest, TeamChoiceOnEnteringAWaitingTeamRoom) {
    // Together the cases show the rule: team 1 is taken while it holds fewer than two players,
    // even at 1 to 0, and team 2 once it holds two.
    const struct {
        const char* why;
        ENTERROOMINFO info;
        int myIndex;
        char team;
    } cases[] = {
        // A dual-control player listed twice: the second piece is neither master nor me; the
        // teams stand 1:1, so the pair goes to team 1.
        {"dual pair at 1:1", roomOf(50, {{50, 1, 0}, {kMe, 0, 1}, {kMe, 0, 2}, {60, 2, 0}}), 1, 1},
        {"team 1 holds two", roomOf(50, {{50, 1, 0}, {60, 1, 0}, {kMe, 0, 0}}), 2, 2},
        {"team 1 holds one", roomOf(50, {{50, 1, 0}, {kMe, 0, 0}}), 1, 1},
    };
    for (const auto& c : cases) {
        // The link's count runs on over the cases, so each case waits for one message more than
        // before.
        const int before = link.count(3002);
        deliver(4008, &c.info, sizeof c.info);
        ASSERT_FALSE(link.waitFor(3002, before + 1).empty()) << c.why;
        const std::vector<char> body = link.waitFor(3002, before + 1);
        // Nine bytes: the account number at 0, the team at 4 and the seat at 5. The seat is not
        // aligned, which is why the fields are copied out.
        ASSERT_EQ(body.size(), 9u) << c.why;
        int32_t unum = 0, seat = 0;
        std::memcpy(&unum, body.data(), 4);
        std::memcpy(&seat, body.data() + 5, 4);
        EXPECT_EQ(unum, kMyUNum) << c.why;
        EXPECT_EQ(body[4], c.team) << c.why;
        // For the dual pair in seats 1 and 2 this is seat 1, the first piece.
        EXPECT_EQ(seat, c.myIndex) << c.why;
        EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), 50) << c.why;
        EXPECT_EQ(cInGameHelper::sharedClass()->getMyPosPNum(), c.myIndex) << c.why;
        EXPECT_EQ(cGlobal::sharedClass()->getRoomInfo()->RoomNum, 21) << c.why;
    }
    EXPECT_TRUE(inRoomScene());
}

TEST_F(MatchMessagesTest, RoomWithoutMasterOrWithMeAsMasterIsLeftAtOnce) {
    const struct {
        const char* why;
        ENTERROOMINFO info;
        bool dual;
        bool leaves;
    } cases[] = {
        {"master missing", roomOf(99, {{50, 1, 0}, {kMe, 0, 0}}), false, true},
        {"me missing", roomOf(50, {{50, 1, 0}, {60, 0, 0}}), false, true},
        {"I would be master", roomOf(kMe, {{kMe, 0, 0}, {60, 0, 0}}), false, true},
        // Only the second piece carries the master's id: it is skipped, so no master is found.
        {"master only as second piece", roomOf(50, {{kMe, 0, 0}, {50, 0, 2}}), false, true},
        {"master with dual control", roomOf(kMe, {{kMe, 0, 1}, {kMe, 0, 2}}), true, false},
    };
    for (const auto& c : cases) {
        cGlobal::sharedClass()->setDualMode(c.dual);
        // Set to 0 beforehand, so that the -1 expected after leaving must come from this message.
        cGlobal::sharedClass()->setMasterPlayerUID(0);
        const int before = link.count(2807);
        deliver(4008, &c.info, sizeof c.info);
        EXPECT_TRUE(link.flushed());
        // 2807 is the request to leave. The difference to the count before the message gives 1 or
        // 0 for this case alone.
        EXPECT_EQ(link.count(2807) - before, c.leaves ? 1 : 0) << c.why;
        if (c.leaves) {
            EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), -1) << c.why;
        }
    }
}

// A room record one byte short is refused before it is read.
TEST_F(MatchMessagesTest, ShortRoomRecordIsIgnored) {
    const ENTERROOMINFO info = roomOf(50, {{50, 1, 0}, {kMe, 0, 0}});
    // The contents are those of a valid room; only the length is wrong, so nothing but the length
    // check can reject it.
    deliver(4008, &info, sizeof info - 1);
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(3002) + link.count(2807), 0);
    EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_MATCH);
}

// The matching scene's route table holds each message's least body: one byte less is dropped
// before its handler runs, with one log line naming the message and the bytes it needs.
TEST_F(MatchMessagesTest, ABodyShorterThanItsMessagesLeastIsDroppedWithOneLogLine) {
    // least is the smallest body that would be accepted; the loop sends one byte less.
    const struct {
        netid::eNET_PACKET_ID id;
        int least;
    } cases[] = {
        {netid::SC_ENTERCHAN, 8},
        {netid::SC_CREATEROOM, static_cast<int>(sizeof(ROOMINFO))},
        {netid::SC_ACCEPT_ENTERROOM, static_cast<int>(sizeof(ENTERROOMINFO))},
        {netid::SC_CREATE_IN_CHANNEL, 8},
        {netid::CSC_AUTO_MATCH_ROOM_INFO_ID, 24},
        {netid::CSC_SET_MAP_ROTATION, 8},
        {netid::SC_RESET_TERM, 4},
        {netid::SC_DUAL_DECK_REFUSED, 8},
    };
    for (const auto& c : cases) {
        // The body is all zeros and has a valid message id, so its length is the only cause for
        // the drop.
        const std::vector<char> body(static_cast<size_t>(c.least - 1), 0);
        // A new capture for each case keeps the lines of earlier messages out of the count.
        engine::ScopedLogCapture logs;
        deliver(c.id, body.data(), static_cast<int>(body.size()));
        const std::string line = "cMatchScene: message " + std::to_string(c.id) + " has " +
                                 std::to_string(c.least - 1) + " body bytes, " + std::to_string(c.least) +
                                 " needed; dropped";
        EXPECT_TRUE(logs.contains(line)) << logs.text();
        // The log line names the scene once, so counting the name counts the lines, and a second
        // complaint would show.
        size_t lines = 0;
        for (size_t at = logs.text().find("cMatchScene"); at != std::string::npos;
             at = logs.text().find("cMatchScene", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << logs.text();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_MATCH) << c.id;
    }
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(3002) + link.count(2807), 0);
    // The short reset message must leave the term at one day, 24 × 3600 = 86400 seconds.
    EXPECT_EQ(TERM_REWARD_EVENT_ONDAY_RESET_TERM, 86400);
}

// ---- rotation and reset term ----

TEST_F(MatchMessagesTest, RotationMessageStoresBothDaysAndRefreshesTheCarousel) {
    // The body is two 32-bit counts, today's and tomorrow's, followed by the records of 80 bytes,
    // today's first.
    std::vector<char> body(8);
    const int32_t counts[2] = {1, 1};
    std::memcpy(body.data(), counts, sizeof counts);
    // Today all kinds are disabled but 1 and 2, which are active, and 4, whose state 0 is listed
    // as inactive. Disabled kinds are not listed at all.
    const MAP_ROTATION_IN_DAY today = rotation(0, eMAP_ROTATION_DISABLE, {{1, 1}, {2, 1}, {4, 0}});
    const MAP_ROTATION_IN_DAY tomorrow = rotation(0, eMAP_ROTATION_IN_DAY);
    body.insert(body.end(), reinterpret_cast<const char*>(&today), reinterpret_cast<const char*>(&today) + 80);
    body.insert(body.end(), reinterpret_cast<const char*>(&tomorrow), reinterpret_cast<const char*>(&tomorrow) + 80);
    deliver(8179, body.data(), static_cast<int>(body.size()));
    // The store is keyed by day: 0 is today and 1 is tomorrow.
    EXPECT_EQ(cGlobal::sharedClass()->getMapRotationInDay()->count(0), 1u);
    EXPECT_EQ(cGlobal::sharedClass()->getMapRotationInDay()->count(1), 1u);
    // Inactive first, then the active ones, the random map last.
    EXPECT_EQ(listedKinds(), (std::vector<int>{4, 1, 2, 18}));
    // Three kinds from the rotation and the random map 18, which is not among the record's kinds 0
    // to 17.
    EXPECT_EQ(match->getMapSelectLayer()->getItemCount(), 4);
}

TEST_F(MatchMessagesTest, RotationCountsBeyondTheBodyAreRefused) {
    // One record is stored beforehand, so a refused message that cleared the store would show as
    // size 0.
    cGlobal::sharedClass()->getMapRotationInDay()->insert({0, rotation(0, 1)});
    // In turn: two records announced and one sent, one for tomorrow and none sent, a negative
    // count, and counts whose sum 1 + 0x7fffffff no longer fits into 32 signed bits.
    const struct {
        int32_t today, tomorrow;
        size_t records;
    } cases[] = {{2, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {1, 0x7fffffff, 1}};
    for (const auto& c : cases) {
        // The body has exactly the records of the case after its 8 bytes of counts, whatever the
        // counts claim.
        std::vector<char> body(8 + c.records * 80);
        std::memcpy(body.data(), &c.today, 4);
        std::memcpy(body.data() + 4, &c.tomorrow, 4);
        deliver(8179, body.data(), static_cast<int>(body.size()));
        EXPECT_EQ(cGlobal::sharedClass()->getMapRotationInDay()->size(), 1u) << c.today << " " << c.tomorrow;
    }
}

TEST_F(MatchMessagesTest, ResetTermIsGivenInMinutes) {
    // The term is a global that other tests read, so its value is put back at the end of the test.
    testsupport::ScopedRestore<decltype(TERM_REWARD_EVENT_ONDAY_RESET_TERM)> term(TERM_REWARD_EVENT_ONDAY_RESET_TERM);
    const int32_t minutes = 90;
    deliver(8180, &minutes, sizeof minutes);
    // The message gives minutes and the global holds seconds: 90 × 60 = 5400.
    EXPECT_EQ(TERM_REWARD_EVENT_ONDAY_RESET_TERM, 5400);
}

}  // namespace
}  // namespace matchtest
