/*
 * Builds and refreshes two layers of map points and turns taps on them into a map change, a server
 * request, a popup or a script command. A continent's point is a child tagged continent * 10000
 * and a region's point is tagged (continent * 100 + region) * 10000; the buttons carry the same
 * tag, so a tap handler divides by 10000 to get the number back. node() makes the base layout, the
 * Init methods then add points and panels, and the Update methods redraw them from the tour data
 * manager. On the detail map, InitContinent has to come before the reward and effect methods,
 * because they work from the continent it stores. While the guide runs, taps go to the script
 * instead of being handled here.
 */
#include "cWorldTourMaps.h"

#include <cstdio>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "WorldTourTags.h"
#include "WorldTourUi.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "cWorldTourPopups.h"
#include "cWorldTourScene.h"
#include "engine/MenuItem.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using worldtour::tour;

using worldtour::is;
using worldtour::setLabel;
using worldtour::show;

// Tag of the gauge sprite inside a point's gauge holder. InitWorldPoint adds the sprite under it
// and UpdateContinentCompletePercent finds it again by it.
constexpr int kGaugeTag = 100;
constexpr float kRewardShowDelay = 0.5f;
// Seconds for one scale step of the world map rewards. The detail map uses it both to fade the
// closing reward panel and to wait before replacing that panel, so the two stay in step.
constexpr float kRewardScaleTime = 0.25f;
constexpr float kEaseRate = 7.0f;
constexpr float kGaugeTime = 0.3f;
// Seconds the reward panel stays open when ShowContinentRewardAndName opens it.
constexpr float kPanelHold = 3.0f;


// Fills one %d in the format, so "Continent_%d" with 3 gives "Continent_3". The format must take
// exactly one int, and text beyond 63 characters is cut off.
std::string numbered(const char* format, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

CCZqUILayerEx* layout(const char* scene, const char* file = worldtour::kMapFile) { return CCZqUILayerEx::simpleUI(file, scene); }

// Decides which world map layout is loaded: "WorldMap" once the tutorial is cleared,
// "WorldMap_tuto" before that.
bool tutorialCleared() { return cTutorialManager::sharedClass()->GetTutorialClear(worldtour::kTutorial); }

// True while the scene still holds the map-out or map-in effect node. World map taps are dropped
// during that time, so a second map change cannot start from here in the middle of one. Without a
// built scene the answer is false.
bool mapChanging() {
    cWorldTourScene* scene = cWorldTourScene::getBuilt();
    return scene && (scene->getChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene) ||
                     scene->getChildByTag(tagWORLDTOUR_MAP_IN_EFFECT_SPIRTE_cWorldTourScene));
}

// False when there is no script system, so its absence does not block input.
bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

// Sends the tapped control's name as both text arguments of the script command.
void toScript(engine::Node* node, const char* name) { CScriptMgr::sharedClass()->OnCommand(node, name, name); }

void placeAt(engine::Node* node, int x, int y) {
    if (node) node->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

// Holder control of a layout as a layer for icons.
CCZqLayer* holderOf(CCZqUILayer* ui, const char* control) { return dynamic_cast<CCZqLayer*>(ui ? ui->getControl(control) : nullptr); }

// Draws a continent's conquest reward as a character card or as an item or currency icon, then
// writes its name. The card and the icon use different controls, and only the chosen one is
// touched, so the panel should be freshly built when the kind of reward may differ.
void rewardCardOrIcon(CCZqUILayer* ui, const char* cardControl, const char* itemControl, const char* nameControl,
                      const _WORLD_TOUR_CONTINENT& row) {
    if (cWorldTourDataManager::IsDisplayCharacterCard(row.ConquestRewardItemUID, row.RewardInfoItemUID, row.RewardInfoItemGrade)) {
        if (CCZqLayer* card = holderOf(ui, cardControl)) {
            // Clears the earlier card first; otherwise a second call would stack another one on
            // top.
            card->removeAllChildren();
            cUtil::renderCardWithLayerScale(card, row.RewardInfoItemGrade, row.RewardInfoItemUID);
        }
    } else {
        worldtour::icon(ui, itemControl, row.ConquestRewardItemUID, -1, row.ConquestCurrencyType, row.ConquestCurrencyValue);
    }
    // The message is a fixed-size array in the table row, so its length is measured within the
    // array's size instead of relying on a terminating zero.
    const std::string msg(row.ConquestRewardMsg, worldtour::keyLength(row.ConquestRewardMsg, sizeof row.ConquestRewardMsg));
    // An empty message or "-1" means the row has no text of its own, and the name is taken from
    // the reward item or currency. Other values are used as a text key.
    if (msg.empty() || msg == "-1")
        worldtour::iconName(ui, nameControl, row.ConquestRewardItemUID, -1, row.ConquestCurrencyType, row.ConquestCurrencyValue);
    else setLabel(ui, nameControl, worldtour::text(msg.c_str()));
}

}  // namespace

// ---- world map ----

cWorldTourMap* cWorldTourMap::node() {
    // The result is autoreleased, so the caller must add it to a parent or retain it to keep it. A
    // failed init deletes the layer and gives null.
    auto* map = new cWorldTourMap;
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

// Creates the background layout but no continent points; InitWorldPoint adds those. A layout that
// fails to load still leaves a valid, empty layer, so later code has to allow for missing
// controls.
bool cWorldTourMap::init() {
    if (!CCZqLayer::init()) return false;
    m_showContinentReward = false;
    cOption* option = cGlobal::sharedClass()->getOption();
    // The saved choice is read before points exist because UpdateWorldPoint uses it to set their
    // reward scale. Without an option object rewards are shown.
    m_showContinentReward = option ? option->getShowWorldTourContinentReward() : true;
    if (CCZqUILayerEx* ui = layout(tutorialCleared() ? "WorldMap" : "WorldMap_tuto")) {
        ui->setCommandTarget(this, &cWorldTourMap::OnCommand);
        if (CCZqSprite* map = ui->getControlAsCCZqSprite("<scene>map")) {
            map->aniSetPlayLoop(true);
            map->playAnimation();
        }
        addChild(ui, 0, tagWORLDTOUR_MAP_MAIN_UI_cWorldTourMap);
    }
    return true;
}

CCZqUILayer* cWorldTourMap::getPoint(int continent) const { return dynamic_cast<CCZqUILayer*>(getChildByTag(continent * 10000)); }

// Makes one point per continent row and can be run again, since an old point with the same tag is
// removed first. The gauges get no value here; UpdateContinentCompletePercent has to follow to set
// them.
void cWorldTourMap::InitWorldPoint() {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    for (const auto& kv : items->GetWorldTourContinents()) {
        const _WORLD_TOUR_CONTINENT row = kv.second;
        // This row holds the final reward of the whole tour rather than a continent, so it gets no
        // point.
        if (row.ContinentIdx == WORLD_TOUR_FINAL_REWARD_KEY) continue;
        const int tag = row.ContinentIdx * 10000;
        removeChildByTag(tag, true);
        CCZqUILayerEx* point = layout("worldmap_point");
        if (!point) continue;
        placeAt(point, row.XPos, row.YPos);
        point->setCommandTarget(this, &cWorldTourMap::OnCommand);
        // The button gets the point's tag because OnCommand receives the button, not the point:
        // continent 3 gives 30000, and 30000 / 10000 gives 3 again.
        if (engine::Node* button = point->getControl("<btn>worldmap_point")) button->setTag(tag);
        if (engine::Node* gauge = point->getControl("<_layer>gauge")) {
            gauge->removeAllChildren();
            if (CCZqSprite* bar = worldtour::effect("worldmap_point_gauge", worldtour::kMapFile)) gauge->addChild(bar, 0, kGaugeTag);
        }
        // The point must be added before the update, since UpdateWorldPoint looks it up among the
        // children by tag.
        addChild(point, 2, tag);
        UpdateWorldPoint(row.ContinentIdx);
    }
}

// Refreshes name, reward, percent text and trip marker of an existing point. It does nothing for a
// number of 0 or less, a point not yet built or a continent without a table row. The gauge is left
// to UpdateContinentCompletePercent.
void cWorldTourMap::UpdateWorldPoint(int continent) {
    if (continent <= 0) return;
    CCZqUILayer* point = getPoint(continent);
    _WORLD_TOUR_CONTINENT row;
    if (!point || !tour()->GetContinentInfo(continent, &row)) return;
    point->setVisible(true);
    setLabel(point, "<_text>name", worldtour::keyText(row.ContinentNameKey, sizeof row.ContinentNameKey));
    // Rewards are hidden by a vertical scale of 0 instead of by visibility, so that
    // ToggleWorldPointContinentReward can animate the same value between 0 and 1.
    const float y = m_showContinentReward ? 1.0f : 0.0f;
    if (engine::Node* bg = point->getControl("<_scene>bg1")) bg->setScaleY(y);
    if (engine::Node* item = point->getControl("<_layer>item")) item->setScaleY(y);
    worldtour::icon(point, "<_layer>item", row.ConquestRewardItemUID, -1, row.ConquestCurrencyType, row.ConquestCurrencyValue);
    setLabel(point, "<_text>percent", worldtour::replaced("v57_1339", "##Num##", std::to_string(tour()->CheckCompleteContinentPercent(continent))));
    engine::Node* marker = point->getControl("<_layer>ready_ing_last");
    if (!marker) return;
    // Cleared before the trip is examined, so a marker from an earlier trip also disappears from
    // continents that are no longer the destination.
    marker->removeAllChildren();
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    // The destination is a region key, and dividing by 100 drops the region: 305 / 100 is 3, so
    // the marker goes on continent 3.
    if (trip.DestinationKey / 100 != continent) return;
    // Landing, reward taken and take-off each have their own looping marker; in other states the
    // holder stays empty.
    const char* scene = trip.State == EWORLDTOUR_LANDING ? "worldmap_point_last"
                        : trip.State == EWORLDTOUR_TAKE_REWARD ? "worldmap_point_ready"
                        : trip.State == EWORLDTOUR_TAKEOFF     ? "worldmap_point_ing"
                                                               : nullptr;
    if (scene) worldtour::playIn(marker, scene, true);
}

void cWorldTourMap::UpdateContinentCompletePercent(float delay, bool animate) {
    for (engine::Node* child : getChildren()) {
        auto* point = dynamic_cast<CCZqUILayer*>(child);
        // The smallest continent tag is 10000, for continent 1, so lower tags belong to other
        // children such as the base layout.
        if (!point || child->getTag() < 10000) continue;
        engine::Node* gauge = point->getControl("<_layer>gauge");
        auto* bar = dynamic_cast<CCZqSprite*>(gauge ? gauge->getChildByTag(kGaugeTag) : nullptr);
        if (!bar) continue;
        // The percent becomes a ratio: tag 30000 asks for continent 3, and 45 percent gives 0.45.
        const float ratio = static_cast<float>(tour()->CheckCompleteContinentPercent(child->getTag() / 10000)) / 100.0f;
        if (!animate) {
            bar->aniSetProgressRatio(ratio);
            continue;
        }
        // Stops a movement still under way, so that two actions do not drive the same bar towards
        // different values.
        bar->stopAllActions();
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(delay), CCZqActPlayRatioTo::create(kGaugeTime, ratio), nullptr));
    }
}

// Stores the choice, matches the guide bar button to it and animates the rewards of the existing
// points. When the inventory or the item manager is missing it returns before storing anything.
// Points built later pick up the stored value in UpdateWorldPoint.
void cWorldTourMap::ToggleWorldPointContinentReward(bool show) {
    if (!cGlobal::sharedClass()->getInventory() || !cGlobal::sharedClass()->getRondelItemManager()) return;
    m_showContinentReward = show;
    if (cWorldTourScene* scene = cWorldTourScene::getBuilt())
        if (auto* button = dynamic_cast<engine::MenuItem*>(scene->getGuideBarControl("<btn>rewardVisible")))
            show ? button->selected() : button->unselected();
    for (engine::Node* child : getChildren()) {
        auto* point = dynamic_cast<CCZqUILayer*>(child);
        if (!point || child->getTag() < 10000) continue;
        for (const char* name : {"<_scene>bg1", "<_layer>item"}) {
            engine::Node* node = point->getControl(name);
            if (!node) continue;
            // A quick second toggle would otherwise leave the earlier scale sequence running
            // against the new one.
            node->stopAllActions();
            // Showing waits half a second and then grows the reward to full height. Hiding first
            // brings it to full size and then shrinks it to height 0, so a reward caught halfway
            // through appearing still closes from full height.
            if (show)
                node->runAction(engine::Sequence::create(engine::DelayTime::create(kRewardShowDelay),
                                                         engine::EaseOut::create(engine::ScaleTo::create(kRewardScaleTime, 1, 1), kEaseRate), nullptr));
            else
                node->runAction(engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(kRewardScaleTime, 1, 1), kEaseRate),
                                                         engine::EaseIn::create(engine::ScaleTo::create(kRewardScaleTime, 1, 0), kEaseRate), nullptr));
        }
    }
}

void cWorldTourMap::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The guide check comes before the map-change check, so the script receives taps even while a
    // map effect is running, and no click sound is played here for them.
    if (cWorldTourScene::GuideRuns()) return toScript(node, name);
    if (mapChanging()) return;
    worldtour::clickSound();
    if (is(name, "<btn>worldmap_point") && node)
        if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) scene->ChangeToDetailMap(node->getTag() / 10000);
}

// ---- detail map ----

cWorldTourDetailMap* cWorldTourDetailMap::node() {
    auto* map = new cWorldTourDetailMap;
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

// The base layout is added first because putRewardPanel takes the panel's position from it. The
// continent stays 0 until InitContinent is called.
bool cWorldTourDetailMap::init() {
    if (!CCZqLayer::init()) return false;
    m_continent = 0;
    m_rewardOpen = false;
    if (CCZqUILayerEx* ui = layout("DetailMap")) {
        ui->setCommandTarget(this, &cWorldTourDetailMap::OnCommand);
        addChild(ui, 0, tagWORLDTOUR_DETAIL_MAP_MAIN_UI_cWorldTourDetailMap);
    }
    putRewardPanel("reward_btn1");
    return true;
}

CCZqUILayer* cWorldTourDetailMap::getLayout() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagWORLDTOUR_DETAIL_MAP_MAIN_UI_cWorldTourDetailMap));
}
CCZqUILayer* cWorldTourDetailMap::getRewardPanel() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagWORLDTOUR_DETAIL_MAP_REWARD_UI_cWorldTourDetailMap));
}
CCZqUILayer* cWorldTourDetailMap::getPoint(int key) const { return dynamic_cast<CCZqUILayer*>(getChildByTag(key * 10000)); }

// Replaces the reward panel with the named layout, placed where the base layout's "<layer>reward"
// control sits. The new panel starts with empty texts, so callers fill it afterwards through
// InitContinentReward or UpdateContinentRewardState. If the layout cannot be loaded, the old panel
// is already gone and getRewardPanel gives null.
void cWorldTourDetailMap::putRewardPanel(const char* scene) {
    removeChildByTag(tagWORLDTOUR_DETAIL_MAP_REWARD_UI_cWorldTourDetailMap, true);
    CCZqUILayer* ui = getLayout();
    CCZqUILayerEx* panel = layout(scene);
    if (!panel) return;
    panel->setCommandTarget(this, &cWorldTourDetailMap::OnCommand);
    if (engine::Node* at = ui ? ui->getControl("<layer>reward") : nullptr) panel->setPosition(at->getPosition());
    setLabel(panel, "<_text>reward_info", "");
    setLabel(panel, "<_text>reward_name", "");
    // The panel is kept out of sight during the guide but still exists, so the update methods keep
    // working on it.
    if (cWorldTourScene::GuideRuns()) panel->setVisible(false);
    addChild(panel, 2, tagWORLDTOUR_DETAIL_MAP_REWARD_UI_cWorldTourDetailMap);
}

// Stores the continent that the effect and reward methods use, and shows its map picture. It
// resets the open flag without rebuilding the panel or adding points.
void cWorldTourDetailMap::InitContinent(int continent) {
    m_continent = continent;
    m_rewardOpen = false;
    if (CCZqSprite* map = getLayout() ? getLayout()->getControlAsCCZqSprite("<scene>detailmap") : nullptr) {
        const std::string scene = numbered("Continent_%d", continent);
        // The name is tried as a multi scene first and then as a plain scene; the animation is
        // started only if one of them was found.
        if (map->setMultiSceneWithName(scene.c_str(), false) || map->setSceneWithName(scene.c_str(), false)) {
            map->aniSetPlayLoop(true);
            map->playAnimation();
        }
    }
}

// Builds a point for each region row of the continent, replacing points with the same tag. Unlike
// the reward methods it works from its argument, so that should be the continent given to
// InitContinent, or later effect calls will look for other keys.
void cWorldTourDetailMap::InitRegionPoint(int continent) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    for (const auto& kv : items->GetWorldTourRegions()) {
        const _WORLD_TOUR_REGION row = kv.second;
        if (row.ContinentIdx != continent) continue;
        // Continent 2, region 7 gives key 207 and point tag 2070000. Region numbers must stay
        // below 100, or keys would run into the next continent's range.
        const int key = continent * 100 + row.RegionIdx;
        removeChildByTag(key * 10000, true);
        CCZqUILayerEx* point = layout("detailmap_point");
        if (!point) continue;
        placeAt(point, row.XPos, row.YPos);
        point->setCommandTarget(this, &cWorldTourDetailMap::OnCommand);
        if (CCZqSprite* button = point->getControlAsCCZqSprite("<btn>point")) button->setTag(key * 10000);
        if (engine::Node* button = point->getControl("<btn>point")) button->setTag(key * 10000);
        setLabel(point, "<_text>cityname", worldtour::keyText(row.RegionNameKey, sizeof row.RegionNameKey));
        const WORLD_TOUR_INFO* r = tour()->GetWorldTourInfo(key);
        const bool completed = r && r->State == EWORLDTOUR_TAKE_REWARD;
        show(point, "<_scene>off", completed);
        // A fixed reward shows its real item. The other reward types show the "point_random_"
        // picture with the type's number, as the exact item is not given by the point.
        if (!completed && row.RewardType == EWORLDTOUR_REWARD_FIXED)
            worldtour::icon(point, "<_layer>item", row.RewardItemUID, -1, row.RewardCurrencyType, row.RewardCurrencyValue);
        if (CCZqSprite* random = point->getControlAsCCZqSprite("<_scene>item")) {
            if (!completed) random->setMultiSceneWithName(numbered("point_random_%d", row.RewardType).c_str(), true);
            random->setVisible(row.RewardType != EWORLDTOUR_REWARD_FIXED);
        }
        // Added before the update because UpdateRegionPoint finds the point by its tag.
        addChild(point, 2, key * 10000);
        UpdateRegionPoint(key);
        // During the guide just the regions flagged for the tutorial stay visible, which leaves
        // the others out of reach of taps. This comes last so that nothing in the setup shows them
        // again.
        if (cWorldTourScene::GuideRuns() && row.TutorialFlag == 0) point->setVisible(false);
    }
}

// Brings one region point in line with its tour record: button picture, completed look, landing
// effect and trip marker. It hides the reward controls of a completed region but does not bring
// them back; InitRegionPoint does that when it rebuilds the point.
void cWorldTourDetailMap::UpdateRegionPoint(int key) {
    if (key <= 0) return;
    CCZqUILayer* point = getPoint(key);
    _WORLD_TOUR_REGION row;
    if (!point || !tour()->GetReginInfo(key, &row)) return;
    const WORLD_TOUR_INFO* r = tour()->GetWorldTourInfo(key);
    // A region with no tour record uses the "_possible" picture of its reward type, so type 2
    // gives "point_2_possible" without a record and "point_2" with one.
    if (CCZqSprite* button = point->getControlAsCCZqSprite("<btn>point"))
        button->setMultiSceneWithName(numbered(r ? "point_%d" : "point_%d_possible", row.RewardType).c_str(), true);
    const bool completed = r && r->State == EWORLDTOUR_TAKE_REWARD;
    show(point, "<_scene>off", completed);
    if (completed) {
        show(point, "<_layer>item", false);
        show(point, "<_scene>item", false);
    }
    engine::Node* front = point->getControl("<layer>detailmap_point_eft_F");
    engine::Node* back = point->getControl("<layer>detailmap_point_eft_B");
    // Old effects are dropped whatever the state is, so a region that has left the landing state
    // does not keep its loop.
    if (front) front->removeAllChildren();
    if (back) back->removeAllChildren();
    if (r && r->State == EWORLDTOUR_LANDING) {
        // The front effect plays once and carries the point's tag, which is how the end callback
        // finds the point. Just the front one reports its end; the callback then restarts both
        // layers as loops.
        if (CCZqSprite* f = worldtour::playIn(front, "detailmap_point_eft_F", false, key * 10000))
            f->playEndTarget(this, &cWorldTourDetailMap::callbackEndRegionPointEft);
        worldtour::playIn(back, "detailmap_point_eft_B", false);
    }
    engine::Node* mark = point->getControl("<_layer>point");
    if (!mark) return;
    // Emptied before the destination test, so the previous destination loses its marker when it is
    // updated.
    mark->removeAllChildren();
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    if (trip.DestinationKey != key) return;
    const char* scene = trip.State == EWORLDTOUR_LANDING ? "detailmap_point_end"
                        : trip.State == EWORLDTOUR_TAKE_REWARD ? "detailmap_point_myposition"
                        : trip.State == EWORLDTOUR_TAKEOFF     ? "detailmap_point_visit"
                                                               : nullptr;
    if (scene) worldtour::playIn(mark, scene, true);
}

// Second half of the landing effect: the one-shot animation has ended and the looping versions
// take over in front and back. Nothing happens if the point no longer exists.
void cWorldTourDetailMap::callbackEndRegionPointEft(engine::Node* effect) {
    CCZqUILayer* point = effect ? getPoint(effect->getTag() / 10000) : nullptr;
    if (!point) return;
    worldtour::playIn(point->getControl("<layer>detailmap_point_eft_F"), "detailmap_point_eft_loop_F", true);
    worldtour::playIn(point->getControl("<layer>detailmap_point_eft_B"), "detailmap_point_eft_loop_B", true);
}

// Plays the effect on one region of the stored continent; region is the number within the
// continent, not the full key.
void cWorldTourDetailMap::RegionPointEffect(int region, bool loop) {
    const int key = m_continent * 100 + region;
    CCZqUILayer* point = getPoint(key);
    if (!point) return;
    CCZqSprite* f = worldtour::playIn(point->getControl("<layer>detailmap_point_eft_F"), "detailmap_point_eft_F", loop, key * 10000);
    worldtour::playIn(point->getControl("<layer>detailmap_point_eft_B"), "detailmap_point_eft_B", loop);
    const WORLD_TOUR_INFO* r = tour()->GetWorldTourInfo(key);
    // A single play goes on to the loops only for a region in the landing state. For other regions
    // the effect ends after one pass, and a looping call has no end to wait for.
    if (f && !loop && r && r->State == EWORLDTOUR_LANDING) f->playEndTarget(this, &cWorldTourDetailMap::callbackEndRegionPointEft);
}

// Goes through region numbers 1 to the continent's region count, so it relies on regions being
// numbered without gaps. Numbers without a point are skipped.
void cWorldTourDetailMap::RemoveAllRegionPointEffect() {
    const int count = tour()->GetEachContinentRegionCount(m_continent);
    for (int i = 1; i <= count; ++i) {
        CCZqUILayer* point = getPoint(m_continent * 100 + i);
        if (!point) continue;
        for (const char* name : {"<layer>detailmap_point_eft_F", "<layer>detailmap_point_eft_B"})
            if (engine::Node* holder = point->getControl(name)) holder->removeAllChildren();
    }
}

// Clears the effects and then plays each region's effect once; regions in the landing state
// continue into their loop by way of the end callback.
void cWorldTourDetailMap::StartReionPointEffect() {
    RemoveAllRegionPointEffect();
    const int count = tour()->GetEachContinentRegionCount(m_continent);
    for (int i = 1; i <= count; ++i) RegionPointEffect(i, false);
}

// Fills the current panel with the continent's reward and then with its progress. The reward comes
// from the argument but the progress from the stored continent, so both must be the same.
void cWorldTourDetailMap::InitContinentReward(int continent) {
    CCZqUILayer* panel = getRewardPanel();
    _WORLD_TOUR_CONTINENT row;
    if (!panel || !tour()->GetContinentInfo(continent, &row)) return;
    rewardCardOrIcon(panel, "<layer>reward_card", "<_layer>reward_item", "<_text>reward_name", row);
    UpdateContinentRewardState();
}

void cWorldTourDetailMap::UpdateContinentRewardState() {
    CCZqUILayer* panel = getRewardPanel();
    if (!panel) return;
    setLabel(panel, "<_text>reward_info", worldtour::replaced("v58_1185", "##percent##", std::to_string(tour()->CheckCompleteContinentPercent(m_continent))));
    // The button picture shows whether CheckContinentRewardState holds for the continent:
    // "ui_reward_complete" if so, "ui_cover" if not.
    if (CCZqSprite* button = panel->getControlAsCCZqSprite("<btn>reward"))
        button->setMultiSceneWithName(tour()->CheckContinentRewardState(m_continent) ? "ui_reward_complete" : "ui_cover", true);
}

// Opens or closes the reward panel together with the continent's name plate. A call that asks for
// the current state returns at once, so the opening or closing animation is not restarted.
void cWorldTourDetailMap::ToggleContinentRewardAndName(bool show) {
    if (show == m_rewardOpen) return;
    m_rewardOpen = show;
    putRewardPanel(show ? "reward_btn2" : "reward_btn3");
    // putRewardPanel has just made a blank panel, so the reward has to be filled in again, also
    // for closing, where it is still visible while it fades.
    InitContinentReward(m_continent);
    removeChildByTag(tagWORLDTOUR_DETAIL_MAP_NAME_UI_cWorldTourDetailMap, true);
    CCZqUILayer* ui = getLayout();
    if (CCZqUILayerEx* name = layout(show ? "detailmap_name_visible" : "detailmap_name_invisible")) {
        if (engine::Node* at = ui ? ui->getControl("<layer>detailmap_name") : nullptr) name->setPosition(at->getPosition());
        setLabel(name, "<_text>detailmap_name", tour()->GetStringContinentName(m_continent).c_str());
        addChild(name, 2, tagWORLDTOUR_DETAIL_MAP_NAME_UI_cWorldTourDetailMap);
    }
    // Opening is finished here; the rest fades the panel's contents out and schedules the cleanup.
    if (show) return;
    CCZqUILayer* panel = getRewardPanel();
    for (const char* control : {"<_scene>ui", "<_text>reward_info", "<_text>reward_name", "<_layer>reward_item"})
        if (engine::Node* n = panel ? panel->getControl(control) : nullptr) n->runAction(engine::FadeTo::create(kRewardScaleTime, 0));
    // The wait equals the fade time, so the closing panel and name plate are replaced after the
    // fade has run.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRewardScaleTime),
                                       engine::CallFunc::create([this] { callbackEndContinentNameInvisible(nullptr); }), nullptr));
}

// Ends the closing: removes the name plate and puts back the resting panel "reward_btn1". That
// panel gets just the percent and button state, so its reward name stays blank.
void cWorldTourDetailMap::callbackEndContinentNameInvisible(engine::Node*) {
    removeChildByTag(tagWORLDTOUR_DETAIL_MAP_NAME_UI_cWorldTourDetailMap, true);
    putRewardPanel("reward_btn1");
    UpdateContinentRewardState();
}

// Opens the panel and schedules its closing after three seconds. If it has been closed by then,
// the check in HideContinentRewardAndName makes the timer's call do nothing.
void cWorldTourDetailMap::ShowContinentRewardAndName() {
    ToggleContinentRewardAndName(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPanelHold),
                                       engine::CallFunc::create([this] { HideContinentRewardAndName(); }), nullptr));
}

void cWorldTourDetailMap::HideContinentRewardAndName() {
    if (m_rewardOpen) ToggleContinentRewardAndName(false);
}

// Hides both nodes at once without animation and leaves the open flag as it is. A panel built
// later by putRewardPanel is visible again unless the guide is running.
void cWorldTourDetailMap::InvisibleContinentRewardAndName() {
    if (engine::Node* n = getChildByTag(tagWORLDTOUR_DETAIL_MAP_REWARD_UI_cWorldTourDetailMap)) n->setVisible(false);
    if (engine::Node* n = getChildByTag(tagWORLDTOUR_DETAIL_MAP_NAME_UI_cWorldTourDetailMap)) n->setVisible(false);
}

void cWorldTourDetailMap::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    cWorldTourScene* scene = cWorldTourScene::getBuilt();
    if (!name || !scene || !scene->CheckSelectableWhenEffect()) return;
    worldtour::clickSound();
    if (cWorldTourScene::GuideRuns()) {
        // During the guide a tap reaches the script only when the script is not holding touches
        // and TutorialContinentBelowEnd is true; otherwise it is dropped after the click sound.
        if (!scriptHoldsTouches() && scene->TutorialContinentBelowEnd()) toScript(node, name);
        return;
    }
    if (is(name, "<btn>reward")) {
        ToggleContinentRewardAndName(!m_rewardOpen);
    } else if (is(name, "<btn>point") && node) {
        // An open reward panel is closed first, whichever way the tap on the region goes on.
        HideContinentRewardAndName();
        const int key = node->getTag() / 10000;
        // A region whose reward can be collected sends the request to the server straight away;
        // other regions open the info popup. Tag 2070000 gives key 207 for both.
        if (tour()->IsEnableRegionReward(key)) {
            cNet::sharedClass()->SendCS_ASK_WORLD_TOUR_REWARD(key, false);
        } else if (cWorldTourInfoPopup* info = cWorldTourInfoPopup::node()) {
            info->InitWorldTourInfoPopup(key);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cWorldTourInfoPopup, true);
        }
    }
}
