// The family mission panel: construction, its buttons, the tab choice and tab bar, the step list
// and the day countdown.
#include "cFamilyMissionPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "FamilyMissionUi.h"
#include "cFamilyMissionInfoSlot.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Mission/cItemMissionLayer.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using familymission::field;
using familymission::isCommand;
using familymission::kLobbyBgFile;
using familymission::kMissionFile;
using familymission::show;
using familymission::tables;
using familymission::text;

namespace {

// This tag is looked up on the panel itself. The tab layers also use small tags from 0 up, but
// they are children of the background, so the two sets don't clash.
constexpr int kBackgroundTag = 1;
constexpr float kCountdownInterval = 0.5f;
constexpr const char* kPlaceholderScene = "tab_family_mission_off";

// Negative values are printed as 0, which keeps an expired countdown from showing minus signs. The
// format must take exactly one long long, and 24 bytes hold any 64-bit value with its terminator.
std::string padded(const char* format, int64_t value) {
    char out[24];
    std::snprintf(out, sizeof out, format, static_cast<long long>(std::max<int64_t>(value, 0)));
    return out;
}

}  // namespace

// The flag is set on the current scene here and cleared in the destructor, which also runs when
// node() deletes a panel whose init failed.
cFamilyMissionPopup::cFamilyMissionPopup() {
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->SetNewPieceStoreOpenUI(true);
}

cFamilyMissionPopup::~cFamilyMissionPopup() {
    // At program end the scene manager may be gone before the panel: nothing is made again.
    cSceneManager* scenes = cSceneManager::peekSharedClass();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->SetNewPieceStoreOpenUI(false);
}

// Builds an empty, autoreleased panel, so the caller has to attach or retain it. The content comes
// only with initFamilyMissionPopup.
cFamilyMissionPopup* cFamilyMissionPopup::node() {
    auto* panel = new cFamilyMissionPopup();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool cFamilyMissionPopup::initFamilyMissionPopup() {
    CCZqUILayer* background = CCZqUILayer::simpleUI(kLobbyBgFile, "bg_family_mission");
    if (!background) return false;
    background->setCommandTarget(this, &cFamilyMissionPopup::OnCommand);
    // The background must be attached before updateUI, because the tab and step code finds it
    // through getTabBG and returns early without it.
    addChild(background, 0, kBackgroundTag);
    updateUI();
    cFamilyManager::sharedClass()->addFamilyChatBtn(this);
    return true;
}

CCZqUILayer* cFamilyMissionPopup::getTabBG() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kBackgroundTag)); }

CCZqScrollLayer* cFamilyMissionPopup::getStepList() const {
    CCZqUILayer* background = getTabBG();
    return background ? background->getControlAsCCZqScrollLayer("<scroll>scroll_layer_mission") : nullptr;
}

void cFamilyMissionPopup::updateUI() {
    // The tab pass ends in updateBG_UI, which hides the new mark, so checkItemMissionNew has to
    // run after it. OnTabCommand keeps the same order.
    checkUpdateTab(-1, true);
    LoadItemMissionList();
    checkItemMissionNew();
}

// A mission without a play record counts as not complete.
bool cFamilyMissionPopup::checkCompletMission(int code) {
    const MISSION_PLAY_INFO* record = cMissionManager::sharedClass()->getMissionPlayInfo(code);
    return record && record->PlayStatus == 2;
}

bool cFamilyMissionPopup::checkMissionDeleteState(int code) {
    const MISSION_PLAY_INFO* record = cMissionManager::sharedClass()->getMissionPlayInfo(code);
    return record && record->PlayStatus == MISSION_PLAY_STATUS_DELETED;
}

// ---- the tab choice ----

void cFamilyMissionPopup::sortMission(std::map<int, int>& order, std::set<int>& codes) const {
    // Not checked for null here: checkUpdateTab has already returned if the tables are missing.
    const RondelItemManager* items = tables();
    bool typeThree = false;
    for (const auto& entry : cMissionManager::sharedClass()->getMissionPlayMap()) {
        const _MISSION* row = items->GetMission(entry.first);
        if (!row) continue;
        // Noted before the status filter, since a type-3 mission in play at any status rules out
        // the placeholder tab.
        if (row->MissionType == 3) typeThree = true;
        // Missions with a status of 3 or more drop out, except those of category 1 or type 3,
        // which stay at any status.
        if (entry.second.PlayStatus < 3 || row->MissionCategory == 1 || row->MissionType == 3) {
            // emplace keeps the mission met first at a position. Another one with the same
            // TabDisplayOrder gets no tab, but its code still enters the set, so setFirstSetting
            // can choose it when it is complete.
            order.emplace(row->TabDisplayOrder, entry.first);
            codes.insert(entry.first);
        }
    }
    // The placeholder tab is only for family members who have no type-3 mission in play.
    if (typeThree || !cFamilyManager::sharedClass()->isFamilyMember()) return;
    for (const auto& entry : items->GetMissionMap()) {
        if (entry.second.MissionType != 3) continue;
        if (entry.second.TabDisplayOrder != 0) {
            // Unlike the emplace above, this replaces a mission already standing at that position.
            order[entry.second.TabDisplayOrder] = kPlaceholderTab;
            codes.insert(kPlaceholderTab);
        }
        // Only the first type-3 row is considered; if its position is 0, there is no placeholder
        // at all.
        break;
    }
}

int cFamilyMissionPopup::setFirstSetting(int requested, bool force, const std::map<int, int>& order,
                                         const std::set<int>& codes) const {
    // An explicit request is returned unchecked, even if it is not among the candidates. -1 asks
    // for a choice: the lowest position, or with force the lowest code that is complete. With
    // positions 1 → 205 and 2 → 103 the result is 205, but 103 if force is set and only 103 has
    // status 2.
    if (requested != -1) return requested;
    if (codes.empty()) return -1;
    int tab = order.empty() ? *codes.begin() : order.begin()->second;
    if (force)
        for (int code : codes)
            if (checkCompletMission(code)) return code;
    return tab;
}

// Chooses the tab and redraws everything that depends on it. Without the tables it returns 0 and
// leaves the panel as it was.
int cFamilyMissionPopup::checkUpdateTab(int requested, bool force) {
    if (!tables()) return 0;
    std::map<int, int> order;
    std::set<int> codes;
    sortMission(order, codes);
    const int tab = setFirstSetting(requested, force, order, codes);
    setFamilyBottle(getTabBG(), tab);
    // Must be set before updateMission: the countdown and updateBG_UI read the tab from this
    // member, not from an argument.
    m_currentTab = tab;
    setActiveTab(codes, tab, order);
    updateMission(tab);
    // Runs only when the panel chose the tab itself, not when a tab was tapped or named by the
    // caller.
    if (requested == -1) cMissionManager::sharedClass()->updateMissionSystem(false);
    if (checkMissionDeleteState(tab)) {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // Any earlier notice is taken down first, so repeated updates while the mission is still
        // marked deleted don't stack boxes.
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyMessageBox_Mission_DeleteInfo_Pop);
        if (cMessageBox* box =
                cMessageBox::ShowMessageBoxNotAddChild(6, "v60_1008", "", this, &cFamilyMissionPopup::OnCommandDeleteInfo))
            popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cFamilyMessageBox_Mission_DeleteInfo_Pop, true);
    }
    // Comes last because with tab -1 updateMission finds no record and leaves the time box alone;
    // this call then hides it.
    updateBG_UI();
    return tab;
}

void cFamilyMissionPopup::OnCommandDeleteInfo(engine::Node*, void* command) {
    if (!command) return;
    // The deleted missions must go before updateUI, or checkUpdateTab could choose one again and
    // reopen the notice.
    cMissionManager::sharedClass()->removeAllDeleteStateMission();
    updateUI();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyMessageBox_Mission_DeleteInfo_Pop);
}

void cFamilyMissionPopup::removeTabs() {
    CCZqUILayer* background = getTabBG();
    if (!background) return;
    // m_tabCount is one past the highest tag in use, not the number of layers, so tags skipped in
    // setActiveTab are covered too.
    for (int i = 0; i < m_tabCount; ++i) background->removeChildByTag(i);
    m_tabCount = 0;
}

void cFamilyMissionPopup::setActiveTab(const std::set<int>&, int tab, const std::map<int, int>& order) {
    removeTabs();
    CCZqUILayer* background = getTabBG();
    const RondelItemManager* items = tables();
    if (!background || !items) return;
    struct Entry {
        int code;
        std::string scene;
    };
    std::vector<Entry> entries;
    for (const auto& placed : order) {
        const _MISSION* row = items->GetMission(placed.second);
        // A code without a table row gets no tab, except the placeholder, which has its own fixed
        // scene.
        if (row) entries.push_back({placed.second, field(row->TabMultiName)});
        else if (placed.second == kPlaceholderTab) entries.push_back({placed.second, kPlaceholderScene});
    }
    const int count = static_cast<int>(entries.size());
    // The value count means that no entry matches the tab; every button then stays enabled.
    int selected = count;
    for (int i = 0; i < count; ++i)
        if (entries[static_cast<size_t>(i)].code == tab) selected = i;
    for (int i = 0; i < count; ++i) {
        const Entry& entry = entries[static_cast<size_t>(i)];
        char slotName[32];
        std::snprintf(slotName, sizeof slotName, "<layer>tab_%d", i + 1);
        // Entries beyond the tab slots present in the background are skipped.
        engine::Node* slot = background->getControl(slotName);
        CCZqUILayer* layer = slot ? CCZqUILayer::simpleUI(kMissionFile, entry.scene.c_str()) : nullptr;
        if (!layer) continue;
        std::string buttonName = entry.scene;
        // The button is named after its scene: "tab_family_mission_off" gives
        // "<btn>family_mission_off".
        if (buttonName.rfind("tab_", 0) == 0) buttonName = "<btn>" + buttonName.substr(4);
        int z = 1;
        if (auto* button = layer->getControlAsCCZqMenuItemSprite(buttonName.c_str())) {
            // The selected tab can't be tapped again. The stored code is what OnTabCommand reads
            // back to know which mission was meant.
            button->setEnabled(i != selected);
            button->setUserValue(entry.code);
            // Tabs overlap toward the selected one, with z falling off on both sides. With four
            // tabs and index 1 selected, the values are 2, 4, 3, 2.
            z = i == selected ? count : i < selected ? 2 + i : count - (i - selected);
        }
        layer->setCommandTarget(this, &cFamilyMissionPopup::OnTabCommand);
        layer->setPosition(slot->getPosition());
        background->addChild(layer, z, i);
        m_tabCount = i + 1;
    }
}

void cFamilyMissionPopup::OnTabCommand(engine::Node* sender, void*) {
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(sender);
    if (!button || !tables()) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    checkUpdateTab(static_cast<int>(button->getUserValue()), true);
    checkItemMissionNew();
}

void cFamilyMissionPopup::checkFamilyMissionUpdate() {
    // The current tab is kept unless a type-3 mission is in play, which takes over. That is how a
    // panel standing on the placeholder moves to the real mission.
    int tab = m_currentTab;
    const RondelItemManager* items = tables();
    if (!items) tab = -1;
    else
        for (const auto& entry : cMissionManager::sharedClass()->getMissionPlayMap()) {
            const _MISSION* row = items->GetMission(entry.first);
            if (row && row->MissionType == 3) {
                tab = entry.first;
                break;
            }
        }
    checkUpdateTab(tab, true);
}

void cFamilyMissionPopup::updateBG_UI() {
    CCZqUILayer* background = getTabBG();
    if (!background) return;
    show(background, "<scene>mission_bg", m_currentTab < 1 || m_currentTab == kPlaceholderTab);
    if (m_currentTab < 1) {
        show(background, "<scene>bg_time", false);
        show(background, "<text>info1", false);
    }
    show(background, "<_scene>new", false);
}

// ---- the step list ----

void cFamilyMissionPopup::stopCountdown() {
    unschedule(&cFamilyMissionPopup::updateDayMissionTime);
    m_countdownRunning = false;
}

void cFamilyMissionPopup::updateMission(int code) {
    // Stopped before any early return, so a timer started for the previous tab never runs on into
    // a tab without a countdown.
    stopCountdown();
    CCZqUILayer* background = getTabBG();
    const RondelItemManager* items = tables();
    if (!background || !items) return;
    show(background, "<scroll>scroll_layer", false);
    CCZqScrollLayer* list = background->getControlAsCCZqScrollLayer("<scroll>scroll_layer_mission");
    if (list) {
        list->setVisible(true);
        list->setScrollType(1);
        // Emptied before the lookups below, so a tab without a record or steps shows an empty list
        // instead of the previous mission's steps.
        list->removeAllItems();
    }
    const MISSION_PLAY_INFO* known = cMissionManager::sharedClass()->getMissionPlayInfo(code);
    if (!known) {
        // The placeholder has no record to count down to, so its time box is shown with an empty
        // text.
        if (code == kPlaceholderTab) {
            show(background, "<scene>bg_time", true);
            setMissionTimer("");
        }
        return;
    }
    // A copy, because DayNo may be changed below and the manager's record must keep its own value.
    // The slots are built from this copy.
    MISSION_PLAY_INFO play = *known;
    const _MISSION* row = items->GetMission(code);
    if (!row) return;
    const int type = row->MissionType;
    // Type 2 reads its steps from day 1, whatever day the record holds.
    if (type == 2) play.DayNo = 1;
    std::vector<_MISSION_ITEM> steps;
    auto range = items->GetMissionSteps(code, play.DayNo);
    for (auto it = range.first; it != range.second; ++it) steps.push_back(it->second);
    if (steps.empty()) return;
    if (type == 1 || type == 3) {
        show(background, "<scene>bg_time", true);
        // Called once directly so the time is right at once, not only after the first interval.
        updateDayMissionTime(0);
        schedule(&cFamilyMissionPopup::updateDayMissionTime, kCountdownInterval);
        m_countdownRunning = true;
    } else {
        show(background, "<scene>bg_time", false);
    }
    if (CCZqFont* info = background->getControlAsCCZqFont("<text>info1")) info->setText(text(field(row->TipMessage)).c_str());
    const bool family = cFamilyManager::sharedClass()->getFamilyMissionInfo(code) != nullptr;
    if (!list) return;
    cFamilyMissionInfoSlot* current = nullptr;
    {
        // The lock lives only in this block and is gone before the list is moved to the current
        // slot.
        CCZqScrollLock lock(list);
        for (const _MISSION_ITEM& step : steps) {
            cFamilyMissionInfoSlot* slot = cFamilyMissionInfoSlot::node();
            if (!slot || !slot->initMission(play, &step, family)) continue;
            list->addItem(slot);
            // If no step matches the record's SeqNo, current stays null and the list is not moved.
            if (step.SeqNo == play.SeqNo) current = slot;
        }
    }
    calcMissionSlotPos(current, list, 0);
}

// Redraws the existing slots in place and rebuilds nothing. The slots work from their own copies
// of the play record, so a new record must be set on them before this call.
void cFamilyMissionPopup::nextUpdateMission() {
    CCZqUILayer* background = getTabBG();
    if (!background) return;
    if (CCZqScrollLayer* chains = background->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category"))
        for (int i = 0; i < chains->getItemCount(); ++i) {
            auto* chain = dynamic_cast<cItemMissionLayer*>(chains->getItemByIndex(i));
            // The walk stops at the first item of another type, and after the one selected layer
            // has been updated.
            if (!chain) break;
            if (chain->isSelected()) {
                chain->UpdateMission();
                break;
            }
        }
    CCZqScrollLayer* list = getStepList();
    if (!list) return;
    cFamilyMissionInfoSlot* current = nullptr;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cFamilyMissionInfoSlot*>(list->getItemByIndex(i));
        if (!slot) continue;
        slot->updateMissionInfo();
        if (slot->getMissionPlayInfo().SeqNo == slot->getMissionItem().SeqNo) current = slot;
    }
    calcMissionSlotPos(current, list, 0);
}

void cFamilyMissionPopup::MoveMissionInfoSlotLogic(cFamilyMissionInfoSlot* slot, CCZqScrollLayer* list) {
    cUtil::MoveSlotLogic(slot, list);
}

void cFamilyMissionPopup::calcMissionSlotPos(cFamilyMissionInfoSlot* slot, CCZqScrollLayer* list, int) {
    if (slot) MoveMissionInfoSlotLogic(slot, list);
}

// ---- the countdown ----

std::string cFamilyMissionPopup::countdownText(int64_t s) {
    // Two texts are used, with and without days. 3725 seconds takes "v58_1117" with 01, 02 and 05;
    // 90061 seconds takes "v64_1335" with day 1, hour 1 padded by a space, then 01 and 01. A
    // negative input ends as all zeros through padded.
    const int64_t days = s / 86400;
    const bool underDay = days < 1;
    std::string line = text(underDay ? "v58_1117" : "v64_1335");
    ReplaceAll(line, "##Day##", padded("%lld", days));
    ReplaceAll(line, "##Hour##", padded(underDay ? "%02lld" : "%2lld", (s / 3600) % 24));
    ReplaceAll(line, "##Min##", padded("%02lld", (s / 60) % 60));
    ReplaceAll(line, "##Sec##", padded("%02lld", s % 60));
    return line;
}

void cFamilyMissionPopup::updateDayMissionTime(float) {
    const RondelItemManager* items = tables();
    if (!items) {
        stopCountdown();
        return;
    }
    // Stays 0 without a record or for other mission types; the difference below is then negative
    // and shows as zeros.
    int64_t end = 0;
    if (const MISSION_PLAY_INFO* record = cMissionManager::sharedClass()->getMissionPlayInfo(m_currentTab)) {
        const MISSION_PLAY_INFO play = *record;
        const _MISSION* row = items->GetMission(play.MissionCD);
        // The timer ends itself once the mission is marked deleted or has no row; the last text
        // stays on screen.
        if (play.PlayStatus == MISSION_PLAY_STATUS_DELETED || !row) {
            stopCountdown();
            return;
        }
        if (row->MissionType == 1 || row->MissionType == 3) end = play.ExpireTime;
    }
    // Worked out anew from the server time on each tick, so late or missed ticks add no drift.
    setMissionTimer(countdownText(end - cGlobal::sharedClass()->getServerTime()));
}

void cFamilyMissionPopup::setMissionTimer(const std::string& value) {
    CCZqUILayer* background = getTabBG();
    if (CCZqFont* timer = background ? background->getControlAsCCZqFont("<_text>info2") : nullptr)
        timer->setText(value.c_str());
}

// ---- buttons ----

void cFamilyMissionPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (isCommand(command, "<btn>lobbyBack")) {
        // Takes away the chat button that initFamilyMissionPopup added; both ways out of the panel
        // do this before leaving.
        cFamilyManager::sharedClass()->removeFamilyChatBtn();
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>lobbyExit")) {
        cFamilyManager::sharedClass()->removeFamilyChatBtn();
        cSceneManager* scenes = cSceneManager::sharedClass();
        const int id = scenes->getCurSceneID();
        // In scene 9 and in the lobby only the popup is ended; from any other scene the exit
        // changes to the lobby.
        if (id != 9 && id != SCENE_LOBBY) scenes->ChangeScene(SCENE_LOBBY);
        else cPopUpManager::sharedClass()->endPopup();
    } else if (isCommand(command, "<btn>mission_reward")) {
        checkRewordPopup(true);
    }
}

void cFamilyMissionPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    // Ignored while the scene manager reports a reconnect. Otherwise the key is sent as the back
    // button's command, so it takes the same path through OnCommand, with the sound and the chat
    // button's removal.
    if (static_cast<int>(key) != 6 || cSceneManager::sharedClass()->IsStayReconnected()) return;
    if (CCZqUILayer* background = getTabBG()) background->sendCommand("<btn>lobbyBack");
}
