/*
 * Plays a betting game of up to three left or right throws whose outcomes arrive as results from
 * outside. The start call fills the frame and opens the side buttons; a press locks them and sends
 * the choice. A result plays its throw scene and schedules the end-of-throw step, which either
 * reopens the buttons for the next throw or shows a result layer. That layer's end callback closes
 * the game and restores the board's tint. The later callbacks read the stored m_result, so a
 * result must be copied before they are scheduled.
 */
#include "CFrozenMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {

// The success count at which the game ends with a win instead of offering another throw.
constexpr int kWins = 3;
// Even a zero delay goes through the scheduler, so the end step runs after SetBettingResult has
// returned and not inside it.
constexpr float kNextFrame = 0.0f;

// The pattern must hold exactly one int conversion, and names are cut at 31 characters. For
// example "ready_%02d" with 2 gives "ready_02".
std::string numbered(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

CFrozenMiniGame* CFrozenMiniGame::node() { return mapfactory::initialised(new (std::nothrow) CFrozenMiniGame()); }

CFrozenMiniGame::~CFrozenMiniGame() = default;

// Null when the background was not built or is of another type; SetBettingResult then ignores
// results.
CCZqPopupX* CFrozenMiniGame::getMiniGameBg() { return dynamic_cast<CCZqPopupX*>(getChildByTag(tagBackground)); }

CCZqAnimationUILayerEx* CFrozenMiniGame::getUserNameLayer() { return getResultSprite(tagUserGame); }

CCZqAnimationUILayerEx* CFrozenMiniGame::getResultSprite(int tag) {
    return dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(tag));
}

// Only a failing base init fails here. A missing background, display or name layer is skipped and
// the game still starts.
bool CFrozenMiniGame::init() {
    if (!cMiniGame::init()) return false;
    // 1. and 2.
    if (CCZqPopupX* background = buildBackgroundPopup(nullptr)) background->setTag(tagBackground);
    // 3.
    playOnDisplay("start", false, true, nullptr);
    // 4.
    if (CCZqAnimationUILayerEx* names = buildUserGame()) names->setTag(tagUserGame);
    InitEffect();
    return true;
}

// The result layers are built up front and found later by tag. Their end callback is what closes
// the game, so it is attached here, before a layer is ever shown.
void CFrozenMiniGame::InitEffect() {
    static const struct {
        const char* scene;
        int tag;
    } kLayers[] = {{"Result_WinYou", tagResultWinYou}, {"Result_StopWin", tagResultStopWin}, {"Result_Lose", tagResultLose}};
    for (const auto& entry : kLayers) {
        CCZqAnimationUILayerEx* layer = buildResultLayer(entry.scene, false, this, 50);
        // A layer that could not be built leaves its tag unused; SetBettingUserStop then gets null
        // and closes the game without it.
        if (!layer) continue;
        layer->setTag(entry.tag);
        layer->playEndTarget(this, &CFrozenMiniGame::EndResult);
    }
}

// Plays a scene of the game's file alone on "<layer>LineCatchDisplay"; length receives its
// animation length (0 without the layer or the scene).
void CFrozenMiniGame::playOnDisplay(const char* scene, bool loop, bool readyAtEnd, float* length) {
    // Cleared before the early returns, so a caller that waits for the scene gets 0 and not a
    // stale value.
    if (length) *length = 0;
    engine::Node* display = popupControl("<layer>LineCatchDisplay");
    if (!display) return;
    // Removes the scene before it, including the looping ready scene, which would not end by
    // itself.
    display->removeAllChildrenWithCleanup(true);
    CCZqSpriteACT* sprite = multiScene(scene);
    if (!sprite) return;
    sprite->aniSetPlayLoop(loop);
    if (readyAtEnd) sprite->playEndTarget(this, &CFrozenMiniGame::EndPlayResultWithReady);
    sprite->playAnimation();
    display->addChild(sprite);
    if (length) {
        // A negative length is replaced by kMissingThrowLength, so a success then waits 4.5
        // seconds and a failure 3.5.
        const float l = sprite->aniGetLength();
        *length = l < 0 ? kMissingThrowLength : l;
    }
}

// ---- buttons ----

void CFrozenMiniGame::EnableHighLowBtn(engine::Node*, bool enable, FROZEN_SELECT_DIRECTION direction) {
    // Enabling needs the right to play; disabling works on every client.
    if (enable && !m_bMayPlay) return;
    CCZqMenuItemSprite* left = popupButton("<btn>BtnLeft");
    CCZqMenuItemSprite* right = popupButton("<btn>BtnRight");
    // The chosen side gets its "_s" art and the other "_d"; FROZEN_SELECT_NONE puts both back to
    // "_d".
    setDisabledScene(left, direction == FROZEN_SELECT_LEFT ? "BtnLeft_s" : "BtnLeft_d");
    setDisabledScene(right, direction == FROZEN_SELECT_RIGHT ? "BtnRight_s" : "BtnRight_d");
    if (left) left->setEnabled(enable);
    if (right) right->setEnabled(enable);
}

void CFrozenMiniGame::EnableStopBtn(engine::Node*, bool enable) {
    if (enable && !m_bMayPlay) return;
    if (CCZqMenuItemSprite* stop = popupButton("<btn>BtnStop")) stop->setEnabled(enable);
}

// Unlike EnableHighLowBtn this always disables, and it also drops both buttons to z-order -1 under
// their parent.
void CFrozenMiniGame::InitHighLowBtnDisableSpr(engine::Node*, FROZEN_SELECT_DIRECTION direction) {
    CCZqMenuItemSprite* left = popupButton("<btn>BtnLeft");
    CCZqMenuItemSprite* right = popupButton("<btn>BtnRight");
    setDisabledScene(left, direction == FROZEN_SELECT_LEFT ? "BtnLeft_s" : "BtnLeft_d");
    setDisabledScene(right, direction == FROZEN_SELECT_RIGHT ? "BtnRight_s" : "BtnRight_d");
    for (CCZqMenuItemSprite* button : {left, right}) {
        if (!button) continue;
        if (engine::Node* parent = button->getParent()) parent->reorderChild(button, -1);
        button->setEnabled(false);
    }
}

// ---- the start ----

bool CFrozenMiniGame::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return false;
    // The frame's start: the player, his panels, the stake, the prize at 2×, the opening and
    // the tints; its high/low buttons and its history spacing are not this game's.
    standardStart(*record, false);
    // This class schedules its own approchTimer, so the base class's timer is taken off to keep
    // the two from both running.
    unschedule(&cMiniGame::approchTimer);
    UpdateSmallCard(-1.0f);
    // Everything is locked first, then the sides open for the playing client. Stop stays locked
    // until a first success, in GameEndThrowEnd.
    EnableHighLowBtn(this, false, FROZEN_SELECT_NONE);
    EnableStopBtn(this, false);
    if (playingPlayer()) startDecisionTimer();
    if (m_bMayPlay) EnableHighLowBtn(this, true, FROZEN_SELECT_NONE);
    return true;
}

void CFrozenMiniGame::startDecisionTimer() {
    unschedule(&CFrozenMiniGame::approchTimer);
    // Above 0 the bar waits for that delay; from 0 down to just above -10 it appears at once; at
    // -10 or lower there is none. So 5 waits five seconds, -3 shows it now and -12 does nothing.
    if (!timerDelay(lookup(), m_iPlayerSlot, 0, &m_fTimerDelay)) return;
    if (m_fTimerDelay > 0) scheduleOnce(&CFrozenMiniGame::approchTimer, m_fTimerDelay);
    else if (m_fTimerDelay > -10) approchTimer(0);
}

void CFrozenMiniGame::approchTimer(float) {
    unschedule(&CFrozenMiniGame::approchTimer);
    addTimerBar(lookup(), m_fTimerDelay, m_fTimerDelay > 0 ? tagTimerBar : -1);
}

// ---- the throws ----

void CFrozenMiniGame::OnCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    // The sent kinds do not match the direction enum: left sends 2 and right sends 1, while
    // FROZEN_SELECT_LEFT is 1 and FROZEN_SELECT_RIGHT is 2.
    if (!std::strcmp(command, "<btn>BtnLeft")) throwBet(kBetLeft, true, FROZEN_SELECT_LEFT);
    else if (!std::strcmp(command, "<btn>BtnRight")) throwBet(kBetRight, true, FROZEN_SELECT_RIGHT);
    else if (!std::strcmp(command, "<btn>BtnStop")) throwBet(kBetStop, false, FROZEN_SELECT_NONE);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

void CFrozenMiniGame::throwBet(int kind, bool use, FROZEN_SELECT_DIRECTION direction) {
    // A watching client never sends, whatever reaches its buttons.
    if (!m_bMayPlay) return;
    // The buttons are locked before the send, so a second press cannot send another choice for the
    // same throw. The pressed side keeps its chosen art.
    EnableBetBtn(false);
    EnableHighLowBtn(this, false, direction);
    EnableStopBtn(this, false);
    cNet::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, m_iSvrPNum, kind, m_iBettingMoneyType, use, false);
    removeTimer();
}

// The scene is named after the side thrown, not the side that won. Opened card 1 means right wins,
// so card 1 with a failure on throw 2 gives "left_fail_02".
std::string CFrozenMiniGame::throwScene(const SScBettingMacauResult& result) {
    const bool rightWins = result.iOpenedCardNum == 1;
    const bool success = result.bSucceedFlag != 0;
    const char* pattern = rightWins ? (success ? "right_success_%02d" : "left_fail_%02d")
                                    : (success ? "left_success_%02d" : "right_fail_%02d");
    return numbered(pattern, result.cBettingCount);
}

// The player chose right exactly when "right wins" and "success" agree: right wins and success is
// right, left wins and failure is also right, and the mixed cases are left.
FROZEN_SELECT_DIRECTION CFrozenMiniGame::chosenSide(const SScBettingMacauResult& result) {
    const bool rightWins = result.iOpenedCardNum == 1;
    const bool success = result.bSucceedFlag != 0;
    return rightWins == success ? FROZEN_SELECT_RIGHT : FROZEN_SELECT_LEFT;
}

void CFrozenMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result || !getMiniGameBg()) return;
    // 1. to 3.
    standardResultCopy(*result);
    // 4.
    if (!controlsSlot()) InitHighLowBtnDisableSpr(this, FROZEN_SELECT_NONE);
    // A stop has no throw to show, so the end step follows directly.
    if (result->bStopFlag != 0) {
        // 5.
        m_throwEndDelay = kNextFrame;
        scheduleOnce(&CFrozenMiniGame::GameEndThrowEnd, kNextFrame);
    } else {
        // 6.
        const std::string scene = throwScene(*result);
        if (controlsSlot()) InitHighLowBtnDisableSpr(this, chosenSide(*result));
        // 7.
        const bool success = result->bSucceedFlag != 0;
        float wait = 0;
        // The ready scene follows successes one and two; after a third success or a failure there
        // is no next throw to get ready for.
        playOnDisplay(scene.c_str(), false, success && result->cBettingCount <= 2, &wait);
        // 8.
        m_throwEndDelay = std::max(0.0f, success ? wait + 0.5f : wait - 0.5f);
        // A success waits half a second past its scene, a failure ends half a second early: a 2
        // second scene gives 2.5 or 1.5. The clamp keeps a missing scene from giving a negative
        // delay.
        scheduleOnce(&CFrozenMiniGame::GameEndThrowEnd, m_throwEndDelay);
    }
    // 9.
    EnableBetBtn(false);
}

void CFrozenMiniGame::EndPlayResultWithReady(engine::Node*) {
    // Shows the throw to come: after success 1 it loops "ready_02" until the next scene replaces
    // it.
    playOnDisplay(numbered("ready_%02d", m_result.cBettingCount + 1).c_str(), true, false, nullptr);
}

void CFrozenMiniGame::GameEndThrowEnd(float) {
    unschedule(&CFrozenMiniGame::GameEndThrowEnd);
    m_iCountDown = kCountdownStart;
    // 1.
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    const int n = m_result.cBettingCount;
    // 2. A stop ends the game whatever the success byte says.
    if (m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0) {
        const char* win = nullptr;
        const char* game = nullptr;
        if (n >= kWins) {
            removeTimer();
            win = "<scene>3rdWin";
            game = "<scene>3rdGame";
        } else {
            startDecisionTimer();
            win = n == 2 ? "<scene>2ndWin" : "<scene>1stWin";
            game = n == 2 ? "<scene>2ndGame" : "<scene>1stGame";
            if (engine::Node* multi = popupControl("<_layer>multi")) {
                multi->removeAllChildrenWithCleanup(true);
                // The sign is for the next throw: Num4 after the first success, Num8 after the
                // second.
                if (CCZqSpriteACT* sign = multiScene(n == 2 ? "Num8" : "Num4")) {
                    sign->playAnimation();
                    multi->addChild(sign);
                }
            }
        }
        fadePair(lookup(), win, game);
        // The final win shows the stored gain instead of a computed prize, and returns before the
        // banner and the buttons for another throw.
        if (n >= kWins) {
            UpdateGainMoney(m_tGainMoney);
            SetBettingUserStop(getResultSprite(tagResultWinYou));
            return;
        }
        if (CCZqSpriteACT* banner = multiScene("Result_WinMini")) {
            banner->playAnimation();
            // Both sequences run side by side: the banner fades from 0.5 to 0.7 seconds and is
            // removed at 0.8, after the fade is done.
            banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0), nullptr));
            banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::RemoveSelf::create(true), nullptr));
            addLuckyBanner(banner, m_skill, m_iPlayerSlot);
            addChild(banner);
        }
        if (controlsSlot()) {
            EnableHighLowBtn(this, true, FROZEN_SELECT_NONE);
            EnableStopBtn(this, true);
        }
        // Shows the prize for throw n + 1, the one the player may now risk or stop before.
        UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), n + 1));
        return;
    }
    // 3.
    removeTimer();
    UpdateGainMoney(m_tGainMoney);
    // The stop flag is tested first, so a stop shows the stop layer even when the success byte is
    // 0.
    SetBettingUserStop(getResultSprite(m_result.bStopFlag != 0 ? tagResultStopWin : tagResultLose));
}

// ---- the end ----

void CFrozenMiniGame::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    // Without a layer no end callback would come, so the game closes directly.
    if (!layer) return SetHideAction();
    cMiniGame::SetBettingUserStop(layer);
}

void CFrozenMiniGame::EndResult(engine::Node*) { SetHideAction(); }

void CFrozenMiniGame::SetHideAction() {
    // Once the closing sequence is queued, further calls return here and do not queue it twice.
    if (m_hiding) return;
    // 1.
    if (CInGameData::sharedClass()->getSceneGame() && CInGameData::getMapData()) {
        m_hiding = true;
        // Waits 0.5 seconds, swells, shrinks and hides; the close call comes last, at 0.7 seconds,
        // because the sequence runs on this node.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.1f, 1.2f),
                                           engine::ScaleTo::create(0.1f, 0.0f), engine::Hide::create(),
                                           engine::CallFunc::create(this, &cMiniGame::CloseRemoveFromParent), nullptr));
    }
    // The tint runs on the board itself and ends at 0.9 seconds, so it outlasts this node's
    // closing sequence.
    if (g_pObjBoard) {
        // 2. and 3.
        g_pObjBoard->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                        CCZqRecurseTintTo::create(0.4f, 255, 255, 255, false), nullptr));
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block) block->blockTintNormal(1.0f);
    }
    // 4.
    tintHuds(0.5f, 1.0f, 255);
    // 5.
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
}
