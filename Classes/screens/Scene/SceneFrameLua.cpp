// The scene ids and the scene manager's script operations, as the hook scripts see them: the
// SCENE constants as globals and "cSceneManager" with sharedClass, getCurSceneID,
// setCurSceneID, getPrevSceneID, clearMapKind, ChangeScene and the previous-scene id field.
#include <tolua++.h>

#include "cSceneManager.h"

namespace {

// In a Lua call such as manager:getCurSceneID() the object is argument 1, so further arguments
// start at index 2. A missing object gives null, which the callers test.
cSceneManager* self(lua_State* L) { return static_cast<cSceneManager*>(tolua_tousertype(L, 1, nullptr)); }

int sharedClass(lua_State* L) {
    // The manager is pushed without giving Lua ownership, so it stays with the C++ side.
    tolua_pushusertype(L, cSceneManager::sharedClass(), "cSceneManager");
    return 1;
}

int getCurSceneID(lua_State* L) {
    cSceneManager* manager = self(L);
    // Without a manager the script reads SCENE_NONE instead of raising an error.
    lua_pushnumber(L, manager ? manager->getCurSceneID() : SCENE_NONE);
    return 1;
}

int setCurSceneID(lua_State* L) {
    // A missing argument counts as 0, and the number is cast to SCENE without a range check, so
    // scripts should pass the registered constants.
    if (cSceneManager* manager = self(L)) manager->setCurSceneID(static_cast<SCENE>(tolua_tonumber(L, 2, 0)));
    return 0;
}

int getPrevSceneID(lua_State* L) {
    cSceneManager* manager = self(L);
    lua_pushnumber(L, manager ? manager->getPrevSceneID() : SCENE_NONE);
    return 1;
}

int setPrevSceneID(lua_State* L) {
    // Writes the manager's field directly, while the current id goes through a setter.
    if (cSceneManager* manager = self(L)) manager->m_prevSceneID = static_cast<SCENE>(tolua_tonumber(L, 2, 0));
    return 0;
}

int clearMapKind(lua_State* L) {
    if (cSceneManager* manager = self(L)) manager->clearMapKind();
    return 0;
}

int changeScene(lua_State* L) {
    if (cSceneManager* manager = self(L)) manager->ChangeScene(static_cast<SCENE>(tolua_tonumber(L, 2, 0)));
    return 0;
}

int setUseDelayChangeScene(lua_State* L) {
    // A missing argument counts as false and turns the delay off.
    if (cSceneManager* manager = self(L)) manager->setUseDelayChangeScene(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

struct NamedScene {
    const char* name;
    SCENE id;
};

// The registration loop walks this table, so a scene id without a row has no global name in
// scripts. Name and value must agree within a row, as nothing checks them against each other.
constexpr NamedScene kScenes[] = {
    {"SCENE_NONE", SCENE_NONE},
    {"SCENE_INTRO", SCENE_INTRO},
    {"SCENE_PATCH", SCENE_PATCH},
    {"SCENE_LOGIN", SCENE_LOGIN},
    {"RESTORE_TAG_START", RESTORE_TAG_START},
    {"SCENE_LOBBY", SCENE_LOBBY},
    {"SCENE_CHARCREATE", SCENE_CHARCREATE},
    {"SCENE_CLASS_SELECT", SCENE_CLASS_SELECT},
    {"SCENE_TREASURE_SELECT", SCENE_TREASURE_SELECT},
    {"SCENE_MATCH", SCENE_MATCH},
    {"SCENE_ROOM", SCENE_ROOM},
    {"SCENE_INGAMELOADING", SCENE_INGAMELOADING},
    {"SCENE_INGAME", SCENE_INGAME},
    {"SCENE_INVENTORY", SCENE_INVENTORY},
    {"SCENE_INVENTORYDICE", SCENE_INVENTORYDICE},
    {"SCENE_AIMATCH", SCENE_AIMATCH},
    {"SCENE_LUCKYITEM", SCENE_LUCKYITEM},
    {"SCENE_BOOKMARK_FRIEND", SCENE_BOOKMARK_FRIEND},
    {"SCENE_EASYMODE", SCENE_EASYMODE},
    {"SCENE_VIPMODE", SCENE_VIPMODE},
    {"SCENE_VVIPMODE", SCENE_VVIPMODE},
    {"SCENE_CUBE", SCENE_CUBE},
    {"SCENE_CHAMPION_LEAGUE", SCENE_CHAMPION_LEAGUE},
    {"SCENE_COLLECTION", SCENE_COLLECTION},
    {"UNUSED_SCENE_PUZZLE", UNUSED_SCENE_PUZZLE},
    {"SCENE_TREASURESCRAMBLE_LOBBY", SCENE_TREASURESCRAMBLE_LOBBY},
    {"SCENE_TREASUREPVPATTACK", SCENE_TREASUREPVPATTACK},
    {"SCENE_TREASUREPVPDEFEND", SCENE_TREASUREPVPDEFEND},
    {"SCENE_TREASURE_INGAME", SCENE_TREASURE_INGAME},
    {"SCENE_GUIDE", SCENE_GUIDE},
    {"SCENE_WORLD_TOUR", SCENE_WORLD_TOUR},
    {"SCENE_FAMILY_ENTER", SCENE_FAMILY_ENTER},
    {"SCENE_FAMILY_HOME", SCENE_FAMILY_HOME},
    {"SCENE_DECK", SCENE_DECK},
    {"SCENE_JACKPOT_LEAGUE", SCENE_JACKPOT_LEAGUE},
    {"RESTORE_TAG_END", RESTORE_TAG_END},
    {"SCENE_RECONNECT", SCENE_RECONNECT},
    {"SCENE_RESTART", SCENE_RESTART},
    {"SCENE_SHOP_FOR_MISSION", SCENE_SHOP_FOR_MISSION},
    {"SCENE_MISSION", SCENE_MISSION},
    {"SCENE_SHOP", SCENE_SHOP},
};

}  // namespace

int tolua_SceneFrame_open(lua_State* L) {
    if (!L) return 0;
    tolua_open(L);
    // The type name must be the same string here, in tolua_cclass and in sharedClass, since tolua
    // finds the methods of a pushed object by it.
    tolua_usertype(L, "cSceneManager");
    tolua_module(L, nullptr, 0);
    // A null name opens the global table, which is why the constants below become plain globals.
    tolua_beginmodule(L, nullptr);
    int count = 0;
    for (const NamedScene& scene : kScenes) {
        tolua_constant(L, scene.name, scene.id);
        ++count;
    }
    // The null last argument means no collector, so Lua's garbage collection does not delete the
    // shared manager.
    tolua_cclass(L, "cSceneManager", "cSceneManager", "", nullptr);
    tolua_beginmodule(L, "cSceneManager");
    tolua_function(L, "sharedClass", sharedClass);
    tolua_function(L, "getCurSceneID", getCurSceneID);
    tolua_function(L, "setCurSceneID", setCurSceneID);
    tolua_function(L, "getPrevSceneID", getPrevSceneID);
    tolua_function(L, "setPrevSceneID", setPrevSceneID);
    tolua_function(L, "clearMapKind", clearMapKind);
    tolua_function(L, "ChangeScene", changeScene);
    tolua_function(L, "setUseDelayChangeScene", setUseDelayChangeScene);
    // The first call closes the class table, the second the global one; each beginmodule needs its
    // own end to keep the Lua stack balanced.
    tolua_endmodule(L);
    tolua_endmodule(L);
    // Counts the scene constants and not the functions; 0 comes back only for a null state.
    return count;
}
