// The script library's frame and its flow functions: script control, control slots, action
// flags, button records, turn counters and scene changes. Arguments are read by position:
// required numbers raise a Lua argument error, optional ones read 0.
#include "LuaScriptLib.h"
#include "LuaScriptArgs.h"

#include "client/cNet.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/CLocalizeManager.h"
#include "model/cTutorialManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

int toInt(lua_Number n) {
    return luaargs::clampInt(n);
}
int checkInt(lua_State* L, int arg) {
    return toInt(luaL_checknumber(L, arg));
}

cScriptSystem* system() {
    return g_pScriptSystem;
}

int LuaLog(lua_State* L) {
    (void)luaL_optlstring(L, 1, nullptr, nullptr);
    return 0;
}

int LuaRegister(lua_State* L) {
    const char* name = luaL_optlstring(L, 1, nullptr, nullptr);
    if (name && *name && system()) system()->RegisterCore(name);
    return 0;
}

int LuaCtrl(lua_State* L) {
    const int slot = checkInt(L, 1);
    lua_pushnumber(L, system() ? system()->GetCtrl(slot) : 0);
    return 1;
}

int LuaSetCtrl(lua_State* L) {
    const int slot = checkInt(L, 1);
    const int value = checkInt(L, 2);
    if (system()) system()->SetCtrl(slot, value);
    return 0;
}

// Waits: the frame update resumes the scenario script with 0 when the delay has run out. Only
// the scenario script itself is suspended; another caller only sets the wait.
int LuaSetDelay(lua_State* L) {
    const int frames = checkInt(L, 1);
    cScriptSystem* s = system();
    if (!s) return 0;
    s->SetDelay(frames);
    cLuaScript* scenario = s->getScenarioScript();
    if (scenario && scenario->getThread() == L) return scenario->Wait();
    return 0;
}

int LuaGetRand(lua_State* L) {
    const int base = checkInt(L, 1);
    const int count = checkInt(L, 2);
    lua_pushnumber(L, cScriptSystem::GetRand(base, count));
    return 1;
}

int LuaHoldTouch(lua_State* L) {
    const int on = checkInt(L, 1);
    if (system()) system()->setHoldTouch(on == 1);
    return 0;
}

int LuaPopupHold(lua_State* L) {
    const int on = checkInt(L, 1);
    if (system()) system()->setPopupHold(on == 1);
    return 0;
}

int LuaGameTurnState(lua_State* L) {
    const int counter = checkInt(L, 1);
    lua_pushnumber(L, system() ? system()->GetGameTurnState(counter) : 0);
    return 1;
}

int LuaEndTurn(lua_State* L) {
    const int counter = checkInt(L, 1);
    if (system()) system()->InGameTurnStateUp(counter);
    return 0;
}

int LuaSetActionFlag(lua_State* L) {
    const lua_Number mask = luaL_checknumber(L, 1);
    // A bit set: the number's low 32 bits.
    const long long bits = mask >= 0 && mask < 4294967296.0 ? static_cast<long long>(mask) : 0;
    if (system()) system()->SetActionFlag(static_cast<uint32_t>(bits));
    return 0;
}

int LuaCheckActionFlag(lua_State* L) {
    const int bit = checkInt(L, 1);
    lua_pushnumber(L, system() && system()->CheckActionType(bit) ? 1 : 0);
    return 1;
}

int LuaCheckAction(lua_State* L) {
    const int type = checkInt(L, 1);
    lua_pushnumber(L, system() && system()->getButtonClick(false) == type ? 1 : 0);
    return 1;
}

int LuaCheckBtn(lua_State* L) {
    const int type = checkInt(L, 1);
    lua_pushnumber(L, system() && system()->getButtonClick(true) == type ? 1 : 0);
    return 1;
}

int LuaActionOk(lua_State*) {
    if (system()) system()->setButtonClick(-1, false);
    return 0;
}

int LuaSetAutoScirpt(lua_State* L) {
    const int on = checkInt(L, 1);
    if (system()) system()->setSAuto(on == 1);
    return 0;
}

int LuaProcessSet(lua_State* L) {
    const int value = checkInt(L, 1);
    if (system()) system()->setProcessRun(value);
    return 0;
}

int LuaProcessGet(lua_State* L) {
    lua_pushnumber(L, system() ? system()->getProcessRun() : 0);
    return 1;
}

int LuaGetScene(lua_State* L) {
    const int scene = checkInt(L, 1);
    lua_pushnumber(L, static_cast<int>(cSceneManager::sharedClass()->getCurSceneID()) == scene ? 1 : 0);
    return 1;
}

int LuaChangeScene(lua_State* L) {
    const int scene = checkInt(L, 1);
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(scene), nullptr);
    return 0;
}

int LuaReserveChangeScene(lua_State* L) {
    const int scene = checkInt(L, 1);
    CScriptMgr::sharedClass()->setReserveChangeScene(scene);
    return 0;
}

// Ends the scripted match and gives the player back the character record saved at its start.
int LuaScriptEnd(lua_State* L) {
    int result = 1;
    if (cScriptSystem* s = system()) {
        result = s->S_End();
        s->RestoreBackUpCharInfo();
    }
    lua_pushnumber(L, result);
    return 1;
}

// Ends an out-game guide: its layer goes and the running tutorial ends.
int LuaOutEnd(lua_State* L) {
    int result = 1;
    if (cScriptSystem* s = system()) {
        s->ReleaseOutGameLayer();
        result = s->O_End();
    }
    cTutorialManager::sharedClass()->endTutorial();
    lua_pushnumber(L, result);
    return 1;
}

int LuaIsLocalEnableID(lua_State* L) {
    const int id = checkInt(L, 1);
    lua_pushboolean(L, CLocalizeManager::sharedClass()->IsEnableFuncID(static_cast<eLOCALIZE_FUNCID>(id)));
    return 1;
}

int LuaIsLocalEnableIDStr(lua_State* L) {
    const char* name = luaL_optlstring(L, 1, nullptr, nullptr);
    lua_pushboolean(L, name && CLocalizeManager::sharedClass()->IsEnableFuncID(name));
    return 1;
}

int LuaGetClearedTutorial(lua_State* L) {
    const int tutorial = checkInt(L, 1);
    lua_pushnumber(L, cTutorialManager::sharedClass()->GetTutorialClear(tutorial) ? 1 : 0);
    return 1;
}

// The same answer with the script manager paused around the query.
int LuaIsReword(lua_State* L) {
    const int tutorial = toInt(lua_tonumber(L, 1));
    engine::Node* node = CScriptMgr::sharedClass()->getManagerNode();
    node->pause();
    const bool cleared = cTutorialManager::sharedClass()->GetTutorialClear(tutorial);
    node->resume();
    lua_pushnumber(L, cleared ? 1 : 0);
    return 1;
}

int LuaTrain(lua_State*) {
    cTutorialManager::sharedClass()->insertClearTutorial(15);
    return 0;
}

// Reports a finished tutorial step to the server, except while the tutorial plays before
// patching (a patch mode is set).
int LuaSendResult(lua_State* L) {
    const int step = checkInt(L, 1);
    if (cScriptSystem::IsPrePatch()) return 0;
    cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(step, true);
    return 0;
}

// 0 resumes the script manager's frame update; any other value pauses it.
int LuaDomiScriptPause(lua_State* L) {
    const int on = checkInt(L, 1);
    engine::Node* node = CScriptMgr::sharedClass()->getManagerNode();
    if (on == 0)
        node->resume();
    else
        node->pause();
    return 0;
}

// Names the guides may call that act on nothing: three report no result, five one result
// that is nil.
int LuaNoResult(lua_State*) {
    return 0;
}
int LuaNilResult(lua_State* L) {
    lua_pushnil(L);
    return 1;
}

const luaL_Reg kScriptLib[] = {
    {"LOG", LuaLog},
    {"REG", LuaRegister},
    {"CTRL", LuaCtrl},
    {"SET_CTRL", LuaSetCtrl},
    {"DELAY", LuaSetDelay},
    {"RAND", LuaGetRand},
    {"HOLD", LuaHoldTouch},
    {"POPUP_HOLD", LuaPopupHold},
    {"TURN_STATE", LuaGameTurnState},
    {"END_TURN", LuaEndTurn},
    {"SET_ACTION", LuaSetActionFlag},
    {"CHECK_ACTION", LuaCheckActionFlag},
    {"CHECK_ACT", LuaCheckAction},
    {"CHECK_BTN", LuaCheckBtn},
    {"ACT_OK", LuaActionOk},
    {"SET_AUTOUI", LuaSetAutoScirpt},
    {"PROCESS_SET", LuaProcessSet},
    {"PROCESS_GET", LuaProcessGet},
    {"GET_SCENE", LuaGetScene},
    {"CHANGESCENE", LuaChangeScene},
    {"RESERVE_CHANGESCENE", LuaReserveChangeScene},
    {"END", LuaScriptEnd},
    {"OUTEND", LuaOutEnd},
    {"IS_LOCAL_ENABLE_ID", LuaIsLocalEnableID},
    {"IS_LOCAL_ENABLE_IDSTR", LuaIsLocalEnableIDStr},
    {"GET_CLEARED_TUTORIAL", LuaGetClearedTutorial},
    {"ISREWORD", LuaIsReword},
    {"START_TRAIN", LuaTrain},
    {"SEND_RESULT", LuaSendResult},
    {"DOMI_MAP_SCRIPT_PAUSE", LuaDomiScriptPause},
    {"SHOW_CARDLIST", LuaNoResult},
    {"SEND_COMBO_ENCHANT_RESULT", LuaNoResult},
    {"SEND_LUCKITEM", LuaNoResult},
    {"ENCHANT_MATERIAL_SELECT_POP", LuaNilResult},
    {"ENCHANT_MATERIAL_SELECT_POP_OK_CLICK", LuaNilResult},
    {"COMPOSE_CARD_SELECT", LuaNilResult},
    {"COMPOSE_BUTTON_CLICK", LuaNilResult},
    {"COMPOSE_START", LuaNilResult},
    {nullptr, nullptr},
};

}  // namespace

int LuaOpenScriptLib(lua_State* L) {
    luaL_register(L, "Vk", kScriptLib);
    // The presentation, turn and board functions join the same table.
    for (const luaL_Reg* part : {kScriptLibPresentation, kScriptLibTurns, kScriptLibBoard})
        luaL_register(L, nullptr, part);
    LuaRegisterConquestLib(L);
    LuaRegisterAdventureLib(L);
    LuaRegisterTempleControlLib(L);
    LuaRegisterFrozenTaxiLib(L);
    LuaRegisterPlanetLib(L);
    LuaRegisterWinterLib(L);
    LuaRegisterZombieLib(L);
    // The guide functions of the lobby screens.
    for (const luaL_Reg* part : {kScriptLibGuideCards, kScriptLibGuideDeck, kScriptLibGuideDice, kScriptLibGuideEnchant, kScriptLibGuideLobby,
                                   kScriptLibGuideTreasure, kScriptLibGuideWorldTour}) luaL_register(L, nullptr, part);
    return 1;
}
