/*
 * Checks what clearing the social manager drops and what it keeps, and how a friend record copies
 * itself and guards its cheer-up time. The manager is one shared instance whose tables hold
 * counted references, so the first test follows a friend's reference count to see that the table
 * let go.
 */
#include <gtest/gtest.h>

#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"

namespace {

struct SNSManager : ::testing::Test {};

cFriendInfo* retainedFriend(const std::string& uid) {
    auto* info = new cFriendInfo;  // one reference, the table's
    info->setUID(uid);
    return info;
}

TEST_F(SNSManager, ClearEmptiesStateAndFriendsButKeepsThePendingTable) {
    cSNSManager* sns = cSNSManager::getInstance();
    EXPECT_EQ(sns, cSNSManager::getInstance());
    sns->setIsFacebookConnected(true);
    sns->setIsOSChannelLogin(true);
    sns->setIsAppleConnected(true);
    sns->setPID("pid-1");
    sns->setFacebookName("Kim");

    cFriendInfo* kept = retainedFriend("a");
    kept->retain();  // the test's own reference outlives the table's
    (*sns->getFriendMap())["a"] = kept;
    auto* pending = new cSNSManager::FriendMap;
    (*pending)["b"] = retainedFriend("b");
    sns->setPendingFriendMap(pending);

    sns->clear();
    EXPECT_FALSE(sns->getIsFacebookConnected());
    EXPECT_FALSE(sns->getIsOSChannelLogin());
    EXPECT_FALSE(sns->getIsAppleConnected());
    EXPECT_TRUE(sns->getPID().empty());
    EXPECT_TRUE(sns->getFacebookName().empty());
    EXPECT_TRUE(sns->getFriendMap()->empty());
    // The count was 2, one for the table and one for the test. Without the extra retain the friend
    // would be gone by now and could not be asked.
    EXPECT_EQ(kept->getReferenceCount(), 1u);  // the table let its reference go
    ASSERT_TRUE(sns->getIsPendingFriendMap());
    EXPECT_EQ(sns->getPendingFriendMap()->size(), 1u);
    // Gives up the last reference, so kept must not be used after this.
    kept->release();
}

TEST(FriendInfo, DefaultsCopiesAndTheLaterCheerUpTime) {
    cFriendInfo info;
    EXPECT_EQ(info.getUserUID(), -1);
    EXPECT_EQ(info.getDBConnectID(), -1);
    EXPECT_EQ(info.getFriendType(), FRIEND_TYPE_NONE);
    info.setName("Lee");
    info.setFriendType(FRIEND_TYPE_BOTH);
    // This is 2^53 + 1, which a double cannot hold; an id passed through one would come back
    // ending in 992.
    info.setUserUID(9007199254740993LL);
    info.setCheerupPointSendTime(100);
    // An earlier time does not replace a later one, so 100 stays.
    info.setCheerupPointSendTime(50);
    EXPECT_EQ(info.getCheerupPointSendTime(), 100);

    cFriendInfo copy(info);
    // The count belongs to the object and is not copied: the copy starts with one reference of its
    // own.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    EXPECT_EQ(copy.getName(), "Lee");
    EXPECT_EQ(copy.getUserUID(), 9007199254740993LL);
    EXPECT_EQ(copy.getCheerupPointSendTime(), 100);
    // FRIEND_TYPE_BOTH satisfies the SNS check and the bookmark check alike.
    EXPECT_TRUE(copy.checkSnsFriendInfo());
    EXPECT_TRUE(copy.checkBookFriendInfo());
}

}  // namespace
