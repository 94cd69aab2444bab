/*
 * Builds the jackpot ranking popup from the season data cLeagueManager holds and from the reward
 * tables. A caller makes it with node() and then calls InitPop, which copies the player's rank and
 * the season id into members that the later steps read. Those steps build the player's own panel
 * and one list slot per reward row; both get their items from the same reward layer, which finds
 * its row by season, value and a percent flag. That layer hands a tapped item's tooltip to the
 * popup. A timer refreshes the remaining time and closes the popup once the season is over.
 */
#include "cJackpotLeagueRankingInfoPopup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using jackpotrank::kFile;

namespace {
constexpr int kJackpot = LEAGUE_SEASON_JACKPOT;
// Seconds between updateTime calls; it also bounds how late the popup notices that the season has
// ended.
constexpr float kTimeTick = 0.1f;

// Null without an inventory; rankingRows and the reward layer both test for that before a lookup.
const RondelItemManager* tables() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// The ranking reward rows of the season's group; null when any link is missing.
const std::vector<JACKPOT_RANKING_REWARD>* rankingRows(int seasonId) {
    const RondelItemManager* items = tables();
    const JACKPOT_CHAMPION_SEASON* season = items ? items->FindJackpotChampionSeason(seasonId) : nullptr;
    return season ? items->FindJackpotRankingReward(season->rankingRewardKey) : nullptr;
}

// Copies the bytes at offset 4 * i, so the id may sit unaligned in the row. The one caller passes
// i from 0 to 2.
int itemIdAt(const JACKPOT_RANKING_REWARD& row, int i) {
    int32_t id = 0;
    std::memcpy(&id, row.reserved20 + 4 * i, sizeof id);
    return id;
}
}  // namespace

cJackpotLeagueRankingInfoPopup* cJackpotLeagueRankingInfoPopup::node() {
    auto* popup = new cJackpotLeagueRankingInfoPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Needs no season data, so node() can succeed where InitPop later returns false.
bool cJackpotLeagueRankingInfoPopup::init() { return CCZqPopupEx::init(); }

bool cJackpotLeagueRankingInfoPopup::InitPop() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(leagues->getCurrentSeasonInfo(kJackpot));
    // Without a season the rank stays zeroed and the total stays 1; the layout is still loaded
    // before the method returns false.
    if (season) {
        m_myRank = season->getMyRankInfo();
        m_rankTotalCount = season->getRankTotalCount();
    }
    if (!initWithMultiSceneOfFile(kFile, "ranking_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cJackpotLeagueRankingInfoPopup::OnCommand);
    setCommandClickBackKey(this, &cJackpotLeagueRankingInfoPopup::closeSelf);
    leagueui::show(this, "<scene>reward_info", false);
    const int leagueId = leagues->getLeagueID(kJackpot);
    if (!season || leagues->getLeagueTableList(kJackpot).count(leagueId) == 0) return false;
    // Set before UpdateRankingInfoList, which looks up both the player's reward and the list rows
    // by this id.
    m_seasonId = season->getSeasonInfo()._curSeasonId;
    // The copied row is not read afterwards; the call just proves that the season has one.
    CHAMPION_SEASON row{};
    if (!leagues->getSeasonTable(kJackpot, m_seasonId, row) || !rankingRows(m_seasonId)) return false;
    UpdateRankingInfoList();
    // Called once by hand so that the time label is filled at once instead of a tick later.
    updateTime(0);
    schedule(&cJackpotLeagueRankingInfoPopup::updateTime, kTimeTick);
    return true;
}

// Fills the player's panel first and the band list second. The list lookup may return early, which
// leaves the panel already drawn.
void cJackpotLeagueRankingInfoPopup::UpdateRankingInfoList() {
    const int rank = m_myRank.rank;
    if (rank > 0) {
        if (CCZqUILayer* mine = leagueui::putLayout(this, "<layer>my_reward", kFile, "ranking_pop_my")) {
            jackpotrank::showRank(mine, "<scene>123", "<imgNum>rank", rank, m_rankTotalCount);
            // strnlen stops at the array's size, so a name that fills the whole array without a
            // terminator is not read past its end.
            leagueui::setLabel(mine, "<text>My", std::string(m_myRank.nickName, strnlen(m_myRank.nickName, sizeof m_myRank.nickName)));
            leagueui::setLabel(mine, "<text>MyScore", cUtil::NumToKorAccountMoney(m_myRank.score, 0, false).c_str());
            const bool percent = rank > 1000;
            const jackpotrank::Shown shown = jackpotrank::rankText(rank, m_rankTotalCount);
            // atoi stops at the percent sign, so the lookup uses the same number the player sees:
            // rank 1500 of 6000 shows "25%" and gives 25 with percent set. Rank 1000 is still
            // looked up as the plain rank 1000.
            const int value = percent ? std::atoi(shown.number.c_str()) : rank;
            if (CCZqLayer* holder = mine->getControlAsCCZqLayer("<layer>item_reward")) {
                holder->removeAllChildren();
                cJackpotLeagueRankReward* items = cJackpotLeagueRankReward::node();
                if (items && items->initJackpotLeagueRankReward(this, m_seasonId, percent, value, true)) holder->addChild(items);
            }
        }
    } else {
        leagueui::putLayout(this, "<layer>my_reward", kFile, "ranking_pop_my_non");
    }
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>ranking");
    const std::vector<JACKPOT_RANKING_REWARD>* rows = rankingRows(m_seasonId);
    if (!list || !rows) return;
    // The lock object lives until the method returns, so it spans both the clearing and the
    // refilling of the list.
    CCZqScrollLock lock(list);
    list->removeAllItems();
    for (const JACKPOT_RANKING_REWARD& row : *rows) {
        cJackpotLeagueRankInfoSlot* slot = cJackpotLeagueRankInfoSlot::node();
        // A slot whose layout fails to load is left out and the other bands still appear.
        if (slot && slot->initJackpotLeagueRankInfoSlot(this, m_seasonId, row.TournamentRankMin, row.TournamentPercentMin))
            list->addItem(slot);
    }
}

void cJackpotLeagueRankingInfoPopup::updateTime(float) {
    const int left = cLeagueManager::sharedClass()->getSeasonRemainTime(kJackpot);
    leagueui::setLabel(this, "<text>time", leagueui::seasonLeftText(left));
    // Zero seconds left keeps the popup open; a negative value closes it.
    if (left >= 0) return;
    unschedule(&cJackpotLeagueRankingInfoPopup::updateTime);
    closeSelf();
}

void cJackpotLeagueRankingInfoPopup::closeSelf() {
    // The close button, the back key and the timer all end here, so a call during closing is
    // ignored.
    if (!getIsClosingPopup()) closePopup(nullptr);
}

void cJackpotLeagueRankingInfoPopup::onExit() {
    // Leaving the scene by any route stops the timer, not just closeSelf.
    unschedule(&cJackpotLeagueRankingInfoPopup::updateTime);
    cNet::sharedClass()->resetPacketSendTime(netid::CS_JACKPOT_LEAGUE_RANK_INFO);
    CCZqPopupEx::onExit();
}

void cJackpotLeagueRankingInfoPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (leagueui::isCommand(name, "<btn>close")) closeSelf();
}

// ---- a reward band ----

cJackpotLeagueRankInfoSlot* cJackpotLeagueRankInfoSlot::node() {
    auto* slot = new cJackpotLeagueRankInfoSlot;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

// Draws the band's label and picks the value its reward is looked up with. The lookup repeats the
// row search by value, so the label and the items rest on the same number.
bool cJackpotLeagueRankInfoSlot::initJackpotLeagueRankInfoSlot(cJackpotLeagueRankingInfoPopup* popup, int seasonId, int rankMin,
                                                              int rateMin) {
    if (!initWithMultiSceneOfFile(kFile, "ranking_pop_list")) return false;
    m_popup = popup;
    auto* medal = dynamic_cast<CCZqSprite*>(getControl("<scene>123"));
    engine::Node* number = getControl("<imgNum>rank");
    // Both controls start hidden, and at most one is shown again below.
    if (medal) medal->setVisible(false);
    if (number) number->setVisible(false);
    bool percent = false;
    int value = rankMin;
    // A band with a rank above 3 or any percentage shows digits: rankMin 4 gives "4", while
    // rankMin 0 with rateMin 10 gives "10%" and a percent lookup. rankMin 2 with rateMin 0 shows
    // the sprite scene "rank_2".
    if (rankMin > 3 || rateMin > 0) {
        percent = rankMin < 1;
        value = percent ? rateMin : rankMin;
        char text[16];
        std::snprintf(text, sizeof text, percent ? "%d%%" : "%d", value);
        if (auto* digits = dynamic_cast<cImgNumber*>(number)) {
            digits->setVisible(true);
            digits->SetText(ZqString(text), false);
        }
    } else if (rankMin >= 1 && medal) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "rank_%d", rankMin);
        medal->setVisible(true);
        medal->setSceneWithName(scene, true);
    }
    if (CCZqLayer* holder = getControlAsCCZqLayer("<layer>item_reward")) {
        holder->removeAllChildren();
        cJackpotLeagueRankReward* items = cJackpotLeagueRankReward::node();
        if (items && items->initJackpotLeagueRankReward(popup, seasonId, percent, value, false)) holder->addChild(items);
    }
    return true;
}

// ---- the reward items of a band ----

cJackpotLeagueRankReward* cJackpotLeagueRankReward::node() {
    auto* layer = new cJackpotLeagueRankReward;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Gathers the rewards first, because their number selects the layout: currency, then up to three
// items, then the skill-store entry, so at most five. A currency and two items load
// "jackpot_reward_3_s".
bool cJackpotLeagueRankReward::initJackpotLeagueRankReward(cJackpotLeagueRankingInfoPopup* popup, int seasonId, bool percent, int value,
                                                          bool mine) {
    const RondelItemManager* items = tables();
    const JACKPOT_RANKING_REWARD* row = items ? items->FindJackpotRankingRewardInfo(seasonId, value, percent) : nullptr;
    if (!row) return false;
    m_popup = popup;
    std::vector<jackpotrank::RewardEntry> entries;
    if (row->RewardCurrencyValue > 0) entries.push_back({jackpotrank::currencyKind(row->RewardCurrencyType), row->RewardCurrencyValue});
    for (int i = 0; i < 3; ++i)
        if (itemIdAt(*row, i) > 0) entries.push_back({0, itemIdAt(*row, i)});
    if (row->SkillStoreListID > 0) entries.push_back({1, row->SkillStoreListID});
    m_entries = static_cast<int>(entries.size());
    char scene[32];
    std::snprintf(scene, sizeof scene, "jackpot_reward_%d_s", m_entries);
    if (!initWithMultiSceneOfFile(kFile, scene)) return false;
    int k = 0;
    for (const jackpotrank::RewardEntry& entry : entries) {
        // The cell number advances even when a cell cannot be filled, so later entries keep their
        // places.
        CCZqUILayer* cell = jackpotrank::fillRewardCell(this, ++k, entry, mine);
        if (cell) cell->setCommandTarget(this, &cJackpotLeagueRankReward::OnCommand);
        if (cell && entry.kind == 1) leagueui::play(this, "<scene>bg1", false);
    }
    return true;
}

void cJackpotLeagueRankReward::OnCommand(engine::Node* node, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    jackpotrank::RewardEntry entry{};
    // The name is tested before the button's values are read, so other commands end after the
    // click sound.
    if (!m_popup || !leagueui::isCommand(name, "<btn>item") || !jackpotrank::rewardEntryOf(node, entry)) return;
    jackpotrank::showRewardTooltip(m_popup, node, entry);
}
