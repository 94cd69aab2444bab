/*
 * Builds the champion league's matching popup by drawing the title, win emblem and lose marks of
 * the player's league into the layout that buildMatching prepares. node() only creates and
 * initialises the object, so InitPop has to run before the popup shows any league data. InitPop
 * builds the layout first because UpdateChampionInfo looks its controls up by name. The counts are
 * fetched from cLeagueManager on each update and not stored here.
 */
#include "cChampionLeagueMatchingPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "LeagueUi.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kLoadingFile = "spr/champion_Loading.zqspr";
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
}  // namespace

cChampionLeagueMatchingPopup* cChampionLeagueMatchingPopup::node() {
    auto* popup = new cChampionLeagueMatchingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cChampionLeagueMatchingPopup::cChampionLeagueMatchingPopup() : cLeagueMatchingPopup(kLoadingFile, kChampion) {}

cChampionLeagueMatchingPopup::~cChampionLeagueMatchingPopup() = default;

bool cChampionLeagueMatchingPopup::InitPop(int) {
    if (!buildMatching()) return false;
    UpdateChampionInfo();
    UpdateUserSlot();
    return true;
}

void cChampionLeagueMatchingPopup::UpdateChampionInfo() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int leagueID = leagues->getLeagueID(kChampion);
    const auto& table = leagues->getLeagueTableList(kChampion);
    auto row = table.find(leagueID);
    const CHAMPION_SETTING* setting = leagues->getSeasonSettingInfo(kChampion);
    // Without a table row or season setting nothing is drawn, and the updateTime and
    // placeGuideEffect calls at the end are skipped as well.
    if (row == table.end() || !row->second || !setting) return;
    const CHAMPION_INFO info = *row->second;
    const int gameMode = setting->gameMode;

    int wins = 0;
    int losses = 0;
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(kChampion);
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kChampion);
    const ChampionLeagueInfoWrapper* run =
        season ? leagues->getLeagueInfo(kChampion, season->getSeasonInfo()._curSeasonId, leagueID) : nullptr;
    // An active run takes precedence over the completed challenge's record. With no completion
    // record both counts stay 0.
    if (run && complete && run->getLeagueInfo()._bActive != 0) {
        wins = run->getLeagueInfo()._winCount;
        losses = run->getLeagueInfo()._loseCount;
    } else if (complete) {
        wins = complete->getLeagueInfo()._winCount;
        losses = complete->getLeagueInfo()._loseCount;
    }

    auto* title = dynamic_cast<CCZqFont*>(control("<text>title"));
    // The title key sits in a fixed-size array, so strnlen stops at its end even when no
    // terminator fits.
    const std::string titleKey(info.challengeTitle, strnlen(info.challengeTitle, sizeof info.challengeTitle));
    if (title) title->setText(cStringTable::sharedClass()->getText(titleKey.c_str()).c_str());

    if (auto* holder = dynamic_cast<CCZqLayer*>(control("<layer>win_emblem"))) {
        holder->removeAllChildren();
        if (CCZqUILayer* emblemLayout = CCZqUILayer::simpleUI(leagueui::kChampionFile, "info_win_emblem")) {
            holder->addChild(emblemLayout);
            const bool team = gameMode == 4 || gameMode == 5;
            leagueui::show(emblemLayout, "<scene>font_single", !team);
            leagueui::show(emblemLayout, "<scene>font_team", team);
            leagueui::play(emblemLayout, "<scene>effect_emblem", true);
            CCZqLayer* emblem = emblemLayout->getControlAsCCZqLayer("<layer>champ_emblem");
            // When LeagueEmblem returns false the whole emblem layout is hidden, including the
            // font scene and effect set up just above.
            if (emblem && !cUtil::LeagueEmblem(kChampion, emblem, leagueID, wins, false)) emblemLayout->setVisible(false);
        }
    }
    // The lose marks go into whichever layout holds "<layer>lose_count".
    CCZqUILayer* marksOwner = getControl("<layer>lose_count") ? static_cast<CCZqUILayer*>(this) : matchingLayout();
    // With a lose condition of 3 and 1 loss, the layout is "lose2_count3", with one mark as
    // "lose2_idle" and two as "lose2_empty".
    leagueui::fillLoseMarks(marksOwner, "lose2_", info.loseCondition, losses);
    updateTime();
    placeGuideEffect();
}
