#pragma once
// The notice form of last week's friend ranking reward, built from the shorter reward record.
#include "ui/CCZqPopupEx.h"
#include "RankRewardRecords.h"

class cExtendLastWeekRankReward : public CCZqPopupEx {
public:
    static cExtendLastWeekRankReward* node();
    bool init() override;
    bool InitExtendLastWeekRankReward(const RESULT_REWARD_INFO* info);
    void CloseExtendLastWeekRankReward();
    void OnCommand(engine::Node* node, void* data);

protected:
    cExtendLastWeekRankReward() = default;
};
