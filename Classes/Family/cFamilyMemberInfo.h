#pragma once
// One family member as the server sent it. Only what the member lists read is built here:
// the record, the popularity total and the invite countdown.
#include <cstdint>
#include <cstring>

#include "Util/Account/SocialRecords.h"
#include "engine/Ref.h"

#pragma pack(push, 1)
struct stFAMILY_MEMBER_INFO {
    uint8_t head[8];
    int64_t userId;            // at 8
    uint8_t body14[14];
    int64_t registrationTime;  // at 30
    uint8_t body38[81];
    int64_t rankingPoint;      // at 119
    uint8_t tail[14];
};
static_assert(sizeof(stFAMILY_MEMBER_INFO) == 141, "stFAMILY_MEMBER_INFO is 141 bytes");
#pragma pack(pop)

class cFamilyMemberInfo : public engine::Ref {
public:
    explicit cFamilyMemberInfo(const stFAMILY_MEMBER_INFO& info) : m_info(info) {}
    const stFAMILY_MEMBER_INFO& getFamilyMemberInfo() const { return m_info; }
    void setFamilyMemberInfo(const stFAMILY_MEMBER_INFO& info) { m_info = info; }
    int64_t getPopularPoint() const { return m_popularPoint; }
    void setPopularPoint(int64_t points) { m_popularPoint = points; }
    float getInviteRemainTime() const { return m_inviteRemain; }
    void setInviteRemainTime(float seconds) { m_inviteRemain = seconds; }
    void updateInvitingTime(float dt) { m_inviteRemain = m_inviteRemain > 0.0f ? m_inviteRemain - dt : 0.0f; }

    // ---- cheer-ups, watching and the login state (the lobby's friend rows) ----
    int64_t getCheerupPointSendTime() const { return m_cheerupSendTime; }
    void setCheerupPointSendTime(int64_t time) { m_cheerupSendTime = time; }
    // The member's watchable game, or null.
    FRIEND_OBSERVE_GAME_INFO_RESULT* getObserveInfo() { return m_hasObserve ? &m_observe : nullptr; }
    void setObserveInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT& info) {
        m_observe = info;
        m_hasObserve = true;
    }
    bool getIsOnline() const { return m_online; }
    void setIsOnline(bool online) { m_online = online; }

private:
    int64_t m_cheerupSendTime = 0;
    FRIEND_OBSERVE_GAME_INFO_RESULT m_observe{};
    bool m_hasObserve = false;
    bool m_online = false;
    stFAMILY_MEMBER_INFO m_info;
    int64_t m_popularPoint = 0;
    float m_inviteRemain = 0.0f;
};
