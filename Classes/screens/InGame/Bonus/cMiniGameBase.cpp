/*
 * Drives a left-or-right guessing popup as a loop of animation callbacks and server results.
 * initMiniGame builds the controls and has to run before setMiniGameData, which fills them from
 * the start record. A ready scene then starts the timer, a button sends the request, and
 * SetBettingResult stores the answer in m_result and schedules displayMiniGameEnd, which either
 * opens the next guess or starts a closing effect. m_bMayPlay decides whether buttons may be
 * switched on, while m_bEndShown and m_bClosing keep the end of a result and the close from
 * running twice.
 */
#include "cMiniGameBase.h"

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

cMiniGameBase::cMiniGameBase() = default;

cMiniGameBase::~cMiniGameBase() = default;

// Runs the popup's own init and leaves initMiniGame to the caller. A failed init releases the one
// reference held here; a successful object is autoreleased, so the caller has to add it to a
// parent or retain it before the pool drains.
cMiniGameBase* cMiniGameBase::node() {
    auto* game = new cMiniGameBase();
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

// The bettingui helpers find controls by name through this function object. It captures this, so
// it must not be kept beyond the popup's life.
Lookup cMiniGameBase::lookup() {
    return [this](const char* name) { return getControl(name); };
}

// The slot is -1 until setMiniGameData resolves it, and the callers here test the result for null
// before using it.
cPlayer* cMiniGameBase::playingPlayer() const { return cInGameHelper::sharedClass()->GetPlayerInfo(m_iPlayerSlot); }

// Both conditions are read afresh at each call, unlike m_bMayPlay, which is fixed when the player
// is shown.
bool cMiniGameBase::controlsSlot() const {
    return cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_iPlayerSlot) &&
           !cGlobal::sharedClass()->getWatchingObserveGame();
}

// The extra reference goes straight to the autorelease pool, so the count balances without a later
// release. Without it, a callback that clears the layer could destroy the sprite whose end handler
// is still running.
void cMiniGameBase::holdForCallback(engine::Node* node) {
    if (!node) return;
    node->retain();
    node->autorelease();
}

// ---------------------------------------------------------------------------------------------
// building and the start record

bool cMiniGameBase::initMiniGame() {
    // 1.
    if (!initWithMultiSceneOfFileForIngame(kFile, "Gamebg", false, kPopupOpenActionType_None)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    // 2.
    adjustUINodeToPivot(false);
    setCommandTarget(this, &cMiniGameBase::OnCommand);
    preventTouchOutside(true);
    // 3.
    SetMultiple("<_layer>multi", kFile, "Num2");
    // 4.
    if (CCZqLayer* layer = getAniPlayLayer())
        if (CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "start")) {
            // This end callback is what leads to the first ready scene and with it the timer.
            start->playEndTarget(this, &cMiniGameBase::onStartEnd);
            start->playAnimation();
            layer->addChild(start, 0, kTagStart);
        }
    // 5.
    if (CCZqAnimationUILayerEx* names = CCZqAnimationUILayerEx::createGameUI(kFile, "UserGame")) {
        // Hidden because the player is not known yet; showPlayingPlayer later shows it to those
        // who only watch.
        names->setVisible(false);
        addChild(names, 2, kTagUserGame);
    }
    return true;
}

// The order matters. The slot comes first because controlsSlot and playingPlayer read it, and the
// player is shown before the stake is updated because that step sets the m_bMayPlay with which the
// stake buttons are drawn. With no record or no game scene nothing is changed.
void cMiniGameBase::setMiniGameData(const SScBettingMacau* record) {
    if (!record || !CInGameData::sharedClass()->getSceneGame()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    m_iPlayerSlot = helper->GetPNum_ByServPN(record->iSvrPNum);
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    if (!controlsSlot()) EnableBetBtn(this, false);
    // 2. The may-play flag needs control of the slot and no observed game.
    showPlayingPlayer(dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagUserGame)), true);
    // 3.
    std::memcpy(m_iHistory, record->iOpenCard, sizeof m_iHistory);
    m_iCountDown = 10;
    UpdateSmallCard();
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
    // Asks for 23, the stake behind BtnBet2. The call needs m_iPlayerSlot and m_bMayPlay to be
    // settled already.
    UpdateBattingMoney(23);
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(true);
}

// If no player is found, it returns before touching m_bMayPlay. Otherwise the slot's player is
// compared by userUID with the player this device controls on the current turn; with needControl
// false that match alone grants the flag.
void cMiniGameBase::showPlayingPlayer(CCZqAnimationUILayerEx* names, bool needControl) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = playingPlayer();
    if (!player) return;
    showText(getControl("<text>userID"), player->GetUserInfo()->NickName);
    engine::Node* face = getControl("<_layer>playerImg");
    CObjectPlayer* piece = helper->GetPlayer(m_iPlayerSlot, false);
    // The sprite is added only when it has no parent yet, since a node can hang under just one.
    if (face && piece)
        if (CCZqSpriteACT* sprite = piece->getFaceSpr(face, "hud_R"))
            if (!sprite->getParent()) face->addChild(sprite);
    for (const char* name : {"<scene>1stWin", "<scene>2ndWin", "<scene>3rdWin"}) SetCCNodeVisible(getControl(name), false);
    const cPlayer* mine = helper->GetMyControlPlayerInfoByNowTurn();
    if (mine && mine->GetUserInfo()->userUID == player->GetUserInfo()->userUID && (!needControl || controlsSlot())) {
        // Has to be set before the calls below, because EnableSelectBtn ignores a request to
        // switch on while the flag is false.
        m_bMayPlay = true;
        SetCCNodeVisible(names, false);
        EnableSelectBtn(this, true);
        // There is nothing to stop with before a first win; displayMiniGameEnd enables this button
        // together with the next choice.
        EnableStopBtn(this, false);
    } else {
        m_bMayPlay = false;
        SetCCNodeVisible(names, true);
        if (names) showWatcherText(names->getControl("<text>userName"), player->GetUserInfo()->NickName);
    }
}

void cMiniGameBase::UpdateSmallCard() { buildHistory(lookup(), m_iHistory, -1, true, m_pHistoryIcon); }

CCZqLayer* cMiniGameBase::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>LineCatchDisplay"); }

// ---------------------------------------------------------------------------------------------
// ready, timer and stakes

void cMiniGameBase::onStartEnd(engine::Node* node) {
    holdForCallback(node);
    EndPlayResultWithReady(node);
}

// Clearing the layer also removes the scene whose end callback led here, which is why the callers
// hold that node first. The scene number is one more than the wins so far: m_result starts zeroed,
// so ready_01 comes first, and after a win with cBettingCount 1 it is ready_02.
void cMiniGameBase::EndPlayResultWithReady(engine::Node*) {
    if (CCZqLayer* layer = getAniPlayLayer()) {
        layer->removeAllChildrenWithCleanup(true);
        ZqString scene;
        scene.Format("ready_%02d", m_result.cBettingCount + 1);
        if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene.c_str())) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
            layer->addChild(sprite, 0, kTagReady);
        }
    }
    startTimer(0);
}

// timerDelay fills m_fTimerDelay, and a false return means no timer is started. A positive delay
// such as 2.5 puts the bar off for 2.5 seconds. A value between -10 and 0, such as -3, draws it at
// once and hands -3 on to addTimerBar. At -10 or below no bar is made.
void cMiniGameBase::startTimer(float extra) {
    if (!timerDelay(lookup(), m_iPlayerSlot, extra, &m_fTimerDelay)) return;
    // A start that is still waiting is dropped first, so that calling again does not leave an old
    // delay running.
    unschedule(&cMiniGameBase::approchTimer);
    if (m_fTimerDelay > 0) scheduleOnce(&cMiniGameBase::approchTimer, m_fTimerDelay);
    else if (m_fTimerDelay > -10 && m_fTimerDelay < 0) approchTimer(0);
}

void cMiniGameBase::approchTimer(float) {
    unschedule(&cMiniGameBase::approchTimer);
    addTimerBar(lookup(), m_fTimerDelay, kTagTimerBar);
}

void cMiniGameBase::removeTimer() { clearTimer(lookup()); }

void cMiniGameBase::UpdateGainMoney(long long amount) { showPrize(lookup(), amount); }

// Stores what chooseStake returns rather than the id asked for, then draws buttons and prize from
// the stored value so that the two agree. The prize is the one for a single win;
// displayMiniGameEnd replaces it as wins add up.
void cMiniGameBase::UpdateBattingMoney(int id) {
    m_iBettingMoneyType = chooseStake(m_iBettingMoneyType, id, m_iPlayerSlot);
    drawStakeButtons(lookup(), m_iBettingMoneyType, m_bMayPlay);
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
}

// The holder is emptied before the new scene is loaded, so signs do not pile up, and a scene that
// cannot be loaded leaves it blank. A null layer name is treated as no holder.
void cMiniGameBase::SetMultiple(const char* layer, const char* file, const char* scene) {
    engine::Node* holder = layer ? getControl(layer) : nullptr;
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene)) {
        sprite->playAnimation();
        holder->addChild(sprite);
    }
}

// ---------------------------------------------------------------------------------------------
// buttons and the request

void cMiniGameBase::InitHighLowBtnDisableSpr(engine::Node* popup) {
    auto* ui = dynamic_cast<CCZqUILayer*>(popup);
    if (!ui) return;
    setDisabledScene(dynamic_cast<CCZqMenuItemSprite*>(ui->getControl("<btn>BtnRight")), "BtnRight_d");
    setDisabledScene(dynamic_cast<CCZqMenuItemSprite*>(ui->getControl("<btn>BtnLeft")), "BtnLeft_d");
}

// Switching off works for everyone, switching on needs m_bMayPlay. A late callback on a watching
// client therefore cannot bring the buttons back.
void cMiniGameBase::EnableSelectBtn(engine::Node* popup, bool on) {
    auto* ui = dynamic_cast<CCZqUILayer*>(popup);
    if (!ui || (on && !m_bMayPlay)) return;
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight"})
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(ui->getControl(name))) button->setEnabled(on);
}

void cMiniGameBase::EnableStopBtn(engine::Node* popup, bool on) {
    auto* ui = dynamic_cast<CCZqUILayer*>(popup);
    if (!ui || (on && !m_bMayPlay)) return;
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(ui->getControl("<btn>BtnStop"))) button->setEnabled(on);
}

// The popup argument is merely tested for null; the buttons themselves are reached through this
// object's own lookup.
void cMiniGameBase::EnableBetBtn(engine::Node* popup, bool on) {
    if (!popup || (on && !m_bMayPlay)) return;
    enableStakeButtons(lookup(), on, m_iBettingMoneyType);
}

// The command is the name of the pressed control. A null name becomes an empty string, which
// matches no branch and keeps null away from strcmp.
void cMiniGameBase::OnCommand(engine::Node*, void* name) {
    const char* command = name ? static_cast<const char*>(name) : "";
    // Left is 2 and right 1: the result scenes are named for that.
    if (!std::strcmp(command, "<btn>BtnLeft")) sendBettingInfo(BETTING_KIND_HIGH, true, false);
    else if (!std::strcmp(command, "<btn>BtnRight")) sendBettingInfo(BETTING_KIND_LOW, true, false);
    else if (!std::strcmp(command, "<btn>BtnStop")) sendBettingInfo(0, false, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

// A guess passes its kind with use set to true, a stop passes kind 0 with false. The last argument
// is ignored and false is sent in its place. Choice and stop stay off after sending until a result
// turns them on again, so one guess gives one request.
void cMiniGameBase::sendBettingInfo(int kind, bool use, bool) {
    // Only the client that plays sends: disabled buttons alone do not keep a watching client's
    // command off the wire.
    if (!m_bMayPlay) return;
    EnableBetBtn(this, false);
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    if (cPlayer* player = playingPlayer())
        cNet::sharedClass()->SendCS_BETTING_MACAU(player->GetUserInfo()->UNum, player->GetPlayerNum(), kind,
                                                  m_iBettingMoneyType, use, false);
    EnableBetBtn(this, false);
    removeTimer();
}

// ---------------------------------------------------------------------------------------------
// a guess

ZqString cMiniGameBase::getStrResultMultiScene(int outcome, bool success, int count) {
    // The scene is named for the side the player chose, which on a miss is the opposite of the
    // outcome. Outcome 1 is right: with success and count 2 this gives right_success_02, while
    // without success the choice must have been left, giving left_fail_02.
    const char* format = outcome == 1 ? (success ? "right_success_%02d" : "left_fail_%02d")
                                      : (success ? "left_success_%02d" : "right_fail_%02d");
    ZqString name;
    name.Format(format, count);
    return name;
}

// The record is copied before anything is shown, because displayMiniGameEnd and the effects read
// m_result after this call has returned. A null result leaves timer and state as they are.
void cMiniGameBase::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    // 1.
    removeTimer();
    const int stake = result->iBettingMoneyType;
    // Brings a client that shows another stake, such as a watching one, in line with the record. A
    // stop leaves the shown stake alone. With the field set first, chooseStake receives the same
    // id as current and as requested.
    if (stake != m_iBettingMoneyType && result->bStopFlag == 0) {
        m_iBettingMoneyType = stake;
        UpdateBattingMoney(stake);
    }
    // 2.
    std::memcpy(&m_result, result, sizeof m_result);
    m_bEndShown = false;
    // 3.
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(result->iSvrPNum);
    if (!cInGameHelper::sharedClass()->IsEnableControlByClientPnum(slot) || cGlobal::sharedClass()->getWatchingObserveGame())
        InitHighLowBtnDisableSpr(this);
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    // An end still pending from the previous result would otherwise run with the new record in
    // m_result.
    unschedule(&cMiniGameBase::displayMiniGameEnd);
    if (result->bStopFlag != 0) {
        // 4.
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, 0);
    } else {
        // 5.
        const bool won = result->bSucceedFlag != 0;
        const int count = result->cBettingCount;
        const ZqString name = getStrResultMultiScene(result->iOpenedCardNum, won, count);
        CCZqSpriteACT* scene = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str());
        CCZqLayer* layer = getAniPlayLayer();
        float length = 0;
        if (scene && layer) {
            layer->removeAllChildrenWithCleanup(true);
            // Only the first two wins lead to another ready scene. After a third win or a miss
            // there is no next guess, so the scene gets no end callback.
            if (won && count <= 2) scene->playEndTarget(this, &cMiniGameBase::onResultSceneEnd);
            scene->playAnimation();
            layer->addChild(scene);
            length = scene->aniGetLength();
            if (length < 0) length = kDefaultResultLength;
        }
        // The end is shown before the scene has finished, one second early for a win and half a
        // second for a miss. A negative scene length has become 4.0 by now, so a win then waits
        // 3.0 seconds and a miss 3.5.
        const float wait = length - (won ? 1.0f : 0.5f);
        if (wait >= 0) scheduleOnce(&cMiniGameBase::displayMiniGameEnd, wait);
    }
    // 6.
    EnableBetBtn(this, false);
}

void cMiniGameBase::onResultSceneEnd(engine::Node* node) {
    holdForCallback(node);
    EndPlayResultWithReady(node);
}

// Turns the stored result into its visible end. With cBettingCount 1, a win fades in the first win
// scene, changes the sign to Num4 and shows the prize for two wins, the one now at stake. A miss,
// a stop or the last win starts an effect whose callback closes the popup.
void cMiniGameBase::displayMiniGameEnd(float) {
    unschedule(&cMiniGameBase::displayMiniGameEnd);
    if (m_bEndShown) return;
    m_bEndShown = true;
    const int b = m_result.cBettingCount;
    // 1.
    m_iCountDown = 10;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    // A stop ends the game whatever the success byte says (the one end rule).
    if (m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0) {
        // 2.
        if (b == 1) {
            fadePair(lookup(), "<scene>1stWin", "<scene>1stGame");
            SetMultiple("<_layer>multi", kFile, "Num4");
        } else if (b == 2) {
            fadePair(lookup(), "<scene>2ndWin", "<scene>2ndGame");
            SetMultiple("<_layer>multi", kFile, "Num8");
        } else if (b >= BETTING_MAX_WINS) {
            removeTimer();
            fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
        }
        if (b < BETTING_MAX_WINS) {
            displayNormalWinEffect(getResultLayer(), kEffectOrder);
            if (controlsSlot()) {
                EnableSelectBtn(this, true);
                EnableStopBtn(this, true);
            }
            UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), b + 1));
        } else {
            // The final amount comes from the server's record, not from the local prize rule used
            // for the steps in between.
            UpdateGainMoney(m_result.tGainMoney);
            displayPerfactWinEffect(getResultLayer(), kEffectOrder);
        }
        return;
    }
    // 3.
    removeTimer();
    UpdateGainMoney(m_result.tGainMoney);
    if (m_result.bStopFlag != 0) displayStopWinEffect(getResultLayer(), kEffectOrder);
    else displayLoseEffect(getResultLayer(), kEffectOrder);
}

// ---------------------------------------------------------------------------------------------
// the end effects

void cMiniGameBase::displayLoseEffect(engine::Node* parent, int order) {
    removeChildByTag(kTagResultLose, true);
    if (!parent) return;
    CCZqSpriteACT* lose = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Result_Lose");
    if (!lose) return;
    lose->setVisible(true);
    // The popup stays open until this scene has ended; EndResultLose then closes it.
    lose->playEndTarget(this, &cMiniGameBase::EndResultLose);
    lose->playAnimation();
    parent->addChild(lose, order, kTagResultLose);
}

// Fade and removal run side by side: the banner starts to fade at 0.5 seconds, has faded out at
// 0.7, and is removed once its full animation length has passed. A banner left from an earlier win
// is removed first.
void cMiniGameBase::displayNormalWinEffect(engine::Node* parent, int order) {
    removeChildByTag(kTagResultWinMini, true);
    if (!parent) return;
    CCZqSpriteACT* banner = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Result_WinMini");
    if (!banner) return;
    banner->setVisible(true);
    banner->playAnimation();
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0), nullptr));
    banner->runAction(
        engine::Sequence::create(engine::DelayTime::create(banner->aniGetLength()), engine::RemoveSelf::create(true), nullptr));
    addLuckyBanner(banner, getActiveSkillInfo(), m_iPlayerSlot);
    parent->addChild(banner, order, kTagResultWinMini);
}

void cMiniGameBase::displayPerfactWinEffect(engine::Node* parent, int order) {
    removeChildByTag(kTagResultWinYou, true);
    if (!parent) return;
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, "Result_WinYou");
    if (!layer) return;
    // The wait runs on the parent, not on the new layer, so the callback receives the parent as
    // its node.
    parent->runAction(engine::Sequence::create(engine::DelayTime::create(layer->aniGetLength()),
                                               engine::CallFuncN::create(this, &cMiniGameBase::EndResultPerFactWinYou),
                                               nullptr));
    parent->addChild(layer, order, kTagResultWinYou);
    SetBettingUserStop(layer);
}

// Shows the prize of a player who stopped. The layer's length sets the time until
// EndBettingUserStop sends the piece back and closes the popup.
void cMiniGameBase::displayStopWinEffect(engine::Node* parent, int order) {
    removeChildByTag(kTagResultStopWin, true);
    if (!parent) return;
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, "Result_StopWin");
    if (!layer) return;
    parent->runAction(engine::Sequence::create(engine::DelayTime::create(layer->aniGetLength()),
                                               engine::CallFuncN::create(this, &cMiniGameBase::EndBettingUserStop),
                                               nullptr));
    parent->addChild(layer, order, kTagResultStopWin);
    SetBettingUserStop(layer);
}

// The sprite calling back belongs to the popup that is about to close, hence the hold. Kind 0 is
// passed for a loss, while the endings for a full win and a stop pass 1.
void cMiniGameBase::EndResultLose(engine::Node* node) {
    holdForCallback(node);
    PlayerEffectMiniGameOut(0, 0);
    SetHideAction();
}

void cMiniGameBase::EndResultPerFactWinYou(engine::Node*) {
    PlayerEffectMiniGameOut(0, 1);
    SetHideAction();
}

void cMiniGameBase::EndBettingUserStop(engine::Node*) {
    PlayerEffectMiniGameOut(0, 1);
    SetHideAction();
}

void cMiniGameBase::EndResultWinYou(engine::Node*) {
    SetHideAction();
    PlayerEffectMiniGameOut(0, 0);
}

// A missing scene, map process or piece skips the effect quietly, so the closing step in the
// callers still takes place.
void cMiniGameBase::PlayerEffectMiniGameOut(int delay, int kind) {
    CInGameSceneLink* link = CInGameData::sharedClass()->getSceneGame();
    cMapBase* map = link ? link->getMapProcess() : nullptr;
    if (!map) return;
    if (CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(m_iPlayerSlot, false))
        piece->PLAYER_EFFECT_MINIGAME_OUT(delay, map, kind);
}

// Without a layer there is no amount to show, so the popup closes at once. Otherwise this just
// writes the amount, and closing is left to the delayed callback set by the caller.
void cMiniGameBase::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    if (!layer) {
        SetHideAction();
        return;
    }
    if (auto* money = dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")))
        money->SetText(cUtil::NumToKorAccountMoney(m_result.tGainMoney, 4, true), false);
}

// m_bClosing is not reset here, so one popup object serves one game. The board flag cleared below
// was raised in setMiniGameData.
void cMiniGameBase::SetHideAction() {
    if (m_bClosing) return;
    m_bClosing = true;
    closePopup(nullptr);
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
}

void cMiniGameBase::CloseRemoveFromParent() { removeFromParentAndCleanup(true); }

// Accepts null, so the result of a control lookup can be passed in directly.
void cMiniGameBase::SetCCNodeVisible(engine::Node* node, bool visible) {
    if (node && node->isVisible() != visible) node->setVisible(visible);
}

// Returns a copy, so a later result that overwrites m_result does not change it. The copy reads
// sizeof skill bytes, so stSkill must be at least that large.
ACTIVE_SKILL_INFO cMiniGameBase::getActiveSkillInfo() const {
    ACTIVE_SKILL_INFO skill;
    std::memcpy(&skill, &m_result.stSkill, sizeof skill);
    return skill;
}
