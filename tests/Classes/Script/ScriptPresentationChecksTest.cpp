// The tutorial presentation functions of the script library as a guide script calls them over a
// screen: animation slots and numbered UI animations.
#include <gtest/gtest.h>

#include <string>

#include "LuaChunk.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "support/LayerLinks.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace scripttest {
namespace {

class ScriptPresentationChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cGlobal::sharedClass();  // as the start-up makes it, before the script manager
        director = engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(dir.path().c_str());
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
        CScriptMgr* mgr = CScriptMgr::sharedClass();
        mgr->SetUseOutGameScript(true);
        system = mgr->getScriptSystem();
        layer = dynamic_cast<cScriptLayer*>(system->getOutGameScriptLayer());
        ASSERT_NE(layer, nullptr);
        host->addChild(layer, 1024, 587);  // as a guide's starter places it
        director->mainLoop(0);
        ASSERT_TRUE(system->IsScriptLayer());
    }
    void TearDown() override {
        CScriptMgr::purgeSharedClass();
        cSceneManager::sharedClass()->setCurScene(nullptr);
        if (host) host->removeFromParentAndCleanup(true);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) director->mainLoop(0.05f);
    }

    // Runs a guide: a main script that only keeps going, and the scenario script of the given
    // text registered by it, as a guide's main script registers its steps.
    void runGuide(const std::string& scenario) {
        ASSERT_TRUE(dir.write("Script/Guide/Main.lua", "function Update(ms) return 0 end\n"));
        ASSERT_TRUE(dir.write("Script/Guide/Steps.lua", scenario));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(CScriptMgr::sharedClass()->LoadScript("Script/Guide/Main.lua"));
        ASSERT_TRUE(system->RegisterCore("Steps.lua"));
    }
    int stage() {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        lua_getglobal(L, "stage");
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }

    testsupport::TempDir dir;
    testsupport::LayerLinks links;
    engine::Director* director = nullptr;
    cSceneBase* host = nullptr;
    cScriptSystem* system = nullptr;
    cScriptLayer* layer = nullptr;
};

// Animation slots and numbered UI animations are found again by their number: stopping one
// leaves the others, stopping an empty slot does nothing.
TEST_F(ScriptPresentationChecks, SlotsAndNumbersStopOnlyTheirOwn) {
    runLua("Vk.ANI_PLAY('tuto_ui.zqspr', 'sparks', 1, 10, 20, 3) Vk.ANI_PLAY('tuto_ui.zqspr', 'sparks', 0, 30, 40, 6)");
    ASSERT_NE(layer->getChildByTag(1919 + 3), nullptr);
    ASSERT_NE(layer->getChildByTag(1919 + 6), nullptr);
    EXPECT_EQ(layer->getChildByTag(1919 + 3)->getPosition(), engine::Vec2(10, 20));
    runLua("Vk.ANI_STOP(4)");
    EXPECT_NE(layer->getChildByTag(1919 + 3), nullptr);
    runLua("Vk.ANI_STOP(3)");
    EXPECT_EQ(layer->getChildByTag(1919 + 3), nullptr);
    EXPECT_NE(layer->getChildByTag(1919 + 6), nullptr);

    cPopUpManager* popups = cPopUpManager::sharedClass();
    runLua("Vk.UIPLAY_WITH_NUM(2, 'tuto_ui.zqspr', 'card', 100, 100, 0, 0)"
           " Vk.UIPLAY_WITH_NUM(5, 'tuto_ui.zqspr', 'card', 300, 100, 0, 0)");
    engine::Node* second = popups->getInstantPopupByTag(1914 + 2);
    engine::Node* fifth = popups->getInstantPopupByTag(1914 + 5);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(second->getParent(), host);
    runLua("Vk.STOPUI_WITH_NUM(2)");
    step(0.2f);
    EXPECT_EQ(popups->getInstantPopupByTag(1914 + 2), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(1914 + 5), fifth);
}

// MES() goes on at once; MES("") suspends the script without a message (it goes on after a
// frame, as nothing else would resume it).
TEST_F(ScriptPresentationChecks, AnEmptyMessageSuspendsWithoutAMessage) {
    runGuide("stage = 1\n Vk.MES()\n stage = 2\n Vk.MES('')\n stage = 3\n");
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(system->getMessageText(), "");
    EXPECT_NE(system->getWaitState(), cScriptSystem::kWaitMessage);
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagGuide), nullptr);
    step(0.5f);
    EXPECT_EQ(stage(), 3);
}

// MES(key) types the key's text into the balloon and waits; the balloon's ok button shows when
// the text is whole, and the script goes on once the player presses it.
TEST_F(ScriptPresentationChecks, AMessageWaitsForAPressAfterItsText) {
    cStringTable::sharedClass()->setEntries({{"to_hello", "Hello there"}});
    runGuide("stage = 0\n Vk.SMES()\n stage = 1\n Vk.MES('to_hello')\n stage = 2\n");
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitMessage);
    CCZqResizablePopupEx* balloon = layer->getUIResizable();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagGuide), balloon);
    engine::Node* ok = balloon->getControl("<btn>ok");
    ASSERT_NE(ok, nullptr);
    step(1.0f);
    EXPECT_EQ(system->getMessageText(), "Hello there");
    EXPECT_TRUE(system->getMessageComplete());
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(stage(), 1);
    EXPECT_TRUE(balloon->sendCommand("<btn>ok"));
    step(0.5f);
    EXPECT_EQ(stage(), 2);
}

}  // namespace
}  // namespace scripttest
