#pragma once
// The jackpot league's win-streak rewards of the player's league for either stake: the league's
// title, the player's wins, a row per reward range (emblem, win payout, items) with the player's
// own range highlighted and the passed ones greyed, the stake buttons and the season countdown.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/LeagueTableRecords.h"

class cJackpotLeagueRewardPopup : public CCZqPopupEx {
public:
    static cJackpotLeagueRewardPopup* node();
    bool init() override;
    // False without the layout, the league or its reward rows.
    bool InitPop(int seed);
    // 4 and 5 stay; any other stake becomes 5.
    void setSeedType(int seed) { m_seedType = seed == 4 || seed == 5 ? seed : 5; }
    int getSeedType() const { return m_seedType; }
    bool UpdateRewardList();
    void UpdateRefreshList();
    void OnCommand(engine::Node* node, void* name);
    void closeSelf();
    void updateTime(float dt);
    // The index of the player's own row in the list; -1 when none.

protected:
    cJackpotLeagueRewardPopup() = default;
    void updateSeedButtons();
    int m_seasonType = 2;
    int m_seedType = 5;
    int m_leagueId = -1;
};

// One win-streak reward row of the reward popup.
class cJackpotLeagueRewardInfoLayer : public CCZqUILayerEx {
public:
    static cJackpotLeagueRewardInfoLayer* node();
    bool InitRewardInfo(cJackpotLeagueRewardPopup* popup, const CHAMPION_REWARD* row, int leagueId);
    void BGAnimation(bool on);
    void OnCommand(engine::Node* node, void* name);

protected:
    cJackpotLeagueRewardInfoLayer() = default;
    cJackpotLeagueRewardPopup* m_popup = nullptr;
};
