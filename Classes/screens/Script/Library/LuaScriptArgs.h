#pragma once
// Argument reading of the script library's presentation, turn and board functions: required
// numbers raise a Lua argument error, optional ones read 0, numbers are cut toward zero into
// 32 bits (clamped), and a waiting function suspends only the scenario script itself.
extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdint>

#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"

namespace luaargs {

inline int clampInt(lua_Number n) {
    if (!(n == n)) return 0;
    if (n >= 2147483647.0) return 2147483647;
    if (n <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(n);
}
inline int64_t clampInt64(lua_Number n) {
    if (!(n == n)) return 0;
    if (n >= 9.2233720368547748e18) return INT64_MAX;
    if (n <= -9.2233720368547748e18) return INT64_MIN;
    return static_cast<int64_t>(n);
}
// n: required number.
inline int num(lua_State* L, int arg) {
    return clampInt(luaL_checknumber(L, arg));
}
inline float numF(lua_State* L, int arg) {
    return static_cast<float>(luaL_checknumber(L, arg));
}
inline int64_t num64(lua_State* L, int arg) {
    return clampInt64(luaL_checknumber(L, arg));
}
// n?: optional number, 0 when absent.
inline int opt(lua_State* L, int arg) {
    return clampInt(lua_tonumber(L, arg));
}
inline int64_t opt64(lua_State* L, int arg) {
    return clampInt64(lua_tonumber(L, arg));
}
// s?: optional string (a number reads as its text); null when absent.
inline const char* str(lua_State* L, int arg) {
    return luaL_optlstring(L, arg, nullptr, nullptr);
}
// b?: only nil and false are false.
inline bool flag(lua_State* L, int arg) {
    return lua_toboolean(L, arg) != 0;
}

inline cScriptSystem* system() {
    return g_pScriptSystem;
}

// Suspends the calling script when it is the scenario script; any other caller goes on.
inline int waitHere(lua_State* L) {
    cScriptSystem* s = system();
    cLuaScript* scenario = s ? s->getScenarioScript() : nullptr;
    if (scenario && scenario->getThread() == L) return scenario->Wait();
    return 0;
}

}  // namespace luaargs
