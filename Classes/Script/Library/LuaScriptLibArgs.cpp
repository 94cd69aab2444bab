/*
 * Turns Lua numbers into ints without ever making an out-of-range cast, which C++ leaves
 * undefined.
 */
#include "Script/Library/LuaScriptLibArgs.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

int LuaToInt(double n) {
    // NaN alone differs from itself.
    if (!(n == n)) return 0;
    if (n >= 2147483647.0) return 2147483647;
    if (n <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(n);
}

int LuaOptInt(lua_State* L, int arg) {
    return LuaToInt(luaL_optnumber(L, arg, 0));
}
