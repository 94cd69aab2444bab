// The family mission messages (8249 to 8253), handled in every scene: the family manager's and
// the mission manager's records first, then the open panel, when there is one.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "wire/MessageRoutes.h"
#include "FamilyMissionAnswers.h"
#include "cFamilyMissionInfoSlot.h"
#include "cFamilyMissionPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "ui/CCZqScrollLayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {

constexpr const char* kWho = "cFamilyMissionPopup";

RondelItemManager* tables() { return cGlobal::sharedClass()->getRondelItemManager(); }
cSceneBase* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }

void refreshLobbyButtons() {
    // Outside the lobby this does nothing, so the handlers can call it in whatever scene a message
    // arrives.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_LOBBY) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(currentScene())) lobby->UpdateMenuButton();
}

// Serves the messages whose body is a single record. The bytes are copied into the caller's
// struct, so the record does not depend on the message buffer or its alignment. On false *out is
// untouched and the caller drops the message.
bool readRecord(const char* what, char* body, int length, FAMILY_MISSION_PLAY_INFO* out) {
    CCommMsg msg;
    void* p = nullptr;
    if (!msg.GetBody(body, length) || !msg.TakeData(&p, static_cast<int>(sizeof *out))) {
        engine::logError("%s: %s does not fit its %d body bytes; dropped", kWho, what, length);
        return false;
    }
    std::memcpy(out, p, sizeof *out);
    return true;
}

// Every step of the record's day takes the target of the family's level from its reward row.
void applyLevelTargets(RondelItemManager* items, const FAMILY_MISSION_PLAY_INFO& record) {
    const int level = record.Level;
    const int code = record.MissionCD;
    const int day = record.DayNo;
    // The step numbers are gathered first, so no iterator of the range is in use while
    // SetMissionItemAchieveCount changes the tables.
    std::vector<int> steps;
    auto range = items->GetMissionSteps(code, day);
    for (auto it = range.first; it != range.second; ++it) steps.push_back(it->second.SeqNo);
    for (int seq : steps) {
        const stFAMILY_MISSION_REWARD* reward = items->GetFamilyMissionReward(code, day, seq);
        if (!reward) continue;
        // The test follows the reward lookup, so a mission without reward rows is not reported.
        // The first bad level is logged and ends the function, which keeps it to one log line per
        // record.
        if (level < 1 || level > FAMILY_MISSION_LEVEL_COUNT) {
            engine::logError("%s: mission %d has family level %d, outside 1 to %d; its targets stay", kWho, code,
                             level, FAMILY_MISSION_LEVEL_COUNT);
            return;
        }
        // Levels count from 1 and the array from 0: level 3 reads Levels[2].
        const int32_t target = reward->Levels[level - 1].TargetCount;
        items->SetMissionItemAchieveCount(code, day, seq, target);
    }
}

void onList(char* body, int length) {
    CSC_FAMILY_MISSION_LIST msg;
    if (!msg.GetBody(body, length)) {
        engine::logError("%s: mission list does not fit its %d body bytes; dropped", kWho, length);
        return;
    }
    RondelItemManager* items = tables();
    cMissionManager* missions = cMissionManager::sharedClass();
    // These guards stand before the clear, so a list that cannot be handled leaves the old family
    // records in place.
    if (!items || !currentScene() || !missions) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->clearFamilyMissionData();
    for (int i = 0; i < msg.GetCount(); ++i) {
        FAMILY_MISSION_PLAY_INFO record{};
        // An unreadable record ends the loop; those before it stay stored.
        if (!msg.GetAt(i, &record)) break;
        family->InsertFamilyMission(record);
        missions->checkMissionData(cFamilyMissionPopup::toPlayInfo(record));
        applyLevelTargets(items, record);
    }
    // Runs once after the loop, when the mission map has taken in the whole list.
    missions->checkDeleteMission();
    missions->updateMissionSystem(false);
    refreshLobbyButtons();
    if (!cFamilyMissionPopup::missionPopup()) return;
    if (cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel()) {
        const int tab = panel->getCurrentTab();
        // A tab whose mission is still listed is checked again under its own code, and the
        // placeholder tab looks for new missions. For a tab whose mission has left the list, -1 is
        // passed in place of the code.
        if (family->getFamilyMissionInfo(tab)) panel->checkUpdateTab(tab, true);
        else if (tab == cFamilyMissionPopup::kPlaceholderTab) panel->checkFamilyMissionUpdate();
        else panel->checkUpdateTab(-1, true);
    }
    family->checkMostEarlyFamMissionScheduled();
}

void onComplete(char* body, int length) {
    FAMILY_MISSION_PLAY_INFO record{};
    if (!readRecord("a completed step", body, length, &record)) return;
    // The family record is stored first, so whatever updateMissionComplete sets off already finds
    // the new state.
    cFamilyManager::sharedClass()->InsertFamilyMission(record);
    cFamilyMissionPopup::updateMissionComplete(cFamilyMissionPopup::toPlayInfo(record));
}

void onReward(char* body, int length) {
    CSC_FAMILY_MISSION_REWARD msg;
    if (!msg.GetBody(body, length)) {
        engine::logError("%s: a step's reward does not fit its %d body bytes; dropped", kWho, length);
        return;
    }
    const FAMILY_MISSION_PLAY_INFO record = msg.info;
    const int steps = cFamilyMissionPopup::chainStepCount(record.MissionCD);
    cFamilyManager::sharedClass()->InsertFamilyMission(record);
    // The mission map and the slots take the record before the bottle plays its effect.
    cFamilyMissionPopup::updateMissionReward(cFamilyMissionPopup::toPlayInfo(record));
    cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel();
    // chainStepCount gives 0 without tables or rows for the mission, and the bottle is then left
    // alone. On the last step the add effect leads on to the claim effect.
    if (panel && steps > 0) panel->updateBottleState(record, steps, false, cFamilyMissionPopup::isLastStep(record));
}

void onProgress(char* body, int length) {
    FAMILY_MISSION_PLAY_INFO record{};
    if (!readRecord("a mission's progress", body, length, &record)) return;
    cFamilyManager::sharedClass()->InsertFamilyMission(record);
    cFamilyMissionPopup::updateMissionSlot(cFamilyMissionPopup::toPlayInfo(record));
    // updateMissionSlot returns early when no panel is open, so the mission system is refreshed
    // here in either case.
    if (cMissionManager* missions = cMissionManager::sharedClass()) missions->updateMissionSystem(false);
}

void onDelete(char* body, int length) {
    CSC_FAMILY_MISSION_DELETE msg;
    if (!msg.GetBody(body, length)) {
        engine::logError("%s: the removed missions do not fit their %d body bytes; dropped", kWho, length);
        return;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    for (int i = 0; i < msg.GetCount(); ++i) {
        int32_t code = 0;
        if (!msg.GetAt(i, &code)) break;
        // The slots and the tab are updated while the family manager still holds the record, which
        // is dropped right after.
        cFamilyMissionPopup::updateMissionDelete(code);
        family->deleteFamilyMissionData(code);
    }
    cMissionManager* missions = cMissionManager::sharedClass();
    // The family records are already deleted at this point; without a scene just the refresh is
    // skipped.
    if (!currentScene() || !missions) return;
    missions->checkDeleteMission();
    missions->updateMissionSystem(false);
    refreshLobbyButtons();
    if (cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel()) panel->updateUI();
}

using Handler = void (*)(char*, int);
// Each row holds a message id, a body size and a handler. The list and delete messages vary in
// length with their count, so they give 2 here and their handlers check the rest through GetBody.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::CSC_FAMILY_MISSION_LIST, 2, &onList},
    {netid::SC_FAMILY_MISSION_COMPLETE, static_cast<int>(sizeof(FAMILY_MISSION_PLAY_INFO)), &onComplete},
    {netid::CSC_FAMILY_MISSION_REWARD, 4 + static_cast<int>(sizeof(FAMILY_MISSION_PLAY_INFO)), &onReward},
    {netid::SC_FAMILY_MISSION_PROGRESS, static_cast<int>(sizeof(FAMILY_MISSION_PLAY_INFO)), &onProgress},
    {netid::CSC_FAMILY_MISSION_DELETE, 2, &onDelete},
};
// A new row has to go in at its place by id, or the build stops here.
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

// The slots of the open panel's step list, from the first until the first item that is no slot.
template <class Fn>
void forEachSlot(cFamilyMissionPopup* panel, Fn fn) {
    CCZqScrollLayer* list = panel ? panel->getStepList() : nullptr;
    if (!list) return;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cFamilyMissionInfoSlot*>(list->getItemByIndex(i));
        // The callback returns true to go on and false to stop the walk.
        if (!slot || !fn(slot)) return;
    }
}

// Stores the record in the mission-play map and drops the expired ones: the open panel then, or
// null (also without a current scene or the mission manager, when nothing is stored).
cFamilyMissionPopup* storeRecord(const MISSION_PLAY_INFO& record) {
    cMissionManager* missions = cMissionManager::sharedClass();
    if (!currentScene() || !missions) return nullptr;
    missions->checkMissionData(record);
    missions->checkDeleteMission();
    return cFamilyMissionPopup::openPanel();
}

}  // namespace

void cFamilyMissionPopup::OnReceive(int id, char* body, int length) {
    // When Admit returns null, the message is dropped and no handler runs.
    if (const auto* route = netroute::Admit(kRoutes, kWho, id, body, length)) route->handler(body, length);
}

// Gives null both when nothing is open under the tag and when the popup there is of another type.
cMissionPopup* cFamilyMissionPopup::missionPopup() {
    return dynamic_cast<cMissionPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
}

cFamilyMissionPopup* cFamilyMissionPopup::openPanel() {
    cMissionPopup* popup = missionPopup();
    return popup ? popup->getFamilyPopupTag() : nullptr;
}

MISSION_PLAY_INFO cFamilyMissionPopup::toPlayInfo(const FAMILY_MISSION_PLAY_INFO& record) {
    // The struct starts zeroed, so fields without a source below are 0. The level, the accrued
    // rings and the last step key are not carried over; they stay with the family record.
    MISSION_PLAY_INFO play{};
    play.MissionCD = record.MissionCD;
    play.DayNo = record.DayNo;
    play.SeqNo = record.SeqNo;
    play.Accomplish = record.Accomplish;
    play.PlayStatus = record.PlayStatus;
    play.ExpireTime = record.ExpireTime;
    return play;
}

int64_t cFamilyMissionPopup::stepKey(int code, int day, int seq) {
    // Mission 1234, day 2, step 5 gives 12340205. Keys stay distinct while day and step are below
    // 100. The cast comes before the product, because from code 214749 on it would overflow a
    // 32-bit int.
    return static_cast<int64_t>(code) * 10000 + static_cast<int64_t>(day) * 100 + seq;
}

bool cFamilyMissionPopup::isLastStep(const FAMILY_MISSION_PLAY_INFO& record) {
    // Both parts are needed: the status must be finished, and the step must be the one that
    // LastStepKey names.
    return record.PlayStatus == MISSION_PLAY_STATUS_FINISHED &&
           stepKey(record.MissionCD, record.DayNo, record.SeqNo) == record.LastStepKey;
}

int cFamilyMissionPopup::chainStepCount(int code) {
    const RondelItemManager* items = tables();
    if (!items) return 0;
    auto range = items->GetMissionByMissionCD(code);
    return static_cast<int>(std::distance(range.first, range.second));
}

void cFamilyMissionPopup::updateMissionComplete(MISSION_PLAY_INFO record) {
    cSceneBase* scene = currentScene();
    cMissionManager* missions = cMissionManager::sharedClass();
    if (!scene || !missions) return;
    const std::vector<int>& held = missions->getExceptScenes();
    const int sceneId = cSceneManager::sharedClass()->getCurSceneID();
    // In a held scene the slide is not shown: the mission code is queued through
    // InsertShowSlideEffect and the record is stored. Elsewhere missionComplete takes the record
    // at once.
    if (std::find(held.begin(), held.end(), sceneId) != held.end()) {
        missions->InsertShowSlideEffect(record.MissionCD);
        missions->checkMissionData(record);
        return;
    }
    missions->updateSlideMission();
    missions->missionComplete(record);
}

void cFamilyMissionPopup::updateMissionReward(MISSION_PLAY_INFO record) {
    cFamilyMissionPopup* panel = storeRecord(record);
    if (!panel) return;
    // Without a tab background there are no slots to change, but the mission system and the lobby
    // buttons are still refreshed.
    if (panel->getTabBG()) {
        forEachSlot(panel, [&](cFamilyMissionInfoSlot* slot) {
            const _MISSION_ITEM& step = slot->getMissionItem();
            const int seq = step.SeqNo;
            const bool rewarded = record.PlayStatus == MISSION_PLAY_STATUS_FINISHED;
            // An unfinished record already points to the next step, so the rewarded one is SeqNo -
            // 1: with SeqNo 3, slot 2 plays the animation. A finished record has no next step, so
            // slot 3 plays it.
            if (step.MissionCD == record.MissionCD && seq == (rewarded ? record.SeqNo : record.SeqNo - 1))
                slot->buildCompleteAni();
            slot->setMissionPlayInfo(record);
            return true;
        });
    }
    // The manager needs no null check, since storeRecord returns a panel only when it exists.
    cMissionManager::sharedClass()->updateMissionSystem(false);
    refreshLobbyButtons();
}

void cFamilyMissionPopup::updateMissionSlot(MISSION_PLAY_INFO record) {
    cFamilyMissionPopup* panel = storeRecord(record);
    if (!panel) return;
    if (panel->getTabBG()) {
        forEachSlot(panel, [&](cFamilyMissionInfoSlot* slot) {
            slot->setMissionPlayInfo(record);
            slot->updateMissionInfo();
            return true;
        });
        // The notice appears only while the mission popup is on top, so it does not cover another
        // popup.
        if (cPopUpManager::sharedClass()->getTopInstantPopupTag() == tagPOPMGR_instant_cMissionPopup)
            panel->showNotice(cStringTable::sharedClass()->getText("v58_1118").c_str(), true, true);
    }
    cMissionManager::sharedClass()->updateSlideMission();
    refreshLobbyButtons();
}

void cFamilyMissionPopup::updateMissionDelete(int code) {
    cMissionManager* missions = cMissionManager::sharedClass();
    cMissionPopup* popup = missionPopup();
    if (!currentScene() || !missions || !popup) return;
    const MISSION_PLAY_INFO* known = missions->getMissionPlayInfo(code);
    if (!known) return;
    // A copy is taken because the calls below can change or remove the map entry that the pointer
    // refers to.
    MISSION_PLAY_INFO record = *known;
    cFamilyMissionPopup* panel = popup->getFamilyPopupTag();
    // Without a drawn tab there are no slots to clear, so the map entry is deleted directly.
    if (!panel || !panel->getTabBG()) {
        missions->deleteMissionData(code);
        return;
    }
    int walked = 0;
    forEachSlot(panel, [&](cFamilyMissionInfoSlot* slot) {
        // The walk stops at the first slot of another mission, so walked stays 0 when the list
        // shows a different one.
        if (slot->getMissionPlayInfo().MissionCD != code) return false;
        slot->deleteMissionInfo();
        ++walked;
        return true;
    });
    // The record goes back into the map marked as deleted; checkDeleteMission runs later, from
    // onDelete.
    record.PlayStatus = MISSION_PLAY_STATUS_DELETED;
    missions->checkMissionData(record);
    // The tab is checked again only if its slots were cleared.
    if (walked > 0) panel->checkUpdateTab(code, true);
}

void cFamilyMissionPopup::showCompletedMission(const MISSION_PLAY_INFO& record) {
    if (!getTabBG() || !getStepList()) return;
    // The leading slots of the completed mission take its record; at the first slot of another
    // mission the tab of that mission is checked again, with the notice for a daily one.
    forEachSlot(this, [&](cFamilyMissionInfoSlot* slot) {
        const int code = slot->getMissionPlayInfo().MissionCD;
        if (code == record.MissionCD) {
            slot->setMissionPlayInfo(record);
            return true;
        }
        const RondelItemManager* items = tables();
        if (const _MISSION* row = items ? items->GetMission(record.MissionCD) : nullptr) {
            // The tab comes from the slot's mission, while the row tested below belongs to the
            // completed one.
            checkUpdateTab(code, true);
            if (row->MissionType == 1) showNotice(cStringTable::sharedClass()->getText("v58_1118").c_str(), true, true);
        }
        // Stopping here keeps checkUpdateTab to one call and ends the walk over a list that the
        // call may have changed.
        return false;
    });
    // Runs after the walk even when no slot of another mission was found.
    nextUpdateMission();
}
