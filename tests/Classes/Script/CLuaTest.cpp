// The hook-script engine: files of the script folder (headed, marked, empty), typed values,
// the three call forms, modules, schedules and the script side of the binding.
#include <gtest/gtest.h>

#include <string>

#include "ui/CCZqNode.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CLuaAction.h"
#include "screens/Script/CLuaCommand.h"
#include "screens/Script/LuaScriptEngineAdapter.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/ScriptEngine.h"
#include "support/TempDir.h"

extern "C" {
#include <lua.h>
}

namespace {

// A bare reference-counted object. It starts with a count of 1 and is in no pool, so the counts in
// the tests change only through the values and calls under test.
class Owner : public engine::Ref {};

std::string fixtureScripts() {
    return std::string(GAME_FIXTURE_DIR) + "/ui/Script/toLuaScript";
}

// Puts a 128-byte header in front of the body: first byte 128, the letters LUAC at bytes 12 to 15,
// the remaining bytes zero except byte 4. A changedByte of 0 or more raises that one byte by one,
// so 12 turns the L into M and the header no longer matches; -1 leaves it whole.
std::string headed(const std::string& body, int changedByte = -1) {
    std::string header(128, '\0');
    header[0] = char(128);
    header[4] = 1;
    header.replace(12, 4, "LUAC");
    if (changedByte >= 0) header[changedByte] = char(header[changedByte] + 1);
    return header + body;
}

class CLuaTest : public ::testing::Test {
protected:
    void SetUp() override { CLua::setScriptPath(m_dir.path().c_str()); }
    // Path and decoder are set through static calls, not on an engine object, so both are reset
    // here to keep one test's settings out of the next.
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        CLua::setScriptDecoder(nullptr);
    }
    // Reads a script value by compiling a small function around the text and calling it. The text
    // may be any Lua expression, such as "#seen" or "sealed or 0". The answer is an int: fractions
    // are cut and true reads as 1, so strings need the call form with an out value instead.
    int number(const char* global) {
        std::string code = std::string("function readGlobal() return ") + global + " end";
        CLua::sharedClass()->executeString(code.c_str());
        return CLua::sharedClass()->executeFunction("readGlobal", {});
    }
    // Advances the director by one step of dt seconds, which is what makes schedules and actions
    // progress.
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }

    testsupport::TempDir m_dir;
};

TEST_F(CLuaTest, OneSharedEngineKnownToTheEngineThroughItsAdapterUntilReleased) {
    EXPECT_FALSE(CLua::hasSharedClass());
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(CLua::sharedClass(), lua);
    // The engine manager knows only the adapter, so the cast proves that creating the shared
    // object also registered it.
    auto* adapter =
        dynamic_cast<LuaScriptEngineAdapter*>(engine::ScriptEngineManager::getInstance()->getScriptEngine());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->getScriptType(), 1);
    EXPECT_FALSE(adapter->parseConfig(0, "x"));
    // Running a file through the adapter and reading its global through CLua shows that both work
    // on the same Lua state.
    ASSERT_TRUE(m_dir.write("viaEngine.lua", "viaEngine = 5"));
    EXPECT_EQ(adapter->executeScriptFile("viaEngine.lua"), 0);
    EXPECT_EQ(number("viaEngine"), 5);
    CLua::release();
    EXPECT_FALSE(CLua::hasSharedClass());
    EXPECT_EQ(engine::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    CLua::release();  // twice is harmless
}

TEST_F(CLuaTest, FilesRunMissingOrFailedWithTheMarkAndTheHeaderRules) {
    // Starts on the fixture folder; the second half switches to the temporary folder, with a
    // release between so that no global carries over.
    CLua::setScriptPath(fixtureScripts().c_str());
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeScriptFile("press.lua"), 0);
    EXPECT_EQ(lua->executeFunction("readPress", {}), 1);
    // The answers tell the cases apart: 0 for a file that ran, -1 for one with nothing to load
    // (missing, null name or empty), 1 for one that was read but did not run.
    EXPECT_EQ(lua->executeScriptFile("absent.lua"), -1);
    EXPECT_EQ(lua->executeScriptFile("broken.lua"), 1);
    EXPECT_EQ(lua->executeScriptFile(nullptr), -1);
    EXPECT_EQ(lua->executeScriptFile("bom.lua"), 0);  // the mark of a longer file is dropped
    EXPECT_EQ(lua->executeFunction("bomValue", {}), 7);
    // Failed files must not leave their error message on the stack either.
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);
    CLua::release();

    CLua::setScriptPath(m_dir.path().c_str());
    lua = CLua::sharedClass();
    ASSERT_TRUE(m_dir.write("empty.lua", ""));
    ASSERT_TRUE(m_dir.write("mark.lua", "\xEF\xBB\xBF"));  // exactly the mark: kept, and no chunk
    ASSERT_TRUE(m_dir.write("sealed.lua", headed("sealed = 1")));
    // Byte 12 is the L of the header letters, so this file counts as plain text and its zero bytes
    // go to the compiler.
    ASSERT_TRUE(m_dir.write("almost.lua", headed("", 12) + "\nalmost = 2"));
    EXPECT_EQ(lua->executeScriptFile("empty.lua"), -1);
    EXPECT_EQ(lua->executeScriptFile("mark.lua"), 1);
    // Without a decoder a headed file does not run; one changed header byte makes plain text,
    // which here does not compile (the header's zero bytes are no Lua).
    EXPECT_EQ(lua->executeScriptFile("sealed.lua"), 1);
    // The fallback is needed because the global was never set: nil or 0 gives 0.
    EXPECT_EQ(number("sealed or 0"), 0);
    EXPECT_EQ(lua->executeScriptFile("almost.lua"), 1);

    // A decoder gets the whole headed file; its text runs.
    std::size_t seen = 0;
    // The decoder hands back its text through the last argument and success through the return
    // value. This one just cuts off the 128 header bytes.
    CLua::setScriptDecoder([&seen](const unsigned char* data, std::size_t size, std::string& text) {
        seen = size;
        text.assign(reinterpret_cast<const char*>(data) + 128, size - 128);
        return true;
    });
    EXPECT_EQ(lua->executeScriptFile("sealed.lua"), 0);
    // The header's 128 bytes plus the 10 characters of "sealed = 1": the size includes the header.
    EXPECT_EQ(seen, 128u + 10u);
    EXPECT_EQ(number("sealed"), 1);
    // A decoder that refuses leaves the file unrun.
    CLua::setScriptDecoder([](const unsigned char*, std::size_t, std::string&) { return false; });
    // The answer is the same 1 as for a file that does not compile. The global from the earlier
    // run is still set, so the return code is what is checked.
    EXPECT_EQ(lua->executeScriptFile("sealed.lua"), 1);
}

TEST_F(CLuaTest, ValuesOfEveryKindCopyAndReachTheScriptTyped) {
    Owner owner;
    {
        // The owner starts at 1 and each value that holds it adds one: 2 here, 3 with the copy.
        CCLuaValue object = CCLuaValue::refValue(&owner, "Ref");
        EXPECT_EQ(owner.getReferenceCount(), 2u);
        CCLuaValue copy = object;
        EXPECT_EQ(owner.getReferenceCount(), 3u);
        // A move passes the reference on, so the count stays 3 and the source falls back to the
        // int type.
        CCLuaValue moved = std::move(copy);
        EXPECT_EQ(owner.getReferenceCount(), 3u);
        EXPECT_EQ(copy.getType(), CCLuaValue::TypeInt);
        moved.clearValue();
        EXPECT_EQ(moved.getType(), CCLuaValue::TypeInt);
        EXPECT_EQ(moved.asInt(), 0);
        EXPECT_EQ(owner.getReferenceCount(), 2u);
        // The array keeps its own copy of object, which makes 3, and copying the array copies its
        // elements too, which makes 4.
        CCLuaValue list = CCLuaValue::arrayValue({CCLuaValue::stringValue("a"), object});
        CCLuaValue listCopy = list;
        EXPECT_EQ(listCopy.asArray()->at(0).asString(), "a");
        EXPECT_EQ(owner.getReferenceCount(), 4u);
        CCLuaValue dict = CCLuaValue::dictValue({{"k", CCLuaValue::intValue(3)}});
        EXPECT_EQ(CCLuaValue(dict).asDict()->at("k").asInt(), 3);
    }
    // All values in the block are gone, so only the owner's own reference is left. It lives on the
    // stack, so nothing may still hold it when the test ends.
    EXPECT_EQ(owner.getReferenceCount(), 1u);

    CLua* lua = CLua::sharedClass();
    // One function checks all eight arguments and answers 1 only if every one matches. 2^40 does
    // not fit in 32 bits, the string has a zero byte in its middle, and the array argument is
    // expected as nil.
    ASSERT_EQ(
        lua->executeString("function kinds(a, b, c, d, e, f, g, h) "
                           "  return (a == -3 and b == 2^40 and math.abs(c - 0.5) < 1e-6 and d == 0.25 "
                           "    and e == true and f == 'x\\0y' and g == nil and tolua.type(h) == 'Node') "
                           "    and 1 or 0 end"),
        0);
    CCZqNode* node = CCZqNode::node();
    // The string is built with an explicit length of 3; from the bare literal it would end at the
    // zero byte.
    EXPECT_EQ(lua->executeFunction(
                  "kinds", {CCLuaValue::intValue(-3), CCLuaValue::int64Value(int64_t(1) << 40),
                            CCLuaValue::floatValue(0.5f), CCLuaValue::doubleValue(0.25),
                            CCLuaValue::booleanValue(true), CCLuaValue::stringValue(std::string("x\0y", 3)),
                            CCLuaValue::arrayValue({}), CCLuaValue::refValue(node, "Node")}),
              1);
}

TEST_F(CLuaTest, TheThreeCallFormsAnswerNumbersFlagsAndResults) {
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeString("function fails() error('no') end function yes() return true end "
                                 "function text() return 'abc' end function half() return 2.75 end "
                                 "function nothing() end function plus(n) return n + 1 end"),
              0);
    // In this form the return value is the result itself, so 0 can mean a missing function, an
    // error or a result that is no number. A true gives 1 and 2.75 is cut to 2.
    EXPECT_EQ(lua->executeFunction("noSuchFunction", {}), 0);
    EXPECT_EQ(lua->executeFunction("fails", {}), 0);
    EXPECT_EQ(lua->executeFunction("yes", {}), 1);
    EXPECT_EQ(lua->executeFunction("text", {}), 0);
    EXPECT_EQ(lua->executeFunction("half", {}), 2);

    CCLuaValue out;
    // With an out value the return only says whether the call went through, and the result keeps
    // its type: 2.75 arrives whole.
    EXPECT_EQ(lua->executeFunction("text", {}, out), 1);
    EXPECT_EQ(out.getType(), CCLuaValue::TypeString);
    EXPECT_EQ(out.asString(), "abc");
    EXPECT_EQ(lua->executeFunction("half", {}, out), 1);
    EXPECT_DOUBLE_EQ(out.asDouble(), 2.75);
    EXPECT_EQ(lua->executeFunction("yes", {}, out), 1);
    EXPECT_TRUE(out.asBoolean());
    // A function without results still counts as a successful call.
    EXPECT_EQ(lua->executeFunction("nothing", {}, out), 1);
    EXPECT_EQ(lua->executeFunction("fails", {}, out), 0);
    EXPECT_EQ(lua->executeFunction("absent", {}, out), 0);

    lua_State* L = lua->getLuaState();
    // refFunction takes the function from the top of the stack and answers an id, with 0 for
    // failure. The depth of 0 checked further down shows that it also removes it.
    lua_getglobal(L, "plus");
    const int ref = lua->refFunction();
    ASSERT_NE(ref, 0);
    EXPECT_EQ(lua->executeFunction(ref, {CCLuaValue::intValue(41)}), 42);
    EXPECT_EQ(lua->executeFunctionWithIntegerData(ref, 9), 10);
    // Here the argument is pushed by hand and the call is only told how many there are: 4 + 1
    // gives 5.
    lua_pushinteger(L, 4);
    EXPECT_EQ(lua->executeFunctionByRefID(ref, 1), 5);
    lua->removeLuaHandler(ref);
    // A removed id answers 0 instead of calling, where the live function would have given 2.
    EXPECT_EQ(lua->executeFunction(ref, {CCLuaValue::intValue(1)}), 0);
    EXPECT_EQ(lua_gettop(L), 0);

    // callLuaFuncByFile re-runs the file and answers the call's flag.
    ASSERT_TRUE(m_dir.write("hook.lua", "runs = (runs or 0) + 1 function hook(s, n) seen = s .. n end"));
    const CCLuaValue s = CCLuaValue::stringValue("id"), n = CCLuaValue::intValue(7);
    // The arguments are pointers to values, and the list must end with nullptr because its length
    // is not passed.
    EXPECT_EQ(lua->callLuaFuncByFile("hook.lua", "hook", &s, &n, nullptr), 1);
    EXPECT_EQ(lua->callLuaFuncByFile("hook.lua", "missing", nullptr), 0);
    EXPECT_EQ(lua->callLuaFuncByFile("absent.lua", "hook", nullptr), 0);
    // The call with the missing function ran the file as well, so two runs are counted; the absent
    // file adds none.
    EXPECT_EQ(number("runs"), 2);
    // The string and the number are joined to "id7", which has length 3.
    EXPECT_EQ(number("#seen"), 3);
}

TEST_F(CLuaTest, RequireRunsAModuleOnceAndRetriesAFailedOne) {
    ASSERT_TRUE(m_dir.write("m.lua", "mRuns = (mRuns or 0) + 1"));
    ASSERT_TRUE(m_dir.write("flaky.lua",
                            "flakyRuns = (flakyRuns or 0) + 1 if flakyRuns == 1 then error('first') end"));
    CLua* lua = CLua::sharedClass();
    EXPECT_TRUE(lua->require("m"));
    EXPECT_TRUE(lua->require("m"));
    EXPECT_EQ(number("mRuns"), 1);
    // The first run raises an error, so the module is not marked as loaded. The second runs and is
    // marked, and the third does not run it, which leaves the counter at 2.
    EXPECT_FALSE(lua->require("flaky"));
    EXPECT_TRUE(lua->require("flaky"));
    EXPECT_TRUE(lua->require("flaky"));
    EXPECT_EQ(number("flakyRuns"), 2);
    // The script side reaches the same set.
    ASSERT_EQ(lua->executeString("assert(CLua:sharedClass():require('m'))"), 0);
    EXPECT_EQ(number("mRuns"), 1);

    // The package loader reads modules of the script folder and names a broken one.
    ASSERT_TRUE(m_dir.write("lib.lua", "return {answer = 42}"));
    ASSERT_TRUE(m_dir.write("bad.lua", "return {"));
    ASSERT_EQ(lua->executeString("lib = require('lib')"), 0);
    EXPECT_EQ(number("lib.answer"), 42);
    ASSERT_EQ(lua->executeString(
                  "ok, message = pcall(require, 'bad') "
                  "badNamed = string.find(message, 'error loading module bad from file bad.lua :', 1, true)"),
              0);
    // string.find answers the position of the match, so 1 means that the message starts with this
    // text. Its last argument turns pattern matching off, so that the dot is taken literally.
    EXPECT_EQ(number("badNamed"), 1);
    // A module name that leads out of the script folder makes the chunk fail, although lib itself
    // loads.
    EXPECT_EQ(lua->executeString("require('../lib')"), 1);
    lua->addSearchPath("extra");
    // ";extra/?.lua" has 12 characters, so the last 12 of the path show that the new folder was
    // added at the end.
    ASSERT_EQ(lua->executeString("pathEnd = string.sub(package.path, -12)"), 0);
    CCLuaValue out;
    lua->executeString("function readPath() return pathEnd end");
    lua->executeFunction("readPath", {}, out);
    EXPECT_EQ(out.asString(), ";extra/?.lua");
}

TEST_F(CLuaTest, SchedulesFireWithTargetElapsedAndEntryAndAStoppedOneStaysRecorded) {
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeString("calls = 0 function tick(target, dt, entry) calls = calls + 1 "
                                 "  lastTarget = tolua.type(target) lastEntry = entry lastDt = dt end"),
              0);
    lua_getglobal(lua->getLuaState(), "tick");
    const int ref = lua->refFunction();
    Owner owner;
    const unsigned entry = lua->schedule(ref, &owner, 0.1f);
    ASSERT_NE(entry, 0u);
    // A reference id can have one schedule only. The refusal is an entry of 0, and it holds for
    // repeating and single schedules alike.
    EXPECT_EQ(lua->schedule(ref, &owner, 0.1f), 0u);  // already scheduled
    EXPECT_EQ(lua->scheduleOnce(ref, &owner, 0.1f), 0u);
    // Each frame lasts exactly one interval, so each one fires the timer once.
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(number("calls"), 2);
    EXPECT_EQ(number("lastEntry"), static_cast<int>(entry));
    // The elapsed time is scaled and rounded in Lua, because number() would cut 0.1 to 0.
    ASSERT_EQ(lua->executeString(
                  "isRef = lastTarget == 'Ref' and 1 or 0 dtTimes10 = math.floor(lastDt * 10 + 0.5)"),
              0);
    EXPECT_EQ(number("isRef"), 1);
    EXPECT_EQ(number("dtTimes10"), 1);

    // Stopped, the timer goes and the record stays: the same reference id cannot be scheduled
    // again, and no second timer is registered.
    lua->unscheduleAll();
    frame(0.1f);
    EXPECT_EQ(number("calls"), 2);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(entry));
    // Checked with ASSERT because the next line dereferences the record.
    ASSERT_NE(lua->getScheduleData(ref), nullptr);
    EXPECT_EQ(lua->getScheduleData(ref)->getIdEntry(), entry);
    EXPECT_EQ(lua->schedule(ref, &owner, 0.1f), 0u);
    EXPECT_EQ(lua->scheduleOnce(ref, &owner, 0.1f), 0u);
    frame(0.1f);
    EXPECT_EQ(number("calls"), 2);
    // The same function under a new reference id is a new schedule.
    lua_getglobal(lua->getLuaState(), "tick");
    // Taking a reference to the same function again gives another id, and schedules are told apart
    // by id, not by function.
    const int fresh = lua->refFunction();
    const unsigned again = lua->scheduleOnce(fresh, &owner, 0.1f);
    ASSERT_NE(again, 0u);
    EXPECT_NE(again, entry);
    frame(0.1f);
    frame(0.1f);
    // Two frames add only one call to the earlier 2.
    EXPECT_EQ(number("calls"), 3);  // once: removed before its call
    // Unlike a schedule that was stopped, a single one drops its record when it fires.
    EXPECT_EQ(lua->getScheduleData(fresh), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(again));
    // Without a record the call still comes, with nil and entry 0.
    lua->executeSchedule(fresh, 0.5f);
    EXPECT_EQ(number("lastEntry"), 0);
    ASSERT_EQ(lua->executeString("noTarget = lastTarget == 'nil' and 1 or 0"), 0);
    EXPECT_EQ(number("noTarget"), 1);
}

TEST_F(CLuaTest, ATargetThatLeftTheSceneArrivesAsNilAndSelectorsStopTheirOwn) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // A frame of no length lets the director take up the scene without advancing any timer.
    frame(0);
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeString("function tick(target) seenType = tolua.type(target) end "
                                 "function other() otherCalls = (otherCalls or 0) + 1 end"),
              0);
    lua_getglobal(lua->getLuaState(), "tick");
    const int ref = lua->refFunction();
    lua_getglobal(lua->getLuaState(), "other");
    const int otherRef = lua->refFunction();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // Two schedules with different targets, so that losing or stopping one can be told from the
    // other.
    ASSERT_NE(lua->schedule(ref, node, 0.1f), 0u);
    ASSERT_NE(lua->schedule(otherRef, scene, 0.1f), 0u);
    node->removeFromParentAndCleanup(true);  // exits and dies
    frame(0.1f);
    CCLuaValue out;
    lua->executeString("function readType() return seenType end");
    lua->executeFunction("readType", {}, out);
    // The timer still fired after its target died; only the argument became nil.
    EXPECT_EQ(out.asString(), "nil");
    // Stops by target: it ends the schedule aimed at the scene, which had fired once in the frame
    // before, so the count stays at 1.
    lua->unscheduleSelector(scene);
    frame(0.1f);
    EXPECT_EQ(number("otherCalls"), 1);
    // The scene's timer stopped; its record stays, so its reference id is not taken again.
    ASSERT_NE(lua->getScheduleData(otherRef), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(
        lua->getScheduleData(otherRef)->getIdEntry()));
    EXPECT_EQ(lua->schedule(otherRef, scene, 0.1f), 0u);
    frame(0.1f);
    EXPECT_EQ(number("otherCalls"), 1);
    // The node's timer, aimed at another target, runs on.
    ASSERT_NE(lua->getScheduleData(ref), nullptr);
    EXPECT_EQ(lua->getScheduleData(ref)->getTargetObject(), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(
        lua->getScheduleData(ref)->getIdEntry()));
}

// An object destroyed while a script holds it: the script's value reads back as no object, a
// schedule aimed at it loses its target, and a new object at the same address is a new value.
TEST_F(CLuaTest, ADestroyedObjectIsForgottenByTheScriptThatHeldIt) {
    CLua* lua = CLua::sharedClass();
    // heldBack sends the held value through a new schedule record and reads the target back, so
    // the answer comes from the C++ side and not from the type the script value was pushed with.
    // same uses rawequal so that identity alone decides.
    ASSERT_EQ(lua->executeString("function hold(n) held = n end "
                                 "function keep(n) fresh = n end "
                                 "function heldBack() return tolua.type(CScheduleData:create(1, 2, held, true)"
                                 ":getTargetObject()) end "
                                 "function same() return rawequal(held, fresh) and 1 or 0 end "
                                 "function tick() end"),
              0);
    lua_getglobal(lua->getLuaState(), "hold");
    const int hold = lua->refFunction();
    lua_getglobal(lua->getLuaState(), "keep");
    const int keep = lua->refFunction();
    lua_getglobal(lua->getLuaState(), "tick");
    const int tick = lua->refFunction();

    auto* node = new Owner;  // one reference, no pool
    lua->executeFunction(hold, {CCLuaValue::refValue(node, "Ref")});
    // Neither the script value nor the schedule keeps the object alive: the single release below
    // destroys it.
    ASSERT_NE(lua->schedule(tick, node, 0.1f), 0u);
    CCLuaValue out;
    lua->executeFunction("heldBack", {}, out);
    EXPECT_EQ(out.asString(), "Ref");
    node->release();  // destroyed

    lua->executeFunction("heldBack", {}, out);
    EXPECT_EQ(out.asString(), "nil");
    // The record outlives its target, and only the pointer in it is cleared.
    ASSERT_NE(lua->getScheduleData(tick), nullptr);
    EXPECT_EQ(lua->getScheduleData(tick)->getTargetObject(), nullptr);
    // The allocator may hand out the same address again. Even then the script must get a new
    // value, or held and fresh would be the same.
    auto* next = new Owner;
    lua->executeFunction(keep, {CCLuaValue::refValue(next, "Ref")});
    EXPECT_EQ(lua->executeFunction("same", {}), 0);
    next->release();
}

TEST_F(CLuaTest, ATouchReachesItsFunctionWithTheEventTypeAndTheGLPoint) {
    CLua* lua = CLua::sharedClass();
    // Packs the three arguments into one number: kind 2 at (12, 34) gives 20000 + 1200 + 34 =
    // 21234. The packing stays readable only while both coordinates are below 100.
    ASSERT_EQ(lua->executeString("function touched(kind, x, y) seen = kind * 10000 + x * 100 + y return 1 end"), 0);
    lua_getglobal(lua->getLuaState(), "touched");
    const int ref = lua->refFunction();
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(12, 34));
    EXPECT_EQ(lua->executeTouchEvent(ref, 2, &touch), 1);
    EXPECT_EQ(number("seen"), 21234);
    // The function would return 1, so 0 shows that no call is made without a touch.
    EXPECT_EQ(lua->executeTouchEvent(ref, 2, nullptr), 0);
}

TEST_F(CLuaTest, TheScriptSideSchedulesFoldsActionsAndAnswersItsFixedQuestions) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    frame(0);
    CLua* lua = CLua::sharedClass();
    engine::Node* node = engine::Node::create();
    // The extra reference keeps the node valid for the whole test, whatever the scene does, and is
    // given back at the end.
    node->retain();
    scene->addChild(node);
    // The chunk stores its answers in globals as 1 or 0, which number() can read. The schedules
    // have a nil target, which is allowed, and cb is used twice so that the sequence folds more
    // than one action.
    ASSERT_EQ(lua->executeString(
                  "local lua = CLua:sharedClass() "
                  "fixed = (not lua:isDebug() and lua:isPlatform(2) and not lua:isPlatform(1)) and 1 or 0 "
                  "local ref = lua:refFunction(function(target, dt, entry) ticked = entry end) "
                  "firstEntry = lua:schedule(ref, nil, 0.1) "
                  "secondEntry = lua:schedule(ref, nil, 0.1) "
                  "local data = CScheduleData:create(ref, 9, nil, false) "
                  "dataOk = (data:getIdFun() == ref and data:getIdEntry() == 9 and not data:getIsOnce() "
                  "  and data:getInterval() == 0) and 1 or 0 "
                  "emptyFold = CLuaSequence:create():getActions() == nil and 1 or 0 "
                  "local cb = lua:refFunction(function(target) calledWith = tolua.type(target) end) "
                  "function run(n) local seq = CLuaSequence:create() "
                  "  seq:addAction(CLuaCallFunc:create(cb)) seq:addAction(CLuaCallFunc:create(cb)) "
                  "  lua:runAction(n, seq, false) end"),
              0);
    EXPECT_EQ(number("fixed"), 1);
    EXPECT_GT(number("firstEntry"), 0);
    // The second schedule uses the same reference id and is refused, also with a nil target.
    EXPECT_EQ(number("secondEntry"), 0);
    EXPECT_EQ(number("dataOk"), 1);
    EXPECT_EQ(number("emptyFold"), 1);
    frame(0.1f);
    // The script gets the same entry number that schedule returned to it.
    EXPECT_EQ(number("ticked"), number("firstEntry"));
    lua->executeFunction("run", {CCLuaValue::refValue(node, "Node")});
    // Two frames give the sequence time to reach its callbacks, which run from the director's step
    // and not inside runAction.
    frame(0.1f);
    frame(0.1f);
    CCLuaValue out;
    lua->executeString("function readCalled() return calledWith end");
    lua->executeFunction("readCalled", {}, out);
    // The action's target arrives (typed as the most derived class it was pushed as).
    EXPECT_TRUE(out.asString() == "Ref" || out.asString() == "Node") << out.asString();
    node->release();
}

TEST_F(CLuaTest, FoldingActionsGivesOneActionItselfNestedPairsOrNothing) {
    CLuaSequence* sequence = CLuaSequence::create();
    EXPECT_EQ(sequence->getActions(), nullptr);
    engine::FiniteTimeAction* only = engine::DelayTime::create(1.0f);
    sequence->addAction(only);
    // A null action is ignored: the fold still finds one action and returns it unwrapped.
    sequence->addAction(nullptr);
    EXPECT_EQ(sequence->getActions(), only);
    EXPECT_EQ(sequence->getActions(), nullptr) << "taking the action empties the list";
    for (int i = 0; i < 3; ++i) sequence->addAction(engine::DelayTime::create(1.0f));
    engine::FiniteTimeAction* three = sequence->getActions();
    ASSERT_NE(dynamic_cast<engine::Sequence*>(three), nullptr);
    // Three delays of 1 second run one after another, so the folded sequence lasts 3.
    EXPECT_FLOAT_EQ(three->getDuration(), 3.0f);
    CLuaSpawn* spawn = CLuaSpawn::create();
    spawn->addAction(engine::DelayTime::create(1.0f));
    spawn->addAction(engine::DelayTime::create(2.0f));
    engine::FiniteTimeAction* both = spawn->getActions();
    ASSERT_NE(dynamic_cast<engine::Spawn*>(both), nullptr);
    // Spawned actions run side by side, so the longer one decides: 2 seconds, not 3.
    EXPECT_FLOAT_EQ(both->getDuration(), 2.0f);
}

TEST_F(CLuaTest, ScriptPopupsSendTheirCommandsToTheScriptAndStopTheirSchedulesOnClose) {
    const std::string file = std::string(GAME_FIXTURE_DIR) + "/ui/ui.zqspr";
    // Creation answers null both for an unknown popup name in a good file and for a missing file,
    // and the two classes behave alike.
    EXPECT_EQ(CLuaPopup::create(file.c_str(), "nosuch", false, kPopupOpenActionType_None), nullptr);
    EXPECT_EQ(CLuaMessageBox::create("absent.zqspr", "popup", false, kPopupOpenActionType_None), nullptr);
    CLuaPopup* popup = CLuaPopup::create(file.c_str(), "popup", false, kPopupOpenActionType_None);
    ASSERT_NE(popup, nullptr);
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(
        lua->executeString("function onPopup(target, sender, text) "
                           "  heard = tolua.type(target) .. ' ' .. tolua.type(sender) .. ' ' .. text end "
                           "function tick() end"),
        0);
    lua_getglobal(lua->getLuaState(), "onPopup");
    // From here on the popup passes its commands to the function behind this id, with itself, the
    // sender and the command text.
    popup->setCommandTargetLua(lua->refFunction());
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    CCLuaValue out;
    lua->executeString("function readHeard() return heard end");
    lua->executeFunction("readHeard", {}, out);
    // Only the part from the first space on is compared, which leaves the type name of the popup
    // itself out of the check.
    EXPECT_EQ(out.asString().substr(out.asString().find(' ')), " Node <btn>ok");
    EXPECT_GE(popup->aniGetLength(), 0.0f);

    lua_getglobal(lua->getLuaState(), "tick");
    const int tick = lua->refFunction();
    // The popup is the target, which is how closing it finds the schedules to stop.
    const unsigned entry = lua->schedule(tick, popup, 0.1f);
    ASSERT_NE(entry, 0u);
    popup->closePopup(nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(entry));
    ASSERT_NE(lua->getScheduleData(tick), nullptr) << "stopped, still recorded";

    CLuaMessageBox* box = CLuaMessageBox::create(file.c_str(), "popup", false, kPopupOpenActionType_None);
    ASSERT_NE(box, nullptr);
    // Message boxes get a fixed tag on creation, so one can be looked up by it.
    EXPECT_EQ(box->getTag(), CLuaMessageBox::kTag);
}

}  // namespace
