#pragma once
// A Lua state with the standard libraries and the script library (its Vk table), for tests that
// call the guide scripts' functions as a script would.
//   testsupport::GuideLua lua;
//   auto [count, first] = lua.call("return Vk.DICE_TUTORIAL_GET_CLICK_DICE_INDEX()");
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "screens/Script/Library/LuaScriptLib.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace testsupport {

class GuideLua {
public:
    GuideLua() {
        L = luaL_newstate();
        luaL_openlibs(L);
        LuaOpenScriptLib(L);
        lua_settop(L, 0);
    }
    ~GuideLua() { lua_close(L); }
    GuideLua(const GuideLua&) = delete;
    GuideLua& operator=(const GuideLua&) = delete;

    // Runs a chunk; a Lua error fails the test with its message and gives false.
    bool run(const std::string& code) {
        lua_settop(L, 0);
        if (luaL_dostring(L, code.c_str()) == 0) return true;
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_settop(L, 0);
        return false;
    }
    // A global's value as a number (0 when it is not one).
    double number(const char* name) {
        lua_getglobal(L, name);
        const double v = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return v;
    }
    // The number of values a chunk returns and its first one as a number (a boolean as 0 or 1);
    // (0, 0) when it returns nothing.
    std::pair<int, double> call(const std::string& code) {
        lua_settop(L, 0);
        if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            ADD_FAILURE() << lua_tostring(L, -1);
            lua_settop(L, 0);
            return {0, 0};
        }
        const int n = lua_gettop(L);
        double first = 0;
        if (n > 0) first = lua_isboolean(L, 1) ? (lua_toboolean(L, 1) ? 1 : 0) : lua_tonumber(L, 1);
        lua_settop(L, 0);
        return {n, first};
    }

    lua_State* L = nullptr;
};

}  // namespace testsupport
