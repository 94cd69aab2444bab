#pragma once
// The family (guild) data manager: what the patch scene, the client state's timers and
// the family requests ask of it: init resets the manager from the (patched) data tables (the
// order of that call can be read back), the member list, and the sent family invitations.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Net/FamilyRecords.h"
#include "Scene/Family/FamilyRecords.h"
#include "Scene/Family/cFamilyManagerChatRecords.h"
#include "Util/Data/InterfaceTableRecords.h"
#include "engine/Ref.h"

class CCZqUILayer;
class cFamilyMemberInfo;
struct stFAMILY_MEMBER_INFO;
namespace engine {
class Node;
}

class cFamilyManager {
public:
    using MemberMap = std::map<int64_t, cFamilyMemberInfo*>;

    static cFamilyManager* sharedClass();
    static void purgeSharedClass();

    void init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }
    // Whether the player belongs to a family (set by the family messages' owner).
    bool isFamilyMember() const { return m_bFamilyMember; }
    void setFamilyMember(bool v) { m_bFamilyMember = v; }
    // The family chat button of a scene layer (child tag 5): the layers that asked for one are
    // counted; no button is drawn.
    void addFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonAdds;
    }
    void removeFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonRemoves;
    }
    int getChatButtonAddCount() const { return m_chatButtonAdds; }
    int getChatButtonRemoveCount() const { return m_chatButtonRemoves; }
    // The master's warning push time goes to the server at exit (the sends are counted).
    void sendClientPushMasterVenWarningTime() { ++m_warningPushSends; }
    int getWarningPushSendCount() const { return m_warningPushSends; }
    // The family chat counts as seen up to now (server time).
    void updateFamilyChatViewTime();
    int64_t getFamilyChatViewTime() const { return m_chatViewTime; }

    // Member id -> member (one reference held by the map), walked in key order.
    MemberMap* getMemberList() { return &m_members; }
    // Keeps the member (retained) under its user id, replacing an earlier one.
    void addMember(cFamilyMemberInfo* member);
    // The member with that user id, or null (cFamilyManagerMembers.cpp).
    cFamilyMemberInfo* getMemberData(int64_t uid) const;
    void clearMemberList();
    // A sent family invitation, stamped with the server time (the screens limit repeats).
    void AddFamilySendInviteUser(long long uid);
    const std::map<int64_t, int64_t>& getFamilySendInviteUsers() const { return m_sentInvites; }
    // Shows or hides the lobby's family-invitation bubble (the requests are counted).
    void RefreshFamilyInviteBubble() { ++m_inviteBubbleRefreshes; }
    int getInviteBubbleRefreshCount() const { return m_inviteBubbleRefreshes; }

    // ---- what the lobby's friend rows and the detail popup ask of the family ----
    // 6: the player is a member.
    int getFamilyStatus() const { return m_familyStatus; }
    void setFamilyStatus(int status) { m_familyStatus = status; }
    const stEMBLEM_INFO& getFamilyEmblem() const { return m_emblem; }
    void setFamilyEmblem(const stEMBLEM_INFO& emblem) { m_emblem = emblem; }
    int64_t getFamID() const { return m_familyId; }
    void setFamID(int64_t id) { m_familyId = id; }
    // The player's grade in the family (0 master) and the permit bits per grade.
    void setMyGrade(int grade) { m_grade = grade; }
    void setPermitBits(int grade, int bits) {
        if (grade >= 0 && grade < 4) m_permits[grade] = bits;
    }
    // Grade 0 always; grades 1 to 3 by their permit bit; none without a family.
    bool checkPermit(int permit) const;
    // The player may invite: the invite permit and no invitation to that user pending.
    bool isSendableInviteFamily(int64_t uid) const;
    // A family invitation being answered: only a known member record accepts it.
    bool setInviteInfo(int64_t inviterUid);
    int64_t getInviteInfo() const { return m_inviteFrom; }
    // Social points sent to family members, by the send's id (one reference each).
    std::map<int64_t, engine::Ref*>* getFamilySendSPList() { return &m_familySent; }
    void clearFamilySendSPList();
    // Users waiting to join the player's family: their family id and state (1 waiting).
    struct JoinWait {
        int64_t familyId = 0;
        int state = 0;
    };
    void setJoinWait(int64_t uid, const JoinWait& wait) { m_joinWaits[uid] = wait; }
    void removeJoinWait(int64_t uid) { m_joinWaits.erase(uid); }
    const JoinWait* getJoinWaitData(int64_t uid) const {
        auto it = m_joinWaits.find(uid);
        return it == m_joinWaits.end() ? nullptr : &it->second;
    }
    // The most members the family may have.
    int getMemberLimit() const { return m_memberLimit; }
    void setMemberLimit(int limit) { m_memberLimit = limit; }

private:
    int m_familyStatus = 0;
    stEMBLEM_INFO m_emblem{};
    int64_t m_familyId = 0;
    int m_grade = -1;
    int m_permits[4] = {-1, 0, 0, 0};
    int64_t m_inviteFrom = -1;
    std::map<int64_t, engine::Ref*> m_familySent;
    std::map<int64_t, JoinWait> m_joinWaits;
    int m_memberLimit = 0;
    int m_inviteBubbleRefreshes = 0;
    cFamilyManager() = default;
    ~cFamilyManager();
    int m_initCount = 0;
    int m_initStamp = 0;
    bool m_bFamilyMember = false;
    int m_chatButtonAdds = 0;
    int m_chatButtonRemoves = 0;
    int m_warningPushSends = 0;
    int64_t m_chatViewTime = 0;
    MemberMap m_members;
    std::map<int64_t, int64_t> m_sentInvites;

    // ---- the week change of the lobby's ranking messages ----
public:
    // Every member's ranking points and popular points start the new week at 0.
    void renewWeek();

    // ---- the in-match player information's invitations to a second dual-control seat ----
    // Such a seat gets a notice shown on this device only; each user is shown it once.
public:
    bool IsSendableFakeFamilyInvite(int64_t uid) const { return m_fakeInvites.count(uid) == 0; }
    void AddFakeFamilyInviteUser(int64_t uid) { m_fakeInvites.insert(uid); }

private:
    std::set<int64_t> m_fakeInvites;
    // ---- the player's own family record, received invitations and searched members (lobby messages) ----
public:
    void setUserInfo(const USER_FAMILY_INFO& info) { m_userFamilyInfo = info; }
    const USER_FAMILY_INFO& getUserInfo() const { return m_userFamilyInfo; }
    // After leaving, a kick or the family's end: the members, join waits and sent points go.
    void clearFamilyManager();
    // The status notice after a change of the own record, and a family notification by value
    // (both are recorded; their popups are not drawn).
    void showFamilyNoticePopup();
    void showFamilyNoticePopup(int value);
    int getStatusNoticeCount() const { return m_statusNotices; }
    int getLastNoticeValue() const { return m_lastNoticeValue; }
    // Received invitations by family id.
    std::map<int64_t, stFamInviteInfo>* getRecvInviteList() { return &m_recvInvites; }
    void replaceFamilyInviteListData(const stFamInviteInfo& info) {
        const int64_t id = info.FamID;
        m_recvInvites[id] = info;
    }
    void DeleteFamilyInviteListData(int64_t famId) { m_recvInvites.erase(famId); }
    // Members of the last member-list answer (one reference each).
    std::vector<cFamilyMemberInfo*>* getSearchMemberList() { return &m_searchMembers; }
    void addSearchMember(cFamilyMemberInfo* member);
    cFamilyMemberInfo* getSearchMember(int64_t uid) const;
    void clearSearchMemberList();

private:
    USER_FAMILY_INFO m_userFamilyInfo{};
    std::map<int64_t, stFamInviteInfo> m_recvInvites;
    std::vector<cFamilyMemberInfo*> m_searchMembers;
    int m_statusNotices = 0;
    int m_lastNoticeValue = -1;

    // ---- the match scene: the fake invitations last one match ----
public:
    void ClearFakeFamilyInviteUser() { m_fakeInvites.clear(); }
    // ---- a member list the server sends for a family (the room asks it of the own family) ----
public:
    // The own family, and the player a member of it.
    bool isMyFamily(int64_t famId) const { return famId == getFamID() && getFamilyStatus() == kMemberStatus; }
    // Records with member status 6 become members, status 1 users waiting to join; others are
    // ignored (cFamilyManagerMemberList.cpp).
    void addMemberList(const stFAMILY_MEMBER_INFO* members, int count);
    static constexpr int kMemberStatus = 6;
    static constexpr int kJoinRequestStatus = 1;
    // ---- the family chat's lines, their show switches and the unread count (cFamilyManagerChat.cpp) ----
public:
    // The lines, kept in time order.
    std::vector<stFAMILY_CHAT_LIST_DATA>& getFamilyChatList() { return m_vecChatList; }
    // Kinds 0..9 by "FamilyChatNormalSetting", 11 and 12 by "FamilyChatConnectSetting", the rest by
    // "FamilyChatSystemSetting"; shown when the settings store is unavailable.
    static bool checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& line);
    // Shown lines newer than the last look at the chat.
    int getNewFamilyChatCount() const;
    // Redraws the unread count wherever it shows; 0 and nothing while the chat window is open.
    int updateAllFamilyChatBtn();
    // The count badge of a layer ("<_scene>family_chat_box", "<_text>family_chat_num").
    void updateFamilyChatCount(CCZqUILayer* layer, int count) const;
    int64_t getLastMsgShowTime() const { return m_lastMsgShowTime; }

private:
    void clearChatData();
    std::vector<stFAMILY_CHAT_LIST_DATA> m_vecChatList;
    int64_t m_lastMsgShowTime = 0;

    // ---- the families of the last search answer (the lobby's search badge counts them) ----
public:
    void clearSearchFamilyList() { m_vecSearchFamily.clear(); }
    void addSearchFamilyInfo(const stFAMILY_INFO& info) { m_vecSearchFamily.push_back(info); }
    const std::vector<stFAMILY_INFO>& getSearchFamilyList() const { return m_vecSearchFamily; }
    int getSearchFamilyListCount() const { return static_cast<int>(m_vecSearchFamily.size()); }

private:
    std::vector<stFAMILY_INFO> m_vecSearchFamily;
    // ---- the family's missions by mission code ----
public:
    // Replaces the record of the same mission code.
    void InsertFamilyMission(const FAMILY_MISSION_PLAY_INFO& info);
    const FAMILY_MISSION_PLAY_INFO* getFamilyMissionInfo(int missionCD) const;
    void deleteFamilyMissionData(int missionCD) { m_mapFamilyMission.erase(missionCD); }
    // The lobby's event list rebuilds the missions from scratch.
    void clearFamilyMissionData() { m_mapFamilyMission.clear(); }
    const std::map<int, FAMILY_MISSION_PLAY_INFO>& getFamilyMissionList() const { return m_mapFamilyMission; }

private:
    std::map<int, FAMILY_MISSION_PLAY_INFO> m_mapFamilyMission;
};
