#pragma once
// The result screen after a match (least form: it keeps what the match hands it; its screen
// comes with the result popups' own work).
#include <vector>

#include "InGame/CSceneGame.h"
#include "engine/Node.h"

class cResult : public engine::Node {
public:
    static constexpr int kTag = 0x400000;
    static cResult* node();
    void SetResultInfo(const SceneGameOverRecord* records, int count);
    // The single game's record (team flag 2): whether this device's player won.
    void SetResultInfo(bool singleGameWin);
    void showGameRewardPopup(long long value) { m_rewards.push_back(value); }
    void unscheduleCloseTimer() { m_closeTimer = false; }

    const std::vector<SceneGameOverRecord>& getRecords() const { return m_records; }
    bool isSingleGame() const { return m_singleGame; }
    bool getSingleGameWin() const { return m_singleGameWin; }
    const std::vector<long long>& getRewardsShown() const { return m_rewards; }

private:
    cResult() = default;
    std::vector<SceneGameOverRecord> m_records;
    bool m_singleGame = false;
    bool m_singleGameWin = false;
    bool m_closeTimer = true;
    std::vector<long long> m_rewards;
};
