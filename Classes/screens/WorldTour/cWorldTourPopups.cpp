/*
 * Shows the world tour's dialogs and turns their button presses into server requests, scene
 * changes or further popups. A popup is created by its static node(), filled by an Init method
 * where it has one, and then driven by OnCommand, which receives the pressed control's name as a C
 * string. Trip state, region rows and prices come from the shared data manager behind tour(), so
 * the popups themselves hold little more than keys and flags. A region key is continent * 100 +
 * index, so key / 100 gives the continent: 203 is the third region of continent 2.
 */
#include "cWorldTourPopups.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "WorldTourTags.h"
#include "WorldTourUi.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "cWorldTourMaps.h"
#include "cWorldTourScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using worldtour::tour;
using worldtour::popups;

using worldtour::is;
using worldtour::setLabel;
using worldtour::show;

// Box type for the reset question. Its answers come back to OnCommandResetConfirm as yesBtn or
// noBtn.
constexpr int kYesNoBox = 5;
// Option index whose value is used as minutes per dia: the hourly figure is 60 divided by it.
constexpr int kDiaPerMinOption = 206;
// Lower bound for that option, which also keeps the division away from zero. An option of 0 counts
// as 4 and gives 15 dia per hour.
constexpr int kMinDiaPerMin = 4;
// Tag given to slideText for both story scrolls, the intro's and the final reward's. The region
// description passes 0 instead.
constexpr int kStoryTag = 2;


// Finishes a node() factory. A popup whose setup failed is deleted here and the caller gets null;
// otherwise it is autoreleased, so the caller owns no reference and must have it added to a parent
// before the pool drains.
template <class T>
T* made(T* popup, bool ok) {
    if (!ok) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Loads a layout into the popup and routes its commands to T::OnCommand. T is deduced from the
// pointer's static type, so pass the concrete class, not CCZqPopupEx. When the layout fails to
// load, no command target is set and the result is false.
template <class T>
bool load(T* popup, const char* scene, bool dim, ePopupOpenActionType open, const char* file = worldtour::kUiFile) {
    if (!popup->initWithMultiSceneOfFile(file, scene, dim, open)) return false;
    popup->setCommandTarget(popup, &T::OnCommand);
    return true;
}

// Hands a button press to the script manager, with the control name as both the command and its
// argument. The guide uses this to follow what the player pressed.
void toScript(engine::Node* node, const char* name) { CScriptMgr::sharedClass()->OnCommand(node, name, name); }

// False when there is no script system at all, so callers need no null check of their own.
bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

// Missing lobby player info counts as not enough, which sends openDirectComplete to the shop
// instead of the confirmation popup.
bool enoughCoins(int64_t price) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me && me->IsEnoughCurrency(CURRENCY_COIN, price);
}

void close(CCZqPopupEx* popup) { popup->closePopup(nullptr); }

// Opens the instant completion popup, or the coin shop when the player can't pay the current
// price. The price is read again here, not taken from the region popup, because it may have been
// shown some time ago.
void openDirectComplete(int key) {
    if (!enoughCoins(tour()->GetTravelingCompleteDiaCount())) {
        cSceneManager::sharedClass()->BuildGotoShop(CURRENCY_COIN, false);
        return;
    }
    if (cWorldTourDirectCompletePopup* direct = cWorldTourDirectCompletePopup::node()) {
        direct->InitWorldTourDirectCompletePopup(key);
        popups()->instantPopupCurSceneAddChild(direct, tagPOPMGR_instant_cWorldTourDirectCompletePopup, true);
    }
}

// The Init call loads the layout, so the popup is added to the scene only after it succeeds. A
// failed one was already autoreleased by node() and needs no cleanup here.
void openEndNotice(int key, bool request) {
    if (cWorldTourEndNoticePopup* notice = cWorldTourEndNoticePopup::node())
        if (notice->InitWorldTourEndNoticePopup(key, request))
            popups()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cWorldTourEndNoticePopup, false);
}

void openFinalReward(bool gained) {
    if (cWorldTourFinalRewardPopup* p = cWorldTourFinalRewardPopup::node())
        if (p->InitWorldTourFinalRewardPopup(gained)) popups()->instantPopupCurSceneAddChild(p, tagPOPMGR_instant_cWorldTourFinalRewardPopup, true);
}

// The row lives on this stack frame. The card popup copies it during its Init call, so no pointer
// to it may be kept beyond that.
void openCharacterInfo() {
    _WORLD_TOUR_CONTINENT row;
    if (!tour()->GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &row)) return;
    if (cWorldTourCharacterInfoPoup* p = cWorldTourCharacterInfoPoup::node())
        if (p->InitWorldTourCharacterInfoPopup(&row)) popups()->instantPopupCurSceneAddChild(p, tagPOPMGR_instant_cWorldTourCharacterInfoPoup, true);
}

// Asks the server for the trip and puts up the indicator while the answer is pending.
void requestTrip(int key) {
    cNet::sharedClass()->SendCS_SELECT_WORLD_TOUR_REGION(key);
    cSceneManager::sharedClass()->BuildIndicator(true);
}

}  // namespace

// ---- intro (131) ----

cWorldTourIntroPopup* cWorldTourIntroPopup::node() {
    // Only the bare base popup is initialised, without a layout: this object is a shell whose
    // pages are separate child popups, tagged 0 for the card page and 1 for the start page.
    auto* popup = new cWorldTourIntroPopup;
    return made(popup, popup->CCZqPopupEx::init());
}

// Null when the page was removed or never built, so callers have to check it.
CCZqPopupEx* cWorldTourIntroPopup::getPage(int n) const { return dynamic_cast<CCZqPopupEx*>(getChildByTag(n)); }

bool cWorldTourIntroPopup::InitWorldTourIntroPopup() {
    // Drops an earlier card page first, so that calling this twice doesn't stack two pages under
    // tag 0.
    removeChildByTag(0, true);
    CCZqPopupEx* page = CCZqPopupEx::simplePopup(worldtour::kCharacterFile, "event_first", true, kPopupOpenActionType_FadeIn);
    if (!page) return false;
    // The page's buttons report to this shell, not to the page, so one OnCommand serves both
    // pages.
    page->setCommandTarget(this, &cWorldTourIntroPopup::OnCommand);
    addChild(page, 0, 0);
    return true;
}

// Runs when the card is pressed. It hides the card button, records the current final reward as
// introduced and saves that, then plays the card animation. The record is written before the
// animation, so leaving midway doesn't lose it.
void cWorldTourIntroPopup::StartRewardCardAni() {
    CCZqPopupEx* page = getPage(0);
    show(page, "<btn>card", false);
    if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) {
        scene->getIntroducedFinalRewards().insert(tour()->GetFinalRewrdItemUID());
        scene->SaveNewFinalReward();
    }
    // Without a page or an animation there is no end event to wait for, so the callback is called
    // directly. Otherwise the intro would stop on the card page.
    CCZqSprite* ani = page ? worldtour::playIn(page->getControl("<layer>card_ani"), "event_first_card_ani", false) : nullptr;
    if (ani) ani->playEndTarget(this, &cWorldTourIntroPopup::callbackEndIntroCardAni);
    else callbackEndIntroCardAni(nullptr);
}

// Replaces the card page with the start page. The old page goes first, and the new one gets tag 1,
// under which SlideStoryTextScroll and the start button look for it.
void cWorldTourIntroPopup::callbackEndIntroCardAni(engine::Node*) {
    removeChildByTag(0, true);
    CCZqPopupEx* page = CCZqPopupEx::simplePopup(worldtour::kCharacterFile, "tour_start", true, kPopupOpenActionType_None);
    // If the start page can't be built there is no start button to press, so the popup closes and
    // the tour starts at once, just as the button would have done.
    if (!page) {
        close(this);
        if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) scene->StartWorldTour();
        return;
    }
    page->setCommandTarget(this, &cWorldTourIntroPopup::OnCommand);
    worldtour::playIn(page->getControl("<layer>charcter_ani"), "tour_start_ani", true);
    setLabel(page, "<_text>time", tour()->GetStringWorldTourEventPeriod().c_str());
    addChild(page, 0, 1);
    // Must follow addChild, because the scroll finds its page through getPage(1).
    SlideStoryTextScroll();
}

void cWorldTourIntroPopup::SlideStoryTextScroll() {
    CCZqPopupEx* page = getPage(1);
    // The last argument is the wait in seconds before the text starts to move.
    if (page) worldtour::slideText(page, "<text>slideStory", page->getControl("<scroll>slideScroll"), kStoryTag, 0.25f);
}

// Serves the buttons of both pages. Only the start button begins the tour; the close button just
// removes the popup.
void cWorldTourIntroPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>card")) {
        StartRewardCardAni();
    } else if (is(name, "<btn>start")) {
        removeChildByTag(1, true);
        close(this);
        if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) scene->StartWorldTour();
    } else if (is(name, "<btn>cha")) {
        openCharacterInfo();
    } else if (is(name, "<btn>close")) {
        close(this);
    }
}

// ---- region info (132) ----

cWorldTourInfoPopup* cWorldTourInfoPopup::node() {
    auto* popup = new cWorldTourInfoPopup;
    return made(popup, popup->initPopup());
}

bool cWorldTourInfoPopup::initPopup() {
    m_key = 0;
    return load(this, "region_info_pop", true, kPopupOpenActionType_Default);
}

// Fills the whole popup for one region. The prev and next buttons call it again on the same
// object, so whatever a former region left on a control has to be set or cleared here, not just
// added to.
void cWorldTourInfoPopup::InitWorldTourInfoPopup(int key) {
    m_key = key;
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    const int d = trip.DepartureKey;
    const int t = trip.DestinationKey;
    const int s = trip.State;
    // True only while the plane is in the air and this region is its destination. This is the one
    // case that offers instant completion.
    const bool here = s == EWORLDTOUR_TAKEOFF && key == t;
    const WORLD_TOUR_INFO* record = tour()->GetWorldTourInfo(key);
    const bool anyRecord = tour()->GetCompleteTourCount() > 0;
    // The travel button needs three things: no plane in flight, none waiting after landing, and no
    // record yet for this region. A region visited before therefore can't be chosen again while
    // its record exists.
    const bool okShown = !(s == EWORLDTOUR_TAKEOFF || s == EWORLDTOUR_LANDING || record);
    show(this, "<btn>okBtn", okShown);
    // Before the first completed tour the button takes a different picture.
    if (okShown && !anyRecord)
        if (CCZqSprite* ok = getControlAsCCZqSprite("<btn>okBtn")) ok->setMultiSceneWithName("btn_travel2", true);
    show(this, "<btn>completeBtn", here);
    setLabel(this, "<text>popTitle", tour()->GetStringRegionName(key).c_str());
    std::string info;
    // The later assignments win. A region whose reward was taken shows the completed text even
    // while a trip to somewhere else is in flight or has landed.
    if (s == EWORLDTOUR_TAKEOFF && key != t) info = worldtour::text("v57_1327");
    if (s == EWORLDTOUR_LANDING) info = worldtour::text(key == t ? "v58_1259" : "v57_1353");
    const bool completed = record && record->State == EWORLDTOUR_TAKE_REWARD;
    if (completed) info = worldtour::text("v57_1352");
    setLabel(this, "<text>info4", info);
    // The travel time is hidden when it has no meaning: the region is done, or the plane has just
    // landed in it.
    show(this, "<scene>time_bg", !(completed || (key == t && s == EWORLDTOUR_LANDING)));
    _WORLD_TOUR_REGION row;
    if (tour()->GetReginInfo(key, &row)) {
        setLabel(this, "<text>country", worldtour::keyText(row.CountryNameKey, sizeof row.CountryNameKey));
        setLabel(this, "<text>location", worldtour::keyText(row.LocationKey, sizeof row.LocationKey));
        setLabel(this, "<text>area", worldtour::replaced("v58_1255", "##Area##", cUtil::NumToMoney(row.AreaSize).c_str()));
        setLabel(this, "<text>population", worldtour::replaced("v58_1256", "##Population##", cUtil::NumToMoney(row.PopulationCount).c_str()));
        if (CCZqSprite* city = getControlAsCCZqSprite("<scene>city_image")) {
            // The name is built from a fixed-size array with an explicit length, so it doesn't
            // rely on a terminator at the end of the array.
            const std::string image(row.RegionImageName, worldtour::keyLength(row.RegionImageName, sizeof row.RegionImageName));
            // The image may be a multi scene or a plain one. The second lookup runs only if the
            // first fails, and the animation starts only if one of them worked.
            if (city->setMultiSceneWithName(image.c_str(), false) || city->setSceneWithName(image.c_str(), false)) {
                city->aniSetPlayLoop(true);
                city->playAnimation();
            }
        }
        // Clears the icon of the region shown before. The random branch below draws no icon of its
        // own, so the old one would stay under the random picture.
        if (engine::Node* holder = getControl("<layer>item1")) holder->removeAllChildren();
        if (row.RewardType != EWORLDTOUR_REWARD_FIXED) {
            show(this, "<scene>random_reward", true);
            char scene[32];
            // The reward type becomes part of the scene name, so a new random type also needs a
            // matching random_reward_N scene in the layout file.
            std::snprintf(scene, sizeof scene, "random_reward_%d", row.RewardType);
            if (CCZqSprite* random = getControlAsCCZqSprite("<scene>random_reward")) random->setMultiSceneWithName(scene, true);
        } else {
            show(this, "<scene>random_reward", false);
            worldtour::icon(this, "<layer>item1", row.RewardItemUID, -1, row.RewardCurrencyType, row.RewardCurrencyValue);
        }
        const std::string msg(row.RewardMsg, worldtour::keyLength(row.RewardMsg, sizeof row.RewardMsg));
        // An empty message or the text "-1" means the row has no message of its own, and the
        // reward's item or currency name is used.
        if (msg.empty() || msg == "-1") worldtour::iconName(this, "<text>item1", row.RewardItemUID, -1, row.RewardCurrencyType, row.RewardCurrencyValue);
        else setLabel(this, "<text>item1", worldtour::text(msg.c_str()));
        setLabel(this, "<text>slideInfo", worldtour::keyText(row.RegionDescriptionKey, sizeof row.RegionDescriptionKey));
        SlideDescTextScroll();
    }
    // Chooses the travel time to show and sets m_origin, the start point that travel() later uses
    // to work out the arrival. With no completed tour there is no region to leave from, which is
    // passed on as -1.
    if (!anyRecord) {
        setLabel(this, "<_text>time2", tour()->GetStringTravelTime(-1, key).c_str());
        m_origin = -1;
    } else if (tour()->GetCompleteTourCount() == 1 && cWorldTourScene::GuideRuns()) {
        // For the guide's second trip the label shows a fixed number of seconds from the options,
        // not the computed time. m_origin is still set as for a normal trip.
        setLabel(this, "<_text>time2",
                worldtour::replaced("v58_1032", "##SecValue##", std::to_string(cGlobal::sharedClass()->GetOptionData(0, worldtour::kTutorialTravelSecOption))));
        m_origin = t;
    } else {
        // In flight, the destination shows the running trip; other regions show a trip that starts
        // where the plane will land. Flying from 101 to 203, region 203 shows the time from 101 to
        // 203, and region 305 the time from 203 to 305.
        m_origin = here ? d : t;
        setLabel(this, "<_text>time2", tour()->GetStringTravelTime(m_origin, here ? t : key).c_str());
    }
    _WORLD_TOUR_CONTINENT finalRow;
    engine::Node* card = getControl("<layer>card");
    // The final reward doesn't depend on the region, so a card drawn once is kept while the player
    // pages through regions.
    if (card && card->getChildrenCount() == 0 && tour()->GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &finalRow))
        cWorldTourFinalRewardPopup::InitFinalRewardInfo(this, &finalRow);
    show(this, "<scene>final_reward_complete", tour()->getFinalRewardGain());
    // The price belongs to the trip in flight, so it is written only when the completion button is
    // visible.
    if (here) UpdatePriceDia(tour()->GetTravelingCompleteDiaCount());
}

// The description scrolls only when it is taller than its view, after the layout's start delay
// (2 s when absent; none at all when 0 or less).
void cWorldTourInfoPopup::SlideDescTextScroll() {
    engine::Node* view = getControl("<scroll>slideScroll");
    engine::Node* text = getControl("<text>slideInfo");
    if (!view || !text) return;
    // This sprite is never added to the scene. It is created only to read the delay entry from the
    // layout's script data, and the autorelease pool is left to free it.
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(worldtour::kUiFile, "region_info_pop");
    const XSCRIPTINFO* info = probe ? probe->getScriptInfo("region_info_pop", "scrollStartActionDelay") : nullptr;
    // The script stores milliseconds: 1500 becomes 1.5 seconds.
    const float delay = info ? static_cast<float>(info->dwDelay) / 1000.0f : 2.0f;
    if (delay <= 0 || text->getContentSize().height <= view->getContentSize().height) return;
    worldtour::slideText(this, "<text>slideInfo", view, 0, delay);
}

void cWorldTourInfoPopup::UpdatePriceDia(long long price) { setLabel(this, "<_text>end", std::to_string(price)); }

// Steps forward within one continent and wraps at its end. With 5 regions in continent 2, 204 goes
// to 205, and 205 goes back to 201 because 206 is above 205.
int cWorldTourInfoPopup::GetNextTourKey(int key, int continent) {
    const int count = tour()->GetEachContinentRegionCount(continent);
    return key + 1 > continent * 100 + count ? continent * 100 + 1 : key + 1;
}

// The same ring backwards: with 5 regions, 203 goes to 202, and 201 wraps to 205 because 200 is
// below the first key.
int cWorldTourInfoPopup::GetPrevTourKey(int key, int continent) {
    return key - 1 >= continent * 100 + 1 ? key - 1 : continent * 100 + tour()->GetEachContinentRegionCount(continent);
}

// Decides between sending the trip at once and warning about the event's end. The popup closes in
// either case.
void cWorldTourInfoPopup::travel() {
    const int key = m_key;
    close(this);
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    // Without an inventory the event can't be looked up, so the choice is left to the server.
    if (!inv) return requestTrip(key);
    cEventInfo* event = inv->GetEventInfoByKind(EVENT_KIND_WORLD_TOUR);
    // No event entry is treated as an event that is over. The notice then offers no trip, only the
    // way to the lobby.
    if (!event) return openEndNotice(key, false);
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int32_t state = event->GetEventInfo()->STATE;
    const int64_t end = event->GetEventInfo()->END_DATETIME;
    // Server time is in seconds and the travel time in minutes. A 30 minute trip at 1000000
    // arrives at 1001800; if the event ends at 1001000, the player is warned first.
    const int64_t arrival = now + static_cast<int64_t>(tour()->GetTravelMin(m_origin, key)) * 60;
    // Arriving exactly at the end still counts as in time.
    const bool afterEnd = state == 0 || end < arrival;
    if (!afterEnd) return requestTrip(key);
    // The trip can still be confirmed only while the event is running, meaning a non-zero state
    // and an end that hasn't passed. Otherwise the notice just announces the end.
    openEndNotice(key, state != 0 && end >= now);
}

void cWorldTourInfoPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    const int continent = m_key / 100;
    if (is(name, "<btn>next") || is(name, "<btn>prev")) {
        int key = m_key;
        const int count = tour()->GetEachContinentRegionCount(continent);
        // Outside the guide the loop stops after one step. In the guide it passes over regions
        // that aren't flagged for the tutorial. The limit ends the search after one full round,
        // which is back at the starting region; at least one step is made even if the continent
        // reports no regions.
        for (int step = 0; step < std::max(count, 1); ++step) {
            key = is(name, "<btn>next") ? GetNextTourKey(key, continent) : GetPrevTourKey(key, continent);
            _WORLD_TOUR_REGION row;
            if (!cWorldTourScene::GuideRuns() || (tour()->GetReginInfo(key, &row) && row.TutorialFlag == 1)) break;
        }
        InitWorldTourInfoPopup(key);
    } else if (is(name, "<btn>completeBtn")) {
        // Instant completion is ignored during the guide, here and again in the confirmation
        // popup.
        if (cWorldTourScene::GuideRuns()) return;
        // The key is copied before closing, so nothing has to read the popup afterwards.
        const int key = m_key;
        close(this);
        openDirectComplete(key);
    } else if (is(name, "<btn>closeBtn")) {
        // The script is told before the popup closes, while the pressed node still exists. When
        // the script is holding touches it isn't told, but the popup closes all the same.
        if (cWorldTourScene::GuideRuns() && !scriptHoldsTouches()) toScript(node, name);
        close(this);
    } else if (is(name, "<btn>okBtn")) {
        travel();
    }
}

// ---- instant completion (133) ----

cWorldTourDirectCompletePopup* cWorldTourDirectCompletePopup::node() {
    auto* popup = new cWorldTourDirectCompletePopup;
    return made(popup, popup->initPopup());
}

bool cWorldTourDirectCompletePopup::initPopup() {
    m_key = 0;
    return load(this, "immediate_commit_pop", true, kPopupOpenActionType_Default);
}

// Shows the rate and the current price. The key is kept for SendDirectCompleteEffect, which needs
// it once the player confirms.
void cWorldTourDirectCompletePopup::InitWorldTourDirectCompletePopup(int key) {
    m_key = key;
    const int64_t option = cGlobal::sharedClass()->GetOptionData(0, kDiaPerMinOption);
    const double perHour = 60.0 / static_cast<double>(std::max<int64_t>(option, kMinDiaPerMin));
    // One decimal is used only below 1 per hour. An option of 4 gives "15", 45 gives 1.33 and
    // shows "1", and 120 gives "0.5".
    char value[32];
    std::snprintf(value, sizeof value, perHour >= 1.0 ? "%.0f" : "%.1f", perHour);
    setLabel(this, "<_text>dia_per_hour", worldtour::replaced("v58_1330", "##Dia##", value));
    UpdatePriceDia(tour()->GetTravelingCompleteDiaCount());
}

void cWorldTourDirectCompletePopup::UpdatePriceDia(long long price) { setLabel(this, "<_text>end", std::to_string(price)); }

// Starts the completion after the popup has closed. What happens depends on the map on screen, the
// destination's continent (a) and the departure's continent (b). For a trip from 105 to 203, a is
// 2 and b is 1. Without a built scene nothing is sent.
void cWorldTourDirectCompletePopup::SendDirectCompleteEffect() {
    cWorldTourScene* scene = cWorldTourScene::getBuilt();
    if (!scene) return;
    const int a = m_key / 100;
    const int b = tour()->GetTravelingWorldTourInfo().DepartureKey / 100;
    cWorldTourDetailMap* detail = scene->GetWorldTourDetailMap();
    cWorldTourAirplane* plane = scene->GetAirplane();
    if (detail && detail->getContinent() == a) {
        // The destination's map is open and the whole trip lies within it, so the plane's arrival
        // can be played first and the request follows from the scene.
        if (b == a) {
            tour()->setDirectCompleteKey(m_key);
            const float length = plane ? plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL, false) : 0.0f;
            // Touches on the scene stay off from here, so the player can't start anything else
            // while the arrival plays.
            scene->SetTouchEnableBaseInfor(false);
            // Runs on the scene, not on this popup, which is already closed. The call comes 0.1
            // seconds before the arrival ends: 2.0 seconds of flight wait 1.9. With no plane the
            // length is 0, and max keeps the delay from going negative.
            scene->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(length - 0.1f, 0.0f)),
                                                      engine::CallFunc::create([scene] { scene->callfuncSendDirectComplete(); }), nullptr));
        } else {
            // The trip began on another continent, so there is no arrival to play on this map and
            // the reward is requested directly.
            cNet::sharedClass()->SendCS_ASK_WORLD_TOUR_REWARD(m_key, true);
        }
    } else if (detail) {
        if (plane) plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL, true);
        scene->SetTouchEnableBaseInfor(false);
        // The key is handed to the data manager before the map changes, because this popup won't
        // be there to supply it afterwards.
        tour()->setDirectCompleteKey(m_key);
        scene->ChangeToOtherDetailMap(a);
    } else {
        // No detail map is open, so the scene goes into the destination's one. Here the plane's
        // flag depends on whether the trip stays within one continent.
        if (plane) plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL, b == a);
        scene->SetTouchEnableBaseInfor(false);
        tour()->setDirectCompleteKey(m_key);
        scene->ChangeToDetailMap(a);
    }
}

void cWorldTourDirectCompletePopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>closeBtn") || is(name, "<btn>okBtn")) {
        close(this);
    } else if (is(name, "<btn>completeBtn")) {
        if (cWorldTourScene::GuideRuns()) return;
        // Closing may drop the last reference to the popup, and SendDirectCompleteEffect still
        // reads m_key. The extra reference keeps the object alive until it returns.
        retain();
        close(this);
        SendDirectCompleteEffect();
        release();
    }
}

// ---- reward (134) ----

cWorldTourRewardPopup* cWorldTourRewardPopup::node() {
    auto* popup = new cWorldTourRewardPopup;
    return made(popup, popup->initPopup());
}

bool cWorldTourRewardPopup::initPopup() { return load(this, "reward_info_pop", true, kPopupOpenActionType_None); }

// Sorts the finished trip's records into what is shown now and what waits. If the final reward was
// gained, the first view shows that in place of the region's item.
void cWorldTourRewardPopup::InitWorldTourRewardPopup(int continent, int regionKey, const std::vector<WORLD_TOUR_ALL_INFO>& records,
                                                     bool finalGained) {
    m_continent = continent;
    m_regionKey = regionKey;
    m_finalGained = finalGained;
    for (const WORLD_TOUR_ALL_INFO& r : records) {
        const int key = r.Tour.WorldTourKey;
        // The final reward has its own flag, so its record is skipped before the key is tested for
        // region or continent.
        if (key == WORLD_TOUR_FINAL_RECORD_KEY) continue;
        // A remainder marks a region and none marks a whole continent: 203 is shown at once, while
        // 200 is kept until OK is pressed. Only one continent record can wait; a later one
        // replaces it.
        if (key % 100 > 0) {
            UpdateReward(continent, regionKey, r.Reward, finalGained, false);
        } else {
            m_pending = r;
        }
    }
    show(this, "<text>event", false);
}

// Shows one reward in a fixed order: fill the controls, hide them, play the opening effect, then
// reveal them when it ends. The parameter second only changes the title effect, for the continent
// reward that follows the first view.
void cWorldTourRewardPopup::UpdateReward(int, int key, WORLD_TOUR_REWARD_INFO reward, bool final, bool second) {
    m_showsFinal = final;
    worldtour::playIn(getControl("<layer>title_eft"), second ? "reward_info_pop_title_eft2" : "reward_info_pop_title_eft1", false);
    // The popup is reused for the second reward, so a card left from the first one is removed.
    if (engine::Node* card = getControl("<layer>card")) card->removeAllChildren();
    if (final) {
        _WORLD_TOUR_CONTINENT row;
        if (tour()->GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &row)) cWorldTourFinalRewardPopup::InitFinalRewardInfo(this, &row);
    } else {
        const WORLD_TOUR_REWARD_INFO r = reward;
        worldtour::icon(this, "<layer>item", r.ItemInfoUID, r.SkillUID, r.CurrencyType, r.CurrencyValue);
        worldtour::iconName(this, "<text>item", r.ItemInfoUID, r.SkillUID, r.CurrencyType, r.CurrencyValue);
    }
    (void)key;
    // Hidden until callbackEndRewardEffect runs. The skip button is the way to reach it early.
    SetVisibleReward(false);
    show(this, "<btn>skipBtn", true);
    CCZqSprite* effect = worldtour::playIn(getControl("<layer>reward_pop_eft"), final ? "reward_pop_eft_final" : "reward_pop_eft", false);
    // With no effect there is no end event, so the reward is revealed straight away and doesn't
    // stay hidden.
    if (effect) effect->playEndTarget(this, &cWorldTourRewardPopup::callbackEndRewardEffect);
    else callbackEndRewardEffect(nullptr);
}

void cWorldTourRewardPopup::SetVisibleReward(bool visible) {
    // The OK button is in this list on purpose: it can't be pressed before the reward is visible.
    for (const char* name : {"<scene>bg", "<layer>card", "<layer>item", "<text>item", "<btn>okBtn"}) show(this, name, visible);
}

// Reached when the effect ends, when the player skips it, or directly when the effect couldn't be
// created.
void cWorldTourRewardPopup::callbackEndRewardEffect(engine::Node*) {
    show(this, "<btn>skipBtn", false);
    SetVisibleReward(true);
    worldtour::playIn(getControl("<layer>reward_pop_eft"), m_finalGained ? "reward_pop_after_eft_final" : "reward_pop_after_eft", false);
}

// Tells the current scene to move its map on from the departure to the region reached. Departure
// 105 and region 203 are passed as continents 1 and 2, then keys 105 and 203.
void cWorldTourRewardPopup::UpdateMapTravelWorldTour() {
    cWorldTourScene* scene = cWorldTourScene::getCurrent();
    if (!scene) return;
    const int departure = tour()->GetTravelingWorldTourInfo().DepartureKey;
    scene->UpdateTravelWorldTour(departure / 100, m_continent, departure, m_regionKey);
}

void cWorldTourRewardPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    // The guide script hears of the press before anything closes or changes below. The skip button
    // isn't reported.
    if ((is(name, "<btn>okBtn") || is(name, "<btn>closeBtn")) && cWorldTourScene::GuideRuns()) toScript(node, name);
    if (is(name, "<btn>skipBtn")) {
        // Skipping the effect also cuts its sound, which would otherwise run on over the revealed
        // reward.
        cSoundManager::sharedClass()->StopSE();
        callbackEndRewardEffect(nullptr);
    } else if (is(name, "<btn>okBtn")) {
        if (hasPendingContinentReward()) {
            // The waiting record is copied and then cleared before it is shown. The next OK finds
            // nothing pending and closes the popup, so the continent reward appears once.
            const WORLD_TOUR_ALL_INFO pending = m_pending;
            m_pending = WORLD_TOUR_ALL_INFO{};
            UpdateReward(pending.Tour.WorldTourKey / 100, pending.Tour.WorldTourKey, pending.Reward, false, true);
            return;
        }
        // The map update and the final reward check read members after closing, so a reference is
        // held across them.
        retain();
        close(this);
        UpdateMapTravelWorldTour();
        if (m_finalGained) openFinalReward(true);
        release();
    } else if (is(name, "<btn>closeBtn")) {
        // Closing this way updates the map too, but passes over a waiting continent reward and the
        // final reward popup.
        retain();
        close(this);
        UpdateMapTravelWorldTour();
        release();
    }
}

// ---- end notice (135) ----

cWorldTourEndNoticePopup* cWorldTourEndNoticePopup::node() {
    // No layout is loaded yet, since which one is needed is known only in the Init call. The popup
    // must not be shown before that has returned true.
    auto* popup = new cWorldTourEndNoticePopup;
    popup->autorelease();
    return popup;
}

bool cWorldTourEndNoticePopup::InitWorldTourEndNoticePopup(int key, bool request) {
    m_key = key;
    m_request = request;
    // The request layout asks whether to travel although the trip ends too late; the notice layout
    // only reports the end of the event.
    return load(this, request ? "event_end_request_pop" : "event_end_notice_pop", true, kPopupOpenActionType_Default);
}

// OK sends the trip only for a request with a positive key. In the other cases it leads to the
// lobby. The close button does neither and leaves the player on the tour.
void cWorldTourEndNoticePopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>closeBtn")) {
        close(this);
    } else if (is(name, "<btn>okBtn")) {
        if (cWorldTourScene::GuideRuns()) toScript(node, name);
        close(this);
        if (m_request && m_key > 0) cNet::sharedClass()->SendCS_SELECT_WORLD_TOUR_REGION(m_key);
        else cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    }
}

// ---- guide (136) ----

cWorldTourGuidePopup* cWorldTourGuidePopup::node() {
    auto* popup = new cWorldTourGuidePopup;
    return made(popup, popup->CCZqPopupEx::init() && popup->InitPop());
}

// Builds the three pages at once, GuidePop1 to GuidePop3 under tags 0 to 2, and shows the first.
// If one page fails, node() deletes the popup and returns null, so a partly built guide is never
// shown.
bool cWorldTourGuidePopup::InitPop() {
    for (int i = 0; i < 3; ++i) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "GuidePop%d", i + 1);
        CCZqPopupEx* page = CCZqPopupEx::simplePopup(worldtour::kUiFile, scene, true, kPopupOpenActionType_Default);
        if (!page) return false;
        page->setCommandTarget(this, &cWorldTourGuidePopup::OnCommand);
        page->setVisible(i == 0);
        addChild(page, 0, i);
    }
    m_page = 0;
    return true;
}

void cWorldTourGuidePopup::SetTutorialPage(int page) {
    // Clamping lets the buttons pass m_page + 1 or m_page - 1 unchecked: next on the last page
    // stays at 2, previous on the first stays at 0.
    m_page = std::clamp(page, 0, 2);
    for (int i = 0; i < 3; ++i)
        if (engine::Node* p = getChildByTag(i)) p->setVisible(i == m_page);
}

void cWorldTourGuidePopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>next")) SetTutorialPage(m_page + 1);
    else if (is(name, "<btn>previous")) SetTutorialPage(m_page - 1);
    else if (is(name, "<btn>close")) popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourGuidePopup);
}

// ---- final reward (137) ----

cWorldTourFinalRewardPopup* cWorldTourFinalRewardPopup::node() {
    // As with the end notice, the layout depends on the Init argument, so the popup is still empty
    // when it is returned.
    auto* popup = new cWorldTourFinalRewardPopup;
    popup->autorelease();
    return popup;
}

// One class serves two layouts. The one for a gained reward shows the reward itself, while the
// other tells the story and lets its text scroll.
bool cWorldTourFinalRewardPopup::InitWorldTourFinalRewardPopup(bool finalGained) {
    m_finalGained = finalGained;
    if (!load(this, finalGained ? "reward_reset" : "reward_info", false, kPopupOpenActionType_None, worldtour::kCharacterFile)) return false;
    worldtour::playIn(getControl("<layer>charcter_ani"), "reward_info_ani", true);
    setLabel(this, "<_text>time", tour()->GetStringWorldTourEventPeriod().c_str());
    _WORLD_TOUR_CONTINENT row;
    if (finalGained && tour()->GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &row)) InitFinalRewardInfo(this, &row);
    if (!finalGained) SlideStoryTextScroll();
    return true;
}

void cWorldTourFinalRewardPopup::SlideStoryTextScroll() {
    worldtour::slideText(this, "<text>slideStory", getControl("<scroll>slideScroll"), kStoryTag, 0.25f);
}

// Draws the final reward into whichever popup is passed, by control name. The region, reward and
// final reward popups all use it, so their layouts have to share the names card and item.
void cWorldTourFinalRewardPopup::InitFinalRewardInfo(CCZqPopupEx* popup, const _WORLD_TOUR_CONTINENT* row) {
    if (!popup || !row) return;
    const _WORLD_TOUR_CONTINENT r = *row;
    // Either a character card is drawn or a plain icon, never both. The card uses the separate
    // display item and its grade, the icon the item or currency actually granted.
    if (cWorldTourDataManager::IsDisplayCharacterCard(r.ConquestRewardItemUID, r.RewardInfoItemUID, r.RewardInfoItemGrade)) {
        if (auto* card = dynamic_cast<CCZqLayer*>(popup->getControl("<layer>card"))) {
            card->removeAllChildren();
            cUtil::renderCardWithLayerScale(card, r.RewardInfoItemGrade, r.RewardInfoItemUID);
        }
    } else {
        // The -1 stands in the place where UpdateReward passes a skill UID: a conquest reward has
        // no skill.
        worldtour::icon(popup, "<layer>item", r.ConquestRewardItemUID, -1, r.ConquestCurrencyType, r.ConquestCurrencyValue);
    }
    const std::string msg(r.ConquestRewardMsg, worldtour::keyLength(r.ConquestRewardMsg, sizeof r.ConquestRewardMsg));
    if (msg.empty() || msg == "-1") worldtour::iconName(popup, "<text>item", r.ConquestRewardItemUID, -1, r.ConquestCurrencyType, r.ConquestCurrencyValue);
    else setLabel(popup, "<text>item", worldtour::text(msg.c_str()));
}

void cWorldTourFinalRewardPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>closeBtn") || is(name, "<btn>close")) {
        close(this);
    } else if (is(name, "<btn>reset_reward")) {
        // Removes a question that is still open, so repeated presses don't stack several boxes
        // under the same tag.
        popups()->removeInstantPopupByTag(tagWORLDTOUR_FINAL_REWARD_POPUP_MESSAGEBOX);
        if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
                kYesNoBox, "v57_1345", "", tagWORLDTOUR_FINAL_REWARD_POPUP_MESSAGEBOX,
                CCZqUILayer::CommandCallback(this, &cWorldTourFinalRewardPopup::OnCommandResetConfirm)))
            box->SetBtnText("s2177", "s2178");
    } else if (is(name, "<btn>cha")) {
        openCharacterInfo();
    }
}

// Receives the message box's answer, not this popup's own buttons. Only yes sends the reset
// request; yes and no both take the box away, and this popup stays open.
void cWorldTourFinalRewardPopup::OnCommandResetConfirm(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>yesBtn")) {
        cSceneManager::sharedClass()->BuildIndicator(true);
        cNet::sharedClass()->SendCS_ASK_INITIALIZE_WORLD_TOUR();
    }
    if (is(name, "<btn>yesBtn") || is(name, "<btn>noBtn")) popups()->removeInstantPopupByTag(tagWORLDTOUR_FINAL_REWARD_POPUP_MESSAGEBOX);
}

// ---- the final reward's character card (138) ----

cWorldTourCharacterInfoPoup* cWorldTourCharacterInfoPoup::node() {
    auto* popup = new cWorldTourCharacterInfoPoup;
    popup->autorelease();
    return popup;
}

// Fills the character card view and returns false if something it needs is missing. The caller
// then doesn't add the popup, so a half-filled one is never seen.
bool cWorldTourCharacterInfoPoup::InitWorldTourCharacterInfoPopup(const _WORLD_TOUR_CONTINENT* row) {
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getRondelItemManager();
    if (!row || !g->getInventory() || !items) return false;
    if (!load(this, "chacard_info_2_worldtour", true, kPopupOpenActionType_Default, "spr/dictionary_pop.zqspr")) return false;
    const _WORLD_TOUR_CONTINENT r = *row;
    // Looked up after the layout is loaded, but a failure here still returns false and the popup
    // is dropped in the same way.
    const _ITEM_INFO* item = items->GetItemInfo(r.RewardInfoItemUID);
    if (!item) return false;
    const int grade = r.RewardInfoItemGrade;
    const int type = item->characterType;
    if (auto* card = dynamic_cast<CCZqLayer*>(getControl("<layer>card"))) {
        card->removeAllChildren();
        cUtil::renderCardWithLayerScale(card, grade, r.RewardInfoItemUID);
    }
    cUtil::UpdateAbilityGauge(this, item, grade, false);
    // The exclusive lucky items' characters show the job memo instead of the plain title.
    const bool exclusive = cLuckyItemManager::sharedClass()->isPrivateGroupCharacter(type, grade);
    show(this, "<text>InfoTitle", !exclusive);
    show(this, "<text>InfoTitle_job", exclusive);
    if (CCZqSprite* memo = exclusive ? getControlAsCCZqSprite("<_scene>memo_bg_s+") : nullptr)
        memo->setMultiSceneWithName("infor_memo_bg_job", true);
    // The S+ skill.
    const bool plus = items->GetSPlusSkillUID(grade, type) >= 1;
    if (plus) {
        if (auto* layer = dynamic_cast<CCZqLayer*>(getControl("<_layer>luckyitem")))
            cUtil::SetCharacterSkillImage(layer, type, grade, engine::Callback<engine::Node*, void*>(), CHARACTER_SKILL_ORDER_FIRST);
        if (CCZqFont* font = getControlAsCCZqFont("<_text>card_lucky_on"))
            cUtil::SetCharacterSkillText(font, type, grade, items->GetCharacterTypeMaxLevelExp(grade, type), CHARACTER_SKILL_ORDER_FIRST);
    }
    // The layout holds an "on" and an "off" set of controls, and only the set that doesn't apply
    // is hidden. With the skill present the three "off" controls go; without it the three "on"
    // controls do.
    for (const char* name : {"<scene>card_lucky_off", "<_scene>icon_luckyitem_off", "<_text>card_lucky_off"}) if (plus) show(this, name, false);
    for (const char* name : {"<scene>card_lucky_on", "<_layer>luckyitem", "<_text>card_lucky_on"}) if (!plus) show(this, name, false);
    // The special skill panel.
    engine::Node* holder = getControl("<layer>special");
    // The panel is a layout of its own placed in the holder. Without a holder it isn't created,
    // and the rest of the card is still shown.
    CCZqUILayerEx* special = holder ? CCZqUILayerEx::simpleUI("spr/dictionary_pop.zqspr", "chacard_info_3") : nullptr;
    if (special) {
        holder->removeAllChildren();
        holder->addChild(special);
        const bool has = items->GetSpecialSkillUID(grade, type) >= 1;
        if (has) {
            if (auto* layer = dynamic_cast<CCZqLayer*>(special->getControl("<_layer>icon3")))
                cUtil::SetCharacterSkillImage(layer, type, grade, engine::Callback<engine::Node*, void*>(), CHARACTER_SKILL_ORDER_SECOND);
            if (CCZqFont* font = special->getControlAsCCZqFont("<_text>icon3"))
                cUtil::SetCharacterSkillText(font, type, grade, items->GetCharacterTypeMaxLevelExp(grade, type), CHARACTER_SKILL_ORDER_SECOND);
        }
        // The same on and off scheme as above, but the controls belong to the panel, so they are
        // looked up there and not on the popup.
        for (const char* name : {"<scene>s+_bg_03_off", "<_text>icon3_off", "<_scene>icon3_off"}) if (has) show(special, name, false);
        for (const char* name : {"<scene>s+_bg_03", "<_text>icon3", "<_layer>icon3"}) if (!has) show(special, name, false);
    }
    return true;
}

void cWorldTourCharacterInfoPoup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    worldtour::clickSound();
    if (is(name, "<btn>closeBtn") || is(name, "<btn>close")) close(this);
}

// ---- reset effect (139) ----

cWorldTourResetEffectPopup* cWorldTourResetEffectPopup::node() {
    auto* popup = new cWorldTourResetEffectPopup;
    return made(popup, popup->initPopup());
}

// Plays the clock once and closes itself when it ends, so the popup needs no further call from
// outside.
bool cWorldTourResetEffectPopup::initPopup() {
    if (!load(this, "reset_eft_pop", false, kPopupOpenActionType_None)) return false;
    CCZqSprite* clock = worldtour::playIn(getControl("<layer>clock_eft_ani"), "clock_eft", false);
    // When the clock can't be played, closing is put off to an action. This method runs inside
    // node(), before the popup has been returned or added to a scene, so it can't be closed right
    // here.
    if (clock) clock->playEndTarget(this, &cWorldTourResetEffectPopup::callbackEndResetEffect);
    else runAction(engine::CallFunc::create([this] { callbackEndResetEffect(nullptr); }));
    return true;
}

void cWorldTourResetEffectPopup::callbackEndResetEffect(engine::Node*) { close(this); }

void cWorldTourResetEffectPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>close") || is(name, "<btn>closeBtn")) close(this);
}
