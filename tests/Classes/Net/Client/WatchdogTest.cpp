/*
 * Drives the client's guards against a dead connection in simulated time: the check made once a
 * second for silence and changed network status, and the time-out that a request arms. One fixture
 * steps seconds by calling the tick and the check directly, the other sends requests and runs
 * frames. Both begin with a connected game socket and judge the outcome by the client's state, the
 * current scene and the disconnect reports. The remaining tests cover the request throttle and the
 * wait indicators that requests bring up.
 */
#include <string>
#include <vector>

#include "NetClientFixture.h"
#include "support/DisconnectReports.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "support/SceneTransition.h"

namespace netclient {
namespace {

using testsupport::disconnectReports;

// The rules are on from the global scheduler's start after login (RecvTime = a non-zero tick).
class Watchdog : public NetClient {
protected:
    void SetUp() override {
        NetClient::SetUp();
        connectGame();
        // The clock has to leave 0 before Play, which stamps RecvTime with the current tick. A
        // stamp of 0 would switch the rules off.
        ticks(3);
        cStaticScheduler::sharedClass()->Play();
        ASSERT_EQ(net->getRecvTime(), 3u);
    }
    // One second: the client's tick, then the scheduler's network check.
    void second() {
        // The tick goes first, so after n calls the check has seen a silence of n.
        net->updateOneScePorcessPacket(1.0f);
        cStaticScheduler::sharedClass()->CheckNetworkState();
    }
    bool lowNetworkShown() { return scenes->getCurScene()->getChildByTag(cNet::kLowNetworkTag) != nullptr; }
};

TEST_F(Watchdog, SilenceShowsTheLowNetworkNoticeThenGivesUp) {
    // The rows sit on both sides of each limit: the notice is absent at 14 and there at 15, the
    // socket open at 25 and closed at 26. Silence is counted from SetUp and carries over from row
    // to row, so the values must rise. The notice value of the closed row is not compared.
    const struct {
        int silence;
        bool notice;
        bool open;
    } steps[] = {{14, false, true}, {15, true, true}, {25, true, true}, {26, false, false}};
    int done = 0;
    for (const auto& step : steps) {
        while (done < step.silence) {
            second();
            ++done;
        }
        EXPECT_EQ(net->checkServerScoket(), step.open) << step.silence;
        if (step.open) {
            EXPECT_EQ(lowNetworkShown(), step.notice) << step.silence;
        }
    }
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_FORCE_CLOSE);
    // Giving up closes the master socket too and sets RecvTime back to 0, which turns the silence
    // rule off.
    EXPECT_FALSE(net->checkMasterScoket());
    EXPECT_EQ(net->getGameSocket(), nullptr);
    EXPECT_EQ(net->getRecvTime(), 0u);
    ASSERT_FALSE(disconnectReports().empty());
    // The number at the end tells the causes apart: 2 is silence, 1 a changed network status.
    EXPECT_EQ(disconnectReports().back(), "CheckNetworkState() 2");
}

TEST_F(Watchdog, AMessageRemovesTheLowNetworkNotice) {
    for (int i = 0; i < 15; ++i) second();
    ASSERT_TRUE(lowNetworkShown());
    ASSERT_TRUE(peer.Send(4010));
    // The message crosses a real socket, so frames run until it has been handled.
    ASSERT_TRUE(frameUntil([&] { return !lowNetworkShown(); }));
    EXPECT_EQ(net->getRecvTime(), net->getTotalTickCount());
}

TEST_F(Watchdog, HeartbeatGoesOutAfterEightSilentTicksThenEverySeven) {
    std::vector<int> sentAt;
    // The peer never answers, so the silence keeps growing. Stopping at 23 stays below the 26 at
    // which the connection is given up.
    for (int silence = 1; silence <= 23; ++silence) {
        // Taken before the step, so that a heartbeat sent within it is the one waited for.
        int before = peerCount(100);
        second();
        if (net->getLastHeartBestSendTime() == net->getTotalTickCount()) {
            ASSERT_TRUE(peerSees(100, before + 1)) << silence;
            sentAt.push_back(silence);
        }
    }
    EXPECT_EQ(sentAt, (std::vector<int>{8, 15, 22}));
}

TEST_F(Watchdog, NetworkStatusMustDifferOnThreeTicksInARow) {
    // The count of changed readings goes 1, 2, then back to 0 on the WIFI reading, then 1, 2, 3.
    // Without that reset the first reading of the second run would already close the socket.
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    second();
    second();
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    second();
    EXPECT_TRUE(net->checkServerScoket());
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    second();
    second();
    EXPECT_TRUE(net->checkServerScoket());
    second();
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_FORCE_CLOSE);
    ASSERT_FALSE(disconnectReports().empty());
    EXPECT_EQ(disconnectReports().front(), "CheckNetworkState() 1");
}

// The count of changed readings is not reset on firing: the new status is stored, so a fourth
// reading of it is an equal reading that clears the count and closes nothing more; two changed
// readings after it close nothing either.
TEST_F(Watchdog, AFourthReadingOfTheNewStatusDoesNothingMore) {
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    for (int i = 0; i < 3; ++i) second();
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_EQ(cStaticScheduler::sharedClass()->getNetworkState(), ZQ_NETWORK_MOBILE);
    second();
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    second();
    second();
    // The socket is closed by now and could not show a second firing, so the reports are counted.
    int fired = 0;
    for (const std::string& where : disconnectReports())
        if (where == "CheckNetworkState() 1") ++fired;
    EXPECT_EQ(fired, 1);
}

// Reply time-outs run on the director's clock.
class ReplyTimeout : public NetClient {
protected:
    void SetUp() override {
        NetClient::SetUp();
        connectGame();
    }
    void advance(float seconds) {
        // Whole frames of at most 0.5 s, as the main loop would step.
        while (seconds > 0) {
            // 25.5 s becomes 51 frames of 0.5 s. A remainder below 0.5 would run as one shorter
            // last frame.
            float dt = seconds < 0.5f ? seconds : 0.5f;
            frame(dt);
            seconds -= dt;
        }
    }
};

TEST_F(ReplyTimeout, SecondRequestDoesNotMoveTheFirstDeadline) {
    send(3000);
    advance(10.0f);
    send(3001);
    // This makes 24.5 s since the first request, just short of the deadline, and one second more
    // passes it. Had the second request restarted the timer, nothing would be due until about 35
    // s.
    advance(14.5f);
    EXPECT_EQ(net->getTimeOutCount(), 0);
    advance(1.0f);
    EXPECT_EQ(net->getTimeOutCount(), 1);
    EXPECT_FALSE(net->isTimeOutRunning());
}

TEST_F(ReplyTimeout, AnAnswerStopsTheTimerAndClearsTheCount) {
    send(3000);
    // One time-out comes first, so the count has a 1 for the answer to clear.
    advance(25.5f);
    ASSERT_EQ(net->getTimeOutCount(), 1);
    send(3000);
    ASSERT_TRUE(net->isTimeOutRunning());
    ASSERT_TRUE(peer.Send(4010));
    ASSERT_TRUE(frameUntil([&] { return !scene(SCENE_LOBBY)->received.empty(); }));
    EXPECT_FALSE(net->isTimeOutRunning());
    EXPECT_EQ(net->getTimeOutCount(), 0);
}

TEST_F(ReplyTimeout, FifthConsecutiveTimeOutShowsItsOwnNotice) {
    // A time-out of 3000 does not close the game socket by itself, so the count can climb over one
    // connection. No answer may come in between, as it would set the count back to 0. The fifth
    // time-out closes the socket.
    for (int i = 1; i <= 5; ++i) {
        send(3000);
        advance(25.5f);
        ASSERT_EQ(net->getTimeOutCount(), i);
        if (i < 5) {
            EXPECT_NE(net->getDisconnectType(), cNet::DISCONNECT_TIMEOUT_LIMIT) << i;
        }
    }
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_TIMEOUT_LIMIT);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getSceneName(), "server_notice2");
    EXPECT_EQ(notice()->getTitle(), "[sc1096]");
    EXPECT_FALSE(net->checkServerScoket());
    ASSERT_FALSE(disconnectReports().empty());
    EXPECT_EQ(disconnectReports().back(), "cNet::timeoutPacket 4");
}

TEST_F(ReplyTimeout, OutcomeDependsOnTheRequestAndTheComputerPlay) {
    // There are three outcomes: back to the lobby with the game socket closed, closed with the
    // scene unchanged, or nothing at all. Computer play can change the outcome for the same id:
    // 2805 leads to the lobby without it and does nothing with it.
    const struct {
        int id;
        bool aiPlay;
        int notice;  // -1: none
        SCENE scene;
        bool gameOpen;
    } cases[] = {
        {2805, false, cNet::DISCONNECT_ROOM_TIMEOUT, SCENE_LOBBY, false},
        {2906, false, cNet::DISCONNECT_ROOM_TIMEOUT, SCENE_LOBBY, false},
        {6043, false, cNet::DISCONNECT_NO_CONNECTION, SCENE_INGAME, false},
        {2800, false, cNet::DISCONNECT_NO_CONNECTION, SCENE_INGAME, false},
        {3000, false, -1, SCENE_INGAME, true},
        {2807, true, cNet::DISCONNECT_ROOM_TIMEOUT, SCENE_LOBBY, false},
        {2805, true, -1, SCENE_INGAME, true},
    };
    for (const auto& c : cases) {
        // An earlier row may have closed the socket.
        if (!net->checkServerScoket()) connectGame();
        scenes->ChangeScene(SCENE_INGAME);
        testsupport::finishSceneTransition();
        cGlobal::sharedClass()->setAiPlayFlag(c.aiPlay);
        // A value left by the row before would pass for this row's result. The count must also
        // restart, since seven time-outs in a row would reach the limit of five.
        net->setDisconnectType(-1);
        net->setTimeOutCount(0);
        send(c.id);
        advance(25.5f);
        EXPECT_EQ(net->getDisconnectType(), c.notice) << c.id << " ai " << c.aiPlay;
        EXPECT_EQ(scenes->getCurSceneID(), c.scene) << c.id << " ai " << c.aiPlay;
        EXPECT_EQ(net->checkServerScoket(), c.gameOpen) << c.id << " ai " << c.aiPlay;
        // The time-out is counted even in the rows where nothing else happens.
        EXPECT_EQ(net->getTimeOutCount(), 1);
    }
}

TEST_F(ReplyTimeout, HeartbeatAnswerArmsNoTimeout) {
    // Answering a heartbeat expects no reply, whereas sending heartbeat 100 does and arms the
    // timer.
    net->SendCS_HEARTBEAT_RES();
    EXPECT_FALSE(net->isTimeOutRunning());
    send(100);
    EXPECT_TRUE(net->isTimeOutRunning());
}

// A request the socket could not queue is not the last sent, not stamped, and arms nothing.
TEST_F(ReplyTimeout, RequestTheSocketCouldNotQueueIsNotStampedAsSent) {
    ticks(4);
    send(3000);
    ASSERT_EQ(net->getSendTime(), 4u);
    ASSERT_TRUE(peerSees(3000, 1));
    // The timer of request 3000 has to be off, or it would be mistaken for one armed by the
    // refused request.
    net->stopTimeOutProcess();
    // The clock is now at 6, so a wrong stamp would differ from the 4 of request 3000.
    ticks(2);
    std::vector<char> huge = request(3002, clClientSocket::kSendSlotSize);
    net->sendToGamePacket(huge.data(), static_cast<int>(huge.size()));
    EXPECT_EQ(net->getSendTime(), 4u);
    EXPECT_EQ(net->getLastSendPacketID(), 3000);
    EXPECT_FALSE(net->isTimeOutRunning());
    EXPECT_TRUE(net->checkServerScoket());
}

TEST_F(ReplyTimeout, ThrottleHoldsARequestForItsPeriod) {
    int64_t nowNs = 1000000000LL;
    net->setWallClock([&] { return nowNs; });
    // The call both asks and records: false means the request may go and starts its period. A held
    // request does not restart it, so 4.9 s is still held while 4.9 + 0.1 = 5.0 s after the first
    // call passes.
    EXPECT_FALSE(net->isPacket_SentInSec(2805, 5.0f));
    nowNs += 4900000000LL;
    EXPECT_TRUE(net->isPacket_SentInSec(2805, 5.0f));
    nowNs += 100000000LL;
    EXPECT_FALSE(net->isPacket_SentInSec(2805, 5.0f));
    EXPECT_TRUE(net->isPacket_SentInSec(2805, 5.0f));
    net->resetPacketSendTime(2805);
    EXPECT_FALSE(net->isPacket_SentInSec(2805, 5.0f));
    EXPECT_TRUE(net->checkSendTimeCompare(0, 10));
}

TEST_F(ReplyTimeout, IndicatorsFollowTheRequestAndAnswerIds) {
    cSceneBase* lobby = scenes->getCurScene();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Two separate indicators: 3017 puts a child tagged 219 on the scene, 2801 opens a popup
    // tagged 218, and both can be up together.
    send(3017);
    EXPECT_NE(lobby->getChildByTag(219), nullptr);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    send(2801);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(218));
    // Answer 4319 takes down only the scene's child, while 4100 below clears both.
    net->HideIndicator(4319);
    EXPECT_EQ(lobby->getChildByTag(219), nullptr);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(218));
    send(3017);
    net->HideIndicator(4100);
    EXPECT_EQ(lobby->getChildByTag(219), nullptr);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    // With this flag set, 2903 brings up neither the match popup 518 nor the wait popup 218.
    cGlobal::sharedClass()->m_bIsAutoMatchFromLosingStreak = true;
    send(2903);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(518));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    cGlobal::sharedClass()->m_bIsAutoMatchFromLosingStreak = false;
    send(2903);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(518));
    send(6171);
    EXPECT_NE(lobby->getChildByTag(790), nullptr);
    net->HideIndicator(8267);
    EXPECT_EQ(lobby->getChildByTag(790), nullptr);
}

TEST_F(NetClient, TheWaitIndicatorIsOnePopupThatGivesUpAfter27Seconds) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    scenes->BuildIndicator(true);
    engine::Node* first = popups->getInstantPopupByTag(218);
    ASSERT_NE(dynamic_cast<cIndicatorPopup*>(first), nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 1033);
    // A second call keeps the popup already shown, so the pointer stays the same.
    scenes->BuildIndicator(true);
    EXPECT_EQ(popups->getInstantPopupByTag(218), first);
    for (int i = 0; i < 26; ++i) frame(1.0f);
    EXPECT_EQ(popups->getInstantPopupByTag(218), first);
    // The first frame starts the delay's clock, so 27 s have passed after one frame more.
    frame(1.0f);
    frame(1.0f);
    frame(0.1f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    // While the match search shows, no wait indicator is shown or hidden.
    scenes->BuildIndicatorPopup(true);
    ASSERT_NE(dynamic_cast<cMatchIndicatorPopup*>(popups->getInstantPopupByTag(518)), nullptr);
    scenes->BuildIndicator(true);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    // The match popup gives up much sooner than the wait popup: it is still there after 8 frames
    // of a second and gone soon after the ninth.
    for (int i = 0; i < 8; ++i) frame(1.0f);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(518));
    frame(1.0f);
    frame(0.1f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(518));
    // The layer form: a child of the scene under its own tag, kept when it is there already.
    scenes->BuildIndicator(true, 4000);
    engine::Node* tagged = scenes->getCurScene()->getChildByTag(4000);
    ASSERT_NE(dynamic_cast<cIndicatorPopup*>(tagged), nullptr);
    scenes->BuildIndicator(true, 4000);
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(4000), tagged);
    scenes->BuildIndicator(false, 4000);
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(4000), nullptr);
}

}  // namespace
}  // namespace netclient
