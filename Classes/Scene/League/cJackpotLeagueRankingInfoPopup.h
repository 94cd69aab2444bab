#pragma once
// The jackpot season's ranking popup with the player's own rank.
// (Its popup layout alone; it lists no ranks.)
#include "RenderBridge/CCZqPopupEx.h"
#include "Scene/League/cLeagueManager.h"

class cJackpotLeagueRankingInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 324;
    static cJackpotLeagueRankingInfoPopup* node();
    bool init() override;
    bool InitPop();
    const stSC_JACKPOT_LEAGUE_RANK_INFO& getMyRankInfo() const { return m_myRank; }
    int getRankTotalCount() const { return m_rankTotalCount; }
    void OnCommand(engine::Node* node, void* name);

protected:
    cJackpotLeagueRankingInfoPopup() = default;
    bool build();
    stSC_JACKPOT_LEAGUE_RANK_INFO m_myRank{};
    int m_rankTotalCount = 1;
};
