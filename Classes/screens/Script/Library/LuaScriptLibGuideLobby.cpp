// The guide scripts' functions for the lobby, the channel selection, the match selection and
// the mission popup. A screen is the current scene of its class; nothing happens otherwise.
#include <cstdint>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "model/Account/cGlobal.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "model/cPopUpManager.h"

namespace {

using luaargs::num;
using luaguide::currentScene;

// This one is a child tag on the current scene, while the three below are tags under which the
// popup manager keeps its popups.
constexpr int kLobbyInteractionHud = 36;
constexpr int kAskTutorialPopup = 558;
constexpr int kMissionPopup = 572;
constexpr int kTreasureItemSelectPopup = 541;
constexpr float kChannelScrollTime = 0.075f;
// The script's channel positions 1, 2 and 3 name the buttons of these seed types.
constexpr int kChannelSeeds[] = {0, 5, 6};
// The mission types the mission guide points at.
constexpr int kGuideMissionTypes[] = {4, 5};

cClassSelectScene* channelScene() { return luaguide::sceneWhenCurrent<cClassSelectScene>(SCENE_CLASS_SELECT); }
// Accepts a null scene and gives null whenever the scene, its channel layer or the scroll control
// is not there, so callers test only the result.
CCZqScrollLayer* channelList(cClassSelectScene* scene) {
    auto* layer = scene ? dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cClassSelectScene::tagChannelLayer)) : nullptr;
    return layer ? layer->getControlAsCCZqScrollLayer("<scroll>channel") : nullptr;
}
// Finds the popup by the tag LuaInitMissionPopup adds it under; null when nothing is open there or
// it is of another class.
cMissionPopup* missionPopup() {
    return dynamic_cast<cMissionPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kMissionPopup));
}

// The mode is set before the UI is shown, and the map kind is the one the scene already holds, so
// only the mode changes.
int LuaMatchSelect(lua_State* L) {
    const int mode = num(L, 1);
    if (auto* match = currentScene<cMatchScene>()) {
        match->setMulti(mode);
        match->ShowMatchUI(match->getMapKind());
    }
    return 0;
}

// Positions 1, 2 and 3 scroll to a channel button; any other value is a scroll position.
int LuaSetChannelScroll(lua_State* L) {
    // Kept as a lua_Number so that fractions survive: 2 matches the second entry and looks up seed
    // 5, while 2.5 matches none and becomes the scroll position 2.5. An argument that is not a
    // number reads as 0.
    const lua_Number position = lua_tonumber(L, 1);
    cClassSelectScene* scene = channelScene();
    CCZqScrollLayer* list = channelList(scene);
    // A list exists only when the scene does, so scene needs no test of its own below.
    if (!list) return 0;
    for (int i = 0; i < 3; ++i) {
        if (position != i + 1) continue;
        if (engine::Node* button = scene->GetSeedButton(kChannelSeeds[i]))
            list->scrollToItem(button, 0, kChannelScrollTime);
        // Returns even when the seed has no button, so 1, 2 and 3 are never used as raw scroll
        // positions.
        return 0;
    }
    list->setScrollPos(static_cast<float>(position));
    return 0;
}
int LuaSetTouchChannelScroll(lua_State* L) {
    const bool on = luaargs::flag(L, 1);
    if (CCZqScrollLayer* list = channelList(channelScene())) list->setTouchEnable(on);
    return 0;
}

int LuaShowAllButton(lua_State*) {
    // Works on whatever scene is current, not just the lobby, as long as it has the HUD among its
    // direct children.
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (auto* hud = scene ? dynamic_cast<LobbyInteractionHud*>(scene->getChildByTag(kLobbyInteractionHud)) : nullptr)
        hud->ShowAllButtons();
    return 0;
}
int LuaShowAllLobbyScene(lua_State*) {
    if (auto* lobby = currentScene<cLobbyScene>()) lobby->showAllButton(true, true);
    return 0;
}
int LuaRemoveAskTutorialPopup(lua_State*) {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kAskTutorialPopup);
    return 0;
}
int LuaOpenHiddenShop(lua_State*) {
    if (auto* lobby = currentScene<cLobbyScene>()) lobby->OpenHiddenShop();
    return 0;
}
int LuaChangeRankListType(lua_State* L) {
    const int type = num(L, 1);
    if (auto* lobby = currentScene<cLobbyScene>()) lobby->ChangeRankListType(type);
    return 0;
}

// The popup is created first, so if that fails the scene's open popups are left alone.
int LuaInitMissionPopup(lua_State*) {
    cMissionPopup* popup = cMissionPopup::node();
    if (!popup) return 0;
    // Runs before the new popup is added, so the closing check cannot meet it.
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->checkClosePopup();
    popup->updateTab(0, 0);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kMissionPopup, true);
    return 0;
}
// The first active mission of a guide type is shown.
int LuaChangeMissionTap(lua_State*) {
    // Needs the mission popup open and the player's lobby info present; otherwise the tab stays as
    // it is.
    cMissionPopup* popup = missionPopup();
    cGlobal* global = cGlobal::sharedClass();
    if (!popup || !global || !global->GetMyPlayerInfoInLobby()) return 0;
    cMissionManager* missions = cMissionManager::sharedClass();
    // The order of the active list decides, not the order of the guide types: with a type 5
    // mission ahead of a type 4 one, the type 5 mission is shown.
    for (int64_t sequence : missions->getActiviteMission()) {
        cMission* mission = missions->find(sequence);
        // A listed sequence with no mission behind it is skipped and the search goes on.
        if (!mission) continue;
        const int type = static_cast<int>(mission->getType());
        for (int wanted : kGuideMissionTypes) {
            if (type != wanted) continue;
            popup->updateTab(type, sequence);
            return 0;
        }
    }
    return 0;
}
int LuaCloseMissionPopup(lua_State*) {
    if (cMissionPopup* popup = missionPopup()) popup->closePopup(nullptr);
    return 0;
}
// The script names the mission by type and code, but the request carries its sequence, hence the
// lookup. Nothing is sent when the mission is unknown, and the script gets no answer either way.
int LuaSendMissionReward(lua_State* L) {
    const int type = num(L, 1);
    const int code = num(L, 2);
    cMission* mission = cMissionManager::sharedClass()->find(type, code);
    cNet* net = cNet::sharedClass();
    if (mission && net) net->SendCS_EVENT_REWARD_SELF(mission->getSequence(), 0);
    return 0;
}

// The treasure select scene's tab: 1 the PvP tab (the item select popup closes), 0 the stage tab.
int LuaTrasureSelectTab(lua_State* L) {
    const int tab = num(L, 1);
    auto* scene = currentScene<cTreasureSelectScene>();
    // Any tab value other than these two is dropped before it reaches the scene.
    if (!scene || (tab != cTreasureSelectScene::TAB_STAGE && tab != cTreasureSelectScene::TAB_PVP)) return 0;
    scene->updateTab(tab);
    // Only the PvP tab removes the popup, and after the switch; going to the stage tab leaves it
    // open.
    if (tab == cTreasureSelectScene::TAB_PVP) cPopUpManager::sharedClass()->removeInstantPopupByTag(kTreasureItemSelectPopup);
    return 0;
}

}  // namespace

// A const array at namespace scope is private to its file by default, so extern is what lets other
// files link to it. The names are matched as spelled, so a changed letter here breaks the scripts
// that call it. The null pair ends the table; new entries go before it.
extern const luaL_Reg kScriptLibGuideLobby[] = {
    {"TRASURE_SELECT_TAB", LuaTrasureSelectTab},
    {"MATCH_SELECT", LuaMatchSelect},
    {"SHOW_ALL_BUTTON", LuaShowAllButton},
    {"SHOW_ALL_LOBBYSCENE", LuaShowAllLobbyScene},
    {"OPEN_HIDDENSHOP", LuaOpenHiddenShop},
    {"CHANGE_RANKLIST_TYPE", LuaChangeRankListType},
    {"SET_CHANNEL_SCROLL", LuaSetChannelScroll},
    {"SET_TOUCH_CHANNEL_SCROLL", LuaSetTouchChannelScroll},
    {"REMOVE_ASK_TUTORIAL_POPUP", LuaRemoveAskTutorialPopup},
    {"INIT_MISSION_POPUP", LuaInitMissionPopup},
    {"CHAGE_MISSION_TAP", LuaChangeMissionTap},
    {"CLOSE_MISSION_POPUP", LuaCloseMissionPopup},
    {"SEND_MISSION_REWARD", LuaSendMissionReward},
    {nullptr, nullptr},
};
