/*
 * Tests the application delegate in two ways: its static helpers are called directly with fixed
 * inputs, and a delegate launched on a host is sent to the background and brought back. The
 * launched tests share one fixture, which sets the current scene, lets the delegate stamp the
 * time, moves a fake clock and then signals the return. What the return decided is read from the
 * patch scene's first-connect flag, from the scene that becomes current over the next frames, or
 * from a treasure game's remaining time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "AppDelegate.h"
#include "SdkBridgeReset.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Platform/CVRX.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "host/Host.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

TEST(AppDelegateLaunch, SmallFramesTakeQuarterTexturesAndRetainModeOne) {
    struct Case {
        float w, h;
        bool quarter;
        int retain;
    };
    // The limit takes both sides together: 480x320 passes in either orientation, one pixel more on
    // the long side fails, and 480x480 fails although no side exceeds 480.
    const Case cases[] = {{480, 320, true, 1}, {320, 480, true, 1}, {320, 320, true, 1}, {481, 320, false, 2},
                          {320, 481, false, 2}, {800, 480, false, 2}, {480, 480, false, 2}};
    for (const Case& c : cases) {
        AppDelegate::TextureModes m = AppDelegate::textureModesForFrame(c.w, c.h);
        EXPECT_TRUE(m.lazy);
        EXPECT_EQ(m.quarter, c.quarter) << c.w << "x" << c.h;
        EXPECT_EQ(m.retainMode, c.retain) << c.w << "x" << c.h;
    }
}

TEST(AppDelegateLaunch, SleepModeDrawsThirtyFramesASecond) {
    EXPECT_EQ(AppDelegate::frameIntervalFor(true), 0.0333333351f);
    // The literal is the float nearest to 0.02, fifty frames a second, so exact comparison works
    // only while the delegate returns that same float.
    EXPECT_EQ(AppDelegate::frameIntervalFor(false), 0.0199999996f);
    float h = 0;
    EXPECT_EQ(AppDelegate::getDirectorWorldSize(&h), 800.0f);
    EXPECT_EQ(h, 480.0f);
}

TEST(AppDelegateNatives, UsedMemoryIsTotalLessFreeAndCachedInMebibytes) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "meminfo";
    {
        std::ofstream out(path);
        // The lower-case first key must still be recognised and the Buffers line skipped. The
        // expected figure is 8000000 - 1000000 - 1047552 = 5952448 kB, which integer division by
        // 1024 cuts to 5812.
        out << "memtotal:  8000000 kB\nBuffers: 999 kB\nMemFree: 1000000 kB\nCached: 1047552 kB\nMemFree: 7000000 kB\n";
    }
    // The third recognised line ends the read: the second MemFree is never added.
    EXPECT_EQ(appnatives::usedMemoryMBFromFile(path.c_str()), (8000000 - 1000000 - 1047552) / 1024);
    EXPECT_EQ(appnatives::usedMemoryMBFromFile((dir.path() + "absent").c_str()), -1);
    EXPECT_GT(appnatives::usedMemoryMB(), 0);
}

TEST(AppDelegateNatives, CountersAnswerZeroWithoutTheApplication) {
    // With a live delegate the zeros below would prove nothing, so the test stops here if one is
    // still registered.
    ASSERT_EQ(AppDelegate::getInstance(), nullptr);
    EXPECT_EQ(appnatives::sceneNodeCount(), 0);
    EXPECT_EQ(appnatives::drawCalls(), 0);
    EXPECT_EQ(appnatives::drawVertices(), 0);
    EXPECT_EQ(appnatives::zqDrawCalls(), 0);
    EXPECT_EQ(appnatives::zqDrawVerts(), 0);
    EXPECT_EQ(appnatives::zqDrawCallsVertsClear(), 0);
    EXPECT_EQ(appnatives::ftglDrawCalls(), 0);
    EXPECT_EQ(appnatives::ftglDrawVerts(), 0);
    EXPECT_EQ(appnatives::ftglDrawCallsVertsClear(), 0);
}

TEST(AppDelegateShutdown, ReleasesInTheFixedOrder) {
    // The vectors are compared whole, so a release that is added, dropped or moved must be changed
    // at the same position here.
    const std::vector<std::string> expected = {
        "CLua",           "BluetoothInterface", "cStaticScheduler", "cNet",          "CScriptMgr",
        "cStringTable",   "CInGameData",        "cSoundManager",    "cSceneManager", "cGlobal",
        "cVipManager",    "cNewPieceShop",  "curl_global_cleanup", "CMessenger",      "cDataFileManager",
        "CLocalizeManager", "AchievementManager", "cWorldTourDataManager", "cLuckyItemManager",
        "cTreasureExternInfo", "cFamilyManager", "cDailyBonusGameManager"};
    EXPECT_EQ(AppDelegate::shutdownOrder(), expected);
}

// Shared by the tests and never rewound by the fixture, so checks compare with s_now itself or set
// it first, not with a fixed date.
int64_t s_now = 2000000000;
int64_t fakeClock() { return s_now; }

// A launched delegate on the host's surface and the virtual clock, without content.
class LaunchedApp : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        ZqFileUtils::SetAppSupportPath(dir.path().c_str());
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        // What an earlier run left behind: the launch sets the player-info flags afresh.
        CVRX::setInterlocking(false);
        // Both flags start opposite to what the launch test expects, so a launch that left them
        // alone would be noticed.
        CVRX::setWebPageOpened(true);
        delegate = std::make_unique<AppDelegate>();
        hostLoop = std::make_unique<host::Host>(delegate.get(), &clock);
        ASSERT_TRUE(hostLoop->start());
        // Installed only after the start, so the launch itself does not run on the fake clock.
        AppDelegate::setClock(&fakeClock);
        scenes = cSceneManager::sharedClass();
    }
    void TearDown() override {
        AppDelegate::setBackgroundTime(0);
        // The host was given a bare pointer to the delegate, so no frame may be stepped from here
        // on.
        delegate.reset();
        KaroPatchManager::getInstance()->release();
        hostLoop->shutdown();
        hostLoop.reset();
        apptest::releaseSdkBridge();
        testsupport::resetFileUtils();
    }
    // Goes away for the given seconds while the scene is current, and comes back.
    void awayFor(SCENE current, int64_t seconds) {
        scenes->setCurSceneID(current);
        // Cleared before leaving, so a true flag afterwards can only come from this absence. The
        // patch scene must already exist, since the pointer is used unchecked.
        patch()->setFirstConnect(false);
        delegate->applicationDidEnterBackground();
        EXPECT_EQ(AppDelegate::getBackgroundTime(), s_now);
        s_now += seconds;
        delegate->applicationWillEnterForeground();
        EXPECT_EQ(AppDelegate::getBackgroundTime(), 0);
    }
    // Null when the manager has no such scene or it is of another type.
    cPatchScene* patch() { return dynamic_cast<cPatchScene*>(scenes->GetSceneBase(SCENE_PATCH)); }
    // Whether the restart scene comes up within two seconds of frames (its transition included).
    bool restartAsked() {
        // Counts 120 frames as two seconds, at sixty a second. A false answer always costs all of
        // them, while a true one returns at the first frame that shows the restart scene.
        for (int i = 0; i < 120; ++i) {
            hostLoop->stepFrame();
            if (scenes->getCurSceneID() == SCENE_RESTART) return true;
        }
        return false;
    }

    testsupport::TempDir dir;
    // The host keeps using this clock by address, so it is declared before hostLoop and is
    // destroyed after it.
    host::VirtualClock clock;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<host::Host> hostLoop;
    cSceneManager* scenes = nullptr;
};

TEST_F(LaunchedApp, LaunchingRunsTheIntroAndSetsTheFrameInterval) {
    EXPECT_EQ(AppDelegate::getInstance(), delegate.get());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
    EXPECT_EQ(engine::Director::getInstance()->getAnimationInterval(), 0.0199999996f);
    EXPECT_EQ(engine::Director::getInstance()->getMaxWorldDisplayRatio(), 1.93066669f);
    EXPECT_FALSE(engine::Director::getInstance()->isDepthTestEnabled());
    EXPECT_TRUE(CVRX::getInterlocking());
    EXPECT_FALSE(CVRX::getWebPageOpened());
    hostLoop->stepFrame();
    EXPECT_GT(appnatives::sceneNodeCount(), 0);
    ASSERT_NE(patch(), nullptr);
}

TEST_F(LaunchedApp, ThreeHundredSecondsAwayIsShort) {
    // Together with the 301-second test this pins the limit: exactly 300 still counts as short.
    awayFor(SCENE_LOBBY, 300);
    EXPECT_FALSE(patch()->getFirstConnect());
    EXPECT_FALSE(restartAsked());
}

TEST_F(LaunchedApp, ThreeHundredAndOneSecondsInTheLobbyRestartsTheFlow) {
    awayFor(SCENE_LOBBY, 301);
    EXPECT_TRUE(patch()->getFirstConnect());
    EXPECT_TRUE(restartAsked());
}

// The patch scene would wait for ever on the released manager: the road starts over at the
// intro (not through the restart scene).
TEST_F(LaunchedApp, ALongStayInThePatchSceneReleasesThePatchManagerAndStartsOverAtTheIntro) {
    KaroPatchManager::getInstance()->release();
    awayFor(SCENE_PATCH, 301);
    EXPECT_TRUE(patch()->getFirstConnect());
    EXPECT_EQ(KaroPatchManager::getInstance()->getInitializeState(), 0);
    bool intro = false;
    for (int i = 0; i < 120 && !intro; ++i) {
        hostLoop->stepFrame();
        intro = scenes->getCurSceneID() == SCENE_INTRO;
        // Checked on every frame stepped, so even a brief pass through the restart scene fails the
        // test.
        EXPECT_NE(scenes->getCurSceneID(), SCENE_RESTART);
    }
    EXPECT_TRUE(intro);
}

TEST_F(LaunchedApp, ALongStayInTheIntroOnlyMarksThePatchScene) {
    // Squeezed into 32 bits, this absence would become -294967296 seconds and look short, leaving
    // the flag unset.
    awayFor(SCENE_INTRO, 4000000000LL);  // also past 2038 in 64 bits
    EXPECT_TRUE(patch()->getFirstConnect());
    EXPECT_FALSE(restartAsked());
}

TEST_F(LaunchedApp, ComingBackWithoutHavingLeftDoesNothingMore) {
    scenes->setCurSceneID(SCENE_LOBBY);
    // A background time of zero means the application never left, so the return has no absence to
    // measure.
    AppDelegate::setBackgroundTime(0);
    patch()->setFirstConnect(false);
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(patch()->getFirstConnect());
    EXPECT_FALSE(restartAsked());
}

// A short absence from a started treasure game whose time has run out counts its clock down by
// the time away; while time is left the clock waits for the server's game state instead.
TEST_F(LaunchedApp, AShortAbsenceFromATreasureGameRunsItsClockOnlyWhenItsTimeIsUp) {
    cTreasureInGameScene* treasure = cTreasureInGameScene::node();
    ASSERT_NE(treasure, nullptr);
    // The test's own reference keeps the scene alive until the release at the end.
    treasure->retain();
    scenes->setCurScene(treasure);
    treasure->setLimitTime(500);
    treasure->setIsStartAnimationView(true);
    // An earlier test may have pushed the clock past 32 bits, which the casts below could not
    // hold.
    s_now = 1700000000;  // the server's 32-bit start times

    // Started 1000 seconds ago with a limit of 500, the game is already over, so 120 seconds away
    // leave 500 - 120 = 380.
    treasure->setStartGameTime(static_cast<int32_t>(s_now - 1000));  // ended before leaving
    awayFor(SCENE_TREASURE_INGAME, 120);
    EXPECT_FLOAT_EQ(treasure->getRemainTime(), 380);

    // Only 60 of the 500 seconds pass, so the clock stays at 380 instead of dropping to 320.
    treasure->setStartGameTime(static_cast<int32_t>(s_now));  // time left: the server says
    awayFor(SCENE_TREASURE_INGAME, 60);
    EXPECT_FLOAT_EQ(treasure->getRemainTime(), 380);

    treasure->setIsStartAnimationView(false);
    // The time is up again, so only the cleared animation flag can keep the clock at 380.
    treasure->setStartGameTime(static_cast<int32_t>(s_now - 1000));
    awayFor(SCENE_TREASURE_INGAME, 60);  // before the start animation nothing runs
    EXPECT_FLOAT_EQ(treasure->getRemainTime(), 380);
    EXPECT_FALSE(restartAsked());
    // Detached before the release, so the manager is not left pointing at a scene the test has
    // given up.
    scenes->setCurScene(nullptr);
    treasure->release();
}

}  // namespace
