/*
 * Builds the popup that lists a league's win-streak rewards for one of two stakes, together with
 * the rows inside it. InitPop loads the layout, stores the stake and fills the texts through
 * UpdateRewardList, which ends in UpdateRefreshList; a stake button later reruns only
 * UpdateRefreshList. Each row keeps a pointer to the popup, reads the stake from it while it is
 * built and opens its item tooltips on it. A timer redraws the countdown and closes the popup once
 * the season is over.
 */
#include "cJackpotLeagueRewardPopup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

using jackpotrank::kFile;

namespace {
constexpr int kJackpot = LEAGUE_SEASON_JACKPOT;
constexpr float kTimeTick = 0.1f;
const engine::Color3B kPassedTint{96, 96, 96};


// Null while there is no inventory, so callers check before looking up a fee.
const RondelItemManager* tables() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// Null without a current season, without an entry for the league, or when the entry is of another
// type: the cast turns the last two into the same null, so callers need one check.
const JackpotLeagueInfoWrapper* currentRun(int leagueId) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kJackpot);
    return season ? dynamic_cast<const JackpotLeagueInfoWrapper*>(
                        leagues->getLeagueInfo(kJackpot, season->getSeasonInfo()._curSeasonId, leagueId))
                  : nullptr;
}
}  // namespace

cJackpotLeagueRewardPopup* cJackpotLeagueRewardPopup::node() {
    auto* popup = new cJackpotLeagueRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJackpotLeagueRewardPopup::init() { return CCZqPopupEx::init(); }

bool cJackpotLeagueRewardPopup::InitPop(int seed) {
    if (!initWithMultiSceneOfFile(kFile, "jackpot_reward_pop", true, kPopupOpenActionType_Default)) return false;
    if (engine::LayerColor* back = getBackColorLayer()) back->runAction(engine::FadeTo::create(0.1f, 180));
    // The stake has to be set before UpdateRewardList, because the rows and the stake buttons read
    // m_seedType.
    setSeedType(seed);
    setCommandTarget(this, &cJackpotLeagueRewardPopup::OnCommand);
    setCommandClickBackKey(this, &cJackpotLeagueRewardPopup::closeSelf);
    if (!UpdateRewardList()) return false;
    updateTime(0);
    // The direct updateTime call fills the countdown without waiting for the first tick. It may
    // already have closed the popup if the season is over, and then no timer may be started.
    if (!getIsClosingPopup()) schedule(&cJackpotLeagueRewardPopup::updateTime, kTimeTick);
    return true;
}

bool cJackpotLeagueRewardPopup::UpdateRewardList() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    m_leagueId = leagues->getLeagueID(kJackpot);
    // The id is looked up in the table first, so getLeagueTable is asked only for a league that is
    // listed.
    const CHAMPION_INFO* row = leagues->getLeagueTableList(kJackpot).count(m_leagueId) ? leagues->getLeagueTable(kJackpot, m_leagueId) : nullptr;
    if (!row || !leagues->getRewardTableList(kJackpot, row->repeatWinreward)) return false;
    const RondelItemManager* items = tables();
    // The title's currency comes from the fee entry at 0 wins for the globally selected stake;
    // without that entry the league row's entrance currency is used.
    const JACKPOT_ATTENDANCE_FEE* first =
        items ? items->FindJackpotAttendanceFeeInfo(cGlobal::sharedClass()->getSelectSeedType(), m_leagueId, 0) : nullptr;
    leagueui::setLabel(this, "<text>title1", jackpotrank::leagueName(*row, first ? first->AttendanceCurrencyType : row->entranceCurrencyType));
    const JackpotLeagueInfoWrapper* run = currentRun(m_leagueId);
    const int wins = run ? run->getLeagueInfo()._winCount : 0;
    leagueui::setLabel(this, "<text>win_info",
                       leagueui::text("v65_gs0028", {{"##CURRENTWINCNT##", std::to_string(wins)},
                                                     {"##MAXWINCNT##", std::to_string(leagues->getChallengeMaxWinCondition(kJackpot, m_leagueId))}}));
    leagueui::setLabel(this, "<text>system_message", leagueui::text("v67_gs0009", {{"##ENDLOSECNT##", std::to_string(row->loseCondition)}}));
    UpdateRefreshList();
    return true;
}

// Rebuilds the whole list for m_seedType. It relies on m_leagueId, so UpdateRewardList must have
// run before.
void cJackpotLeagueRewardPopup::UpdateRefreshList() {
    updateSeedButtons();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const CHAMPION_INFO* info = leagues->getLeagueTable(kJackpot, m_leagueId);
    const std::vector<CHAMPION_REWARD>* rows = info ? leagues->getRewardTableList(kJackpot, info->repeatWinreward) : nullptr;
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>reward");
    if (!list || !rows) return;
    const JackpotLeagueInfoWrapper* run = currentRun(m_leagueId);
    // Rows are marked only if the run was started with the stake on display. With a run at stake
    // 5, the list for stake 4 has no highlighted and no greyed rows.
    const bool ownSeed = run && run->getJackpotLeagueInfo().seedType == m_seedType;
    const int wins = run ? run->getLeagueInfo()._winCount : 0;
    std::vector<cJackpotLeagueRewardInfoLayer*> passed;
    cJackpotLeagueRewardInfoLayer* current = nullptr;
    {
        // The lock lives only in this block, so it is gone before the list is moved to the current
        // row below.
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (const CHAMPION_REWARD& row : *rows) {
            cJackpotLeagueRewardInfoLayer* layer = cJackpotLeagueRewardInfoLayer::node();
            if (!layer || !layer->InitRewardInfo(this, &row, m_leagueId)) continue;
            list->addItem(layer);
            // With 4 wins and ranges 1 to 3, 4 to 6 and 7 to 9, the first row is passed, the
            // second is current and the third stays plain. If ranges overlap, the first match is
            // kept.
            if (ownSeed && row.winConditionMin <= wins && wins <= row.winConditionMax && !current) {
                current = layer;
            } else if (ownSeed && row.winConditionMax < wins) {
                passed.push_back(layer);
            }
        }
    }
    // Without a current row the list is neither moved nor marked, even if passed rows were
    // collected.
    if (!current) return;
    cUtil::MoveSlotLogic(current, list);
    current->BGAnimation(true);
    for (cJackpotLeagueRewardInfoLayer* layer : passed) leagueui::tintAll(layer, kPassedTint);
}

void cJackpotLeagueRewardPopup::updateSeedButtons() {
    auto enable = [this](const char* name, bool on) {
        if (auto* button = dynamic_cast<engine::MenuItem*>(getControl(name))) button->setEnabled(on);
    };
    // The button of the stake on display is disabled, which leaves the other one to switch to.
    enable("<btn>high", m_seedType != 5);
    enable("<btn>low", m_seedType != 4);
}

void cJackpotLeagueRewardPopup::updateTime(float) {
    const int left = cLeagueManager::sharedClass()->getSeasonRemainTime(kJackpot);
    leagueui::setLabel(this, "<text>time", leagueui::seasonLeftText(left));
    // Exactly 0 still keeps the popup open; only a negative rest ends it. The timer is stopped
    // before closing so that it does not run again.
    if (left >= 0) return;
    unschedule(&cJackpotLeagueRewardPopup::updateTime);
    closeSelf();
}

void cJackpotLeagueRewardPopup::closeSelf() {
    // The timer, the back key and the close button all end here, and the check keeps a second one
    // from closing the popup again.
    if (!getIsClosingPopup()) closePopup(nullptr);
}

void cJackpotLeagueRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (leagueui::isCommand(name, "<btn>close")) {
        closeSelf();
        return;
    }
    int seed = 0;
    if (leagueui::isCommand(name, "<btn>high")) seed = 5;
    if (leagueui::isCommand(name, "<btn>low")) seed = 4;
    // 0 means that the command was no stake button. Pressing the current stake again does not
    // rebuild the list.
    if (seed == 0 || seed == m_seedType) return;
    setSeedType(seed);
    UpdateRefreshList();
}

// ---- a row ----

cJackpotLeagueRewardInfoLayer* cJackpotLeagueRewardInfoLayer::node() {
    auto* layer = new cJackpotLeagueRewardInfoLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The row record is read only during this call, but the popup pointer is kept for the tooltips, so
// the popup must outlive the row.
bool cJackpotLeagueRewardInfoLayer::InitRewardInfo(cJackpotLeagueRewardPopup* popup, const CHAMPION_REWARD* row, int leagueId) {
    if (!popup || !row || !initWithMultiSceneOfFile(kFile, "jackpot_reward")) return false;
    m_popup = popup;
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>jackpot_emblem")) {
        emblem->removeAllChildren();
        cUtil::LeagueEmblem(kJackpot, emblem, leagueId, row->winConditionMin, false);
    }
    const RondelItemManager* items = tables();
    // Fees are looked up by the wins held before the match. A row that starts at 3 wins therefore
    // shows the payout found for 2 wins, the match that brings the third.
    const JACKPOT_ATTENDANCE_FEE* fee = items ? items->FindJackpotAttendanceFeeInfo(popup->getSeedType(), leagueId, row->winConditionMin - 1) : nullptr;
    if (fee) {
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>currency")) {
            icon->removeAllChildren();
            char scene[32];
            std::snprintf(scene, sizeof scene, "currency_%d", fee->AttendanceCurrencyType);
            leagueui::addScene(icon, "spr/Store_Goods.zqspr", scene, true);
        }
        leagueui::setLabel(this, "<text>dia", std::to_string(fee->windRewardValue));
    } else {
        leagueui::show(this, "<layer>currency", false);
        leagueui::show(this, "<text>dia", false);
        leagueui::show(this, "<text>reward", false);
    }
    std::vector<jackpotrank::RewardEntry> entries;
    for (int n = 0; n < 3; ++n) {  // by value: the packed record's ids are not aligned
        const int id = row->rewardItemIds[n];
        // An id of 0 or less is an empty slot and takes no cell.
        if (id > 0) entries.push_back({0, id});
    }
    // The first value of an entry is its kind: 0 for the item ids above, 1 for the skill.
    if (row->skillUID > 0) entries.push_back({1, row->skillUID});
    char scene[32];
    // The layout is chosen by the number of entries: two items and a skill give
    // "jackpot_reward_3", and 4 is the highest possible.
    std::snprintf(scene, sizeof scene, "jackpot_reward_%d", static_cast<int>(entries.size()));
    CCZqUILayer* cells = leagueui::putLayout(this, "<layer>item_reward", kFile, scene);
    int k = 0;
    // The cells are numbered from 1, hence the increment before the call. A cell that could not be
    // filled is skipped and gets no command target.
    for (const jackpotrank::RewardEntry& entry : entries)
        if (CCZqUILayer* cell = jackpotrank::fillRewardCell(cells, ++k, entry, false))
            cell->setCommandTarget(this, &cJackpotLeagueRewardInfoLayer::OnCommand);
    // Each row starts without the highlight; UpdateRefreshList turns it on for the current row
    // afterwards.
    BGAnimation(false);
    leagueui::play(this, "<scene>effect_emblem", true);
    return true;
}

void cJackpotLeagueRewardInfoLayer::BGAnimation(bool on) { leagueui::loopBackground(this, "<scene>bg_ani", on); }

void cJackpotLeagueRewardInfoLayer::OnCommand(engine::Node* node, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    jackpotrank::RewardEntry entry{};
    // The entry is recovered from the pressed node, so one handler serves all cells of the row.
    if (!m_popup || !leagueui::isCommand(name, "<btn>item") || !jackpotrank::rewardEntryOf(node, entry)) return;
    jackpotrank::showRewardTooltip(m_popup, node, entry);
}
