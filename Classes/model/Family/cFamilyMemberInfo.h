#pragma once
// One family member (or a user waiting for approval) as the client keeps it: the server's
// 141-byte record and the client-side fields that survive a replaced record.
#include <cstddef>
#include <cstdint>

#include "model/Account/SocialRecords.h"

#pragma pack(push, 1)
struct stFAMILY_MEMBER_INFO {
    int64_t FamID;
    int64_t userUID;  // the key of every member map
    int32_t DBConnectID;  // above 0 while the user is reachable
    uint8_t MemberStatus;  // family status value (6 member, 1 waiting)
    uint8_t MemberGrade;   // 0 master, 1 vice master, 2 special, 3 normal
    int64_t JoinDT;
    int64_t JoinResultDT;  // membership start
    int32_t iteminfoUID;   // the member's character item id
    int32_t ColorIndex;    // character colour in the home; -1 = none chosen
    char szNickName[65];
    int64_t LastLoginDT;
    int64_t RP;  // family ranking points this week
    int32_t lastWeek_AllRank;
    uint8_t isSPointRejectFlag;  // non-zero: refuses social points
    int64_t LoginRingRewardTime;
    uint8_t isOnline;  // non-zero while online
};
static_assert(sizeof(stFAMILY_MEMBER_INFO) == 141, "stFAMILY_MEMBER_INFO is 141 bytes");
static_assert(offsetof(stFAMILY_MEMBER_INFO, DBConnectID) == 16, "DBConnectID at 16");
static_assert(offsetof(stFAMILY_MEMBER_INFO, MemberStatus) == 20, "MemberStatus at 20");
static_assert(offsetof(stFAMILY_MEMBER_INFO, JoinDT) == 22, "JoinDT at 22");
static_assert(offsetof(stFAMILY_MEMBER_INFO, JoinResultDT) == 30, "JoinResultDT at 30");
static_assert(offsetof(stFAMILY_MEMBER_INFO, iteminfoUID) == 38, "iteminfoUID at 38");
static_assert(offsetof(stFAMILY_MEMBER_INFO, szNickName) == 46, "szNickName at 46");
static_assert(offsetof(stFAMILY_MEMBER_INFO, LastLoginDT) == 111, "LastLoginDT at 111");
static_assert(offsetof(stFAMILY_MEMBER_INFO, RP) == 119, "RP at 119");
static_assert(offsetof(stFAMILY_MEMBER_INFO, isSPointRejectFlag) == 131, "isSPointRejectFlag at 131");
static_assert(offsetof(stFAMILY_MEMBER_INFO, LoginRingRewardTime) == 132, "LoginRingRewardTime at 132");
static_assert(offsetof(stFAMILY_MEMBER_INFO, isOnline) == 140, "isOnline at 140");
#pragma pack(pop)

class cFamilyMemberInfo {
public:
    cFamilyMemberInfo() = default;
    explicit cFamilyMemberInfo(const stFAMILY_MEMBER_INFO& info) : m_info(info) {}

    stFAMILY_MEMBER_INFO& getFamilyMemberInfo() { return m_info; }
    const stFAMILY_MEMBER_INFO& getFamilyMemberInfo() const { return m_info; }
    void setFamilyMemberInfo(const stFAMILY_MEMBER_INFO& info) { m_info = info; }

    float getInviteRemainTime() const { return m_inviteRemain; }
    void setInviteRemainTime(float seconds) { m_inviteRemain = seconds; }
    // One countdown step: a time of 0 or less becomes 0, otherwise dt is taken off (it may go
    // below 0 once; the next step makes it 0).
    void updateInvitingTime(float dt) { m_inviteRemain = m_inviteRemain <= 0.0f ? 0.0f : m_inviteRemain - dt; }

    int64_t getCheerupPointSendTime() const { return m_cheerupSendTime; }
    // Only a later time replaces the stored one.
    void setCheerupPointSendTime(int64_t time) {
        if (time > m_cheerupSendTime) m_cheerupSendTime = time;
    }

    // The member's watchable game (not owned), or null.
    FRIEND_OBSERVE_GAME_INFO_RESULT* getObserveInfo() const { return m_observe; }
    void setObserveInfo(FRIEND_OBSERVE_GAME_INFO_RESULT* info) { m_observe = info; }

    int64_t getPopularPoint() const { return m_popularPoint; }
    void setPopularPoint(int64_t points) { m_popularPoint = points; }

    bool getIsOnline() const { return m_info.isOnline != 0; }
    void setIsOnline(bool online) { m_info.isOnline = online ? 1 : 0; }

    // Weekly reset: ranking points and popular points start again at 0.
    void renewWeek() {
        m_info.RP = 0;
        m_popularPoint = 0;
    }

    // Keeps the client-side fields of an earlier entry for the same user: the observe record,
    // the invite countdown, the popular point and the later cheer-up send time.
    void keepClientFieldsOf(const cFamilyMemberInfo& earlier) {
        m_observe = earlier.m_observe;
        m_inviteRemain = earlier.m_inviteRemain;
        m_popularPoint = earlier.m_popularPoint;
        setCheerupPointSendTime(earlier.m_cheerupSendTime);
    }

private:
    stFAMILY_MEMBER_INFO m_info{};
    FRIEND_OBSERVE_GAME_INFO_RESULT* m_observe = nullptr;
    float m_inviteRemain = 0.0f;
    int64_t m_cheerupSendTime = 0;
    int64_t m_popularPoint = 0;
};
