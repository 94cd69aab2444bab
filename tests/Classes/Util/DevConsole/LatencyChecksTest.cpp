// The console's latency samples over a loopback game server: each heartbeat the client sends
// and the server's heartbeat answer (101) that comes back.
#include <gtest/gtest.h>

#include "Classes/Net/Client/NetClientFixture.h"
#include "model/DevConsole/LATENCY.h"
#include "support/ScopedRestore.h"

namespace {

class LatencyChecks : public netclient::NetClient {
protected:
    void SetUp() override {
        NetClient::SetUp();
        if (HasFatalFailure()) return;
        connectGame();
        LATENCY::setClock([this] { return nowMs; });
        LATENCY::TestStart();
    }
    void TearDown() override {
        LATENCY::TestStop();
        LATENCY::setClock(nullptr);
        NetClient::TearDown();
    }
    // The server answers the client's heartbeat; the answer lands after ms milliseconds.
    void answerAfter(int64_t ms) {
        nowMs += ms;
        ASSERT_TRUE(peer.Send(101));
        ASSERT_TRUE(frameUntil([] { return !LATENCY::getIsWaiting(); }));
    }
    int64_t nowMs = 5000000;
};

TEST_F(LatencyChecks, HeartbeatsWaitForTheirAnswerAndGoASecondAfterIt) {
    LATENCY::SendPacket();
    ASSERT_TRUE(peerSees(100, 1)) << "no answer yet: the first heartbeat goes at once";
    EXPECT_TRUE(LATENCY::getIsWaiting());
    nowMs += 20000;
    LATENCY::SendPacket();
    frame();
    EXPECT_EQ(1, peerCount(100)) << "an answer is pending";

    answerAfter(40);
    nowMs += 999;
    LATENCY::SendPacket();
    frame();
    EXPECT_EQ(1, peerCount(100));
    nowMs += 1;
    LATENCY::SendPacket();
    EXPECT_TRUE(peerSees(100, 2)) << "a second after the answer";
}

// Once five answers made an average the lists start again, so no answer is recorded: the
// next heartbeat waits 10 s after the last answer, as the first one of a test does.
TEST_F(LatencyChecks, AfterAnAverageTheNextHeartbeatWaitsTenSeconds) {
    const int64_t trips[] = {40, 60, 80, 100, 120};
    for (int i = 0; i < 5; ++i) {
        nowMs += 1000;
        LATENCY::SendPacket();
        ASSERT_TRUE(peerSees(100, i + 1)) << i;
        answerAfter(trips[i]);
    }
    EXPECT_EQ(80, LATENCY::GetAvgTime());
    nowMs += 9999;
    LATENCY::SendPacket();
    frame();
    EXPECT_EQ(5, peerCount(100));
    nowMs += 1;
    LATENCY::SendPacket();
    EXPECT_TRUE(peerSees(100, 6));
}

}  // namespace
