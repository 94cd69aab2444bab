/*
 * Decides what happens to a pending league reward and returns its new pending value, where 0 means
 * settled. Champion challenge and one-time rewards build a popup and queue it in the popup manager
 * for the given scene. The other combinations show nothing, and mostly hand the pending value
 * back.
 */
#include "Scene/League/cLeagueResultPopups.h"

#include "Scene/League/cChampionLeagueResultPopups.h"
#include "Scene/League/cLeagueManager.h"
#include "Util/PopupOrders.h"
#include "Util/cPopUpManager.h"

namespace leaguepopups {
namespace {
constexpr int kJackpotLeagueScene = 33;

int championChallenge(int sceneId, int pending) {
    if (pending == 0) return 0;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* popup = new cChampionLeagueChallengeResultPopup;
    // Once the season is no longer enabled, getLeagueID gives the completed run's league, so the
    // id and the flag passed here fit together.
    if (!popup->init(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), !leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION))) {
        // The popup is not yet autoreleased at this point, so it must be deleted by hand. The
        // reward still counts as settled.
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
    // Without a popup object the reward stays pending, while a failed InitPop below closes the
    // popup and settles it.
    if (!popup) return 1;
    if (!popup->InitPop()) {
        popup->closePopup(nullptr);
        return 0;
    }
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_onetime_reward_popup, sceneId, false, true);
    return 0;
}

// The jackpot league's result popups are not built here: a reward that needs one stays pending
// until a screen can show it.
int jackpot(int rewardType, int sceneId, int pending) {
    if (rewardType == SEASON_REWARD_WIN && sceneId != kJackpotLeagueScene) return pending;
    // A challenge reward comes back as 0 or 1, so a pending value of 5 returns as 1.
    if (rewardType == SEASON_REWARD_CHALLENGE) {
        if (pending == 0) return 0;
        return 1;
    }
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
