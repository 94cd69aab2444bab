// The tutorial presentation functions of the script library as a guide script calls them over a
// screen (an animation played from a file's track; the guide's layer leaving its scene) and on
// the match's board.
#include <gtest/gtest.h>

#include <string>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "LuaChunk.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqUILayer.h"
#include "support/LayerLinks.h"
#include "support/ShownScene.h"
#include "support/TempDir.h"
#include "support/SourcePaths.h"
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

    static int boxesUnder(engine::Node* node) {
        int n = dynamic_cast<cMessageBox*>(node) ? 1 : 0;
        for (engine::Node* child : node->getChildren()) n += boxesUnder(child);
        return n;
    }

    testsupport::TempDir dir;
    testsupport::LayerLinks links;
    engine::Director* director = nullptr;
    cSceneBase* host = nullptr;
    cScriptSystem* system = nullptr;
    cScriptLayer* layer = nullptr;
};

// An animation played from a file's multi-scene track shows the scene the track names, under
// its slot's tag, and the slot stops it; another slot's stop leaves it.
TEST_F(ScriptPresentationChecks, AnAnimationFromAFileTrackStopsByItsSlot) {
    runLua("Vk.ANI_PLAY_FROM_FILE('spr/tuto_ui.zqspr', 'sparks', '<scene>spark', 1, 2)");
    engine::Node* played = layer->getChildByTag(1919 + 2);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(testsupport::shownScene(played), "spark");
    EXPECT_EQ(played->getLocalZOrder(), 1919);
    EXPECT_TRUE(played->isVisible());
    runLua("Vk.ANI_STOP(3)");
    EXPECT_EQ(layer->getChildByTag(1919 + 2), played);
    runLua("Vk.ANI_STOP(2)");
    EXPECT_EQ(layer->getChildByTag(1919 + 2), nullptr);
    runLua("Vk.ANI_PLAY_FROM_FILE('spr/tuto_ui.zqspr', 'sparks', '<scene>none', 1, 2)");
    EXPECT_EQ(layer->getChildByTag(1919 + 2), nullptr);
}

// A guide's layer that leaves its scene with its balloon up is forgotten, so the next guide
// makes a new one instead of presenting on a layer no scene shows.
TEST_F(ScriptPresentationChecks, TheOutOfGameLayerIsForgottenWhenItLeaves) {
    runLua("Vk.SMES()");
    ASSERT_NE(layer->getUIResizable(), nullptr);
    host->removeChildByTag(587, true);
    EXPECT_EQ(system->getOutGameScriptLayer(), nullptr);
    EXPECT_FALSE(CScriptMgr::sharedClass()->getIsOutGameLayer());
    runLua("Vk.SMES()");  // no layer: nothing to show on
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    EXPECT_NE(system->getOutGameScriptLayer(), nullptr);
}

// The made skip button's stop and the skip button's skip ask whether to skip the guide: the box
// opens with the text the script names.
TEST_F(ScriptPresentationChecks, SkipButtonsAskWhetherToSkip) {
    ASSERT_TRUE(dir.write("Script/Guide/Main.lua", "asked = 0\n"
                                                   "function SkipStrKey(n) asked = asked + 1 return 'k_skip' end\n"
                                                   "function Update(ms) return 0 end\n"));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(CScriptMgr::sharedClass()->LoadScript("Script/Guide/Main.lua"));
    layer->SkipButtonMake(nullptr);
    auto* made = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cScriptLayer::kTagMadeSkipButton));
    ASSERT_NE(made, nullptr);
    auto* skip = dynamic_cast<CCZqUILayer*>(layer->ShowSkipBtn());
    ASSERT_NE(skip, nullptr);
    const struct {
        CCZqUILayer* popup;
        const char* button;
    } presses[] = {{made, "<btn>stop"}, {skip, "<btn>skip"}};
    int asked = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.button);
        const int before = boxesUnder(director->getRunningScene());
        EXPECT_TRUE(p.popup->sendCommand(p.button));
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        lua_getglobal(L, "asked");
        const int now = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        EXPECT_EQ(now, ++asked);
        EXPECT_EQ(boxesUnder(director->getRunningScene()), before + 1);
    }
}

// The board-side presentation functions in the tutorial match.
class ScriptBoardPresentationChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        moneytest::Match::TearDown();
    }
};

// WCLOSE removes the board's open window (0x4000 / 9) alone; REMOVE_MAPBOARD_TAG removes every
// board child of a front bit; ADDBOARD_VOLATILIZE plays an effect on the board that goes when it
// ends.
TEST_F(ScriptBoardPresentationChecks, BoardWindowsTagsAndEffects) {
    board->addChildWithZorderTag(engine::Node::create(), 0x4000, 9);
    board->addChildWithZorderTag(engine::Node::create(), 0x4000, 10);
    board->addChildWithZorderTag(engine::Node::create(), 0x80000, 3);
    runLua("Vk.WCLOSE()");
    EXPECT_EQ(board->getChildWithZorderTag(0x4000, 9), nullptr);
    EXPECT_NE(board->getChildWithZorderTag(0x4000, 10), nullptr);
    runLua("Vk.REMOVE_MAPBOARD_TAG(0x4000)");
    EXPECT_EQ(board->getChildWithZorderTag(0x4000, 10), nullptr);
    EXPECT_NE(board->getChildWithZorderTag(0x80000, 3), nullptr);

    runLua("Vk.ADDBOARD_VOLATILIZE('spr/tuto_ui.zqspr', 'sparks', 5, 77)");
    engine::Node* effect = board->getChildByTag(77);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getLocalZOrder(), 5);
    EXPECT_EQ(testsupport::shownScene(effect), "sparks");
    for (int i = 0; i < 30; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(board->getChildByTag(77), nullptr);
    runLua("Vk.ADDBOARD_VOLATILIZE('spr/tuto_ui.zqspr', nil, 5, 78)");
    EXPECT_EQ(board->getChildByTag(78), nullptr);
}

}  // namespace
}  // namespace scripttest
