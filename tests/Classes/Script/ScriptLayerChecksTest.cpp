// The out-of-game script layer as a guide meets it over a screen: when it leaves its scene the
// scripted match forgets it.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "model/Account/cGlobal.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqUILayer.h"
#include "support/LayerLinks.h"
#include "support/SourcePaths.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class ScriptLayerChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cGlobal::sharedClass();  // as the start-up makes it, before the script manager
        director = engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        host = new cSceneBase(SCENE_LOBBY);
        host->init();
        host->autorelease();
        engine::Scene* stage = cSceneBase::wrapInScene(host, SCENE_LOBBY);
        ASSERT_NE(stage, nullptr);
        director->runWithScene(stage);
        director->mainLoop(0);
        cSceneManager::sharedClass()->AddScene(host);
        cSceneManager::sharedClass()->setCurScene(host);
        system = CScriptMgr::sharedClass()->getScriptSystem();
    }
    void TearDown() override {
        cSceneManager::sharedClass()->setCurScene(nullptr);
        if (host) host->removeFromParentAndCleanup(true);
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    engine::Director* director = nullptr;
    cSceneBase* host = nullptr;
    cScriptSystem* system = nullptr;
    testsupport::LayerLinks links;
};

// A guide's layer that leaves its scene with its balloon up is forgotten, so the next guide
// makes a new one instead of presenting on a layer no scene shows.
TEST_F(ScriptLayerChecks, TheOutOfGameLayerIsForgottenWhenItLeaves) {
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    auto* outGame = dynamic_cast<cScriptLayer*>(system->getOutGameScriptLayer());
    ASSERT_NE(outGame, nullptr);
    host->addChild(outGame, 1024, 587);
    director->mainLoop(0);
    outGame->StartMessage("");
    ASSERT_NE(outGame->getUIResizable(), nullptr);
    host->removeChildByTag(587, true);
    EXPECT_EQ(system->getOutGameScriptLayer(), nullptr);
    EXPECT_FALSE(CScriptMgr::sharedClass()->getIsOutGameLayer());
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    EXPECT_NE(system->getOutGameScriptLayer(), nullptr);
}

}  // namespace
