// The family's owned furniture with its buff counts, the furniture texts and preview, and the
// family missions with the settle timer.
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/Furniture/cFurnitureSlot.h"
#include "cFamilyHomeScene.h"
#include "cFamilyManager.h"
#include "cFurnitureInfoPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "ui/Text/UiText.h"

namespace {
// The PlayStatus of a mission under way; only such missions count as playing or can set the settle
// timer.
constexpr int kPlayInProgress = 1;
// The PlayStatus for which the step count is reported as 0.
constexpr int kPlayRewarded = 3;
// The only mission type whose expiry is considered for the settle timer.
constexpr int kTimedMissionType = 3;
// Together with the manager as target this names the timer, so scheduling and unscheduling must
// use the same key.
const char* const kSettleTimerKey = "family_mission_settle";

// Copies a fixed-size char field that may fill its whole array without a terminator. The scan
// stops at the bound, so an 8-byte field holding 8 characters gives all 8 and reads nothing beyond
// them.
std::string fixedText(const char* bytes, size_t bound) { return std::string(bytes, strnlen(bytes, bound)); }
RondelItemManager* items() { return cGlobal::sharedClass()->getRondelItemManager(); }
int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }

// The text of a buff key with the buff row's values filled in, by the buff manager.
std::string buffText(const _BUFF_SYSTEM_DATA_INFO& row, const std::string& key) {
    return cBuffSystemManager::sharedClass()->getBuffInfoText(&row, ZqString(key.c_str())).str();
}
}  // namespace

// ---- furniture ----

void cFamilyManager::setFurnitureList(const std::map<int, stFurniture>& list) {
    // A received entry replaces the stored one of the same id; an empty list changes nothing.
    for (const auto& entry : list) m_mapFurniture[entry.first] = entry.second;
}

// Copies the entry into the map, adding it or overwriting the one of the same id, so the caller's
// struct need not outlive the call.
void cFamilyManager::updateFurniture(const stFurniture* furniture) {
    if (!furniture) return;
    const int id = furniture->iFurnitureID;
    m_mapFurniture[id] = *furniture;
}

// Returns a pointer into the map, or null for a piece the family does not own. Changes made
// through it alter the stored entry. Adding other pieces leaves the pointer valid, but erasing
// this one would not.
stFurniture* cFamilyManager::getInventoryFurniture(int id) {
    auto it = m_mapFurniture.find(id);
    return it == m_mapFurniture.end() ? nullptr : &it->second;
}

// The end time is exclusive: a buff ending at 500 is active at 499 and no longer at 500. A piece
// that is not owned has no active buff.
bool cFamilyManager::getIsActiveFurnitureBuff(int id) {
    const stFurniture* owned = getInventoryFurniture(id);
    if (!owned) return false;
    const int64_t end = owned->iBuffEndTime;  // 32-bit wire time, compared in 64 bits
    return end > serverNow();
}

// Only clears the installed flag. The piece stays in the owned list with its buff data, and an
// unknown id is ignored.
void cFamilyManager::uninstallFurniture(int id) {
    if (stFurniture* owned = getInventoryFurniture(id)) owned->bInstallHome = 0;
}

void cFamilyManager::setFurnitureBuffCount(const std::map<int, stGetBuffCount>& counts) {
    // emplace keeps an entry that is already stored, unlike updateBuffCount, which overwrites it.
    for (const auto& entry : counts) m_mapBuffCount.emplace(entry.first, entry.second);
}

void cFamilyManager::updateBuffCount(const stGetBuffCount* count) {
    if (!count) return;
    const int id = count->iFurnitureID;
    m_mapBuffCount[id] = *count;
}

// Returns a copy, so changing it does not touch the stored count. An unknown id gives a default
// entry rather than an error.
stGetBuffCount cFamilyManager::getBuffCountInfo(int id) const {
    auto it = m_mapBuffCount.find(id);
    return it == m_mapBuffCount.end() ? stGetBuffCount{} : it->second;
}

// The key is a layout id, not a furniture id; setPreviewFamilyFurniture shows how one is derived
// from the other. The pointer refers into the data manager's table and is null for an unknown id.
const _stFamilyFurnitureLayout* cFamilyManager::getFurnitureLayout(int layoutId) const {
    const auto& table = cDataFileManager::sharedClass()->getFamilyFurnitureLayoutList();
    auto it = table.find(layoutId);
    return it == table.end() ? nullptr : &it->second;
}

std::string cFamilyManager::getFurnitureName(int id) const {
    const RondelItemManager* table = items();
    const FAMILY_FURNITURE_INFO* row = table ? table->GetFamilyFurnitureInfo(id) : nullptr;
    if (!row) return std::string();
    // The row holds a text key rather than the name itself, so it is looked up before it is
    // returned.
    return uitext::text(fixedText(row->cFurnitureName, sizeof row->cFurnitureName));
}

std::string cFamilyManager::getFurnitureBuffTypeDesc(int id) const {
    const RondelItemManager* table = items();
    const FAMILY_FURNITURE_INFO* row = table ? table->GetFamilyFurnitureInfo(id) : nullptr;
    if (!row) return std::string();
    // The text keys do not follow the order of the types: type 2 takes v66_1049 and type 3 takes
    // v66_1048. Other types have no description.
    switch (row->iBuffActiveType) {
        case 1:
            return uitext::text("v66_1047");
        case 2:
            return uitext::text("v66_1049");
        case 3:
            return uitext::text("v66_1048");
        default:
            return std::string();
    }
}

// Builds the description in two passes: the buff manager fills in the buff row's values, then the
// count placeholders are replaced here. With useRowValues the current counts equal the limits,
// which describes the piece without the family's progress.
std::string cFamilyManager::getFurnitureBuffDesc(int id, bool useRowValues) {
    const RondelItemManager* table = items();
    const FAMILY_FURNITURE_INFO* row = table ? table->GetFamilyFurnitureInfo(id) : nullptr;
    if (!row) return std::string();
    const std::string descKey = fixedText(row->cFurnitureDist, sizeof row->cFurnitureDist);
    // A piece without a buff has a plain description, so its key is looked up directly and no
    // placeholders are filled.
    if (row->iBuffID <= 0) return uitext::text(descKey);
    const _BUFF_SYSTEM_DATA_INFO* buff = table->GetBuffSystemData(row->iBuffID);
    if (!buff) return std::string();
    std::string text = buffText(*buff, descKey);
    const stFurniture* owned = getInventoryFurniture(id);
    // The family's own count is used only for an owned piece. With a limit of 10 and 4 in the
    // owned entry the text gets 4, but for a piece not owned, or with useRowValues, it gets 10.
    const int allCurrent = owned && !useRowValues ? static_cast<int>(owned->iBuffAllGetCnt) : static_cast<int>(row->iBuffAllGetCnt);
    STRINGUTIL::replace(text, "##GETALLCURRENT##", allCurrent);
    STRINGUTIL::replace(text, "##GETALLCOUNT##", static_cast<int>(row->iBuffAllGetCnt));
    STRINGUTIL::replace(text, "##GETALLMAX##", static_cast<int>(row->iBuffAllGetCnt));
    STRINGUTIL::replace(text, "##GETCOUNT##", static_cast<int>(row->iBuffUserGetCnt));
    STRINGUTIL::replace(text, "##GETMAX##", static_cast<int>(row->iBuffUserGetCnt));
    // The player's own count comes from the separate buff count map, not from the furniture entry.
    const int current = useRowValues ? static_cast<int>(row->iBuffUserGetCnt) : static_cast<int>(getBuffCountInfo(id).iGetBuffCount);
    STRINGUTIL::replace(text, "##GETCURRENT##", current);
    return text;
}

std::string cFamilyManager::getBuffName(int buffId) const {
    const RondelItemManager* table = items();
    const _BUFF_SYSTEM_DATA_INFO* row = table ? table->GetBuffSystemData(buffId) : nullptr;
    if (!row) return std::string();
    return buffText(*row, fixedText(row->BuffName, sizeof row->BuffName));
}

// Opens the furniture popup on a piece in the family home, with its row marked in the catalogue.
// It returns false if the home scene, the layout or the popup cannot be had. A missing catalogue
// row only leaves out the mark, and the result is still true.
bool cFamilyManager::setPreviewFamilyFurniture(int furnitureId) {
    auto* home = dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
    // Integer division drops the last three digits to get the layout id, so furniture 12003
    // belongs to layout 12, as do all ids from 12000 to 12999.
    const _stFamilyFurnitureLayout* layout = getFurnitureLayout(furnitureId / 1000);
    if (!home || !layout) return false;
    home->furnitureCommandProcess(furnitureId / 1000);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The earlier popup is closed first because the new one takes the same tag.
    popups->instantPopupCloseByTag(kTagFurnitureInfo, true);
    cFurnitureInfoPopup* popup = cFurnitureInfoPopup::node();
    if (!popup || !popup->initFurnitureInfoPopup(*layout, true)) return false;
    if (popups->instantPopupCurSceneAddChild(popup, kTagFurnitureInfo, true) == -1) return false;
    // The catalogue opens in place of the change buttons, its row of the piece marked.
    popup->showChangeList(true);
    CCZqUILayerEx* listUI = popup->getListUILayer();
    CCZqScrollLayer* list = listUI ? listUI->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    // The furniture id is used as a tag twice, on the list item and on the slot inside it, so both
    // lookups take the same number.
    engine::Node* cell = list ? list->getItemByTag(furnitureId) : nullptr;
    if (auto* row = cell ? dynamic_cast<cFurnitureSlot*>(cell->getChildByTag(furnitureId)) : nullptr)
        if (CCZqUILayerEx* ui = row->getSlotUI())
            if (engine::Node* mark = ui->getControl("<_scene>list_select")) mark->setVisible(true);
    // The selection is stored before the two refreshes, so they run with the new piece already
    // selected.
    cGlobal::sharedClass()->setSelectItemInfoUID(furnitureId);
    popup->updateSelectedChangeList();
    popup->updateFurnitureInfoByChangeList();
    return true;
}

// ---- family missions ----

void cFamilyManager::InsertFamilyMission(const FAMILY_MISSION_PLAY_INFO& info) {
    // One record is kept per mission code, and a later one replaces the earlier.
    const int code = info.MissionCD;
    m_mapFamilyMission[code] = info;
}

// The pointer refers into the map and ends with clearFamilyMissionData, so it should not be kept
// across that call.
const FAMILY_MISSION_PLAY_INFO* cFamilyManager::getFamilyMissionInfo(int missionCD) const {
    auto it = m_mapFamilyMission.find(missionCD);
    return it == m_mapFamilyMission.end() ? nullptr : &it->second;
}

void cFamilyManager::clearFamilyMissionData() {
    // The account's play records of these missions go with them.
    if (!m_mapFamilyMission.empty()) {
        cMissionManager* missions = cMissionManager::sharedClass();
        // The codes are read from the map, so this loop must run before the map is cleared.
        for (const auto& entry : m_mapFamilyMission) missions->deleteMissionData(entry.first);
    }
    m_mapFamilyMission.clear();
}

// A record counts only if the item tables also know its mission; one in progress with an unknown
// code is passed over.
bool cFamilyManager::checkPlayingFamilyMission() const {
    const RondelItemManager* table = items();
    if (!table) return false;
    for (const auto& entry : m_mapFamilyMission)
        if (entry.second.PlayStatus == kPlayInProgress && table->GetMission(entry.second.MissionCD)) return true;
    return false;
}

// Sets a single timer for the soonest expiry among the timed missions in progress. With server
// time 1000 and expiries at 1300 and 1120 it fires after 120 seconds.
void cFamilyManager::checkMostEarlyFamMissionScheduled() {
    const RondelItemManager* table = items();
    if (m_mapFamilyMission.empty() || !table) return;
    int64_t earliest = 0;
    bool found = false;
    for (const auto& entry : m_mapFamilyMission) {
        const FAMILY_MISSION_PLAY_INFO& info = entry.second;
        if (info.PlayStatus != kPlayInProgress) continue;
        const _MISSION* row = table->GetMission(info.MissionCD);
        if (!row || row->MissionType != kTimedMissionType) continue;
        const int64_t expire = info.ExpireTime;
        // The found flag lets the first expiry replace the starting 0. A bare comparison would
        // keep 0 as the minimum for ordinary times.
        if (!found || expire < earliest) earliest = expire;
        found = true;
    }
    const int64_t now = serverNow();
    if (!found || earliest <= now) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Removing the pending timer first means that a new call replaces it with one for the present
    // earliest expiry.
    scheduler->unschedule(kSettleTimerKey, this);
    m_settleTimerArmed = true;
    // The callback runs once, after the delay. It captures a bare this, so the manager must
    // outlive the timer or unschedule it under this key.
    scheduler->schedule([this](float dt) { requestServerCheckFamilyMission(dt); }, this, 0, 0,
                        static_cast<float>(earliest - now), false, kSettleTimerKey);
}

// Runs when the timer fires and asks the server to settle the missions; the elapsed time is not
// used. It removes the timer and clears the flag itself, so a direct call also cancels a pending
// one.
void cFamilyManager::requestServerCheckFamilyMission(float) {
    engine::Director::getInstance()->getScheduler()->unschedule(kSettleTimerKey, this);
    m_settleTimerArmed = false;
    cNet::sharedClass()->SendCS_FAMILY_MISSION_ACCRUE_RING();
}

// Counts the steps that have a target. Null info, a rewarded mission or a missing table row gives
// 0.
int cFamilyManager::getFamilyMissionMaxItemCount(const FAMILY_MISSION_PLAY_INFO* info) const {
    const RondelItemManager* table = items();
    if (!info || info->PlayStatus == kPlayRewarded || !table) return 0;
    const _MISSION* row = table->GetMission(info->MissionCD);
    if (!row) return 0;
    // Type 2 missions always use step group 1, while the others use the group of the record's day.
    // A type 3 mission on day 4 reads group 4, and targets of 5, 0 and 2 there give a count of 2.
    const int group = row->MissionType == 2 ? 1 : info->DayNo;
    int count = 0;
    const auto range = table->GetMissionSteps(info->MissionCD, group);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.AchieveCount != 0) ++count;
    return count;
}
