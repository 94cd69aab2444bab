#pragma once
// The jackpot league's result popups: the win reward of a won match, the two-page challenge
// result (the ended challenge, then its reward), the season ranking result, and the reward panel
// of a CHAMPION_REWARD-shaped record that the challenge result shows.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/League/cLeagueManager.h"
#include "model/Data/LeagueTableRecords.h"

class cJackpotLeagueWinRewardPopup : public CCZqPopupEx {
public:
    static cJackpotLeagueWinRewardPopup* node();
    // False without the layout, the tables or the win reward info.
    bool InitPop();
    bool UpdateRewardList();
    // Drops the win reward, closes and asks for the challenge result next.
    void CloseSetPopup();
    void OnCommand(engine::Node* node, void* name);

protected:
    cJackpotLeagueWinRewardPopup() = default;
};

class cJackpotLeagueChallengeResultPopup : public CCZqPopupEx {
public:
    // Constructed and initialised for the league; null when init fails.
    static cJackpotLeagueChallengeResultPopup* create(int leagueId);
    using CCZqPopupEx::init;
    // False without the layout or the challenge-complete record.
    virtual bool init(int leagueId);
    void InitUI();
    // OK: page 0 turns to page 1; page 1 closes (back to the lobby from the jackpot league scene).
    void ClosePopupSet();
    void OnCommand(engine::Node* node, void* name);
    int getPage() const { return m_page; }
    // The sum of the win payouts of wins 0 to wins - 1 and the currency they are paid in.
    static int64_t totalPayout(int seed, int leagueId, int wins, int* currency);

protected:
    cJackpotLeagueChallengeResultPopup();

private:
    bool buildPage0();
    bool buildPage1();
    void finish();
    int m_page = 0;
    int m_leagueId = -1;
    Jackpot_ChampionLeague m_record{};
};

class cJackpotSeasonRankingResultPopup : public CCZqPopupEx {
public:
    static cJackpotSeasonRankingResultPopup* create();
    // False without the layout or the ranking reward info. Not an override of init(): building
    // the layout runs init(), which must not build it again.
    bool InitPop();
    void InitUI();
    void InitEmblem();
    void InitScore();
    void InitRank();
    void InitReward();
    void OnCommand(engine::Node* node, void* name);
    void closeSelf();
    const RankingRewardInfo& getRewardInfo() const { return m_reward; }

protected:
    cJackpotSeasonRankingResultPopup();

private:
    RankingRewardInfo m_reward{SEASON_REWARD_RANKING};
    int m_leagueId = -1;
};

// "jackpot_reward_%d_big": the record's items and skill-store entry, each with icon and name.
class cJackpotLeagueRewardLayer : public CCZqUILayerEx {
public:
    static cJackpotLeagueRewardLayer* node();
    // False when the record has no entry or the layout is missing.
    bool initReward(const CHAMPION_REWARD* record);

protected:
    cJackpotLeagueRewardLayer() = default;
};
