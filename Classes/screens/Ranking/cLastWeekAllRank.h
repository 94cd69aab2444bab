#pragma once
// Last week's all-user ranking result (order popup 29): the rank or its percentile, the emblem
// and the reward lines with their icon.
#include "ui/CCZqPopupEx.h"
#include "RankRewardRecords.h"

class cLastWeekAllRank : public CCZqPopupEx {
public:
    static cLastWeekAllRank* node();
    bool init() override;
    bool InitLastWeekAllRank(RESULT_TOTAL_REWARD_INFO info);
    void OnCommand(engine::Node* node, void* data);

protected:
    cLastWeekAllRank() = default;
};
