// The sandbox of both script states: only the safe libraries, no precompiled chunks, an
// instruction budget per entry from C that a script cannot catch, and a memory cap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "screens/Script/CLua.h"
#include "screens/Script/LuaPatterns.h"
#include "screens/Script/LuaSandbox.h"
#include "screens/Script/cLuaManager.h"
#include "engine/Log.h"
#include "support/TempDir.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

class LuaSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        CLua::setScriptPath(m_dir.path().c_str());
        lua = CLua::sharedClass();
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
    }
    // The value of a global after running a chunk.
    std::string evaluate(const char* chunk) {
        std::string code = std::string("probe = tostring(") + chunk + ")";
        if (lua->executeString(code.c_str()) != 0) return "<failed>";
        CCLuaValue out;
        lua->executeString("function readProbe() return probe end");
        lua->executeFunction("readProbe", {}, out);
        return out.asString();
    }

    testsupport::TempDir m_dir;
    CLua* lua = nullptr;
};

TEST_F(LuaSandboxTest, OnlyTheSafeLibrariesAndFunctionsAreThere) {
    struct Case {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"io", "nil"},
        {"debug", "nil"},
        {"dofile", "nil"},
        {"loadfile", "nil"},
        {"os.execute", "nil"},
        {"os.exit", "nil"},
        {"os.remove", "nil"},
        {"os.getenv", "nil"},
        {"package.loadlib", "nil"},
        {"package.loaders[3]", "nil"},
        {"string.dump", "nil"},
        {"type(os.time)", "function"},
        {"type(os.clock)", "function"},
        {"type(os.date)", "function"},
        {"type(os.difftime)", "function"},
        {"type(coroutine.create)", "function"},
        {"type(table.concat)", "function"},
        {"type(math.floor)", "function"},
        {"type(string.format)", "function"},
        {"type(package.loaders[1])", "function"},
        {"type(package.loaders[2])", "function"},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(c.expression), c.expected) << c.expression;
}

TEST_F(LuaSandboxTest, PrecompiledChunksAreRefusedEverywhere) {
    // loadstring and load refuse a chunk that starts with the bytecode signature.
    EXPECT_EQ(evaluate("select(2, loadstring('\\27Lua\\81\\0'))"), "precompiled chunks are refused");
    EXPECT_EQ(evaluate("(loadstring('\\27Lua\\81\\0'))"), "nil");
    ASSERT_EQ(lua->executeString("parts = {'\\27L', 'ua\\81'} "
                                 "function reader() return table.remove(parts, 1) end"),
              0);
    EXPECT_EQ(evaluate("select(2, load(reader))"), "precompiled chunks are refused");
    // Plain text still loads.
    EXPECT_EQ(evaluate("loadstring('return 6 * 7')()"), "42");
    // A file or chunk of bytecode is refused before the compiler.
    ASSERT_TRUE(m_dir.write("bytes.lua", std::string("\x1bLua\x51\x00", 6)));
    EXPECT_EQ(lua->executeScriptFile("bytes.lua"), 1);
    EXPECT_EQ(lua->executeString("\x1bLua\x51"), 1);
}

TEST_F(LuaSandboxTest, ARunawayEntryFailsWithinItsBudgetAndTheNextEntryWorks) {
    luasandbox::setInstructionBudget(lua->getLuaState(), 200000);
    ASSERT_EQ(lua->executeString("function spin() while true do end end "
                                 "function stubborn() while true do pcall(spin) end end "
                                 "function sly() while true do xpcall(spin, function() return 1 end) end end "
                                 "function viaCoroutine() local c = coroutine.create(spin) "
                                 "  while true do coroutine.resume(c) end end "
                                 "function fine() local n = 0 for i = 1, 1000 do n = n + i end return n end"),
              0);
    for (const char* runaway : {"spin", "stubborn", "sly", "viaCoroutine"}) {
        EXPECT_EQ(lua->executeFunction(runaway, {}), 0) << runaway;
        EXPECT_EQ(lua->executeFunction("fine", {}), 500500) << "after " << runaway;
    }
    EXPECT_EQ(lua->executeString("while true do end"), 1);
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);

    // A hook whose function spins, and a schedule whose function spins, fail the same way.
    ASSERT_TRUE(m_dir.write("spinHook.lua", "hookRuns = (hookRuns or 0) + 1 function Spin() while true do end end"));
    const CCLuaValue none = CCLuaValue::intValue(0);
    EXPECT_EQ(lua->callLuaFuncByFile("spinHook.lua", "Spin", &none, nullptr), 0);
    EXPECT_EQ(lua->executeFunction("fine", {}), 500500);
    lua_getglobal(lua->getLuaState(), "spin");
    const int ref = lua->refFunction();
    EXPECT_EQ(lua->executeSchedule(ref, 0.1f), 0);
    EXPECT_EQ(lua->executeFunction("fine", {}), 500500);
}

TEST_F(LuaSandboxTest, TheRuntimeStateHasTheSameSandbox) {
    auto* runtime = new cLuaManager;
    lua_State* L = runtime->getLuaState();
    ASSERT_NE(L, nullptr);
    ASSERT_EQ(luaL_loadstring(L, "return io == nil and dofile == nil and os.execute == nil "
                                 "and loadstring('\\27Lua') == nil and package.loadlib == nil"),
              0);
    ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_pop(L, 1);
    runtime->release();
}

TEST_F(LuaSandboxTest, AStateCannotGrowPastItsMemoryCap) {
    lua_State* L = luasandbox::newState(nullptr, 4u * 1024u * 1024u);
    ASSERT_NE(L, nullptr);
    {
        luasandbox::ScriptEntry entry(L);
        ASSERT_EQ(luaL_loadstring(L, "local t = {} for i = 1, 1e7 do t[i] = string.rep('x', 64) .. i end"),
                  0);
        EXPECT_NE(lua_pcall(L, 0, 0, 0), 0);
        EXPECT_TRUE(entry.exhausted());
    }
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    EXPECT_LT(luasandbox::memoryInUse(L), 4u * 1024u * 1024u);
    // The next entry starts fresh and works.
    {
        luasandbox::ScriptEntry next(L);
        ASSERT_EQ(luaL_loadstring(L, "return 1 + 1"), 0);
        EXPECT_EQ(lua_pcall(L, 0, 1, 0), 0);
        EXPECT_EQ(lua_tointeger(L, -1), 2);
        EXPECT_FALSE(next.exhausted());
    }
    luasandbox::closeState(L);
}

// An allocator whose user data is the caller's own: the sandbox must never read it as its own.
struct CallerData {
    unsigned char bytes[64];
};

void* callerAlloc(void*, void* ptr, std::size_t, std::size_t nsize) {
    if (nsize == 0) {
        std::free(ptr);
        return nullptr;
    }
    return std::realloc(ptr, nsize);
}

// The pattern functions and every call that takes a state refuse one the sandbox did not make
// (without user data for its allocator, or with the caller's own) with one log line each, and
// leave it working with the library's own functions.
TEST_F(LuaSandboxTest, AStateNotMadeByTheSandboxIsRefusedAndLeftAsItWas) {
    CallerData data;
    std::memset(data.bytes, 0xA5, sizeof data.bytes);
    for (lua_State* L : {luaL_newstate(), lua_newstate(callerAlloc, &data)}) {
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
        EXPECT_FALSE(luasandbox::isSandboxState(L));
        engine::ScopedLogCapture log;
        lua_getglobal(L, "string");
        const int table = lua_gettop(L);
        lua_getfield(L, table, "find");
        const void* stockFind = lua_topointer(L, -1);
        lua_pop(L, 1);
        EXPECT_FALSE(luapattern::install(L, table));
        lua_getfield(L, table, "find");
        EXPECT_EQ(lua_topointer(L, -1), stockFind);
        lua_settop(L, 0);
        EXPECT_EQ(log.lines(), 1);
        EXPECT_TRUE(log.contains("the sandbox did not make")) << log.text();
        {
            luasandbox::ScriptEntry entry(L);
            EXPECT_EQ(log.lines(), 2);
            ASSERT_EQ(luaL_loadstring(L, "return string.find('hello', 'l+')"), 0);
            ASSERT_EQ(lua_pcall(L, 0, 2, 0), 0);
            EXPECT_EQ(lua_tointeger(L, -2), 3);
            EXPECT_EQ(lua_tointeger(L, -1), 4);
            lua_settop(L, 0);
            EXPECT_FALSE(entry.exhausted());
        }
        EXPECT_EQ(log.lines(), 2);
        luasandbox::setInstructionBudget(L, 1);
        luasandbox::chargeInstructions(L, 1000000000);  // raises nothing: no budget to pass
        EXPECT_EQ(luasandbox::instructionsSpent(L), 0);
        EXPECT_EQ(luasandbox::memoryInUse(L), 0u);
        EXPECT_EQ(log.lines(), 6);
        // closeState leaves it open for its owner.
        luasandbox::closeState(L);
        EXPECT_EQ(log.lines(), 7);
        EXPECT_EQ(luaL_dostring(L, "return 1 + 1"), 0);
        EXPECT_EQ(lua_tointeger(L, -1), 2);
        lua_close(L);
    }
    for (unsigned char byte : data.bytes) EXPECT_EQ(byte, 0xA5);
    // A thread of a sandbox state shares its bookkeeping.
    lua_State* sandbox = luasandbox::newState(nullptr);
    ASSERT_NE(sandbox, nullptr);
    lua_State* thread = lua_newthread(sandbox);
    EXPECT_TRUE(luasandbox::isSandboxState(thread));
    {
        engine::ScopedLogCapture log;
        luasandbox::ScriptEntry entry(thread);
        luasandbox::chargeInstructions(thread, 5);
        EXPECT_EQ(luasandbox::instructionsSpent(sandbox), 5);
        EXPECT_EQ(log.lines(), 0) << log.text();
    }
    luasandbox::closeState(sandbox);
}

TEST_F(LuaSandboxTest, NamesAndPathsFromScriptsAreCheckedBeforeAnyFileIsRead) {
    struct Case {
        const char* name;
        bool bare;
        bool relative;
    } cases[] = {
        {"luaMain.lua", true, true},
        {"mod_1.lua", true, true},
        {"a.b", true, true},
        {"", false, false},
        {"../secret.lua", false, false},
        {"a..b", false, false},
        {"/etc/passwd", false, false},
        {"Script/Guide/x.lua", false, true},
        {"x y.lua", false, false},
        {"Script\\x.lua", false, false},
        {"Script/../../x.lua", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(luasandbox::isBareName(c.name), c.bare) << c.name;
        EXPECT_EQ(luasandbox::isRelativeContentPath(c.name), c.relative) << c.name;
    }
    ASSERT_TRUE(m_dir.write("ok.lua", "x = 1"));
    EXPECT_EQ(lua->executeScriptFile("../ok.lua"), -1);
    EXPECT_EQ(lua->executeScriptFile("sub/ok.lua"), -1);
    EXPECT_EQ(lua->executeScriptFile("ok.lua"), 0);
    EXPECT_FALSE(lua->require("../ok"));
}

TEST_F(LuaSandboxTest, StringWorkIsChargedToTheBudgetAndRefusedPastTheMemoryCap) {
    // Each call copies 16 MiB: a million instructions of budget, so a loop of them runs out.
    luasandbox::setInstructionBudget(lua->getLuaState(), 2000000);
    EXPECT_EQ(lua->executeString("for i = 1, 225 do local s = string.rep('x', 2^24) end"), 1);
    EXPECT_EQ(evaluate("#string.rep('ab', 3)"), "6");
    EXPECT_EQ(evaluate("('ab'):rep(2)"), "abab");
    EXPECT_EQ(evaluate("string.rep('x', 0) == '' and string.rep('', 1e9) == ''"), "true");
    // A result larger than the state's memory cap fails before any byte is built.
    EXPECT_EQ(evaluate("select(2, pcall(string.rep, 'x', 2^40))"),
              "string.rep: result too large");
    // A reader that never ends runs out of budget, its pieces gathered without re-copying.
    luasandbox::setInstructionBudget(lua->getLuaState(), 200000);
    EXPECT_EQ(lua->executeString("load(function() return -64 end)"), 1);
    ASSERT_EQ(lua->executeString("parts = {'return ', '6', ' * 7'} "
                                 "function reader() return table.remove(parts, 1) end"), 0);
    EXPECT_EQ(evaluate("load(reader)()"), "42");
}

// The binding's metamethods are fields of the class tables a script can read; called with
// anything but one of the binding's objects they do nothing instead of reading a missing object.
TEST_F(LuaSandboxTest, TheBindingsMetamethodsRefuseOperandsThatAreNotItsObjects) {
    for (const char* chunk : {"GlobalDataManager.__gc()", "CLuaSpawn.__index({}, -64, -64)",
                              "CLua.__newindex({}, -64)", "CLua.__newindex(function() end)",
                              "Node.__mul(function() end, -64)", "CLua.__div(1, 2)",
                              "BallonNoticeManager.__lt(1, {})"}) {
        EXPECT_EQ(lua->executeString(chunk), 0) << chunk;
    }
    // Its own objects still work through them: a method call, a field, a comparison.
    EXPECT_EQ(evaluate("CLua:sharedClass() == CLua:sharedClass()"), "true");
    EXPECT_EQ(evaluate("type(CLua:sharedClass().unSchedule)"), "function");
    // Of the binding's own table only the type names stay; its ownership, peer and metatable
    // functions are not there.
    EXPECT_EQ(evaluate("tolua.type(CLua:sharedClass())"), "CLua");
    EXPECT_EQ(evaluate("tolua.type()"), "nil");
    for (const char* gone : {"cast", "inherit", "setpeer", "getpeer", "takeownership", "releaseownership"})
        EXPECT_EQ(evaluate((std::string("tolua.") + gone).c_str()), "nil") << gone;
}

TEST_F(LuaSandboxTest, NumbersPastAnIntegerArgumentsRangeReachTheFunctionAtItsEnds) {
    // unSchedule takes an unsigned id: negative, huge and NaN numbers are no id it handed out.
    for (const char* id : {"-64", "2^40", "0/0", "-1/0"}) {
        const std::string chunk = std::string("CLua:sharedClass():unSchedule(") + id + ")";
        EXPECT_EQ(lua->executeString(chunk.c_str()), 0) << id;
    }
}

}  // namespace
