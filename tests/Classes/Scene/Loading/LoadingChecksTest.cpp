// The loading scene's reconnect road and restart reservation, and the match preload's queue.
#include <gtest/gtest.h>

#include <string>

#include "LoadFixture.h"
#include "screens/Loading/StringLockQueue.h"
#include "screens/Loading/cInGameLoadingScene.h"
#include "support/SceneTransition.h"
#include "wire/NetProtocol.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, apart from
// LoadTest's.
class LoadingChecks : public loadtest::LoadTest {};

TEST_F(LoadingChecks, TheQueueHandsOutNamesInOrderWithTheCountLeft) {
    StringLockQueue* q = StringLockQueue::IngameLoadingSingleton();
    ASSERT_NE(q, StringLockQueue::SceneSingleton());
    // Preset values show that a call on an empty queue returns false and leaves both output
    // arguments untouched.
    std::string name = "kept";
    int left = 42;
    EXPECT_FALSE(q->GetQueue(name, left));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(left, 42);
    q->AddQueue("a");
    q->AddQueue("b");
    EXPECT_EQ(q->GetSize(), 2);
    ASSERT_TRUE(q->GetQueue(name, left));
    EXPECT_EQ(name, "a");
    // The count is what remains after the name has been taken: two queued, so 1 here and 0 after
    // the second call.
    EXPECT_EQ(left, 1);
    ASSERT_TRUE(q->GetQueue(name, left));
    EXPECT_EQ(name, "b");
    EXPECT_EQ(left, 0);
    q->AddQueue("c");
    q->ClearQueue();
    EXPECT_EQ(q->GetSize(), 0);
}

TEST_F(LoadingChecks, AReconnectLeavesForTheChannelTheLoadCameFrom) {
    auto* loading = dynamic_cast<cInGameLoadingScene*>(scenes->GetSceneBase(SCENE_INGAMELOADING));
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->reserveRestartApp());
    cGlobal* g = cGlobal::sharedClass();
    struct Case {
        bool single;
        int seed;
        // Single play wins over the seed: with seed 6 it leads to the AI match, without it to the
        // champion league. Seeds 4 and 5 share the jackpot league, 1 and 3 the class select.
        SCENE to;
    } cases[] = {{true, 6, SCENE_AIMATCH}, {false, 6, SCENE_CHAMPION_LEAGUE}, {false, 4, SCENE_JACKPOT_LEAGUE},
                 {false, 5, SCENE_JACKPOT_LEAGUE}, {false, 1, SCENE_CLASS_SELECT}, {false, 3, SCENE_CLASS_SELECT}};
    for (const Case& c : cases) {
        // Going back to the lobby each time matters because neighbouring cases share a
        // destination: without it, seed 5 would pass on the scene seed 4 had left.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        g->setAiPlayFlag(c.single);
        g->setSelectSeedType(c.seed);
        loading->OnReconnectAfterProcess();
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), c.to) << c.single << " " << c.seed;
    }
}

TEST_F(LoadingChecks, AReconnectBeforeTheLoadStartsLeavesNoLoadToStartLater) {
    ASSERT_TRUE(link.connect());
    cGlobal::sharedClass()->setSelectSeedType(1);
    scenes->ChangeScene(SCENE_INGAMELOADING);
    testsupport::finishSceneTransition();
    auto* loading = dynamic_cast<cInGameLoadingScene*>(scenes->getCurScene());
    ASSERT_NE(loading, nullptr);
    // Entering the scene only schedules the start; the load data is created when that timer fires.
    EXPECT_TRUE(loading->isScheduled(&cInGameLoadingScene::StartInGameLoading));
    loading->OnReconnectBeforeProcess();
    EXPECT_FALSE(loading->isScheduled(&cInGameLoadingScene::StartInGameLoading));
    // Two seconds is past the 1 s start delay, so a timer that had survived would have created
    // load data by now.
    stepSeconds(2.0f);
    EXPECT_EQ(loading->getLoadData(), nullptr);
    EXPECT_EQ(link.bodies(netid::CS_READY).size(), 0u);
}

}  // namespace
