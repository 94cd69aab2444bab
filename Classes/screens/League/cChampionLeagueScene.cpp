/*
 * Runs the champion league screen from entry to exit: it loads the league's row and the player's
 * counters, draws the emblem, lose marks, prize and one-time gauge, and plays the change after a
 * match. On entry the global win flag moves into m_inGameWinFlag. When it is set, the first
 * drawing keeps the old counters, and a poll waits for queued popups before an animated redraw
 * loads the new ones. The fill methods start animations and set m_direction, which blocks commands
 * and the back key until an end callback clears it. The gauge callbacks find their layouts again
 * by tag.
 */
#include "cChampionLeagueScene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayer.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "LeagueUi.h"
#include "cChampionLeagueResultPopups.h"
#include "cChampionLeagueRewardPopup.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"

using leagueui::kChampionFile;

namespace {
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
constexpr int kChampionSeed = 6;
constexpr float kSeasonCheck = 0.8f;
// Interval of the poll that holds the animated redraw back while ordered popups of this scene are
// still queued.
constexpr float kResultPoll = 0.5f;
constexpr float kGaugeRun = 0.3f;
constexpr float kGaugeWait = 0.3f;
// When the emblem or prize animates too, the gauge waits 1.5 and its effect 1.2; otherwise the
// gauge waits 0.3 and the effect starts at once. Either way the effect leads the gauge by 0.3, so
// change these values together.
constexpr float kGaugeWaitAfterAnimation = 1.5f;
constexpr float kGaugeEffectDelay = 1.2f;
constexpr int kGaugeSound = 60;

using leagueui::repeatRowOf;

// The result is tested for null: without a player OnStartScene builds no background and OnCommand
// does nothing beyond its sound.
cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
}  // namespace

engine::Scene* cChampionLeagueScene::scene() { return createScene<cChampionLeagueScene>(SCENE_CHAMPION_LEAGUE); }

cChampionLeagueScene* cChampionLeagueScene::node() {
    // The layer belongs to this function until autorelease, so a failed init has to delete it by
    // hand. The caller must add or retain the returned layer to keep it.
    auto* layer = new cChampionLeagueScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cChampionLeagueScene::cChampionLeagueScene() : cSceneBase(SCENE_CHAMPION_LEAGUE) {}

cChampionLeagueScene::~cChampionLeagueScene() = default;

bool cChampionLeagueScene::OnInit() {
    // The base UI reports to the same OnCommand as the league layout, so the buttons of both are
    // told apart by name there.
    BuildBaseUI3("myInforBg", this, &cChampionLeagueScene::OnCommand);
    return true;
}

CCZqUILayer* cChampionLeagueScene::getBG() const {
    // Gives null both for a missing child and for a child of another type.
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagSCENE_CHAMPION_LEAGUE_CCZqUILayerEx_MenuBackGround));
}

int cChampionLeagueScene::gameMode() const {
    const CHAMPION_SETTING* setting = cLeagueManager::sharedClass()->getSeasonSettingInfo(kChampion);
    // Without a season setting the mode is 0, which the emblem caption and the deck popup treat as
    // a non-team game.
    return setting ? setting->gameMode : 0;
}

void cChampionLeagueScene::OnStartScene() {
    // The order matters here: the league row and the background must be in place before UpdateUI
    // draws, and the win flag must be read before UpdateUI compares it with its argument.
    cGlobal* g = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (auto* select = dynamic_cast<cClassSelectScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
        select->updateLastEnterSeedTAG(kChampionSeed);
    g->setSelectSeedType(kChampionSeed);
    m_leagueID = leagues->getLeagueID(kChampion);
    const auto& table = leagues->getLeagueTableList(kChampion);
    auto row = table.find(m_leagueID);
    // The row is copied while the season is open; with a closed season or no row, m_championInfo
    // keeps what it held before.
    if (row != table.end() && row->second && leagues->isEnableSeason(kChampion)) m_championInfo = *row->second;
    g->SetSelfkickUserDescription(0);
    // The old layout goes first because getBG finds it by tag, and a second child with the same
    // tag would make that lookup ambiguous.
    removeChildByTag(tagSCENE_CHAMPION_LEAGUE_CCZqUILayerEx_MenuBackGround);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagSCENE_LEAGUE_cLeagueMatchingPopup);
    if (me()) {
        if (CCZqUILayer* bg = CCZqUILayer::simpleUI(kChampionFile, "champion_match")) {
            bg->setCommandTarget(this, &cChampionLeagueScene::OnCommand);
            addChild(bg, -1, tagSCENE_CHAMPION_LEAGUE_CCZqUILayerEx_MenuBackGround);
            playBackgroundAnimation();
        }
    }
    // The flag is taken over and zeroed at once, so the same match is not animated again on the
    // next entry.
    m_inGameWinFlag = g->getInGameWinFlag();
    g->setInGameWinFlag(0);
    if (g->getChampionRecord()) g->setChampionRecord(false);
    // With a match result waiting, this draws without UpdateInfo and the counters from before the
    // match stay on screen. Without one, it loads them first.
    UpdateUI(false);
    // A lock left by an animation whose end callback did not run would keep blocking commands.
    m_direction = false;
    // With no match behind it the scene asks for the challenge result right here. After a lost
    // match callbackLoseResult asks for it, once the lose mark has played.
    if (m_inGameWinFlag == 0) leagues->showResultPopup(SCENE_CHAMPION_LEAGUE, kChampion, SEASON_REWARD_CHALLENGE);
    schedule(&cChampionLeagueScene::scheduleSeasonEndCheck, kSeasonCheck);
    if (m_inGameWinFlag != 0) schedule(&cChampionLeagueScene::scheduleTimeUpdate, kResultPoll);
    checkEnablePlayGame(true);
    cPopUpManager::sharedClass()->checkShowEventPopup(SCENE_CHAMPION_LEAGUE);
}

void cChampionLeagueScene::playBackgroundAnimation() {
    CCZqUILayer* bg = getBG();
    for (const char* name : {"<scene>bg", "<scene>bg1", "<scene>title"}) leagueui::play(bg, name, false);
    leagueui::play(bg, "<scene>bg2", true);
}

void cChampionLeagueScene::OnEndScene() {
    OutSceneSetting();
    unscheduleTime();
}

// Drops what is left of the last match. With resultPending at 0, fillProgress no longer treats the
// last granted reward as new, and at the maximum it shows the progress as done.
void cChampionLeagueScene::OutSceneSetting() {
    m_inGameWinFlag = 0;
    if (BaseRewardInfo* once = cLeagueManager::sharedClass()->getRewardInfo(kChampion, SEASON_REWARD_ONCE))
        once->resultPending = 0;
}

void cChampionLeagueScene::unscheduleTime() {
    unschedule(&cChampionLeagueScene::scheduleTimeUpdate);
    unschedule(&cChampionLeagueScene::scheduleSeasonEndCheck);
}

// Both timers stop, so neither can redraw or change the scene while the reconnect is handled.
void cChampionLeagueScene::OnReconnectBeforeProcess() { unscheduleTime(); }

void cChampionLeagueScene::OnReconnectAfterProcess() {
    // The same call comes before the scene change in scheduleSeasonEndCheck, callbackBackScene and
    // the exit command; keep the pair together when adding another way out.
    cLeagueManager::sharedClass()->isCreatedRoom(kChampion, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
}

void cChampionLeagueScene::scheduleTimeUpdate(float) {
    // The timer stays scheduled while popups are queued, so the animation does not play underneath
    // them. Once the queue is empty it unschedules itself before the redraw, so one match gives
    // one animated UpdateUI.
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_CHAMPION_LEAGUE) > 0) return;
    unschedule(&cChampionLeagueScene::scheduleTimeUpdate);
    UpdateUI(true);
}

void cChampionLeagueScene::scheduleSeasonEndCheck(float) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (leagues->isEnableSeason(kChampion)) return;
    // An open matching popup, held by the popup manager or as a direct child, delays the exit. The
    // timer keeps running and tests again at its next tick, so the player leaves once the popup is
    // gone.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagSCENE_LEAGUE_cLeagueMatchingPopup) ||
        getChildByTag(tagSCENE_LEAGUE_cLeagueMatchingPopup))
        return;
    // Stopped before the scene change, so that a later tick cannot ask for it a second time.
    unschedule(&cChampionLeagueScene::scheduleSeasonEndCheck);
    leagues->isCreatedRoom(kChampion, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
}

// ---- counters ----

void cChampionLeagueScene::UpdateInfo() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const std::vector<CHAMPION_REWARD>* repeat = leagues->getRewardTableList(kChampion, m_championInfo.repeatWinreward);
    const std::vector<CHAMPION_REWARD>* once = leagues->getRewardTableList(kChampion, m_championInfo.onetimeWinreward);
    // With either reward table missing nothing is touched: the counters keep their last values
    // instead of dropping to 0.
    if (!repeat || !once) return;
    m_curWinCount = 0;
    m_curLoseCount = 0;
    m_curAccWinCount = 0;
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kChampion);
    const ChampionLeagueInfoWrapper* run =
        season ? leagues->getLeagueInfo(kChampion, season->getSeasonInfo()._curSeasonId, m_leagueID) : nullptr;
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(kChampion);
    const ChampionLeagueInfoWrapper* source = nullptr;
    // An active run supplies the counts; an inactive one gives way to the complete info. Without
    // complete info no source is chosen and the three counts stay 0.
    if (run && complete)
        source = run->getLeagueInfo()._bActive != 0 ? run : complete;
    else if (complete)
        source = complete;
    if (source) {
        const ChampionLeague record = source->getLeagueInfo();
        m_curWinCount = record._winCount;
        m_curLoseCount = record._loseCount;
        m_curAccWinCount = record._rewardWinCount;
    }
    m_maxWinCount = leagues->getChallengeMaxWinCondition(kChampion, m_leagueID);
    m_maxLoseCount = m_championInfo.loseCondition;
    cGlobal* g = cGlobal::sharedClass();
    const RondelItemManager* tables = g->getRondelItemManager();
    m_maxAccWinCount = tables ? tables->GetChampionOnetimeMaxWinCondition(m_leagueID) : 0;

    // The neighbours are looked up by the win count one step outside the current range. If the
    // current row covers 3 to 5 wins, 6 is used to find the next row and 2 to find the previous
    // one.
    m_curRewardInfo = repeatRowOf(*repeat, m_curWinCount);
    const stLeagueRewardInfo next = repeatRowOf(*repeat, m_curRewardInfo.winConditionMax + 1);
    const stLeagueRewardInfo prev = repeatRowOf(*repeat, m_curRewardInfo.winConditionMin - 1);
    // A row counts as a neighbour when both of its bounds differ from the current row's. Otherwise
    // the field is left alone and keeps its earlier value.
    auto differs = [this](const stLeagueRewardInfo& r) {
        return r.winConditionMin != m_curRewardInfo.winConditionMin && r.winConditionMax != m_curRewardInfo.winConditionMax;
    };
    if (differs(next)) m_nextRewardInfo = next;
    if (differs(prev)) m_prevRewardInfo = prev;
    checkEnablePlayGame(true);
}

// ---- drawing ----

void cChampionLeagueScene::UpdateUI(bool animate) {
    // The counters are loaded when both sides agree: a plain draw with no match result, or the
    // animated draw after one. A plain draw while a result waits does not match, so the old
    // numbers stay until the animated draw, which needs the step from old to new.
    if (animate == (m_inGameWinFlag != 0)) UpdateInfo();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    CCZqUILayer* bg = getBG();
    if (!leagues->getSeasonSettingInfo(kChampion) || !bg ||
        !leagues->getRewardTableList(kChampion, m_championInfo.repeatWinreward) ||
        !leagues->getRewardTableList(kChampion, m_championInfo.onetimeWinreward))
        return;
    // An open one-time tool-tip points at a gauge node that is about to be rebuilt, so it goes
    // before the redraw.
    removeChildByTag(tagOnetimeTooltip);
    bg->removeChildByTag(tagOnetimeTooltip);
    // Keep this order: the emblem, lose marks and prize set m_direction when they animate, and
    // fillProgress reads it to choose between the short and the long gauge wait.
    fillWinEmblem(bg, animate);
    fillLoseMarks(bg, animate);
    fillPrize(bg, animate);
    fillProgress(bg, animate);
}

void cChampionLeagueScene::fillWinEmblem(CCZqUILayer* bg, bool animate) {
    CCZqUILayer* emblemLayout = leagueui::putLayout(bg, "<layer>win_emblem", kChampionFile, "info_win_emblem");
    if (!emblemLayout) return;
    emblemLayout->setTag(tagWinEmblem);
    const int mode = gameMode();
    // Game modes 4 and 5 are the team modes; the deck command makes the same split.
    const bool team = mode == 4 || mode == 5;
    leagueui::show(emblemLayout, "<scene>font_single", !team);
    leagueui::show(emblemLayout, "<scene>font_team", team);
    leagueui::play(emblemLayout, "<scene>effect_emblem", true);
    CCZqLayer* emblem = emblemLayout->getControlAsCCZqLayer("<layer>champ_emblem");
    const bool won = animate && m_inGameWinFlag == 1;
    bool built = false;
    if (emblem) {
        if (won) {
            built = cUtil::LeagueEmblem(kChampion, emblem, m_leagueID, m_curWinCount, true,
                                        engine::Callback<engine::Node*>(this, &cChampionLeagueScene::callbackEmblemChange));
            // The lock is taken after a successful build, since without the animated emblem there
            // would be no callbackEmblemChange to release it.
            if (built) m_direction = true;
        } else {
            built = cUtil::LeagueEmblem(kChampion, emblem, m_leagueID, m_curWinCount, false);
        }
    }
    // Without an emblem the whole layout is hidden, rather than leaving its caption and effect
    // around an empty place.
    if (!built) emblemLayout->setVisible(false);
}

void cChampionLeagueScene::fillLoseMarks(CCZqUILayer* bg, bool animate) {
    // A returned sprite is the lose mark to follow, asked for when an animated draw has flag 2.
    // Its end callback releases the lock and opens the challenge result.
    if (CCZqSprite* playing = leagueui::fillSceneLoseMarks(bg, m_maxLoseCount, m_curLoseCount, animate && m_inGameWinFlag == 2,
                                                           kChampionFile, tagLose)) {
        playing->playEndTarget(this, &cChampionLeagueScene::callbackLoseResult);
        m_direction = true;
    }
}

CCZqUILayer* cChampionLeagueScene::idlePrize(CCZqUILayer* bg) {
    // Builds the resting prize layout for plain draws, and again from callbackRewardChange to
    // replace the animated one. The opening hours list is part of this layout, so it has to be
    // filled anew each time.
    CCZqUILayer* prize = leagueui::putLayout(bg, "<layer>prize_info", kChampionFile, "prize_info_idle");
    if (!prize) return nullptr;
    prize->setCommandTarget(this, &cChampionLeagueScene::OnCommand);
    ChampionLeagueRepeatReward(prize, "<layer>current_prize", "<text>none", "<text>max_win", m_curRewardInfo, m_nextRewardInfo);
    prize->setTag(tagPrize);
    addLeagueTime(prize->getControlAsCCZqScrollLayer("<scroll>ing"));
    return prize;
}

void cChampionLeagueScene::fillPrize(CCZqUILayer* bg, bool animate) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const std::vector<CHAMPION_REWARD>* repeat = leagues->getRewardTableList(kChampion, m_championInfo.repeatWinreward);
    // The range change is played for an animated win that repeatRowChanged reports as a move to
    // another reward row. In other cases the resting layout is drawn and no lock is taken.
    const bool changed = animate && m_inGameWinFlag == 1 && repeat && leagueui::repeatRowChanged(*repeat, m_curWinCount);
    if (!changed) {
        idlePrize(bg);
        return;
    }
    CCZqLayer* holder = bg->getControlAsCCZqLayer("<layer>prize_info");
    CCZqAnimationUILayer* prize = CCZqAnimationUILayer::simpleUI(kChampionFile, "prize_info_ani", false);
    // Both are checked before the holder is emptied, so a layout that fails to load leaves the old
    // prize standing.
    if (!holder || !prize) return;
    holder->removeAllChildren();
    holder->addChild(prize);
    prize->setTag(tagPrize);
    // The animated layout has two prize places. The first shows the range being left, with the
    // current one as its follower; the second shows the range just reached, with the next one as
    // its follower.
    ChampionLeagueRepeatReward(prize, "<_layer>current_prize", "<_text>none", "<_text>max_win", m_prevRewardInfo, m_curRewardInfo);
    ChampionLeagueRepeatReward(prize, "<_layer>current_prize2", "<_text>none2", "<_text>max_win2", m_curRewardInfo, m_nextRewardInfo);
    prize->setTag(tagPrize);
    addLeagueTime(prize->getControlAsCCZqScrollLayer("<scroll>ing"));
    m_direction = true;
    // The end target is set before the animation starts, so its end cannot be missed and leave the
    // lock on.
    prize->playEndTarget(this, &cChampionLeagueScene::callbackRewardChange);
    prize->playAnimation();
}

bool cChampionLeagueScene::ChampionLeagueRepeatReward(CCZqUILayer* layout, const char* layerName, const char* noneTextName,
                                                      const char* maxWinTextName, stLeagueRewardInfo& shown,
                                                      stLeagueRewardInfo& next) {
    // An empty shown range turns on its text for no reward. An empty following range turns on the
    // text for the maximum, because there is nothing further to win.
    leagueui::show(layout, noneTextName, leagueui::rewardCount(shown) == 0);
    leagueui::show(layout, maxWinTextName, leagueui::rewardCount(next) == 0);
    CCZqUILayer* items = leagueui::putRepeatReward(layout, layerName, kChampionFile, shown, true);
    if (!items) return false;
    items->setTag(tagPrize);
    return true;
}

void cChampionLeagueScene::fillProgress(CCZqUILayer* bg, bool animate) {
    // After a win this first draws the state before that win, and callbackGauge later puts in the
    // final text and nodes. A change to the text or the complete mark therefore has to be made in
    // both methods.
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    CCZqUILayer* progress = leagueui::putLayout(bg, "<layer>challenge_progress", kChampionFile, "first_win_gauge");
    const std::vector<CHAMPION_REWARD>* once = leagues->getRewardTableList(kChampion, m_championInfo.onetimeWinreward);
    if (!progress || !once) return;
    progress->setTag(tagProgress);
    BaseRewardInfo* onceInfo = leagues->getRewardInfo(kChampion, SEASON_REWARD_ONCE);
    // While a one-time result is pending, reaching the maximum does not yet count as done, so the
    // win that fills the gauge can still be animated.
    const bool pending = onceInfo && onceInfo->resultPending != 0;
    // Used as a divisor below, and the maximum is 0 when the item tables are missing, hence at
    // least 1.
    const int maxAcc = std::max(m_maxAccWinCount, 1);
    const bool done = m_curAccWinCount >= m_maxAccWinCount && !pending;
    const bool animated = animate && m_inGameWinFlag == 1 && !done;

    if (done) {
        leagueui::setLabel(progress, "<text>title_progress", leagueui::text("v65_gs0007"));
    } else {
        int shownWins = std::min(m_curWinCount, m_maxAccWinCount);
        // The text starts one win behind the animation: with 4 wins of 7 it prints 3, and
        // callbackGauge changes it to 4. Past the maximum it prints the maximum.
        if (animated) shownWins = m_curWinCount > m_maxAccWinCount ? m_maxAccWinCount : m_curWinCount - 1;
        leagueui::setLabel(progress, "<text>title_progress",
                           leagueui::text("v65_gs0006", {{"##CURRENTWINCNT##", std::to_string(shownWins)},
                                                         {"##MAXWINCNT##", std::to_string(m_maxAccWinCount)}}));
    }
    // For an animated win the count has to exceed the maximum. At 7 of 7 the mark stays hidden,
    // the gauge runs and a callback turns the mark on; at 8 of 7 it shows at once and the gauge
    // does not run.
    const bool complete = done || (animated ? m_curWinCount > m_maxAccWinCount : m_curWinCount >= m_maxAccWinCount);
    leagueui::show(progress, "<scene>bg_complete", complete);

    CCZqLayer* gaugeLayer = progress->getControlAsCCZqLayer("<_layer>gauge");
    const float finalRatio =
        done || m_curWinCount >= m_maxAccWinCount ? 1.0f : static_cast<float>(m_curWinCount) / static_cast<float>(maxAcc);
    CCZqSprite* gauge = nullptr;
    if (gaugeLayer) {
        gaugeLayer->removeAllChildren();
        gauge = CCZqSprite::spriteSceneWithFile(kChampionFile, "gauge_champion");
        if (gauge) {
            gauge->setTag(tagGauge);
            gaugeLayer->addChild(gauge);
            // The final ratio is set first, so the gauge is already right when no animation
            // follows.
            gauge->aniSetProgressRatio(finalRatio);
        }
    }
    if (animated && gauge && !complete) {
        // Goes back by one win before running forward: with 4 wins of 7 the gauge starts at 3/7
        // and ends at 4/7.
        gauge->aniSetProgressRatio(static_cast<float>(m_curWinCount - 1) / static_cast<float>(maxAcc));
        // At this point m_direction still tells whether the emblem or the prize is playing, so the
        // gauge can wait for them.
        const float wait = m_direction ? kGaugeWaitAfterAnimation : kGaugeWait;
        gauge->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create(this, &cChampionLeagueScene::callbackGaugeSound),
            CCZqActPlayRatioTo::create(kGaugeRun, finalRatio),
            engine::CallFunc::create(this, &cChampionLeagueScene::callbackGauge), nullptr));
        if (CCZqLayer* effectLayer = progress->getControlAsCCZqLayer("<_layer>gauge_effect")) {
            effectLayer->removeAllChildren();
            if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kChampionFile, "win_gauge_effect")) {
                effect->setTag(tagGaugeEffect);
                effectLayer->addChild(effect);
                if (m_direction)
                    effect->runAction(engine::Sequence::create(
                        engine::DelayTime::create(kGaugeEffectDelay),
                        engine::CallFunc::create(this, &cChampionLeagueScene::callbackdelayGaugeEffect), nullptr));
                else
                    effect->playAnimation();
            }
        }
        // Set after both reads above. Set earlier, it would give the gauge and its effect the long
        // wait even when nothing else is playing.
        m_direction = true;
    }

    CCZqLayer* nodes = progress->getControlAsCCZqLayer("<_layer>gauge_reward");
    if (!nodes) return;
    nodes->removeAllChildren();
    // The gauge's own width and height are used so that the nodes line up with the bar; the node
    // layer's width is the fallback when there is no gauge layer.
    const float width = gaugeLayer ? gaugeLayer->getContentSize().width : nodes->getContentSize().width;
    const float y = gaugeLayer ? gaugeLayer->getPositionY() : 0.0f;
    int index = 0;
    for (const CHAMPION_REWARD& row : *once) {
        // Counted before the layout check, so a node that fails to load does not shift the later
        // tags away from their table rows. Tags start at 1, and showOnetimeTooltip takes the 1 off
        // again.
        ++index;
        CCZqUILayer* node = CCZqUILayer::simpleUI(kChampionFile, "node_gauge_idle");
        if (!node) continue;
        // A node is as large as its layout, so that its middle sits on its wins.
        node->setContentSize(node->getUIRect().size);
        node->setCommandTarget(this, &cChampionLeagueScene::OnCommand);
        // Puts the node's middle at its share of the gauge. For 3 wins of 6 on a gauge 300 wide
        // the middle is at 150; a node 40 wide moves back by 20, so x is 130.
        const float x = static_cast<float>(row.winConditionMin) / static_cast<float>(maxAcc) * width -
                        node->getContentSize().width / 2;
        node->setPosition(engine::Vec2(x, y));
        if (engine::Node* item = node->getControl("<btn>item")) item->setTag(index);
        // The row reached by the win just made: its win count equals both the rewarded and the
        // current count while the result is pending.
        const bool justGranted =
            pending && row.winConditionMin == m_curAccWinCount && row.winConditionMin == m_curWinCount;
        bool on = m_curAccWinCount < row.winConditionMin;
        // Before the animation the new reward is drawn as still open, and callbackGauge switches
        // it to collected. In a plain draw it is shown as collected straight away.
        if (justGranted) on = animated;
        leagueui::show(node, "<layer>node_on", on);
        leagueui::show(node, "<scene>node_off", !on);
        // The name sits in a fixed-size array that may have no terminator when full, so its length
        // is bounded by the array. Names of two characters or fewer add no icon.
        const std::string icon(row.rewardIconSceneAni, strnlen(row.rewardIconSceneAni, sizeof row.rewardIconSceneAni));
        if (on && icon.size() > 2) leagueui::addScene(node->getControlAsCCZqLayer("<layer>node_on"), "spr/championIcon.zqspr", icon.c_str(), false);
        nodes->addChild(node);
        if (justGranted && animated) {
            node->setTag(tagProgressReward);
            if (CCZqAnimationUILayer* ani = CCZqAnimationUILayer::simpleUI(kChampionFile, "node_gauge_ani", false)) {
                // The animated node waits hidden at the same place and one layer higher, until
                // callbackGauge shows and starts it.
                ani->setPosition(node->getPosition());
                ani->setVisible(false);
                nodes->addChild(ani, 1, tagProgressRewardAni);
            }
        }
    }
}

// ---- callbacks ----

void cChampionLeagueScene::callbackGauge() {
    // The layouts are looked up afresh instead of being kept in pointers, as a redraw may have
    // replaced them while the gauge was running.
    CCZqUILayer* bg = getBG();
    CCZqUILayer* gaugeLayout = nullptr;
    if (CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>challenge_progress") : nullptr)
        gaugeLayout = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagProgress));
    if (!gaugeLayout) {
        // There is nothing left to finish, but the lock still has to be released or commands would
        // stay blocked.
        m_direction = false;
        return;
    }
    if (m_curAccWinCount < m_maxAccWinCount)
        leagueui::setLabel(gaugeLayout, "<text>title_progress",
                           leagueui::text("v65_gs0006", {{"##CURRENTWINCNT##", std::to_string(std::min(m_curWinCount, m_maxAccWinCount))},
                                                         {"##MAXWINCNT##", std::to_string(m_maxAccWinCount)}}));
    else
        leagueui::setLabel(gaugeLayout, "<text>title_progress", leagueui::text("v65_gs0007"));
    CCZqLayer* nodes = gaugeLayout->getControlAsCCZqLayer("<_layer>gauge_reward");
    auto* granted = nodes ? dynamic_cast<CCZqUILayer*>(nodes->getChildByTag(tagProgressReward)) : nullptr;
    if (granted) {
        leagueui::show(granted, "<layer>node_on", false);
        leagueui::show(granted, "<scene>node_off", true);
    }
    auto* ani = nodes ? dynamic_cast<CCZqAnimationUILayer*>(nodes->getChildByTag(tagProgressRewardAni)) : nullptr;
    // When a reward was granted, the complete mark waits until its node animation ends in
    // callbackOneTimeRewardPop. Without one, the mark is set here at once.
    if (ani) {
        ani->setVisible(true);
        ani->playEndTarget(this, &cChampionLeagueScene::callbackOneTimeRewardPop);
        ani->playAnimation();
    } else {
        leagueui::show(gaugeLayout, "<scene>bg_complete", m_curWinCount >= m_maxAccWinCount);
    }
    // Fixes the gauge at its exact end value, capped at 1 when the wins have passed the maximum.
    if (CCZqLayer* gaugeLayer = gaugeLayout->getControlAsCCZqLayer("<_layer>gauge"))
        if (auto* gauge = dynamic_cast<CCZqSprite*>(gaugeLayer->getChildByTag(tagGauge)))
            gauge->aniSetProgressRatio(std::min(1.0f, static_cast<float>(m_curWinCount) / static_cast<float>(std::max(m_maxAccWinCount, 1))));
    // The lock ends with the gauge; the reward node's animation may still be playing after this.
    m_direction = false;
}

void cChampionLeagueScene::callbackGaugeSound() { cSoundManager::sharedClass()->PlaySE(kGaugeSound, false); }

void cChampionLeagueScene::callbackdelayGaugeEffect() {
    // Reached after the delay set in fillProgress. If the layout has gone by then, one of the
    // lookups gives null and the effect is skipped.
    CCZqUILayer* bg = getBG();
    CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>challenge_progress") : nullptr;
    auto* gaugeLayout = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagProgress)) : nullptr;
    CCZqLayer* effectLayer = gaugeLayout ? gaugeLayout->getControlAsCCZqLayer("<_layer>gauge_effect") : nullptr;
    if (auto* effect = effectLayer ? dynamic_cast<CCZqSprite*>(effectLayer->getChildByTag(tagGaugeEffect)) : nullptr) {
        effect->stopAnimation();
        effect->playAnimation();
    }
}

void cChampionLeagueScene::callbackOneTimeRewardPop(engine::Node*) {
    CCZqUILayer* bg = getBG();
    CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>challenge_progress") : nullptr;
    auto* gaugeLayout = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagProgress)) : nullptr;
    leagueui::show(gaugeLayout, "<scene>bg_complete", m_curWinCount >= m_maxAccWinCount);
    // The popup is asked for after the node animation, so it does not cover the reward being
    // marked as collected.
    cLeagueManager::sharedClass()->showResultPopup(SCENE_CHAMPION_LEAGUE, kChampion, SEASON_REWARD_ONCE);
}

void cChampionLeagueScene::callbackEmblemChange(engine::Node* node) {
    // The animated emblem's parent is the layer to refill: it is emptied and given the still
    // emblem for the same win count. The node belongs to the emptied layer, so do not use it after
    // that.
    if (node && node->getParent())
        if (auto* layer = dynamic_cast<CCZqLayer*>(node->getParent())) {
            layer->removeAllChildren();
            cUtil::LeagueEmblem(kChampion, layer, m_leagueID, m_curWinCount, false);
        }
    m_direction = false;
    cLeagueManager::sharedClass()->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kChampion, SEASON_REWARD_ONCE);
}

void cChampionLeagueScene::callbackLoseResult(engine::Node*) {
    m_direction = false;
    cLeagueManager::sharedClass()->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kChampion,
                                                   SEASON_REWARD_CHALLENGE);
}

void cChampionLeagueScene::callbackRewardChange(engine::Node*) {
    // The resting layout shows the same range as the second place of the animation did, so the
    // swap keeps the picture.
    if (CCZqUILayer* bg = getBG()) idlePrize(bg);
    m_direction = false;
}

void cChampionLeagueScene::callbackPopupClose() {
    CCZqUILayer* bg = getBG();
    // Closes one tool-tip per call: an open info tip is closed and ends the method, and the
    // one-time tip is removed when no info tip was found.
    if (CCZqLayer* tip = bg ? bg->getControlAsCCZqLayer("<layer>tip") : nullptr)
        if (auto* popup = dynamic_cast<CCZqPopup*>(tip->getChildByTag(tagInfoTooltip))) {
            popup->closePopup(nullptr);
            return;
        }
    if (bg) bg->removeChildByTag(tagOnetimeTooltip);
}

void cChampionLeagueScene::callbackBackScene(engine::Node*, void*) {
    cLeagueManager::sharedClass()->isCreatedRoom(kChampion, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
}

void cChampionLeagueScene::OnChampionLeagueComplete(engine::Node*, void* name) {
    if (!leagueui::isCommand(name, "<btn>okBtn")) return;
    auto* popup = new cChampionLeagueChallengeResultPopup;
    // The second argument is true once the season is over. The popup is not autoreleased at this
    // point, so a failed init has to delete it here.
    if (!popup->init(m_leagueID, !cLeagueManager::sharedClass()->isEnableSeason(kChampion))) {
        delete popup;
        return;
    }
    popup->autorelease();
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_league_result_popup, -1, false, true);
}

// ---- commands ----

void cChampionLeagueScene::OnCommand(engine::Node* node, void* name) {
    // Played before the lock is tested, so a press that is ignored during an animation still makes
    // a sound.
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!me() || m_direction) return;
    if (leagueui::isCommand(name, "<btn>start")) {
        StartChampionLeague();
    } else if (leagueui::isCommand(name, "<btn>lobbyExit")) {
        cLeagueManager::sharedClass()->isCreatedRoom(kChampion, false);
        cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
    } else if (leagueui::isCommand(name, "<btn>cpshop")) {
        showItemShopPopup(3, 1);
    } else if (leagueui::isCommand(name, "<btn>deck")) {
        const int mode = gameMode();
        MainDeckSelectPopup* deck = MainDeckSelectPopup::node();
        // Modes 4 and 5 open the deck popup with 1, the others with 0, including the 0 that stands
        // for a missing season setting.
        if (deck && deck->initPopup(mode == 4 || mode == 5 ? 1 : 0, static_cast<ePopupOpenActionType>(1)))
            cPopUpManager::sharedClass()->insertOrderPopup(deck, popup_order_main_deck_select_popup, -1, false, true);
    } else if (leagueui::isCommand(name, "<btn>tooltip2")) {
        showInfoTooltip();
    } else if (leagueui::isCommand(name, "<btn>tooltip3")) {
        cChampionLeagueRewardPopup* popup = cChampionLeagueRewardPopup::node();
        if (popup && popup->InitPop()) {
            popup->setTag(tagSCENE_LEAGUE_cLeagueRewardPopup);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagSCENE_LEAGUE_cLeagueRewardPopup, true);
        } else if (popup) {
            // A popup whose InitPop failed has not been handed to the popup manager, so it is
            // closed here.
            popup->closePopup(nullptr);
        }
    } else if (leagueui::isCommand(name, "<btn>item")) {
        showOnetimeTooltip(node);
    }
}

void cChampionLeagueScene::showInfoTooltip() {
    CCZqUILayer* bg = getBG();
    CCZqLayer* tip = bg ? bg->getControlAsCCZqLayer("<layer>tip") : nullptr;
    if (!tip) return;
    // The earlier tip is removed first, so pressing the button again replaces it instead of
    // stacking a second one.
    tip->removeChildByTag(tagInfoTooltip);
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kChampionFile, "tip_pop", false);
    if (!popup) return;
    const int mapKind = cLeagueManager::sharedClass()->getCurrentLeagueMapKind(kChampion, m_leagueID);
    leagueui::setLabel(popup, "<_text>tip",
                       leagueui::text("v65_gs0037", {{"##LOSECONTION##", std::to_string(m_maxLoseCount)},
                                                     {"##MAXWINCNT##", std::to_string(m_maxWinCount)},
                                                     {"##MAPNAME##", cGlobal::sharedClass()->getMapNameString(mapKind)}}));
    popup->enableAutoCloseByTouch(true, true);
    tip->addChild(popup, 0, tagInfoTooltip);
}

void cChampionLeagueScene::showOnetimeTooltip(engine::Node* button) {
    CCZqUILayer* bg = getBG();
    if (!bg || !button) return;
    bg->removeChildByTag(tagOnetimeTooltip);
    const std::vector<CHAMPION_REWARD>* once =
        cLeagueManager::sharedClass()->getRewardTableList(kChampion, m_championInfo.onetimeWinreward);
    // The tag is the row number that fillProgress gave the button, counted from 1. The range check
    // rejects a button without such a tag and keeps the index inside the table.
    const int index = button->getTag();
    if (!once || index < 1 || index > static_cast<int>(once->size())) return;
    const CHAMPION_REWARD row = (*once)[static_cast<size_t>(index - 1)];
    CCZqUILayer* tip = CCZqUILayer::simpleUI(kChampionFile, "tooltip_challenge_reward");
    if (!tip) return;
    const int item = row.rewardItemIds[0];
    if (CCZqLayer* icon = tip->getControlAsCCZqLayer("<_layer>reward"))
        cUtil::AddIconImage(icon, -1, item, row.skillUID, 0, 0, false, false);
    cUtil::SetIconName(tip->getControlAsCCZqFont("<_text>name_reward"), item, row.skillUID, 0, 0);
    // Whether the reward is collected goes by the rewarded win count, but the wins left are
    // counted from the current run: a reward at 5 wins with 2 current wins shows 3.
    const bool toCome = m_curAccWinCount < row.winConditionMin;
    if (toCome) {
        leagueui::show(tip, "<_text>collect", false);
        leagueui::setLabel(tip, "<_text>win_left_count",
                           leagueui::text("v65_gs0009", {{"##REQUIREWINCNT##", std::to_string(row.winConditionMin - m_curWinCount)}}));
    } else {
        leagueui::show(tip, "<_text>win_left_count", false);
    }
    // Centred above the button, kept 10 points inside the screen (30 more on the right).
    const engine::Vec2 at = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition()) : button->getPosition();
    const float width = tip->getContentSize().width;
    const float screen = bg->getContentSize().width;
    float x = at.x - width / 2;
    // On a screen 960 wide, a tip 200 wide for a button at 900 would start at 800; the right limit
    // is 720, so x becomes 720. The 10 is applied last, so a tip too wide for the screen starts at
    // 10.
    x = std::max(10.0f, std::min(x, screen - 10.0f - 30.0f - width));
    tip->setPosition(engine::Vec2(x, at.y));
    if (engine::Node* arrow = tip->getControl("<_scene>tooltip")) {
        const float half = arrow->getContentSize().width / 2 + 6;
        // Keeps the arrow under the button after the shift: with the button at 900 and the tip at
        // 720 it goes to 180. An arrow 20 wide gives a half of 16, so it may lie between 16 and
        // 184.
        arrow->setPositionX(std::max(half, std::min(at.x - x, width - half)));
    }
    bg->addChild(tip, 10, tagOnetimeTooltip);
}

void cChampionLeagueScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (static_cast<int>(key) != 6) return;
    // The lock is tested here as well because OnCommand would play its sound before ignoring the
    // key.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable() || m_direction ||
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagSCENE_LEAGUE_cLeagueMatchingPopup))
        return;
    // Leaves by the same path as the exit button. The node may be null because that branch does
    // not use it. The cast merely fits the parameter type; the literal must not be written to.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyExit"));
}
