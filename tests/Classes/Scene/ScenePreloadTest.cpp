// The scene's preload thread: its names go through the scene preload queue to a worker, which
// loads them into the preloader; the completion comes back on a frame of the main thread.
#include <gtest/gtest.h>

#include "screens/Loading/StringLockQueue.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Data/cDataFileManager.h"
#include "model/cAsyncThreadManager.h"
#include "ui/cPreLoadManager.h"
#include "engine/Director.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

class ProbeScene : public cSceneBase {
public:
    static ProbeScene* make() {
        auto* scene = new ProbeScene;
        scene->init();
        return scene;  // the caller holds the one reference
    }
    void OnCallBackPreLoadComplete() override { ++completions; }
    int completions = 0;
};

class ScenePreload : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        cPreLoadManager::purgeSharedClass();  // earlier suites' screens leave their files there
        cAsyncThreadManager::purgeSharedClass();
        testsupport::resetFileUtils();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/scenebase"));
        ZqFileUtils::ClearSearchPath();
        cDataFileManager::sharedClass()->setClientOption(1, 70);
        scene = ProbeScene::make();
    }
    void TearDown() override {
        // The workers report to this test's scene: they are joined before it goes.
        cAsyncThreadManager::purgeSharedClass();
        scene->release();
        testsupport::resetFileUtils();
    }
    // Frames until the worker's completion has come back (or the guard gives up).
    void waitForCompletion() {
        testsupport::WallGuard guard;
        while (!scene->m_bIsThreadLoadingComplete && !guard.expired())
            engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    ProbeScene* scene = nullptr;
};

TEST_F(ScenePreload, TheNamesLoadOnAWorkerAndTheSceneHearsOnce) {
    scene->ThreadPreLoad(false, "spr/gauge.zqspr", "spr/lobby_bg.zqspr", "", "spr/never.zqspr");
    EXPECT_FALSE(scene->m_bIsThreadLoadingComplete);
    waitForCompletion();
    ASSERT_TRUE(scene->m_bIsThreadLoadingComplete);
    EXPECT_EQ(scene->completions, 1);
    EXPECT_EQ(StringLockQueue::SceneSingleton()->GetSize(), 0);
    // The empty name ended the list: the name after it was never asked for.
    EXPECT_EQ(cPreLoadManager::sharedClass()->GetPreLoadData("spr/never.zqspr"), nullptr);
    cPreLoadManager* preload = cPreLoadManager::sharedClass();
    for (const char* name : {"spr/gauge.zqspr", "spr/lobby_bg.zqspr"}) {
        _PRELOADDATA* record = preload->GetPreLoadData(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->state, cPreLoadManager::kStateLoaded) << name;
        EXPECT_TRUE(record->keep) << name;
    }
    EXPECT_FALSE(preload->getisLoading());

    // Loaded names are left alone: nothing to run, no second completion.
    scene->ThreadPreLoad(true, "spr/gauge.zqspr", "");
    EXPECT_TRUE(scene->m_bIsThreadLoadingComplete);
    EXPECT_EQ(scene->completions, 1);
}

TEST_F(ScenePreload, AnIdleNameLoadsAgainOnlyWhenAskedAndNothingRunsWithoutThreads) {
    cPreLoadManager* preload = cPreLoadManager::sharedClass();
    std::string key = "spr/gauge.zqspr", file = key;
    preload->AddPreLoadData(key, file, false, SCENE_NONE);
    preload->GetPreLoadData(key)->state = cPreLoadManager::kStateIdle;
    scene->ThreadPreLoad(false, "spr/gauge.zqspr", "");
    EXPECT_TRUE(scene->m_bIsThreadLoadingComplete);  // idle, no reload: nothing added
    scene->ThreadPreLoad(true, "spr/gauge.zqspr", "");
    EXPECT_FALSE(scene->m_bIsThreadLoadingComplete);
    waitForCompletion();
    EXPECT_EQ(preload->GetPreLoadData(key)->state, cPreLoadManager::kStateLoaded);

    cDataFileManager::sharedClass()->setClientOption(0, 70);
    scene->ThreadPreLoad(false, "spr/lobby_bg.zqspr", "");
    EXPECT_TRUE(scene->m_bIsThreadLoadingComplete);
    EXPECT_EQ(preload->GetPreLoadData("spr/lobby_bg.zqspr"), nullptr);
    EXPECT_EQ(StringLockQueue::SceneSingleton()->GetSize(), 1) << "the name waits for a worker that never comes";
}

TEST(StringLockQueueTest, NamesComeOutInOrderWithTheCountLeft) {
    StringLockQueue queue;
    queue.AddQueue("a");
    queue.AddQueue("b");
    std::string name = "unchanged";
    int left = -1;
    ASSERT_TRUE(queue.GetQueue(name, left));
    EXPECT_EQ(name, "a");
    EXPECT_EQ(left, 1);
    queue.ClearQueue();
    EXPECT_FALSE(queue.GetQueue(name, left));
    EXPECT_EQ(name, "a");
    EXPECT_EQ(left, 1);
}

}  // namespace
