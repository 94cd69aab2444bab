/*
 * Runs the bonus game popup, in which a player bets on one of three lines, stage after stage, or
 * stops. initMiniGame builds the layers and has to succeed before setMiniGameData fills in the
 * player and starts the timers. A tap locks the buttons and sends the choice; the answer comes in
 * through SetBettingResult, which plays the line's animation and leaves it to GameEndThrowEnd to
 * go on, pay out or show the loss. The endings lead to SetHideAction, which closes the popup, and
 * pieceOut brings the piece back.
 */
#include "CWaterCannonMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CWaterCannonMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"

using namespace bettingui;

namespace {
constexpr const char* kLineButtons[] = {"<btn>choice1", "<btn>choice2", "<btn>choice3"};
// Result panels and banners lie at 50, above the player name at 2 and the buttons at 0.
constexpr int kEffectZ = 50;
constexpr int kUserNameZ = 2;
constexpr float kLostResultLength = 4.0f;  // a result animation reporting a negative length
}

CWaterCannonMiniGame* CWaterCannonMiniGame::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonMiniGame()); }

engine::Scene* CWaterCannonMiniGame::scene() {
    engine::Scene* holder = engine::Scene::create();
    if (!holder) return nullptr;
    // When the game cannot be built the scene is still returned, only empty.
    if (CWaterCannonMiniGame* game = node()) holder->addChild(game, 0, kTagScene);
    return holder;
}

CWaterCannonMiniGame::~CWaterCannonMiniGame() = default;

// ---- building and the start record ----

bool CWaterCannonMiniGame::initMiniGame() {
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(kFile);
    if (!initWithMultiSceneOfFileForIngame(file.c_str(), "Gamebg", true, kPopupOpenActionType_Default)) return false;
    CCZqAnimationUILayerEx* buttons = CCZqAnimationUILayerEx::createGameUI(file.c_str(), "Btn_Command");
    // The line buttons live in this separate layer, and without it the game cannot be played. The
    // false result keeps the map process from adding the popup.
    if (!buttons) return false;
    buttons->setCommandTarget(this, &CWaterCannonMiniGame::OnCommand);
    addChild(buttons, 0, kTagButtons);
    for (const char* name : kLineButtons) SetCCNodeVisible(buttons->getControl(name), true);
    adjustUINodeToPivot(true);
    setCommandTarget(this, &CWaterCannonMiniGame::OnCommand);
    // The board under the open game takes no touches.
    preventTouchOutside(true);
    SetMultiple("<_layer>multi", file.c_str(), "Num2");
    if (CCZqLayer* layer = getAniPlayLayer())
        if (CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), "Start")) {
            // The end of the start animation calls EndPlayResultWithReady, which names the next
            // scene from the win count in m_result. With a count of 0 that is Ready_01.
            start->playEndTarget(this, &CWaterCannonMiniGame::EndPlayResultWithReady);
            start->playAnimation();
            layer->addChild(start, 0, kTagStart);
        }
    if (CCZqAnimationUILayerEx* win = CCZqAnimationUILayerEx::createGameUI(file.c_str(), "Result_WinYou")) {
        // The win panel is built in advance, stopped and hidden, and SetBettingUserStop shows and
        // plays it later. The end of its animation closes the game.
        win->stopAnimation();
        win->setVisible(false);
        win->playEndTarget(this, &CWaterCannonMiniGame::EndResultWinYou);
        addChild(win, kEffectZ, kTagResultWinYou);
    }
    if (CCZqAnimationUILayerEx* names = CCZqAnimationUILayerEx::createGameUI(file.c_str(), kUserGame)) {
        names->setVisible(false);
        addChild(names, kUserNameZ, kTagUserName);
    }
    return true;
}

CCZqAnimationUILayerEx* CWaterCannonMiniGame::getUserNameLayer() {
    return dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagUserName));
}

CCZqAnimationUILayerEx* CWaterCannonMiniGame::getResultWinYouSprite() {
    return dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagResultWinYou));
}

void CWaterCannonMiniGame::setMiniGameData(const SScBettingMacau* record) {
    if (!record) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    m_iPlayerSlot = helper->GetPNum_ByServPN(record->iSvrPNum);
    m_serverPnum = record->iSvrPNum;
    m_stopped = false;
    m_iCountDown = kStageCountdown;
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    // The bet buttons are switched off only on clients that do not control this player, who can
    // watch but not change the bet.
    if (!helper->IsEnableControlByClientPnum(m_iPlayerSlot)) EnableBetBtn(this, false);
    if (cPlayer* player = playingPlayer()) m_userNum = player->GetUserInfo()->UNum;
    showPlayingPlayer(getUserNameLayer(), false);
    restartCountdown();
    if (CCZqLayer* title = getControlAsCCZqLayer("<layer>titleEff"))
        if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "titleEff")) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            title->addChild(effect);
        }
    // The size comes from the member, so the record's iOpenCard has to hold at least as many
    // bytes. The copy must be made before UpdateSmallCard, which draws the history from this
    // member.
    std::memcpy(m_iHistory, record->iOpenCard, sizeof m_iHistory);
    schedule(&CWaterCannonMiniGame::timerTick, kTickSeconds);
    UpdateSmallCard();
    // Shows what one win would pay at the present bet type. GameEndThrowEnd later replaces it with
    // the prize of the following stage.
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
    UpdateBattingMoney(23);
    // The board is told that a bonus game is running; SetHideAction takes the flag back.
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(true);
}

void CWaterCannonMiniGame::UpdateSmallCard() { buildHistory(lookup(), m_iHistory, -1, true, m_pHistoryIcon); }

CCZqLayer* CWaterCannonMiniGame::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>PlayAnimation"); }

// ---- the countdown ----

void CWaterCannonMiniGame::restartCountdown() {
    // timerDelay fills in the seconds until the bar appears, and on false the present timer is
    // left alone.
    if (!timerDelay(lookup(), m_iPlayerSlot, 0, &m_fTimerDelay)) return;
    unschedule(&CWaterCannonMiniGame::approchTimer);
    // A delay of 3 adds the bar after three seconds. A delay of -4 means its start has passed, so
    // the bar is added at once and still receives -4. At -10 or below no bar is added.
    if (m_fTimerDelay > 0) scheduleOnce(&CWaterCannonMiniGame::approchTimer, m_fTimerDelay);
    else if (m_fTimerDelay > -10) approchTimer(0);
}

void CWaterCannonMiniGame::approchTimer(float) {
    unschedule(&CWaterCannonMiniGame::approchTimer);
    addTimerBar(lookup(), m_fTimerDelay, kTagTimerBar);
}

void CWaterCannonMiniGame::timerTick(float) {
    --m_iCountDown;
    // The counter may run below 0 while the game waits for an answer. The text is no longer
    // changed then, so the display stays at 0 until GameEndThrowEnd sets the counter back.
    if (m_iCountDown < 0) return;
    if (auto* number = dynamic_cast<cImgNumber*>(getControl("<_imgNum>timer")))
        number->SetText(cUtil::NumToAccountMoney(m_iCountDown, 3), false);
}

// ---- buttons ----

void CWaterCannonMiniGame::EnableSelectBtn(engine::Node*, bool on) {
    // Switching on is refused on a client that may not play, while switching off passes for
    // everyone.
    if (on && !m_bMayPlay) return;
    auto* buttons = dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagButtons));
    if (!buttons) return;
    for (const char* name : kLineButtons)
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(buttons->getControl(name))) button->setEnabled(on);
}

void CWaterCannonMiniGame::OnCommand(engine::Node*, void* name) {
    // A missing name becomes an empty string, which matches no button, so strcmp is never given
    // null.
    const char* command = name ? static_cast<const char*>(name) : "";
    for (int line = 1; line <= 3; ++line)
        if (!std::strcmp(command, kLineButtons[line - 1])) {
            // The buttons are locked before the bet is sent, so a second tap cannot send another
            // one for the same stage. A later won stage turns the line and stop buttons on again.
            EnableBetBtn(this, false);
            EnableStopBtn(this, false);
            EnableSelectBtn(this, false);
            sendBettingInfo(line, true, false);
            return removeTimer();
        }
    if (!std::strcmp(command, "<btn>BtnStop")) {
        if (!m_bMayPlay) return;
        EnableBetBtn(this, false);
        EnableStopBtn(this, false);
        EnableSelectBtn(this, false);
        // Remembered for SetBettingUserStop, which treats the player's own stop differently from a
        // third win when the piece returns.
        m_stopped = true;
        sendBettingInfo(0, false, false);
        return removeTimer();
    }
    if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

// ---- a line ----

int CWaterCannonMiniGame::lineOf(const SScBettingMacauResult& result) {
    return result.iBettingKind >= 1 && result.iBettingKind <= 3 ? result.iBettingKind : 1;
}

ZqString CWaterCannonMiniGame::getStrResultMultiScene(int, bool success, int count) {
    ZqString scene;
    scene.Format(success ? "Line%d_success_%02d" : "Line%d_fail_%02d", lineOf(m_result), count);
    return scene;
}

void CWaterCannonMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    removeTimer();
    // The display follows the bet type that the server counted when it differs from the one chosen
    // here. A stop record does not change it.
    if (result->iBettingMoneyType != m_iBettingMoneyType && result->bStopFlag == 0)
        UpdateBattingMoney(result->iBettingMoneyType);
    std::memcpy(&m_result, result, sizeof m_result);
    EnableSelectBtn(this, false);
    // An evaluation still pending from an earlier result is cancelled, since it would now read the
    // new m_result and the new result would be evaluated twice.
    unschedule(&CWaterCannonMiniGame::GameEndThrowEnd);
    if (result->bStopFlag != 0) {
        scheduleOnce(&CWaterCannonMiniGame::GameEndThrowEnd, 0);
    } else {
        const bool won = result->bSucceedFlag != 0;
        const int stage = result->cBettingCount;
        const ZqString name = getStrResultMultiScene(0, won, stage);
        CCZqLayer* layer = getAniPlayLayer();
        CCZqSpriteACT* play = layer ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str()) : nullptr;
        if (play) {
            layer->removeAllChildrenWithCleanup(true);
            // Wins at stages 1 and 2 lead on to the ready loop of the next stage. A loss or a
            // later win ends the game, so no ready scene follows.
            if (won && (stage == 1 || stage == 2)) play->playEndTarget(this, &CWaterCannonMiniGame::EndPlayResultWithReady);
            play->playAnimation();
            layer->addChild(play);
            float length = play->aniGetLength();
            if (length < 0) length = kLostResultLength;
            scheduleOnce(&CWaterCannonMiniGame::GameEndThrowEnd, length);
        } else {
            // With no animation to wait for, the result is evaluated at once, so the game does not
            // hang on a missing layer or scene.
            GameEndThrowEnd(0);
        }
    }
    EnableBetBtn(this, false);
}

void CWaterCannonMiniGame::EndPlayResultWithReady(engine::Node* node) {
    // node is the sprite whose end callback is running, and clearing the layer below removes it.
    // It is therefore held first, so that it is not destroyed during its own callback.
    holdForCallback(node);
    CCZqLayer* layer = getAniPlayLayer();
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    ZqString scene;
    // The stage to come is one above the wins so far, so after the first win the loop is Ready_02.
    scene.Format("Ready_%02d", m_result.cBettingCount + 1);
    if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene.c_str())) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        layer->addChild(sprite, 0, kTagReady);
    }
}

void CWaterCannonMiniGame::showResultSuccess() {
    removeChildByTag(kTagResultSuccess, true);
    CCZqSpriteACT* banner = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Result_success");
    if (!banner) return;
    banner->setVisible(true);
    banner->playAnimation();
    // The fade runs from 0.5 to 0.7 seconds, and the second action removes the banner at 0.8,
    // after it has become invisible.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0), nullptr));
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::RemoveSelf::create(true), nullptr));
    addLuckyBanner(banner, getActiveSkillInfo(), m_iPlayerSlot);
    addChild(banner, kEffectZ, kTagResultSuccess);
}

void CWaterCannonMiniGame::GameEndThrowEnd(float) {
    unschedule(&CWaterCannonMiniGame::GameEndThrowEnd);
    const int r = m_result.cBettingCount;
    m_iCountDown = kStageCountdown;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    // A stop ends the game whatever the success byte says, as the map process counts it.
    if (m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0) {
        // The last win ends the game with the amount the server paid, through the same panel as a
        // stop.
        if (r >= BETTING_MAX_WINS) {
            removeTimer();
            fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
            UpdateGainMoney(m_result.tGainMoney);
            return SetBettingUserStop();
        }
        restartCountdown();
        if (r == 1) {
            fadePair(lookup(), "<scene>1stWin", "<scene>1stGame");
            // The multiplier picture follows the stage: Num2 is set when the game is built, Num4
            // after the first win and Num8 after the second.
            SetMultiple("<_layer>multi", kFile, "Num4");
        } else if (r == 2) {
            fadePair(lookup(), "<scene>2ndWin", "<scene>2ndGame");
            SetMultiple("<_layer>multi", kFile, "Num8");
        }
        showResultSuccess();
        if (m_bMayPlay) {
            EnableSelectBtn(this, true);
            EnableStopBtn(this, true);
        }
        // Shows the prize of the next stage and not the one just won, so after the first win the
        // amount for two wins appears.
        return UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), r + 1));
    }
    removeTimer();
    UpdateGainMoney(m_result.tGainMoney);
    if (m_result.bStopFlag != 0) return SetBettingUserStop();
    removeChildByTag(kTagResultLoseScene, true);
    float length = 0;
    if (CCZqSpriteACT* lose = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Result_Lose")) {
        lose->setVisible(true);
        lose->playAnimation();
        addChild(lose, kEffectZ, kTagResultLoseScene);
        // The hiding starts right away, while the piece waits for the length of the loss scene.
        // Without that scene the length stays 0 and the piece leaves without a delay.
        length = lose->aniGetLength();
    }
    SetHideAction();
    pieceOut(length, 0);
}

// ---- the end ----

void CWaterCannonMiniGame::pieceOut(float seconds, int flag) {
    CWaterCannonMap* map = CWaterCannonMap::getMapProcess();
    if (!map || m_iPlayerSlot < 0 || m_iPlayerSlot > 3) return;
    // The piece leaves once the result animation has played whole.
    const int delayMs = seconds > 0 ? static_cast<int>(seconds * 1000.0f) : 0;
    if (CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(m_iPlayerSlot, false))
        piece->PLAYER_EFFECT_MINIGAME_OUT(delayMs, map, flag);
}

void CWaterCannonMiniGame::SetBettingUserStop() {
    CCZqAnimationUILayerEx* win = getResultWinYouSprite();
    if (!win) return SetHideAction();
    win->setVisible(true);
    win->playAnimation();
    if (auto* money = dynamic_cast<cImgNumber*>(win->getControl("<_imgNum>MoneyWin")))
        money->SetText(cUtil::NumToKorAccountMoney(m_result.tGainMoney, 4, true), false);
    // A stop or an early end drops the piece's pending world-tour move (its skill-move byte) and
    // the piece drops back in; a third win lets it appear in place unless that move is pending.
    CObjectPlayer* piece = m_iPlayerSlot >= 0 && m_iPlayerSlot <= 3
                               ? cInGameHelper::sharedClass()->GetPlayer(m_iPlayerSlot, false)
                               : nullptr;
    int flag = 0;
    if (piece) {
        if (m_stopped || m_result.cBettingCount != BETTING_MAX_WINS) piece->setTour(false);
        else flag = piece->getTour() ? 0 : 1;
    }
    // Closing is left to the end callback of the win panel, and the piece is timed to the same
    // length.
    pieceOut(win->aniGetLength(), flag);
}

void CWaterCannonMiniGame::EndBettingUserStop(engine::Node* node) { EndResultWinYou(node); }

void CWaterCannonMiniGame::EndResultWinYou(engine::Node*) { SetHideAction(); }

void CWaterCannonMiniGame::SetHideAction() {
    // More than one path can lead here, and the guard keeps the closing sequence from being
    // started twice.
    if (m_bClosing) return;
    m_bClosing = true;
    unschedule(&CWaterCannonMiniGame::timerTick);
    // The popup waits 0.5 seconds, swells for 0.1 and shrinks for 0.1, so it closes after about
    // 0.7 seconds. The removal call comes last because it takes this node out of its parent.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.1f, 1.2f),
                                       engine::ScaleTo::create(0.1f, 0.0f), engine::Hide::create(),
                                       engine::CallFunc::create(this, &cMiniGameBase::CloseRemoveFromParent), nullptr));
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
}
