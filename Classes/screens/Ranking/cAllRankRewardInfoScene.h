#pragma once
// One row of the all-user ranking reward tiers (the event board's reward list).
#include "ui/CCZqUILayerEx.h"
#include "model/Data/RewardTableRecords.h"

class cAllRankRewardInfoScene : public CCZqUILayerEx {
public:
    static cAllRankRewardInfoScene* node();
    bool init() override;
    // row 0 to 12 of the rank tiers or of the percentage tiers (percentTier).
    bool InitAllRankRewardInfo(int row, const ALLRANK_REWARD_INFO* tier, bool percentTier);
    void OnCommand(engine::Node* node, void* data);

protected:
    cAllRankRewardInfoScene() = default;
};
