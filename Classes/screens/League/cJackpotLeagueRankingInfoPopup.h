#pragma once
// The jackpot season's ranking popup: the player's own rank, score and ranking reward, the reward
// of each rank band and the season's remaining time. Leaving it lifts the send throttle of the
// ranking request, so the scene may ask again at once.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/League/cLeagueManager.h"

class cJackpotLeagueRankingInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 324;
    static cJackpotLeagueRankingInfoPopup* node();
    bool init() override;
    // False (the caller closes it) without the league, a jackpot season, its row or its ranking
    // reward rows.
    bool InitPop();
    void UpdateRankingInfoList();
    const stSC_JACKPOT_LEAGUE_RANK_INFO& getMyRankInfo() const { return m_myRank; }
    int getRankTotalCount() const { return m_rankTotalCount; }
    void OnCommand(engine::Node* node, void* name);
    void onExit() override;
    void closeSelf();
    void updateTime(float dt);

protected:
    cJackpotLeagueRankingInfoPopup() = default;
    int m_seasonType = LEAGUE_SEASON_JACKPOT;
    stSC_JACKPOT_LEAGUE_RANK_INFO m_myRank{};
    int m_rankTotalCount = 1;
    int m_seasonId = 0;
};

// One row of the ranking popup's reward table.
class cJackpotLeagueRankInfoSlot : public CCZqUILayerEx {
public:
    static cJackpotLeagueRankInfoSlot* node();
    bool initJackpotLeagueRankInfoSlot(cJackpotLeagueRankingInfoPopup* popup, int seasonId, int rankMin, int rateMin);

protected:
    cJackpotLeagueRankInfoSlot() = default;
    cJackpotLeagueRankingInfoPopup* m_popup = nullptr;
};

// The reward items of one ranking reward row; their tooltips go to the owning popup.
class cJackpotLeagueRankReward : public CCZqUILayerEx {
public:
    static cJackpotLeagueRankReward* node();
    // False when the season has no ranking reward row for the value.
    bool initJackpotLeagueRankReward(cJackpotLeagueRankingInfoPopup* popup, int seasonId, bool percent, int value, bool mine);
    void OnCommand(engine::Node* node, void* name);

protected:
    cJackpotLeagueRankReward() = default;
    cJackpotLeagueRankingInfoPopup* m_popup = nullptr;
    int m_entries = 0;
};
