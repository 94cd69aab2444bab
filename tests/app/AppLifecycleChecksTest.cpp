// A launched delegate going to the background and back: what the director and the background
// stamp show at each step, and what the return asks the game server.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "AppDelegate.h"
#include "GamePeer.h"
#include "SdkBridgeReset.h"
#include "client/cNet.h"
#include "model/Account/cGlobal.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "support/WallGuard.h"
#include "wire/NetProtocol.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "host/Host.h"
#include "screens/Scene/cSceneManager.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

int64_t g_now = 0;
int64_t stepClock() { return g_now; }

class AppLifecycleChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::Reset();
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        ZqFileUtils::SetDataStorageRoots(dir.path().c_str(), "");
        ZqFileUtils::SetAppSupportPath(dir.path().c_str());
        ZqFileUtils::SetTmpPath(dir.path().c_str());
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        g_now = 1700000000;
        AppDelegate::setClock(stepClock);
        delegate = new AppDelegate();
        host = new host::Host(delegate, &clock);
        ASSERT_TRUE(host->start());
    }
    void TearDown() override {
        peer.Stop();
        delete host;
        delete delegate;
        AppDelegate::setClock(nullptr);
        AppDelegate::setBackgroundTime(0);
        KaroPatchManager::getInstance()->release();
        apptest::releaseSdkBridge();
        ZqFileUtils::Reset();
    }
    // The network client on the loopback game peer.
    bool connect() {
        if (!peer.Listen()) return false;
        cNet::sharedClass()->connectToGameServer("127.0.0.1", peer.Port());
        return frameUntil([&] { return cNet::sharedClass()->checkServerScoket() && peer.HasClient(); });
    }
    template <class Cond>
    bool frameUntil(Cond cond) {
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            host->stepFrame();
            peer.Pump();
        }
        return true;
    }
    // How many messages of the id reached the peer, once a later marker has arrived.
    int sent(int id) {
        int markers = count(netid::CS_ASK_SERVERTIME);
        cNet::sharedClass()->SendCS_ASK_SERVERTIME();
        EXPECT_TRUE(frameUntil([&] { return count(netid::CS_ASK_SERVERTIME) > markers; }));
        return count(id);
    }
    int count(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    void awayFor(int64_t seconds) {
        delegate->applicationDidEnterBackground();
        g_now += seconds;
        delegate->applicationWillEnterForeground();
    }
    gamepeer::GamePeer peer;
    testsupport::TempDir dir;
    host::VirtualClock clock;
    AppDelegate* delegate = nullptr;
    host::Host* host = nullptr;
};

// The background stops and pauses the director and stamps the device time; the return resumes
// the loop and clears the stamp; a short stay in the intro keeps the intro.
TEST_F(AppLifecycleChecks, BackgroundPausesAndStampsForegroundResumesAndClears) {
    engine::Director* director = engine::Director::getInstance();
    ASSERT_EQ(SCENE_INTRO, cSceneManager::sharedClass()->getCurSceneID());
    ASSERT_TRUE(director->isAnimating());
    host->enterBackground();
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(1700000000, AppDelegate::getBackgroundTime());
    g_now += 120;
    host->enterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(0, AppDelegate::getBackgroundTime());
    EXPECT_EQ(SCENE_INTRO, cSceneManager::sharedClass()->getCurSceneID());
}

// Back while logged in and connected, the client asks the server time; not logged in, it does not.
TEST_F(AppLifecycleChecks, TheReturnAsksTheServerTimeOnlyWhenLoggedIn) {
    ASSERT_TRUE(connect());
    cGlobal::sharedClass()->setIsLogin(true);
    awayFor(30);
    EXPECT_EQ(sent(netid::CS_SERVER_TIME), 1);
    cGlobal::sharedClass()->setIsLogin(false);
    awayFor(30);
    EXPECT_EQ(sent(netid::CS_SERVER_TIME), 1);
}

// A short absence from a started treasure game with time left asks the game status with the
// seconds left.
TEST_F(AppLifecycleChecks, AShortAbsenceWithTimeLeftAsksTheTreasureGameStatus) {
    ASSERT_TRUE(connect());
    cTreasureInGameScene* treasure = cTreasureInGameScene::node();
    ASSERT_NE(treasure, nullptr);
    treasure->retain();
    cSceneManager::sharedClass()->setCurScene(treasure);
    cSceneManager::sharedClass()->setCurSceneID(SCENE_TREASURE_INGAME);
    treasure->setLimitTime(500);
    treasure->setIsStartAnimationView(true);
    treasure->setStartGameTime(static_cast<int32_t>(g_now));
    awayFor(60);
    ASSERT_EQ(sent(netid::CS_TREASURE_GET_GAME_STATUS), 1);
    for (const gamepeer::PeerMessage& m : peer.Received()) {
        if (m.id != netid::CS_TREASURE_GET_GAME_STATUS) continue;
        ASSERT_EQ(m.body.size(), 12u);
        int32_t v[3];
        std::memcpy(v, m.body.data(), 12);
        EXPECT_EQ(v[0], 1);
        EXPECT_EQ(v[1], 0);
        EXPECT_EQ(v[2], 440);
    }
    cSceneManager::sharedClass()->setCurScene(nullptr);
    treasure->release();
}

}  // namespace
