/*
 * Fills the matching popup with the state of the player's current jackpot league. A caller takes
 * an instance from node() and then calls InitPop, which builds the layout through the base class
 * before the controls are filled. UpdateJackpotInfo reads the league row, the win and loss counts
 * and the fee tables, and can run again because it empties each holder before adding to it. The
 * seed type picks both the high or low marks and the fee row.
 */
#include "cJackpotLeagueMatchingPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kLoadingFile = "spr/jackpot_Loading.zqspr";
constexpr int kJackpot = LEAGUE_SEASON_JACKPOT;

void seedMarks(CCZqUILayer* layout, bool high) {
    leagueui::show(layout, "<scene>font_high", high);
    leagueui::show(layout, "<scene>font_low", !high);
}
}  // namespace

// The popup is autoreleased, so it has to be added to a parent or retained soon. init() alone does
// not build the layout; InitPop must follow.
cJackpotLeagueMatchingPopup* cJackpotLeagueMatchingPopup::node() {
    auto* popup = new cJackpotLeagueMatchingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cJackpotLeagueMatchingPopup::cJackpotLeagueMatchingPopup() : cLeagueMatchingPopup(kLoadingFile, kJackpot) {}

bool cJackpotLeagueMatchingPopup::InitPop(int gameType) {
    m_gameType = gameType;
    // The update calls look up controls of the layout, so they come only after it has been built.
    if (!buildMatching()) return false;
    UpdateJackpotInfo();
    UpdateUserSlot();
    return true;
}

void cJackpotLeagueMatchingPopup::UpdateJackpotInfo() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int leagueId = leagues->getLeagueID(kJackpot);
    const CHAMPION_INFO* row = leagues->getLeagueTable(kJackpot, leagueId);
    // Without a league row, a table entry or a season setting nothing is touched, and the time and
    // guide effect at the end are not updated either.
    if (!row || leagues->getLeagueTableList(kJackpot).count(leagueId) == 0 || !leagues->getSeasonSettingInfo(kJackpot)) return;
    cGlobal* g = cGlobal::sharedClass();
    const int seed = g->getSelectSeedType();
    int wins = 0;
    int losses = 0;
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(kJackpot);
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kJackpot);
    const ChampionLeagueInfoWrapper* run = season ? leagues->getLeagueInfo(kJackpot, season->getSeasonInfo()._curSeasonId, leagueId) : nullptr;
    // An active run gives the counts; otherwise the last completed challenge does. Without a
    // completed record neither branch runs and both counts stay 0.
    if (run && run->getLeagueInfo()._bActive != 0 && complete) {
        wins = run->getLeagueInfo()._winCount;
        losses = run->getLeagueInfo()._loseCount;
    } else if (complete) {
        wins = complete->getLeagueInfo()._winCount;
        losses = complete->getLeagueInfo()._loseCount;
    }
    cInventory* inv = g->getInventory();
    const RondelItemManager* tables = inv ? inv->getRondelItemManager() : nullptr;
    // The title takes its currency from the fee row for 0 wins, so it does not change as wins add
    // up. The league row's entrance currency is used when there is no such fee row.
    const JACKPOT_ATTENDANCE_FEE* first = tables ? tables->FindJackpotAttendanceFeeInfo(seed, leagueId, 0) : nullptr;
    if (auto* title = dynamic_cast<CCZqFont*>(control("<text>title")))
        title->setText(jackpotrank::leagueName(*row, first ? first->AttendanceCurrencyType : row->entranceCurrencyType).c_str());

    // Only seed type 5 shows the high marks; other seed types show the low ones.
    const bool high = seed == 5;
    if (auto* holder = dynamic_cast<CCZqLayer*>(control("<layer>win_emblem"))) {
        holder->removeAllChildren();
        if (CCZqUILayer* emblemLayout = CCZqUILayer::simpleUI(jackpotrank::kFile, "info_win_emblem")) {
            holder->addChild(emblemLayout);
            seedMarks(emblemLayout, high);
            leagueui::play(emblemLayout, "<scene>effect_emblem", true);
            CCZqLayer* emblem = emblemLayout->getControlAsCCZqLayer("<layer>jackpot_emblem");
            // When no emblem can be made for this league and win count, its layer is hidden.
            if (emblem && !cUtil::LeagueEmblem(kJackpot, emblem, leagueId, wins, false)) emblem->setVisible(false);
        }
    }
    if (auto* holder = dynamic_cast<CCZqLayer*>(control("<layer>highlow"))) {
        holder->removeAllChildren();
        if (CCZqUILayer* marks = CCZqUILayer::simpleUI(jackpotrank::kFile, "highlow")) {
            holder->addChild(marks);
            seedMarks(marks, high);
        }
    }
    // The lose marks may sit in the popup itself or in the inner matching layout, so the owner is
    // chosen by where the lose_count layer is found.
    CCZqUILayer* marksOwner = getControl("<layer>lose_count") ? static_cast<CCZqUILayer*>(this) : matchingLayout();
    leagueui::fillLoseMarks(marksOwner, "lose2_", row->loseCondition, losses, jackpotrank::kFile);

    // Looked up by the current win count, so with 3 wins the fee and the payout are those of the
    // row for 3 wins. Without a row the four controls keep what they showed.
    if (const JACKPOT_ATTENDANCE_FEE* fee = tables ? tables->FindJackpotAttendanceFeeInfo(seed, leagueId, wins) : nullptr) {
        const int currency = fee->AttendanceCurrencyType;
        if (auto* icon = dynamic_cast<CCZqLayer*>(control("<layer>entry_fee"))) {
            icon->removeAllChildren();
            cUtil::AddIconImage(icon, -1, -1, -1, currency, fee->AttendanceValue, false, false);
        }
        cUtil::SetIconName(dynamic_cast<CCZqFont*>(control("<text>item1")), -1, -1, currency, fee->AttendanceValue);
        if (auto* icon = dynamic_cast<CCZqLayer*>(control("<layer>reward"))) {
            icon->removeAllChildren();
            cUtil::AddIconImage(icon, -1, -1, -1, currency, fee->windRewardValue, false, false);
        }
        cUtil::SetIconName(dynamic_cast<CCZqFont*>(control("<text>item2")), -1, -1, currency, fee->windRewardValue);
    }
    updateTime();
    placeGuideEffect();
}
