/*
 * Builds the league result popups and hands them to cPopUpManager's order queue. ShowResultPopup
 * picks a builder by season type and then by reward type; the champion league goes straight to its
 * two builders, the jackpot league through jackpot(). Each builder takes the caller's pending flag
 * and returns the new one, so no state is kept here. A season and reward pair without a builder
 * gives the flag back unchanged.
 */
#include "cLeagueResultPopups.h"

#include "cChampionLeagueResultPopups.h"
#include "cJackpotLeagueResultPopups.h"
#include "model/League/cLeagueManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"

namespace leaguepopups {
namespace {
constexpr int kJackpotLeagueScene = 33;
constexpr int kJackpotWinRewardTag = 324;

int championChallenge(int sceneId, int pending) {
    if (pending == 0) return 0;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* popup = new cChampionLeagueChallengeResultPopup;
    // The second argument is true when the champion season is not enabled. If init fails, the
    // popup is deleted before autorelease could take it over, and the flag drops to 0 instead of
    // staying set.
    if (!popup->init(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), !leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION))) {
        delete popup;
        return 0;
    }
    popup->autorelease();
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_result_popup, sceneId, false, true);
    return 0;
}

int championOnce(int sceneId, int pending) {
    if (pending == 0) return 0;
    cChampionLeagueOnetimeRewardPopup* popup = cChampionLeagueOnetimeRewardPopup::node();
    // Without a popup object the flag stays set for a later try; a failed InitPop closes the popup
    // and clears the flag instead.
    if (!popup) return 1;
    if (!popup->InitPop()) {
        popup->closePopup(nullptr);
        return 0;
    }
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_onetime_reward_popup, sceneId, false, true);
    return 0;
}

// The jackpot league's challenge result of the challenge-complete record's league (order 77).
int jackpotChallenge(int sceneId, int pending) {
    if (pending == 0) return 0;
    const ChampionLeagueInfoWrapper* complete = cLeagueManager::sharedClass()->getChallengeCompleteInfo(LEAGUE_SEASON_JACKPOT);
    // The league id comes from this record, so without it the popup can't be built and the result
    // stays pending.
    if (!complete) return 1;
    cJackpotLeagueChallengeResultPopup* popup = cJackpotLeagueChallengeResultPopup::create(complete->getLeagueInfo()._leagueId);
    if (!popup) return 1;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_result_popup, sceneId, false, true);
    return 0;
}

// The season ranking result, whatever the pending flag (order 78).
int jackpotRanking(int sceneId, int pending) {
    cJackpotSeasonRankingResultPopup* popup = cJackpotSeasonRankingResultPopup::create();
    // The flag may be 0 here, since it isn't tested first; a failed create leaves it as it came.
    if (!popup) return pending;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_jackpot_league_ranking_reward_popup, sceneId, false, true);
    return 0;
}

// The win reward, only on the jackpot league scene (order 76, for any scene).
int jackpotWin(int sceneId, int pending) {
    // This test comes before the one on the flag, so a pending 1 asked for from another scene
    // stays 1, while on scene 33 it becomes 0 once the popup is queued.
    if (sceneId != kJackpotLeagueScene) return pending;
    if (pending == 0) return 0;
    cJackpotLeagueWinRewardPopup* popup = cJackpotLeagueWinRewardPopup::node();
    if (!popup) return pending;
    if (!popup->InitPop()) {
        popup->closePopup(nullptr);
        return 0;
    }
    popup->setTag(kJackpotWinRewardTag);
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_onetime_reward_popup, -1, false, true);
    return 0;
}

int jackpot(int rewardType, int sceneId, int pending) {
    if (rewardType == SEASON_REWARD_CHALLENGE) return jackpotChallenge(sceneId, pending);
    if (rewardType == SEASON_REWARD_RANKING) return jackpotRanking(sceneId, pending);
    if (rewardType == SEASON_REWARD_WIN) return jackpotWin(sceneId, pending);
    return pending;
}
}  // namespace

int ShowResultPopup(int seasonType, int rewardType, int sceneId, int pending) {
    if (seasonType == LEAGUE_SEASON_CHAMPION) {
        if (rewardType == SEASON_REWARD_CHALLENGE) return championChallenge(sceneId, pending);
        if (rewardType == SEASON_REWARD_ONCE) return championOnce(sceneId, pending);
        return pending;
    }
    if (seasonType == LEAGUE_SEASON_JACKPOT) return jackpot(rewardType, sceneId, pending);
    return pending;
}
}  // namespace leaguepopups
