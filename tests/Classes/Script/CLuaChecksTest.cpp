// A hook file that fails on every call leaves the engine's stack as it found it, so that a
// later hook call of a good file still runs.
#include <gtest/gtest.h>

#include <string>

#include "screens/Script/CLua.h"
#include "support/TempDir.h"

extern "C" {
#include <lua.h>
}

namespace {

class CLuaChecks : public ::testing::Test {
protected:
    void SetUp() override { CLua::setScriptPath(m_dir.path().c_str()); }
    // The engine goes first and the path is emptied after it, so the next test starts with a new
    // engine and its own folder.
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
    }
    testsupport::TempDir m_dir;
};

TEST_F(CLuaChecks, FailingHooksLeaveTheStackCleanForTheNextHook) {
    ASSERT_TRUE(m_dir.write("bad.lua", "error('top level fails')\n"));
    ASSERT_TRUE(m_dir.write("throws.lua", "function Hook(n) error('hook fails') end\n"));
    ASSERT_TRUE(m_dir.write("good.lua", "calls = (calls or 0) + 1\nfunction Hook(n) return n + calls end\n"));
    CLua* lua = CLua::sharedClass();
    lua_State* L = lua->getLuaState();
    const int top = lua_gettop(L);
    CCLuaValue arg = CCLuaValue::intValue(1);
    for (int i = 0; i < 50; ++i) {
        // From the second round on, Hook is still a global left by good.lua, so 0 here shows that
        // a failed file stops the call.
        EXPECT_EQ(lua->callLuaFuncByFile("bad.lua", "Hook", &arg, nullptr), 0);
        EXPECT_EQ(lua->callLuaFuncByFile("throws.lua", "Hook", &arg, nullptr), 0);
        EXPECT_EQ(lua->callLuaFuncByFile("missing.lua", "Hook", &arg, nullptr), 0);
        // The file itself runs and raises its counter; only the function lookup fails.
        EXPECT_EQ(lua->callLuaFuncByFile("good.lua", "Absent", &arg, nullptr), 0);
    }
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(lua->callLuaFuncByFile("good.lua", "Hook", &arg, nullptr), 1);
    // good.lua ran 50 times in the loop and once just above, so calls is 51 and Hook(10) gives 61.
    // The call just above answered a success flag, not Hook's result.
    EXPECT_EQ(lua->executeFunction("Hook", {CCLuaValue::intValue(10)}), 10 + 51);
    EXPECT_EQ(lua_gettop(L), top);
}

}  // namespace
