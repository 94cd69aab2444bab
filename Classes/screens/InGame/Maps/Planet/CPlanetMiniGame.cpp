/*
 * Runs the left-or-right betting popup from its start record to its end. setMiniGameData resets
 * the popup and settles whether this client may play; a button press then goes through OnCommand
 * to sendBettingInfo, which locks the controls and sends the choice. The reply reaches
 * SetBettingResult, which plays the stage's animation and schedules the end display; after a won
 * first or second stage, EndPlayResultWithReady brings the buttons back. m_picks links these
 * steps: it holds the picks of the stages already answered, and the scene names fit only while its
 * length is one less than the stage asked for.
 */
#include "CPlanetMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cPlayer.h"

using namespace bettingui;

namespace {
constexpr int kHistoryIcons = 5;
constexpr int kPickLeft = 1, kPickRight = 2;
// Seconds by which the end display comes before the end of the result animation: with an animation
// of 3.0 s a win shows it at 2.0 s and a loss at 2.5 s.
constexpr float kWinEndLead = 1.0f, kLossEndLead = 0.5f;
}  // namespace

CPlanetMiniGame* CPlanetMiniGame::node() { return mapfactory::initialised(new (std::nothrow) CPlanetMiniGame()); }

CPlanetMiniGame::~CPlanetMiniGame() = default;

// Looks the layer up by tag on each call, so no pointer can go stale. Null until initMiniGame has
// added it, which the callers check. The const_cast is needed only because getResultLayer is not
// const.
CCZqUILayerEx* CPlanetMiniGame::getReadyButtons() const {
    engine::Node* layer = const_cast<CPlanetMiniGame*>(this)->getResultLayer();
    return layer ? dynamic_cast<CCZqUILayerEx*>(layer->getChildByTag(kTagReadyButtons)) : nullptr;
}

// ---- building and the start record ----

bool CPlanetMiniGame::initMiniGame() {
    if (!cMiniGameBase::initMiniGame()) return false;
    setCommandTarget(this, &CPlanetMiniGame::OnCommand);
    engine::Node* result = getResultLayer();
    // The pick buttons are a layer of their own, so they need their own command target besides the
    // popup's. They stay hidden until VisibleSelectBtn shows them.
    if (CCZqUILayerEx* buttons = CCZqUILayerEx::simpleUI(kFile, "ready_btn")) {
        buttons->setCommandTarget(this, &CPlanetMiniGame::OnCommand);
        buttons->setVisible(false);
        if (result) {
            const engine::Size size = result->getContentSize();
            buttons->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            result->addChild(buttons, kReadyButtonsZ, kTagReadyButtons);
        }
    }
    if (auto* fx = dynamic_cast<CCZqSprite*>(getControl("<scene>fx"))) {
        fx->aniSetPlayLoop(true);
        if (!fx->aniIsPlaying()) fx->playAnimation();
    }
    return true;
}

CCZqLayer* CPlanetMiniGame::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>PlayAnimation"); }

engine::Node* CPlanetMiniGame::getResultLayer() {
    engine::Node* layer = getControl("<layer>eft_Result");
    return layer ? layer : this;
}

void CPlanetMiniGame::setMiniGameData(const SScBettingMacau* record) {
    if (!record || !CInGameData::sharedClass()->getSceneGame()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    m_iPlayerSlot = helper->GetPNum_ByServPN(record->iSvrPNum);
    m_picks.clear();
    VisibleSelectBtn(true);
    m_ownGame = false;
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    if (!helper->IsEnableControlByClientPnum(m_iPlayerSlot)) EnableBetBtn(this, false);
    // 2. and 3. The name, face and win scenes; the own-game flag opens the buttons, else the
    // waiting cover shows the player's nickname.
    showPlayingPlayer(dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagUserGame)), false);
    // Taken over only after showPlayingPlayer has run. Until here the flag is false, so a client
    // that watches keeps the pick buttons visible but disabled.
    m_ownGame = m_bMayPlay;
    if (m_ownGame) EnableSelectBtn(this, true);
    // 4.
    std::memcpy(m_iHistory, record->iOpenCard, sizeof m_iHistory);
    // Cleared here as well as in UpdateSmallCard, because that method returns early when the card
    // layer is missing and would then leave the icons of the last game in place.
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        if (icon) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    m_iCountDown = 10;
    UpdateSmallCard();
    // 5.
    UpdateGainMoney(2 * option(m_iBettingMoneyType));
    // The opening bet is the one that "<btn>BtnBet2" selects.
    UpdateBattingMoney(23);
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(true);
}

void CPlanetMiniGame::UpdateSmallCard() {
    engine::Node* layer = getControl("<_layer>beforeCard");
    if (!layer) return;
    // The layer's height is split evenly: at a height of 200 the five icons sit at 0, 40, 80, 120
    // and 160. A history value of 1 gives the left icon, every other value the right one.
    const float step = layer->getContentSize().height / kHistoryIcons;
    for (int i = 0; i < kHistoryIcons; ++i) {
        if (m_pHistoryIcon[i]) m_pHistoryIcon[i]->removeFromParentAndCleanup(true);
        m_pHistoryIcon[i] = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, m_iHistory[i] == 1 ? "HistoryIcon_left"
                                                                                                 : "HistoryIcon_right");
        if (!m_pHistoryIcon[i]) continue;
        m_pHistoryIcon[i]->setPosition(engine::Vec2(0, static_cast<float>(i) * step));
        layer->addChild(m_pHistoryIcon[i]);
    }
}

// ---- buttons ----

void CPlanetMiniGame::OnCommand(engine::Node*, void* name) {
    // A null name becomes an empty command, which matches no button and does nothing.
    const char* command = name ? static_cast<const char*>(name) : "";
    if (!std::strcmp(command, "<btn>BtnLeft")) sendBettingInfo(kPickLeft, true, false);
    else if (!std::strcmp(command, "<btn>BtnRight")) sendBettingInfo(kPickRight, true, false);
    else if (!std::strcmp(command, "<btn>BtnStop")) sendBettingInfo(0, false, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

// go is true for a pick and false for a stop, which carries pick 0. The third argument is ignored,
// and the request sends false in its place. The controls are locked before the request goes out,
// so a second press cannot answer the same stage twice.
void CPlanetMiniGame::sendBettingInfo(int pick, bool go, bool) {
    EnableBetBtn(this, false);
    VisibleSelectBtn(false);
    EnableStopBtn(this, false);
    // Only the game's own client sends: disabled buttons alone keep no watcher's command off the wire.
    cPlayer* player = playingPlayer();
    if (player && m_ownGame) {
        const int server = cInGameHelper::sharedClass()->GetServPNum_ByPN(m_iPlayerSlot);
        cNet::sharedClass()->SendCS_BETTING_MACAU(player->GetUserInfo()->UNum, server, pick, m_iBettingMoneyType, go,
                                                  false);
    }
    EnableBetBtn(this, false);
    removeTimer();
}

void CPlanetMiniGame::EnableSelectBtn(engine::Node*, bool on) {
    // Switching off works on every client; switching on is refused unless this client plays the
    // game.
    if (on && !m_ownGame) return;
    CCZqUILayerEx* buttons = getReadyButtons();
    if (!buttons) return;
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight"})
        if (CCZqMenuItemSprite* button = buttons->getControlAsCCZqMenuItemSprite(name)) button->setEnabled(on);
}

void CPlanetMiniGame::VisibleSelectBtn(bool visible) {
    CCZqUILayerEx* buttons = getReadyButtons();
    if (buttons && buttons->isVisible() != visible) buttons->setVisible(visible);
}

// ---- a stage ----

ZqString CPlanetMiniGame::getStrResultMultiScene(int pick, bool success, int stage) {
    const char* outcome = success ? "success" : "fail";
    const bool left = pick == kPickLeft;
    // Stage 2 needs one earlier pick and stage 3 two. The letter and number encode the whole path:
    // left, left, then a lost right gives "R3_fail_01", while right, left, then a won left gives
    // "L3_success_04".
    const size_t earlier = m_picks.size();
    std::string format;
    if (stage == 2 && earlier == 1) {
        const bool p1 = m_picks[0] == kPickLeft;
        format = std::string(p1 ? "R2_%s_" : "L2_%s_") + (left ? "02" : "01");
    } else if (stage == 3 && earlier == 2) {
        const bool p1 = m_picks[0] == kPickLeft, p2 = m_picks[1] == kPickLeft;
        if (p1 && p2) format = std::string("R3_%s_") + (left ? "02" : "01");
        else if (p1) format = std::string("L3_%s_") + (left ? "02" : "01");
        else if (p2) format = std::string("L3_%s_") + (left ? "04" : "03");
        else format = std::string("R3_%s_") + (left ? "04" : "03");
    } else if (stage >= 1 && stage <= 3) {
        // The first stage, and also the fallback when the number of stored picks does not fit
        // stage 2 or 3: the scene then depends on the current pick alone.
        format = left ? "L1_%s_01" : "R1_%s_01";
    } else {
        return ZqString("");
    }
    ZqString name;
    name.Format(format.c_str(), outcome);
    return name;
}

void CPlanetMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    // 1.
    removeTimer();
    // Brings the shown bet in line with the one in the result. A stop leaves it as it is.
    if (result->iBettingMoneyType != m_iBettingMoneyType && result->bStopFlag == 0) UpdateBattingMoney(result->iBettingMoneyType);
    // 2.
    std::memcpy(&m_result, result, sizeof m_result);
    m_bEndShown = false;
    if (!cInGameHelper::sharedClass()->IsEnableControlByServerPnum(result->iSvrPNum)) InitHighLowBtnDisableSpr(this);
    VisibleSelectBtn(false);
    EnableStopBtn(this, false);
    // Drops an end display still pending from the stage before, which could otherwise fire during
    // this one.
    unschedule(&cMiniGameBase::displayMiniGameEnd);
    const int pick = result->iBettingKind;
    if (result->bStopFlag != 0) {
        // 3.
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, 0);
    } else {
        // 4. A result animation shorter than its lead brings the end display at once.
        const bool won = result->bSucceedFlag != 0;
        const int stage = result->cBettingCount;
        const ZqString name = getStrResultMultiScene(pick, won, stage);
        CCZqLayer* layer = getAniPlayLayer();
        float length = kDefaultResultLength;
        if (layer) layer->removeAllChildrenWithCleanup(true);
        if (CCZqSpriteACT* play = layer ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str()) : nullptr) {
            // Only a win in stage 1 or 2 has a next stage to get ready for. A loss or a third win
            // leaves the rest to the scheduled end display.
            if (won && (stage == 1 || stage == 2)) play->playEndTarget(this, &cMiniGameBase::EndPlayResultWithReady);
            play->playAnimation();
            layer->addChild(play);
            length = play->aniGetLength();
            if (length < 0) length = kDefaultResultLength;
        }
        // Without a layer or sprite the default length counts. A lost animation of 0.4 s would
        // give -0.1, which becomes 0.
        const float wait = length - (won ? kWinEndLead : kLossEndLead);
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, wait > 0 ? wait : 0);
    }
    // 5.
    EnableBetBtn(this, false);
    // Must come after getStrResultMultiScene, which expects the earlier picks only, and before the
    // ready animation, which expects this pick too.
    m_picks.push_back(pick);
}

// Suffix of the ready scene: left then right gives "_LR", two equal picks give the single letter.
// It is empty when the stage and the stored picks do not match.
std::string CPlanetMiniGame::GetReadyMutliSceneName(int stage) const {
    const size_t earlier = m_picks.size();
    if (stage == 2 && earlier == 1) return m_picks[0] == kPickLeft ? "_L" : "_R";
    if (stage == 3 && earlier == 2) {
        const bool p1 = m_picks[0] == kPickLeft, p2 = m_picks[1] == kPickLeft;
        if (p1 && p2) return "_L";
        if (p1) return "_LR";
        if (p2) return "_RL";
        return "_R";
    }
    return "";
}

// Called at the end of a won result animation. That sprite is a child of the layer emptied below,
// so holdForCallback has to run first.
void CPlanetMiniGame::EndPlayResultWithReady(engine::Node* node) {
    holdForCallback(node);
    CCZqLayer* layer = getAniPlayLayer();
    if (!layer) return;
    layer->setVisible(true);
    layer->removeAllChildrenWithCleanup(true);
    const int s = m_result.cBettingCount;
    ZqString base;
    base.Format("ready_%02d", s + 1);
    std::string scene = base.c_str();
    // The count is that of the stage just won: 2 after left and right gives "ready_03_LR". At 0
    // there is no earlier pick, so the name stays "ready_01" and the buttons are not touched.
    if (s >= 1) {
        scene += GetReadyMutliSceneName(s + 1);
        VisibleSelectBtn(true);
    }
    if (CCZqSpriteACT* ready = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene.c_str())) {
        ready->aniSetPlayLoop(true);
        ready->playAnimation();
        layer->addChild(ready, 0, kTagReady);
    }
    startTimer(0);
}

// ---- the end ----

void CPlanetMiniGame::EndResultLose(engine::Node* node) {
    // Same exit as after a stop: the piece's exit effect is started first, then the popup hides.
    holdForCallback(node);
    PlayerEffectMiniGameOut(0, 0);
    SetHideAction();
}

void CPlanetMiniGame::EndBettingUserStop(engine::Node* node) {
    holdForCallback(node);
    PlayerEffectMiniGameOut(0, 0);
    SetHideAction();
}
