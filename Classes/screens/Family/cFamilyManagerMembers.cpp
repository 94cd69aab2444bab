// Members, join-waiting users, the searched families and members, their texts and sorting.
#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "wire/NetText.h"
#include "cFamilyManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {
using uitext::text;

// A watchable member: an observe record whose group and channel numbers are both set.
bool isWatchable(const cFamilyMemberInfo& member) {
    const FRIEND_OBSERVE_GAME_INFO_RESULT* observe = member.getObserveInfo();
    if (!observe) return false;
    const int32_t group = observe->iGroupNum;
    const int32_t channel = observe->iChannelNum;
    return group != 0 && channel != 0;
}
}  // namespace

// The result points into the map and is null for an unknown uid. It must not be used after
// removeMember has dropped that uid.
cFamilyMemberInfo* cFamilyManager::getMember(int64_t uid) {
    auto it = m_mapMember.find(uid);
    return it == m_mapMember.end() ? nullptr : &it->second;
}

// Shared by members and waiting users. The incoming record replaces the stored one, except for the
// fields keepClientFieldsOf carries over from the old entry.
void cFamilyManager::keepAndStore(MemberMap& map, const stFAMILY_MEMBER_INFO& record) {
    const int64_t uid = record.userUID;
    cFamilyMemberInfo fresh(record);
    auto it = map.find(uid);
    if (it != map.end()) {
        // The old fields must be taken before the assignment overwrites them. Assigning in place,
        // rather than erasing and inserting, keeps pointers to the entry valid.
        fresh.keepClientFieldsOf(it->second);
        it->second = fresh;
        return;
    }
    map.emplace(uid, fresh);
}

void cFamilyManager::addMember(const stFAMILY_MEMBER_INFO& record) {
    // m_pInviteInfo points into the map: a replaced entry stays at its address.
    keepAndStore(m_mapMember, record);
    // Every change to the member map ends with this call, so the count kept elsewhere follows the
    // map.
    syncMemberCount();
}

// One list may mix members and applicants, so each record is routed by its own status, and a
// record with another status is skipped. Nothing is removed: entries missing from the list stay in
// the maps.
void cFamilyManager::addMemberList(const stFAMILY_MEMBER_INFO* records, int count) {
    if (records && count > 0) {
        for (int i = 0; i < count; ++i) {
            const int status = records[i].MemberStatus;
            if (status == FM_STATUS_MEMBER)
                addMember(records[i]);
            else if (status == FM_STATUS_JOIN_REQUEST)
                updateJoinWaitUser(records[i]);
        }
    }
    // This also runs for a null or empty list and for one that held only applicants, cases in
    // which addMember was not called.
    syncMemberCount();
}

void cFamilyManager::removeMember(int64_t uid) {
    auto it = m_mapMember.find(uid);
    if (it != m_mapMember.end()) {
        // The kept invite pointer may refer to this very entry. It has to be reset before the
        // erase, or it would point at freed memory.
        if (m_pInviteInfo == &it->second) m_pInviteInfo = nullptr;
        m_mapMember.erase(it);
    }
    syncMemberCount();
}

cFamilyMemberInfo* cFamilyManager::getJoinWaitUser(int64_t uid) {
    auto it = m_mapJoinWaitUser.find(uid);
    return it == m_mapJoinWaitUser.end() ? nullptr : &it->second;
}

// Waiting users do not count as members, so there is no syncMemberCount here.
void cFamilyManager::updateJoinWaitUser(const stFAMILY_MEMBER_INFO& record) { keepAndStore(m_mapJoinWaitUser, record); }

void cFamilyManager::acceptJoinWaitUser(stFAMILY_MEMBER_INFO* record) {
    if (!record) return;
    // The status is set before the copy into the member map, and the caller sees the change in its
    // own record too. The map of waiting users is not touched by this call.
    record->MemberStatus = FM_STATUS_MEMBER;
    addMember(*record);
}

int cFamilyManager::getOnlineMemberCount() const {
    int online = 0;
    for (const auto& entry : m_mapMember)
        if (entry.second.getIsOnline()) ++online;
    return online;
}

void cFamilyManager::updateFamilyOnlineCount() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    // The button is looked up by tag in the current scene, so a scene without it simply skips the
    // update.
    auto* button = scene ? dynamic_cast<CCZqUILayer*>(scene->getChildByTag(kTagChatButton)) : nullptr;
    if (!button) return;
    CCZqFont* line = button->getControlAsCCZqFont("<_text>family_member_count");
    if (!line) return;
    std::string text = uitext::text("v64_1391");
    STRINGUTIL::replace(text, "##NowMember##", getOnlineMemberCount());
    // The second number is how many members the map holds, not how many the family may have. With
    // 7 of 20 members online the text gets 7 and 20.
    STRINGUTIL::replace(text, "##MaxMember##", static_cast<int>(m_mapMember.size()));
    line->setText(text.c_str());
}

// Picks the largest fitting unit and rounds down. A difference of 200 seconds gives 3 minutes,
// 7300 gives 2 hours and 90000 gives 1 day. From 31 days on a fixed text without a number is used.
std::string cFamilyManager::getStringLastLoginTime(int64_t lastLoginDT) const {
    const int64_t d = cGlobal::sharedClass()->getServerTime() - lastLoginDT;
    const int64_t days = d / 86400;
    if (days >= 31) return text("v62_1408");
    const int64_t hours = d / 3600;
    // From here on the local name hides the function text, hence the qualified calls below.
    std::string text;
    if (hours >= 24) {
        text = uitext::text("v62_1407");
        STRINGUTIL::replace(text, "##memberTimeDay##", static_cast<long long>(days));
    } else if (hours < 1) {
        const int64_t minutes = (d / 60) % 60;
        text = uitext::text("v62_1405");
        // Less than a minute is shown as 1. A login time ahead of the server clock also ends here,
        // since its minutes are zero or negative.
        STRINGUTIL::replace(text, "##memberTimeMin##", static_cast<long long>(minutes < 1 ? 1 : minutes));
    } else {
        text = uitext::text("v62_1406");
        STRINGUTIL::replace(text, "##memberTimeHour##", static_cast<long long>(hours));
    }
    return text;
}

// Returns a string key, not the text itself, so callers still have to resolve it. A grade outside
// the listed ones gets the default key.
const char* cFamilyManager::getStringMemberGrade(int grade) {
    switch (grade) {
        case FM_GRADE_MASTER:
            return "v64_1041";
        case FM_GRADE_VICE_MASTER:
            return "v64_1042";
        case FM_GRADE_SPECIAL:
            return "v64_1043";
        default:
            return "v64_1044";
    }
}

// Watchable members come first whatever the sort type, and each group is ordered on its own. The
// result holds pointers into m_vecSearchMember, so it is valid only until that list changes, and
// the next call overwrites it.
std::vector<cFamilyMemberInfo*>& cFamilyManager::sortFamilyMember(int type) {
    std::vector<cFamilyMemberInfo*> watchable;
    std::vector<cFamilyMemberInfo*> others;
    for (cFamilyMemberInfo& member : m_vecSearchMember) (isWatchable(member) ? watchable : others).push_back(&member);
    // An unknown type leaves this null, and both groups then keep the order of the search list.
    bool (*order)(const cFamilyMemberInfo*, const cFamilyMemberInfo*) = nullptr;
    if (type == FAMILY_MEMBER_SORT_REGISTRATION) order = &cDataFileManager::sortRegistration;
    if (type == FAMILY_MEMBER_SORT_RANKING_POINT) order = &cDataFileManager::sortRankingPoint;
    if (type == FAMILY_MEMBER_SORT_POPULAR_POINT) order = &cDataFileManager::sortPopularPoint;
    if (order) {
        // A stable sort keeps members that compare equal in their search order, so repeated
        // sorting does not shuffle them.
        std::stable_sort(watchable.begin(), watchable.end(), order);
        std::stable_sort(others.begin(), others.end(), order);
    }
    m_vecSortedMember = watchable;
    m_vecSortedMember.insert(m_vecSortedMember.end(), others.begin(), others.end());
    return m_vecSortedMember;
}

// ---- search ----

stCS_FAM_SEARCH cFamilyManager::getDefaultSearchData(int kind) const {
    // Every field starts at zero, and for a kind other than random that zeroed set is the answer.
    stCS_FAM_SEARCH search{};
    if (kind != FAM_SEARCH_TYPE_RANDOM) return search;
    search.cSearchType = FAM_SEARCH_TYPE_RANDOM;
    search.cJoinType = 1;
    search.cSearchTime = static_cast<int8_t>(cDataFileManager::sharedClass()->getFamilyAllPlayTime());
    search.nMemberCount = static_cast<int32_t>(cGlobal::sharedClass()->GetOptionGroupValue(1, 53));
    search.nRank = 100;
    return search;
}

void cFamilyManager::sendFamilySearch(stCS_FAM_SEARCH& search) {
    // The name filter goes out cut on a character boundary with its end kept.
    const std::string name(search.szSearchName, strnlen(search.szSearchName, sizeof search.szSearchName));
    // Source and target are the same buffer, which is why the name was copied out first. The
    // caller's structure is changed as well.
    nettext::WriteFieldCut(search.szSearchName, sizeof search.szSearchName, name.c_str());
    cSceneManager::sharedClass()->BuildIndicator(true);
    // Stored after the cut, so getSearchFamilyNameFilter returns the name as it was sent and not
    // as it was typed.
    m_searchLastOption = search;
    cNet::sharedClass()->SendCS_FAM_SEARCH(search);
}

std::string cFamilyManager::getSearchFamilyNameFilter() const {
    const char* name = m_searchLastOption.szSearchName;
    return std::string(name, strnlen(name, sizeof m_searchLastOption.szSearchName));
}

stFAMILY_INFO* cFamilyManager::getSelectedSearchFamilyInfo() {
    // An id of 0 means nothing has been selected, and the first result stands in. An id that is
    // set but no longer listed gives null instead of falling back.
    if (m_searchSelectFamilyID == 0) return m_vecSearchFamily.empty() ? nullptr : &m_vecSearchFamily.front();
    for (stFAMILY_INFO& family : m_vecSearchFamily)
        if (family.FamID == m_searchSelectFamilyID) return &family;
    return nullptr;
}

void cFamilyManager::addSearchMemberInfo(const stFAMILY_MEMBER_INFO& record) {
    cFamilyMemberInfo fresh(record);
    const int64_t famId = record.FamID;
    // Client fields exist only for members of the player's own family, so results from other
    // families are stored as they came.
    if (isMyFamily(famId))
        if (const cFamilyMemberInfo* member = getMember(record.userUID)) fresh.keepClientFieldsOf(*member);
    // The clearing must go with the push below, which may move the whole list to new memory.
    // sortFamilyMember has to be called again afterwards.
    m_vecSortedMember.clear();  // it points into the list
    m_vecSearchMember.push_back(fresh);
}

cFamilyMemberInfo* cFamilyManager::getSearchMember(int64_t uid) {
    for (cFamilyMemberInfo& member : m_vecSearchMember)
        if (member.getFamilyMemberInfo().userUID == uid) return &member;
    return nullptr;
}

void cFamilyManager::removeSearchMember(int64_t uid) {
    for (auto it = m_vecSearchMember.begin(); it != m_vecSearchMember.end(); ++it) {
        if (it->getFamilyMemberInfo().userUID != uid) continue;
        // Erasing shifts the later members, so the sorted pointers are dropped first. The loop
        // then ends at once, because the erase also invalidates its iterator.
        m_vecSortedMember.clear();
        m_vecSearchMember.erase(it);
        return;
    }
}

bool cFamilyManager::checkSelectedSearchMemberList() {
    const stFAMILY_INFO* family = getSelectedSearchFamilyInfo();
    if (!family || m_vecSearchMember.empty()) return false;
    // Only the first member is compared, which relies on the list holding members of one family at
    // a time. An empty list returned false above.
    return m_vecSearchMember.front().getFamilyMemberInfo().FamID == family->FamID;
}
