// The script library's winter festival map functions: the board's ice opening, and the made-up
// bobsleigh information handed to the match scene as the server would send it. The special,
// remote-build and target choices the winter map reads are shared with other maps and live with
// the frozen and taxi functions.
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMatch.h"
#include "ScriptLibRecords.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

using luaargs::num;
using scriptrecords::zeroed;

int LuaWinterFestivalMapOpening(lua_State*) {
    if (WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard())
        board->BOARD_MAP_OPENING(0, nullptr);
    return 0;
}

// The four levers' use flags; no rider, no reconnection and driver 0.
int LuaScBobsleighInfo(lua_State* L) {
    auto record = zeroed<stSC_BOBSLEIGH_INFO>();
    for (int side = 0; side < WinterFestivalMap::kSides; ++side)
        record.m_SpecialItemInfo[side].iUseFlag = num(L, side + 1);
    luamatch::receive(winterid::SC_BOBSLEIGH_INFO, record);
    return 0;
}

const luaL_Reg kWinterLib[] = {
    {"WINTERFESTIVAL_MAP_OPENNING", LuaWinterFestivalMapOpening},
    {"LUA_SC_BOBSLEIGH_INFO", LuaScBobsleighInfo},
    {nullptr, nullptr},
};

}  // namespace

void LuaRegisterWinterLib(lua_State* L) {
    luaL_register(L, nullptr, kWinterLib);
}
