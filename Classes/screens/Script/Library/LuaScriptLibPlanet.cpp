// The script library's planet map functions: they run the planet board's gear opening and the
// special squares' turn update, and call the planet map's handlers with the tutorial's values as
// a server message would (the special choice, the orbit and remote-build offers and the orbit
// change), setting the square the player may tap and showing the arrival mark on it.
#include <vector>

#include "screens/InGame/Maps/Planet/CPlanetBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetMap.h"
#include "screens/InGame/Maps/Planet/PlanetRecords.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMapSteps.h"
#include "screens/Script/cScriptSystem.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

using luaargs::num;
using luaargs::opt;
using luamapsteps::kTagChoiceGuide;

// The planet board of a planet match, or null.
CPlanetBoard* planetBoard() {
    return CPlanetMap::getMapProcess() ? CPlanetMap::GetMapBoard() : nullptr;
}

// The offer's common steps: the square to tap, the choice guide removed.
void offerSquare(int square) {
    luamapsteps::setTappable(square);
    luamapsteps::removeSceneChoice(kTagChoiceGuide);
}

void arrivalMark(int square, int player) {
    if (CPlanetBoard* board = CPlanetMap::GetMapBoard()) board->BOARD_ARRIVAL_MARK(0, nullptr, square, 1, player, nullptr);
}

int LuaPlanetOpenningEffect(lua_State*) {
    if (CPlanetBoard* board = planetBoard()) board->BoardSpecialEffectStateOpening();
    return 0;
}

int LuaPlanetCloseSpecialBlockEffect(lua_State*) {
    if (CPlanetBoard* board = planetBoard()) board->BoardSpecialEffectStateTurnUpdate();
    return 0;
}

int LuaPlanetSpecialChoicePopup(lua_State* L) {
    const int player = num(L, 1);
    const int buildUpRange = num(L, 2);
    const int specialRange = num(L, 3);
    const int diceDouble = num(L, 4) == 1 ? 1 : 0;
    CPlanetMap* map = CPlanetMap::getMapProcess();
    if (!map) return 0;
    map->RecvPlanetFunctionChoice(player, buildUpRange, specialRange, 0, diceDouble);
    if (CPlanetBoard* board = CPlanetMap::GetMapBoard()) board->BOARD_DEFAULT_FOCUS(0, map);
    return 0;
}

int LuaPlanetChangeOrbitChoiceRgn(lua_State* L) {
    const int player = num(L, 1);
    luaL_checknumber(L, 2);  // a required value the orbit offer does not use
    const int square = opt(L, 3);
    CPlanetMap* map = CPlanetMap::getMapProcess();
    if (!map) return 0;
    offerSquare(square);
    map->RecvPlanetChangeOrbitChoice(player);
    arrivalMark(square, player);
    return 0;
}

int LuaPlanetChangeOrbitRgn(lua_State* L) {
    // The pairs are read only up to the arguments actually passed.
    const int count = lua_gettop(L);
    CPlanetMap* map = CPlanetMap::getMapProcess();
    if (!map || count < 3 || count % 2 == 0) return 0;
    const int player = num(L, 1);
    std::vector<planet::stRGN_DISABLE_INFO> entries;
    for (int arg = 2; arg + 1 <= count; arg += 2) entries.push_back({num(L, arg), num(L, arg + 1)});
    if (cScriptSystem* s = luaargs::system()) s->setUserNum(player);
    map->RecvPlanetChangeOrbit(player, entries.data(), static_cast<int>(entries.size()));
    return 0;
}

int LuaPlanetRemoteBuildChoiceRgn(lua_State* L) {
    const int player = num(L, 1);
    const int square = opt(L, 2);
    CPlanetMap* map = CPlanetMap::getMapProcess();
    if (!map) return 0;
    offerSquare(square);
    map->RecvPlanetRemoteBuild(player);
    arrivalMark(square, player);
    return 0;
}

const luaL_Reg kPlanetLib[] = {
    {"PLANET_OPENNING_EFFECT", LuaPlanetOpenningEffect},
    {"PLANET_CLOSE_SPECIALBLOCK_EFFECT", LuaPlanetCloseSpecialBlockEffect},
    {"PLANET_SPECIAL_CHOICE", LuaPlanetSpecialChoicePopup},
    {"PLANET_CHOICE_ORBIT_RGN", LuaPlanetChangeOrbitChoiceRgn},
    {"PLANET_ORBIT_RGN", LuaPlanetChangeOrbitRgn},
    {"PLANET_CHOICE_REMOTEBUILD_RGN", LuaPlanetRemoteBuildChoiceRgn},
    {nullptr, nullptr},
};

}  // namespace

void LuaRegisterPlanetLib(lua_State* L) {
    luaL_register(L, nullptr, kPlanetLib);
}
