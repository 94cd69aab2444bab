/*
 * Runs one betting game from the opening animation to the close. InitBonusGame arms the buttons
 * and the timer, OnCommand sends one choice and locks the buttons, and SetBettingResult plays the
 * line animation and schedules LineCatchThrowEnd. That step either opens the next round or shows
 * one of three closing layers, whose end closes the game. The last result, kept in m_result, and
 * m_endStepPending link these delayed steps.
 */
#include "cLineCatch.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "TempleSupport.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cGlobal.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {
constexpr const char* kLineLayer = "<layer>LineCatchDisplay";
constexpr float kCloseWait = 0.5f;
}  // namespace

cLineCatch* cLineCatch::node() { return mapfactory::initialised(new (std::nothrow) cLineCatch()); }

cLineCatch::~cLineCatch() = default;

bool cLineCatch::init() {
    if (!cMiniGame::init()) return false;
    engine::Node* multi = nullptr;
    // A missing popup does not make init fail. InitBonusGame and SetBettingResult check for it and
    // do nothing without it.
    m_pPopGameBg = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    if (engine::Node* line = popupControl(kLineLayer))
        if (CCZqSpriteACT* start = multiScene("start")) {
            start->playEndTarget(this, &cLineCatch::onStartEnd);
            start->playAnimation();
            line->addChild(start);
        }
    m_pUserGame = buildUserGame();
    m_pResultWinYou = buildResultLayer("Result_WinYou", false, this, 50);
    m_pResultStopWin = buildResultLayer("Result_StopWin", false, this, 50);
    m_pResultLose = buildResultLayer("Result_Lose", false, this, 50);
    // Whichever closing layer is played, the end of its animation leads to EndResult and so to the
    // close.
    for (CCZqAnimationUILayerEx* layer : {m_pResultWinYou, m_pResultStopWin, m_pResultLose})
        if (layer) layer->playEndTarget(this, &cLineCatch::EndResult);
    return true;
}

// ---- the buttons ----

void cLineCatch::showSideButtons(bool on) {
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight", "<btn>BtnStop"})
        if (engine::Node* button = popupControl(name)) button->setVisible(on);
}

// Enabling is refused on a client that may not play, while disabling works everywhere. Callers can
// therefore lock the buttons without checking first.
void cLineCatch::enableSideButtons(bool on) {
    if (on && !m_bMayPlay) return;
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight"})
        if (CCZqMenuItemSprite* button = popupButton(name)) button->setEnabled(on);
}

void cLineCatch::enableStop(bool on) {
    if (on && !m_bMayPlay) return;
    if (CCZqMenuItemSprite* button = popupButton("<btn>BtnStop")) button->setEnabled(on);
}

void cLineCatch::sideButtonsDisabledLook() {
    setDisabledScene(popupButton("<btn>BtnRight"), "BtnRight_d");
    setDisabledScene(popupButton("<btn>BtnLeft"), "BtnLeft_d");
}

void cLineCatch::OnCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    // Only the playing client acts: a watcher's script or late tap changes nothing.
    if (!m_bMayPlay || m_bClosing) return;
    int choice = -1;
    if (!std::strcmp(command, "<btn>BtnLeft")) choice = kChoiceLeft;
    else if (!std::strcmp(command, "<btn>BtnRight")) choice = kChoiceRight;
    else if (!std::strcmp(command, "<btn>BtnStop")) choice = 0;
    else if (!std::strcmp(command, "<btn>BtnBet1")) return UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) return UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) return UpdateBattingMoney(22);
    // Since 0 is the stop choice, -1 marks a name that matches no button. Such a command leaves
    // before the buttons are locked, and the three bet buttons have already returned above.
    if (choice < 0) return;
    // The buttons are locked before the choice goes out, so a second tap cannot send another
    // choice for the same round.
    EnableBetBtn(false);
    showSideButtons(false);
    enableSideButtons(false);
    enableStop(false);
    sendBet(choice, choice != 0);
}

// ---- the timer bar ----

void cLineCatch::startTimer() {
    // Both pending timer calls are dropped first, or a bar scheduled for the previous round could
    // still appear in the new one.
    unschedule(&cMiniGame::approchTimer);
    unschedule(&cLineCatch::approachBar);
    if (!timerDelay(lookup(), m_iPlayerSlot, 0, &m_fTimerDelay)) return;
    // A positive delay waits that long before the bar appears. A small negative one, such as -3,
    // shows it at once and passes the -3 on to addTimerBar, while -10 or less shows no bar.
    if (m_fTimerDelay > 0) scheduleOnce(&cLineCatch::approachBar, m_fTimerDelay);
    else if (m_fTimerDelay > -10 && m_fTimerDelay < 0) approachBar(0);
}

void cLineCatch::approachBar(float) {
    unschedule(&cLineCatch::approachBar);
    addTimerBar(lookup(), m_fTimerDelay, kTimerBarTag);
}

// ---- the start ----

bool cLineCatch::InitBonusGame(const SScBettingMacau* record) {
    if (!record || !m_pPopGameBg || !CInGameData::sharedClass()->getSceneGame()) return false;
    standardStart(*record, false);
    // The frame's bar carries no tag: the line catch's own replaces it.
    clearTimer(lookup());
    startTimer();
    // Every client starts with hidden and disabled buttons, and only the one that may play gets
    // them back. Stop stays disabled even there, because no bet has been won yet.
    showSideButtons(false);
    enableSideButtons(false);
    enableStop(false);
    if (m_bMayPlay) {
        showSideButtons(true);
        enableSideButtons(true);
        enableStop(false);
    }
    UpdateSmallCard(-1.0f);
    return true;
}

// ---- the result ----

float cLineCatch::endStepDelay(float length, bool won) {
    // A negative length counts as 4 seconds. A won line of 3 s gives 2 s, a lost line of unknown
    // length gives 4 - 0.5 = 3.5 s, and a won line of 0.6 s is held at 0 instead of going
    // negative.
    if (length < 0) length = kMissingLength;
    return std::max(0.0f, length - (won ? 1.0f : 0.5f));
}

void cLineCatch::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result || !m_pPopGameBg) return;
    // 1. 2.
    standardResultCopy(*result);
    // The answer has arrived, so a bar still waiting to appear must not start any more.
    unschedule(&cLineCatch::approachBar);
    // 3. Another player's result: this client does not control the betting slot.
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(result->iSvrPNum);
    if (!cInGameHelper::sharedClass()->IsEnableControlByClientPnum(slot) || cGlobal::sharedClass()->getWatchingObserveGame())
        sideButtonsDisabledLook();
    showSideButtons(false);
    // 4.
    unschedule(&cLineCatch::LineCatchThrowEnd);
    // Armed once per result and cleared by LineCatchThrowEnd, so the end step cannot run twice for
    // one result.
    m_endStepPending = true;
    // A stop has no line animation to wait for, so its end step runs on the next scheduler pass.
    if (result->bStopFlag != 0) {
        scheduleOnce(&cLineCatch::LineCatchThrowEnd, 0);
    } else {
        // 5.
        const bool won = result->bSucceedFlag != 0;
        const int count = result->cBettingCount;
        // The scene is named after the side that was bet on, worked out from the side that opened.
        // Opened 1 with a win at count 2 gives "right_success_02"; opened 1 with a loss means the
        // bet was on the left, hence "left_fail_02".
        const char* format = result->iOpenedCardNum == 1 ? (won ? "right_success_%02d" : "left_fail_%02d")
                                                         : (won ? "left_success_%02d" : "right_fail_%02d");
        const std::string scene = templeart::named(format, count);
        engine::Node* line = popupControl(kLineLayer);
        CCZqSpriteACT* sprite = line ? multiScene(scene.c_str()) : nullptr;
        float length = 0;
        if (sprite) {
            line->removeAllChildrenWithCleanup(true);
            // After the first and second win another round follows, so the ready scene replaces
            // the line once it has played. A third win or a loss ends the game and needs none.
            if (won && count <= 2) sprite->playEndTarget(this, &cLineCatch::onLineEnd);
            sprite->playAnimation();
            line->addChild(sprite);
            length = sprite->aniGetLength();
            if (length < 0) length = kMissingLength;
        }
        scheduleOnce(&cLineCatch::LineCatchThrowEnd, sprite ? endStepDelay(length, won) : 0.0f);
    }
    // 6.
    EnableBetBtn(false);
}

// showReady removes the children of the line layer, among them the sprite whose end callback is
// running here. Scheduling it lets that callback finish first.
void cLineCatch::onStartEnd(engine::Node*) { scheduleOnce(&cLineCatch::showReady, 0); }
void cLineCatch::onLineEnd(engine::Node*) { scheduleOnce(&cLineCatch::showReady, 0); }

void cLineCatch::showReady(float) {
    unschedule(&cLineCatch::showReady);
    engine::Node* line = popupControl(kLineLayer);
    if (!line) return;
    line->removeAllChildrenWithCleanup(true);
    // The ready scene is numbered by the coming round: count 0 shows "ready_01", and one settled
    // bet shows "ready_02".
    if (CCZqSpriteACT* ready = multiScene(templeart::named("ready_%02d", m_result.cBettingCount + 1).c_str())) {
        ready->aniSetPlayLoop(true);
        ready->playAnimation();
        line->addChild(ready);
    }
}

void cLineCatch::LineCatchThrowEnd(float) {
    unschedule(&cLineCatch::LineCatchThrowEnd);
    if (!m_endStepPending) return;
    m_endStepPending = false;
    m_iCountDown = kCountdownStart;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    const int n = m_result.cBettingCount;
    // A stop result never counts as a win here, even with bSucceedFlag set. It falls through to
    // the closing part below.
    const bool won = m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0;
    if (won && n >= BETTING_MAX_WINS) {
        removeTimer();
        fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
        UpdateGainMoney(m_tGainMoney);
        showResult(m_pResultWinYou, true);
        return;
    }
    if (won) {
        startTimer();
        fadePair(lookup(), n == 1 ? "<scene>1stWin" : "<scene>2ndWin", n == 1 ? "<scene>1stGame" : "<scene>2ndGame");
        if (m_pMultipleLayer) {
            m_pMultipleLayer->removeAllChildrenWithCleanup(true);
            // The sign follows the doubling as 2 to the power n + 1, so it is 4 after the first
            // win and 8 after the second.
            if (CCZqSpriteACT* sign = multiScene(n == 1 ? "Num4" : "Num8")) {
                sign->playAnimation();
                m_pMultipleLayer->addChild(sign);
            }
        }
        if (CCZqSpriteACT* banner = multiScene("Result_WinMini")) {
            banner->playAnimation();
            // The two sequences run side by side. The fade lasts from 0.5 to 0.7 s and the removal
            // comes at 0.8 s, when the banner is already invisible.
            banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0), nullptr));
            banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::RemoveSelf::create(true), nullptr));
            addLuckyBanner(banner, m_skill, m_iPlayerSlot);
            addChild(banner, 50);
        }
        // There is now a win to take, so stop is enabled for the first time along with the two
        // sides.
        if (controlsSlot()) {
            showSideButtons(true);
            enableSideButtons(true);
            enableStop(true);
        }
        // While the game goes on the amount shown is the prize of the next bet: after win 1 it is
        // the prize for step 2.
        UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), n + 1));
        return;
    }
    removeTimer();
    UpdateGainMoney(m_tGainMoney);
    if (m_result.bStopFlag != 0) showResult(m_pResultStopWin, true);
    else showResult(m_pResultLose, false);
}

void cLineCatch::showResult(CCZqAnimationUILayerEx* layer, bool withMoney) {
    // Without a layer no animation end would ever call EndResult, so the game closes directly
    // instead of staying open.
    if (!layer) return lineCatchHide();
    if (withMoney) return SetBettingUserStop(layer);
    layer->setVisible(true);
    layer->playAnimation();
}

// ---- the close ----

void cLineCatch::EndResult(engine::Node*) { lineCatchHide(); }

void cLineCatch::lineCatchHide() { closeAfter(kCloseWait, 0.1f, 0.1f, 1.0f); }
