/*
 * Sorts event records into maps by the mission type of their sequence and keeps the progress
 * beside each record. checkInsert must come before checkUesrInfo for a sequence, as progress for
 * an unknown mission is not stored. Init empties all the maps, so pointers from find end there, as
 * they do when their entry is erased.
 */
#include "Util/Mission/cMissionManager.h"

#include "Util/GameRuleUtil.h"
#include "Util/InitOrder.h"

namespace {
cMissionManager* s_instance = nullptr;
}

cMissionManager* cMissionManager::sharedClass() {
    if (!s_instance) s_instance = new cMissionManager;
    return s_instance;
}

void cMissionManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cMissionManager::Init(int mode) {
    for (auto& missions : m_missions) missions.clear();
    m_userAttendKind = -1;
    m_initMode = mode;
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

// Other types serve as the index unchanged, so they must lie within 0 to 9.
int cMissionManager::mapIndex(int type) { return type >= 4 && type <= 6 ? 4 : type; }

bool cMissionManager::checkInsert(const _EVENT_INFO_CL* event) {
    if (!event) return false;
    const int64_t sequence = event->EVENT_SEQ;
    const int type = GetMissionType(sequence);
    if (type == MISSION_TYPE_NONE) return false;
    auto& missions = m_missions[mapIndex(type)];
    const int32_t code = event->Mission;
    // Duplicates are judged by mission code, not by sequence: if two sequences of one map carry
    // code 7, the first stays and find on the second gives null.
    for (const auto& entry : missions) {
        const int32_t known = entry.second.event.Mission;
        if (known == code) return true;
    }
    // A known sequence with a new code gets here and replaces the old record, progress included,
    // since the new one starts with hasUser false.
    MissionRecord record{};
    record.event = *event;
    missions[sequence] = record;
    return true;
}

bool cMissionManager::checkUesrInfo(const _EVENT_USER_INFO_CL* info) {
    if (!info) return false;
    const int64_t sequence = info->EVENT_SEQ;
    const int type = GetMissionType(sequence);
    if (type == MISSION_TYPE_NONE) return false;
    auto& missions = m_missions[mapIndex(type)];
    auto it = missions.find(sequence);
    if (it != missions.end()) {
        it->second.user = *info;
        it->second.hasUser = true;
    }
    return true;
}

bool cMissionManager::checkErase(int64_t sequence) {
    const int type = GetMissionType(sequence);
    if (type == MISSION_TYPE_NONE || type == MISSION_TYPE_FAMILY) return false;
    m_missions[mapIndex(type)].erase(sequence);
    // True even when no such mission was stored.
    return true;
}

const cMissionManager::MissionRecord* cMissionManager::find(int64_t sequence) const {
    const int type = GetMissionType(sequence);
    if (type == MISSION_TYPE_NONE) return nullptr;
    const auto& missions = m_missions[mapIndex(type)];
    auto it = missions.find(sequence);
    return it == missions.end() ? nullptr : &it->second;
}

void cMissionManager::setUserAttendKind(int kind) {
    if (kind == -1) return;
    m_userAttendKind = kind;
    for (int type : {1, 2, 3, 4}) {  // daily, week, month and the target-user types
        auto& missions = m_missions[mapIndex(type)];
        for (auto it = missions.begin(); it != missions.end();) {
            // For kind 2, targets 0 and 1 are erased and 2 stays. Records inserted later are not
            // filtered.
            const int32_t target = it->second.event.ISQUIESCENCE;
            if (target != kind) it = missions.erase(it);
            else ++it;
        }
    }
}

int cMissionManager::getMissionCount() const {
    int count = 0;
    for (const auto& missions : m_missions) count += static_cast<int>(missions.size());
    return count;
}
