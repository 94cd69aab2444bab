#pragma once
// The champion league's result popups: the two-page challenge result (the ended challenge, then
// its reward), the one-time (first-win) reward, and the reward strip the challenge result shows.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/LeagueTableRecords.h"

class cChampionLeagueChallengeResultPopup : public CCZqPopupEx {
public:
    cChampionLeagueChallengeResultPopup();
    ~cChampionLeagueChallengeResultPopup() override;
    using CCZqPopupEx::init;
    // False without the layout or the challenge-complete record.
    virtual bool init(int leagueID, bool seasonEnded);
    void InitUI();
    // OK: page 0 turns to page 1 (true: stays open); page 1 closes (back to the lobby from the
    // champion league scene).
    bool ClosePopupSet();
    void OnCommand(engine::Node* node, void* name);
    void onKeyBack();
    int getPage() const { return m_page; }

private:
    int m_page = 0;
    uint8_t m_seasonEnded = 0;
    int m_leagueID = -1;
    ChampionLeague m_record{};
};

class cChampionLeagueOnetimeRewardPopup : public CCZqPopupEx {
public:
    static cChampionLeagueOnetimeRewardPopup* node();
    bool InitPop();
    bool UpdateRewardList();
    // Drops the one-time reward, closes and asks for the challenge result next.
    void CloseSetPopup();
    void OnCommand(engine::Node* node, void* name);

protected:
    cChampionLeagueOnetimeRewardPopup() = default;
};

// "champ_reward_%d": the row's items and lucky item, each with its picture and name.
class cChampionLeagueRewardLayer : public CCZqUILayer {
public:
    static cChampionLeagueRewardLayer* node();
    // The strip of the row's rewards; null without a row, inventory or item table, or rewards.
    static cChampionLeagueRewardLayer* initReward(const CHAMPION_REWARD* row);

protected:
    cChampionLeagueRewardLayer() = default;
};
