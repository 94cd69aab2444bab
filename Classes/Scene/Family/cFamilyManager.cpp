/*
 * Holds the family data in one shared instance, created on first use and gone after
 * purgeSharedClass. Members are reference counted: addMember takes one reference for the map, and
 * replacing or clearing gives it back.
 */
#include "Scene/Family/cFamilyManager.h"

#include "Family/cFamilyMemberInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/InitOrder.h"

namespace {
cFamilyManager* s_instance = nullptr;
}

cFamilyManager* cFamilyManager::sharedClass() {
    if (!s_instance) s_instance = new cFamilyManager;
    return s_instance;
}

void cFamilyManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

cFamilyManager::~cFamilyManager() {
    clearSearchMemberList();
    clearMemberList();
    clearFamilySendSPList();
}

// Only chat and missions are reset here; members and sent invitations survive a second init.
void cFamilyManager::init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
    clearChatData();
    clearFamilyMissionData();
}

void cFamilyManager::addMember(cFamilyMemberInfo* member) {
    if (!member) return;
    int64_t uid = member->getFamilyMemberInfo().userId;
    // Retaining before the release below matters when the same object is added again: otherwise
    // its last reference could go while it is being stored.
    member->retain();
    auto it = m_members.find(uid);
    if (it != m_members.end()) {
        if (it->second) it->second->release();
        it->second = member;
        return;
    }
    m_members.emplace(uid, member);
}

void cFamilyManager::clearMemberList() {
    for (auto& e : m_members)
        if (e.second) e.second->release();
    m_members.clear();
}

void cFamilyManager::AddFamilySendInviteUser(long long uid) {
    // A repeated invitation overwrites the time, so the latest one counts.
    m_sentInvites[uid] = cGlobal::sharedClass()->getServerTime();
}

void cFamilyManager::renewWeek() {
    for (auto& entry : m_members) {
        cFamilyMemberInfo* member = entry.second;
        if (!member) continue;
        // The record is changed as a copy and takes effect only through setFamilyMemberInfo.
        stFAMILY_MEMBER_INFO info = member->getFamilyMemberInfo();
        info.rankingPoint = 0;
        member->setFamilyMemberInfo(info);
        member->setPopularPoint(0);
    }
}
