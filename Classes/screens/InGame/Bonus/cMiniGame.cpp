/*
 * Runs a betting round from the server's start record to the closing of the layer. standardStart
 * fills the popup and decides whether this client may play; a button press goes through OnCommand
 * to sendBet, and the answer is stored by standardResultCopy. After the game's own animation
 * standardEndStep reads that stored result and either opens the next guess or leads to closeAfter.
 * Controls are found by name through the popup of the derived game, and a missing one is skipped.
 * The may-play flag, the stake and the stored result are the state these steps share.
 */
#include "cMiniGame.h"

#include <algorithm>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {
// Names the delayed reset of the watchers' buttons, which is a lambda and so has no method to be
// identified by.
const char* const kWatchersKey = "cMiniGame.watchers";
constexpr int kBoardTintTag = 0x4d470001;  // the game's tints of the board
}  // namespace

// Takes the action only when a board exists. The tag is what lets onExit find the tints later, so
// board tints of the game should go through here.
void cMiniGame::tintBoard(engine::Action* action) {
    if (!g_pObjBoard || !action) return;
    action->setTag(kBoardTintTag);
    g_pObjBoard->runAction(action);
}

cMiniGame::cMiniGame() = default;

cMiniGame::~cMiniGame() = default;

void cMiniGame::onExit() {
    // A tint of the game still running would darken the board again.
    if (g_pObjBoard) g_pObjBoard->stopAllActionsByTag(kBoardTintTag);
    // The reset runs under the same tag as the tints just stopped, so it has to come after the
    // stop or it would be stopped too. Duration 0 makes it immediate.
    tintBoard(CCZqRecurseTintTo::create(0, 255, 255, 255, false));
    CCZqLayer::onExit();
}

// ---------------------------------------------------------------------------------------------
// the frame's slots

engine::Node* cMiniGame::popupControl(const char* name) {
    CCZqPopupX* popup = getMiniGameBg();
    return popup ? popup->getControlX(name) : nullptr;
}

// Null both when the control is missing and when it is of another type.
CCZqMenuItemSprite* cMiniGame::popupButton(const char* name) {
    return dynamic_cast<CCZqMenuItemSprite*>(popupControl(name));
}

void cMiniGame::EnableBetBtn(bool on) { enableStakeButtons(lookup(), on, m_iBettingMoneyType); }

// The id is a wish: chooseStake settles the stake from the current one, the id and the slot. The
// prize shown afterwards is that of a first win, whatever the round has reached.
void cMiniGame::UpdateBattingMoney(int id) {
    m_iBettingMoneyType = chooseStake(m_iBettingMoneyType, id, m_iPlayerSlot);
    drawStakeButtons(lookup(), m_iBettingMoneyType, m_bMayPlay);
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
}

void cMiniGame::UpdateGainMoney(long long amount) { showPrize(lookup(), amount); }

void cMiniGame::UpdateSmallCard(float gap) { buildHistory(lookup(), m_iHistory, gap, false, m_pHistoryIcon); }

// Wraps popupControl for the shared control helpers. The popup is fetched at each call, so a
// lookup made before the popup exists finds it later.
Lookup cMiniGame::lookup() {
    return [this](const char* name) { return popupControl(name); };
}

// ---------------------------------------------------------------------------------------------
// entry points

bool cMiniGame::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return false;
    m_iSvrPNum = record->iSvrPNum;
    m_iPlayerSlot = cInGameHelper::sharedClass()->GetPNum_ByServPN(m_iSvrPNum);
    // Copies as many bytes as the member holds, so the record's card array must be at least
    // MAX_MACAU_OPEN_CARD_NUM entries of 32 bits.
    std::memcpy(m_iHistory, record->iOpenCard, sizeof m_iHistory);
    return true;
}

void cMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (result) standardResultCopy(*result);
}

// The name is compared as text, and an unknown or null one does nothing. A stop goes out as kind 0
// with use false. The stake buttons count down in ids: the first is 24, the third 22.
void cMiniGame::OnCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    if (!std::strcmp(command, "<btn>BtnHigh")) sendBet(BETTING_KIND_HIGH, true);
    else if (!std::strcmp(command, "<btn>BtnLow")) sendBet(BETTING_KIND_LOW, true);
    else if (!std::strcmp(command, "<btn>BtnStop")) sendBet(0, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

void cMiniGame::sendBet(int kind, bool use) {
    // Only the client that plays sends: a disabled button alone does not keep a command of a
    // watching client (a script, a late tap) off the wire.
    if (!m_bMayPlay) return;
    CCZqPopupX* popup = getMiniGameBg();
    // The buttons go off before the request is sent, so one press gives one bet; standardEndStep
    // turns high, low and stop on again after a won guess that leaves another to play.
    EnableBetBtn(false);
    EnableHighLowBtn(popup, false);
    EnableStopBtn(popup, false);
    cNet::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, m_iSvrPNum, kind, m_iBettingMoneyType, use, false);
    EnableBetBtn(false);
    removeTimer();
}

// ---------------------------------------------------------------------------------------------
// timer and buttons

void cMiniGame::prepareTimer() {
    // When no delay can be worked out, a wait already running is left as it is.
    if (!timerDelay(lookup(), m_iPlayerSlot, 0, &m_fTimerDelay)) return;
    unschedule(&cMiniGame::approchTimer);
    // A positive delay waits, a small negative one means the bar is already due: 3 shows it after
    // 3 s, -4 at once, and -12 not at all.
    if (m_fTimerDelay > 0) scheduleOnce(&cMiniGame::approchTimer, m_fTimerDelay);
    else if (m_fTimerDelay > -10 && m_fTimerDelay < 0) approchTimer(0);
}

void cMiniGame::approchTimer(float) {
    unschedule(&cMiniGame::approchTimer);
    // The delay is handed on even when negative, so the bar is given how late it starts.
    addTimerBar(lookup(), m_fTimerDelay, -1);
}

void cMiniGame::removeTimer() { clearTimer(lookup()); }

// Runs every 2 s and only changes the number shown. From 10 the first tick shows 9 and the tenth,
// after 20 s, shows 0; below that the number stays at 0 until standardEndStep sets the count back.
void cMiniGame::timerTick(float) {
    --m_iCountDown;
    if (m_iCountDown < 0) return;
    if (auto* number = dynamic_cast<cImgNumber*>(popupControl("<_imgNum>timer")))
        number->SetText(cUtil::NumToAccountMoney(m_iCountDown, cGlobal::sharedClass()->getMoneyPartition()), false);
}

// Turning on is refused unless this client may play, while turning off works for anyone. So
// m_bMayPlay must be set before the buttons are enabled.
void cMiniGame::EnableHighLowBtn(engine::Node* popup, bool on) {
    auto* ui = dynamic_cast<CCZqPopupX*>(popup);
    if (!ui || (on && !m_bMayPlay)) return;
    for (const char* name : {"<btn>BtnHigh", "<btn>BtnLow"})
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(ui->getControlX(name))) button->setEnabled(on);
}

void cMiniGame::EnableStopBtn(engine::Node* popup, bool on) {
    auto* ui = dynamic_cast<CCZqPopupX*>(popup);
    if (!ui || (on && !m_bMayPlay)) return;
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(ui->getControlX("<btn>BtnStop"))) button->setEnabled(on);
}

// Puts both buttons back to their plain disabled look, which undoes the "_s" look that marks a
// pressed button for watchers.
void cMiniGame::InitHighLowBtnDisableSpr(engine::Node* popup) {
    auto* ui = dynamic_cast<CCZqPopupX*>(popup);
    if (!ui) return;
    setDisabledScene(dynamic_cast<CCZqMenuItemSprite*>(ui->getControlX("<btn>BtnLow")), "BtnLow_d");
    setDisabledScene(dynamic_cast<CCZqMenuItemSprite*>(ui->getControlX("<btn>BtnHigh")), "BtnHigh_d");
}

// ---------------------------------------------------------------------------------------------
// the standard layout

CCZqPopupX* cMiniGame::buildBackgroundPopup(engine::Node** multi) {
    // Cleared first, so the caller gets null rather than an old pointer when the popup cannot be
    // built.
    if (multi) *multi = nullptr;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(false, kFile, "Gamebg", false);
    if (!popup) return nullptr;
    popup->setCommandTarget(this, &cMiniGame::OnCommand);
    popup->preventTouchOutside(true);
    addChild(popup, -2);
    engine::Node* layer = popup->getControlX("<_layer>multi");
    if (layer) {
        // The opening sign; standardEndStep replaces it with "Num4" after the first win and "Num8"
        // after the second.
        if (CCZqSpriteACT* sign = multiScene("Num2")) {
            sign->playAnimation();
            layer->addChild(sign);
        }
    }
    if (multi) *multi = layer;
    return popup;
}

CCZqAnimationUILayerEx* cMiniGame::buildUserGame() {
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, "UserGame");
    if (!layer) return nullptr;
    layer->setVisible(false);
    addChild(layer, 2);
    return layer;
}

// With closes set, the end of the layer's animation closes the game through onResultLayerEnd.
// SetBettingUserStop relies on this for the layers it plays, since it does not close by itself
// when it has one.
CCZqAnimationUILayerEx* cMiniGame::buildResultLayer(const char* scene, bool closes, engine::Node* parent, int order) {
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, scene);
    if (!layer) return nullptr;
    layer->stopAnimation();
    layer->setVisible(false);
    if (closes) layer->playEndTarget(this, &cMiniGame::onResultLayerEnd);
    (parent ? parent : this)->addChild(layer, order);
    return layer;
}

CCZqSpriteACT* cMiniGame::multiScene(const char* name) { return CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name); }

cPlayer* cMiniGame::playingPlayer() const { return cInGameHelper::sharedClass()->GetPlayerInfo(m_iPlayerSlot); }

// Both conditions are needed: a client watching an observed game does not count as in control,
// even if the slot itself would be controllable.
bool cMiniGame::controlsSlot() const {
    return cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_iPlayerSlot) &&
           !cGlobal::sharedClass()->getWatchingObserveGame();
}

void cMiniGame::onResultLayerEnd(engine::Node*) { SetHideAction(); }

// ---------------------------------------------------------------------------------------------
// the standard flow

void cMiniGame::standardStart(const SScBettingMacau& record, bool nickNameText) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CCZqPopupX* popup = getMiniGameBg();
    // 1.
    cMiniGame::InitBonusGame(&record);
    // High, low and stop start disabled; step 3 enables high and low for the playing client, and
    // stop waits for a won guess.
    EnableHighLowBtn(popup, false);
    EnableStopBtn(popup, false);
    if (!controlsSlot()) EnableBetBtn(false);
    // 2.
    cPlayer* player = playingPlayer();
    if (player) {
        showText(popupControl("<text>userID"), player->GetUserInfo()->NickName);
        engine::Node* face = popupControl("<_layer>playerImg");
        CObjectPlayer* piece = helper->GetPlayer(m_iPlayerSlot, false);
        if (face && piece)
            if (CCZqSpriteACT* sprite = piece->getFaceSpr(face, "hud_R"))
                if (!sprite->getParent()) face->addChild(sprite);
        for (const char* name : {"<scene>1stWin", "<scene>2ndWin", "<scene>3rdWin"})
            if (engine::Node* scene = popupControl(name)) scene->setVisible(false);
        prepareTimer();
    }
    // 3. The may-play flag needs control of the slot and no observed game, so a watching
    // client never sends.
    const cPlayer* mine = helper->GetMyControlPlayerInfoByNowTurn();
    // Compares user ids rather than pointers, and is false when either player is missing.
    const bool same = player && mine && mine->GetUserInfo()->userUID == player->GetUserInfo()->userUID;
    CCZqAnimationUILayerEx* names = getUserNameLayer();
    if (same && controlsSlot()) {
        // Set before EnableHighLowBtn, which would otherwise refuse, and before step 6, which
        // draws the stake buttons by this flag.
        m_bMayPlay = true;
        if (names) names->setVisible(false);
        EnableHighLowBtn(popup, true);
    } else {
        m_bMayPlay = false;
        if (names) {
            names->setVisible(true);
            engine::Node* label = names->getControl("<text>userName");
            const char* nick = player ? player->GetUserInfo()->NickName : "";
            // The nickname goes in as a token's value, never as a format.
            if (nickNameText) showWatcherText(label, nick);
            else showText(label, nick);
        }
    }
    // 4.
    if (player) m_iUserNum = player->GetUserInfo()->UNum;
    // 5.
    schedule(&cMiniGame::timerTick, kCountdownStep);
    // 6.
    UpdateBattingMoney(kFirstStake);
    UpdateSmallCard(kHistoryGap);
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), 1));
    // 7.
    setScale(0);
    setVisible(true);
    // Pops up from nothing: 0.2 s to 1.2 times its size, then 0.2 s back to normal.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f), nullptr));
    if (g_pObjBoard) {
        tintBoard(CCZqRecurseTintTo::create(0.4f, 100, 100, 100, false));
        g_pObjBoard->setBonusGameFlag(true);
    }
    tintHuds(0, 1.0f, 100);
    // 8.
    UpdateBattingMoney(23);
}

// Keeps everything the end step needs, because that step runs after the animation and gets no
// record of its own.
void cMiniGame::standardResultCopy(const SScBettingMacauResult& result) {
    removeTimer();
    const int stake = result.iBettingMoneyType;
    // The server's stake wins over the local one, which matters for watchers, who do not press the
    // stake buttons. A stop leaves the stake as it was.
    if (stake != m_iBettingMoneyType && result.bStopFlag == 0) {
        m_iBettingMoneyType = stake;
        UpdateBattingMoney(stake);
    }
    std::memcpy(&m_result, &result, sizeof m_result);
    m_iOpenedCard = result.iOpenedCardNum;
    m_bWin = result.bSucceedFlag != 0;
    m_tGainMoney = result.tGainMoney;
    std::memcpy(&m_skill, &result.stSkill, sizeof m_skill);
}

void cMiniGame::standardResultWatchers(const SScBettingMacauResult& result) {
    // The slot is taken from the result itself, and the client in control returns early, as it
    // pressed the button and needs no replay.
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(result.iSvrPNum);
    if (cInGameHelper::sharedClass()->IsEnableControlByClientPnum(slot) && !cGlobal::sharedClass()->getWatchingObserveGame())
        return;
    CCZqPopupX* popup = getMiniGameBg();
    InitHighLowBtnDisableSpr(popup);
    const int outcome = result.iOpenedCardNum;
    const bool won = result.bSucceedFlag != 0;
    // The result holds the outcome, not the guess, so the guess is worked back: a win means the
    // button of the outcome was pressed, a loss the other one. Outcome high and lost therefore
    // marks "<btn>BtnLow".
    const bool low = (outcome == BETTING_KIND_LOW && won) || (outcome == BETTING_KIND_HIGH && !won);
    setDisabledScene(popupButton(low ? "<btn>BtnLow" : "<btn>BtnHigh"), low ? "BtnLow_s" : "BtnHigh_s");
    scheduleOnce([this](float) { InitHighLowBtnDisableSpr(getMiniGameBg()); }, 1.5f, kWatchersKey);
}

// Three ways out: a won guess below the limit opens the next one, the last win shows winYou, and a
// stop or a loss ends the round. It needs standardResultCopy to have run for this result.
void cMiniGame::standardEndStep(CCZqAnimationUILayerEx* winYou, CCZqAnimationUILayerEx* stopWin,
                                const WinMiniStyle& style) {
    CCZqPopupX* popup = getMiniGameBg();
    // The number of wins so far, this one included, as the branches below use it: 1 shows the
    // first-win scene, 2 the second.
    const int b = m_result.cBettingCount;
    // 1.
    m_iCountDown = kCountdownStart;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    // A stop ends the game whatever the success byte says (the one end rule).
    if (m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0) {
        // 2.
        const char* win = nullptr;
        const char* game = nullptr;
        if (b >= BETTING_MAX_WINS) {
            removeTimer();
            win = "<scene>3rdWin";
            game = "<scene>3rdGame";
        } else if (b == 1 || b == 2) {
            prepareTimer();
            win = b == 1 ? "<scene>1stWin" : "<scene>2ndWin";
            game = b == 1 ? "<scene>1stGame" : "<scene>2ndGame";
            if (engine::Node* multi = popupControl("<_layer>multi")) {
                multi->removeAllChildrenWithCleanup(true);
                if (CCZqSpriteACT* sign = multiScene(b == 1 ? "Num4" : "Num8")) {
                    sign->playAnimation();
                    multi->addChild(sign);
                }
            }
        }
        // Both names stay null when the count is below 1, so no scene is named in that case.
        fadePair(lookup(), win, game);
        if (b < BETTING_MAX_WINS) {
            if (CCZqSpriteACT* banner = multiScene("Result_WinMini")) {
                banner->playAnimation();
                banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                           engine::FadeTo::create(0.2f, style.fadeTo), nullptr));
                // A second action beside the fade, so the removal time counts from the same start
                // and not from the end of the fade.
                banner->runAction(engine::Sequence::create(engine::DelayTime::create(style.removeAfter),
                                                           engine::RemoveSelf::create(true), nullptr));
                addLuckyBanner(banner, m_skill, m_iPlayerSlot);
                engine::Node* parent = style.parent ? style.parent : this;
                if (style.tag >= 0) parent->addChild(banner, 0, style.tag);
                else parent->addChild(banner);
            }
            // A watching client gets the same banner and prize but no buttons. The stake buttons
            // are not enabled here.
            if (controlsSlot()) {
                EnableHighLowBtn(popup, true);
                EnableStopBtn(popup, true);
            }
            // Shows what the next guess would bring: after the first win, b + 1 asks for the prize
            // of two.
            UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), b + 1));
        } else {
            // After the last win the amount is the server's settled money, no longer one worked
            // out from the stake option.
            UpdateGainMoney(m_tGainMoney);
            SetBettingUserStop(winYou);
        }
        return;
    }
    // 3.
    removeTimer();
    UpdateGainMoney(m_tGainMoney);
    if (m_result.bStopFlag != 0) {
        SetBettingUserStop(stopWin);
        return;
    }
    // A loss has no end callback, so the closing is started right here and the scene plays during
    // its 2 s wait.
    if (CCZqSpriteACT* lose = multiScene("Result_Lose")) {
        lose->playAnimation();
        addChild(lose, 50);
    }
    SetHideAction();
}

// With a scene of 3 s a won kick fades from 2.5 to 3 s and is removed at 3.5 s, while "ready"
// fades in from 2.5 s. The returned delay is 2 s, or 2.5 s for a lost kick, which stays in the
// layer. A missing scene gives 0, so the end step still comes.
float cMiniGame::playKickScene(const char* scene, bool won) {
    engine::Node* layer = popupControl("<layer>FootBallPlayer");
    CCZqSpriteACT* kick = layer ? multiScene(scene) : nullptr;
    float length = 0;
    if (kick) {
        // Clears the looping "ready" scene or an earlier kick, and only once the new scene exists,
        // so a failed load leaves the old picture.
        layer->removeAllChildrenWithCleanup(true);
        kick->playAnimation();
        layer->addChild(kick);
        length = kick->aniGetLength();
    }
    if (won && kick) {
        // Held at 0 for scenes shorter than 0.5 s, which then fade from their first moment.
        const float fadeAt = std::max(0.0f, length - 0.5f);
        kick->runAction(engine::Sequence::create(engine::DelayTime::create(fadeAt), engine::FadeTo::create(0.5f, 0), nullptr));
        kick->runAction(engine::Sequence::create(engine::DelayTime::create(length + 0.5f), engine::RemoveSelf::create(true),
                                                 nullptr));
        if (CCZqSpriteACT* ready = multiScene("ready")) {
            ready->aniSetPlayLoop(true);
            ready->playAnimation();
            // Hidden as well as transparent until the kick starts to fade; Show must come before
            // the fade in.
            ready->setVisible(false);
            ready->setOpacity(0);
            ready->runAction(engine::Sequence::create(engine::DelayTime::create(fadeAt), engine::Show::create(),
                                                      engine::FadeTo::create(0.5f, 255), nullptr));
            layer->addChild(ready);
        }
    }
    return std::max(0.0f, length - (won ? 1.0f : 0.5f));
}

void cMiniGame::addRestingScene(const char* control, const char* scene) {
    engine::Node* layer = popupControl(control);
    CCZqSpriteACT* rest = layer ? multiScene(scene) : nullptr;
    if (!rest) return;
    rest->aniSetPlayLoop(true);
    rest->playAnimation();
    rest->setOpacity(0);
    rest->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeTo::create(0.3f, 255), nullptr));
    layer->addChild(rest);
}

void cMiniGame::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    // Without a layer no animation end would arrive to close the game, so the closing starts at
    // once.
    if (!layer) {
        SetHideAction();
        return;
    }
    layer->setVisible(true);
    layer->playAnimation();
    if (auto* money = dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")))
        money->SetText(cUtil::NumToKorAccountMoney(m_tGainMoney, 4, true), false);
}

void cMiniGame::SetHideAction() { closeAfter(2.0f, 0.2f, 0.1f, 2.5f); }

void cMiniGame::closeAfter(float wait, float grow, float shrink, float squares) {
    // The closing flag is set only after all three checks pass, so a call refused for want of a
    // scene or map can be repeated later, while a second call during the closing does nothing.
    if (m_bClosing || !CInGameData::sharedClass()->getSceneGame() || !CInGameData::getMapData()) return;
    m_bClosing = true;
    // 1.
    runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::ScaleTo::create(grow, 1.2f),
                                       engine::ScaleTo::create(shrink, 0.0f), engine::Hide::create(),
                                       engine::CallFunc::create(this, &cMiniGame::CloseRemoveFromParent), nullptr));
    // 2.
    if (g_pObjBoard) {
        // With a wait of 2 s this tint would end at 2.4 s, but the game removes itself at about
        // 2.3 s; onExit then stops the tint and sets the board white directly.
        tintBoard(engine::Sequence::create(engine::DelayTime::create(wait),
                                           CCZqRecurseTintTo::create(0.4f, 255, 255, 255, false), nullptr));
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block) block->blockTintNormal(squares);
    }
    tintHuds(wait, 1.0f, 255);
    // 3.
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
}

// The last action of the closing sequence, reached after the shrink and the hide, so the removal
// itself is not seen.
void cMiniGame::CloseRemoveFromParent() { removeFromParentAndCleanup(true); }
