#pragma once
// Reading the library's number arguments.
struct lua_State;

// A number truncated toward zero into 32 bits (out-of-range values clamp, NaN reads 0).
int LuaToInt(double n);
// Argument arg as such an int; a missing argument reads 0.
int LuaOptInt(lua_State* L, int arg);
