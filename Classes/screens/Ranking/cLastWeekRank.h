#pragma once
// Last week's friend ranking result (order popup 28): the own row, last week's list, the ranking
// reward, the box and the play reward. The rewards were granted by the server; this only shows
// them, and counts the podium places into the own record.
#include "ui/CCZqPopupEx.h"
#include "RankRewardRecords.h"

class cLastWeekRank : public CCZqPopupEx {
public:
    static cLastWeekRank* node();
    bool init() override;
    bool InitLastWeekRank(RESULT_TOTAL_REWARD_INFO info);
    void OnCommand(engine::Node* node, void* data);

protected:
    cLastWeekRank() = default;

private:
    void buildOwnRow(int rank);
};

// The play reward part both last-week notices share: shown above 9 games, "s2372" for no gold.
void ShowLastWeekPlayReward(CCZqUILayer* layer, int totalPlay, int64_t gold);
