/*
 * Runs a betting mini game in which the player picks one of several animals, and each win leads to
 * another pick or to the end of the game. InitBonusGame opens the controls, pick sends the choice,
 * and SetBettingResult plays the answer and schedules EndAnimalResultAni for when the animation is
 * over. That method either starts the closing or shows a banner whose end brings the buttons back.
 * The rounds share the enabled state of the choice buttons, the child tags on the background popup
 * and m_result. Endings lead to SetHideAction, directly or through the end callback of a result
 * layer.
 */
#include "cControlMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {

// Draw orders compare only between children of one parent. The result and user orders apply to
// this node, while the effect, rondel and select orders apply to the background popup, where the
// animals sit at 1 and the buttons at 0.
constexpr int kResultOrder = 50;
constexpr int kEffectOrder = 49;
constexpr int kRondelOrder = 3;
constexpr int kSelectOrder = 2;
constexpr int kUserOrder = 4;
// Shared by the panel, the board and the HUD tint, so that the closing effects start together.
constexpr float kCloseDelay = 0.5f;

// Text beyond 63 characters is cut by snprintf, so longer scene names need a larger buffer.
std::string formatted(const char* format, const char* name) {
    char text[64];
    std::snprintf(text, sizeof text, format, name);
    return text;
}

std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

cControlMiniGame* cControlMiniGame::node() { return mapfactory::initialised(new (std::nothrow) cControlMiniGame()); }

cControlMiniGame::cControlMiniGame() {
    m_iSvrPNum = -1;
    m_iCountDown = 0;
}

cControlMiniGame::~cControlMiniGame() = default;

// Never returns null, so the result can go straight into a format. Kinds 1 to 3 have their own
// names; 0 or any other value gives "chicken", so a history entry of 0 shows
// "HistoryIcon_chicken".
const char* cControlMiniGame::animalName(int kind) {
    switch (kind) {
    case 1: return "pig";
    case 2: return "cat";
    case 3: return "bat";
    default: return "chicken";
    }
}

// Returns null if the popup is missing or the scene can't be made, so callers must check before
// using the sprite. The tag is what later lets SetBettingResult remove the sprite without keeping
// a pointer to it.
CCZqSpriteACT* cControlMiniGame::playOnBackground(const char* scene, int order, int tag, bool loop) {
    CCZqSpriteACT* sprite = m_pPopGameBg ? multiScene(scene) : nullptr;
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    m_pPopGameBg->addChild(sprite, order, tag);
    return sprite;
}

bool cControlMiniGame::init() {
    if (!cMiniGame::init()) return false;
    // 1.
    engine::Node* multi = nullptr;
    m_pPopGameBg = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    if (m_pPopGameBg) {
        // 2, 3.
        for (int k = 1; k <= kAnimals; ++k)
            playOnBackground(formatted("%s_default", animalName(k)).c_str(), 1, kTagIdle + k, true);
        playOnBackground("rondel_default", kRondelOrder, kTagRondel, true);
        // 4.
        if ((m_pSelectUI = CCZqUILayerEx::simpleUIForIngame(kFile, "animal_select"))) {
            for (int k = 1; k <= kAnimals; ++k)
                if (CCZqSprite* mark = selectMark(k)) {
                    mark->aniSetPlayLoop(true);
                    mark->playAnimation();
                }
            m_pPopGameBg->addChild(m_pSelectUI, kSelectOrder, kTagSelect);
        }
        // 5.
        if ((m_pButtonUI = CCZqUILayerEx::simpleUIForIngame(kFile, "Btn_Command"))) {
            m_pButtonUI->setCommandTarget(this, &cControlMiniGame::OnCommand);
            m_pPopGameBg->addChild(m_pButtonUI, 0, kTagButtons);
        }
    }
    // 6.
    if ((m_pUserGame = buildUserGame())) reorderChild(m_pUserGame, kUserOrder);
    // 7.
    InitEffect();
    return true;
}

// Builds the two closing layers once, ahead of use. When either finishes its animation it calls
// CallbackHideAction, which is how a finished game gets closed. A layer that can't be built stays
// null, and SetBettingUserStop copes with that.
void cControlMiniGame::InitEffect() {
    for (auto slot : {std::make_pair("Result_WinYou", &m_pResultWinYou), std::make_pair("Result_StopWin", &m_pResultStopWin)}) {
        *slot.second = buildResultLayer(slot.first, false, this, kResultOrder);
        if (*slot.second) (*slot.second)->playEndTarget(this, &cControlMiniGame::CallbackHideAction);
    }
}

// ---------------------------------------------------------------------------------------------
// history, buttons and marks

void cControlMiniGame::UpdateSmallCard(float) { UpdateSmallCard(); }

// Rebuilds the whole history column from m_iHistory. Entry 0 sits at the bottom of the layer and
// each next one is a further height / MAX_MACAU_OPEN_CARD_NUM up.
void cControlMiniGame::UpdateSmallCard() {
    engine::Node* layer = popupControl("<_layer>beforeCard");
    if (!layer) return;
    const float height = layer->getContentSize().height;
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        if (m_pHistoryIcon[i]) m_pHistoryIcon[i]->removeFromParentAndCleanup(true);
        // Cleared before the new sprite is made, because the loop may skip on when the scene is
        // missing and would otherwise keep a pointer to a removed icon.
        m_pHistoryIcon[i] = nullptr;
        const std::string icon = formatted("HistoryIcon_%s", animalName(m_iHistory[i]));
        CCZqSpriteACT* sprite = CCZqSpriteACT::spriteSceneWithFile(kFile, icon.c_str());
        if (!sprite) continue;
        sprite->setPosition(engine::Vec2(0, static_cast<float>(i) * height / MAX_MACAU_OPEN_CARD_NUM));
        layer->addChild(sprite);
        m_pHistoryIcon[i] = sprite;
    }
}

// Looks the control up by name on each call, for example "<btn>choice2" for kind 2. Gives null
// when the button layer was not built.
CCZqMenuItemSprite* cControlMiniGame::choiceButton(int kind) const {
    return m_pButtonUI ? m_pButtonUI->getControlAsCCZqMenuItemSprite(numbered("<btn>choice%d", kind).c_str()) : nullptr;
}

CCZqSprite* cControlMiniGame::selectMark(int kind) const {
    return m_pSelectUI ? m_pSelectUI->getControlAsCCZqSprite(numbered("<scene>select%d", kind).c_str()) : nullptr;
}

// Changes visibility only. The enabled state is left alone because it records which animals were
// already picked.
void cControlMiniGame::VisibleChoiceBtn(bool on) {
    for (int k = 1; k <= kAnimals; ++k)
        if (CCZqMenuItemSprite* button = choiceButton(k)) button->setVisible(on);
}

void cControlMiniGame::InitChoiceBtnDisable() { VisibleChoiceBtn(false); }

// Marks follow the enabled state of the buttons, not their visibility. After a pick of 2, choice2
// is disabled, so the next round plays the other marks and hides mark 2. Switching off hides only
// the parent layer; each mark is worked out again on the next switch on.
void cControlMiniGame::VisibleSelectArrow(bool on) {
    if (!m_pSelectUI) return;
    m_pSelectUI->setVisible(on);
    if (!on) return;
    for (int k = 1; k <= kAnimals; ++k) {
        CCZqSprite* mark = selectMark(k);
        if (!mark) continue;
        CCZqMenuItemSprite* button = choiceButton(k);
        const bool open = button && button->isEnabled();
        mark->setVisible(open);
        if (open) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
        } else {
            mark->stopAnimation();
        }
    }
}

// Disables the picked button, which takes that animal out of the later rounds, and leaves only its
// mark playing. Repeating the call with the same kind changes nothing more, which matters because
// both pick and SetBettingResult make it.
void cControlMiniGame::SelectChoiceBtn(int kind) {
    if (!m_bMayPlay) return;
    if (CCZqMenuItemSprite* button = choiceButton(kind)) button->setEnabled(false);
    for (int k = 1; k <= kAnimals; ++k) {
        CCZqSprite* mark = selectMark(k);
        if (!mark) continue;
        mark->setVisible(k == kind);
        if (k == kind) mark->playAnimation();
        else mark->stopAnimation();
    }
}

void cControlMiniGame::EnableStopBtn(bool on) { cMiniGame::EnableStopBtn(m_pPopGameBg, on); }

// ---------------------------------------------------------------------------------------------
// start and commands

bool cControlMiniGame::InitBonusGame(const SScBettingMacau* record) {
    if (!record || !CInGameData::sharedClass()->getSceneGame()) return false;
    // All controls go off first, so a client that may not play is left without them. Stop stays
    // off even for the player until EndPlayResultWithReady enables it after a win.
    VisibleChoiceBtn(false);
    VisibleSelectArrow(false);
    EnableStopBtn(false);
    standardStart(*record, false);
    if (m_bMayPlay) {
        VisibleChoiceBtn(true);
        VisibleSelectArrow(true);
    }
    UpdateSmallCard();
    return true;
}

void cControlMiniGame::pick(int kind, bool use) {
    // Only the client that plays sends: a command of a watching client stays off the wire.
    if (!m_bMayPlay) return;
    // Controls are withdrawn before the command goes out, so a second press can't send another one
    // for the same round.
    EnableBetBtn(false);
    VisibleChoiceBtn(false);
    EnableStopBtn(false);
    cNet::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, m_iSvrPNum, kind, m_iBettingMoneyType, use, false);
    // A stop is sent as kind 0 with use false and has no animal to mark.
    if (use) SelectChoiceBtn(kind);
    removeTimer();
}

// Commands arrive as control names. "<btn>choice2" becomes pick(2, true) and "<btn>BtnStop"
// becomes pick(0, false); the bet buttons only change the stake and send nothing here.
void cControlMiniGame::OnCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    for (int k = 1; k <= kAnimals; ++k)
        if (numbered("<btn>choice%d", k) == command) return pick(k, true);
    if (!std::strcmp(command, "<btn>BtnStop")) pick(0, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

// ---------------------------------------------------------------------------------------------
// the result

void cControlMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    // EndAnimalResultAni runs later from the scheduler and can't see this pointer, so it works
    // from m_result instead.
    if (!result || !m_pPopGameBg) return;
    // 1.
    standardResultCopy(*result);
    // 2.
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(result->iSvrPNum);
    if (!cInGameHelper::sharedClass()->IsEnableControlByClientPnum(slot) || cGlobal::sharedClass()->getWatchingObserveGame())
        InitChoiceBtnDisable();
    VisibleChoiceBtn(false);
    // 3.
    if (result->bStopFlag != 0) {
        // A stop has no animal to animate, so the ending is scheduled without a wait.
        scheduleOnce(&cControlMiniGame::EndAnimalResultAni, 0);
        EnableBetBtn(false);
        return;
    }
    // 4.
    const int kind = result->iBettingKind;
    // An out-of-range kind falls back to 1, which keeps the tags and scene names below valid: kind
    // 0 is shown as "pig".
    const int animal = kind >= 1 && kind <= kAnimals ? kind : 1;
    SelectChoiceBtn(animal);
    // 5.
    const char* name = animalName(animal);
    const bool won = result->bSucceedFlag != 0;
    // For kind 2 a win uses "cat_success", "cat_gold" and "Effect_success2"; a loss uses
    // "cat_lose" and "Effect_Lose".
    const std::string animation = formatted(won ? "%s_success" : "%s_lose", name);
    const std::string gold = formatted("%s_gold", name);
    const std::string effectName = won ? numbered("Effect_success%d", animal) : std::string("Effect_Lose");
    // 6.
    m_pPopGameBg->removeChildByTag(kTagIdle + animal);
    m_pPopGameBg->removeChildByTag(kTagEffect);
    m_pPopGameBg->removeChildByTag(kTagRondel);
    if (CCZqSpriteACT* attack = multiScene("rondel_attack")) {
        attack->setVolatilize(true);
        attack->playAnimation();
        if (CCZqSpriteACT* rest = multiScene("rondel_default")) {
            rest->setVolatilize(false);
            rest->aniSetPlayLoop(true);
            // Queues the looping rest scene behind the attack, so the rondel returns to its idle
            // look.
            attack->addNextSpr(rest, nullptr, 0);
        }
        m_pPopGameBg->addChild(attack, kRondelOrder, kTagRondel);
    }
    CCZqSpriteACT* shown = multiScene(animation.c_str());
    if (shown) {
        if (won)
            if (CCZqSpriteACT* loop = multiScene(gold.c_str())) {
                // Set only once the gold loop exists, since without it nothing would follow the
                // success animation.
                shown->setVolatilize(true);
                loop->setVolatilize(false);
                loop->aniSetPlayLoop(true);
                shown->addNextSpr(loop, nullptr, 0);
            }
        shown->playAnimation();
        m_pPopGameBg->addChild(shown, 1, kTagAnimal);
    }
    CCZqSpriteACT* effect = playOnBackground(effectName.c_str(), kEffectOrder, kTagEffect, false);
    // 7.
    float wait = effect ? effect->aniGetLength() : shown ? shown->aniGetLength() : 0.0f;
    // The wait is the effect's length, else the animal's, else 0. With an effect of 1.5 s and an
    // animal of 2 s it is 1.5 s. A negative length can't be used as a delay and is replaced.
    if (wait < 0) wait = kNoLengthWait;
    // 8, 9.
    scheduleOnce(&cControlMiniGame::EndAnimalResultAni, wait);
    EnableBetBtn(false);
}

// Settles the round in one of three ways: a loss or stop ends the game, reaching BETTING_MAX_WINS
// ends it with the winning layer, and any other win prepares the next pick.
void cControlMiniGame::EndAnimalResultAni(float) {
    unschedule(&cControlMiniGame::EndAnimalResultAni);
    m_iCountDown = kCountdownStart;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    // A stop ends the game whatever the success byte says.
    if (m_result.bSucceedFlag == 0 || m_result.bStopFlag != 0) {
        // The game is over on this path, so the timer must not keep running behind the closing
        // layer.
        removeTimer();
        UpdateGainMoney(m_tGainMoney);
        if (m_result.bStopFlag != 0) return SetBettingUserStop(m_pResultStopWin);
        CCZqAnimationUILayerEx* lose = CCZqAnimationUILayerEx::createGameUI(kFile, "Result_Lose");
        // Without its layer the game closes at once rather than staying up for good.
        if (!lose) return SetHideAction();
        lose->playEndTarget(this, &cControlMiniGame::CallbackHideAction);
        addChild(lose);
        return;
    }
    const int b = m_result.cBettingCount;
    if (b >= BETTING_MAX_WINS) {
        removeTimer();
        fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
        UpdateGainMoney(m_tGainMoney);
        return SetBettingUserStop(m_pResultWinYou);
    }
    // The win count picks the signs: 1 gives "Num4" with the 1st pair, 2 gives "Num8" with the 2nd
    // pair.
    if (b == 1 || b == 2) {
        prepareTimer();
        if (m_pMultipleLayer) {
            // Clears the sign of the round before, so "Num8" is not drawn over "Num4".
            m_pMultipleLayer->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* sign = multiScene(b == 1 ? "Num4" : "Num8")) {
                sign->playAnimation();
                m_pMultipleLayer->addChild(sign);
            }
        }
        fadePair(lookup(), b == 1 ? "<scene>1stWin" : "<scene>2ndWin", b == 1 ? "<scene>1stGame" : "<scene>2ndGame");
    }
    // The earlier banner only fades to opacity 0 and stays a child, so it is removed here before a
    // new one takes its tag.
    removeChildByTag(kTagSuccess);
    CCZqSpriteACT* banner = multiScene("Result_success");
    if (banner) {
        banner->playAnimation();
        // The buttons return after 0.5 + 0.2 = 0.7 s, once the banner has faded out.
        banner->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0),
            engine::CallFuncN::create(this, &cControlMiniGame::EndPlayResultWithReady), nullptr));
        if (bettingSkillBanner(m_skill) && g_pObjBoard)
            if (CUIHud* hud = g_pObjBoard->getUIHud(m_iPlayerSlot))
                if (engine::Node* lucky = hud->setluckyitemEffect(m_skill, m_iPlayerSlot, "LuckyItem_Bonusgame", true)) {
                    lucky->setPosition(
                        CCZqSpriteACT::getTrigerRectFromScriptTrack(kFile, "Result_success", "<layer>luckyitem").origin);
                    banner->addChild(lucky);
                }
        addChild(banner, kResultOrder, kTagSuccess);
    }
    // While the game goes on, the amount is looked up for one win more than the count: after the
    // first win prizeOf gets 2. The ending paths show m_tGainMoney instead.
    UpdateGainMoney(prizeOf(option(m_iBettingMoneyType), b + 1));
    // Without the banner the buttons come back at once, or the player could never pick again.
    if (!banner) EndPlayResultWithReady(this);
}

// Reached from the banner's action or directly when there is no banner; the node argument is
// ignored. The effect is removed for watching clients too, but only the client that controls the
// slot gets its buttons back.
void cControlMiniGame::EndPlayResultWithReady(engine::Node*) {
    if (m_pPopGameBg) m_pPopGameBg->removeChildByTag(kTagEffect);
    if (!controlsSlot()) return;
    VisibleChoiceBtn(true);
    VisibleSelectArrow(true);
    EnableStopBtn(true);
}

// Does not close the game itself when a layer is given: the end callback set in InitEffect does
// that after the animation. With no layer that callback would never come, so it closes at once.
void cControlMiniGame::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    if (!layer) return SetHideAction();
    layer->setVisible(true);
    layer->playAnimation();
    // The cast gives null for a missing control or one of another type, and the amount is then
    // left out.
    if (auto* money = dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")))
        money->SetText(cUtil::NumToKorAccountMoney(m_tGainMoney, 4, true), false);
}

// ---------------------------------------------------------------------------------------------
// the closing

void cControlMiniGame::CallbackHideAction(engine::Node*) { SetHideAction(); }

// Several callbacks can lead here, so m_bClosing lets the closing run only once. It is set after
// the scene and map checks, so a call that stops there does not block a later one.
void cControlMiniGame::SetHideAction() {
    CInGameData* data = CInGameData::sharedClass();
    if (m_bClosing || !data->getSceneGame() || !CInGameData::getMapData()) return;
    m_bClosing = true;
    // 1.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay), engine::ScaleTo::create(0.1f, 1.2f),
                                       engine::ScaleTo::create(0.1f, 0.0f), engine::Hide::create(),
                                       engine::CallFunc::create(this, &cMiniGame::CloseRemoveFromParent), nullptr));
    // The board's tint ends at 0.5 + 0.4 = 0.9 s, after this panel's own sequence ends at 0.7 s.
    // It runs on the board, so removing the panel does not cut it short.
    if (g_pObjBoard) {
        // 2.
        g_pObjBoard->runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                                        CCZqRecurseTintTo::create(0.4f, 255, 255, 255, false), nullptr));
        // 3.
        for (CObjectBlock* block : data->getObjectBlocks())
            if (block) block->blockTintNormal(1.0f);
    }
    // 4.
    tintHuds(kCloseDelay, 1.0f, 255);
    // 5.
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
}
