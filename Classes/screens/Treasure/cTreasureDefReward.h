#pragma once
// The result of a taken defence reward ("pop_1"): the defence's length and wins, the lucky item
// of its active skill, the rewards won, and the table of rewards by wins.
#include <map>

#include "wire/MatchRecords.h"
#include "ui/CCZqPopupEx.h"
#include "TreasureDefenceRecords.h"

class cTreasurePvpDefendLobby;

class cTreasureDefReward : public CCZqPopupEx {
public:
    static cTreasureDefReward* node();
    bool InitPopup();
    cTreasurePvpDefendLobby* getDefendScene() const { return m_lobby; }
    void setDefendScene(cTreasurePvpDefendLobby* lobby) { m_lobby = lobby; }
    void ShowReward(int winCount, long long registTime, long long endTime, const std::map<int, TREASURE_REWARD>& rewards,
                    const ACTIVE_SKILL_INFO& skill);
    void SetWinRewardList();
    void OnCommand(engine::Node* sender, void* command);

protected:
    cTreasureDefReward() = default;

private:
    cTreasurePvpDefendLobby* m_lobby = nullptr;
};
