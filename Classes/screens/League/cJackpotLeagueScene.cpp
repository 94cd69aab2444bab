/*
 * Runs the jackpot league's own scene: it draws the wins, losses and prize of the current run,
 * plays the change after a match and handles the buttons. OnStartScene builds the layout and draws
 * it once; after a match, scheduleTimeUpdate draws it again with animations as soon as no ordered
 * popup is left. m_inGameWinFlag steers this: 0 for no fresh result, 1 for a win, 2 for a loss.
 * While an animation runs, m_direction blocks the commands, and the end callbacks release it and
 * ask for the result popups. A second timer leaves for the lobby when the season is over.
 */
#include "cJackpotLeagueScene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "cJackpotLeagueResultPopups.h"
#include "cJackpotLeagueRewardPopup.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Scene.h"

using jackpotrank::kFile;

namespace {
constexpr int kJackpot = LEAGUE_SEASON_JACKPOT;
constexpr float kSeasonCheck = 0.1f;
constexpr float kResultPoll = 0.5f;

// Null without player info; then OnStartScene builds no background and OnCommand ignores its
// buttons.
cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
}  // namespace

using leagueui::repeatRowOf;

engine::Scene* cJackpotLeagueScene::scene() { return createScene<cJackpotLeagueScene>(SCENE_JACKPOT_LEAGUE); }

cJackpotLeagueScene* cJackpotLeagueScene::node() {
    auto* layer = new cJackpotLeagueScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cJackpotLeagueScene::cJackpotLeagueScene() : cSceneBase(SCENE_JACKPOT_LEAGUE) {
    // The page size is one less than the client option, so an option of 21 gives 20.
    m_rankPageSize = static_cast<int>(cDataFileManager::sharedClass()->getClientOption(100)) - 1;
}

cJackpotLeagueScene::~cJackpotLeagueScene() = default;

bool cJackpotLeagueScene::OnInit() {
    BuildBaseUI3("myInforBg", this, &cJackpotLeagueScene::OnCommand);
    return true;
}

// Finds the background by its tag. It is null until OnStartScene has added one, so callers have to
// check it.
CCZqUILayer* cJackpotLeagueScene::getBG() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kBackgroundTag)); }

void cJackpotLeagueScene::OnStartScene() {
    cGlobal* g = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (auto* select = dynamic_cast<cClassSelectScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
        select->updateLastEnterSeedTAG(g->getSelectSeedType());
    m_leagueId = leagues->getLeagueID(kJackpot);
    const auto& table = leagues->getLeagueTableList(kJackpot);
    auto row = table.find(m_leagueId);
    // The league row is copied into m_row, so later code does not depend on the table's pointer.
    // When the season is off or the league has no row, m_row keeps what it held.
    if (leagues->isEnableSeason(kJackpot) && row != table.end() && row->second)
        std::memcpy(&m_row, row->second, sizeof m_row);
    g->SetSelfkickUserDescription(0);
    // The old background goes first; otherwise a second entry would stack two under the same tag
    // and getBG could return the old one.
    removeChildByTag(kBackgroundTag);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagMatchingPopup);
    if (me()) {
        if (CCZqUILayer* bg = CCZqUILayer::simpleUI(kFile, "jackpot_match")) {
            char title[32];
            // The title scene is named after the entrance currency: currency 16 gives
            // "jackpot_16_title".
            std::snprintf(title, sizeof title, "jackpot_%d_title", m_row.entranceCurrencyType);
            if (CCZqSprite* sprite = bg->getControlAsCCZqSprite("<scene>title")) sprite->setSceneWithName(title, true);
            bg->setCommandTarget(this, &cJackpotLeagueScene::OnCommand);
            // The order of -1 puts the background below the children added at 0, and the tag is
            // what getBG searches for.
            addChild(bg, -1, kBackgroundTag);
            for (const char* name : {"<scene>bg", "<scene>bg1", "<scene>title"}) leagueui::play(bg, name, false);
        }
    }
    // The global flag is taken over once and cleared, so entering the scene again does not replay
    // the same result.
    m_inGameWinFlag = g->getInGameWinFlag();
    if (m_inGameWinFlag != 0) g->setInGameWinFlag(0);
    // With a fresh result this draws the counters the scene still holds, so that the later call
    // with true can animate the step to the new ones.
    UpdateUI(false);
    m_direction = false;
    // Without a fresh result the challenge result is asked for at once. After a win or loss the
    // animation callbacks ask for their popup instead.
    if (m_inGameWinFlag == 0) leagues->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kJackpot, SEASON_REWARD_CHALLENGE);
    schedule(&cJackpotLeagueScene::scheduleSeasonEndCheck, kSeasonCheck);
    if (m_inGameWinFlag != 0) schedule(&cJackpotLeagueScene::scheduleTimeUpdate, kResultPoll);
    checkEnablePlayGame(true);
    cPopUpManager::sharedClass()->checkShowEventPopup(SCENE_JACKPOT_LEAGUE);

    if (auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(leagues->getCurrentSeasonInfo(kJackpot))) season->clearRankList(true);
    CCZqUILayer* bg = getBG();
    // The list belongs to the background that was just replaced, so the pointer has to be fetched
    // anew on each start.
    m_rankList = bg ? bg->getControlAsCCZqScrollLayer("<scroll>ranking") : nullptr;
    if (m_rankList) {
        m_rankList->setDelegate(this);
        m_rankList->removeAllItems();
    }
    // The list has been emptied and the highest rank is reset before the ranking is requested, so
    // nothing from an earlier visit is left in them.
    m_highestRank = -1;
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
}

void cJackpotLeagueScene::OnEndScene() {
    // Clearing the flag and stopping both timers keeps a pending result from being drawn after the
    // scene has ended.
    m_inGameWinFlag = 0;
    unscheduleTime();
}

void cJackpotLeagueScene::unscheduleTime() {
    unschedule(&cJackpotLeagueScene::scheduleTimeUpdate);
    unschedule(&cJackpotLeagueScene::scheduleSeasonEndCheck);
}

void cJackpotLeagueScene::OnReconnectBeforeProcess() { unscheduleTime(); }

// After a reconnect the scene is not resumed: the player goes back to the class selection.
// OnReconnectBeforeProcess has stopped the timers by then.
void cJackpotLeagueScene::OnReconnectAfterProcess() {
    cLeagueManager::sharedClass()->isCreatedRoom(kJackpot, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
}

void cJackpotLeagueScene::scheduleTimeUpdate(float) {
    // The poll goes on while ordered popups of this scene are open, so the result animation does
    // not start behind them. After that it runs once and stops.
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_JACKPOT_LEAGUE) > 0) return;
    unschedule(&cJackpotLeagueScene::scheduleTimeUpdate);
    UpdateUI(true);
}

void cJackpotLeagueScene::scheduleSeasonEndCheck(float) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (leagues->isEnableSeason(kJackpot)) return;
    // The scene is not left while the matching popup is open, either as an instant popup or as a
    // child. The timer stays scheduled, so the check is repeated on the next tick.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagMatchingPopup) || getChildByTag(tagMatchingPopup)) return;
    // Stopped before the scene change, so that the next tick does not request it a second time.
    unschedule(&cJackpotLeagueScene::scheduleSeasonEndCheck);
    leagues->isCreatedRoom(kJackpot, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
}

// ---- counters ----

void cJackpotLeagueScene::UpdateInfo() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const std::vector<CHAMPION_REWARD>* repeat = leagues->getRewardTableList(kJackpot, m_row.repeatWinreward);
    if (!repeat) return;
    // The counters start from 0, which is what a league without a usable record shows.
    m_curWinCount = 0;
    m_curLoseCount = 0;
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kJackpot);
    const ChampionLeagueInfoWrapper* run =
        season ? leagues->getLeagueInfo(kJackpot, season->getSeasonInfo()._curSeasonId, m_leagueId) : nullptr;
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(kJackpot);
    const ChampionLeagueInfoWrapper* source = nullptr;
    // An active run is shown in preference to the completed challenge. Once the run is no longer
    // active, the completed record supplies the final wins and losses.
    if (run && complete)
        source = run->getLeagueInfo()._bActive != 0 ? run : complete;
    else if (complete)
        source = complete;
    if (const auto* jackpot = dynamic_cast<const JackpotLeagueInfoWrapper*>(source)) {
        const Jackpot_ChampionLeague record = jackpot->getJackpotLeagueInfo();
        m_curWinCount = record._winCount;
        m_curLoseCount = record._loseCount;
        m_rondelScore = record._rondelScore;
    }
    m_maxWinCount = leagues->getChallengeMaxWinCondition(kJackpot, m_leagueId);
    m_maxLoseCount = m_row.loseCondition;
    // The neighbours are found by asking just outside the current range: for a row of 4 to 6 wins,
    // next is looked up with 7 and prev with 3.
    m_curRewardInfo = repeatRowOf(*repeat, m_curWinCount);
    const stLeagueRewardInfo next = repeatRowOf(*repeat, m_curRewardInfo.winConditionMax + 1);
    const stLeagueRewardInfo prev = repeatRowOf(*repeat, m_curRewardInfo.winConditionMin - 1);
    // A neighbour is taken over only if both its bounds differ from the current row. If the lookup
    // returns the current row again, the stored neighbour stays as it was.
    auto differs = [this](const stLeagueRewardInfo& r) {
        return r.winConditionMin != m_curRewardInfo.winConditionMin && r.winConditionMax != m_curRewardInfo.winConditionMax;
    };
    if (differs(next)) m_nextRewardInfo = next;
    if (differs(prev)) m_prevRewardInfo = prev;
    checkEnablePlayGame(true);
}

// ---- drawing ----

void cJackpotLeagueScene::UpdateUI(bool afterMatch) {
    // The counters are read on the first draw when there is no fresh result, and otherwise only on
    // the draw after the match. A first draw with a result pending skips this and shows the old
    // values.
    if (afterMatch == (m_inGameWinFlag != 0)) UpdateInfo();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    CCZqUILayer* bg = getBG();
    if (!leagues->getSeasonSettingInfo(kJackpot) || !bg || !leagues->getRewardTableList(kJackpot, m_row.repeatWinreward)) return;
    fillWinEmblem(bg, afterMatch);
    fillLoseMarks(bg, afterMatch);
    addLeagueTime(bg->getControlAsCCZqScrollLayer("<scroll>ing"));
    fillPrize(bg, afterMatch);
    // Stake 5 is the high one; every other value shows the low mark.
    const bool high = cGlobal::sharedClass()->getSelectSeedType() == 5;
    if (CCZqUILayer* marks = leagueui::putLayout(bg, "<layer>highlow", kFile, "highlow")) {
        leagueui::show(marks, "<scene>font_high", high);
        leagueui::show(marks, "<scene>font_low", !high);
    }
    if (CCZqUILayer* ranking = leagueui::putLayout(bg, "<layer>ranking", kFile, "ranking"))
        leagueui::setLabel(ranking, "<text>rondel",
                           leagueui::text("v67_gs0101", {{"##CURRENTRONDEL##", cUtil::NumToKorAccountMoney(m_rondelScore, 0, false).c_str()}}));
}

void cJackpotLeagueScene::fillWinEmblem(CCZqUILayer* bg, bool afterMatch) {
    CCZqUILayer* emblemLayout = leagueui::putLayout(bg, "<layer>win_emblem", kFile, "info_win_emblem");
    if (!emblemLayout) return;
    emblemLayout->setTag(tagWinEmblem);
    leagueui::play(emblemLayout, "<scene>effect_emblem", true);
    CCZqLayer* emblem = emblemLayout->getControlAsCCZqLayer("<layer>jackpot_emblem");
    // The emblem is animated only on the draw after a won match; the first draw and a loss show it
    // still.
    const bool won = afterMatch && m_inGameWinFlag == 1;
    bool built = false;
    if (emblem) {
        emblem->removeAllChildren();
        if (won) {
            built = cUtil::LeagueEmblem(kJackpot, emblem, m_leagueId, m_curWinCount, true,
                                        engine::Callback<engine::Node*>(this, &cJackpotLeagueScene::callbackEmblemChange));
            // Commands are locked only if the emblem was built, because the release hangs on
            // callbackEmblemChange.
            if (built) m_direction = true;
        } else {
            built = cUtil::LeagueEmblem(kJackpot, emblem, m_leagueId, m_curWinCount, false);
        }
    }
    // If no emblem could be built, the emptied layer is hidden.
    if (!built && emblem) emblem->setVisible(false);
}

void cJackpotLeagueScene::fillLoseMarks(CCZqUILayer* bg, bool afterMatch) {
    // A sprite comes back only when a lose mark is being played, which is asked for on the draw
    // after a loss. Its end callback releases the lock set here.
    if (CCZqSprite* playing = leagueui::fillSceneLoseMarks(bg, m_maxLoseCount, m_curLoseCount, afterMatch && m_inGameWinFlag == 2,
                                                           kFile, tagLose)) {
        playing->playEndTarget(this, &cJackpotLeagueScene::callbackLoseResult);
        m_direction = true;
    }
}

// Draws the still prize box. It is also the end state of the prize animation, where
// callbackRewardChange uses it to replace the animated layout.
void cJackpotLeagueScene::idlePrize(CCZqUILayer* bg) {
    CCZqUILayer* prize = leagueui::putLayout(bg, "<layer>prize_info", kFile, "prize_info_idle");
    if (!prize) return;
    prize->setCommandTarget(this, &cJackpotLeagueScene::OnCommand);
    JackpotLeagueRepeatReward(prize, "<layer>current_prize", "<text>none", m_curRewardInfo);
    prize->setTag(tagPrize);
}

void cJackpotLeagueScene::fillPrize(CCZqUILayer* bg, bool afterMatch) {
    const std::vector<CHAMPION_REWARD>* repeat = cLeagueManager::sharedClass()->getRewardTableList(kJackpot, m_row.repeatWinreward);
    // The prize is animated only when a win has moved the run to another reward row; in all other
    // cases the still box is drawn.
    const bool changed = afterMatch && m_inGameWinFlag == 1 && repeat && leagueui::repeatRowChanged(*repeat, m_curWinCount);
    if (!changed) {
        idlePrize(bg);
        return;
    }
    CCZqLayer* holder = bg->getControlAsCCZqLayer("<layer>prize_info");
    CCZqAnimationUILayer* prize = CCZqAnimationUILayer::simpleUI(kFile, "prize_info_ani", false);
    // Leaves before m_direction is set, so a missing layout does not lock the buttons.
    if (!holder || !prize) return;
    holder->removeAllChildren();
    holder->addChild(prize);
    // The animated layout holds two prizes, the previous row's and the current row's, so the old
    // one can give way to the new one. Its control names carry an underscore, unlike those of the
    // idle layout.
    JackpotLeagueRepeatReward(prize, "<_layer>current_prize", "<_text>none", m_prevRewardInfo);
    JackpotLeagueRepeatReward(prize, "<_layer>current_prize2", "<_text>none2", m_curRewardInfo);
    prize->setTag(tagPrize);
    m_direction = true;
    // The lock and the end target are in place before the animation starts, so its end cannot be
    // missed.
    prize->playEndTarget(this, &cJackpotLeagueScene::callbackRewardChange);
    prize->playAnimation();
}

// Shows the "none" text exactly when the reward is empty. False means that no item layout was
// placed, and the callers here go on without it.
bool cJackpotLeagueScene::JackpotLeagueRepeatReward(CCZqUILayer* layout, const char* targetLayer, const char* noneText,
                                                    const stLeagueRewardInfo& reward) {
    leagueui::show(layout, noneText, leagueui::rewardCount(reward) == 0);
    CCZqUILayer* items = leagueui::putRepeatReward(layout, targetLayer, kFile, reward, false);
    if (!items) return false;
    items->setTag(tagPrize);
    return true;
}

// ---- callbacks ----

void cJackpotLeagueScene::callbackEmblemChange(engine::Node* node) {
    // The animated emblem is replaced by a still one in the same layer. Removing the children also
    // takes out the node passed in, so it must not be used after that.
    if (node && node->getParent())
        if (auto* layer = dynamic_cast<CCZqLayer*>(node->getParent())) {
            layer->removeAllChildren();
            cUtil::LeagueEmblem(kJackpot, layer, m_leagueId, m_curWinCount, false);
        }
    m_direction = false;
    // After a win the win reward comes first, and closing that popup asks for the challenge
    // result.
    if (m_inGameWinFlag == 1)
        cLeagueManager::sharedClass()->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kJackpot, SEASON_REWARD_WIN);
}

// A loss brings no win reward, so the challenge result is asked for directly.
void cJackpotLeagueScene::callbackLoseResult(engine::Node*) {
    m_direction = false;
    cLeagueManager::sharedClass()->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kJackpot, SEASON_REWARD_CHALLENGE);
}

void cJackpotLeagueScene::callbackRewardChange(engine::Node*) {
    if (CCZqUILayer* bg = getBG()) idlePrize(bg);
    m_direction = false;
}

void cJackpotLeagueScene::callbackPopupClose() {
    CCZqUILayer* bg = getBG();
    if (!bg) return;
    // Closes at most one tooltip per call: the info tooltip if it is open, otherwise the season
    // one.
    for (auto [layer, tag] : {std::pair<const char*, int>{"<layer>tip", tagInfoTooltip}, {"<layer>tip2", tagInfoTooltip2}})
        if (CCZqLayer* holder = bg->getControlAsCCZqLayer(layer))
            if (auto* popup = dynamic_cast<CCZqPopup*>(holder->getChildByTag(tag))) {
                popup->closePopup(nullptr);
                return;
            }
}

void cJackpotLeagueScene::callbackBackScene(engine::Node*, void*) {
    cLeagueManager::sharedClass()->isCreatedRoom(kJackpot, false);
    cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
}

// ---- commands ----

void cJackpotLeagueScene::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // Without player info or during an animation the command is dropped, though the click sound
    // has already been played.
    if (!me() || m_direction) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Both buttons share the fee check. If the fee can be paid, only the start button starts a
    // match and the other does nothing; if it cannot, both lead to the shortage handling below.
    if (leagueui::isCommand(name, "<btn>start") || leagueui::isCommand(name, "<btn>game_play_off")) {
        if (isAffordableFee()) {
            if (leagueui::isCommand(name, "<btn>start")) StartJackpotLeague();
            return;
        }
        const JACKPOT_ATTENDANCE_FEE* fee = nullptr;
        // The fee depends on the stake and the current wins, so the currency that is short can
        // change in the course of a run.
        if (cInventory* inv = cGlobal::sharedClass()->getInventory())
            if (RondelItemManager* tables = inv->getRondelItemManager())
                fee = tables->FindJackpotAttendanceFeeInfo(cGlobal::sharedClass()->getSelectSeedType(), m_leagueId, m_curWinCount);
        // 0 stands for no fee entry, and then nothing is opened.
        const int currency = fee ? fee->AttendanceCurrencyType : 0;
        // Currency 16 gets a message box, while the others lead to the shop for that currency.
        if (currency == 16) {
            const std::string body = cUtil::GetResultCodeKey(1276);
            if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(body.c_str(), "s1829"))
                popups->instantPopupCurSceneAddChild(box, tagUnaffordableBox, true);
        } else if (currency != 0) {
            cSceneManager::sharedClass()->BuildGotoShop(currency, false);
        }
    } else if (leagueui::isCommand(name, "<btn>lobbyExit")) {
        cLeagueManager::sharedClass()->isCreatedRoom(kJackpot, false);
        cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
    } else if (leagueui::isCommand(name, "<btn>deck")) {
        MainDeckSelectPopup* deck = MainDeckSelectPopup::node();
        if (deck && deck->initPopup(0, static_cast<ePopupOpenActionType>(1)))
            popups->insertOrderPopup(deck, popup_order_main_deck_select_popup, -1, false, true);
    } else if (leagueui::isCommand(name, "<btn>tooltip1")) {
        // Null without a challenge-complete record, in which case the button opens nothing.
        if (auto* popup = cJackpotLeagueChallengeResultPopup::create(cLeagueManager::sharedClass()->getLeagueID(kJackpot)))
            popups->insertOrderPopup(popup, popup_order_league_result_popup, -1, false, true);
    } else if (leagueui::isCommand(name, "<btn>tooltip2")) {
        showInfoTooltip();
    } else if (leagueui::isCommand(name, "<btn>tooltip3")) {
        showSeasonTooltip();
    } else if (leagueui::isCommand(name, "<btn>tooltip4")) {
        cJackpotLeagueRewardPopup* popup = cJackpotLeagueRewardPopup::node();
        // A popup whose InitPop failed is closed instead of being added to the scene.
        if (popup && popup->InitPop(cGlobal::sharedClass()->getSelectSeedType())) {
            popup->setTag(tagRewardPopup);
            popups->instantPopupCurSceneAddChild(popup, tagRewardPopup, true);
        } else if (popup) {
            popup->closePopup(nullptr);
        }
    }
}

void cJackpotLeagueScene::showInfoTooltip() {
    CCZqUILayer* bg = getBG();
    CCZqLayer* tip = bg ? bg->getControlAsCCZqLayer("<layer>tip") : nullptr;
    if (!tip) return;
    // An open tooltip is removed first, so pressing the button again replaces it instead of
    // stacking a second one.
    tip->removeChildByTag(tagInfoTooltip);
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "tip_pop", false);
    if (!popup) return;
    cGlobal* g = cGlobal::sharedClass();
    const int mapKind = cLeagueManager::sharedClass()->getCurrentLeagueMapKind(kJackpot, m_leagueId);
    std::string text = leagueui::text("v67_gs0102", {{"##LEAGUENAME##", jackpotrank::leagueName(m_row, m_row.entranceCurrencyType)},
                                                    {"##LOSECONTION##", std::to_string(m_maxLoseCount)},
                                                    {"##MAXWINCNT##", std::to_string(m_maxWinCount)},
                                                    {"##MAPNAME##", g->getMapNameString(mapKind)}});
    cInventory* inv = g->getInventory();
    RondelItemManager* tables = inv ? inv->getRondelItemManager() : nullptr;
    if (const std::vector<JACKPOT_ATTENDANCE_FEE>* fees = tables ? tables->FindJackpotAttendanceFee(m_row.gameAttendanceFeeKey) : nullptr)
        for (const JACKPOT_ATTENDANCE_FEE& fee : *fees) {
            // AttendanceFee is compared with the stake, while the price itself is in
            // AttendanceValue. Each entry of the selected stake adds one line with its range of
            // wins and its cost.
            if (fee.AttendanceFee != g->getSelectSeedType()) continue;
            text += leagueui::text("v67_gs0103", {{"##MINWINCNT##", std::to_string(fee.WinCountMin)},
                                                  {"##MAXWINCNT##", std::to_string(fee.WinCountMax)},
                                                  {"##ATTENDANCECOST##", cUtil::SetIconName(nullptr, -1, -1, fee.AttendanceCurrencyType, fee.AttendanceValue)}});
        }
    leagueui::setLabel(popup, "<_text>tip", text);
    popup->enableAutoCloseByTouch(true, true);
    tip->addChild(popup, 0, tagInfoTooltip);
}

// The remaining time is written once when the tooltip opens and does not count down while it is
// shown.
void cJackpotLeagueScene::showSeasonTooltip() {
    CCZqUILayer* bg = getBG();
    CCZqLayer* tip = bg ? bg->getControlAsCCZqLayer("<layer>tip2") : nullptr;
    if (!tip) return;
    tip->removeChildByTag(tagInfoTooltip2);
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "tip_pop2", false);
    if (!popup) return;
    leagueui::setLabel(popup, "<_text>tip",
                       leagueui::text("v67_gs0104") + leagueui::seasonLeftText(cLeagueManager::sharedClass()->getSeasonRemainTime(kJackpot)));
    popup->enableAutoCloseByTouch(true, true);
    tip->addChild(popup, 0, tagInfoTooltip2);
}

void cJackpotLeagueScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (static_cast<int>(key) != 6) return;
    // The key is ignored while scene changes by key are disabled, during an animation and while
    // the matching popup is open.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable() || m_direction ||
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagMatchingPopup))
        return;
    // Takes the same path as the exit button, including the checks in OnCommand. The node may be
    // null because OnCommand does not use it, and the cast is needed only for the void pointer
    // parameter, since the name is just compared.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyExit"));
}
