// The script system's scenario script: registration of bare names only, the waits that the
// frame update ends (delays, typed balloon messages, match events), and the control slots,
// action flags, button records and draws the script and the match share.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cTutorialManager.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// The Lua callbacks below are plain functions with no fixture to reach, so they ask the shared
// manager for the script system at each call. A pointer kept here would go stale once TearDown
// purges the manager.
cScriptSystem* scripts() {
    return CScriptMgr::sharedClass()->getScriptSystem();
}

// Waits of the scenario script, as the script library's waiting functions make them.
int delayFor(lua_State* L) {
    // The cast drops the fraction, so delay(2.7) waits like delay(2). An argument that is no
    // number raises a Lua error before any wait is set.
    scripts()->SetDelay(static_cast<int>(luaL_checknumber(L, 1)));
    lua_pushnil(L);
    // Wait's result is returned directly because Lua lets a C function suspend its script only as
    // its return expression. The script goes on after the delay() call once an update resumes it.
    return scripts()->getScenarioScript()->Wait();
}
int say(lua_State* L) {
    scripts()->SetMessageText(luaL_checkstring(L, 1));
    lua_pushnil(L);
    return scripts()->getScenarioScript()->Wait();
}
int awaitEvent(lua_State* L) {
    // Unlike the delay and message helpers, this one names the wait state itself. It has to be set
    // before Wait, since nothing in this function runs after the return.
    scripts()->SetState(cScriptSystem::kWaitEvent);
    lua_pushnil(L);
    return scripts()->getScenarioScript()->Wait();
}
int reg(lua_State* L) {
    // The registration runs inside the calling script, so the new script starts while the caller
    // is still on the Lua stack. The boolean lets a script write reg('x') and 1 or 0.
    lua_pushboolean(L, scripts()->RegisterCore(luaL_checkstring(L, 1)));
    return 1;
}
int managerPaused(lua_State* L) {
    // Read at the moment of the Lua call, so a script can record whether the manager is paused
    // during its own callback; a check made after the callback would come too late.
    lua_pushboolean(
        L, engine::Director::getInstance()->getScheduler()->isTargetPaused(CScriptMgr::sharedClass()));
    return 1;
}

// Gives each test its own script folder and a new script manager. Tests write a Lua file, register
// it, drive it with Update and read the results back from Lua globals.
class ScriptFlow : public ::testing::Test {
protected:
    // The action bits 0 to 31 still pending, as the script's checks see them.
    uint32_t pendingActions() const {
        // CheckActionType answers true for an action that is done or was never asked for, so a
        // pending bit is one that answers false. With the flags at 0xFFFFFFFF and only bit 31
        // completed, the result is 0x7FFFFFFF.
        uint32_t pending = 0;
        for (int bit = 0; bit < 32; ++bit)
            if (!system->CheckActionType(bit)) pending |= 1u << bit;
        return pending;
    }
    void SetUp() override {
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        // This does not undo the line before it: files in m_dir are still found afterwards.
        ZqFileUtils::ClearSearchPath();
        mgr = CScriptMgr::sharedClass();
        system = mgr->getScriptSystem();
        lua_State* L = mgr->getLuaManager()->getLuaState();
        // The helpers must be globals before a test registers a script, because RegisterCore runs
        // the script at once, up to its first wait.
        lua_register(L, "delay", delayFor);
        lua_register(L, "say", say);
        lua_register(L, "awaitEvent", awaitEvent);
        lua_register(L, "reg", reg);
        lua_register(L, "managerPaused", managerPaused);
    }
    void TearDown() override {
        // From here mgr and system point to a purged manager and must not be used.
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void write(const char* path, const std::string& text) {
        // A failed ASSERT here leaves only this helper, not the test that called it; the test runs
        // on with the failure recorded.
        ASSERT_TRUE(m_dir.write(path, text));
        // Tests write the same name more than once, such as Delay.lua for each case, so the file
        // lookup is refreshed after every write.
        ZqFileUtils::ClearSearchPath();
    }
    int global(const char* name) {
        lua_State* L = mgr->getLuaManager()->getLuaState();
        lua_getglobal(L, name);
        // An unset global is nil and reads as 0, so a check against 0 also holds for a line the
        // script never reached. Booleans read as 0 too, which is why the scripts store "and 1 or
        // 0".
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }
    // The scripts alive: each keeps its thread on the runtime's main Lua stack.
    int listedScripts() const { return lua_gettop(mgr->getLuaManager()->getLuaState()); }

    testsupport::TempDir m_dir;
    CScriptMgr* mgr = nullptr;
    cScriptSystem* system = nullptr;
};

// Registration runs the script to its first delay, so steps is still 0 before any update. Counts
// of 0 and -2 still cost one update; with 3, updates one and two leave steps at 0 and the third
// makes it 1.
TEST_F(ScriptFlow, ADelayOfNFramesResumesOnTheNthUpdate) {
    struct Case {
        int frames;
        int resumesOn;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{-2, 1}, Case{3, 3}}) {
        // The endless loop puts the script back into a delay after every resume, so steps counts
        // the resumes.
        write("Script/Delay.lua",
              "steps = 0 while true do delay(" + std::to_string(c.frames) + ") steps = steps + 1 end\n");
        ASSERT_TRUE(system->RegisterCore("Delay.lua"));
        EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitDelay);
        for (int i = 1; i < c.resumesOn; ++i) {
            system->Update(20);
            EXPECT_EQ(global("steps"), 0) << c.frames << " update " << i;
        }
        system->Update(20);
        EXPECT_EQ(global("steps"), 1) << c.frames;
        // Drops the script, which is waiting again, before the next case rewrites Delay.lua and
        // starts over.
        system->ScriptClear();
    }
}

// The position counts bytes, not characters. Three characters of three bytes move it by 9, so it
// goes 9, 18, and then 21 with the seventh character, which ends the text.
TEST_F(ScriptFlow, AMessageTypesThreeCharactersPerUpdateAndGoesOnAfterATouchOnceWhole) {
    // Seven characters of three bytes each.
    const std::string text =
        "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc\xeb\xa7\x88\xeb\xb0\x94\xec\x82\xac";
    write("Script/Say.lua", "said = 0 say('" + text + "') said = 1\n");
    ASSERT_TRUE(system->RegisterCore("Say.lua"));
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitMessage);
    EXPECT_EQ(system->getMessageText(), text);
    system->Update(20);
    EXPECT_EQ(system->getMessagePosition(), 9);
    system->setTouch(true);  // while typing: consumed
    system->Update(20);
    EXPECT_EQ(system->getMessagePosition(), 18);
    EXPECT_FALSE(system->getMessageComplete());
    system->Update(20);
    EXPECT_EQ(system->getMessagePosition(), 21);
    EXPECT_TRUE(system->getMessageComplete());
    // The touch made during typing was used up, so this update finds none and the script stays in
    // its wait with the whole text shown.
    system->Update(20);
    EXPECT_EQ(global("said"), 0);
    system->setTouch(true);
    system->Update(20);
    EXPECT_EQ(global("said"), 1);
    // A script that has run to its end leaves the state at running; the idle state comes with
    // ScriptClear.
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitRunning);
}

TEST_F(ScriptFlow, ABrokenCharacterEndsTheTyping) {
    // Lua turns \255 into the single byte 0xFF, which cannot begin a UTF-8 character. The text is
    // then 9 bytes long, and the first update jumps to 9 instead of stopping at 3.
    write("Script/Say.lua", "say('ab\\255cdefgh')\n");
    ASSERT_TRUE(system->RegisterCore("Say.lua"));
    system->Update(20);
    EXPECT_EQ(system->getMessagePosition(), static_cast<int>(system->getMessageText().size()));
    EXPECT_TRUE(system->getMessageComplete());
}

// No message is waiting here, so the touch is dropped at once rather than kept to skip the next
// balloon.
TEST_F(ScriptFlow, TouchesCountOnlyWhileAMessageWaits) {
    system->setTouch(true);
    EXPECT_FALSE(system->getTouch());
}

TEST_F(ScriptFlow, AnEventWaitEndsWhenTheMatchStopsTheProcess) {
    write("Script/Event.lua", "done = 0 awaitEvent() done = 1\n");
    ASSERT_TRUE(system->RegisterCore("Event.lua"));
    // An update alone does not end an event wait, however many frames pass; it needs StopProcess.
    system->Update(20);
    EXPECT_EQ(global("done"), 0);
    system->StopProcess();
    // The stop is only noted at first. ProcessUpdate stays true until the next Update resumes the
    // script, and is false after it.
    EXPECT_TRUE(system->ProcessUpdate());
    system->Update(20);
    EXPECT_EQ(global("done"), 1);
    EXPECT_FALSE(system->ProcessUpdate());
    // Outside the event wait a stop changes nothing.
    system->StopProcess();
    EXPECT_FALSE(system->ProcessUpdate());
}

TEST_F(ScriptFlow, OnlyBareNamesRegister) {
    // The script counts its own runs, so a refused name that ran the file anyway would show in
    // ran.
    write("Script/Ok.lua", "ran = (ran or 0) + 1\n");
    write("Script/Guide/Ok.lua", "guide = 1\n");
    // Parent steps, subfolders, both kinds of slash, a drive prefix and the empty name are all
    // refused. Guide/Ok.lua exists, so its refusal comes from the name and not from a missing
    // file.
    for (const char* name : {"", "../Ok.lua", "Guide/Ok.lua", "a\\Ok.lua", "/Ok.lua", "..", "C:Ok.lua"}) {
        EXPECT_FALSE(system->RegisterCore(name)) << name;
        EXPECT_EQ(system->getScenarioScript(), nullptr) << name;
    }
    EXPECT_FALSE(system->RegisterCore(nullptr));
    // This variant takes the folder as part of the path, but only as Script/ followed by a bare
    // name. A path that would resolve to the right file, like Script/../Script/Ok.lua, is refused
    // as well.
    for (const char* path :
         {"Script/../Script/Ok.lua", "Other/Ok.lua", "Script/", "Script/Guide/../Ok.lua", "Script/a/Ok.lua"})
        EXPECT_FALSE(system->RegisterCoreNotDir(path)) << path;
    EXPECT_EQ(global("ran"), 0);

    EXPECT_TRUE(system->RegisterCore("Ok.lua"));
    EXPECT_EQ(global("ran"), 1);  // the script folder's Ok.lua ran
    EXPECT_TRUE(system->RegisterCoreNotDir("Script/Ok.lua"));
    EXPECT_EQ(global("ran"), 2);
    // The same bare name now leads to the guide folder: guide becomes 1 while ran stays at 2.
    mgr->SetUseOutGameScript(true);
    EXPECT_TRUE(system->RegisterCore("Ok.lua"));
    EXPECT_EQ(global("guide"), 1);  // out of the game: the guide folder's Ok.lua
    EXPECT_EQ(global("ran"), 2);
    mgr->SetUseOutGameScript(false);

    // A file that does not load leaves no scenario script.
    write("Script/Broken.lua", "this is not lua");
    EXPECT_FALSE(system->RegisterCore("Broken.lua"));
    EXPECT_EQ(system->getScenarioScript(), nullptr);
    EXPECT_FALSE(system->RegisterCore("Absent.lua"));
}

// The first script is still running when its own call replaces it, so its thread cannot be deleted
// there. It is set aside, finishes its assignment to first, and goes with the next update.
TEST_F(ScriptFlow, ARegistrationFromTheScenarioSetsItAsideUntilTheNextUpdate) {
    write("Script/Second.lua", "second = 1 delay(5)\n");
    write("Script/First.lua", "first = reg('Second.lua') and 1 or 0\n");
    // The stack height is compared with this starting value because the count alone could include
    // other entries.
    const int before = listedScripts();
    ASSERT_TRUE(system->RegisterCore("First.lua"));
    EXPECT_EQ(global("first"), 1);
    EXPECT_EQ(global("second"), 1);
    EXPECT_EQ(listedScripts(), before + 2);  // the first is set aside, not yet deleted
    // This update deletes the first script and uses one of the second's five delay frames, so the
    // second is still alive.
    system->Update(20);
    EXPECT_EQ(listedScripts(), before + 1);
    system->ScriptClear();
    EXPECT_EQ(listedScripts(), before);
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitIdle);
}

TEST_F(ScriptFlow, RegisterISStartsFromAClearedState) {
    write("Script/Ok.lua", "x = 1\n");
    system->SetCtrl(7, 3);
    // The argument is a mask, so 1 asks for the action of bit 0.
    system->SetActionFlag(1);
    EXPECT_TRUE(system->RegisterIS("Ok.lua"));
    EXPECT_EQ(system->GetCtrl(7), 0);
    EXPECT_EQ(pendingActions(), 0u);
    EXPECT_FALSE(system->RegisterIS("../Ok.lua"));
}

// There are 350 slots. A write outside 0 to 349 is ignored and a read there gives 0, so scripts
// may pass a bad index without harm to other slots.
TEST_F(ScriptFlow, ControlSlotsAreZeroTo349) {
    system->SetCtrl(349, 5);
    system->SetCtrl(0, 2);
    system->SetCtrl(350, 9);
    system->SetCtrl(-1, 9);
    EXPECT_EQ(system->GetCtrl(349), 5);
    EXPECT_EQ(system->GetCtrl(0), 2);
    EXPECT_EQ(system->GetCtrl(350), 0);
    EXPECT_EQ(system->GetCtrl(-1), 0);
    // The composite state lives in slot 200 and the process run in slot 250. A script that uses
    // these two as counters of its own changes that state.
    system->SetCompositeState(4);
    system->setProcessRun(6);
    EXPECT_EQ(system->GetCtrl(200), 4);
    EXPECT_EQ(system->GetCtrl(250), 6);
    system->Init();
    EXPECT_EQ(system->GetCtrl(349), 0);
}

TEST_F(ScriptFlow, ActionFlagBitsAbove31ActOnBit31AndNegativeOnesOnNone) {
    system->SetActionFlag(0xFFFFFFFFu);
    EXPECT_FALSE(system->CheckActionType(40));
    // 40 is brought down to 31, so this completes bit 31, and asking for 31 or 40 then gives the
    // same answer.
    system->CompleteActionType(40);
    EXPECT_TRUE(system->CheckActionType(31));
    EXPECT_TRUE(system->CheckActionType(40));
    // A negative number completes nothing: only bit 31, done above, is missing from the pending
    // mask.
    system->CompleteActionType(-1);
    EXPECT_EQ(pendingActions(), 0x7FFFFFFFu);
    EXPECT_FALSE(system->CheckActionType(3));
    system->CompleteActionType(3);
    EXPECT_TRUE(system->CheckActionType(3));
    system->ClearActionFlag();
    EXPECT_EQ(pendingActions(), 0u);
}

TEST_F(ScriptFlow, DrawsAndTurnCounters) {
    // GetRand takes a first value and a count, not an upper bound: (-2, 3) draws from -2, -1 and
    // 0. A count of zero or less gives the first value.
    for (int count : {0, -3}) EXPECT_EQ(cScriptSystem::GetRand(4, count), 4);
    EXPECT_EQ(cScriptSystem::GetRand(10, 1), 10);
    for (int i = 0; i < 50; ++i) {
        const int v = cScriptSystem::GetRand(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 0);
    }
    // Ending a side's turn raises that side's counter and hands the move to the other side. Side 2
    // does not exist, so the last call changes neither a counter nor the acting side.
    system->InGameTurnStateUp(0);
    EXPECT_EQ(system->getActingSide(), 1);
    system->InGameTurnStateUp(1);
    system->InGameTurnStateUp(1);
    system->InGameTurnStateUp(2);
    EXPECT_EQ(system->GetGameTurnState(0), 1);
    EXPECT_EQ(system->GetGameTurnState(1), 2);
    EXPECT_EQ(system->GetGameTurnState(2), 0);
    EXPECT_EQ(system->getActingSide(), 0);
}

// A negative number is only recorded, and in both records. From 0 up, the number goes to the
// record its flag picks and to the main script's OnCommandByType, so 7 and 100 make two calls and
// -5 none.
TEST_F(ScriptFlow, ButtonRecordsReachTheMainScriptWithTheManagerPaused) {
    write("Script/Main.lua",
          "calls = 0 function OnCommandByType(t) calls = calls + 1 last = t paused = managerPaused() and 1 "
          "or 0 "
          "return 0 end\n");
    ASSERT_TRUE(mgr->LoadScript("Script/Main.lua"));
    system->setButtonClick(-5, true);
    EXPECT_EQ(system->getButtonClick(true), -5);
    EXPECT_EQ(system->getButtonClick(false), -5);
    EXPECT_EQ(global("calls"), 0);
    system->setButtonClick(7, false);
    EXPECT_EQ(system->getButtonClick(false), 7);
    EXPECT_EQ(system->getButtonClick(true), -5);
    system->setButtonClick(100, true);
    EXPECT_EQ(system->getButtonClick(true), 100);
    EXPECT_EQ(global("calls"), 2);
    EXPECT_EQ(global("last"), 100);
    EXPECT_EQ(global("paused"), 1);
    // The pause lasts only for the callback: the script saw the manager paused, and it is running
    // again once setButtonClick returns.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isTargetPaused(mgr));
}

}  // namespace

namespace {

// The "Vk" library's flow functions, called from a scenario script.
class ScriptLibFlow : public ScriptFlow {
protected:
    // Runs text as a scenario script; true when it loaded and started.
    bool run(const std::string& text) {
        write("Script/Lib.lua", text);
        // True does not mean that the script reached its end: one that stops on a Lua error after
        // it started still counts as registered.
        return system->RegisterCore("Lib.lua");
    }
};

// SET_ACTION takes a mask but CHECK_ACTION a bit number. SET_ACTION(4) makes bit 2 pending, so
// CHECK_ACTION(2) gives 0, while bit 5 was never asked for and gives 1.
TEST_F(ScriptLibFlow, SlotsDrawsHoldsAndFlagsThroughTheLibrary) {
    ASSERT_TRUE(
        run("a = Vk.CTRL(350) Vk.SET_CTRL(349, 5) b = Vk.CTRL(349) Vk.SET_CTRL(350, 5) c = Vk.CTRL(350)\n"
            "d = Vk.RAND(4, 0) Vk.HOLD(2) e = Vk.TURN_STATE(2) Vk.END_TURN(0) Vk.END_TURN(0) f = "
            "Vk.TURN_STATE(0)\n"
            "Vk.SET_ACTION(4) g = Vk.CHECK_ACTION(2) h = Vk.CHECK_ACTION(5) Vk.PROCESS_SET(8) i = "
            "Vk.PROCESS_GET()\n"
            "Vk.REG('') Vk.REG() Vk.REG('../x')\n"));
    EXPECT_EQ(global("a"), 0);
    EXPECT_EQ(global("b"), 5);
    EXPECT_EQ(global("c"), 0);
    EXPECT_EQ(global("d"), 4);
    EXPECT_FALSE(system->getHoldTouch());
    EXPECT_EQ(global("e"), 0);
    EXPECT_EQ(global("f"), 2);
    EXPECT_EQ(global("g"), 0);
    EXPECT_EQ(global("h"), 1);
    EXPECT_EQ(global("i"), 8);
    EXPECT_EQ(system->GetCtrl(250), 8);
    // The match side completes the action between two scripts. RegisterCore keeps the flags,
    // unlike RegisterIS, so the second script sees bit 2 as done.
    system->CompleteActionType(2);
    ASSERT_TRUE(run("g = Vk.CHECK_ACTION(2) Vk.HOLD(1) Vk.POPUP_HOLD(1) Vk.SET_AUTOUI(1)\n"));
    EXPECT_EQ(global("g"), 1);
    EXPECT_TRUE(system->getHoldTouch());
    EXPECT_TRUE(system->getPopupHold());
    EXPECT_TRUE(system->getSAuto());
}

// CHECK_ACT compares with the record written with false and CHECK_BTN with the one written with
// true, so CHECK_ACT(100) is 0 although 100 was clicked. ACT_OK sets both back to -1, which stands
// for no click.
TEST_F(ScriptLibFlow, ButtonRecordsAreReadAndCleared) {
    system->setButtonClick(6, false);
    system->setButtonClick(100, true);
    ASSERT_TRUE(run("a = Vk.CHECK_ACT(6) b = Vk.CHECK_BTN(100) c = Vk.CHECK_ACT(100) Vk.ACT_OK()\n"));
    EXPECT_EQ(global("a"), 1);
    EXPECT_EQ(global("b"), 1);
    EXPECT_EQ(global("c"), 0);
    EXPECT_EQ(system->getButtonClick(false), -1);
    EXPECT_EQ(system->getButtonClick(true), -1);
}

TEST_F(ScriptLibFlow, DelayWaitsAndResumesWithZero) {
    // The assignment from DELAY happens only on resume, so r keeps -1 through the wait and becomes
    // 0 on the second update.
    ASSERT_TRUE(run("r = -1 r = Vk.DELAY(2) done = 1\n"));
    EXPECT_EQ(global("r"), -1);
    system->Update(20);
    EXPECT_EQ(global("done"), 0);
    system->Update(20);
    EXPECT_EQ(global("done"), 1);
    EXPECT_EQ(global("r"), 0);
}

// Scripts look these functions up by exact spelling, so odd spellings are part of the interface. A
// name added to the list needs the expected count raised too; functions missing from the list go
// unnoticed.
TEST_F(ScriptLibFlow, TheLibraryHoldsItsFlowAndDoNothingNames) {
    const std::string names =
        "LOG REG CTRL SET_CTRL DELAY RAND END OUTEND HOLD POPUP_HOLD TURN_STATE END_TURN SET_ACTION "
        "CHECK_ACTION CHECK_ACT CHECK_BTN ACT_OK SET_AUTOUI PROCESS_SET PROCESS_GET GET_SCENE CHANGESCENE "
        "RESERVE_CHANGESCENE IS_LOCAL_ENABLE_ID IS_LOCAL_ENABLE_IDSTR GET_CLEARED_TUTORIAL ISREWORD "
        "START_TRAIN SEND_RESULT DOMI_MAP_SCRIPT_PAUSE SHOW_CARDLIST SEND_COMBO_ENCHANT_RESULT SEND_LUCKITEM "
        "ENCHANT_MATERIAL_SELECT_POP ENCHANT_MATERIAL_SELECT_POP_OK_CLICK COMPOSE_CARD_SELECT "
        "COMPOSE_BUTTON_CLICK COMPOSE_START "
        // The adventure and conquest functions.
        "ADVENTURE_LEVEL_CHANGE ADVENTURE_ATTACK_CHANGE ADVENTURE_TOWER_UP ADVENTURE_TOWER_BREAK "
        "ADVENTURE_TOWER_COLOR ADVENTURE_TOWER_ATTACK ADVENTURE_BOSS_REGEN ADVENTURE_BOSS_SHOW ADVENTURE_BOSS_HIDE "
        "ADVENTURE_BOSS_REWARD ADVENTURE_BOSS_RECOVERY ADVENTURE_BOSS_HP ADVENTURE_BOSS_DIE ADVENTURE_BOSS_EFFECT "
        "ADVENTURE_WEAK_SHOW ADVENTURE_WEAK_HIDE ADVENTURE_DEMAGE_SHOW ADVENTURE_DEMAGE_HIDE ADVENTURE_DEMAGE_MOVE "
        "ADVENTURE_ATTACK_DICE ADVENTURE_THROW_DICE DOMI_MAP_INIT DOMI_MAP_APPEARANCE DOMI_MAP_HP_POINT "
        "DOMI_MAP_ATTACK_INFO DOMI_MAP_ATTACK_OR_UPGRADE DOMI_MAP_BONUS_ATTACK DOMI_MAP_TEMP_BASECAMP_UPDATE "
        "DOMI_MAP_TEMP_OWNER_CHANGE DOMI_MAP_TEMP_ATTACK DOMI_MAP_BOMB_SELECT DOMI_MAP_BOMB_UPDATE "
        "DOMI_MAP_SUPRISE_ATTACK DOMI_MAP_BASECAMP_REPAIR DOMI_MAP_REPAIR_POPUP DOMI_MAP_GUARDER_BUILD "
        "DOMI_MAP_MAX_ATTACKENERGY DOMI_MAP_CRITICAL_ATTACK";
    // select('#', ...) counts the returned values, which tells a function that returns nothing
    // from one that returns a single nil.
    ASSERT_TRUE(run("keys = 0 missing = 0\n"
                    "for name in string.gmatch('" + names + "', '%S+') do keys = keys + 1\n"
                    "  if type(Vk[name]) ~= 'function' then missing = missing + 1 end end\n"
                    // The do-nothing names: three give nothing, five one nil.
                    "a = select('#', Vk.SHOW_CARDLIST()) b = select('#', Vk.COMPOSE_START())\n"
                    "c = (Vk.ENCHANT_MATERIAL_SELECT_POP(5) == nil) and 1 or 0\n"));
    EXPECT_EQ(global("keys"), 38 + 38);
    EXPECT_EQ(global("missing"), 0);
    EXPECT_EQ(global("a"), 0);
    EXPECT_EQ(global("b"), 1);
    EXPECT_EQ(global("c"), 1);
}

TEST_F(ScriptLibFlow, EndFinishesTheScriptedMatchAndGivesTheCardRecordBack) {
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    ASSERT_NE(lobby, nullptr);
    stCHARINFO saved;
    // The backup is filled with 0x5A and the lobby record with zeros, so the byte comparison after
    // END fails unless the whole record was copied back.
    std::memset(&saved, 0x5A, sizeof saved);
    system->SetBackUpCharInfo(&saved);
    std::memset(&lobby->GetUserInfo()->stCharInfo, 0, sizeof(stCHARINFO));
    mgr->SetUseInGameScript(true);
    system->SetCtrl(3, 9);
    // END clears the script system while the script that called it is still running. That script
    // must live long enough to store the result in r.
    ASSERT_TRUE(run("r = Vk.END()\n"));
    EXPECT_EQ(global("r"), 1);
    EXPECT_EQ(std::memcmp(&lobby->GetUserInfo()->stCharInfo, &saved, sizeof saved), 0);
    EXPECT_FALSE(mgr->GetUseInGameScript());
    EXPECT_EQ(system->GetCtrl(3), 0);
    // The backup went with its restore: a second restore copies nothing.
    std::memset(&lobby->GetUserInfo()->stCharInfo, 1, sizeof(stCHARINFO));
    system->RestoreBackUpCharInfo();
    stCHARINFO ones;
    std::memset(&ones, 1, sizeof ones);
    EXPECT_EQ(std::memcmp(&lobby->GetUserInfo()->stCharInfo, &ones, sizeof ones), 0);
}

TEST_F(ScriptLibFlow, TutorialStateAndTheManagersPause) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    write("Script/Main.lua", "main = 1\n");
    ASSERT_TRUE(mgr->LoadScript("Script/Main.lua"));  // the manager's frame update is scheduled
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    ASSERT_TRUE(run("Vk.START_TRAIN() b = Vk.GET_CLEARED_TUTORIAL(15)\n"
                    "c = Vk.ISREWORD(15) d = Vk.ISREWORD() Vk.DOMI_MAP_SCRIPT_PAUSE(2)\n"));
    // START_TRAIN without an argument marks tutorial 15 as the complete one.
    EXPECT_EQ(tutorials->getCompleteTutorialIdx(), 15);
    EXPECT_EQ(global("b"), tutorials->GetTutorialClear(15) ? 1 : 0);
    EXPECT_EQ(global("c"), global("b"));
    // Without an argument ISREWORD asks about tutorial 0.
    EXPECT_EQ(global("d"), tutorials->GetTutorialClear(0) ? 1 : 0);
    EXPECT_TRUE(scheduler->isTargetPaused(mgr));
    // The manager's frame update is paused here, yet the script runs, because registration starts
    // it directly instead of waiting for an update. The argument 0 lifts the pause that 2 set.
    ASSERT_TRUE(run("Vk.DOMI_MAP_SCRIPT_PAUSE(0)\n"));
    EXPECT_FALSE(scheduler->isTargetPaused(mgr));
}

// The Lua error ends only this script's thread. What ran before it stays, after is never set, and
// the dead script remains registered, so callers need isDead to tell it from a live one.
TEST_F(ScriptLibFlow, AMissingRequiredArgumentEndsTheScript) {
    ASSERT_TRUE(run("before = 1 Vk.CTRL('x') after = 1\n"));
    EXPECT_EQ(global("before"), 1);
    EXPECT_EQ(global("after"), 0);
    EXPECT_TRUE(system->getScenarioScript()->isDead());
}

}  // namespace
