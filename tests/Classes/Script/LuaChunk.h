#pragma once
// Runs a chunk of Lua in the script runtime's state, as a tutorial script runs it; a failing
// chunk fails the test with Lua's message. The stack is left as it was.
#include <gtest/gtest.h>

#include <string>

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace scripttest {

inline void runLua(const std::string& code) {
    lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
    const int top = lua_gettop(L);
    const int failed = luaL_dostring(L, code.c_str());
    EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "") << " in " << code;
    lua_settop(L, top);
}

}  // namespace scripttest
