/*
 * Checks that a set network status reads back and that free space for a missing folder is -1.
 */
#include "zqrender/ZqSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(ZqSystem, NetworkStatusIsWhatTheHostSet) {
    int before = zqCheckNetworkStatus();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    EXPECT_EQ(zqCheckNetworkStatus(), 3);
    zqSetNetworkStatus(ZQ_NETWORK_NONE);
    EXPECT_EQ(zqCheckNetworkStatus(), 0);
    // Later tests see the status found at the start.
    zqSetNetworkStatus(before);
    EXPECT_GT(getFreeSpaceJNI("/tmp"), 0);
    EXPECT_EQ(getFreeSpaceJNI("/no/such/folder"), -1);
}

}  // namespace
