// The world tour scene's frame: start and end, the guide, the bottom bar, the display timer,
// the commands, the map transitions and the airplane's place on them.
#include "cWorldTourScene.h"

#include <cstdlib>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "WorldTourTags.h"
#include "WorldTourUi.h"
#include "cWorldTourMaps.h"
#include "cWorldTourPopups.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/BuffRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {

using worldtour::tour;
using worldtour::popups;
using worldtour::scenes;
using worldtour::scriptDelay;

using worldtour::is;
using worldtour::setLabel;
using worldtour::show;

constexpr int kBackKey = 6;
constexpr int kMusicOption = 80;
constexpr int kTourMusic = 7;
constexpr int kLobbyMusic = 3;
constexpr int kGuideKind = 6;
// activeTimeBuff passes this effect type to the buff manager. A running buff of this type moves
// the remaining time into a separate timer on the bottom bar.
constexpr int kTimeBuffEffect = 13;
constexpr int kNoticeTag = 9;
constexpr float kNoticeLife = 1.0f;
// Height of the layer that holds the airplane. Airplane coordinates are relative to that layer, so
// anything placed over the plane from the scene itself has to add the layer's position, as
// PlayAirplaneTakeOffEffect does.
constexpr float kAirplaneLayerY = 42.0f;


bool musicOn() { return cDataFileManager::sharedClass()->getClientOption(kMusicOption) > 0; }

// Gives null when there is no inventory. UpdateDisplayTimer treats a null event as one that has
// not ended, so the tour keeps running in that case.
cEventInfo* tourEvent() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->GetEventInfoByKind(EVENT_KIND_WORLD_TOUR) : nullptr;
}

// A buff counts only while its expiry lies strictly after the server time. With an expiry of 5000
// it is returned at 4999 and is null at 5000, so callers need no date test of their own.
const BUFF_SYSTEM_INFO* activeTimeBuff() {
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kTimeBuffEffect);
    return buff && buff->ExpireDate > cGlobal::sharedClass()->getServerTime() ? buff : nullptr;
}


// Reads one named number that belongs to a scene of the map file. A sprite of that scene is built
// just to be queried and is never added to a parent. The last argument is the value to use when
// the name is absent.
float mapValue(const char* scene, const char* name, float absent) {
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(worldtour::kMapFile, scene);
    return scriptDelay(probe, scene, name, absent);
}

// Tells the player that the destination map is already on screen. An earlier notice is removed
// first, so repeated taps show one notice with a fresh one-second life instead of a stack of them.
void showNotice(cSceneBase* scene) {
    scene->removeChildByTag(kNoticeTag, true);
    CCZqUILayerEx* notice = CCZqUILayerEx::simpleUI("spr/lobby_bg.zqspr", "guide_1");
    if (!notice) return;
    setLabel(notice, "<text>guide", worldtour::text("v57_1382"));
    if (CCZqFont* font = notice->getControlAsCCZqFont("<text>text")) font->setText(worldtour::text("v57_1382").c_str());
    scene->addChild(notice, 10, kNoticeTag);
    notice->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeLife), engine::RemoveSelf::create(), nullptr));
}

}  // namespace

engine::Scene* cWorldTourScene::scene() { return createScene<cWorldTourScene>(SCENE_WORLD_TOUR); }

// Two-step creation: an instance whose init fails is deleted and the caller gets null. Otherwise
// the layer is autoreleased, so the caller must attach or retain it to keep it alive.
cWorldTourScene* cWorldTourScene::node() {
    auto* layer = new cWorldTourScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The tour data outlives the scene and holds a plain pointer to it as arrival listener, so the
// pointer is cleared here. The comparison with this keeps a listener registered by a newer scene
// in place.
cWorldTourScene::~cWorldTourScene() {
    cWorldTourDataManager* data = cWorldTourDataManager::peekSharedClass();
    if (data && data->getArrivalListener() == this) data->setArrivalListener(nullptr);
}

// Finds the scene through the manager whether or not it is on screen. The result is null when
// nothing is registered under that id or when the object has another type.
cWorldTourScene* cWorldTourScene::getBuilt() { return dynamic_cast<cWorldTourScene*>(scenes()->GetSceneBase(SCENE_WORLD_TOUR)); }

// Unlike getBuilt, this gives null unless the world tour is the scene being shown.
// UpdateTravelingArrival relies on the difference before it touches the interface.
cWorldTourScene* cWorldTourScene::getCurrent() {
    if (scenes()->getCurSceneID() != SCENE_WORLD_TOUR) return nullptr;
    return dynamic_cast<cWorldTourScene*>(scenes()->getCurScene());
}

// True while the tour tutorial is uncleared and the script manager exists with its out-game flag
// set. The hasSharedClass test comes before sharedClass, so asking the question does not touch a
// manager that is not there.
bool cWorldTourScene::GuideRuns() {
    return !cTutorialManager::sharedClass()->GetTutorialClear(worldtour::kTutorial) && CScriptMgr::hasSharedClass() &&
           CScriptMgr::sharedClass()->GetUseOutGameScript();
}

// ---- start and end ----

bool cWorldTourScene::OnInit() {
    BuildBaseUI("lobbyBg_WorldTour", "myInforBg", this, &cWorldTourScene::OnCommand);
    m_introduced.clear();
    LoadNewFinalReward();
    m_targetContinent = 0;
    m_busy = false;
    tour()->LoadEachContinentRegionCount();
    tour()->setArrivalListener(this);
    return true;
}

// Builds the maps first, because both the intro and the tour start look the world map up.
// StartWorldTour is skipped when the intro popup opens, which leaves the map hidden until
// StartWorldTour is called.
void cWorldTourScene::OnStartScene() {
    tour()->setArrivalListener(this);
    InitMainUI();
    if (!InitIntroRewardUI()) StartWorldTour();
    // Unscheduling first keeps a repeated start from depending on a timer left over from before.
    // UpdateDisplayTimer also unschedules itself once the event is over, and this line pair brings
    // it back.
    unschedule(&cWorldTourScene::UpdateDisplayTimer);
    schedule(&cWorldTourScene::UpdateDisplayTimer, 1.0f);
    m_displayTimerOn = true;
}

void cWorldTourScene::OnEndScene() {
    // Clears the transition effects by walking a range of tags, so it depends on the order of the
    // tag values: a new tag placed between these two would be removed here as well.
    for (int tag = tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene; tag <= tagWORLDTOUR_TAKE_OFF_EFFECT_SPIRTE_cWorldTourScene; ++tag)
        removeChildByTag(tag, true);
    if (musicOn()) cSoundManager::sharedClass()->PlayBGM(kLobbyMusic, true, false);
    // Both map holders are emptied because InitMainUI builds a new world map at the next start.
    // The airplane layer hangs on the scene itself, not in a holder, and therefore needs its own
    // removal below.
    if (CCZqUILayer* bg = getBG()) {
        if (engine::Node* n = bg->getControl("<layer>WorldMap")) n->removeAllChildren();
        if (engine::Node* n = bg->getControl("<layer>DetailMap")) n->removeAllChildren();
    }
    removeChildByTag(tagWORLDTOUR_AIRPLANE_LAYER_cWorldTourScene, true);
    unschedule(&cWorldTourScene::UpdateDisplayTimer);
    m_displayTimerOn = false;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // The guide can be left halfway. Its flag is dropped so that GuideRuns becomes false, and the
    // four buttons hidden by StartTutorialGuide are shown again.
    if (scripts->GetUseOutGameScript()) {
        scripts->SetUseOutGameScript(false);
        for (const char* name : {"<btn>lobbyBack", "<btn>lobbyExit", "<btn>help", "<btn>final_reward"}) show(getBG(), name, true);
    }
}

void cWorldTourScene::OnReconnectBeforeProcess() {
    // A reward request sent before the connection dropped leaves m_busy set, and
    // CheckSelectableWhenEffect would go on refusing commands. Clearing it makes the scene usable
    // again after a reconnect.
    m_busy = false;
    SetTouchEnableBaseInfor(true);
}

// The key acts as a press of the back button, so the choice between returning to the world map and
// leaving for the lobby stays in one place. It is ignored while the scene manager has the back key
// disabled.
void cWorldTourScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (static_cast<int>(key) != kBackKey || !scenes()->GetKeyBackEnable()) return;
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

// Builds the world map, the bottom bar and the airplane from scratch. It also runs from
// ResetWorldTour, so each old piece is removed by tag before its replacement is added.
void cWorldTourScene::InitMainUI() {
    CCZqUILayer* bg = getBG();
    engine::Node* holder = bg ? bg->getControl("<layer>WorldMap") : nullptr;
    if (holder) {
        holder->removeChildByTag(tagWORLDTOUR_MAIN_MAP_LAYER_cWorldTourScene, true);
        if (cWorldTourMap* map = cWorldTourMap::node()) holder->addChild(map, 0, tagWORLDTOUR_MAIN_MAP_LAYER_cWorldTourScene);
    }
    // The bar has to exist before UpdateBottomTravelGuideUI below, which returns without doing
    // anything when it finds no bar.
    InitBottomTravelGuideUI();
    if (cWorldTourMap* map = GetWorldTourMap()) {
        map->InitWorldPoint();
        UpdateBottomTravelGuideUI(false);
        removeChildByTag(tagWORLDTOUR_AIRPLANE_LAYER_cWorldTourScene, true);
        CCZqLayer* layer = CCZqLayer::node();
        if (layer) {
            layer->setPosition(engine::Vec2(0, kAirplaneLayerY));
            if (cWorldTourAirplane* plane = cWorldTourAirplane::createAirplane()) layer->addChild(plane, 0, tagWORLDTOUR_AIRPLANE_NODE_IN_CCZqLayer);
            addChild(layer, 7, tagWORLDTOUR_AIRPLANE_LAYER_cWorldTourScene);
        }
    }
    CheckFinalRewardReset();
    // This comes last because it needs the airplane, and for a trip between continents it also
    // draws the route onto the world map created above.
    CheckTravelingAirplane();
}

// Opens the intro of the final reward for a player who has completed no tour, has no trip and has
// not yet been shown this reward. True means the popup is open and the caller must not start the
// tour itself.
bool cWorldTourScene::InitIntroRewardUI() {
    if (tour()->GetCompleteTourCount() != 0 || tour()->GetTravelingWorldTourState() != EWORLDTOUR_NONE || !CheckNewFinalReward()) return false;
    if (cWorldTourMap* map = GetWorldTourMap()) map->setVisible(false);
    popups()->removeAllOrderPopup();
    popups()->removeAllInstantPopup();
    cWorldTourIntroPopup* intro = cWorldTourIntroPopup::node();
    if (!intro || !intro->InitWorldTourIntroPopup()) {
        // The map was hidden before the popup was tried. If the popup cannot be built the map is
        // shown again, and false sends the caller on to StartWorldTour.
        if (cWorldTourMap* map = GetWorldTourMap()) map->setVisible(true);
        return false;
    }
    popups()->instantPopupCurSceneAddChild(intro, tagPOPMGR_instant_cWorldTourIntroPopup, false);
    return true;
}

// Picks one of three openings: the guide when the tutorial is uncleared, the destination's detail
// map when a trip has landed, or the world map with the cloud effect.
void cWorldTourScene::StartWorldTour() {
    if (musicOn()) cSoundManager::sharedClass()->PlayBGM(kTourMusic, true, false);
    if (cWorldTourMap* map = GetWorldTourMap()) map->setVisible(true);
    if (!cTutorialManager::sharedClass()->GetTutorialClear(worldtour::kTutorial)) return StartTutorialGuide();
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    if (trip.State == EWORLDTOUR_LANDING) {
        // A region key holds its continent in the hundreds, so key 305 belongs to continent 3. The
        // detail map must be created before the callback, which only reveals and animates the map
        // it finds. Calling it directly skips the zoom out of the world map.
        CreateDetailMap(trip.DestinationKey / 100);
        callbackEndToDetailMap(nullptr);
        return;
    }
    // Starting value for the gauge delay. PlayChangeMapInEffect may replace it with the value from
    // the effect, and leaves it alone when the effect cannot be loaded.
    float delay = 2.0f;
    PlayChangeMapInEffect("cloud_in_eft", &cWorldTourScene::callbackEndMapInEffect, "gaugeAniDelay", &delay);
    ActionChangeMapInScale();
    fillGaugesLater(delay);
}

// Hands the scene to the Lua guide: the script layer goes on top, the script is loaded and its
// Load function called. Then the continents and buttons the guide does not use are hidden. From
// here OnCommand forwards nearly every command to the script.
void cWorldTourScene::StartTutorialGuide() {
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
    scripts->SetUseOutGameScript(true);
    engine::Node* layer = g_pScriptSystem ? g_pScriptSystem->getOutGameScriptLayer() : nullptr;
    // A node can have one parent only, so the layer is added just when it is free. The high order
    // puts it above the maps, the airplane and the clouds.
    if (layer && !layer->getParent()) addChild(layer, 1024, tagWORLDTOUR_SCRIPT_LAYER);
    if (g_pScriptSystem) g_pScriptSystem->SetCheckOutGameKind(kGuideKind);
    if (scripts->LoadScript(worldtour::kGuideScript)) {
        engine::Node* guard = scripts->getManagerNode();
        // The manager's node is paused around the call to Load and resumed afterwards, so its
        // scheduled updates do not run on a script that is still being set up.
        if (guard) guard->pause();
        if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("Load", worldtour::kTutorial);
        if (guard) guard->resume();
    } else {
        // If the script cannot be loaded the flag is taken back. GuideRuns would otherwise stay
        // true and OnCommand would send commands to a script that is not running.
        scripts->SetUseOutGameScript(false);
        removeChildByTag(tagWORLDTOUR_SCRIPT_LAYER, true);
    }
    if (cWorldTourMap* map = GetWorldTourMap()) {
        for (engine::Node* child : map->getChildren()) {
            // Children of the world map with tags from 10000 up carry their continent in the tag:
            // 30000 / 10000 gives continent 3. Lower tags are other pieces, such as the route, and
            // are left visible.
            if (child->getTag() < 10000) continue;
            _WORLD_TOUR_CONTINENT row;
            if (tour()->GetContinentInfo(child->getTag() / 10000, &row) && row.TutorialFlag == 0) child->setVisible(false);
        }
    }
    for (const char* name : {"<btn>lobbyBack", "<btn>lobbyExit", "<btn>help", "<btn>final_reward"}) show(getBG(), name, false);
}

// Starts a new round of the tour without leaving the scene. Maps, effects and the airplane go
// first, then the tour data is reinitialised, and only then is the interface rebuilt so that it
// reads the new state.
void cWorldTourScene::ResetWorldTour() {
    RemoveDetailMap();
    RemoveWorldTourMap();
    // This range reaches one purpose further than the one in OnEndScene: it ends at the airplane
    // layer, so the plane is removed in the same loop.
    for (int tag = tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene; tag <= tagWORLDTOUR_AIRPLANE_LAYER_cWorldTourScene; ++tag)
        removeChildByTag(tag, true);
    tour()->Init();
    InitMainUI();
    if (!InitIntroRewardUI()) StartWorldTour();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourFinalRewardPopup);
    // The reset effect is added at the very end because InitIntroRewardUI removes all instant
    // popups when it opens the intro. Added any earlier, the effect could be removed along with
    // them.
    if (cWorldTourResetEffectPopup* effect = cWorldTourResetEffectPopup::node())
        popups()->instantPopupCurSceneAddChild(effect, tagPOPMGR_instant_cWorldTourResetEffectPopup, false);
}

// Shows the looping alert while the final reward counts as gained. The holder is emptied first, so
// the frequent calls from UpdateTravelWorldTour neither stack alerts nor leave an old one behind.
void cWorldTourScene::CheckFinalRewardReset() {
    engine::Node* holder = getBG() ? getBG()->getControl("<_layer>reset_alert") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    if (tour()->getFinalRewardGain()) worldtour::playIn(holder, "reset_alert", true);
}

// ---- introduced final rewards ----

void cWorldTourScene::LoadNewFinalReward() {
    cOption* option = cGlobal::sharedClass()->getOption();
    if (!option) return;
    const std::string stored = option->getWorldTourNewReward();
    std::vector<std::string> pieces;
    size_t start = 0;
    constexpr size_t kMostPieces = 256;
    // The cap bounds the work on damaged or overlong stored text: pieces after the 256th are
    // ignored.
    while (pieces.size() < kMostPieces) {
        const size_t comma = stored.find(',', start);
        pieces.push_back(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Text without a comma yields one piece and is taken as no record at all. This covers the
    // empty option. A single saved id still passes, because "12," splits into two pieces.
    if (pieces.size() < 2) return;
    for (const std::string& piece : pieces) {
        // Nine digits is the longest length that fits an int whatever the digits are, since
        // 999999999 is below 2147483647. Longer or non-numeric pieces become 0 and never reach
        // atoi.
        bool digits = !piece.empty() && piece.size() <= 9;
        for (char c : piece) digits = digits && c >= '0' && c <= '9';
        m_introduced.insert(digits ? std::atoi(piece.c_str()) : 0);
    }
}

// Writes each id followed by a comma. The trailing comma matters: without it a single id would be
// read back as one piece and dropped by LoadNewFinalReward.
void cWorldTourScene::SaveNewFinalReward() {
    cOption* option = cGlobal::sharedClass()->getOption();
    if (!option) return;
    std::string text;
    for (int id : m_introduced)
        if (id > 0) text += std::to_string(id) + ",";
    // With no positive id the stored option is left as it was, so an empty set does not erase an
    // earlier record.
    if (text.empty()) return;
    option->setWorldTourNewReward(text);
    option->SaveData();
}

// True when the current final reward is not among the introduced ones. An empty set is loaded
// again first, so the answer does not rest on a load that failed earlier, for instance because the
// options were not there yet.
bool cWorldTourScene::CheckNewFinalReward() {
    if (m_introduced.empty()) LoadNewFinalReward();
    return m_introduced.count(tour()->GetFinalRewrdItemUID()) == 0;
}

// ---- the bottom bar ----

CCZqUILayer* cWorldTourScene::getGuideBar() const {
    engine::Node* holder = getBG() ? getBG()->getControl("<layer>info") : nullptr;
    return dynamic_cast<CCZqUILayer*>(holder ? holder->getChildByTag(tagWORLDTOUR_BOTTOM_TRAVEL_GUIDE_UI_cWorldTourScene) : nullptr);
}

engine::Node* cWorldTourScene::getGuideBarControl(const char* name) const {
    CCZqUILayer* bar = getGuideBar();
    return bar ? bar->getControl(name) : nullptr;
}

// Replaces the bar and hides its state-dependent controls. UpdateBottomTravelGuideUI then shows
// what fits the current trip, so the bar is not complete until that has run.
void cWorldTourScene::InitBottomTravelGuideUI() {
    engine::Node* holder = getBG() ? getBG()->getControl("<layer>info") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(worldtour::kUiFile, "travelInfoUI");
    if (!bar) return;
    bar->setCommandTarget(this, &cWorldTourScene::OnCommand);
    for (const char* name : {"<btn>rewardVisible", "<_text>text", "<btn>destWorldTour", "<text>City", "<text>traveling", "<text>time",
                             "<btn>complet1", "<_text>num", "<text>travelGuide", "<btn>travelMove", "<layer>buff"})
        show(bar, name, false);
    // The buff timer is a layout of its own inside the bar. showRemainingTime finds it by this tag
    // when the time buff is active.
    if (engine::Node* buff = bar->getControl("<layer>buff"))
        if (CCZqUILayerEx* timer = CCZqUILayerEx::simpleUI(worldtour::kUiFile, "buff_worldtour"))
            buff->addChild(timer, 0, tagWORLDTOUR_BOTTOM_TRAVEL_GUIDE_UI_BuffTimer);
    holder->addChild(bar, 0, tagWORLDTOUR_BOTTOM_TRAVEL_GUIDE_UI_cWorldTourScene);
}

// Sets the whole bar from the trip state. In flight it shows the city, the remaining time and the
// price; otherwise it shows a guide text. The argument says whether the bar belongs to a detail
// map, where the reward toggle has no use.
void cWorldTourScene::UpdateBottomTravelGuideUI(bool onDetailMap) {
    CCZqUILayer* bar = getGuideBar();
    if (!bar) return;
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    const bool travelling = trip.State == EWORLDTOUR_TAKEOFF;
    const bool landed = trip.State == EWORLDTOUR_LANDING;
    show(bar, "<btn>rewardVisible", !onDetailMap);
    show(bar, "<_text>text", !onDetailMap);
    if (auto* toggle = dynamic_cast<engine::MenuItem*>(bar->getControl("<btn>rewardVisible"))) {
        cWorldTourMap* map = GetWorldTourMap();
        map && map->getShowContinentReward() ? toggle->selected() : toggle->unselected();
    }
    show(bar, "<btn>destWorldTour", travelling);
    show(bar, "<btn>complet1", travelling);
    show(bar, "<text>City", travelling);
    show(bar, "<text>traveling", travelling);
    show(bar, "<_text>num", travelling);
    // Both time displays are hidden first. In flight, showRemainingTime below turns exactly one of
    // them on again.
    show(bar, "<layer>buff", false);
    show(bar, "<text>time", false);
    if (travelling) {
        setLabel(bar, "<text>City", worldtour::replaced("v58_1207", "##City##", tour()->GetStringRegionName(trip.DestinationKey).c_str()));
        setLabel(bar, "<text>traveling", worldtour::text("v57_1317"));
        showRemainingTime(bar, tour()->GetTravelingCompleteDiaCount());
    }
    show(bar, "<text>travelGuide", !travelling);
    if (!travelling) {
        // After at least one completed tour the text depends on whether a trip has landed. Before
        // the first one it depends on which kind of map is shown, even if a trip has landed.
        const char* key = tour()->GetCompleteTourCount() > 0 ? (landed ? "v58_1183" : "v58_1184") : (onDetailMap ? "v58_1186" : "v58_1182");
        setLabel(bar, "<text>travelGuide", worldtour::text(key));
    }
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    // The move button appears after landing, and only while the destination continent is not
    // already on screen. With destination 305 it is hidden on the detail map of continent 3 and
    // shown elsewhere.
    show(bar, "<btn>travelMove", landed && !(detail && detail->getContinent() == trip.DestinationKey / 100));
}

// The remaining time goes into the buff timer while the world tour time buff runs (outside the
// guide), else into the bar's own time text; the price beside it.
void cWorldTourScene::showRemainingTime(CCZqUILayer* bar, int64_t price) {
    const std::string left = tour()->GetStringTravelingRemainTime().c_str();
    const bool buff = activeTimeBuff() && !GuideRuns();
    show(bar, "<text>time", !buff);
    show(bar, "<layer>buff", buff);
    if (buff) {
        engine::Node* holder = bar->getControl("<layer>buff");
        setLabel(dynamic_cast<CCZqUILayer*>(holder ? holder->getChildByTag(tagWORLDTOUR_BOTTOM_TRAVEL_GUIDE_UI_BuffTimer) : nullptr), "<text>time", left);
    } else {
        setLabel(bar, "<text>time", left);
    }
    setLabel(bar, "<_text>num", std::to_string(price));
}

// Runs once a second. It ends the tour display when the event is over, turns a finished flight
// into an arrival, and otherwise refreshes the time and price on the bar and in the open popups.
void cWorldTourScene::UpdateDisplayTimer(float) {
    cGlobal* g = cGlobal::sharedClass();
    cEventInfo* event = tourEvent();
    if (event && event->GetEventInfo()->END_DATETIME < g->getServerTime()) {
        // An end notice that is already open is kept. The timer stops in either case, so nothing
        // below runs again until OnStartScene schedules it anew.
        if (!popups()->getInstantPopupByTag(tagPOPMGR_instant_cWorldTourEndNoticePopup))
            if (cWorldTourEndNoticePopup* notice = cWorldTourEndNoticePopup::node())
                if (notice->InitWorldTourEndNoticePopup(-1, false))
                    popups()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cWorldTourEndNoticePopup, false);
        unschedule(&cWorldTourScene::UpdateDisplayTimer);
        m_displayTimerOn = false;
        return;
    }
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    if (trip.State != EWORLDTOUR_TAKEOFF) return;
    // The test is for less than zero, so a remaining time of exactly 0 is still displayed and the
    // arrival follows on a later tick. The return matters because the copied trip still says it is
    // in flight.
    if (tour()->GetTravelingRemainTime() < 0) {
        UpdateTravelingArrival();
        return;
    }
    const int64_t price = tour()->GetTravelingCompleteDiaCount();
    if (CCZqUILayer* bar = getGuideBar()) {
        showRemainingTime(bar, price);
        // Server time modulo 4 gives 0 to 3 dots after the text, which animates it without a
        // counter: at 1002 the remainder is 2 and two dots are shown.
        setLabel(bar, "<text>traveling", worldtour::text("v57_1317") + std::string(static_cast<size_t>(g->getServerTime() % 4), '.'));
    }
    if (auto* direct = dynamic_cast<cWorldTourDirectCompletePopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cWorldTourDirectCompletePopup)))
        direct->UpdatePriceDia(price);
    // The info popup may show a region other than the destination, and the price of the current
    // trip must not be written into that one.
    if (auto* info = dynamic_cast<cWorldTourInfoPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cWorldTourInfoPopup)))
        if (info->getKey() == trip.DestinationKey) info->UpdatePriceDia(price);
    // The plane moves in steps, when the server time is a multiple of 60. During the guide it
    // stays out of this, so the move started by TutorialAirplaneMove is not overridden.
    if (!GuideRuns() && g->getServerTime() % 60 == 0)
        if (cWorldTourAirplane* plane = GetAirplane()) plane->UpdateAirplanePosition();
}

// Switches the buttons of the top information bar on or off together. Controls that are missing or
// are not menu items are skipped.
void cWorldTourScene::SetTouchEnableBaseInfor(bool enable) {
    CCZqUILayer* bar = getInfor();
    if (!bar) return;
    // A disabled button keeps its colour, and so do its children.
    for (const char* name : {"<btn>plus1", "<btn>plus2", "<btn>plus3", "<btn>gauge", "<btn>point"}) {
        auto* button = dynamic_cast<engine::MenuItem*>(bar->getControl(name));
        if (!button) continue;
        if (auto* sprite = dynamic_cast<CCZqMenuItemSprite*>(button)) sprite->setDisabledColor(engine::Color3B(255, 255, 255));
        button->setCascadeColorEnabled(true);
        button->setEnabled(enable);
    }
}

// Gate for every command of the scene. It refuses while a cloud effect is attached, while a direct
// completion is waiting to be sent or answered, while the plane makes its direct arrival, and
// while the reward popup is open.
bool cWorldTourScene::CheckSelectableWhenEffect() const {
    if (getChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene) || getChildByTag(tagWORLDTOUR_MAP_IN_EFFECT_SPIRTE_cWorldTourScene)) return false;
    if (tour()->getDirectCompleteKey() != 0 || m_busy) return false;
    cWorldTourAirplane* plane = GetAirplane();
    if (plane && plane->getState() == WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL) return false;
    return popups()->getInstantPopupByTag(tagPOPMGR_instant_cWorldTourRewardPopup) == nullptr;
}

// Tells whether the tutorial continent is still below the share of regions at which the tutorial
// ends. With an option value of 2 and 8 regions the limit is 25 percent. The first row flagged for
// the tutorial decides, and without such a row the answer is false.
bool cWorldTourScene::TutorialContinentBelowEnd() const {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return false;
    for (const auto& kv : items->GetWorldTourContinents()) {
        const _WORLD_TOUR_CONTINENT row = kv.second;
        if (row.TutorialFlag != 1) continue;
        const int regions = tour()->GetEachContinentRegionCount(row.ContinentIdx);
        // The cast to double comes before the division, so 2 of 8 gives 0.25 and not 0. A
        // continent without regions gets the limit 0 instead of a division by zero.
        const double end = regions > 0 ? static_cast<double>(cGlobal::sharedClass()->GetOptionData(0, worldtour::kDoneTutorialOption)) / regions * 100.0 : 0.0;
        return tour()->CheckCompleteContinentPercent(row.ContinentIdx) < end;
    }
    return false;
}

// ---- commands ----

void cWorldTourScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !CheckSelectableWhenEffect()) return;
    worldtour::clickSound();
    // During the guide the script decides what a button does. The reward toggle is the exception
    // and keeps its normal action.
    if (GuideRuns() && !is(name, "<btn>rewardVisible")) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    if (is(name, "<btn>lobbyExit")) {
        if (g->getIsRoomMove()) g->PrevScene(SCENE_LOBBY, 0);
        else scenes()->ChangeScene(SCENE_LOBBY);
    } else if (is(name, "<btn>lobbyBack")) {
        // On a detail map, back means back to the world map as long as the event is valid. From
        // the world map, or after the event has ended, it leaves for the lobby.
        if (detail && g->checkValidEvent(EVENT_KIND_WORLD_TOUR)) {
            // The refresh is done while the detail map still exists, so the world points are
            // already up to date when the zoom out ends and the world map appears.
            UpdateTravelWorldTour(trip.DepartureKey / 100, trip.DestinationKey / 100, trip.DepartureKey, trip.DestinationKey);
            ChangeToWorldTourMap();
            popups()->removeAllInstantPopup();
        } else {
            scenes()->ChangeScene(SCENE_LOBBY);
        }
    } else if (is(name, "<btn>cha")) {
        _WORLD_TOUR_CONTINENT row;
        if (tour()->GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &row))
            if (cWorldTourCharacterInfoPoup* info = cWorldTourCharacterInfoPoup::node())
                if (info->InitWorldTourCharacterInfoPopup(&row))
                    popups()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cWorldTourCharacterInfoPoup, true);
    } else if (is(name, "<btn>final_reward")) {
        if (detail) detail->HideContinentRewardAndName();
        if (cWorldTourFinalRewardPopup* finalPopup = cWorldTourFinalRewardPopup::node())
            if (finalPopup->InitWorldTourFinalRewardPopup(tour()->getFinalRewardGain()))
                popups()->instantPopupCurSceneAddChild(finalPopup, tagPOPMGR_instant_cWorldTourFinalRewardPopup, true);
    } else if (is(name, "<btn>help")) {
        if (detail) detail->HideContinentRewardAndName();
        if (cWorldTourGuidePopup* guide = cWorldTourGuidePopup::node())
            popups()->instantPopupCurSceneAddChild(guide, tagPOPMGR_instant_cWorldTourGuidePopup, true);
    } else if (is(name, "<btn>rewardVisible")) {
        cWorldTourMap* map = GetWorldTourMap();
        // The toggle acts on the world map alone. The new setting is saved at once, so it survives
        // leaving the scene.
        if (!map || detail) return;
        const bool showRewards = !map->getShowContinentReward();
        map->ToggleWorldPointContinentReward(showRewards);
        if (cOption* option = g->getOption()) {
            option->setShowWorldTourContinentReward(showRewards);
            option->SaveData();
        }
    } else if (is(name, "<btn>destWorldTour") || is(name, "<btn>travelMove")) {
        const int target = trip.DestinationKey / 100;
        // Three cases: the destination map is already open and a notice is enough, another detail
        // map has to be swapped, or the way leads in from the world map. Without a destination the
        // target is 0, which both change methods reject.
        if (detail && detail->getContinent() == target) showNotice(this);
        else if (detail) ChangeToOtherDetailMap(target);
        else ChangeToDetailMap(target);
    } else if (is(name, "<btn>complet1")) {
        if (GuideRuns()) return;
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // The price falls as the flight goes on, so it is computed anew at the tap. A player who
        // cannot pay, or whose data is missing, is sent to the shop instead of the confirmation
        // popup.
        if (me && me->IsEnoughCurrency(CURRENCY_COIN, tour()->GetTravelingCompleteDiaCount())) {
            if (cWorldTourDirectCompletePopup* direct = cWorldTourDirectCompletePopup::node()) {
                direct->InitWorldTourDirectCompletePopup(trip.DestinationKey);
                popups()->instantPopupCurSceneAddChild(direct, tagPOPMGR_instant_cWorldTourDirectCompletePopup, true);
            }
        } else {
            scenes()->BuildGotoShop(CURRENCY_COIN, false);
        }
    }
}

// ---- maps ----

cWorldTourMap* cWorldTourScene::GetWorldTourMap() const {
    engine::Node* holder = getBG() ? getBG()->getControl("<layer>WorldMap") : nullptr;
    return dynamic_cast<cWorldTourMap*>(holder ? holder->getChildByTag(tagWORLDTOUR_MAIN_MAP_LAYER_cWorldTourScene) : nullptr);
}

// Whether this returns a map is how the scene knows which view it is in; there is no separate
// flag. The airplane, the scaling, the bar and the direct completion all follow it, so creating or
// removing the detail map at the wrong moment changes their behaviour.
cWorldTourDetailMap* cWorldTourScene::GetWorldTourDetailMap() const {
    engine::Node* holder = getBG() ? getBG()->getControl("<layer>DetailMap") : nullptr;
    return dynamic_cast<cWorldTourDetailMap*>(holder ? holder->getChildByTag(tagWORLDTOUR_DETAIL_MAP_LAYER_cWorldTourScene) : nullptr);
}

void cWorldTourScene::RemoveDetailMap() {
    if (engine::Node* holder = getBG() ? getBG()->getControl("<layer>DetailMap") : nullptr)
        holder->removeChildByTag(tagWORLDTOUR_DETAIL_MAP_LAYER_cWorldTourScene, true);
}

void cWorldTourScene::RemoveWorldTourMap() {
    if (engine::Node* holder = getBG() ? getBG()->getControl("<layer>WorldMap") : nullptr)
        holder->removeChildByTag(tagWORLDTOUR_MAIN_MAP_LAYER_cWorldTourScene, true);
}

// Replaces any detail map with a new, still hidden one; the transition callbacks make it visible.
// The bar is updated last because it looks up the new map to decide on the move button.
void cWorldTourScene::CreateDetailMap(int continent) {
    RemoveDetailMap();
    engine::Node* holder = getBG() ? getBG()->getControl("<layer>DetailMap") : nullptr;
    cWorldTourDetailMap* map = holder ? cWorldTourDetailMap::node() : nullptr;
    if (!map) return;
    map->InitContinent(continent);
    map->setVisible(false);
    holder->addChild(map, 0, tagWORLDTOUR_DETAIL_MAP_LAYER_cWorldTourScene);
    map->InitRegionPoint(continent);
    map->InitContinentReward(continent);
    UpdateBottomTravelGuideUI(true);
}

// Covers the old map with clouds and runs the callback when the animation ends. Looping is turned
// off so that there is an end. If the effect cannot be loaded the callback runs at once, so the
// change of maps still goes through.
void cWorldTourScene::PlayChangeMapOutEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*)) {
    removeChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene, true);
    CCZqSprite* cloud = worldtour::effect(scene);
    if (!cloud) {
        (this->*callback)(nullptr);
        return;
    }
    cloud->aniSetPlayLoop(false);
    cloud->playEndTarget(this, callback);
    cloud->playAnimation();
    addChild(cloud, 8, tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene);
}

void cWorldTourScene::PlayChangeMapInEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*), const char* delayName,
                                            float* delayOut) {
    removeChildByTag(tagWORLDTOUR_MAP_IN_EFFECT_SPIRTE_cWorldTourScene, true);
    CCZqSprite* cloud = worldtour::effect(scene);
    if (!cloud) {
        (this->*callback)(nullptr);
        return;
    }
    // The incoming value doubles as the default, so callers set their own fallback before the call
    // and use the variable afterwards to time what follows.
    if (delayOut) *delayOut = scriptDelay(cloud, scene, delayName, *delayOut);
    cloud->aniSetPlayLoop(false);
    cloud->playEndTarget(this, callback);
    cloud->playAnimation();
    addChild(cloud, 8, tagWORLDTOUR_MAP_IN_EFFECT_SPIRTE_cWorldTourScene);
}

// Decides whether the airplane layer should zoom together with the map on screen. A flight within
// a continent belongs to a detail map and a flight between continents to the world map; a hidden
// layer or an idle plane belongs to neither.
bool cWorldTourScene::airplaneBelongsToShownMap() const {
    cWorldTourAirplane* plane = GetAirplane();
    engine::Node* layer = GetAirplaneLayer();
    if (!plane || !layer || !layer->isVisible() || plane->getState() == WORLD_TOUR_AIRPLANE_NONE) return false;
    const bool inside = cWorldTourAirplane::CheckAirplaneMoveType() == 1;
    return GetWorldTourDetailMap() ? inside : !inside;
}

void cWorldTourScene::scaleNode(engine::Node* node, bool out, bool detail) {
    if (!node) return;
    // A scale still running from the previous transition would compete with the new one. This also
    // stops any other action on the node, so delayed work must be started after the scaling, as
    // the callbacks do with startDetailEffectsLater.
    node->stopAllActions();
    const char* scene = detail ? "DetailMap" : "WorldMap";
    if (out) {
        node->setScale(1.0f);
        const float time = mapValue(scene, "MapOutScaleDuration", 2.0f);
        // Leaving a detail map shrinks it towards 0.2, while leaving the world map enlarges it
        // towards 2.5, unless the map file sets other values. Coming in, both start enlarged and
        // settle at 1.
        const float end = mapValue(scene, "MapOutEndScale", detail ? 0.2f : 2.5f);
        node->runAction(engine::EaseInOut::create(engine::ScaleTo::create(time, end), 1.0f));
    } else {
        node->setScale(mapValue(scene, "MapInStartScale", detail ? 4.0f : 2.3f));
        node->runAction(engine::EaseExponentialOut::create(engine::ScaleTo::create(mapValue(scene, "MapInScaleDuration", 1.5f), 1.0f)));
    }
}

void cWorldTourScene::ActionChangeMapOutScale() {
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    // The cast gives both branches of the conditional the same pointer type. When a detail map
    // exists it is the one scaled, even if it is still hidden.
    engine::Node* map = detail ? static_cast<engine::Node*>(detail) : GetWorldTourMap();
    scaleNode(map, true, detail != nullptr);
    if (airplaneBelongsToShownMap()) scaleNode(GetAirplaneLayer(), true, detail != nullptr);
}

void cWorldTourScene::ActionChangeMapInScale() {
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    engine::Node* map = detail ? static_cast<engine::Node*>(detail) : GetWorldTourMap();
    scaleNode(map, false, detail != nullptr);
    cWorldTourAirplane* plane = GetAirplane();
    // On a direct arrival the plane comes in with the map even when the trip test says it belongs
    // to the other view, or its layer would stay unscaled beside a zooming map.
    if (airplaneBelongsToShownMap() || (plane && plane->getState() == WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL))
        scaleNode(GetAirplaneLayer(), false, detail != nullptr);
}

// The world map is scaled out before the detail map is created. In the other order
// ActionChangeMapOutScale would find the new hidden detail map and zoom that one, leaving the
// visible world map still.
void cWorldTourScene::ChangeToDetailMap(int continent) {
    if (continent < 1) return;
    PlayChangeMapOutEffect("cloud_out_eft_2", &cWorldTourScene::callbackEndToDetailMap);
    ActionChangeMapOutScale();
    CreateDetailMap(continent);
}

// Second half of the way into a detail map, run when the clouds have closed: swap visibility,
// place the airplane, then open the clouds. StartWorldTour also calls it directly for a landed
// trip.
void cWorldTourScene::callbackEndToDetailMap(engine::Node*) {
    if (cWorldTourMap* map = GetWorldTourMap()) map->setVisible(false);
    if (cWorldTourDetailMap* detail = GetWorldTourDetailMap()) detail->setVisible(true);
    CheckTravelingAirplane();
    float delay = 1.0f;
    PlayChangeMapInEffect("cloud_in_eft", &cWorldTourScene::callbackEndMapInEffect, "regionAniDelay", &delay);
    ActionChangeMapInScale();
    // Has to follow the scaling above, which stops all actions on the detail map and would cancel
    // this sequence.
    startDetailEffectsLater(delay);
    // The out effect is removed after the in effect has been added, so one of the two stays
    // attached across the switch and commands remain blocked.
    removeChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene, true);
}

void cWorldTourScene::ChangeToOtherDetailMap(int continent) {
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    if (continent < 1 || (detail && detail->getContinent() == continent)) return;
    if (detail) detail->InvisibleContinentRewardAndName();
    // The end callback receives only a node, so the target continent is kept in a member until
    // then. The new map cannot be created here, because CreateDetailMap would remove the old one
    // while it is still zooming out.
    m_targetContinent = continent;
    PlayChangeMapOutEffect("cloud_out_eft_2", &cWorldTourScene::callbackEndToOtherDetailMap);
    ActionChangeMapOutScale();
}

void cWorldTourScene::callbackEndToOtherDetailMap(engine::Node*) {
    float delay = 1.0f;
    // Must come before the airplane check, which compares the continent of the detail map with
    // that of the trip.
    CreateDetailMap(m_targetContinent);
    CheckTravelingAirplane();
    PlayChangeMapInEffect("cloud_in_eft", &cWorldTourScene::callbackEndMapInEffect, "regionAniDelay", &delay);
    ActionChangeMapInScale();
    if (cWorldTourDetailMap* detail = GetWorldTourDetailMap()) detail->setVisible(true);
    startDetailEffectsLater(delay);
    removeChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene, true);
}

// The detail map stays in place while the clouds close, so it is the one that zooms out. Its
// rewards and name are hidden beforehand.
void cWorldTourScene::ChangeToWorldTourMap() {
    if (cWorldTourDetailMap* detail = GetWorldTourDetailMap()) detail->InvisibleContinentRewardAndName();
    PlayChangeMapOutEffect("cloud_out_eft_2", &cWorldTourScene::callbackEndToWorldTourMap);
    ActionChangeMapOutScale();
}

void cWorldTourScene::callbackEndToWorldTourMap(engine::Node*) {
    // Removing the detail map first makes every later step see the world map as the current view.
    // If it stayed, the airplane check and the scaling would still work on the detail map.
    RemoveDetailMap();
    if (cWorldTourMap* map = GetWorldTourMap()) map->setVisible(true);
    UpdateBottomTravelGuideUI(false);
    CheckTravelingAirplane();
    float delay = 2.0f;
    PlayChangeMapInEffect("cloud_in_eft", &cWorldTourScene::callbackEndMapInEffect, "gaugeAniDelay", &delay);
    ActionChangeMapInScale();
    fillGaugesLater(delay);
    removeChildByTag(tagWORLDTOUR_MAP_OUT_EFFECT_SPITE_cWorldTourScene, true);
}

void cWorldTourScene::fillGaugesLater(float delay) {
    if (cWorldTourMap* map = GetWorldTourMap()) map->UpdateContinentCompletePercent(delay, true);
}

// Lets the region effects start after the delay and the rewards and name after a second, equal
// one: with 1.0 they come at 1 and 2 seconds. The sequence runs on the detail map itself, so it
// ends when the map is removed and the captured pointer is not used after that.
void cWorldTourScene::startDetailEffectsLater(float delay) {
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    if (!detail) return;
    detail->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                               engine::CallFunc::create([detail] { detail->StartReionPointEffect(); }),
                                               engine::DelayTime::create(delay),
                                               engine::CallFunc::create([detail] { detail->ShowContinentRewardAndName(); }), nullptr));
}

// The common end of all transitions. The pending direct completion is sent first; removing the in
// effect then lifts one block on commands, while m_busy takes over if a request went out.
void cWorldTourScene::callbackEndMapInEffect(engine::Node*) {
    callfuncSendDirectComplete();
    removeChildByTag(tagWORLDTOUR_MAP_IN_EFFECT_SPIRTE_cWorldTourScene, true);
    removeChildByTag(tagWORLDTOUR_TAKE_OFF_EFFECT_SPIRTE_cWorldTourScene, true);
}

// Asks the server for the reward of a directly completed trip, but only once a detail map is
// shown. On the world map the key is kept for a later transition. Clearing it prevents a second
// request, and m_busy keeps commands blocked in its place.
void cWorldTourScene::callfuncSendDirectComplete() {
    const int key = tour()->getDirectCompleteKey();
    if (!GetWorldTourDetailMap() || key < 1) return;
    cNet::sharedClass()->SendCS_ASK_WORLD_TOUR_REWARD(key, true);
    tour()->setDirectCompleteKey(0);
    m_busy = true;
}

// ---- the trip and the airplane ----

engine::Node* cWorldTourScene::GetAirplaneLayer() const { return getChildByTag(tagWORLDTOUR_AIRPLANE_LAYER_cWorldTourScene); }

cWorldTourAirplane* cWorldTourScene::GetAirplane() const {
    engine::Node* layer = GetAirplaneLayer();
    return dynamic_cast<cWorldTourAirplane*>(layer ? layer->getChildByTag(tagWORLDTOUR_AIRPLANE_NODE_IN_CCZqLayer) : nullptr);
}

void cWorldTourScene::SetAirplaneState(WORLD_TOUR_AIRPLANE_STATE state, bool keep) {
    if (cWorldTourAirplane* plane = GetAirplane()) plane->SetAirplaneState(state, keep);
}

// The route lies on whichever map was current when it was drawn. The detail map is tried first,
// and the world map is looked at only when there is none.
void cWorldTourScene::RemoveRoute() {
    if (cWorldTourDetailMap* detail = GetWorldTourDetailMap()) detail->removeChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap, true);
    else if (cWorldTourMap* map = GetWorldTourMap()) map->removeChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap, true);
}

// Draws the route of the current trip onto the chosen map. The old line is removed even if no new
// one can be drawn, so a route never shows for a trip that has changed.
void cWorldTourScene::ReplaceRoute(bool onDetailMap) {
    engine::Node* map = onDetailMap ? static_cast<engine::Node*>(GetWorldTourDetailMap()) : GetWorldTourMap();
    if (!map) return;
    map->removeChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap, true);
    if (engine::Node* route = cWorldTourAirplane::DrawAirplaneLinePath()) map->addChild(route, 1, tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap);
}

// Matches the airplane to the trip and the visible map, after every change of view. A flight
// between continents is shown on the world map; a flight within one is shown on that continent's
// detail map; otherwise the plane is set to none.
void cWorldTourScene::CheckTravelingAirplane() {
    cWorldTourAirplane* plane = GetAirplane();
    if (!plane) return;
    // A kept state survives one check: it is applied again with the keep mark off, so the next
    // check goes by the trip again.
    if (plane->getKeep()) {
        plane->SetAirplaneState(plane->getState(), false);
        return;
    }
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    // Departure 301 and destination 305 both give 3, so the flight stays within continent 3. With
    // 301 and 402 it goes from 3 to 4 and is drawn on the world map.
    const bool inside = trip.DepartureKey / 100 == trip.DestinationKey / 100;
    if (trip.State == EWORLDTOUR_TAKEOFF && !detail && !inside) {
        plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_FLIGHT, false);
        ReplaceRoute(false);
    } else if (trip.State == EWORLDTOUR_TAKEOFF && detail && inside && detail->getContinent() == trip.DepartureKey / 100) {
        plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_FLIGHT, false);
        ReplaceRoute(true);
    } else {
        plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_NONE, false);
    }
}

// Flies the plane to the destination region in the time set by the tutorial option, instead of the
// real travel time. It moves the picture only and does not change the trip state.
void cWorldTourScene::TutorialAirplaneMove() {
    cWorldTourAirplane* plane = GetAirplane();
    _WORLD_TOUR_REGION row;
    if (!plane || !tour()->GetReginInfo(tour()->GetTravelingWorldTourInfo().DestinationKey, &row)) return;
    const float seconds = static_cast<float>(cGlobal::sharedClass()->GetOptionData(0, worldtour::kTutorialTravelSecOption));
    plane->runAction(engine::MoveTo::create(seconds, engine::Vec2(static_cast<float>(row.XPos), static_cast<float>(row.YPos))));
}

// Plays the take-off cloud at the airplane. During the guide it returns at once and the callback
// is not called, so nothing the guide needs may depend on that callback.
void cWorldTourScene::PlayAirplaneTakeOffEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*)) {
    if (GuideRuns()) return;
    removeChildByTag(tagWORLDTOUR_TAKE_OFF_EFFECT_SPIRTE_cWorldTourScene, true);
    CCZqSprite* cloud = worldtour::effect(scene);
    cWorldTourAirplane* plane = GetAirplane();
    engine::Node* layer = GetAirplaneLayer();
    if (!cloud) {
        (this->*callback)(nullptr);
        return;
    }
    if (plane && layer)
        cloud->setPosition(engine::Vec2(layer->getPosition().x + plane->getPosition().x, layer->getPosition().y + plane->getPosition().y + 42.0f));
    cloud->aniSetPlayLoop(false);
    cloud->playEndTarget(this, callback);
    cloud->playAnimation();
    addChild(cloud, 6, tagWORLDTOUR_TAKE_OFF_EFFECT_SPIRTE_cWorldTourScene);
}

// Refreshes everything that shows the two ends of a trip, on the world map and, if open, the
// detail map. For a trip within one continent the world point is updated once, not twice.
void cWorldTourScene::UpdateTravelWorldTour(int fromContinent, int toContinent, int fromKey, int toKey) {
    cWorldTourDetailMap* detail = GetWorldTourDetailMap();
    if (cWorldTourMap* map = GetWorldTourMap()) {
        if (!detail) UpdateBottomTravelGuideUI(false);
        if (fromContinent != toContinent) map->UpdateWorldPoint(fromContinent);
        map->UpdateWorldPoint(toContinent);
    }
    if (detail) {
        UpdateBottomTravelGuideUI(true);
        detail->UpdateRegionPoint(fromKey);
        detail->UpdateRegionPoint(toKey);
        detail->UpdateContinentRewardState();
    }
    CheckFinalRewardReset();
}

// Turns a finished flight into a landing. The display timer calls it when the time runs out. The
// data is changed first, because all the refreshes that follow read the tour state.
void cWorldTourScene::UpdateTravelingArrival() {
    // This copy is taken before the state changes and supplies the keys and arrival time for the
    // rest of the method. Its own State field still says take-off afterwards.
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    tour()->SetTravelingWorldTourState(EWORLDTOUR_LANDING);
    const WORLD_TOUR_INFO arrived{trip.DestinationKey, EWORLDTOUR_LANDING, trip.ArrivalTime};
    tour()->AddWorldTourInfo(&arrived);
    // The scene can be built without being on screen. The arrival is recorded either way, but the
    // maps, popups and airplane are touched only while the tour is the current scene.
    if (getCurrent() == this) {
        UpdateTravelWorldTour(trip.DepartureKey / 100, trip.DestinationKey / 100, trip.DepartureKey, trip.DestinationKey);
        // Paying to finish a trip makes no sense once it has landed, so that popup is closed. The
        // info popup goes only if it shows the destination, since its contents for another region
        // still hold.
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourDirectCompletePopup);
        if (auto* info = dynamic_cast<cWorldTourInfoPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cWorldTourInfoPopup)))
            if (info->getKey() == trip.DestinationKey) popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourInfoPopup);
        cWorldTourAirplane* plane = GetAirplane();
        // Only a plane that is taking off or in flight is switched to landing. A direct arrival or
        // a hidden plane keeps its state.
        if (plane && (plane->getState() == WORLD_TOUR_AIRPLANE_TAKEOFF || plane->getState() == WORLD_TOUR_AIRPLANE_FLIGHT))
            plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_LANDING, false);
    }
    if (scenes()->getCurSceneID() == SCENE_LOBBY)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes()->GetSceneBase(SCENE_LOBBY))) lobby->UpdateWorldTourBtnState();
}
