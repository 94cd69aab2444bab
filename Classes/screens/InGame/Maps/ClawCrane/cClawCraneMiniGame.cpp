/*
 * Runs one round of a tower-pulling bet as a chain of timed steps. InitBonusGame clears the round
 * and plays an opening, whose end builds the tower in EndPlayResultWithReady. A pull goes from
 * OnCommand to sendBet, and the answer arrives in SetBettingResult, which plays a removal scene,
 * then an outcome scene, and times GameEndThrowEnd to release the next pull or end the round.
 * These steps share m_removed, the scene names and m_bBlockChosen. init must come first, since
 * InitBonusGame and SetBettingResult do nothing without the tagged background popup.
 */
#include "cClawCraneMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {

const char* const kReadyKey = "cClawCraneMiniGame.ready";

std::string numbered(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

cClawCraneMiniGame* cClawCraneMiniGame::node() { return mapfactory::initialised(new (std::nothrow) cClawCraneMiniGame()); }

cClawCraneMiniGame::~cClawCraneMiniGame() = default;

// The popup is found by the tag that init gave it. The result is null when no child has that tag
// or the child is of another type, so callers test it before starting work.
CCZqPopupX* cClawCraneMiniGame::getMiniGameBg() { return dynamic_cast<CCZqPopupX*>(getChildByTag(tagBackground)); }

CCZqAnimationUILayerEx* cClawCraneMiniGame::getUserNameLayer() { return resultLayer(tagUserGame); }

CCZqAnimationUILayerEx* cClawCraneMiniGame::resultLayer(int tag) {
    return dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(tag));
}

bool cClawCraneMiniGame::init() {
    if (!cMiniGame::init()) return false;
    // 1.
    m_iPlayerSlot = -1;
    // This is the value that BtnBet2 sends, so the middle button matches the stake before the
    // player has chosen one.
    m_iBettingMoneyType = 23;
    // 2.
    if (CCZqPopupX* background = buildBackgroundPopup(nullptr)) {
        background->setTag(tagBackground);
        background->adjustUINodeToPivot(true);
    }
    // 3.
    if (CCZqAnimationUILayerEx* names = buildUserGame()) names->setTag(tagUserGame);
    // 4.
    InitEffect();
    // 5.
    visibleUserControl(false);
    setTouchEnabled(true);
    return true;
}

// When one of these layers finishes its animation, EndResult closes the game. A layer that could
// not be built is skipped here, and SetBettingUserStop then closes without it.
void cClawCraneMiniGame::InitEffect() {
    static const struct {
        const char* scene;
        int tag;
    } kLayers[] = {{"Result_WinYou", tagResultWinYou}, {"Result_StopWin", tagResultStopWin}, {"Result_Lose", tagResultLose}};
    for (const auto& entry : kLayers) {
        CCZqAnimationUILayerEx* layer = buildResultLayer(entry.scene, false, this, 50);
        if (!layer) continue;
        layer->setTag(entry.tag);
        layer->playEndTarget(this, &cClawCraneMiniGame::EndResult);
    }
}

// ---- buttons ----

void cClawCraneMiniGame::EnableBetBtn(bool on) {
    // Only enabling is refused to a client that may not play; disabling passes through for
    // everyone.
    if (on && !m_bMayPlay) return;
    cMiniGame::EnableBetBtn(on);
}

void cClawCraneMiniGame::VisibleHighLowBtn(bool on) {
    for (const char* name : {"<btn>BtnHigh", "<btn>BtnLow"})
        if (engine::Node* button = popupControl(name)) button->setVisible(on);
}

void cClawCraneMiniGame::EnableStopBtn(bool on) { cMiniGame::EnableStopBtn(getMiniGameBg(), on); }

// Showing also requires m_bMayPlay, so EndPlayResultWithReady can call this with true on every
// client and a watcher's controls stay hidden.
void cClawCraneMiniGame::visibleUserControl(bool on) {
    for (const char* name : {"<scene>info", "<text>info", "<layer>scroll"})
        if (engine::Node* control = popupControl(name)) control->setVisible(on && m_bMayPlay);
}

void cClawCraneMiniGame::OnCommand(engine::Node* node, void* name) {
    const char* command = commandName(name);
    // The match is on a part of the name, so "<layer>block_3" from a tap in the tower takes this
    // path. The block number comes from the node's user data, not from the name, and a null node
    // gives 0, which the range test rejects.
    if (std::strstr(command, "block_")) {
        const int block = node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
        // One block per stage, never one already pulled.
        if (m_bBlockChosen || block < 1 || block > kBlocks || removed(block) || !m_bMayPlay) return;
        // Set before sending, so that a second tap cannot send another pull while the answer is
        // awaited. GameEndThrowEnd clears it after a won pull, and InitBonusGame clears it for a
        // new round.
        m_bBlockChosen = true;
        sendBlock(block);
        return;
    }
    // Stopping sends block 0 with false, while a pull sends 1 to 9 with true.
    if (!std::strcmp(command, "<btn>BtnStop")) sendBet(0, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

void cClawCraneMiniGame::sendBlock(int block) { sendBet(block, true); }

// ---- the start ----

void cClawCraneMiniGame::UpdateSmallCard(float) { UpdateSmallCard(); }

void cClawCraneMiniGame::UpdateSmallCard() {
    // The loop takes each pointer by reference, so setting it to null clears the array slot
    // itself. Slots stay null if the row is missing or an icon fails to load, and the next call
    // can then skip them.
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        if (icon) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    engine::Node* row = popupControl("<_layer>beforeCard");
    if (!row) return;
    const float gap = row->getContentSize().height / MAX_MACAU_OPEN_CARD_NUM;
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        CCZqSpriteACT* icon = CCZqSpriteACT::spriteSceneWithFile(kFile, numbered("block_%d", m_iHistory[i]).c_str());
        if (!icon) continue;
        icon->setPosition(engine::Vec2(0, gap * static_cast<float>(i)));
        row->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

bool cClawCraneMiniGame::InitBonusGame(const SScBettingMacau* record) {
    // Both tests come before any state changes, so a refused start leaves the previous round's
    // values alone.
    if (!record || !getMiniGameBg()) return false;
    // The frame's start: the player and his panels, the countdown animation, the user-name
    // layer, the history, the stake at 23 with the prize at 2×, the opening scale and the tints.
    standardStart(*record, false);
    VisibleHighLowBtn(false);
    EnableStopBtn(false);
    m_iCountDown = kCountdownStart;
    m_tGainMoney = 0;
    m_bWin = m_bBlockChosen = false;
    m_removed.clear();
    m_fScrollY = 0;
    // The opening animation; the tower follows when it ends.
    if (engine::Node* holder = clippingHolder()) {
        holder->removeAllChildrenWithCleanup(true);
        if (CCZqSpriteACT* opening = CCZqSpriteACT::spriteMultiSceneWithFile(kTowerFile, m_bMayPlay ? "start" : "start2")) {
            opening->setPosition(holder->getAnchorPointInPoints());
            opening->playEndTarget(this, &cClawCraneMiniGame::EndPlayResultWithReady);
            opening->playAnimation();
            holder->addChild(opening, 0, tagOpening);
            m_bIntro = true;
        }
    }
    // Without an opening animation no end callback would arrive, so the tower is built at once.
    if (!m_bIntro) EndPlayResultWithReady(nullptr);
    return true;
}

// ---- a result ----

void cClawCraneMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result || !getMiniGameBg()) return;
    // 1. and 2.
    standardResultCopy(*result);
    EnableStopBtn(false);
    // Timers left from an earlier result are dropped first; otherwise an old one could rebuild the
    // tower or end the step in the middle of the new scenes.
    unschedule(&cClawCraneMiniGame::GameEndThrowEnd);
    unschedule(std::string(kReadyKey));
    // A stop has no block to animate, so it skips the scenes and goes to the end step with no
    // delay.
    if (result->bStopFlag != 0) {
        m_fEndDelay = 0;
        scheduleOnce(&cClawCraneMiniGame::GameEndThrowEnd, 0);
        EnableBetBtn(false);
        return;
    }
    const int block = result->iBettingKind;
    // Only blocks 1 to 9 enter the list, each once. updateZengaBlock relies on the last entry
    // being the block just pulled.
    if (block >= 1 && block <= kBlocks && !removed(block)) m_removed.push_back(block);
    // One of two removal variants is drawn at random; block 4 gives "remove_a_04" or
    // "remove_b_04".
    m_removalScene = numbered(m_random() & 1 ? "remove_a_%02d" : "remove_b_%02d", block);
    const bool success = result->bSucceedFlag != 0;
    m_outcomeScene = success ? "win" : "fail";
    visibleUserControl(false);
    float length = 0;
    // The new layer replaces the old tower and its button layer, so taps find no block until
    // EndPlayResultWithReady builds the buttons again.
    if (CCZqClippingLayer* clip = newClippingLayer()) {
        CCZqSprite* removal = addTowerScene(clip, m_removalScene.c_str(), false);
        if (removal) {
            length += removal->aniGetLength();
            // The block being pulled must stay visible while its removal plays, hence true here
            // and false for the outcome scene.
            updateZengaBlock(removal, true, m_removalScene.c_str());
            removal->playEndTarget(this, &cClawCraneMiniGame::playOutcome);
        }
        // This sprite is never added to a parent. It only supplies the outcome's length, because
        // the real one is not created until the removal ends.
        if (CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kTowerFile, m_outcomeScene.c_str()))
            length += probe->aniGetLength();
        if (!removal) playOutcome(nullptr);
    }
    // After the first or second success the standing tower returns as soon as both scenes are
    // over. A third success schedules no new tower.
    if (success && result->cBettingCount <= 2)
        scheduleOnce([this](float) { EndPlayResultWithReady(nullptr); }, length, kReadyKey);
    if (length < 0) length = kMissingLength;
    // With a removal of 1.5 s and an outcome of 2 s, length is 3.5: a success ends at 4.0 s, half
    // a second after the tower is back, and a failure at 3.0 s. With no scenes at all, a failure
    // gives -0.5, which is raised to 0.
    m_fEndDelay = success ? length + 0.5f : length - 0.5f;
    if (m_fEndDelay < 0) m_fEndDelay = 0;
    scheduleOnce(&cClawCraneMiniGame::GameEndThrowEnd, m_fEndDelay);
    EnableBetBtn(false);
}

void cClawCraneMiniGame::playOutcome(engine::Node* removal) {
    CCZqClippingLayer* clip = clippingLayer();
    if (!clip) return;
    // The finished removal goes first. The outcome then loops until another scene or a new
    // clipping layer replaces it.
    if (removal) removal->removeFromParentAndCleanup(true);
    if (CCZqSprite* outcome = addTowerScene(clip, m_outcomeScene.c_str(), true))
        updateZengaBlock(outcome, false, m_outcomeScene.c_str());
}

void cClawCraneMiniGame::GameEndThrowEnd(float) {
    unschedule(&cClawCraneMiniGame::GameEndThrowEnd);
    // 3. The frame's end step of a won pull: the stage sprites and multiplier, the countdown
    // animation, "Result_WinMini" fading out after 0.5 s and gone at 0.8 s with the lucky-item
    // banner, the stop button, the doubled prize; the win layer after the third. A stop ends the
    // game whatever the success byte says.
    if (m_result.bSucceedFlag != 0 && m_result.bStopFlag == 0) {
        standardEndStep(getResultWinYouSprite(), getResultStopWinSprite(), WinMiniStyle{nullptr, 0, 0.8f, -1});
        // From here the player may pull again; the lock outlasts the return of the tower by half a
        // second.
        m_bBlockChosen = false;
        return;
    }
    // 1. and 2.
    m_iCountDown = kCountdownStart;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    // 4.
    removeTimer();
    UpdateGainMoney(m_tGainMoney);
    // The stop layer is for a player who took the prize, the lose layer for a collapse. Both lead
    // to EndResult when their animation ends.
    SetBettingUserStop(m_result.bStopFlag != 0 ? getResultStopWinSprite() : getResultLoseSprite());
}

// ---- the end ----

void cClawCraneMiniGame::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    // Without a layer there is no animation end to wait for, so the closing starts directly.
    if (!layer) return SetHideAction();
    cMiniGame::SetBettingUserStop(layer);
}

void cClawCraneMiniGame::EndResult(engine::Node*) { SetHideAction(); }

void cClawCraneMiniGame::SetHideAction() { closeAfter(0.3f, 0.1f, 0.1f, 0.8f); }
