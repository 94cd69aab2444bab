#pragma once
// The client's record of the pending period-item (subscription) notices: the id of the period
// item that expired and the reward notice that waits. The VIP popups and the owned
// subscriptions come with the VIP system's own work.
#include <cstdint>

struct stPeriodItemRewardInfo {
    uint8_t pending;  // non-zero: a reward notice waits
    int32_t itemId;
    int32_t value;
};
static_assert(sizeof(stPeriodItemRewardInfo) == 12, "stPeriodItemRewardInfo is 12 bytes");

class cVipManager {
public:
    static cVipManager* sharedClass();
    static void purgeSharedClass();

    int32_t getPeriodItemExpiredUID() const { return m_expiredUID; }
    void setPeriodItemExpiredUID(int32_t id) { m_expiredUID = id; }
    const stPeriodItemRewardInfo& getPeriodItemRewardInfo() const { return m_reward; }
    void setPeriodItemRewardInfo(bool pending, int32_t itemId, int32_t value);

    // Outside the match loading and match scenes: the player's VIP period item and its expiry
    // are cleared and the expired id is forgotten. In those scenes the notice waits.
    void showPeriodItemExpirePopup();
    // The reward message box ("s4465", button "s1619"); the pending reward is cleared.
    void showPeriodItemRewardPopup();

private:
    cVipManager() = default;
    int32_t m_expiredUID = 0;
    stPeriodItemRewardInfo m_reward{0, 0, 0};
};
