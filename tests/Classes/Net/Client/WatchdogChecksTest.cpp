// The watchdog's off switch: while RecvTime is 0 (no game bytes watched, or a socket closed)
// neither the silence rule nor the heartbeat acts, however far the clock has run.
#include "NetClientFixture.h"

namespace {

class WatchdogChecksTest : public netclient::NetClient {};

TEST_F(WatchdogChecksTest, NothingIsWatchedWhileRecvTimeIsZero) {
    connectGame();
    net->setRecvTime(0);
    net->setLastHeartBestSendTime(0);
    net->setTotalTickCount(1000);
    EXPECT_TRUE(net->checkRecvTime());
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(cNet::kLowNetworkTag), nullptr);
    EXPECT_TRUE(net->checkSendHeartBeatTime());
    EXPECT_EQ(net->getLastHeartBestSendTime(), 0u);
    // Closing the game socket turns the rules off again after they were on.
    net->setRecvTime(990);
    net->closeGameServerSocket();
    EXPECT_EQ(net->getRecvTime(), 0u);
    EXPECT_EQ(net->getSendTime(), 0u);
    EXPECT_TRUE(net->checkRecvTime());
}

}  // namespace
