#pragma once
// One row of the bingo board's line rewards ("bingo_reward_list" of "spr/mission.zqspr"): the
// bingo mission's sequence, the reward group, the lines it needs and the names of its reward
// items for the item tooltip.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqUILayerEx.h"

class cMission;
struct BINGO_COMPLETE_REWARD;

class cBingoReward : public CCZqUILayerEx {
public:
    static constexpr int kTagTooltip = 6;

    static cBingoReward* node();
    bool initReward(const cMission* bingo, const BINGO_COMPLETE_REWARD& row);
    // Redraws from the table row and the bingo mission's lines; playEffect plays "bingo_reward_eft".
    using CCZqUILayerEx::update;
    void update(bool playEffect);
    void OnCommand(engine::Node* node, void* command);
    void endCompleteAni(engine::Node* node);
    void actionFinished();

    int64_t getSequence() const { return m_sequence; }
    int getLines() const { return m_lines; }
    const std::vector<std::string>& getItemNames() const { return m_names; }

protected:
    cBingoReward() = default;

private:
    int64_t m_sequence = 0;
    int m_group = 0;
    int m_lines = 0;
    std::vector<std::string> m_names;
};
