/*
 * Shows the jackpot results that cLeagueManager holds: the win reward, the finished challenge and
 * the season ranking reward. Closing the win popup clears its reward record and asks the manager
 * for the challenge result next. The challenge popup has two pages in one content layer, first the
 * result and then the reward, and the same button or the back key steps through them. The ranking
 * popup copies its reward record, attaches its page and then fills that page part by part. A
 * shared reward panel lays out items and a skill entry for the challenge popup's second page.
 */
#include "cJackpotLeagueResultPopups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "screens/Scene/cSceneManager.h"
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
constexpr int kClickSound = 7;
constexpr int kResultSound = 61;
constexpr const char* kGoodsFile = "spr/Store_Goods.zqspr";

// Null without an inventory, which the users below treat as having no data to show.
RondelItemManager* tables() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// Fades the popup's background layer to opacity 180 of 255 within a tenth of a second.
void dim(CCZqPopupEx* popup) {
    if (engine::LayerColor* back = popup->getBackColorLayer()) back->runAction(engine::FadeTo::create(0.1f, 180));
}

// Clears the layer first, so a repeated call replaces the icon instead of stacking another on it.
void currencyIcon(CCZqLayer* layer, int currency) {
    if (!layer) return;
    layer->removeAllChildren();
    char scene[32];
    std::snprintf(scene, sizeof scene, "currency_%d", currency);
    leagueui::addScene(layer, kGoodsFile, scene, true);
}

std::string money(int64_t value) { return cUtil::NumToKorAccountMoney(value, 0, false).c_str(); }
}  // namespace

// ---- win reward ----

cJackpotLeagueWinRewardPopup* cJackpotLeagueWinRewardPopup::node() {
    auto* popup = new cJackpotLeagueWinRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The layout has to be loaded before UpdateRewardList, which puts the reward into its
// "<layer>reward" control.
bool cJackpotLeagueWinRewardPopup::InitPop() {
    if (!initWithMultiSceneOfFile(kFile, "jackpot_win_reward_pop", true, kPopupOpenActionType_Default)) return false;
    dim(this);
    setCommandTarget(this, &cJackpotLeagueWinRewardPopup::OnCommand);
    setCommandClickBackKey(this, &cJackpotLeagueWinRewardPopup::CloseSetPopup);
    return UpdateRewardList();
}

// False means that the tables or the win record are missing. A record with value 0 is still a
// valid result: it shows "jackpot_reward_0_big" and returns true, while any positive value uses
// "jackpot_reward_1_big".
bool cJackpotLeagueWinRewardPopup::UpdateRewardList() {
    auto* info = dynamic_cast<WinRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(kJackpot, SEASON_REWARD_WIN));
    if (!tables() || !info) return false;
    const bool rewarded = info->rewardValue > 0;
    char scene[32];
    std::snprintf(scene, sizeof scene, "jackpot_reward_%d_big", rewarded ? 1 : 0);
    CCZqUILayer* reward = leagueui::putLayout(this, "<layer>reward", kFile, scene);
    if (!reward || !rewarded) return true;
    leagueui::play(reward, "<scene>bg1", false);
    // The -1 arguments leave the item and skill ids unset, so the icon comes from the currency
    // type and amount.
    if (CCZqLayer* icon = reward->getControlAsCCZqLayer("<layer>reward_item1"))
        cUtil::AddIconImage(icon, -1, -1, -1, info->rewardCurrencyType, info->rewardValue, false, false);
    cUtil::SetIconName(reward->getControlAsCCZqFont("<text>reward1"), -1, -1, info->rewardCurrencyType, info->rewardValue);
    return true;
}

// Ends the win step and starts the challenge step. The check at the top keeps a second press
// during closing from resetting the record and asking for the next popup again.
void cJackpotLeagueWinRewardPopup::CloseSetPopup() {
    if (getIsClosingPopup()) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // The record may already be gone; the flag is cleared through a fresh lookup and before the
    // reset.
    if (BaseRewardInfo* info = leagues->getRewardInfo(kJackpot, SEASON_REWARD_WIN)) info->resultPending = 0;
    leagues->resetRewardInfo(kJackpot, SEASON_REWARD_WIN);
    closePopup(nullptr);
    // Requested after closePopup, so the next result is asked for once this popup has begun to
    // close.
    leagues->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kJackpot, SEASON_REWARD_CHALLENGE);
}

void cJackpotLeagueWinRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (leagueui::isCommand(name, "<btn>ok") || leagueui::isCommand(name, "<btn>close")) CloseSetPopup();
}

// ---- challenge result ----

cJackpotLeagueChallengeResultPopup::cJackpotLeagueChallengeResultPopup() { m_record.seedType = 4; }

cJackpotLeagueChallengeResultPopup* cJackpotLeagueChallengeResultPopup::create(int leagueId) {
    auto* popup = new cJackpotLeagueChallengeResultPopup;
    if (!popup->init(leagueId)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Needs the completed challenge's record and returns false without it. The league id comes from
// the caller, not from that record.
bool cJackpotLeagueChallengeResultPopup::init(int leagueId) {
    if (!CCZqPopupEx::init() || !initWithMultiSceneOfFile(kFile, "pop_challenge_end", true, kPopupOpenActionType_Default))
        return false;
    const auto* complete = dynamic_cast<const JackpotLeagueInfoWrapper*>(cLeagueManager::sharedClass()->getChallengeCompleteInfo(kJackpot));
    if (!complete) return false;
    // A copy, so page 0 and the payout sum do not depend on the manager's record afterwards.
    m_record = complete->getJackpotLeagueInfo();
    dim(this);
    m_leagueId = leagueId;
    m_page = 0;
    setCommandTarget(this, &cJackpotLeagueChallengeResultPopup::OnCommand);
    setCommandClickBackKey(this, &cJackpotLeagueChallengeResultPopup::ClosePopupSet);
    // Runs last because page 0 reads the record, league id and page number set above. Its outcome
    // does not change the return value.
    InitUI();
    return true;
}

// Adds up the fee table's reward for each win, with rows numbered from 0: three wins read rows 0,
// 1 and 2, so rewards of 100, 200 and 300 give 600. A missing row adds nothing, and zero wins or
// missing tables give 0 with currency 0. The currency pointer may be null.
int64_t cJackpotLeagueChallengeResultPopup::totalPayout(int seed, int leagueId, int wins, int* currency) {
    const RondelItemManager* items = tables();
    int64_t sum = 0;
    int shownCurrency = 0;
    bool first = false;
    for (int i = 0; items && i < wins; ++i) {
        const JACKPOT_ATTENDANCE_FEE* fee = items->FindJackpotAttendanceFeeInfo(seed, leagueId, i);
        if (!fee) continue;
        sum += fee->windRewardValue;
        // Row 0's currency is kept once found. If row 0 is missing, each later row replaces the
        // value, so the last one found counts.
        if (!first) shownCurrency = fee->AttendanceCurrencyType;
        first = first || i == 0;
    }
    if (currency) *currency = shownCurrency;
    return sum;
}

void cJackpotLeagueChallengeResultPopup::InitUI() {
    if (m_page == 0)
        buildPage0();
    else if (!buildPage1())
        finish();
}

// Checks the season and tables before it plays the sound or touches the content layer. The page
// then compares this challenge with the player's season record.
bool cJackpotLeagueChallengeResultPopup::buildPage0() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(leagues->getCurrentSeasonInfo(kJackpot));
    if (!tables() || !season) return false;
    cSoundManager::sharedClass()->PlaySE(kResultSound, false);
    CCZqAnimationUILayer* result = CCZqAnimationUILayer::simpleUI(kFile, "jackpot_challenge_result", false);
    CCZqLayer* content = getControlAsCCZqLayer("<layer>result_content");
    if (!result || !content) return false;
    content->removeAllChildren();
    content->addChild(result);
    // The page is a layer of its own, so its commands are routed to the popup separately from
    // those of the outer layout.
    result->setCommandTarget(this, &cJackpotLeagueChallengeResultPopup::OnCommand);
    result->playAnimation();
    if (CCZqLayer* effect = result->getControlAsCCZqLayer("<layer>bg_effect")) {
        effect->removeAllChildren();
        leagueui::addScene(effect, kFile, "bg_effect", true);
    }
    const int wins = m_record._winCount;
    if (CCZqLayer* emblem = result->getControlAsCCZqLayer("<layer>win_emblem")) {
        emblem->removeAllChildren();
        cUtil::LeagueEmblem(kJackpot, emblem, m_leagueId, wins, false);
    }
    const CHAMPION_INFO* row = leagues->getLeagueTable(kJackpot, m_leagueId);
    // Without a league row the number of marks is passed as 0.
    leagueui::fillLoseMarks(result, "lose2_", row ? row->loseCondition : 0, m_record._loseCount, kFile);
    const stSC_JACKPOT_LEAGUE_RANK_INFO mine = season->getMyRankInfo();
    const int64_t best = mine.score;
    // The season record already includes this run if it was the best, hence the test for equality:
    // a run of 5000 against a best of 5000 gets the effect, against 8000 it gets the text with the
    // best score. Two zeros do not count as a record.
    const bool seasonBest = m_record._rondelScore == best && best > 0;
    if (seasonBest) {
        if (CCZqLayer* ef = result->getControlAsCCZqLayer("<layer>season_best_ef")) {
            ef->removeAllChildren();
            leagueui::addScene(ef, kFile, "season_best_ef", false);
        }
        leagueui::show(result, "<text>best", false);
    } else {
        leagueui::setLabel(result, "<text>best", leagueui::text("v67_gs0114", {{"##BESTRONDEL##", money(best)}}));
    }
    const int rank = mine.rank;
    jackpotrank::showRank(result, "<_layer>123", "<_imgNum>rank", rank, season->getRankTotalCount());
    // showRank hides both rank controls for rank 0 or below, so this text takes their place.
    if (rank <= 0) leagueui::setLabel(result, "<_text>norank", leagueui::text("v67_gs0139"));
    leagueui::setLabel(result, "<text>guide", leagueui::text(seasonBest ? "v67_gs0109_1" : "v67_gs0109"));
    leagueui::setLabel(result, "<_text>mp2", leagueui::text("v67_gs0116", {{"##CURRENTRONDEL##", money(m_record._rondelScore)}}));
    int currency = 0;
    // The sum and its currency come from the same table walk, so the icon below matches the
    // amount.
    const int64_t sum = totalPayout(m_record.seedType, m_leagueId, wins, &currency);
    cUtil::SetIconName(result->getControlAsCCZqFont("<_text>total2"), -1, -1, currency, sum);
    currencyIcon(result->getControlAsCCZqLayer("<_layer>currency"), currency);
    return true;
}

// Returns false when the challenge reward record or the page is missing; the caller then decides
// how to close.
bool cJackpotLeagueChallengeResultPopup::buildPage1() {
    CCZqLayer* content = getControlAsCCZqLayer("<layer>result_content");
    // Page 0 is removed before the checks, so it is gone even when page 1 cannot be built.
    if (content) content->removeAllChildren();
    auto* info = dynamic_cast<SeasonRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(kJackpot, SEASON_REWARD_CHALLENGE));
    if (!info) return false;
    CCZqUILayer* reward = CCZqUILayer::simpleUI(kFile, "challenge_result_1");
    if (!reward || !content) return false;
    content->addChild(reward);
    reward->setCommandTarget(this, &cJackpotLeagueChallengeResultPopup::OnCommand);
    // Repacks the season reward into the record type that initReward takes; the panel reads just
    // the three item ids and the skill id.
    CHAMPION_REWARD row{};
    for (int i = 0; i < 3; ++i) row.rewardItemIds[i] = info->rewardItemIds[i];
    row.skillUID = info->skillStoreListId;
    cJackpotLeagueRewardLayer* panel = cJackpotLeagueRewardLayer::node();
    // A false result covers having no reward at all. The "noreward" controls then keep the state
    // the layout gives them and the guide text is hidden instead.
    if (panel && panel->initReward(&row)) {
        leagueui::show(reward, "<scene>noreward", false);
        leagueui::show(reward, "<text>noreward", false);
        if (CCZqLayer* holder = reward->getControlAsCCZqLayer("<layer>reward")) holder->addChild(panel);
    } else {
        leagueui::show(reward, "<text>guide", false);
    }
    return true;
}

void cJackpotLeagueChallengeResultPopup::finish() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The lobby change applies when the reward page is up and the player is still in the jackpot
    // scene; on another scene the popup simply closes. The room flag is cleared before the scene
    // changes.
    if (m_page == 1 && scenes->getCurSceneID() == SCENE_JACKPOT_LEAGUE) {
        cLeagueManager::sharedClass()->isCreatedRoom(kJackpot, false);
        scenes->ChangeScene(SCENE_LOBBY);
    }
    closePopup(nullptr);
}

// The first call moves from the result to the reward page and keeps the popup open; the second one
// finishes.
void cJackpotLeagueChallengeResultPopup::ClosePopupSet() {
    if (getIsClosingPopup()) return;
    if (m_page == 0) {
        // Set before building, because finish tests the page number on the next call.
        m_page = 1;
        // With no reward page the popup closes directly, without the lobby change in finish.
        if (!buildPage1()) closePopup(nullptr);
        return;
    }
    finish();
}

void cJackpotLeagueChallengeResultPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // Both button names are accepted because the outer layout and the two pages all send their
    // commands here.
    if (leagueui::isCommand(name, "<btn>ok") || leagueui::isCommand(name, "<_btn>ok")) ClosePopupSet();
}

// ---- season ranking result ----

cJackpotSeasonRankingResultPopup::cJackpotSeasonRankingResultPopup() {
    // The reward record is read later in InitPop; the league id for the emblem comes from the
    // completed challenge and keeps its default when there is none.
    const ChampionLeagueInfoWrapper* complete = cLeagueManager::sharedClass()->getChallengeCompleteInfo(kJackpot);
    if (complete) m_leagueId = complete->getLeagueInfo()._leagueId;
}

// InitPop runs before autorelease, so a popup that fails is deleted here and the caller gets null.
cJackpotSeasonRankingResultPopup* cJackpotSeasonRankingResultPopup::create() {
    auto* popup = new cJackpotSeasonRankingResultPopup;
    if (!popup->InitPop()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJackpotSeasonRankingResultPopup::InitPop() {
    if (!initWithMultiSceneOfFile(kFile, "pop_challenge_end", true, kPopupOpenActionType_Default)) return false;
    dim(this);
    auto* info = dynamic_cast<RankingRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(kJackpot, SEASON_REWARD_RANKING));
    if (!info) return false;
    // Copied by value, so the Init methods below work from this popup's own data.
    m_reward = *info;
    setCommandTarget(this, &cJackpotSeasonRankingResultPopup::OnCommand);
    setCommandClickBackKey(this, &cJackpotSeasonRankingResultPopup::closeSelf);
    InitUI();
    return true;
}

void cJackpotSeasonRankingResultPopup::InitUI() {
    cSoundManager::sharedClass()->PlaySE(kResultSound, false);
    CCZqAnimationUILayer* result = CCZqAnimationUILayer::simpleUI(kFile, "jackpot_end_reward_pop", false);
    CCZqLayer* content = getControlAsCCZqLayer("<layer>result_content");
    if (!result || !content) return;
    content->removeAllChildren();
    content->addChild(result);
    result->setCommandTarget(this, &cJackpotSeasonRankingResultPopup::OnCommand);
    result->playAnimation();
    // These four find the page through the content layer, so they must come after addChild.
    InitEmblem();
    InitScore();
    InitRank();
    InitReward();
}

namespace {
// The page is the first child of the content layer, since InitUI empties that layer before adding
// it. Null when nothing has been attached yet.
CCZqUILayer* rankingContent(CCZqPopupEx* popup) {
    CCZqLayer* content = popup->getControlAsCCZqLayer("<layer>result_content");
    if (!content || content->getChildren().empty()) return nullptr;
    return dynamic_cast<CCZqUILayer*>(content->getChildren().front());
}
}  // namespace

void cJackpotSeasonRankingResultPopup::InitEmblem() {
    CCZqUILayer* result = rankingContent(this);
    if (CCZqLayer* emblem = result ? result->getControlAsCCZqLayer("<layer>win_emblem") : nullptr) {
        emblem->removeAllChildren();
        cUtil::LeagueEmblem(kJackpot, emblem, m_leagueId, m_reward.emblemWinCount, false);
    }
}

void cJackpotSeasonRankingResultPopup::InitScore() { leagueui::setLabel(rankingContent(this), "<text>score", money(m_reward.score)); }

void cJackpotSeasonRankingResultPopup::InitRank() {
    CCZqUILayer* result = rankingContent(this);
    jackpotrank::showRank(result, "<_layer>123", "<_imgNum>rank", m_reward.rank, m_reward.rankTotalCount);
    // The text is switched both ways, so a ranked player does not see it and an unranked one sees
    // it in place of the rank.
    leagueui::show(result, "<_text>norank", m_reward.rank <= 0);
    if (m_reward.rank <= 0) leagueui::setLabel(result, "<_text>norank", leagueui::text("v67_gs0139"));
}

// Counts the rewards first, because the count selects the layout, then fills its slots in the
// order currency, items, skill entry. A currency and two items load "current_prize_ef3" and fill
// slots 1 to 3.
void cJackpotSeasonRankingResultPopup::InitReward() {
    CCZqUILayer* result = rankingContent(this);
    if (!result) return;
    // Currency needs both a type and an amount above zero; the same flag guards the count and the
    // fill, which keeps them in step.
    const bool currency = m_reward.rewardCurrencyType > 0 && m_reward.rewardValue > 0;
    int count = currency ? 1 : 0;
    for (int id : m_reward.rewardItemIds)
        if (id > 0) ++count;
    if (m_reward.skillStoreListId > 0) ++count;
    if (count == 0) {
        leagueui::putLayout(result, "<layer>current_prize", kFile, "current_prize_non");
        return;
    }
    char scene[32];
    std::snprintf(scene, sizeof scene, "current_prize_ef%d", count);
    CCZqLayer* holder = result->getControlAsCCZqLayer("<layer>current_prize");
    CCZqAnimationUILayer* prize = CCZqAnimationUILayer::simpleUI(kFile, scene, false);
    if (!holder || !prize) return;
    holder->removeAllChildren();
    holder->addChild(prize, 0, 322);
    int k = 0;
    // Each call moves on to the next slot, so it must be called exactly once per counted reward.
    auto slot = [&]() {
        char name[40];
        std::snprintf(name, sizeof name, "<_layer>current_reward%d", ++k);
        return prize->getControlAsCCZqLayer(name);
    };
    if (currency) {
        CCZqLayer* first = slot();
        CCZqUILayer* cell = first ? CCZqUILayer::simpleUI(kFile, "current_reward") : nullptr;
        if (cell) {
            first->removeAllChildren();
            first->addChild(cell);
            if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>reward_item"))
                cUtil::AddIconImage(icon, -1, -1, -1, m_reward.rewardCurrencyType, m_reward.rewardValue, false, false);
            leagueui::setLabel(cell, "<text>reward", cUtil::NumToMoney(m_reward.rewardValue).c_str());
        }
    }
    for (int id : m_reward.rewardItemIds)
        if (id > 0) cUtil::LeagueRewardItem("current_reward", slot(), id, -1, false, 0);
    if (m_reward.skillStoreListId > 0) cUtil::LeagueRewardItem("current_reward", slot(), -1, m_reward.skillStoreListId, false, 0);
    // Started after the slots are filled, so the animation plays with the rewards in place.
    prize->playAnimation();
}

void cJackpotSeasonRankingResultPopup::closeSelf() { closePopup(nullptr); }

void cJackpotSeasonRankingResultPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (leagueui::isCommand(name, "<_btn>ok")) closeSelf();
}

// ---- reward panel ----

cJackpotLeagueRewardLayer* cJackpotLeagueRewardLayer::node() {
    auto* layer = new cJackpotLeagueRewardLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Returns false before loading a layout when the record, the tables or the rewards are missing,
// and buildPage1 takes that as no reward.
bool cJackpotLeagueRewardLayer::initReward(const CHAMPION_REWARD* record) {
    RondelItemManager* items = tables();
    if (!record || !items) return false;
    int count = record->skillUID > 0 ? 1 : 0;
    for (int n = 0; n < 3; ++n) {  // by value: the packed record's ids are not aligned
        const int id = record->rewardItemIds[n];
        if (id > 0) ++count;
    }
    if (count == 0) return false;
    char scene[32];
    std::snprintf(scene, sizeof scene, "jackpot_reward_%d_big", count);
    if (!initWithMultiSceneOfFile(kFile, scene)) return false;
    int k = 0;
    // Takes either an item id or a store id, with -1 for the other. Ids of 0 are skipped by the
    // callers and leave no gap: ids 501, 0 and 502 plus a skill entry use slots 1, 2 and 3.
    auto fill = [&](int itemId, int storeId) {
        // Advanced before the table check, so an unknown item leaves its counted slot unfilled and
        // the next reward keeps its own place.
        ++k;
        if (itemId > 0 && !items->FindItemInfo(itemId)) return;
        char name[40];
        std::snprintf(name, sizeof name, "<layer>reward_item%d", k);
        if (CCZqLayer* icon = getControlAsCCZqLayer(name)) cUtil::AddIconImage(icon, -1, itemId, storeId, 0, 0, false, false);
        std::snprintf(name, sizeof name, "<text>reward%d", k);
        cUtil::SetIconName(getControlAsCCZqFont(name), itemId, storeId, 0, 0);
        leagueui::play(this, "<scene>bg1", false);
    };
    for (int n = 0; n < 3; ++n) {  // by value: the packed record's ids are not aligned
        const int id = record->rewardItemIds[n];
        if (id > 0) fill(id, -1);
    }
    if (record->skillUID > 0) fill(-1, record->skillUID);
    return true;
}
