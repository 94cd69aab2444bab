#pragma once
// The script library: the native functions the tutorial and guide scripts call, registered as
// the global table "Vk" of the script runtime's state.
struct lua_State;

// Registers the "Vk" table in L; returns the count of values left on the stack (the table).
int LuaOpenScriptLib(lua_State* L);

// The tutorial's presentation, turn and board functions, registered into "Vk" after the flow
// functions; each list ends with two nulls.
struct luaL_Reg;
extern const luaL_Reg kScriptLibPresentation[];
extern const luaL_Reg kScriptLibTurns[];
extern const luaL_Reg kScriptLibBoard[];

// The map-variant functions, each set registered into the "Vk" table on top of L's stack.
void LuaRegisterConquestLib(lua_State* L);
void LuaRegisterAdventureLib(lua_State* L);
void LuaRegisterTempleControlLib(lua_State* L);
void LuaRegisterFrozenTaxiLib(lua_State* L);
void LuaRegisterPlanetLib(lua_State* L);
void LuaRegisterWinterLib(lua_State* L);
void LuaRegisterZombieLib(lua_State* L);
// The guide scripts' functions for the card, lucky item, dice, deck and shop screens, and for
// the lobby, channel, match and mission screens, the treasure duel, and the world tour screen.
extern const luaL_Reg kScriptLibGuideCards[];
extern const luaL_Reg kScriptLibGuideDeck[];
extern const luaL_Reg kScriptLibGuideDice[];
extern const luaL_Reg kScriptLibGuideEnchant[];
extern const luaL_Reg kScriptLibGuideLobby[];
extern const luaL_Reg kScriptLibGuideTreasure[];
extern const luaL_Reg kScriptLibGuideWorldTour[];
