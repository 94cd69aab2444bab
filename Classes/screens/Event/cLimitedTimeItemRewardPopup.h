#pragma once
// The reward of a card (kind 2) or lucky item (kind 42) owned for a limited time ("limited_pop"
// of "spr/lobby_gift.zqspr", instant popup 381): what the period-item table gives back for it,
// and on confirmation the request for that reward (6121).
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cLimitedTimeItemRewardPopup : public CCZqPopupEx {
public:
    static constexpr int kKindCard = 2;
    static constexpr int kKindLuckyItem = 42;

    static cLimitedTimeItemRewardPopup* node();
    // Stores the item, fills the popup and shows it over the current scene.
    void showPopup(int kind, int64_t uid, int count);
    void setRewardInfo();
    void OnCommand(engine::Node* node, void* command);

    // The owned item's id for the kind (0 for any other kind or an unknown item).
    int getItemId() const;
    int getRewardId() const { return m_rewardId; }

protected:
    cLimitedTimeItemRewardPopup() = default;

private:
    int m_kind = 0;
    int64_t m_uid = 0;
    int m_count = 0;
    int m_rewardId = 0;
};
