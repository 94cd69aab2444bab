/*
 * Builds the mission popup: a row of tabs, one for each mission type that has missions, and under
 * it the content of the selected type as a list, a chain list, a bingo board or the family panel.
 * updateTab tears down and rebuilds tabs and background, then updateMission fills that background
 * with slots. The two share m_selectTab, m_firstSequence and m_bingoTab, which updateTab sets
 * before it calls updateMission. Layers are not kept as pointers but found again by tag or control
 * name, so a method called after a tab change works on what is there now or does nothing. Rewards,
 * bingo lines and refusals then refresh single slots, which they find by the step number given
 * while filling.
 */
#include "cMissionPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Family/Mission/cFamilyMissionPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "cBingoReward.h"
#include "cItemMissionLayer.h"
#include "cMissionInfoSlot.h"
#include "cMissionRewardPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOutGameScript.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
using namespace MissionManagerDefine;
constexpr const char* kMissionFile = "spr/mission.zqspr";
constexpr const char* kLobbyBgFile = "spr/lobby_bg.zqspr";
constexpr float kCountdownInterval = 0.1f;
// Indexed by mission type. Index 0 stands for no type chosen and has no tab, so loops over the
// types start at MISSION_TYPE_DAILY. updateTab derives the layout and button names from these
// strings, so the "tab_" prefix must stay four characters long.
constexpr const char* kTabNames[MISSION_TYPE_MAX] = {
    "",  "tab_day_mission", "tab_week_mission", "tab_month_mission", "tab_return_limit_mission",
    "tab_new_limit_mission", "tab_limit_mission", "tab_all_limit_mission", "tab_item_mission", "tab_family_mission"};
// The chain groups by shown state: the position in this list, -1 for others.
constexpr int kChainGroupStates[5] = {STATE_CHAIN_REWARD_READY, STATE_REWARD_READY, STATE_PROGRESS,
                                      STATE_CHAIN_PROGRESS, STATE_FINISH};

using uilayout::isCommand;
// Copies a fixed-size table field that may fill its whole array without a terminator; strnlen
// keeps the read inside the array.
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
using uitext::text;
using uilayout::show;
using uilayout::setLabel;
void setNumber(CCZqUILayerEx* layer, const char* name, int value) {
    if (cImgNumber* number = layer ? layer->getControlAsImgNumber(name) : nullptr)
        number->SetNumber(ZqString(std::to_string(value).c_str()), 0, false, nullptr, false);
}
// Pads to at least two digits and never cuts: 5 gives "05" and 123 gives "123".
std::string two(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
    return b;
}
cMissionManager* missions() { return cMissionManager::sharedClass(); }
cSceneBase* currentSceneBase() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return dynamic_cast<cSceneBase*>(scenes->getCurScene());
}
// Used by updateTab as the z-order of the selected tab, not as a displayed number. A negative
// family count is taken as zero.
int bannerMissionCount() {
    return std::max(0, missions()->getFamilyMissionCount()) + static_cast<int>(missions()->getActiviteMission().size());
}
}  // namespace

// The scene's new piece-store mark is off while the popup is open (a forced hide) and comes back
// when it leaves (the unforced check, which shows it again in the lobby).
cMissionPopup::cMissionPopup() {
    if (cSceneBase* scene = currentSceneBase()) scene->SetNewPieceStoreOpenUI(true);
}

cMissionPopup* cMissionPopup::node() {
    auto* popup = new cMissionPopup();
    // Without its layout the popup is still a made layer (init runs first): it holds no tab content.
    popup->initWithMultiSceneOfFile(kLobbyBgFile, "mission_top", true, static_cast<ePopupOpenActionType>(8));
    if (cSceneBase* scene = currentSceneBase()) scene->closeWebView();
    popup->setTypePopupEx(static_cast<enTYPE_CCZQPOPUPEX>(2));
    popup->setCommandTarget(popup, &cMissionPopup::OnCommand);
    popup->adjustUINodeToPivot(true);
    popup->autorelease();
    // Has to follow the layout load, because updateTab looks up the "<layer>tab_N" places by
    // control name.
    popup->createUI();
    // Has a counterpart in OnCommand: both the back and the exit button call removeFamilyChatBtn
    // before they leave.
    cFamilyManager::sharedClass()->addFamilyChatBtn(popup);
    return popup;
}

void cMissionPopup::onExit() {
    // The countdown schedules itself again on each run, so it has to be stopped here when the
    // popup leaves the scene.
    unschedule(&cMissionPopup::updateDayMissionTime);
    if (cSceneBase* scene = currentSceneBase()) scene->SetNewPieceStoreOpenUI(false);
    CCZqPopupEx::onExit();
}

// Key code 6 acts as a press of the back button and goes through OnCommand, so the sound, the
// script handover and the closing steps stay the same for both. The event is stopped before the
// reconnect check, so during a reconnect the key is swallowed and does not reach later listeners.
void cMissionPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    if (event) event->stopPropagation();
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    OnCommand(this, const_cast<char*>("<btn>lobbyBack"));
}

// Opens on the type and chain of the mission completed last. A type of 0 leaves the choice to
// setFirstSetting.
void cMissionPopup::createUI() {
    cMissionManager* m = missions();
    const int type = m->getCompletedMissionType();
    updateTab(type, m->getMissionFirstOrFinalSequence(m->find(type, m->getLastCompleteMission()), true));
}

// Falls back to the popup itself when there is no layout, so callers can add and remove children
// without a null check.
engine::Node* cMissionPopup::layoutRoot() const {
    engine::Node* ui = getUINode();
    return ui ? ui : const_cast<cMissionPopup*>(this);
}

// Null while the family tab is selected, since updateTab removes the old background and adds only
// the family panel. The list, bingo and countdown methods go through here and so do nothing on
// that tab.
CCZqUILayerEx* cMissionPopup::getTabBG() const {
    engine::Node* content = getMissionLayer();
    return content ? dynamic_cast<CCZqUILayerEx*>(content->getChildByTag(kTabBgTag)) : nullptr;
}

// The board is a child of the tab background, not of the popup, so removing the background takes
// the board and its slots with it.
CCZqUILayerEx* cMissionPopup::getBingoLayer() const {
    CCZqUILayerEx* bg = getTabBG();
    return bg ? dynamic_cast<CCZqUILayerEx*>(bg->getChildByTag(kBingoLayerTag)) : nullptr;
}

// A tag of -1 returns the named control itself; another tag returns that control's direct child.
engine::Node* cMissionPopup::getBingoLayerChildByTag(const char* name, int tag) const {
    CCZqUILayerEx* bingo = getBingoLayer();
    engine::Node* control = bingo ? bingo->getControl(name) : nullptr;
    if (!control || tag == -1) return control;
    return control->getChildByTag(tag);
}

engine::Node* cMissionPopup::getBottle() const {
    CCZqUILayerEx* bg = getTabBG();
    engine::Node* bottle = bg ? bg->getControl("<layer>famliy_bottle") : nullptr;
    return bottle ? bottle->getChildByTag(kBottleTag) : nullptr;
}

cFamilyMissionPopup* cMissionPopup::getFamilyPopupTag() const {
    engine::Node* content = getMissionLayer();
    return content ? dynamic_cast<cFamilyMissionPopup*>(content->getChildByTag(kFamilyPanelTag)) : nullptr;
}

void cMissionPopup::updateBuffUI() {
    if (cFamilyMissionPopup* panel = getFamilyPopupTag()) panel->updateBuffUI(false);
}

CCZqScrollLayer* cMissionPopup::getMissionList() const {
    CCZqUILayerEx* bg = getTabBG();
    return bg ? bg->getControlAsCCZqScrollLayer("<scroll>scroll_layer_mission") : nullptr;
}

// Fills in the type only when it is 0. The order of preference is the last completed type, the
// family tab if a play entry has status 2, the first type with missions, and then the family tab
// if there is any play entry. It can still leave 0 when nothing exists.
void cMissionPopup::setFirstSetting(int& type) {
    if (type != 0) return;
    cMissionManager* m = missions();
    type = m->getCompletedMissionType();
    if (type != 0) return;
    const auto& plays = m->getMissionPlayMap();
    if (std::any_of(plays.begin(), plays.end(), [](const auto& e) { return e.second.PlayStatus == 2; })) {
        type = MISSION_TYPE_FAMILY;
        return;
    }
    for (int t = MISSION_TYPE_DAILY; t <= MISSION_TYPE_FAMILY; ++t)
        if (m->getMissionCount(t, -1) != 0) {
            type = t;
            return;
        }
    type = plays.empty() ? 0 : MISSION_TYPE_FAMILY;
}

// Stacks the tabs so that overlaps fall away from the selected one: rising on its left, falling on
// its right. With selected 3 and banner 9, tabs 1 to 5 get 2, 3, 9, 8 and 7.
int cMissionPopup::tabZOrder(int k, int selected, int banner) {
    if (k < selected) return 2 + (k - 1);
    if (k == selected) return banner;
    return banner - (k - selected);
}

// Rebuilds the whole popup content for one type and returns whether there is any tab to show. A
// firstSequence of 0 lets updateMission choose where to start.
bool cMissionPopup::updateTab(int type, int64_t firstSequence) {
    cMissionManager* m = missions();
    m->setBingoDirection(false);
    engine::Node* content = getMissionLayer();
    if (content) content->removeChildByTag(kTabBgTag);
    engine::Node* root = layoutRoot();
    // The off layers are tagged with their type and the on layers with type + 10, so clearing 0 to
    // 19 drops both sets. A tag range changed below must be changed here too, or old tabs pile up.
    for (int tag = 0; tag < 20; ++tag) root->removeChildByTag(tag);
    // A type outside the table becomes 0, which setFirstSetting reads as "choose one", and
    // kTabNames is never indexed with it.
    if (type < 0 || type >= MISSION_TYPE_MAX) type = 0;
    setFirstSetting(type);
    std::vector<int> tabs;
    for (int t = MISSION_TYPE_DAILY; t <= MISSION_TYPE_FAMILY; ++t)
        if (m->getMissionCount(t, -1) != 0) tabs.push_back(t);
    if (type == 0 && !tabs.empty()) type = tabs.front();
    const int banner = bannerMissionCount();
    const int selectedSlot =
        static_cast<int>(std::find(tabs.begin(), tabs.end(), type) - tabs.begin()) + 1;  // past the end when absent
    for (size_t i = 0; i < tabs.size(); ++i) {
        const int t = tabs[i];
        // Tabs are packed from the left, so the place comes from the position in the list and not
        // from the type. With types 1, 3 and 8 present, type 8 sits in "<layer>tab_3".
        const int k = static_cast<int>(i) + 1;
        engine::Node* slot = getControl(("<layer>tab_" + std::to_string(k)).c_str());
        const engine::Vec2 at = slot ? slot->getPosition() : engine::Vec2::ZERO;
        const std::string name = kTabNames[t];
        if (CCZqUILayerEx* on = CCZqUILayerEx::simpleUI(kMissionFile, name.c_str())) {
            on->setPosition(at);
            on->setVisible(t == type);
            root->addChild(on, banner + 2, t + 10);
        }
        if (CCZqUILayerEx* off = CCZqUILayerEx::simpleUI(kMissionFile, (name + "_off").c_str())) {
            off->setPosition(at);
            off->setVisible(t != type);
            // Drops "tab_" from the name: "tab_day_mission" gives "<btn>day_mission_off". The
            // button's tag carries the mission type, which is how OnTabCommand knows what was
            // pressed.
            const std::string button = "<btn>" + name.substr(4) + "_off";
            if (engine::Node* press = off->getControl(button.c_str())) press->setTag(t);
            off->setCommandTarget(this, &cMissionPopup::OnTabCommand);
            root->addChild(off, tabZOrder(k, selectedSlot, banner), t);
        }
    }
    // These three must be set before updateMission runs: it branches on m_bingoTab, and the
    // countdown it starts looks for a mission of type m_selectTab.
    m_selectTab = type;
    m_firstSequence = firstSequence;
    m_bingoTab = m->getBingoMission(type) != nullptr;
    if (type != MISSION_TYPE_FAMILY && content) {
        // The item type is tested first, so it keeps its own background even if a bingo mission
        // were found for it.
        const char* bgName = type == MISSION_TYPE_ITEM ? "item_mission_bg" : m_bingoTab ? "bingo_bg" : "event_bg";
        if (CCZqUILayerEx* bg = CCZqUILayerEx::simpleUI(kLobbyBgFile, bgName)) {
            bg->setCommandTarget(this, &cMissionPopup::OnCommand);
            content->addChild(bg, 0, kTabBgTag);
            if (m_bingoTab)
                if (CCZqUILayerEx* board = CCZqUILayerEx::simpleUI(kMissionFile, "bingo_mission")) {
                    board->setCommandTarget(this, &cMissionPopup::OnBingoCommand);
                    bg->addChild(board, 0, kBingoLayerTag);
                }
        }
    }
    if (content) content->removeChildByTag(kFamilyPanelTag);
    if (type == MISSION_TYPE_FAMILY) {
        cFamilyMissionPopup* panel = cFamilyMissionPopup::node();
        // The panel is attached only after its own setup succeeds. On failure the tab row stays
        // and the content is left empty.
        if (panel && panel->initFamilyMissionPopup() && content) content->addChild(panel, 0, kFamilyPanelTag);
    } else {
        updateMission(type, firstSequence, true);
    }
    m->updateMissionSystem(false);
    // This part of the background is shown only when no type has missions.
    show(getTabBG(), "<scene>mission_bg", tabs.empty());
    return !tabs.empty();
}

// Fills the current background with slots for one type. refreshCategory matters only on the item
// tab: true rebuilds the strip of chains, false leaves it as it is while another chain is picked.
void cMissionPopup::updateMission(int type, int64_t firstSequence, bool refreshCategory) {
    cMissionManager* m = missions();
    cMissionManager::MissionMap* map = m->getMission(type);
    if (type != MISSION_TYPE_ITEM) {
        // Without a given start, the first mission in map order is taken, but only if it has no
        // predecessor; otherwise firstSequence stays 0.
        if (firstSequence == 0 && map && !map->empty()) {
            const cMission* first = map->begin()->second.get();
            if (first->getBeferSequence() <= 0) firstSequence = first->getSequence();
        }
    } else if (refreshCategory) {
        // Passed by reference: when nothing is selected yet, the call puts the first chain of the
        // sorted strip here, and the list below is built from it.
        updateItemMissionCategory(firstSequence);
    }
    m_firstSequence = firstSequence;
    CCZqUILayerEx* bg = getTabBG();
    CCZqScrollLayer* list = getMissionList();
    // Done before the map check, so a type without missions also loses the rows of the previous
    // fill.
    if (list) list->removeAllItems();
    if (bg && !map) {
        setLabel(bg, "<text>info1", "");
        setLabel(bg, "<_text>info2", "");
        show(bg, "<scene>bg_time", false);
        return;
    }
    if (!map) return;
    const cMission* firstShown = nullptr;
    if (m_bingoTab) {
        CCZqUILayerEx* board = getBingoLayer();
        const std::vector<int> cells = m->getBingoMissionVec(type);
        for (size_t b = 1; b <= cells.size(); ++b) {
            cMission* cell = m->find(type, cells[b - 1]);
            // The step is the board position, starting at 1, and matches the "<layer>N" holder.
            // rewardCompleted later uses that step to find the cell again. A cell without a
            // mission gets no step, but its code still goes to the slot.
            if (cell) cell->setStep(static_cast<int>(b));
            engine::Node* holder = board ? board->getControl(("<layer>" + std::to_string(b)).c_str()) : nullptr;
            cMissionInfoSlot* slot = cMissionInfoSlot::node();
            if (holder && slot && slot->initMission(cell, static_cast<int>(b), true, cells[b - 1])) holder->addChild(slot);
            if (!firstShown) firstShown = cell;
        }
        if (cMission* bingo = m->getBingoMission(type)) {
            // The count is read with the client line flag off. playBingoLines reads it again with
            // the flag on and compares the two.
            bingo->setClientBingoLine(false);
            setNumber(board, "<imgNum>num", bingo->getBingoCount());
            if (engine::Node* info = board ? board->getControl("<layer>info") : nullptr) {
                cMissionInfoSlot* slot = cMissionInfoSlot::node();
                if (slot && slot->initBingoMissionInfo()) info->addChild(slot, 0, cMissionInfoSlot::kTagBingoInfo);
            }
            engine::Node* rewardHolder = board ? board->getControl("<layer>reward") : nullptr;
            CCZqUILayerEx* rewards = rewardHolder ? CCZqUILayerEx::simpleUI(kMissionFile, "bingo_reward") : nullptr;
            if (rewards) {
                rewards->setCommandTarget(this, &cMissionPopup::OnBingoCommand);
                rewardHolder->addChild(rewards, 0, kBingoRewardTag);
                const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
                // For a bingo mission, the first reward item field holds the key of its reward
                // group.
                const auto* group = tables ? tables->FindBingoRewardGroup(bingo->getInfo()->REWARD_ITEM[0]) : nullptr;
                CCZqScrollLayer* rows = rewards->getControlAsCCZqScrollLayer("<scroll>list");
                if (group && rows)
                    for (const BINGO_COMPLETE_REWARD& row : *group) {
                        cBingoReward* line = cBingoReward::node();
                        // Tagged with the number of lines the row asks for, so playBingoLines can
                        // fetch a row by line count.
                        if (line && line->initReward(bingo, row)) rows->addItemWithTag(line, row.bingoAcheiveCnt);
                    }
            }
        }
    } else {
        const bool item = type == MISSION_TYPE_ITEM;
        std::vector<cMission*> shown;
        if (item) {
            cMission* walk = m->find(firstSequence);
            // The chain: its first mission, then each mission whose previous one was listed.
            while (walk && shown.size() < map->size()) {
                shown.push_back(walk);
                // Each step scans the whole map, and if two missions name the same predecessor,
                // the later one in map order is followed. The size limit on the loop ends the walk
                // even if the predecessor links form a circle.
                cMission* next = nullptr;
                for (auto& entry : *map)
                    if (entry.second->getBeferSequence() == walk->getSequence()) next = entry.second.get();
                walk = next;
            }
        } else {
            for (auto& entry : *map) shown.push_back(entry.second.get());
        }
        int focus = 1;
        for (size_t i = 0; i < shown.size(); ++i) {
            cMission* mission = shown[i];
            // Item chains count from 0 and other lists from 1. The number is both the mission's
            // step and the row's tag, and nextUpdateMission relies on tag 0 being the first row of
            // a chain.
            const int index = item ? static_cast<int>(i) : static_cast<int>(i) + 1;
            mission->setStep(index);
            cMissionInfoSlot* slot = cMissionInfoSlot::node();
            if (list && slot && slot->initMission(mission, index, false, -1)) list->addItemWithTag(slot, index);
            const int state = mission->getState();
            // There is no break, so the last mission in progress or ready for its reward wins.
            // With states finished, ready and in progress on a normal tab, focus ends at 3.
            if (state == STATE_PROGRESS || state == STATE_REWARD_READY) focus = index;
            if (!firstShown) firstShown = mission;
        }
        if (list)
            if (auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByTag(focus))) cUtil::MoveSlotLogic(row, list);
    }
    if (type != MISSION_TYPE_ITEM) {
        if (bg && bg->getControl("<scene>bg_time")) show(bg, "<scene>bg_time", true);
        else if (engine::Node* time = getBingoLayerChildByTag("<text>time2", -1)) time->setVisible(true);
        // Called directly to show the time at once and start the countdown. It must come after the
        // time box is made visible, because it stops when the box is hidden.
        updateDayMissionTime(0);
    }
    std::string info = text(type == MISSION_TYPE_DAILY ? "v58_1115" : "v58_1116");
    const cMission::stMissionDescription* description = firstShown ? firstShown->getDescription() : nullptr;
    if (description) {
        const std::string key = field(description->tabInfoTextKey, sizeof description->tabInfoTextKey);
        // A key of "-1" in the table means no text of its own, so the default for the type stays.
        if (key != "-1") info = text(key.c_str());
    }
    setLabel(bg, "<text>info1", info);
}

// Turns seconds into text, in days from 24 hours up and with seconds below that. 93784 seconds
// fill in day 1 (padded to three places), hour 02 and minute 03; 3725 seconds give 01, 02 and 05.
// Negative time is shown as zeros.
std::string cMissionPopup::remainingTimeText(int64_t r) {
    const int64_t hours = std::max<int64_t>(0, r / 3600);
    const int64_t minutes = std::max<int64_t>(0, (r / 60) % 60);
    std::string out;
    if (hours > 23) {
        const int64_t days = hours / 24;
        // From 365 days on a fixed text is used, without any number.
        if (days >= 365) return text("v64_gs0001");
        out = text("v61_gs0005");
        char day[24];
        std::snprintf(day, sizeof day, "%3lld", static_cast<long long>(days));
        ReplaceAll(out, "##Day##", day);
        ReplaceAll(out, "##Hour##", two(hours % 24));
        ReplaceAll(out, "##Min##", two(minutes));
        return out;
    }
    out = text("v58_1117");
    ReplaceAll(out, "##Hour##", two(hours));
    ReplaceAll(out, "##Min##", two(minutes));
    ReplaceAll(out, "##Sec##", two(std::max<int64_t>(0, r % 60)));
    return out;
}

// Writes the remaining time and schedules itself again. It unschedules first, so a direct call
// from updateMission cannot leave a second timer, and each early return leaves the countdown
// stopped until the next fill.
void cMissionPopup::updateDayMissionTime(float) {
    unschedule(&cMissionPopup::updateDayMissionTime);
    CCZqUILayerEx* bg = getTabBG();
    if (!bg) return;
    engine::Node* timeBox = bg->getControl("<scene>bg_time");
    if ((timeBox && !timeBox->isVisible()) || !cGlobal::sharedClass()->getRondelItemManager()) return;
    cMissionManager* m = missions();
    int64_t r = 0;
    for (int64_t sequence : m->getActiviteMission()) {
        const cMission* mission = m->find(sequence);
        // The first active mission of the selected type gives the end time for the whole tab. If
        // there is none, r stays 0 and the text shows no time left.
        if (mission && mission->getType() == m_selectTab) {
            r = mission->getInfo()->END_DATETIME - cGlobal::sharedClass()->getServerTime();
            break;
        }
    }
    const std::string shown = remainingTimeText(r);
    // The list background has its own time text; the bingo tab shows the time on its board
    // instead.
    if (bg->getControl("<_text>info2")) setLabel(bg, "<_text>info2", shown);
    else if (auto* time = dynamic_cast<CCZqFont*>(getBingoLayerChildByTag("<text>time2", -1))) time->setText(shown.c_str());
    schedule(&cMissionPopup::updateDayMissionTime, kCountdownInterval);
}

// Rebuilds the strip with one entry for each open chain. The argument goes both ways: 0 is
// replaced by the first chain after sorting, and it is set to 0 when there is no chain.
void cMissionPopup::updateItemMissionCategory(int64_t& selected) {
    CCZqUILayerEx* bg = getTabBG();
    CCZqScrollLayer* strip = bg ? bg->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr;
    if (strip) {
        strip->setVisible(true);
        strip->removeAllItems();
    }
    struct Chain {
        int group, order;
        int64_t when, sequence;
    };
    std::vector<Chain> chains;
    cMissionManager* m = missions();
    if (cMissionManager::MissionMap* items = m->getMission(MISSION_TYPE_ITEM))
        for (auto& entry : *items) {
            const cMission* mission = entry.second.get();
            // A chain is represented by its first mission, and it is left out until that mission
            // is past STATE_OPEN.
            if (!mission->isItemMisionFirst() || mission->getState() <= STATE_OPEN) continue;
            const int state = mission->getState();
            const int* at = std::find(std::begin(kChainGroupStates), std::end(kChainGroupStates), state);
            // The position in the state list becomes the sort group: STATE_REWARD_READY gives 1
            // and STATE_FINISH gives 4. An unlisted state gives -1 and so sorts ahead of the rest.
            const int group = at == std::end(kChainGroupStates) ? -1 : static_cast<int>(at - kChainGroupStates);
            const cMission::stMissionDescription* d = mission->getDescription();
            // Chains with a reward waiting, and those in group -1, are ordered by end time, so the
            // one ending soonest comes first. The others go by start time.
            const int64_t when = group <= 1 ? mission->getInfo()->END_DATETIME : mission->getInfo()->START_DATETIME;
            chains.push_back({group, d ? d->chainOrder : 0, when, mission->getSequence()});
        }
    // Compares group, then chain order, then time. The stable sort keeps map order for full ties,
    // so the strip does not shuffle between two builds.
    std::stable_sort(chains.begin(), chains.end(), [](const Chain& a, const Chain& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        return a.when < b.when;
    });
    if (chains.empty()) {
        selected = 0;
        return;
    }
    if (selected == 0) selected = chains.front().sequence;
    for (const Chain& c : chains) {
        cItemMissionLayer* layer = cItemMissionLayer::node();
        if (!layer) continue;
        layer->InitItemMission(this, c.sequence, c.sequence == selected);
        if (strip) strip->addItem(layer);
    }
}

void cMissionPopup::updateItemMission(int64_t sequence) {
    CCZqUILayerEx* bg = getTabBG();
    CCZqScrollLayer* strip = bg ? bg->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr;
    if (!strip || sequence == m_firstSequence) return;
    // Saved first, because updateMission overwrites m_firstSequence. Only the old and the new
    // chain entry are then set up again, and the rest of the strip stays untouched.
    const int64_t previous = m_firstSequence;
    updateMission(MISSION_TYPE_ITEM, sequence, false);
    for (int i = 0; i < strip->getItemCount(); ++i)
        if (auto* chain = dynamic_cast<cItemMissionLayer*>(strip->getItemByIndex(i))) {
            if (chain->getSequence() == sequence) chain->InitItemMission(this, sequence, true);
            else if (chain->getSequence() == previous) chain->InitItemMission(this, previous, false);
        }
}

// Starts the completion animation on the slot with this step. On a bingo tab the holder's children
// are searched by type, since cell slots are added without a tag; otherwise the list row is found
// by tag.
void cMissionPopup::rewardCompleted(int step) {
    engine::Node* cell = nullptr;
    if (m_bingoTab) cell = getBingoLayerChildByTag(("<layer>" + std::to_string(step)).c_str(), -1);
    cMissionInfoSlot* slot = nullptr;
    if (cell)
        for (engine::Node* child : cell->getChildren())
            if ((slot = dynamic_cast<cMissionInfoSlot*>(child))) break;
    if (!slot)
        if (CCZqScrollLayer* list = getMissionList()) slot = dynamic_cast<cMissionInfoSlot*>(list->getItemByTag(step));
    if (slot) slot->buildCompleteAni();
}

void cMissionPopup::nextUpdateMission(int step) {
    CCZqUILayerEx* bg = getTabBG();
    if (CCZqScrollLayer* strip = bg ? bg->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr)
        for (int i = 0; i < strip->getItemCount(); ++i)
            if (auto* chain = dynamic_cast<cItemMissionLayer*>(strip->getItemByIndex(i)))
                if (chain->isSelected()) chain->UpdateMission();
    CCZqScrollLayer* list = getMissionList();
    if (!list) return;
    if (auto* slot = dynamic_cast<cMissionInfoSlot*>(list->getItemByTag(step))) slot->updateMissionInfo();
    // Only item chains go on to the next mission. With 4 rows and step 2, rows 0 and 3 are
    // refreshed and row 3 is scrolled to; with step 3 no row has tag 4, so only row 0 is
    // refreshed.
    if (m_bingoTab || m_selectTab != MISSION_TYPE_ITEM || list->getItemCount() < step + 1) return;
    if (auto* first = dynamic_cast<cMissionInfoSlot*>(list->getItemByTag(0))) first->updateItemMissionFirstSlot();
    if (auto* next = dynamic_cast<cMissionInfoSlot*>(list->getItemByTag(step + 1))) {
        next->updateMissionInfo();
        cUtil::MoveSlotLogic(next, list);
    }
}

// Moves the selection mark to one cell. The mark is set on the looks for several states, not just
// the visible one, and a step that matches no cell clears them all.
void cMissionPopup::updateSelectBingoMission(int step) {
    CCZqUILayerEx* board = getBingoLayer();
    if (!board) return;
    for (int b = 1; b <= 9; ++b) {
        engine::Node* holder = board->getControl(("<layer>" + std::to_string(b)).c_str());
        if (!holder) continue;
        for (engine::Node* child : holder->getChildren())
            if (auto* slot = dynamic_cast<cMissionInfoSlot*>(child))
                for (int tag : {1, 2, 4, 5, 6})
                    show(slot->getLook(tag), "<_scene>select", slot->getIndex() == step);
    }
}

void cMissionPopup::playBingoLines(int type) {
    cMission* bingo = missions()->getBingoMission(type);
    CCZqUILayerEx* board = getBingoLayer();
    if (!bingo || !board) return;
    // Must be read before the flag below is set, since the difference between the two counts tells
    // whether the last cell completed a line.
    const int before = bingo->getBingoCount();
    bingo->setClientBingoLine(true);
    engine::Node* lineLayer = board->getControl("<layer>bingo_line_effect");
    for (int line = 1; line <= MAX_BINGO; ++line) {
        if (!bingo->checkBingoLine(line) || !lineLayer) continue;
        CCZqSprite* effect =
            CCZqSprite::spriteMultiSceneWithFile(kMissionFile, ("bingo_bingo_eft_" + std::to_string(line)).c_str());
        if (!effect) continue;
        lineLayer->removeChildByTag(line + 7);
        effect->aniSetPlayLoop(false);
        // The first line effect to finish ends the whole show: onBingoLineEnd clears all three
        // effect layers, including lines still playing.
        effect->playEndTarget(this, &cMissionPopup::onBingoLineEnd);
        effect->playAnimation();
        lineLayer->addChild(effect, 3, line + 7);
    }
    const int after = bingo->getBingoCount();
    bingo->setClientBingoLine(false);
    // No line was gained, so the number, the achievement effect and the reward rows stay as they
    // are. The flag has already been put back by then.
    if (after <= before) return;
    setNumber(board, "<imgNum>num", after);
    if (engine::Node* numLayer = board->getControl("<layer>bingo_num_eft"))
        if (CCZqUILayerEx* num = CCZqUILayerEx::simpleUI(kMissionFile, "bingo_num_eft")) {
            setNumber(num, "<imgNum>num", after);
            if (CCZqSprite* sprite = num->GetMainSpr()) {
                sprite->aniSetPlayLoop(false);
                sprite->playAnimation();
            }
            numLayer->addChild(num);
        }
    if (engine::Node* achieve = board->getControl("<layer>bingo_effect"))
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "Bingo_achieve_eft")) {
            effect->aniSetPlayLoop(false);
            effect->playAnimation();
            achieve->addChild(effect, 4, 7);
        }
    engine::Node* holder = getBingoLayerChildByTag("<layer>reward", kBingoRewardTag);
    auto* rewards = dynamic_cast<CCZqUILayer*>(holder);
    CCZqScrollLayer* rows = rewards ? rewards->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    // Rows are looked up by line count, both ends included: going from 1 to 3 lines updates rows
    // 1, 2 and 3. A count without a reward row is skipped.
    if (rows)
        for (int lines = before; lines <= after; ++lines)
            if (auto* row = dynamic_cast<cBingoReward*>(rows->getItemByTag(lines))) row->update(true);
}

void cMissionPopup::onBingoLineEnd(engine::Node*) {
    missions()->setBingoDirection(false);
    clearBingoEffects();
}

void cMissionPopup::clearBingoEffects() {
    CCZqUILayerEx* board = getBingoLayer();
    if (!board) return;
    for (const char* name : {"<layer>bingo_effect", "<layer>bingo_line_effect", "<layer>bingo_num_eft"})
        if (engine::Node* layer = board->getControl(name)) layer->removeAllChildren();
}

// Puts the slots back to what the missions now say: list rows, bingo cells and the info slot. The
// direction flag is cleared here because no line animation will end to do it.
void cMissionPopup::onRewardRefused() {
    missions()->setBingoDirection(false);
    auto redraw = [](engine::Node* holder) {
        if (!holder) return;
        for (engine::Node* child : holder->getChildren())
            if (auto* slot = dynamic_cast<cMissionInfoSlot*>(child)) slot->updateMissionInfo();
    };
    if (CCZqScrollLayer* list = getMissionList())
        for (int i = 0; i < list->getItemCount(); ++i)
            if (auto* slot = dynamic_cast<cMissionInfoSlot*>(list->getItemByIndex(i))) slot->updateMissionInfo();
    for (int b = 1; b <= 9; ++b) redraw(getBingoLayerChildByTag(("<layer>" + std::to_string(b)).c_str(), -1));
    if (auto* info = dynamic_cast<cMissionInfoSlot*>(getBingoLayerChildByTag("<layer>info", cMissionInfoSlot::kTagBingoInfo)))
        if (cMission* mission = info->getMission()) info->updateBingoMissionInfo(mission, false);
}

void cMissionPopup::checkRewardPopup(int kind, bool oncePerTime) {
    // With oncePerTime false, as the reward buttons pass it, CheckOpenTime is not called at all
    // and the popup may open each time.
    if (oncePerTime && !cGlobal::sharedClass()->CheckOpenTime("MISSION_REWARD_POPUP")) return;
    std::string scene;
    if (m_bingoTab) {
        const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
        const int group = missions()->getBingoRewardGroup(m_selectTab);
        const auto* rows = tables && group ? tables->FindBingoRewardGroup(group) : nullptr;
        // On a bingo tab the first row of the reward group names the popup scene. If the tab, the
        // group or the name is missing, null is passed instead.
        if (rows && !rows->empty()) scene = field(rows->front().rewardPop, sizeof rows->front().rewardPop);
    }
    cMissionRewardPopup* popup = cMissionRewardPopup::node();
    if (!popup || !popup->initMissionReward(static_cast<eTargetUser>(kind), scene.empty() ? nullptr : scene.c_str(), oncePerTime)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMissionRewardPopup, true);
}

void cMissionPopup::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // While the out-game script layer is active, the script gets the command and the popup does
    // not act on it. The tab and bingo handlers simply drop theirs in that state.
    if (cOutGameScript::get().getIsOutGameLayer()) {
        const char* name = static_cast<const char*>(command);
        CScriptMgr::sharedClass()->OnCommand(node, name, name ? static_cast<int>(std::strlen(name)) : 0);
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (isCommand(command, "<btn>lobbyBack")) {
        cFamilyManager::sharedClass()->removeFamilyChatBtn();
        closePopup(nullptr);
        missions()->reorderChildMission();
    } else if (isCommand(command, "<btn>lobbyExit")) {
        cFamilyManager::sharedClass()->removeFamilyChatBtn();
        cSceneManager* scenes = cSceneManager::sharedClass();
        const SCENE scene = scenes->getCurSceneID();
        // In the lobby or a room the popup lies over the scene, so leaving means closing popups;
        // from another scene the exit button changes to the lobby.
        if (scene == SCENE_LOBBY || scene == SCENE_ROOM) {
            if (!popups->checkShowAllOrderPopup(scene)) popups->endPopup();
            else popups->removeAllInstantPopup();
        } else {
            scenes->ChangeScene(SCENE_LOBBY);
        }
    } else if (isCommand(command, "<btn>mission_reward")) {
        checkRewardPopup(missions()->getUserAttendKind(), false);
    }
}

void cMissionPopup::OnTabCommand(engine::Node* node, void*) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (cOutGameScript::get().getIsOutGameLayer() || !node) return;
    // The tag is the mission type set in updateTab. The 0 makes the new tab choose its own first
    // mission.
    updateTab(node->getTag(), 0);
}

void cMissionPopup::OnBingoCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (cOutGameScript::get().getIsOutGameLayer()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (isCommand(command, "<btn>bingo_tip")) {
        CCZqPopupEx* tip = CCZqPopupEx::simplePopup(kMissionFile, "bingo_tip", false, kPopupOpenActionType_Default);
        if (!tip) return;
        tip->enableAutoCloseByTouch(false, true);
        // The tip shares this handler, so its close button comes back here as "<btn>btn_close" and
        // the tip is removed by its tag.
        tip->setCommandTarget(this, &cMissionPopup::OnBingoCommand);
        popups->instantPopupCurSceneAddChild(tip, tagPOPMGR_instant_BingoMissionTip, false);
    } else if (isCommand(command, "<btn>reward_tip")) {
        checkRewardPopup(missions()->getUserAttendKind(), false);
    } else if (isCommand(command, "<btn>btn_close")) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_BingoMissionTip);
    }
}

void cMissionPopup::showRewardNotice(const stREWARD_RESULT_TYPE* row) {
    if (!row) return;
    // Works on a copy, so nothing below depends on the caller's row staying alive.
    const stREWARD_RESULT_TYPE r = *row;
    // The local name hides the text() helper in this method, which is why the string table is read
    // directly.
    std::string text = cStringTable::sharedClass()->getText(r.iResultType == 1 ? "v68_1005" : "v68_1004").str();
    const std::string name = cUtil::SetIconName(nullptr, r.stockID, -1, r.CurrencyType, r.CurrencyValue);
    // The name is put in by plain replacement and not by printf, so a percent sign in it does no
    // harm.
    ReplaceAll(text, "%s", name);
    showNotice(text.c_str(), true, true);
}

void cMissionPopup::showNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    showEventNotice(text ? text : "", closeOnOutsideTouch, autoClose);
}

// Shows one notice at a time: an earlier one is removed by tag first. Returns null when the layout
// cannot be built or the popup manager refuses it with a negative result.
CCZqResizablePopupEx* cMissionPopup::showEventNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE);
    CCZqResizablePopupEx* notice =
        CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "guide_1", false, kPopupOpenActionType_VerticalScaleIn);
    if (!notice) return nullptr;
    notice->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    notice->resizeWithText(text ? text : "", nullptr);
    if (popups->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_Event_NOTICE, false) < 0) return nullptr;
    // The three-second timer runs on the notice itself and removes it by tag, so the callback
    // holds no pointer to it.
    if (autoClose)
        notice->runAction(engine::Sequence::create(
            engine::DelayTime::create(3.0f),
            engine::CallFunc::create([] { cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE); }),
            nullptr));
    return notice;
}

// Asks the buff manager to check its direct info only if the item exists, has a positive buff code
// and that code has an entry; -1 means it has none.
void cMissionPopup::CheckBuffDirectInfo(int stockID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(stockID) : nullptr;
    if (!item) return;
    const int32_t buff = item->buffCD;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (buff > 0 && buffs->GetBuffDirectInfo(buff) != -1) buffs->CheckBuffDirectInfo();
}
