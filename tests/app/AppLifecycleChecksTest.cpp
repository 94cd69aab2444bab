// A launched delegate going to the background and back: what the director and the
// background stamp show a user's device at each step.
#include <gtest/gtest.h>

#include <cstdint>

#include "AppDelegate.h"
#include "SdkBridgeReset.h"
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
        delete host;
        delete delegate;
        AppDelegate::setClock(nullptr);
        AppDelegate::setBackgroundTime(0);
        apptest::releaseSdkBridge();
        ZqFileUtils::Reset();
    }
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

}  // namespace
