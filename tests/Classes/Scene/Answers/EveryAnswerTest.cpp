// Every answer id of the protocol, offered through the client's receive road to the whole
// registry of scenes, with each registered scene current and then not current (a screen of no
// registered id current instead, after the registry was rebuilt).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "AnswerOffer.h"
#include "engine/Director.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Scene/cSceneManager.h"
#include "support/HeldRef.h"
#include "support/LayerLinks.h"
#include "support/SceneBodies.h"
#include "support/SceneTransition.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using namespace answers;

// The scenes the scene manager builds and keeps: the start-up ones and those of a rebuild.
constexpr SCENE kScenes[] = {
    SCENE_INTRO,         SCENE_PATCH,           SCENE_LOGIN,           SCENE_LOBBY,
    SCENE_CHARCREATE,    SCENE_CLASS_SELECT,    SCENE_TREASURE_SELECT, SCENE_MATCH,
    SCENE_ROOM,          SCENE_INGAMELOADING,   SCENE_INGAME,          SCENE_INVENTORY,
    SCENE_INVENTORYDICE, SCENE_AIMATCH,         SCENE_LUCKYITEM,       SCENE_CUBE,
    SCENE_CHAMPION_LEAGUE, SCENE_COLLECTION,    SCENE_TREASUREPVPATTACK, SCENE_TREASUREPVPDEFEND,
    SCENE_TREASURE_INGAME, SCENE_GUIDE,         SCENE_WORLD_TOUR,      SCENE_FAMILY_ENTER,
    SCENE_FAMILY_HOME,   SCENE_DECK,            SCENE_JACKPOT_LEAGUE,  SCENE_RECONNECT,
    SCENE_RESTART,
};

class EveryAnswer : public ::testing::TestWithParam<SCENE>, protected AnswerOffer {
    // The screens' wiring of the app's start-up for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        USERINFO me{};
        me.userUID = 1001;
        me.UNum = 77;
        cGlobal::sharedClass()->SetMyPlayerInfo(&me);
        manager = cSceneManager::sharedClass();
        manager->setUseDelayChangeScene(false);
        manager->Init();
        manager->RestoreScene(SCENE_NONE);
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    // The scene becomes current as a scene change makes it; a change that the manager routes
    // elsewhere (the start-up scenes) sets it directly.
    void makeCurrent(SCENE id) {
        if (manager->getCurSceneID() == id) return;
        manager->ChangeScene(id);
        testsupport::finishSceneTransition();
        if (manager->getCurSceneID() != id) {
            manager->setCurScene(manager->GetSceneBase(id));
            manager->setCurSceneID(id);
        }
    }
};

TEST(EveryAnswerScenes, TheListHoldsEveryScenesTheManagerBuilds) {
    engine::Director::getInstance();
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->Init();
    scenes->RestoreScene(SCENE_NONE);
    std::set<int> built;
    for (auto& entry : *scenes->getRegistry()) built.insert(entry.first);
    std::set<int> listed(std::begin(kScenes), std::end(kScenes));
    EXPECT_EQ(built, listed);
}

TEST_P(EveryAnswer, HoldsWhenCurrentAndWhenNotCurrent) {
    const SCENE id = GetParam();
    ASSERT_NE(sceneOf(id), nullptr);
    makeCurrent(id);
    ASSERT_EQ(manager->getCurSceneID(), id);
    offerEveryAnswer(id, "to the current scene");

    // A screen of no registered id becomes current: every built scene is off-screen.
    offScreenLayer = testsupport::PlainScene::make(kOffScreen);
    testsupport::HeldRef hold(offScreenLayer);
    manager->setCurScene(offScreenLayer);
    manager->setCurSceneID(kOffScreen);
    // The registry is rebuilt first, as a restart rebuilds it: what an answer or a popup kept of
    // the scenes before is gone, and the answers that follow must not reach it.
    manager->RestoreScene(SCENE_NONE);
    ASSERT_NE(sceneOf(id), nullptr);
    offerEveryAnswer(kOffScreen, "with the scene not current, after a rebuild");
    std::printf("scene %d: %d answers tried in 4 forms, current and not current\n", static_cast<int>(id),
                answersTried / 2);
    for (const std::string& seen : offScreenActs) std::printf("  off-screen: %s\n", seen.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryAnswer, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SCENE>& info) {
                             return "Scene" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
