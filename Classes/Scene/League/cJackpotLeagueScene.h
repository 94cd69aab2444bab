#pragma once
// The jackpot league scene (id 33): the league's room. (Its scene and its layer carrying the
// id; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cJackpotLeagueScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cJackpotLeagueScene* node();
    // Refreshes the league screen from the league manager (counted until the screen exists).
    void UpdateUI(bool effect) {
        (void)effect;
        ++m_uiUpdates;
    }
    int getUIUpdateCount() const { return m_uiUpdates; }

private:
    int m_uiUpdates = 0;

protected:
    cJackpotLeagueScene() : cSceneBase(SCENE_JACKPOT_LEAGUE) {}

    // ---- the start button (the match background "jackpot_match" is child 317) ----
public:
    static constexpr int kBackgroundTag = 317;
    void setLeagueID(int leagueId) { m_leagueId = leagueId; }
    int getLeagueID() const { return m_leagueId; }
    void setCurWinCount(int wins) { m_curWinCount = wins; }
    int getCurWinCount() const { return m_curWinCount; }
    // Whether the player may start a league match now: no background patch due, the seed's
    // equipment rules met (the seed-limit popup unless quiet), nothing expired that the card
    // grade uses, and (unless ignored) no order popup of this scene queued.
    bool CheckStartJackpotLeague(bool ignoreQueuedPopups, bool quiet);
    // The entry fee row of the seed, league and wins is affordable (no row: free).
    bool isAffordableFee() const;
    // Shows the start button enabled or not, with the fee and its currency.
    void updateGameStartButton(bool enabled);
    // The currencies changed: the start button is evaluated again.
    void UpdateCurrency();

private:
    int m_leagueId = -1;
    int m_curWinCount = 0;
};
