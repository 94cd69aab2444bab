// The script runtime: scripts as threads of one state, loaded from content files, resumed,
// called between suspensions, with their error texts and the sandbox's budget.
#include <gtest/gtest.h>

#include <string>

#include "screens/Script/LuaSandbox.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cLuaScript.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// A library function that suspends the calling script, as the script library's waits do.
int waitHere(lua_State* L) {
    // The script is found through the "__script" global that load() sets, so the wait suspends
    // whichever script was loaded last. A test that mixes waiting scripts has to set the global
    // again before resuming an older one.
    lua_getglobal(L, "__script");
    auto* script = static_cast<cLuaScript*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    lua_pushnil(L);  // the value handed out by the wait
    return script->Wait();
}

// Each test gets its own directory, manager and Lua state. Tests delete their scripts themselves,
// before TearDown releases the manager, which deletes those still listed.
class LuaScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        manager = new cLuaManager;
        lua_register(manager->getLuaState(), "waitHere", waitHere);
    }
    void TearDown() override {
        manager->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Writes the text as a content file and runs it in a new script. The script is returned even
    // when loading failed, with RunFile's answer kept in m_ok, so the caller checks m_ok and
    // deletes the script either way.
    cLuaScript* load(const char* path, const std::string& text, bool start = true) {
        EXPECT_TRUE(m_dir.write(path, text));
        ZqFileUtils::ClearSearchPath();
        cLuaScript* script = manager->CreateScript();
        lua_State* L = manager->getLuaState();
        // Set before RunFile, because the body may call waitHere during that very call.
        lua_pushlightuserdata(L, script);
        lua_setglobal(L, "__script");
        m_ok = script->RunFile(path, start);
        return script;
    }
    // Reads a global as an int. An unset one is nil, which lua_tonumber turns into 0, and
    // fractions are cut off (7.5 gives 7).
    int global(const char* name) {
        lua_State* L = manager->getLuaState();
        lua_getglobal(L, name);
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }

    testsupport::TempDir m_dir;
    cLuaManager* manager = nullptr;
    bool m_ok = false;
};

TEST_F(LuaScriptTest, AScriptRunsToItsFirstWaitAndEachResumeHandsInANumber) {
    cLuaScript* script = load("Script/Flow.lua",
                              "first = ...\n"
                              "function Report(n) return n * 2 end\n"
                              "second = waitHere()\n"
                              "third = waitHere()\n");
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(script->getState(), cLuaScript::kStateRunning);
    EXPECT_EQ(global("first"), 0);
    // The call returns 21 * 2 = 42 and leaves the body at its first wait, so the next Resume still
    // delivers its number there.
    EXPECT_EQ(script->CallFn("Report", 21), 42);  // called while suspended
    script->Resume(5.0f);
    EXPECT_EQ(global("second"), 5);
    script->Resume(7.5f);
    // Read straight from the state because global() would cut 7.5 to 7.
    lua_State* L = manager->getLuaState();
    lua_getglobal(L, "third");
    EXPECT_DOUBLE_EQ(lua_tonumber(L, -1), 7.5);
    lua_pop(L, 1);
    script->Resume(9.0f);  // ended: nothing happens
    // A body that ran to its end is not dead; the runaway test below shows a failed resume setting
    // that state.
    EXPECT_FALSE(script->isDead());
    EXPECT_STREQ(script->getErrorText(), "No error.\n");
    // The clock adds up the manager's steps, 20 + 20 = 40, even though the body has ended.
    manager->Update(20);
    manager->Update(20);
    EXPECT_EQ(script->getClock(), 40);
    delete script;
}

TEST_F(LuaScriptTest, LoadingFailsAsASyntaxErrorForMissingMarkedOrRefusedFiles) {
    cLuaScript* missing = load("Script/Other.lua", "x = 1");
    EXPECT_TRUE(m_ok);
    // The same script object that just loaded a file well now reports the failure. Here,
    // rfind(text, 0) == 0 is a prefix test.
    EXPECT_FALSE(missing->RunFile("Script/Absent.lua", true));
    EXPECT_EQ(std::string(missing->getErrorText()).rfind("Syntax Error", 0), 0u);
    cLuaScript* mark = load("Script/Mark.lua", "\xEF\xBB\xBF");
    EXPECT_FALSE(m_ok);  // exactly the mark is a three-byte chunk that does not compile
    EXPECT_EQ(std::string(mark->getErrorText()).rfind("Syntax Error", 0), 0u);
    // With code after the mark the file does load. Passing start = false leaves the body unrun
    // until the first Resume, so "started" still reads as 0.
    cLuaScript* created = load("Script/Later.lua", "\xEF\xBB\xBFstarted = 1", false);
    EXPECT_TRUE(m_ok);
    EXPECT_EQ(created->getState(), cLuaScript::kStateCreated);
    EXPECT_EQ(global("started"), 0);
    created->Resume(0);
    EXPECT_EQ(global("started"), 1);
    // The length is given explicitly because the text ends in a zero byte, which a plain C string
    // would lose.
    cLuaScript* bytes = load("Script/Bytes.lua", std::string("\x1bLua\x51\x00", 6));
    EXPECT_FALSE(m_ok);
    EXPECT_FALSE(bytes->RunFile("../Script/Other.lua", true));
    EXPECT_FALSE(bytes->RunFile("/etc/passwd", true));
    delete missing;
    delete mark;
    delete created;
    delete bytes;
}

TEST_F(LuaScriptTest, CallFormsAnswerResultsPrefixedErrorsAndCutTexts) {
    cLuaScript* script = load("Script/Calls.lua",
                              "notAFunction = 3\n"
                              "function Nothing() end\n"
                              "function Sum(a, b, c) return a + b + c end\n"
                              "function Len(s) return #s end\n"
                              "function Number(n) return n + 0.5 end\n"
                              "function Text(n) return n * 10 end\n"
                              "function Long() error(string.rep('e', 400), 0) end\n");
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(script->CallFn("Nothing", 1), 0);
    const int values[] = {1, 2, 3};
    EXPECT_EQ(script->CallFn("Sum", values, 3), 6);
    // The explicit length carries the text past its zero byte: Lua counts 3 characters, where a
    // zero-terminated string would give 1.
    EXPECT_EQ(script->CallFn("Len", "a\0b", 3), 3);
    // 1.0 + 0.5 = 1.5 comes back as the int 1.
    EXPECT_EQ(script->CallFn("Number", 1.0f), 1);
    EXPECT_EQ(script->CallFnReturnStr("Text", 4), "40");
    EXPECT_EQ(script->CallFnReturnStr("Nothing", 4), "");

    // The form picks the CallFn overload: 0 int, 1 float, 2 int array, 3 text with length. The
    // float and array forms start their error with "Runtime Error", the other two with "Error".
    struct Case {
        int form;
        const char* prefix;
    } cases[] = {{0, "Error: notAFunction Lua:"},
                 {1, "Runtime Error: notAFunction Lua:"},
                 {2, "Runtime Error: notAFunction Lua:"},
                 {3, "Error: notAFunction Lua:"}};
    for (const Case& c : cases) {
        int result = 0;
        if (c.form == 0) result = script->CallFn("notAFunction", 1);
        if (c.form == 1) result = script->CallFn("notAFunction", 1.0f);
        if (c.form == 2) result = script->CallFn("notAFunction", values, 2);
        if (c.form == 3) result = script->CallFn("notAFunction", "x", 1);
        EXPECT_EQ(result, -1) << c.form;
        EXPECT_EQ(std::string(script->getErrorText()).rfind(c.prefix, 0), 0u) << script->getErrorText();
    }
    EXPECT_EQ(script->CallFn("Long", 1), -1);
    // The 400-character message is cut to 255 characters.
    EXPECT_EQ(std::string(script->getErrorText()).size(), 255u);
    EXPECT_EQ(script->RunString("consoleRan = 1"), 0);
    EXPECT_EQ(global("consoleRan"), 1);
    EXPECT_EQ(script->RunString("this is not lua"), -1);
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Syntax Error", 0), 0u);
    delete script;
}

TEST_F(LuaScriptTest, RunawayCodeFailsWithinTheBudgetAndAResumedRunawayLeavesTheThreadDead) {
    // Set before the script loads, so the endless loops below end after a bounded number of
    // instructions.
    luasandbox::setInstructionBudget(manager->getLuaState(), 200000);
    cLuaScript* script = load("Script/Runaway.lua",
                              "function Spin() while true do end end\n"
                              "function Fine(n) return n + 1 end\n"
                              "waitHere()\n"
                              "while true do pcall(function() while true do end end) end\n");
    ASSERT_TRUE(m_ok);
    // A call that runs out of budget fails alone: the suspended body survives, and the next call
    // answers 1 + 1 = 2.
    EXPECT_EQ(script->CallFn("Spin", 1), -1);
    EXPECT_NE(std::string(script->getErrorText()).find("instruction budget"), std::string::npos);
    EXPECT_EQ(script->CallFn("Fine", 1), 2);
    // The body wraps its inner loop in pcall and starts again after each caught error, so catching
    // the budget error must not be enough to keep it running.
    script->Resume(0);  // the body spins past its budget
    EXPECT_TRUE(script->isDead());
    EXPECT_EQ(script->CallFn("Fine", 1), -1);
    script->Resume(0);  // nothing more happens
    // Another script of the same state still works.
    cLuaScript* next = load("Script/Next.lua", "function Fine(n) return n + 2 end\n");
    ASSERT_TRUE(m_ok);
    // Next.lua redefines the global Fine in the shared state, so the answer is 1 + 2 = 3 instead
    // of 2.
    EXPECT_EQ(next->CallFn("Fine", 1), 3);
    delete next;
    delete script;
}

TEST_F(LuaScriptTest, TheListHoldsTheNewestFirstAndDeletingUnlinksAndFreesTheThread) {
    lua_State* L = manager->getLuaState();
    // Each script keeps its thread in one slot of the main state's stack, which holds it against
    // garbage collection. Counting slots from this base therefore shows which threads are still
    // held.
    const int top = lua_gettop(L);
    cLuaScript* a = manager->CreateScript();
    cLuaScript* b = manager->CreateScript();
    cLuaScript* c = manager->CreateScript();
    EXPECT_EQ(lua_gettop(L), top + 3);
    // Newest first: c, b, a.
    EXPECT_EQ(c->getNext(), b);
    EXPECT_EQ(b->getNext(), a);
    delete b;
    EXPECT_EQ(c->getNext(), a);
    EXPECT_EQ(lua_gettop(L), top + 2);
    // The stack runs in creation order, opposite to the list. Removing b's slot from the middle
    // moves c's thread down from top + 3 to top + 2, so a slot index must not be treated as fixed.
    EXPECT_EQ(lua_tothread(L, top + 1), a->getThread());
    EXPECT_EQ(lua_tothread(L, top + 2), c->getThread());
    manager->UnlinkScript(c);  // out of the list, still alive
    manager->UnlinkScript(c);  // absent: nothing
    EXPECT_EQ(c->getNext(), nullptr);
    EXPECT_EQ(a->getNext(), nullptr);
    delete c;
    delete a;
    // Deleting c freed its slot too, although it had already been unlinked from the list.
    EXPECT_EQ(lua_gettop(L), top);
    // The manager deletes what is still listed when it goes (the fixture's TearDown).
    manager->CreateScript();
}

}  // namespace
