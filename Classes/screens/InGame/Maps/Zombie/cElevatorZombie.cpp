/*
 * Runs a betting round as a chain of timed scenes on one popup layer. InitBonusGame picks a
 * starting floor and puts up the ready scene; a tap goes out through sendBet, and the answer comes
 * back through elevatorArrivalResult, which plays the ride. The arrival step then branches on
 * m_result: a win leads through miniGameRestartEffect to the next ready scene or to the final win
 * layer, while a loss or a stop ends in closeMiniGame. Scene lengths are read from the art by
 * delayOf, so init must have filled m_bonusFileName first.
 */
#include "cElevatorZombie.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {
constexpr int kAutoPlayByServer = 2;

// Builds a scene or control name from one or two numbers; a format with a single %d ignores b.
// "EFT_Arrow_Move_%d-%d" with 2 and 5 gives "EFT_Arrow_Move_2-5". Text is cut at 47 characters, so
// a longer name would no longer match the art.
std::string named(const char* format, int a, int b = 0) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

CCZqSprite* spriteControl(CCZqUILayerEx* layer, const char* name) {
    return layer ? dynamic_cast<CCZqSprite*>(layer->getControl(name)) : nullptr;
}

// A missing control is skipped quietly. The game does not stall on it, because the callers start
// the timers that move it on.
void showScene(CCZqUILayerEx* layer, const char* control, const std::string& scene, bool loop) {
    CCZqSprite* sprite = spriteControl(layer, control);
    if (!sprite) return;
    sprite->setMultiSceneWithName(scene.c_str(), true);
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
}

bool validFloor(int floor) { return floor >= 1 && floor <= cElevatorZombie::kFloors; }
}  // namespace

cElevatorZombie* cElevatorZombie::node() { return mapfactory::initialised(new (std::nothrow) cElevatorZombie()); }

cElevatorZombie::~cElevatorZombie() = default;

bool cElevatorZombie::init() {
    if (!cMiniGame::init()) return false;
    // 1.
    if ((m_pBG = CCZqPopupX::simplePopup(false, kFile, "Gamebg", false))) {
        m_pBG->setCommandTarget(this, &cElevatorZombie::OnCommand);
        addChild(m_pBG, 0);
            if ((m_pMultipleLayer = m_pBG->getControlX("<_layer>multi")))
            if (CCZqSpriteACT* sign = multiScene("Num2")) {
                sign->playAnimation();
                m_pMultipleLayer->addChild(sign);
            }
    }
    // 2.
    m_bonusFileName = CCZqSpriteACT::GetFileNameByPreLoad(kFile);
    m_numFileName = CCZqSpriteACT::GetFileNameByPreLoad(kNumFile);
    // Loads from m_bonusFileName, as addElevatorScene and delayOf do later, so it has to follow
    // that assignment.
    if ((m_pUserGame = CCZqAnimationUILayerEx::createGameUI(m_bonusFileName.c_str(), "UserGame"))) {
        m_pUserGame->setVisible(false);
        addChild(m_pUserGame, 2);
    }
    // 3.
    m_pResultLose = buildResultLayer("Result_Lose", false, this, 50);
    m_pResultSuccess = buildResultLayer("Result_success", false, this, 50);
    m_pResultWinYou = buildResultLayer("Result_WinYou", false, this, 50);
    m_pResultStopWin = buildResultLayer("Result_StopWin", false, this, 50);
    // The end of any of these three layers closes the game. Result_success gets no end callback,
    // because after an ordinary win miniGameRestartEffect carries the game on by timer.
    if (m_pResultLose) m_pResultLose->playEndTarget(this, &cElevatorZombie::EndResultLose);
    if (m_pResultWinYou) m_pResultWinYou->playEndTarget(this, &cElevatorZombie::EndResultWinYou);
    if (m_pResultStopWin) m_pResultStopWin->playEndTarget(this, &cElevatorZombie::EndBettingUserStop);
    for (CCZqAnimationUILayerEx* layer : {m_pResultWinYou, m_pResultStopWin})
        if (auto* money = layer ? dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")) : nullptr)
            money->SetText("0", false);
    return true;
}

// ---- the elevator's scenes ----

engine::Node* cElevatorZombie::elevatorLayer() const { return m_pBG ? m_pBG->getControlX("<_layer>ElevatorBG") : nullptr; }

CCZqUILayerEx* cElevatorZombie::elevatorScene(int tag) const {
    engine::Node* layer = elevatorLayer();
    return layer ? dynamic_cast<CCZqUILayerEx*>(layer->getChildByTag(tag)) : nullptr;
}

CCZqUILayerEx* cElevatorZombie::addElevatorScene(const char* scene, int tag) {
    engine::Node* layer = elevatorLayer();
    if (!layer) return nullptr;
    // Clearing the tag first keeps a repeated step from stacking scenes, so elevatorScene finds
    // the new one. If simpleUI then fails, the old scene is already gone.
    layer->removeChildByTag(tag, true);
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(m_bonusFileName.c_str(), scene);
    if (!ui) return nullptr;
    layer->addChild(ui, 0, tag);
    return ui;
}

void cElevatorZombie::removeElevatorScenes() {
    // Relies on the scene tags being consecutive, 102 to 106. A new scene tag has to lie inside
    // that run to be cleared here.
    if (engine::Node* layer = elevatorLayer())
        for (int tag = kTagReady; tag <= kTagRestart; ++tag) layer->removeChildByTag(tag, true);
}

// Loads the scene just to read the delay of one script entry. A missing sprite or a negative delay
// gives 0, so the caller still schedules its next step.
float cElevatorZombie::delayOf(const char* scene, const char* entry) const {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(m_bonusFileName.c_str(), scene);
    const float delay = sprite ? sprite->getScriptDelay(scene, entry) : 0.0f;
    return delay > 0 ? delay : 0.0f;
}

// ---- buttons ----

void cElevatorZombie::refreshElevatorBtn(bool on) {
    // Has an effect only while the ready scene is up. A client that may not play can have the
    // buttons turned off but not on. The current floor stays off: on floor 3, buttons 1, 2, 4 and
    // 5 come on.
    CCZqUILayerEx* ready = elevatorScene(kTagReady);
    if (!ready) return;
    if (on && !m_bMayPlay) return;
    for (int floor = 1; floor <= kFloors; ++floor)
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(ready->getControl(named("<btn>Btn_%d", floor).c_str())))
            button->setEnabled(on && floor != m_iCurrentFloor);
}

void cElevatorZombie::refreshStopBtn(bool on) {
    if (on && !m_bMayPlay) return;
    CCZqUILayerEx* ready = elevatorScene(kTagReady);
    if (auto* button = ready ? dynamic_cast<CCZqMenuItemSprite*>(ready->getControl("<btn>Btn_stop")) : nullptr)
        button->setEnabled(on);
}

void cElevatorZombie::refreshBetMoneyBtn(bool on) {
    if (on && !m_bMayPlay) return;
    enableStakeButtons(lookup(), on, m_iBettingMoneyType);
}

void cElevatorZombie::OnCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    // Only the playing client acts: a watcher's script or late tap changes nothing.
    if (!m_bMayPlay || m_bClosing) return;
    if (!std::strcmp(command, "<btn>BtnBet1")) return UpdateBattingMoney(24);
    if (!std::strcmp(command, "<btn>BtnBet2")) return UpdateBattingMoney(23);
    if (!std::strcmp(command, "<btn>BtnBet3")) return UpdateBattingMoney(22);
    // Stop sends floor 0 with false, where a floor pick sends the floor with true. In both cases
    // the buttons go off before sendBet, so a second tap cannot send another bet while the answer
    // is pending.
    if (!std::strcmp(command, "<btn>Btn_stop")) {
        refreshElevatorBtn(false);
        refreshBetMoneyBtn(false);
        refreshStopBtn(false);
        sendBet(0, false);
        return;
    }
    for (int floor = 1; floor <= kFloors; ++floor) {
        if (std::strcmp(command, named("<btn>Btn_%d", floor).c_str()) != 0) continue;
        // The elevator never rides to the floor it stands on.
        if (floor == m_iCurrentFloor) return;
        refreshElevatorBtn(false);
        refreshBetMoneyBtn(false);
        refreshStopBtn(false);
        sendBet(floor, true);
        return;
    }
}

// ---- stakes and history ----

void cElevatorZombie::UpdateBattingMoney(int id) {
    // 1.
    int stake = id > kFirstStake - 1 ? id : kLastStake;
    // With the line above, this wraps the id: one below kFirstStake becomes kLastStake, and one
    // above kLastStake becomes kFirstStake.
    if (stake > kLastStake) stake = kFirstStake;
    const cPlayer* mine = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    // A stake the player cannot pay is dropped and the previous one stays, so the redraw below
    // shows the stake in force. With no controlled player the money check is skipped.
    if (!mine || mine->GetPlayMoney() >= option(stake)) m_iBettingMoneyType = stake;
    // 2. 3. The stake buttons react only on the playing client.
    drawStakeButtons(lookup(), m_iBettingMoneyType, m_bMayPlay);
    // 4.
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
}

void cElevatorZombie::UpdateSmallCard(float) { UpdateSmallCard(); }

void cElevatorZombie::UpdateSmallCard() {
    // The reference lets the loop null the array slots themselves. This happens before the row is
    // looked up, so no slot keeps a removed icon even when the row is missing.
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        if (icon) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    engine::Node* row = popupControl("<_layer>beforeCard");
    if (!row) return;
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        // A value outside 1 to 5, such as 0, is drawn with floor 1's icon.
        const int value = validFloor(m_iHistory[i]) ? m_iHistory[i] : 1;
        CCZqSpriteACT* icon = CCZqSpriteACT::spriteSceneWithFile(kFile, named("HistoryIcon_%d", value).c_str());
        if (!icon) continue;
        icon->setPosition(engine::Vec2(0, kHistoryGap * static_cast<float>(i)));
        row->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

// ---- the start ----

bool cElevatorZombie::InitBonusGame(const SScBettingMacau* record) {
    if (!record || !m_pBG || !CInGameData::sharedClass()->getSceneGame()) return false;
    standardStart(*record, false);
    // The remainder is 0 to 4, so adding 1 gives floor 1 to 5: a draw of 13 leaves 3 and gives
    // floor 4. Both fields start equal because there has been no ride yet.
    m_iCurrentFloor = m_iPrevFloor = static_cast<int>(lrand48() % kFloors) + 1;
    initCurrentFloorUI();
    // Without the may-play flag the stake buttons stay off.
    if (!m_bMayPlay) refreshBetMoneyBtn(false);
    return true;
}

void cElevatorZombie::initCurrentFloorUI() {
    removeElevatorScenes();
    if (m_pResultSuccess) {
        m_pResultSuccess->stopAnimation();
        m_pResultSuccess->setVisible(false);
    }
    if (CCZqUILayerEx* ready = addElevatorScene("Zombie_Ready", kTagReady)) {
        ready->setCommandTarget(this, &cElevatorZombie::OnCommand);
        showScene(ready, "<scene>arrow_ready", named("EFT_Arrow_Ready_%d", m_iCurrentFloor), true);
        if (CCZqSprite* knock = spriteControl(ready, "<scene>EFT_knock")) {
            knock->aniSetPlayLoop(true);
            knock->playAnimation();
        }
    }
    // Turned off first, because a watching client skips the call that turns them on and would
    // otherwise keep the state the scene loaded with.
    refreshElevatorBtn(false);
    // Stopping needs a non-zero cBettingCount, so the button is off before the first guess.
    refreshStopBtn(m_result.cBettingCount != 0 && m_bMayPlay);
    if (m_bMayPlay) refreshElevatorBtn(true);
}

// ---- a result ----

void cElevatorZombie::elevatorArrivalResult(const SScBettingMacauResult* result) {
    if (!result || !m_pBG || m_bClosing) return;
    // 1. 2.
    standardResultCopy(*result);
    // 3.
    m_iPrevFloor = m_iCurrentFloor;
    int floor = result->iBettingKind;
    const cPlayer* player = playingPlayer();
    // In server auto-play, a result for the floor the elevator already stands on is moved one up,
    // and 5 goes to 1, so the ride still has two different ends.
    if (player && player->GetAutoPlay() == kAutoPlayByServer && floor == m_iPrevFloor) floor = nextFloor(floor);
    // A floor outside the building keeps the elevator where it stands.
    if (validFloor(floor)) m_iCurrentFloor = floor;
    // 4.
    if (result->bStopFlag != 0) showStopEffect();
    else showElevatorMoveEffect();
    // 5.
    refreshBetMoneyBtn(false);
}

void cElevatorZombie::showElevatorMoveEffect() {
    if (!elevatorLayer()) return;
    if (engine::Node* layer = elevatorLayer()) layer->removeChildByTag(kTagReady, true);
    if (CCZqUILayerEx* ride = addElevatorScene("Zombie_Move", kTagMove)) {
        showScene(ride, "<scene>floor_move", named("EFT_Floor_Move_%d", m_iCurrentFloor), false);
        showScene(ride, "<scene>arrow_move", named("EFT_Arrow_Move_%d-%d", m_iPrevFloor, m_iCurrentFloor), false);
        // Hides the push marks of the other floors: a ride to 3 hides 1, 2, 4 and 5.
        for (int floor = 1; floor <= kFloors; ++floor)
            if (floor != m_iCurrentFloor)
                if (engine::Node* push = ride->getControl(named("<scene>push_%d", floor).c_str())) push->setVisible(false);
    }
    scheduleOnce(&cElevatorZombie::showElevatorArrivalEffect, delayOf("Zombie_Move", "Arrival"));
}

void cElevatorZombie::showElevatorArrivalEffect(float) {
    unschedule(&cElevatorZombie::showElevatorArrivalEffect);
    m_iCountDown = kCountdownStart;
    // Success is tested before the stop flag, so a won guess goes to showWinEffect whatever that
    // flag says. The countdown timer is removed just for the two endings below.
    if (m_result.bSucceedFlag != 0) {
        showWinEffect();
        refreshElevatorBtn(m_bMayPlay);
        refreshStopBtn(m_bMayPlay);
        return;
    }
    removeTimer();
    if (m_result.bStopFlag != 0) stopMiniGame(m_pResultStopWin);
    else showLoseEffect();
}

void cElevatorZombie::showWinEffect() {
    if (engine::Node* layer = elevatorLayer()) layer->removeChildByTag(kTagMove, true);
    if (CCZqUILayerEx* win = addElevatorScene("Zombie_Win", kTagWin)) {
        showScene(win, "<scene>floor_result", named("EFT_Floor_Result_%d", m_iCurrentFloor), false);
        showScene(win, "<scene>arrow_result", named("EFT_Arrow_Result_%d", m_iCurrentFloor), false);
    }
    // Plays for the first two wins; the win that reaches BETTING_MAX_WINS gets m_pResultWinYou
    // from miniGameRestartEffect.
    if (m_result.cBettingCount <= 2 && m_pResultSuccess) {
        m_pResultSuccess->setVisible(true);
        m_pResultSuccess->playAnimation();
    }
    // Both timers count from the start of the same win scene, so neither waits for the other.
    scheduleOnce(&cElevatorZombie::chanceEffect, delayOf("Zombie_Win", "ChanceEffect"));
    scheduleOnce(&cElevatorZombie::miniGameRestartEffect, delayOf("Zombie_Win", "MiniGameReset"));
}

void cElevatorZombie::chanceEffect(float) {
    unschedule(&cElevatorZombie::chanceEffect);
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
}

void cElevatorZombie::miniGameRestartEffect(float) {
    unschedule(&cElevatorZombie::miniGameRestartEffect);
    // The prize step asked for at the end is b + 1. UpdateBattingMoney asks for step 1 before a
    // guess is won, so one win moves it to step 2.
    const int b = m_result.cBettingCount;
    // 1.
    if (b == 1) {
        fadePair(lookup(), "<scene>1stWin", "<scene>1stGame");
        // The old sign is removed first so that signs do not pile up. The sign is Num2 at the
        // start, Num4 after one win and Num8 after two.
        if (m_result.bSucceedFlag != 0 && m_pMultipleLayer) {
            m_pMultipleLayer->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* sign = multiScene("Num4")) {
                sign->playAnimation();
                m_pMultipleLayer->addChild(sign);
            }
        }
    } else if (b == 2) {
        fadePair(lookup(), "<scene>2ndWin", "<scene>2ndGame");
        if (m_pMultipleLayer) {
            m_pMultipleLayer->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile(m_bonusFileName.c_str(), "Num8")) {
                sign->playAnimation();
                m_pMultipleLayer->addChild(sign);
            }
        }
    } else if (b == 3) {
        fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
    }
    // Below the limit, the restart scene replaces the win scene and restartGuess brings the floor
    // buttons back once its delay has run. At the limit the timer is removed and the end of
    // m_pResultWinYou closes the game.
    if (b < BETTING_MAX_WINS) {
        // 2.
        if (engine::Node* layer = elevatorLayer()) layer->removeChildByTag(kTagWin, true);
        addElevatorScene("Zombie_Restart", kTagRestart);
        prepareTimer();
        scheduleOnce(&cElevatorZombie::restartGuess, delayOf("Zombie_Restart", "MiniGameRestart"));
    } else {
        // 3.
        removeTimer();
        stopMiniGame(m_pResultWinYou);
    }
    // 4.
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), b + 1));
}

void cElevatorZombie::restartGuess(float) {
    unschedule(&cElevatorZombie::restartGuess);
    initCurrentFloorUI();
}

void cElevatorZombie::showLoseEffect() {
    if (engine::Node* layer = elevatorLayer()) layer->removeChildByTag(kTagMove, true);
    if (CCZqUILayerEx* lose = addElevatorScene("Zombie_Lose", kTagLose)) {
        showScene(lose, "<scene>floor_result", named("EFT_Floor_Result_%d", m_iCurrentFloor), false);
        showScene(lose, "<scene>arrow_result", named("EFT_Arrow_Result_%d", m_iCurrentFloor), false);
    }
    if (m_pResultLose) {
        m_pResultLose->setVisible(true);
        m_pResultLose->playAnimation();
    }
    // Closes the game even when m_pResultLose is null and no end callback can come.
    scheduleOnce(&cElevatorZombie::loseDelayEnd, delayOf("Zombie_Lose", "MiniGameClose"));
}

void cElevatorZombie::loseDelayEnd(float) {
    unschedule(&cElevatorZombie::loseDelayEnd);
    closeMiniGame(0);
}

void cElevatorZombie::showStopEffect() {
    // Without the layer there is no end callback to close the game, so it closes here.
    if (!m_pResultStopWin) return closeMiniGame(0);
    m_pResultStopWin->setVisible(true);
    m_pResultStopWin->playAnimation();
    if (auto* money = dynamic_cast<cImgNumber*>(m_pResultStopWin->getChildByTag(kTagStopMoney)))
        money->SetText(cUtil::NumToKorAccountMoney(m_tGainMoney, 4, true), false);
}

void cElevatorZombie::showMoney(CCZqAnimationUILayerEx* layer) {
    if (auto* money = layer ? dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")) : nullptr)
        money->SetText(cUtil::NumToKorAccountMoney(m_tGainMoney, 4, true), false);
}

void cElevatorZombie::stopMiniGame(CCZqAnimationUILayerEx* layer) {
    // The layer's own end callback does the closing. With no layer the game closes at once instead
    // of staying open.
    if (!layer) return closeMiniGame(0);
    layer->setVisible(true);
    layer->playAnimation();
    showMoney(layer);
}

// ---- the close ----

void cElevatorZombie::EndResultWinYou(engine::Node*) { closeMiniGame(0); }
void cElevatorZombie::EndResultLose(engine::Node*) { closeMiniGame(0); }
void cElevatorZombie::EndBettingUserStop(engine::Node*) { closeMiniGame(0); }

void cElevatorZombie::closeMiniGame(float delay) {
    // The end of "Result_Lose" and the "MiniGameClose" delay both close a lost game: once.
    if (m_bClosing) return;
    UpdateGainMoney(m_tGainMoney);
    // While m_bClosing is set, OnCommand and elevatorArrivalResult also return early, so late taps
    // and results start nothing new.
    closeAfter(delay, 0.2f, 0.1f, delay + 0.5f);
}
