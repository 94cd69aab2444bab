/*
 * Turns a mission's event record and the player's progress into a state, and holds the description
 * rows that the missions share. The constructor takes the starting state from the time window,
 * setUesrInfo() brings in new progress, and update() moves the stored state on from it. getState()
 * derives the state to show, which for the first mission of an item chain depends on the later
 * ones. A bingo mission works from a nine-bit board instead, which setClientBingoLine() has to
 * fill before the line checks can use it.
 */
#include "cMission.h"

#include <cstring>

#include "engine/Log.h"

#include "model/Account/cGlobal.h"
#include "model/Account/cRequestSender.h"
#include "model/Data/DataFileLoader.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "cMissionManager.h"

using namespace MissionManagerDefine;

std::map<int, cMission::stMissionDescription> cMission::s_descriptions;

namespace {
constexpr const char* kDescriptionFile = "Data/MissionDescription.dat";
constexpr int kShopScene = 9999;
constexpr int kMissionShopScene = 100;
constexpr int kBingoLines[MAX_BINGO] = {0x7, 0x38, 0x1C0, 0x49, 0x92, 0x124, 0x54, 0x111};
}  // namespace

cMission::cMission(MISSION_TYPE type, const _EVENT_INFO_CL* info) : m_type(type) {
    if (info) m_info = *info;
    m_isBingo = m_info.KIND == EVENT_KIND_BINGO_MISSION;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    m_state = m_info.START_DATETIME <= now && now <= m_info.END_DATETIME ? STATE_OPEN : STATE_NONE;
}

void cMission::setUesrInfo(const _EVENT_USER_INFO_CL* info) {
    if (!info) return;
    if (!m_isBingo) {
        m_user = *info;
        return;
    }
    // The assignment below overwrites the whole record, so the client's slots are saved first and
    // put back after it; otherwise the board and the last shown mask in slot 1 would be lost.
    int32_t board[7];
    std::memcpy(board, m_user.ACCOMPLISH, sizeof board);
    const int32_t serverMask = info->ACCOMPLISH[0];
    m_user = *info;
    std::memcpy(m_user.ACCOMPLISH, board, sizeof board);
    m_user.ACCOMPLISH[7] = serverMask;
}

void cMission::getReward() const {
    cRequestSender::get().SendCS_EVENT_REWARD_SELF(m_info.EVENT_SEQ, 0);
}

// The pointer leads into s_descriptions and goes stale when loadData() replaces the rows.
const cMission::stMissionDescription* cMission::getDescription() const {
    const int code = m_info.Mission;  // a packed field: looked up through a copy
    auto it = s_descriptions.find(code);
    return it == s_descriptions.end() ? nullptr : &it->second;
}

void cMission::getMoveSceneTab(int* scene, int* tab, int* subTab) const {
    const stMissionDescription* row = getDescription();
    if (!row) {
        // tab and subTab stay untouched on this path, so the caller needs its own starting values
        // for them.
        if (scene) *scene = 0;
        return;
    }
    const int value = row->moveTab;
    if (scene) *scene = row->moveScene;
    if (row->moveScene == kShopScene || row->moveScene == kMissionShopScene) {
        if (tab) *tab = value / 100;
        if (subTab) *subTab = cGlobal::GetShopSubTab(value / 100, value);
    } else if (tab) {
        *tab = value;
    }
}

int cMission::getState() const {
    if (!isItemMisionFirst()) return m_state;
    cMissionManager* manager = cMissionManager::sharedClass();
    const cMission* last = manager->find(manager->getMissionFirstOrFinalSequence(this, false));
    if (!last) return m_state;
    int shown = m_state;
    if (m_state == STATE_FINISH) {
        if (last == this || last->getState() == STATE_FINISH) {
            shown = STATE_FINISH;
        } else {
            // Walk back along the chain: the first mission still running or waiting decides.
            // A chain of n missions takes at most n steps; the bound stops a looped chain.
            const cMission* walk = last;
            // Take a finished first mission, a second waiting for its reward and a third still
            // open: the walk starts at the third, steps back to the second and shows
            // STATE_CHAIN_REWARD_READY. If a link cannot be found, walk becomes null and
            // STATE_FINISH stays.
            for (int guard = 0; walk && guard < 10000; ++guard) {
                if (walk == this || walk->getStoredState() == STATE_PROGRESS) {
                    shown = STATE_CHAIN_PROGRESS;
                    break;
                }
                if (walk->getStoredState() == STATE_REWARD_READY) {
                    shown = STATE_CHAIN_REWARD_READY;
                    break;
                }
                walk = manager->find(walk->getBeferSequence());
            }
        }
    }
    if (const stMissionDescription* row = getDescription()) {
        const int32_t activation = row->activation;
        if (activation != 1 && m_state <= STATE_PROGRESS) return STATE_OPEN;
    }
    return shown;
}

int cMission::update() {
    if (m_isBingo) {
        // Finished unless a reward row is found that has not been taken. The result is -1 either
        // way, so the manager does not report a board as completed.
        m_state = STATE_FINISH;
        const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
        const std::vector<BINGO_COMPLETE_REWARD>* group =
            tables ? tables->FindBingoRewardGroup(m_info.REWARD_ITEM[0]) : nullptr;
        if (group)
            for (const BINGO_COMPLETE_REWARD& row : *group)
                if (!isBingoReward(row.bingoAcheiveCnt)) {
                    m_state = STATE_PROGRESS;
                    break;
                }
        return -1;
    }
    const cMission* previous = cMissionManager::sharedClass()->find(m_info.BeforeEventSEQ);
    const int previousState = previous ? previous->getState() : -1;
    if (m_user.CURRENT_REWARD_COUNT >= m_user.MAX_REWARD_COUNT) {
        const bool wasReady = m_state == STATE_REWARD_READY;
        m_state = STATE_FINISH;
        // STATE_FINISH is returned once, at the step from waiting to taken; a later call finds it
        // already stored and returns -1.
        return wasReady ? STATE_FINISH : -1;
    }
    // A finished first item mission shows STATE_CHAIN_PROGRESS while its chain runs, so that state
    // must let the next mission start as well.
    if (previous && previousState != STATE_FINISH && previousState != STATE_CHAIN_PROGRESS) return -1;
    if (m_state == STATE_OPEN) m_state = STATE_PROGRESS;
    if (m_state == STATE_PROGRESS) {
        if (m_info.CONDITION[0] > 0) {
            bool met = true;
            // The list ends at the first condition that is not above 0. With targets 3 and 1, a
            // progress of 3 and 0 is not enough.
            for (int i = 0; i < 8 && m_info.CONDITION[i] > 0; ++i)
                if (m_user.ACCOMPLISH[i] < m_info.CONDITION_OPTION[i]) met = false;
            if (met) m_state = STATE_CLEAR;
        } else if (m_user.ACCOMPLISH[0] >= m_info.CONDITION_OPTION[0]) {
            m_state = STATE_CLEAR;
            m_user.ACCOMPLISH[0] = m_user.CONDITION_OPTION[0];
        }
    }
    // STATE_CLEAR stays stored until the manager replaces it, so a completion found by a direct
    // call, as from setClientBingoLine(), is returned again when the manager calls.
    return m_state == STATE_CLEAR ? STATE_CLEAR : -1;
}

int cMission::bingoLineMask(int line) { return line >= 1 && line <= MAX_BINGO ? kBingoLines[line - 1] : 0; }

void cMission::setClientBingoLine(bool reevaluate) {
    if (!m_isBingo) return;
    cMissionManager* manager = cMissionManager::sharedClass();
    const int32_t cells[9] = {m_info.CONDITION[0], m_info.CONDITION[1], m_info.CONDITION[2],
                              m_info.CONDITION[3], m_info.CONDITION[4], m_info.CONDITION[5],
                              m_info.CONDITION[6], m_info.CONDITION[7], m_info.CONDITION2[0]};
    int32_t mask = 0;
    for (int i = 0; i < 9; ++i) {
        bool done = cells[i] < 1;
        if (!done) {
            if (cMission* cell = manager->find(m_type, cells[i])) {
                if (reevaluate) cell->update();
                done = cell->getState() == STATE_FINISH;
            }
        }
        if (done) mask |= 1 << i;
    }
    m_user.ACCOMPLISH[0] = mask;
    // Slot 1 is the board as last shown. Setting both slots alike leaves no fresh cell; after a
    // re-evaluation the old value stays, so that checkBingoLine() can see the difference.
    if (!reevaluate) m_user.ACCOMPLISH[1] = mask;
}

int cMission::getBingoCount() const {
    if (!m_isBingo) return 0;
    int count = 0;
    for (int mask : kBingoLines)
        if ((m_user.ACCOMPLISH[0] & mask) == mask) ++count;
    return count;
}

bool cMission::checkBingoLine(int line) const {
    const int32_t mask = bingoLineMask(line);
    if (mask == 0) return false;
    const int32_t done = m_user.ACCOMPLISH[0];
    const int32_t shown = m_user.ACCOMPLISH[1];
    const int32_t fresh = done ^ shown;
    return (fresh & mask) > 0 && (mask & done) == mask && (fresh ^ mask) == (mask & shown);
}

bool cMission::isBingoReward(int lines) const {
    if (lines < 1 || lines > 31) return false;
    // For a bingo mission this field is a set of bits, not a count: 5 means that the rewards for 1
    // and for 3 lines are taken.
    return (m_user.CURRENT_REWARD_COUNT >> (lines - 1) & 1) != 0;
}

bool cMission::loadData() {
    std::map<int, stMissionDescription> rows;
    // A refused file (not whole records, or a repeated code) leaves the rows of the last load.
    if (LoadExcelDataToMap(&rows, kDescriptionFile)) {
        s_descriptions = std::move(rows);
        return true;
    }
    engine::log("missions: %s is not whole records of %d bytes with distinct codes; the %d rows before it kept",
                kDescriptionFile, static_cast<int>(sizeof(stMissionDescription)),
                static_cast<int>(s_descriptions.size()));
    cDataFileManager::sharedClass()->showLoadError(kDescriptionFile);
    return false;
}
