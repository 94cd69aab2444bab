// The guide scripts' functions for the world tour screen: its map changes, point effects, the
// cloud of the guide, the region and continent presses, and the tour's state. A function with a
// result gives none when its screen or data are missing.
#include <cstdint>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/WorldTour/WorldTourTags.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/WorldTour/cWorldTourMaps.h"
#include "screens/WorldTour/cWorldTourPopups.h"
#include "screens/WorldTour/cWorldTourScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"

namespace {

using luaargs::num;

// The cloud kinds a script may pass; other values only clear the cloud.
constexpr int kCloudStop = 0;
constexpr int kCloudIn = 1;
// The scene's child layer that holds the buttons LuaWorldTourEnd shows again.
constexpr int kBaseTag = 2;

cWorldTourScene* tourScene() { return luaguide::sceneWhenCurrent<cWorldTourScene>(SCENE_WORLD_TOUR); }
cWorldTourDataManager* tour() { return cWorldTourDataManager::sharedClass(); }
// Null without an inventory, so functions that read rows test this result first.
RondelItemManager* tables() { return luaguide::inventory() ? cGlobal::sharedClass()->getRondelItemManager() : nullptr; }

// The row's guide flag.
template <class Row>
int flagOf(const Row& row) {
    return row.TutorialFlag;
}

// The first continent row, in key order, whose flag is set; 0 when none.
int openContinent(RondelItemManager* items) {
    // Missing tables give the same 0 as a table with no flagged row.
    if (!items) return 0;
    for (const auto& kv : items->GetWorldTourContinents())
        if (flagOf(kv.second) != 0) return kv.second.ContinentIdx;
    return 0;
}

// Answers true when the pressed point is the guide's continent and its detail map opens, and false
// when there is no pressed control. A press on another continent gives no result at all, which a
// script reads as nil.
int LuaWorldMapPointClick(lua_State* L) {
    engine::Node* node = luaguide::eventNode();
    if (!node) {
        lua_pushboolean(L, 0);
        return 1;
    }
    cWorldTourScene* scene = tourScene();
    if (!scene) return 0;
    // A continent point is tagged with its index times 10000, so tag 30000 gives continent 3.
    const int t = node->getTag() / 10000;
    if (t != openContinent(tables())) return 0;
    scene->ChangeToDetailMap(t);
    lua_pushboolean(L, 1);
    return 1;
}

int LuaWorldTourSceneCloudEff(lua_State* L) {
    const int kind = num(L, 1);
    cWorldTourScene* scene = tourScene();
    if (!scene) return 0;
    // The old cloud goes first, whatever the kind, so two never overlap and an unknown kind serves
    // as a plain removal.
    scene->removeChildByTag(tagWORLDTOUR_MAP_TUTORIAL_EFFECT_SPRITE_cWorldTourScene, true);
    const char* name = kind == kCloudStop ? "cloud_tutorial_stop" : kind == kCloudIn ? "cloud_in_eft" : nullptr;
    if (!name) return 0;
    CCZqSprite* cloud = CCZqSprite::spriteMultiSceneWithFile(worldtour::kUiFile, name);
    if (!cloud) return 0;
    cloud->aniSetPlayLoop(false);
    cloud->playAnimation();
    // The tag is what lets the next call find this cloud and remove it.
    scene->addChild(cloud, 7, tagWORLDTOUR_MAP_TUTORIAL_EFFECT_SPRITE_cWorldTourScene);
    return 0;
}

// Answers two numbers, a kind and a region key: 3 with a region whose reward can be taken, 4 with
// the first flagged region whose reward is already taken, or else the travel state plus 1 with key
// 0. Both are pushed even without a scene or tables, in which case the last form applies.
int LuaSetReionPointEffect(lua_State* L) {
    cWorldTourScene* scene = tourScene();
    RondelItemManager* items = tables();
    cWorldTourDetailMap* detail = scene ? scene->GetWorldTourDetailMap() : nullptr;
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    int kind = 0;
    int chosen = 0;
    if (scene && items) {
        for (const auto& kv : items->GetWorldTourRegions()) {
            // The region key joins both indexes: continent 2, region 5 gives 205.
            const int k = kv.second.ContinentIdx * 100 + kv.second.RegionIdx;
            // Tested before the guide flag, so a region outside the guide counts too. It ends the
            // search and overrides a kind 4 found on an earlier row.
            if (tour()->IsEnableRegionReward(k)) {
                if (detail) {
                    // Also clears the effects that earlier rows of this same loop put on, leaving
                    // just this region's.
                    detail->RemoveAllRegionPointEffect();
                    detail->RegionPointEffect(kv.second.RegionIdx, false);
                }
                lua_pushnumber(L, 3);
                lua_pushnumber(L, k);
                return 2;
            }
            if (flagOf(kv.second) == 0) continue;
            const WORLD_TOUR_INFO* record = tour()->GetWorldTourInfo(k);
            // The region's own record wins. Without one, the current trip's state counts if this
            // region is its destination; otherwise the state is 0.
            const int state = record ? record->State : (k == trip.DestinationKey ? trip.State : 0);
            if (state != EWORLDTOUR_TAKE_REWARD) {
                // No return here: the loop goes on so that each flagged region not yet at the
                // reward-taken state gets its effect.
                if (detail) detail->RegionPointEffect(kv.second.RegionIdx, true);
            } else if (kind == 0) {
                kind = 4;
                chosen = k;
            }
        }
    }
    if (kind == 0) {
        kind = tour()->GetTravelingWorldTourState() + 1;
        chosen = 0;
    }
    lua_pushnumber(L, kind);
    lua_pushnumber(L, chosen);
    return 2;
}

// Answers 2 when a reward was requested and 1 for the info popup; a region without the guide flag
// gives no result.
int LuaWorldMapRegionClick(lua_State* L) {
    engine::Node* node = luaguide::eventNode();
    RondelItemManager* items = tables();
    if (!node || !tourScene() || !items) return 0;
    // Region points are tagged region * 10000 + continent * 1000000, so the division leaves the
    // region key: 2050000 gives 205, continent 2 and region 5.
    const int k = node->getTag() / 10000;
    const _WORLD_TOUR_REGION* row = items->GetWorldTourRegion(k);
    if (!row || flagOf(*row) == 0) return 0;
    // A waiting reward takes the place of the info popup; the two never come from one press.
    if (tour()->IsEnableRegionReward(k)) {
        cNet::sharedClass()->SendCS_ASK_WORLD_TOUR_REWARD(k, false);
        lua_pushnumber(L, 2);
        return 1;
    }
    if (cWorldTourInfoPopup* info = cWorldTourInfoPopup::node()) {
        info->InitWorldTourInfoPopup(k);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cWorldTourInfoPopup, true);
    }
    // Answered even if the popup could not be created.
    lua_pushnumber(L, 1);
    return 1;
}

int LuaRemoveRegionEffect(lua_State*) {
    cWorldTourScene* scene = tourScene();
    if (cWorldTourDetailMap* detail = scene ? scene->GetWorldTourDetailMap() : nullptr) detail->RemoveAllRegionPointEffect();
    return 0;
}

int LuaWorldMapRegionPointEnable(lua_State*) {
    cWorldTourScene* scene = tourScene();
    RondelItemManager* items = tables();
    cWorldTourDetailMap* detail = scene ? scene->GetWorldTourDetailMap() : nullptr;
    if (!detail || !items) return 0;
    for (const auto& kv : items->GetWorldTourRegions()) {
        // The table holds the regions of all continents, but the detail map shows one, so the
        // others are skipped.
        if (kv.second.ContinentIdx != detail->getContinent()) continue;
        if (flagOf(kv.second) == 0)
            if (engine::Node* point = detail->getChildByTag(kv.second.RegionIdx * 10000 + kv.second.ContinentIdx * 1000000)) point->setVisible(true);
        // Outside the flag test above: flagged and unflagged regions alike get this call, while
        // only unflagged points are made visible.
        detail->RegionPointEffect(kv.second.RegionIdx, false);
    }
    return 0;
}

int LuaWorldTourEnd(lua_State*) {
    cWorldTourScene* scene = tourScene();
    if (!scene) return 0;
    // Goes back to the world map first; the points and buttons below are shown after that.
    scene->ChangeToWorldTourMap();
    RondelItemManager* items = tables();
    cWorldTourMap* map = scene->GetWorldTourMap();
    // Without tables or map only the points are skipped; the buttons still come back.
    if (items && map)
        for (const auto& kv : items->GetWorldTourContinents())
            if (flagOf(kv.second) == 0)
                if (engine::Node* point = map->getChildByTag(kv.second.ContinentIdx * 10000)) point->setVisible(true);
    if (auto* base = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(kBaseTag)))
        for (const char* name : {"<btn>lobbyBack", "<btn>lobbyExit", "<btn>help", "<btn>final_reward"})
            if (engine::Node* button = base->getControl(name)) button->setVisible(true);
    return 0;
}

// Answers 1 unless exactly one tour is complete; then a landed trip gives 3 and a taken reward 4.
// With two complete, the out-game script is switched off and the answer is still 1.
int LuaWorldTourCheckState(lua_State* L) {
    RondelItemManager* items = tables();
    if (!items) return 0;
    const int c = openContinent(items);
    const int n = tour()->GetCompleteTourCount();
    const int s = tour()->GetTravelingWorldTourState();
    int result = 1;
    if (n == 1) {
        // A missing scene skips only the map change; the result is worked out from the tour data
        // all the same.
        if (cWorldTourScene* scene = tourScene()) scene->ChangeToDetailMap(c);
        result = s == EWORLDTOUR_LANDING ? 3 : s == EWORLDTOUR_TAKE_REWARD ? 4 : 1;
    } else if (n == 2) {
        CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    }
    lua_pushnumber(L, result);
    return 1;
}

}  // namespace

// Ends with a null pair, so new functions are added above it.
extern const luaL_Reg kScriptLibGuideWorldTour[] = {
    {"WORLD_MAP_POINT_CLICK", LuaWorldMapPointClick},
    {"WORLD_TOUR_SCENE_CLOUD_EFFECT", LuaWorldTourSceneCloudEff},
    {"WORLD_TOUR_POINT_EFFECT", LuaSetReionPointEffect},
    {"WORLD_MAP_REGION_CLICK", LuaWorldMapRegionClick},
    {"WORLD_MAP_REGION_EFFECT_REMOVE", LuaRemoveRegionEffect},
    {"WORLD_MAP_REGION_POINT_ENABLE", LuaWorldMapRegionPointEnable},
    {"WORLD_TOUR_TUTORIAL_END", LuaWorldTourEnd},
    {"WORLD_TOUR_CHECK_STATE", LuaWorldTourCheckState},
    {nullptr, nullptr},
};
