/*
 * Holds the missions in maps by type, keyed by mission code, and matches them with the player's
 * progress, which may arrive before or after the mission itself. The update calls evaluate them,
 * turn fresh completions into waiting rewards and keep a list of the running and waiting missions,
 * from which the counts and the sorting work. That list stores sequences instead of pointers, so a
 * mission can leave its map without leaving a dangling entry. Family missions are kept apart as
 * play records, and the banner's slide requests go through a queue. What is drawn is left to
 * cMissionScreens.
 */
#include "cMissionManager.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

#include "shell/SceneID.h"
#include "model/GameRuleUtil.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "cMissionScreens.h"
#include "shell/cSceneNavigator.h"

namespace {
cMissionManager* s_instance = nullptr;
}

cMissionManager* cMissionManager::sharedClass() {
    // Built on first use, so a call after purgeSharedClass() starts again with a new, empty
    // manager. Pointers kept from before the purge are dead by then.
    if (!s_instance) s_instance = new cMissionManager;
    return s_instance;
}

void cMissionManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

// The family play records in m_missionPlay are not touched here. An attendance kind of -1 stands
// for not yet known, and the bingo look-ups return nothing until it is set.
void cMissionManager::clearMissions() {
    for (auto& missions : m_maps) missions.clear();
    std::memset(m_arrBingoMission, 0, sizeof m_arrBingoMission);
    m_userAttendKind = -1;
    m_nLastCompleteMission = 0;
    m_vecActiviteMission.clear();
    m_heldUserInfo.clear();
    // Scenes in which a completed family mission is only recorded.
    m_vecExceptScene = {0, 1, 2, 3, 5, 10, 11, 35, 24, 7, 25, 26, 27, 29, 28};
}

void cMissionManager::Init(int mode) {
    clearMissions();
    // The banner starts collapsed with no family rows; its queued requests are kept.
    m_mapFamilyDisplay.clear();
    m_nSlideAction = ACTION_IDLE;
    m_bDelayOutAction = false;
    m_bBingoDirection = false;
    // A mode of 0 resets the missions but keeps the description rows already loaded.
    if (mode) cMission::loadData();
    m_initMode = mode;
}

// The three attendance types share map 3, so code that looks into that map has to compare the
// mission's own type as well. Family and unknown types give -1, which must be tested before it is
// used as an index.
int cMissionManager::mapIndex(int type) {
    switch (type) {
    case MISSION_TYPE_DAILY: return 0;
    case MISSION_TYPE_WEEK: return 1;
    case MISSION_TYPE_MONTH: return 2;
    case MISSION_TYPE_QUIESCENCE:
    case MISSION_TYPE_NEW:
    case MISSION_TYPE_NORMAL: return 3;
    case MISSION_TYPE_ALL: return 4;
    case MISSION_TYPE_ITEM: return 5;
    default: return -1;
    }
}

cMissionManager::MissionMap* cMissionManager::getMission(int type) {
    const int index = mapIndex(type);
    return index < 0 ? nullptr : &m_maps[index];
}

// The result tells whether the record belongs to a mission type, not whether it was stored: a
// repeated code or a family record also returns true. A bingo record does both jobs, entering its
// code in the board table and then going into its map like the others.
bool cMissionManager::checkInsert(const _EVENT_INFO_CL* event) {
    if (!event) return false;
    const int type = GetMissionType(event->EVENT_SEQ);
    if (type == MISSION_TYPE_NONE) return false;
    const int32_t code = event->Mission;
    const int32_t target = event->ISQUIESCENCE;
    if (event->KIND == EVENT_KIND_BINGO_MISSION) {
        // The board has rows for the attendance kinds 0 to 3 and the types 1 to 9 only.
        if (target >= 0 && target < 4 && type >= MISSION_TYPE_DAILY && type <= MISSION_TYPE_FAMILY)
            m_arrBingoMission[target][type] = code;
        else engine::log("missions: bingo mission %d for attendance kind %d ignored", code, target);
    } else if (code == 1) {
        return true;
    }
    const int index = mapIndex(type);
    if (index < 0) return true;  // family missions arrive as play records
    MissionMap& missions = m_maps[index];
    // The first record of a code stays; a repeat does not refresh it, so a changed record needs
    // checkErase() first.
    if (missions.count(code)) return true;
    auto mission = std::make_unique<cMission>(static_cast<MISSION_TYPE>(type), event);
    // Progress that came before its mission is handed over now and then forgotten; later progress
    // finds the mission directly in checkUesrInfo().
    auto held = m_heldUserInfo.find({type, code});
    if (held != m_heldUserInfo.end()) {
        mission->setUesrInfo(&held->second);
        m_heldUserInfo.erase(held);
    }
    missions.emplace(code, std::move(mission));
    return true;
}

bool cMissionManager::checkUesrInfo(const _EVENT_USER_INFO_CL* info) {
    if (!info) return false;
    const int type = GetMissionType(info->EVENT_SEQ);
    if (type == MISSION_TYPE_NONE) return false;
    const int32_t code = info->Mission;
    if (cMission* mission = find(type, code)) mission->setUesrInfo(info);
    else if (mapIndex(type) >= 0) m_heldUserInfo[{type, code}] = *info;  // the latest waits for its mission
    return true;
}

// A linear search, because the maps are ordered by mission code and not by sequence.
cMission* cMissionManager::findInMap(int index, int64_t sequence) const {
    if (index < 0) return nullptr;
    for (const auto& entry : m_maps[index])
        if (entry.second->isEqual(sequence)) return entry.second.get();
    return nullptr;
}

// The sequence number itself gives the type and with it the one map to search.
cMission* cMissionManager::find(int64_t sequence) const {
    return findInMap(mapIndex(GetMissionType(sequence)), sequence);
}

cMission* cMissionManager::find(int type, int code) const {
    const int index = mapIndex(type);
    if (index < 0) return nullptr;
    auto it = m_maps[index].find(code);
    if (it == m_maps[index].end()) return nullptr;
    // Map 3 may hold a mission of another attendance type under this code, and that one must not
    // be returned.
    if (index == 3 && it->second->getType() != type) return nullptr;
    return it->second.get();
}

// Takes out the given sequence and also any entry whose mission is no longer in a map. The
// sequence is compared directly, so this works while the mission is still stored.
void cMissionManager::dropFromActive(int64_t sequence) {
    auto& active = m_vecActiviteMission;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [&](int64_t listed) { return listed == sequence || !find(listed); }),
                 active.end());
}

bool cMissionManager::checkErase(int64_t sequence) {
    // Family missions are refused because they have no map here; their records go through
    // checkDeleteMission() and removeAllDeleteStateMission().
    const int type = GetMissionType(sequence);
    if (type == MISSION_TYPE_NONE || type == MISSION_TYPE_FAMILY) return false;
    dropFromActive(sequence);
    MissionMap& missions = m_maps[mapIndex(type)];
    for (auto it = missions.begin(); it != missions.end();) {
        if (it->second->isEqual(sequence)) it = missions.erase(it);
        else ++it;
    }
    return true;
}

// In the first four maps a mission must match the kind exactly, so even target 0 is erased there
// when the kind is 2. The all and item maps are not filtered. With kind 2, an item mission with
// target 1 keeps its place in the map but leaves the active list, while one with target 0 stays in
// both.
void cMissionManager::setUserAttendKind(int kind) {
    if (kind == -1) return;
    m_userAttendKind = kind;
    for (int index : {0, 1, 2, 3}) {  // daily, week, month and the target-user types
        MissionMap& missions = m_maps[index];
        for (auto it = missions.begin(); it != missions.end();) {
            if (it->second->getIsquiecence() != kind) it = missions.erase(it);
            else ++it;
        }
    }
    auto& active = m_vecActiviteMission;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [&](int64_t sequence) {
                                    const cMission* mission = find(sequence);
                                    // The loop above may just have erased the mission, so its
                                    // entry goes too.
                                    if (!mission) return true;
                                    const int32_t target = mission->getIsquiecence();
                                    return target != kind && target != 0;
                                }),
                 active.end());
}

int cMissionManager::getMissionCount(int type, int chain) const {
    switch (type) {
    case MISSION_TYPE_DAILY:
    case MISSION_TYPE_WEEK:
    case MISSION_TYPE_MONTH:
    case MISSION_TYPE_ALL: return static_cast<int>(m_maps[mapIndex(type)].size());
    case MISSION_TYPE_QUIESCENCE:
    case MISSION_TYPE_NEW:
    case MISSION_TYPE_NORMAL: {
        const MissionMap& shared = m_maps[3];
        // The first entry's type stands for the whole shared map: if it differs from the type
        // asked for, the count is 0.
        if (shared.empty() || shared.begin()->second->getType() != type) return 0;
        return static_cast<int>(shared.size());
    }
    case MISSION_TYPE_ITEM: return getItemMissionCount(chain);
    case MISSION_TYPE_FAMILY: return getFamilyMissionCount();
    default: return 0;
    }
}

// A chain of -1 asks for the whole item map instead of a single chain.
int cMissionManager::getMissionAllCount() const {
    int count = 0;
    for (int type = 0; type <= 6; ++type) count += getMissionCount(type, -1);
    return count;
}

// The items are walked in code order, and one without a previous mission opens a new chain, so the
// codes of a chain must lie together. With 501 opening, 502 following and 510 opening, chain 1 has
// two missions and chain 2 has one.
int cMissionManager::getItemMissionCount(int chain) const {
    const MissionMap& items = m_maps[5];
    if (chain == -1) return static_cast<int>(items.size());
    int current = 0;
    int count = 0;
    for (const auto& entry : items) {
        if (entry.second->getBeferSequence() <= 0) ++current;
        if (current == chain) ++count;
    }
    return count;
}

// Chains count from 0 here. With 501 opening, 502 following and 510 opening, chain 0 runs from 501
// to 502. Its end is known when 510 is reached, which is why the previous mission is remembered.
int64_t cMissionManager::getItemMissionSequence(int chain, bool first) const {
    const MissionMap& items = m_maps[5];
    int current = -1;
    const cMission* last = nullptr;
    for (const auto& entry : items) {
        const cMission* mission = entry.second.get();
        if (mission->getBeferSequence() <= 0) {
            if (current == chain && !first) return last ? last->getSequence() : 0;
            ++current;
            if (current == chain && first) return mission->getSequence();
        }
        last = mission;
    }
    // The last chain has no opening mission after it, so its end is settled here. A chain that
    // does not exist gives 0.
    return current == chain && !first && last ? last->getSequence() : 0;
}

int64_t cMissionManager::getMissionFirstOrFinalSequence(const cMission* mission, bool first) const {
    if (!mission) return 0;
    if (mission->getType() == MISSION_TYPE_ITEM) {
        const int32_t code = mission->getUID();
        // Looks for the chain whose code range holds this mission and stops at the first chain
        // that cannot be found. The bound of 100 limits the search, which walks the item map again
        // for each chain.
        for (int chain = 0; chain < 100; ++chain) {
            const cMission* start = find(getItemMissionSequence(chain, true));
            const cMission* end = find(getItemMissionSequence(chain, false));
            if (!start || !end) break;
            if (start->getUID() <= code && code <= end->getUID())
                return first ? start->getSequence() : end->getSequence();
        }
        return 0;
    }
    const int index = mapIndex(mission->getType());
    if (index < 0 || m_maps[index].empty()) return 0;
    // Outside the item chains, first and last mean the lowest and highest mission code in the map.
    return first ? m_maps[index].begin()->second->getSequence() : m_maps[index].rbegin()->second->getSequence();
}

std::vector<int> cMissionManager::getBingoMissionVec(int type) const {
    // Before the server names the attendance kind there is no board to show.
    if (m_userAttendKind < 0 || m_userAttendKind > 3 || type < 0 || type >= MISSION_TYPE_MAX) return {};
    // The guard above is needed because both the kind and the type index the board table.
    const cMission* bingo = find(type, m_arrBingoMission[m_userAttendKind][type]);
    if (!bingo || !bingo->isBingo()) return {};
    const _EVENT_INFO_CL* info = bingo->getInfo();
    // Eight cells come from CONDITION and the ninth from CONDITION2, the same order in which
    // setClientBingoLine() gives them their bits.
    int32_t cells[9];
    std::memcpy(cells, info->CONDITION, sizeof info->CONDITION);
    cells[8] = info->CONDITION2[0];
    return std::vector<int>(cells, cells + 9);
}

cMission* cMissionManager::getBingoMission(int type) const {
    if (m_userAttendKind < 0 || m_userAttendKind > 3 || type < 0 || type >= MISSION_TYPE_MAX) return nullptr;
    cMission* bingo = find(type, m_arrBingoMission[m_userAttendKind][type]);
    return bingo && bingo->isBingo() ? bingo : nullptr;
}

int cMissionManager::getBingoRewardGroup(int type) const {
    if (m_userAttendKind < 0 || m_userAttendKind > 3 || type < 0 || type >= MISSION_TYPE_MAX) return 0;
    const cMission* bingo = find(type, m_arrBingoMission[m_userAttendKind][type]);
    // The first reward item of a board is the key of its reward group, the same one
    // cMission::update() looks up.
    return bingo && bingo->isBingo() ? bingo->getInfo()->REWARD_ITEM[0] : 0;
}

// Evaluates one map and returns the sequence of the last mission completed in this pass, or 0. If
// two complete together, both get their waiting state, but the first is not named in the result.
int64_t cMissionManager::update(int type) {
    MissionMap* missions = getMission(type);
    if (!missions) return 0;
    int64_t completed = 0;
    for (auto it = missions->begin(); it != missions->end();) {
        cMission* mission = it->second.get();
        if (mission->getState() == MissionManagerDefine::STATE_NONE) {
            // Done before the erase, because the mission is gone afterwards and its sequence could
            // not be read.
            dropFromActive(mission->getSequence());
            it = missions->erase(it);
            continue;
        }
        const int result = mission->update();
        if (result == MissionManagerDefine::STATE_FINISH)
            if (engine::Node* popup = cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup))
                cMissionScreens::get().MissionPopupRewardCompleted(popup, mission->getStep());
        if (result == MissionManagerDefine::STATE_CLEAR) {
            // STATE_CLEAR is replaced at once, so that the next pass does not report the same
            // completion again.
            mission->setState(MissionManagerDefine::STATE_REWARD_READY);
            completed = mission->getSequence();
            m_nLastCompleteMission = mission->getUID();
        }
        // Read again after the evaluation, so that a mission just completed counts as waiting and
        // is kept in the active list.
        const int shown = mission->getState();
        const int64_t sequence = mission->getSequence();
        auto& active = m_vecActiviteMission;
        const bool listed = std::find(active.begin(), active.end(), sequence) != active.end();
        if (shown == MissionManagerDefine::STATE_PROGRESS || shown == MissionManagerDefine::STATE_REWARD_READY) {
            if (!listed) active.push_back(sequence);
        } else if (listed) {
            active.erase(std::remove(active.begin(), active.end(), sequence), active.end());
        }
        ++it;
    }
    // This can erase from the maps, so it has to wait until the loop is done with its iterator.
    setUserAttendKind(m_userAttendKind);
    return completed;
}

// A type without a completion gives 0 and adds nothing, so the set holds real sequences.
std::set<int64_t> cMissionManager::update() {
    std::set<int64_t> completed;
    for (int type = MISSION_TYPE_DAILY; type <= MISSION_TYPE_FAMILY; ++type)
        if (const int64_t sequence = update(type)) completed.insert(sequence);
    return completed;
}

void cMissionManager::sortActiviteMission() {
    // Waiting rewards come first, the one that ends soonest in front. Other pairs compare as equal
    // and the stable sort keeps their order: running A, ready B ending at 200 and ready C ending
    // at 100 become C, B, A.
    auto before = [this](int64_t a, int64_t b) {
        const cMission* ma = find(a);
        const cMission* mb = find(b);
        if (!ma) return false;
        const bool readyA = ma->getState() == MissionManagerDefine::STATE_REWARD_READY;
        const bool readyB = mb && mb->getState() == MissionManagerDefine::STATE_REWARD_READY;
        if (readyA && !readyB) return true;
        if (readyA && readyB) return ma->getInfo()->END_DATETIME < mb->getInfo()->END_DATETIME;
        return false;
    };
    std::stable_sort(m_vecActiviteMission.begin(), m_vecActiviteMission.end(), before);
}

int cMissionManager::getCompletedCount() const {
    int count = 0;
    for (int64_t sequence : m_vecActiviteMission) {
        const cMission* mission = find(sequence);
        if (!mission) {
            engine::log("assert: cMissionManager::getCompletedCount: active mission %lld is missing",
                        static_cast<long long>(sequence));
            continue;
        }
        if (mission->getState() == MissionManagerDefine::STATE_REWARD_READY) ++count;
    }
    return count;
}

// Prefers the mission completed last, as long as its reward still waits. Otherwise the last
// waiting one in the list is taken and remembered as m_nLastCompleteMission. With none waiting the
// result is 0 and the remembered code becomes 0 too, so the call is not a plain read.
int cMissionManager::getCompletedMissionType() {
    int type = 0;
    int code = 0;
    for (int64_t sequence : m_vecActiviteMission) {
        const cMission* mission = find(sequence);
        if (!mission) {
            engine::log("assert: cMissionManager::getCompletedMissionType: active mission %lld is missing",
                        static_cast<long long>(sequence));
            continue;
        }
        if (mission->getState() != MissionManagerDefine::STATE_REWARD_READY) continue;
        type = mission->getType();
        code = mission->getUID();
        if (code == m_nLastCompleteMission) return type;
    }
    m_nLastCompleteMission = code;
    return type;
}

bool cMissionManager::isExceptScene(int scene) const {
    // While the attendance kind is unknown, every scene counts as an exception.
    if (m_userAttendKind == -1) return true;
    switch (scene) {
    case 0: case 1: case 2: case 3: case 5: case 7: case 10: case 11:
    case 24: case 25: case 26: case 27: case 28: case 29: case 35: case 36: return true;
    case SCENE_LOBBY: {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        return popups->checkShowAllOrderPopup(SCENE_LOBBY) && !popups->getInstantPopupByTag(tagItemShopPopup);
    }
    default: return false;
    }
}

void cMissionManager::showPopup(int request) {
    for (MissionMap& missions : m_maps) {
        const bool allFinished = std::all_of(missions.begin(), missions.end(), [](const auto& entry) {
            return entry.second->getState() == MissionManagerDefine::STATE_FINISH;
        });
        // A map goes as a whole once all its missions are finished; a single open one keeps the
        // finished ones beside it. This happens even if no popup can be shown afterwards.
        if (allFinished) missions.clear();
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An open mission popup is taken down before the new one is built, so two never stand under
    // the same tag.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMissionPopup);
    cMissionScreens& screens = cMissionScreens::get();
    if (screens.IsSceneTransition()) return;
    engine::Node* popup = screens.MissionPopup();
    if (!popup) return;
    screens.CheckClosePopup();
    if (popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMissionPopup, true) < 0) return;
    if (request < 1) return;
    // A request of 302 asks for type 2. The tab is switched just when that type has missions;
    // otherwise the popup stays on the tab it was built with.
    const int type = request % 100;  // the hundreds are not used
    if (type >= MISSION_TYPE_DAILY && type <= MISSION_TYPE_FAMILY && getMissionCount(type, -1) > 0)
        screens.MissionPopupUpdateTab(popup, type, 0);
}

// ---- the slide banner ----

void cMissionManager::updateMissionSystem(const std::set<int64_t>& completed, bool delayOut) {
    // A banner that is in or sliding in keeps its action; any other action is reset so that the
    // refresh starts from idle.
    if (m_nSlideAction != ACTION_IN && m_nSlideAction != ACTION_SLIDING_IN) m_nSlideAction = ACTION_IDLE;
    // An empty set means nothing new, so completions still waiting to be shown are not
    // overwritten.
    if (!completed.empty()) m_pendingCompleted = completed;
    cMissionScreens::get().RefreshBanner(delayOut);
}

void cMissionManager::updateSlideMission(const std::set<int64_t>& completed) {
    cMissionScreens::get().BuildBanner(completed);
}

void cMissionManager::updateDelaySlideMission() {
    updateSlideMission();
    cMissionScreens::get().RaiseBannerMissionPart(3);
}

void cMissionManager::reorderChildMission() {
    // When the banner cannot be reordered in place, it is refreshed without new completions.
    if (!cMissionScreens::get().ReorderBanner()) updateMissionSystem(std::set<int64_t>(), false);
}

void cMissionManager::addSlideState(int state) {
    // Requests run in the order they came, and one already waiting is not queued twice.
    if (std::find(m_listSlideState.begin(), m_listSlideState.end(), state) == m_listSlideState.end())
        m_listSlideState.push_back(state);
}

void cMissionManager::removeFrontSlideState() {
    if (!m_listSlideState.empty()) m_listSlideState.erase(m_listSlideState.begin());
}

void cMissionManager::inactionMissioninfo(bool effect, const MISSION_PLAY_INFO* record) {
    (void)record;  // the family record plays its star through the star map
    // The request is queued first and then checked, so one that cannot start yet is not lost.
    addSlideState(effect ? SLIDE_IN_EFFECT : SLIDE_IN);
    checkSlideAction();
}

void cMissionManager::outactionMissioninfo() {
    addSlideState(SLIDE_OUT);
    checkSlideAction();
}

void cMissionManager::checkSlideAction() { cMissionScreens::get().CheckSlideAction(); }
void cMissionManager::successEffectPlay() { cMissionScreens::get().SuccessEffectPlay(); }
void cMissionManager::showFamilyMissionInfoPopup() { cMissionScreens::get().ShowFamilyMissionInfo(); }
void cMissionManager::closeFamilyMissionInfoPopup() { cMissionScreens::get().CloseFamilyMissionInfo(); }

// ---- family missions ----

int cMissionManager::getFamilyMissionCount() const {
    return static_cast<int>(std::count_if(m_missionPlay.begin(), m_missionPlay.end(), [](const auto& entry) {
        // Records marked as deleted still count until removeAllDeleteStateMission() takes them
        // out.
        return entry.second.PlayStatus != MISSION_PLAY_STATUS_FINISHED;
    }));
}

// A newer record replaces the whole earlier one of the same code.
void cMissionManager::checkMissionData(const MISSION_PLAY_INFO& record) { m_missionPlay[record.MissionCD] = record; }

// The pointer leads to the stored record, so it must not be kept across a call that can erase
// records.
const MISSION_PLAY_INFO* cMissionManager::getMissionPlayInfo(int code) const {
    auto it = m_missionPlay.find(code);
    return it == m_missionPlay.end() ? nullptr : &it->second;
}

void cMissionManager::removeAllDeleteStateMission() {
    for (auto it = m_missionPlay.begin(); it != m_missionPlay.end();) {
        if (it->second.PlayStatus == MISSION_PLAY_STATUS_DELETED) it = m_missionPlay.erase(it);
        else ++it;
    }
}

void cMissionManager::checkDeleteMission() {
    cGlobal* g = cGlobal::sharedClass();
    const RondelItemManager* tables = g->getRondelItemManager();
    if (!tables) return;
    const int64_t now = g->getServerTime();
    for (auto it = m_missionPlay.begin(); it != m_missionPlay.end();) {
        const MISSION_PLAY_INFO& r = it->second;
        const _MISSION* row = tables->GetMission(r.MissionCD);
        // Just these two mission types expire; a record without a table row stays.
        const bool expiring = row && (row->MissionType == 1 || row->MissionType == 3);
        // Finished records are kept whatever their time, and a record whose expiry equals the
        // server time still lives.
        if (r.PlayStatus != MISSION_PLAY_STATUS_FINISHED && expiring && r.ExpireTime < now) it = m_missionPlay.erase(it);
        else ++it;
    }
}

bool cMissionManager::InsertShowSlideEffect(int code) {
    // emplace leaves an entry that is already there unchanged, so a repeated completion adds
    // nothing.
    m_slideEffect.emplace(code, 1);
    return true;
}

bool cMissionManager::missionComplete(const MISSION_PLAY_INFO& record) {
    cGlobal* g = cGlobal::sharedClass();
    // Checked before anything is stored: a false result means that the record was not taken in.
    if (!g->getInventory() || !g->getRondelItemManager() || !cSceneNavigator::get().getCurScene()) return false;
    checkMissionData(record);
    // This may drop the record just stored if it has expired, so the screens below are given the
    // caller's copy.
    checkDeleteMission();
    cMissionScreens& screens = cMissionScreens::get();
    screens.FamilyMissionCompleted(record);
    // Entered before the slide request, so the code is already in m_slideEffect when the banner
    // checks its queue.
    InsertShowSlideEffect(record.MissionCD);
    inactionMissioninfo(true, nullptr);
    screens.RefreshLobbyMenu();
    return true;
}

void cMissionManager::showBingoRewardPopup(engine::Node* popup, const cMission* bingo, int lines,
                                           const stREWARD_RESULT_TYPE* rows) {
    // Without a board, reward rows or the data tables the call does nothing; popup itself is
    // passed on unchecked.
    if (!bingo || !bingo->isBingo() || !rows || !cGlobal::sharedClass()->getRondelItemManager()) return;
    cMissionScreens::get().ShowBingoRewardPopup(popup, bingo, lines, rows);
}
