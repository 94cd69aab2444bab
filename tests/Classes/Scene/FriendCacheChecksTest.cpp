// The Facebook friend cache between the SDK listener and the scene manager's friend poll, over
// the lobby, the loopback peer and the host's device database: the listener stores the list
// under "facebook_" and the player id with its type, length and time, and the next poll reads
// it back into the friend table before it asks the server for ranks and friends.
#include <string>
#include <vector>

#include "Lobby/LobbyPanelFixture.h"
#include "host/JavaSide.h"
#include "model/cTutorialManager.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/JniCalls.h"

namespace {

class FriendCacheChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        host::JavaSide::instance()->setPictureDatabasePath(dir.file("device.db"));
        enterLobby();
    }
    static std::map<std::string, cFriendInfo*>& friends() { return *cSNSManager::getInstance()->getFriendMap(); }
    static void clearFriends() {
        for (auto& kv : friends())
            if (kv.second) kv.second->release();
        friends().clear();
    }
};

TEST_F(FriendCacheChecksTest, TheStoredFacebookListIsReadBackByTheNextFriendPoll) {
    const std::string list =
        R"({"friends":[{"playerID":"f1","name":"Ann","url":"https://pic/ann","facebookID":"fb1"},)"
        R"({"playerID":"f2","name":"Bob"},{"name":"no id"}]})";
    cSNSManager* sns = cSNSManager::getInstance();
    sns->setIsFacebookConnected(true);
    g->setUseFriendCache(1);
    clearFriends();
    CQuillstarCallBack::sharedClass()->onFacebookFriendList(true, list);
    ASSERT_EQ(friends().size(), 2u);
    EXPECT_EQ(JgetImgtypetoDB("facebook_1000"), 4);
    EXPECT_EQ(JgetTimetoDB("facebook_1000"), static_cast<int>(g->getDeviceTime()));
    char* stored = nullptr;
    int length = 0;
    JgetImagetoDB("facebook_1000", stored, length);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(length, static_cast<int>(list.size()) + 1);
    EXPECT_EQ(std::string(stored), list);
    delete[] stored;

    // A later start: the table is empty, the SDK's own list does not come, the cache does.
    clearFriends();
    g->setIsLogin(true);
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    clearSent();
    scenes->GetFriendList();
    EXPECT_FALSE(g->getFriendDataLoad());
    frames(1, 2.0f);
    ASSERT_EQ(friends().count("f1"), 1u);
    ASSERT_NE(friends()["f1"], nullptr);
    EXPECT_EQ(friends()["f1"]->getName(), "Ann");
    EXPECT_EQ(friends().count("f2"), 1u);
    EXPECT_EQ(sent(3221).size(), 1u);
    EXPECT_EQ(sent(3100).size(), 1u);
}

TEST_F(FriendCacheChecksTest, WithTheCacheOffThePollWaitsForTheSdksList) {
    cSNSManager::getInstance()->setIsFacebookConnected(true);
    g->setUseFriendCache(0);
    g->setIsLogin(true);
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    clearSent();
    scenes->GetFriendList();
    frames(2, 2.0f);
    EXPECT_TRUE(sent(3100).empty());
    CQuillstarCallBack::sharedClass()->onFacebookFriendList(
        true, R"({"friends":[{"playerID":"f9","name":"Zed"}]})");
    frames(1, 2.0f);
    EXPECT_EQ(friends().count("f9"), 1u);
    EXPECT_EQ(sent(3100).size(), 1u);
}

}  // namespace
