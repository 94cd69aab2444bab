/*
 * Opens the jackpot ranking popup and keeps the player's rank and the number of ranked players for
 * its getters. InitPop reads both from the current season before it builds the layout, and the
 * close button ends the popup.
 */
#include "Scene/League/cJackpotLeagueRankingInfoPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"
#include "Scene/League/cLeagueManager.h"

cJackpotLeagueRankingInfoPopup* cJackpotLeagueRankingInfoPopup::node() {
    auto* popup = new cJackpotLeagueRankingInfoPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJackpotLeagueRankingInfoPopup::init() { return CCZqPopupEx::init(); }

bool cJackpotLeagueRankingInfoPopup::build() {
    const bool built = initWithMultiSceneOfFile("spr/jackpotleague.zqspr", "ranking_pop", true, kPopupOpenActionType_Default);
    if (!built) return false;
    setCommandTarget(this, &cJackpotLeagueRankingInfoPopup::OnCommand);
    return true;
}

void cJackpotLeagueRankingInfoPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>close") == 0) closePopup(nullptr);
}

bool cJackpotLeagueRankingInfoPopup::InitPop() {
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(
        cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT));
    // Without a current jackpot season the defaults stay: a zeroed rank record and a total of 1.
    // The values are copies, so later changes to the season do not reach an open popup.
    if (season) {
        m_myRank = season->getMyRankInfo();
        m_rankTotalCount = season->getRankTotalCount();
    }
    if (!build()) return false;
    if (engine::Node* info = getControl("<scene>reward_info")) info->setVisible(false);
    return true;
}
