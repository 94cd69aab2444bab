#pragma once
// The client's record of the owned subscriptions (period items) and of the pending period-item
// notices: the id of the period item that expired and the reward notice that waits.
#include <cstddef>
#include <cstdint>
#include <map>

#include "model/Account/PlayerRecords.h"

struct stPeriodItemRewardInfo {
    uint8_t pending;  // non-zero: a reward notice waits
    int32_t itemId;
    int32_t value;
};
static_assert(sizeof(stPeriodItemRewardInfo) == 12, "stPeriodItemRewardInfo is 12 bytes");

// One owned subscription: the received record, then the time left as UpdateVipSystemTime last
// worked it out.
#pragma pack(push, 1)
struct stSubscriptionData {
    OWNED_SUBSCRIPTION_INFO info;
    uint8_t reserved32[4];
    int32_t remainMinutes;
    int32_t remainHours;
    int32_t remainDays;
    uint8_t reserved48[28];
};
#pragma pack(pop)
static_assert(sizeof(stSubscriptionData) == 76, "stSubscriptionData is 76 bytes");
static_assert(offsetof(stSubscriptionData, remainMinutes) == 36, "minutes at 36");
static_assert(offsetof(stSubscriptionData, remainDays) == 44, "days at 44");

class cVipManager {
public:
    static cVipManager* sharedClass();
    static void purgeSharedClass();

    int32_t getPeriodItemExpiredUID() const { return m_expiredUID; }
    void setPeriodItemExpiredUID(int32_t id) { m_expiredUID = id; }
    const stPeriodItemRewardInfo& getPeriodItemRewardInfo() const { return m_reward; }
    void setPeriodItemRewardInfo(bool pending, int32_t itemId, int32_t value);

    // Outside the match loading and match scenes, when the expired id has an expiry record: its
    // notice (the record's scene) is queued as order popup 37 for any scene, the player's VIP
    // period item and its expiry are cleared and the expired id is forgotten. Without a record
    // nothing changes. In those scenes the notice waits.
    void showPeriodItemExpirePopup();
    // The VIP guide as instant popup 374.
    void showVipGuidePopup(int type);
    bool checkFreeChampionTicket() const { return false; }
    void removeAllVipSystemPopup() {}
    static void purgeSharedClassNull() { purgeSharedClass(); }
    // The reward message box ("s4465", button "s1619"); the pending reward is cleared.
    void showPeriodItemRewardPopup();

    // The owned subscriptions, by id.
    void InitSubScriptionItemData() { m_subscriptions.clear(); }
    // Kept when its id is not negative and it has not yet expired; a known id keeps its first
    // record.
    void AddSubScriptionItemData(const OWNED_SUBSCRIPTION_INFO& info);
    bool GetSubScriptionItemData(int64_t id, stSubscriptionData& out) const;
    // The days, hours and minutes left of every subscription, against the server time (whole
    // 64-bit times: 32-bit ones would wrap).
    void UpdateVipSystemTime();

private:
    cVipManager() = default;
    std::map<int64_t, stSubscriptionData> m_subscriptions;
    int32_t m_expiredUID = 0;
    stPeriodItemRewardInfo m_reward{0, 0, 0};
};
