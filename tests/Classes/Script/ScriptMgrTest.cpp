// The script manager: loading a main script from the content, the frame update that passes
// 20 ms every 0.033 s, the end of a script with its follow-up scenes, commands and switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Deck/DeckViews.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// Fills a scene id with an empty screen, so a scene change has somewhere to land. The count of
// starts lets a test tell entering the same scene again from no scene change, since both end on
// the same id.
class PlainScene : public cSceneBase {
public:
    // The layer comes back autoreleased: the caller does not delete it and hands it to the scene
    // manager at once.
    static PlainScene* make(SCENE id) {
        auto* layer = new PlainScene(id);
        layer->init();
        layer->autorelease();
        return layer;
    }

    void OnStartScene() override { ++starts; }
    int starts = 0;

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

// Answers 1 without doing any patch work, so a test can initialize the patch manager with it and
// then set the patch mode by hand.
class IdlePatch : public KaroPatchManager_Vestan {
public:
    int onInitialize() override { return 1; }
};

// A library function of the runtime: whether the manager node is paused now.
int managerPaused(lua_State* L) {
    // The boolean goes on the Lua stack, and the returned 1 tells Lua that the call has one
    // result.
    lua_pushboolean(
        L, engine::Director::getInstance()->getScheduler()->isTargetPaused(CScriptMgr::sharedClass()));
    return 1;
}

// Gives a test its own content folder, plain scenes under the ids it may visit and a script
// manager that TearDown purges, so no script or switch is carried into the next test.
class ScriptMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        // Despite its name this does not drop the folder added above: write() calls it after each
        // file, and the scripts are still found there.
        ZqFileUtils::ClearSearchPath();
        scenes = cSceneManager::sharedClass();
        // These ids get plain scenes. An id that already has a scene keeps it, which the deck
        // fixture below relies on.
        for (SCENE id :
             {SCENE_PATCH, SCENE_LOBBY, SCENE_CLASS_SELECT, SCENE_INGAME, SCENE_TREASURE_INGAME, SCENE_DECK,
              SCENE_FAMILY_ENTER})
            scenes->AddScene(PlainScene::make(id));
        mgr = CScriptMgr::sharedClass();
        // Registered before any script is loaded, because kEndingScript calls it from both of its
        // functions. Loading keeps the same Lua state, so the function is still there when the
        // script runs.
        lua_register(mgr->getLuaManager()->getLuaState(), "managerPaused", managerPaused);
    }
    void TearDown() override {
        // The manager goes first, while the content folder still exists: m_dir is a member and is
        // destroyed after TearDown.
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Runs the transition to its end, so the current scene is settled when the test goes on. A
    // failed ASSERT returns from this helper alone, not from the test that called it.
    void goTo(SCENE id) {
        scenes->ChangeScene(id, nullptr);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), id);
    }
    // Refreshes the file lookup after writing, so a script made in the middle of a test can be
    // loaded right away. The result is for the caller to assert on.
    bool write(const char* path, const std::string& text) {
        const bool ok = m_dir.write(path, text);
        ZqFileUtils::ClearSearchPath();
        return ok;
    }
    // lua_tonumber gives 0 for nil and for booleans, so a global that was never set reads as 0.
    // That is why kEndingScript stores its paused flags as 1 or 0 instead of true or false. The
    // pop leaves the stack as it was found.
    int global(const char* name) {
        lua_State* L = mgr->getLuaManager()->getLuaState();
        lua_getglobal(L, name);
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }

    testsupport::TempDir m_dir;
    cSceneManager* scenes = nullptr;
    CScriptMgr* mgr = nullptr;
};

// "Update" answers the global `answer` and counts the milliseconds it was given.
const char* kEndingScript =
    "elapsed = 0 answer = 0\n"
    "function Update(ms) elapsed = elapsed + ms pausedInUpdate = managerPaused() and 1 or 0 return answer "
    "end\n"
    "function OnCommand(text) command = text commandPaused = managerPaused() and 1 or 0 return 0 end\n";

TEST_F(ScriptMgrTest, ALoadedScriptRunsAtOnceAndIsUpdatedBy20MsEvery33Ms) {
    ASSERT_TRUE(write("Script/Guide/Ticks.lua", std::string(kEndingScript) + "started = 1\n"));
    goTo(SCENE_LOBBY);
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/Ticks.lua"));
    EXPECT_TRUE(mgr->IsHighScriptRun());
    EXPECT_TRUE(mgr->getEnd());
    EXPECT_STREQ(mgr->getLoadScriptName(), "Script/Guide/Ticks.lua");
    // The script's top-level code has run inside LoadScript, before any frame.
    EXPECT_EQ(global("started"), 1);
    // Three frames of 0.033 s give three updates of 20 ms, so elapsed is 60 and not the 99 ms that
    // passed.
    for (int i = 0; i < 3; ++i) frame(0.033f);
    EXPECT_EQ(global("elapsed"), 60);
    // The manager is paused while Update runs and is resumed afterwards, as the next check shows.
    EXPECT_EQ(global("pausedInUpdate"), 1);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isTargetPaused(mgr));
    // A failing Update counts as not finished.
    lua_State* L = mgr->getLuaManager()->getLuaState();
    // Replaces the global Update in the live Lua state, so the next frame calls the failing one.
    luaL_dostring(L, "function Update() error('broken') end");
    frame(0.033f);
    EXPECT_TRUE(mgr->IsHighScriptRun());
}

TEST_F(ScriptMgrTest, ScriptsThatDoNotLoadCloseWithBothSwitchesOff) {
    // Switched on first, so that finding it off afterwards shows that the failed load closed the
    // script. The in-game switch is treated the same way below.
    mgr->SetUseOutGameScript(true);
    EXPECT_FALSE(mgr->LoadScript("Script/Guide/Absent.lua"));
    EXPECT_FALSE(mgr->GetUseOutGameScript());
    EXPECT_FALSE(mgr->IsHighScriptRun());
    ASSERT_TRUE(write("Script/Broken.lua", "this is not lua"));
    mgr->SetUseInGameScript(true);
    EXPECT_FALSE(mgr->LoadScript("Script/Broken.lua"));
    EXPECT_FALSE(mgr->GetUseInGameScript());
    ASSERT_TRUE(write("Script/Fine.lua", "x = 1"));
    // The file exists, and its plain path loads two lines further on, so it is the ".." and the
    // leading slash that are refused.
    EXPECT_FALSE(mgr->LoadScript("Script/../Script/Fine.lua"));
    EXPECT_FALSE(mgr->LoadScript("/Script/Fine.lua"));
    EXPECT_TRUE(mgr->LoadScript("Script/Fine.lua"));
}

TEST_F(ScriptMgrTest, AnInGameScriptEndingWithOneEndsTheTutorialAndLeavesForClassSelectOrThePatch) {
    ASSERT_TRUE(write("Script/Tutorial.lua", kEndingScript));
    goTo(SCENE_INGAME);
    mgr->SetUseInGameScript(true);
    // Any value other than -1 would do here; the check for -1 below then shows that the ending
    // changed it.
    cTutorialManager::sharedClass()->setCurrentTutorial(5);
    ASSERT_TRUE(mgr->LoadScript("Script/Tutorial.lua"));
    frame(0.033f);
    EXPECT_TRUE(mgr->IsHighScriptRun());  // 0: goes on
    lua_State* L = mgr->getLuaManager()->getLuaState();
    // Update returns this global, so setting it to 1 makes the next frame the last one of the
    // script.
    luaL_dostring(L, "answer = 1");
    frame(0.033f);
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_EQ(cTutorialManager::sharedClass()->getCurrentTutorial(), -1);  // ended
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);  // no tutorial group waits: all clear

    // Played before the content download finished: back to the patch scene.
    auto* patch = new IdlePatch;
    KaroPatchManager::getInstance()->initialize(patch);
    patch->setPatchMode(1);
    goTo(SCENE_INGAME);
    ASSERT_TRUE(mgr->LoadScript("Script/Tutorial.lua"));
    // Has to come after LoadScript, because the script's first line sets answer back to 0.
    luaL_dostring(L, "answer = 1");
    frame(0.033f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH);
    // The patch manager is a shared instance; it is released so that the mode set above does not
    // reach a later test.
    KaroPatchManager::getInstance()->release();
}

// The script sets answer to 2 in its own top-level code, so the first frame already ends it. The
// first run has no reserved scene and stays in the match; the second reserves the deck and lands
// there.
TEST_F(ScriptMgrTest, AnswerTwoChangesNoSceneButTheReservedSceneStillFollows) {
    ASSERT_TRUE(write("Script/Tutorial.lua", std::string(kEndingScript) + "answer = 2\n"));
    goTo(SCENE_INGAME);
    mgr->SetUseInGameScript(true);
    ASSERT_TRUE(mgr->LoadScript("Script/Tutorial.lua"));
    frame(0.033f);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAME);

    ASSERT_TRUE(mgr->LoadScript("Script/Tutorial.lua"));
    mgr->setReserveChangeScene(SCENE_DECK);
    frame(0.033f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    // Following the reservation uses it up, so it cannot send a later script's ending to the deck.
    EXPECT_EQ(mgr->getReserveChangeScene(), 0);
}

TEST_F(ScriptMgrTest, AGuideEndingOnTheTreasureMatchPlaysItsMusicAndGoesToClassSelect) {
    ASSERT_TRUE(write("Script/Guide/treasure.lua", std::string(kEndingScript) + "answer = 1\n"));
    goTo(SCENE_TREASURE_INGAME);
    mgr->SetUseOutGameScript(true);
    EXPECT_TRUE(mgr->getIsOutGameLayer());
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/treasure.lua"));
    // The music and the tutorial flag get values that differ from the expected ones, so the 3 and
    // the false below come from the ending.
    cSoundManager::sharedClass()->setCurBGM(0);
    cGlobal::sharedClass()->setTreasureTutorial(true);
    frame(0.033f);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_FALSE(mgr->GetUseOutGameScript());
    EXPECT_FALSE(mgr->getIsOutGameLayer());
    EXPECT_EQ(cSoundManager::sharedClass()->getCurBGM(), 3);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_FALSE(cGlobal::sharedClass()->getTreasureTutorial());
}

// The deck guide's end with the deck screen missing under its id: no follow-up, and the reserved
// scene is skipped too.
TEST_F(ScriptMgrTest, AGuideEndingWhereTheDeckScreenIsMissingSkipsTheReservedScene) {
    ASSERT_TRUE(write("Script/Guide/deck.lua", std::string(kEndingScript) + "answer = 1\n"));
    goTo(SCENE_DECK);
    mgr->SetUseOutGameScript(true);
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/deck.lua"));
    mgr->setReserveChangeScene(SCENE_LOBBY);
    frame(0.033f);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    // The reservation is skipped, not used up: it still holds the lobby, whereas a followed one is
    // reset to 0.
    EXPECT_EQ(mgr->getReserveChangeScene(), SCENE_LOBBY);
}

// Runs the manager tests with a real deck screen under SCENE_DECK, along with the small sprite
// files it needs to build and show its dual view.
class DeckScriptMgrTest : public ScriptMgrTest {
protected:
    // The order matters: the first scene added under an id is the one kept, so the real deck has
    // to be added before the base set-up adds its plain scenes.
    void SetUp() override {
        cSceneManager::sharedClass()->AddScene(cDeckScene::node());  // the fixture's plain one is then not kept
        ScriptMgrTest::SetUp();
        // The deck scene's background with the holder of its views.
        ASSERT_TRUE(write("spr/lobby_bg.zqspr",
                          R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
                          R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}],)"
                          R"("scenes": [{"name": "p", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
                          R"("multiScenes": [{"name": "lobbyBg_dual_control", "playTime": 500, "tracks": [)"
                          R"({"name": "<layer>list", "kind": "script", "script": {"text": "", "rect": [0, 50, 50, 0]}}]}]})"));
        // The dual deck view's frame, so that the view shows.
        ASSERT_TRUE(write(
            "spr/lobby_dual_control.zqspr",
            R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
            R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}],)"
            R"("scenes": [{"name": "p", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
            R"("multiScenes": [{"name": "back_list_edit", "playTime": 500, "tracks": []}]})"));
    }
};

// The deck guide's end shows the deck screen's current view again, on the next frame.
TEST_F(DeckScriptMgrTest, AGuideEndingOnTheDeckScreenShowsItsViewAgainOnTheNextFrame) {
    ASSERT_TRUE(write("Script/Guide/deck.lua", std::string(kEndingScript) + "answer = 1\n"));
    goTo(SCENE_DECK);
    auto* decks = dynamic_cast<cDeckScene*>(scenes->getCurScene());
    ASSERT_NE(decks, nullptr);
    DeckViewModeInfo dual(1, EDECK_DUAL, 3, 0, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &dual);
    frame(0.033f);
    auto* shown = dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer());
    ASSERT_NE(shown, nullptr);
    // The deck numbers are kept because showing the view again may replace the layer object. After
    // the second frame the test compares numbers and no longer reads through the old pointer.
    const int left = shown->getLeftDeckNum(), right = shown->getRightDeckNum();

    mgr->SetUseOutGameScript(true);
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/deck.lua"));
    // This frame ends the script and leaves a tagged action on the deck scene. The frame after it
    // runs that action, which shows the view again and is then gone.
    frame(0.033f);
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_NE(decks->getActionByTag(cDeckScene::kTabChangeActionTag), nullptr);  // on the next frame
    EXPECT_EQ(decks->getMainUILayer(), static_cast<cDeckUILayer*>(shown)) << "not before the next frame";
    frame(0.033f);
    EXPECT_EQ(decks->getActionByTag(cDeckScene::kTabChangeActionTag), nullptr);
    // The same dual view is shown again.
    auto* again = dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLeftDeckNum(), left);
    EXPECT_EQ(again->getRightDeckNum(), right);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
}

// The family guide's end: a member goes to the family home, anyone else enters the family screen
// again; while the gap between two home entries runs, nothing follows.
TEST_F(ScriptMgrTest, AGuideEndingOnTheFamilyScreenTakesAMemberHomeAndReentersForOthers) {
    ASSERT_TRUE(write("Script/Guide/family.lua", std::string(kEndingScript) + "answer = 1\n"));
    // The fixture has no scene under the family home id, so the member's case needs this one to
    // arrive at.
    scenes->AddScene(cFamilyHomeScene::node());
    cFamilyManager* family = cFamilyManager::sharedClass();
    int64_t ms = 50000000;
    // The clock reads ms by reference, so the test moves time by raising it. It has to be reset
    // before the test returns, because the lambda would otherwise refer to a local that is gone.
    familyclock::millisecondClock() = [&ms] { return ms; };
    struct Case {
        const char* name;
        int status;
        bool gapRunning;
        SCENE after;
        // Tells the last two cases apart: both end on the family screen, but only the non-member
        // starts it again.
        int reentries;
    };
    const Case cases[] = {
        {"a member goes home", FM_STATUS_MEMBER, false, SCENE_FAMILY_HOME, 0},
        {"a non-member enters the family screen again", FM_STATUS_NONE, false, SCENE_FAMILY_ENTER, 1},
        {"nothing while the entry gap runs", FM_STATUS_MEMBER, true, SCENE_FAMILY_ENTER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goTo(SCENE_FAMILY_ENTER);
        // Comes after goTo, since the second case's goTo leaves the home that the first case
        // entered and so starts the gap. Each case moves the clock on by 5000 s.
        ms += 5000000;  // past the gap that leaving the home started
        family->getUserInfoRef().FamStatus = c.status;
        // Records a leave at the present fake time. The clock does not move after that, so the gap
        // is still running when the script ends.
        if (c.gapRunning) family->updateFamilyHomeLeaveTime();
        auto* enter = static_cast<PlainScene*>(scenes->GetSceneBase(SCENE_FAMILY_ENTER));
        // Read after goTo, so the test's own entry is not counted as a re-entry.
        const int starts = enter->starts;
        mgr->SetUseOutGameScript(true);
        ASSERT_TRUE(mgr->LoadScript("Script/Guide/family.lua"));
        frame(0.033f);
        testsupport::finishSceneTransition();
        EXPECT_FALSE(mgr->GetUseOutGameScript());
        EXPECT_EQ(scenes->getCurSceneID(), c.after);
        EXPECT_EQ(enter->starts - starts, c.reentries);
    }
    // The family manager is shared between tests, so the status and the clock are put back.
    family->getUserInfoRef().FamStatus = FM_STATUS_NONE;
    familyclock::millisecondClock() = nullptr;
}

TEST_F(ScriptMgrTest, CommandsReachTheScriptPausedAndTheSenderIsForgottenWhenItLeaves) {
    CLua::sharedClass();  // the engine's exit notices come through the hook engine
    goTo(SCENE_LOBBY);
    engine::Node* button = engine::Node::create();
    scenes->getCurScene()->addChild(button);
    mgr->OnCommand(button, "<btn>ok", 7);  // no script: only recorded
    EXPECT_EQ(mgr->getEventNode(), button);
    ASSERT_TRUE(write("Script/Guide/Cmd.lua", kEndingScript));
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/Cmd.lua"));
    // The length decides how much of the text is used: 7 characters cover "<btn>ok", and " and
    // more" does not reach the script.
    mgr->OnCommand(button, "<btn>ok and more", 7);
    lua_State* L = mgr->getLuaManager()->getLuaState();
    lua_getglobal(L, "command");
    EXPECT_STREQ(lua_tostring(L, -1), "<btn>ok");
    lua_pop(L, 1);
    EXPECT_EQ(global("commandPaused"), 1);
    button->removeFromParentAndCleanup(true);
    // The manager must not keep a pointer to a node that has left its scene.
    EXPECT_EQ(mgr->getEventNode(), nullptr);
    CLua::release();
}

TEST_F(ScriptMgrTest, TheSwitchesCopyThePlayerOnceAndTheManagerOwnsItsScriptSystem) {
    EXPECT_EQ(g_pScriptSystem, mgr->getScriptSystem());
    mgr->SetUseInGameScript(true);
    // Setting the same value twice leaves the switch on; it does not toggle.
    mgr->SetUseInGameScript(true);
    EXPECT_TRUE(mgr->GetUseInGameScript());
    // Gives the close something to clear: the 5 stored under 2 reads as 0 once the script system
    // is initialised again.
    mgr->getScriptSystem()->SetCtrl(2, 5);
    mgr->CloseScript(true);
    EXPECT_FALSE(mgr->GetUseInGameScript());
    EXPECT_EQ(mgr->getScriptSystem()->GetCtrl(2), 0);  // re-initialised
    CScriptMgr::purgeSharedClass();
    EXPECT_EQ(g_pScriptSystem, nullptr);
    // The purge left mgr pointing at a destroyed manager, so it is fetched again; TearDown purges
    // this new one.
    mgr = CScriptMgr::sharedClass();
}

TEST_F(ScriptMgrTest, InsertingIntoARunningSceneKeepsZOrderWithoutEnteringTheChild) {
    engine::Node* parent = engine::Node::create();
    engine::Node* low = engine::Node::create();
    engine::Node* high = engine::Node::create();
    parent->addChild(low, 1);
    parent->addChild(high, 5);
    engine::Node* middle = engine::Node::create();
    // Z order 3 falls between 1 and 5, so the child lands at index 1 and the node with 5 moves to
    // index 2.
    CScriptMgr::RunningSceneInsertChild(parent, middle, 3);
    ASSERT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(parent->getChildren()[1], middle);
    EXPECT_EQ(middle->getParent(), parent);
    engine::Node* last = engine::Node::create();
    // 9 is above every z order present, so this child goes to the end, at index 3.
    CScriptMgr::RunningSceneInsertChild(parent, last, 9);
    EXPECT_EQ(parent->getChildren()[3], last);
    EXPECT_FALSE(last->isRunning());
}

}  // namespace
