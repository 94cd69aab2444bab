#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "screens/Common/cStaticScheduler.h"
#include "support/DisconnectReports.h"
#include "zqrender/ZqSystem.h"

namespace {

void step(float dt) { engine::Director::getInstance()->getScheduler()->update(dt); }

int reportsAt(const char* where) {
    int n = 0;
    for (const std::string& w : testsupport::disconnectReports()) n += w == where ? 1 : 0;
    return n;
}

TEST(StaticSchedulerChecks, ThreeChangedSecondsCloseOnceAndStopEndsTheChecks) {
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    cStaticScheduler* s = cStaticScheduler::sharedClass();
    s->Play();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    step(1.0f);
    step(1.0f);
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    step(1.0f);
    EXPECT_EQ(0, reportsAt("CheckNetworkState() 1"));
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    step(1.0f);
    step(1.0f);
    EXPECT_EQ(0, reportsAt("CheckNetworkState() 1"));
    step(1.0f);
    EXPECT_EQ(1, reportsAt("CheckNetworkState() 1"));
    EXPECT_EQ(ZQ_NETWORK_MOBILE, s->getNetworkState());
    step(1.0f);
    EXPECT_EQ(1, reportsAt("CheckNetworkState() 1"));
    s->Stop();
    zqSetNetworkStatus(ZQ_NETWORK_NONE);
    for (int i = 0; i < 4; ++i) step(1.0f);
    EXPECT_EQ(1, reportsAt("CheckNetworkState() 1"));
    EXPECT_FALSE(s->getIsPlay());
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
}

}  // namespace
