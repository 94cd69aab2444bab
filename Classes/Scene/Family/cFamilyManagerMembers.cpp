/*
 * Looks up and resets the family state kept on the client: members by uid, search results and
 * mission records. The lookups hand out borrowed pointers or null, while the search list holds a
 * reference of its own on each entry until clearSearchMemberList gives it back.
 */
#include "Scene/Family/cFamilyManager.h"
#include <cstring>

#include "Family/cFamilyMemberInfo.h"

cFamilyMemberInfo* cFamilyManager::getMemberData(int64_t uid) const {
    auto it = m_members.find(uid);
    return it == m_members.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// The own family record, searched members

void cFamilyManager::clearFamilyManager() {
    clearMemberList();
    clearFamilySendSPList();
    m_joinWaits.clear();
    m_familyStatus = 0;
    m_bFamilyMember = false;
    // Grade -1, like status 0, makes checkPermit refuse every right until new values arrive.
    m_grade = -1;
    clearChatData();
    clearFamilyMissionData();
}

// Opens nothing here: the call is counted, and the overload below keeps the last value.
void cFamilyManager::showFamilyNoticePopup() { ++m_statusNotices; }

void cFamilyManager::showFamilyNoticePopup(int value) { m_lastNoticeValue = value; }

void cFamilyManager::addSearchMember(cFamilyMemberInfo* member) {
    if (!member) return;
    member->retain();
    m_searchMembers.push_back(member);
}

cFamilyMemberInfo* cFamilyManager::getSearchMember(int64_t uid) const {
    for (cFamilyMemberInfo* m : m_searchMembers)
        if (m && m->getFamilyMemberInfo().userId == uid) return m;
    return nullptr;
}

void cFamilyManager::clearSearchMemberList() {
    for (cFamilyMemberInfo* m : m_searchMembers)
        if (m) m->release();
    m_searchMembers.clear();
}

void cFamilyManager::InsertFamilyMission(const FAMILY_MISSION_PLAY_INFO& info) {
    int32_t code = 0;
    // Copying the bytes avoids reading an int32_t through a byte pointer that may be misaligned. A
    // record with a known code replaces the earlier one.
    std::memcpy(&code, info.bytes, sizeof code);  // MissionCD leads the record
    m_mapFamilyMission[code] = info;
}

const FAMILY_MISSION_PLAY_INFO* cFamilyManager::getFamilyMissionInfo(int missionCD) const {
    auto it = m_mapFamilyMission.find(missionCD);
    return it == m_mapFamilyMission.end() ? nullptr : &it->second;
}
