/*
 * Runs a wire-cutting bonus game in which a player guesses up to three times, each time by cutting
 * one of four shuffled wires. A tap in OnCommand sends the colour of the wire and starts the press
 * animation, whose end swaps in the cut wire. The server's result then arrives through
 * SetMacaoResult: a cut made here shows its result directly, while any other is first replayed
 * through the same press and cut steps. A first or second win leads by timer to
 * finishCutAnimation, which opens the next guess; a third win, a loss or a stop ends the game.
 * m_CanCut guards the input, and m_result holds the outcome for the delayed steps.
 */
#include "cBomb.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <random>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/cImgNumber.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {

// While empty, layWires draws a fresh random seed; a set value makes each game lay the wires in
// the same order.
std::optional<uint32_t> g_shuffleSeed;

// Ties the colour sent to the server to its two scene stems. They are incomplete names: layWires
// appends the position digit to both.
struct Wire {
    BOMB_BATTING_CHOICE choice;
    const char* stem;     // the whole wire
    const char* cutStem;  // the cut wire
};
// The wires in the order they are made, before the shuffle.
constexpr Wire kWires[4] = {{BOMB_BLUE, "line_blue_s", "line_blue_d"},
                            {BOMB_GREEN, "line_green_s", "line_green_d"},
                            {BOMB_RED, "line_red_s", "line_red_d"},
                            {BOMB_YELLOW, "line_yellow_s", "line_yellow_d"}};

// Places on the bomb by position 1..4 (named after the places, whatever wire lies there).
constexpr const char* kPlaces[4] = {"<layer>line_blue", "<layer>line_green", "<layer>line_red", "<layer>line_yellow"};

// Ties a button to a fixed position and its press animation. It holds no colour, because the
// shuffle decides which wire lies there.
struct Button {
    const char* name;
    int position;
    const char* animation;
};
constexpr Button kButtons[4] = {{"<btn>Left_Up", 1, "Boom_line_01"},
                                {"<btn>Right_Up", 2, "Boom_line_02"},
                                {"<btn>Left_Down", 3, "Boom_line_03"},
                                {"<btn>Right_Down", 4, "Boom_line_04"}};

// Used by a replay, which knows the colour and so the position, and needs the button a player
// would have tapped there. Null for a position outside 1 to 4.
const Button* buttonAt(int position) {
    for (const Button& b : kButtons)
        if (b.position == position) return &b;
    return nullptr;
}

CCZqSpriteACT* bombScene(const char* name) { return CCZqSpriteACT::spriteMultiSceneWithFile(cBomb::kBombFile, name); }

void setNumber(cImgNumber* number, int value) {
    if (!number) return;
    // Sixteen bytes hold any 32-bit int: at most eleven characters with the sign, plus the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    number->SetText(text, false);
}

void playShown(CCZqAnimationUILayerEx* layer) {
    if (!layer) return;
    layer->setVisible(true);
    layer->playAnimation();
}

// The two classes are tried in turn because callers pass plain nodes found by tag. A null node
// fails both casts and is ignored.
void stopHidden(engine::Node* node) {
    if (auto* layer = dynamic_cast<CCZqAnimationUILayerEx*>(node)) layer->stopAnimation();
    else if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) sprite->stopAnimation();
    if (node) node->setVisible(false);
}

}  // namespace

void cBomb::setShuffleSeed(uint32_t seed) { g_shuffleSeed = seed; }
void cBomb::clearShuffleSeed() { g_shuffleSeed.reset(); }

cBomb* cBomb::node() { return mapfactory::initialised(new (std::nothrow) cBomb()); }

cBomb::~cBomb() = default;

// Creates the popup and the user layer together or not at all. On failure both pointers are
// cleared, and InitBonusGame refuses to start without a popup.
bool cBomb::init() {
    if (!cMiniGame::init()) return false;
    m_pPopLasvegas = CCZqPopupX::simplePopup(false, kBombFile, "Gamebg", false);
    m_pUserGame = CCZqAnimationUILayerEx::createGameUI(kBombFile, "UserGame");
    if (!m_pPopLasvegas || !m_pUserGame) {
        m_pPopLasvegas = nullptr;
        m_pUserGame = nullptr;
        return false;
    }
    m_pPopLasvegas->setCommandTarget(this, &cBomb::OnCommand);
    m_pPopLasvegas->preventTouchOutside(true);
    m_pPopLasvegas->addChild(m_pUserGame, 4);
    addChild(m_pPopLasvegas, 1, 1);
    return true;
}

// ---- start ----

bool cBomb::InitBonusGame(const SScBettingMacau* record) {
    if (!record || !m_pPopLasvegas) return false;
    m_SvrPNum = record->iSvrPNum;
    // 1., 2. The frame's start without its two-second countdown number.
    standardStart(*record, false);
    // The frame's own tick is taken off because startCountdown and update run this game's clock.
    unschedule(&cMiniGame::timerTick);
    // 3.
    buildTable();
    // 4.
    layWires();
    // 5.
    startCountdown();
    // 6.
    struct Result {
        // Points at the member to fill, so one loop can create all four layers. A scene that fails
        // leaves its member null, which is why later users test for it.
        CCZqAnimationUILayerEx** slot;
        const char* scene;
    } results[] = {{&m_pResultWinMini, "Result_success"},
                   {&m_pResultWinYou, "Result_WinYou"},
                   {&m_pResultStopWin, "Result_StopWin"},
                   {&m_pResultLose, "Result_Lose"}};
    for (const Result& r : results) {
        CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kSharedFile, r.scene);
        *r.slot = layer;
        if (!layer) continue;
        // The layers wait stopped and hidden until BettingResult or the closing steps show them;
        // playing once lets their end callbacks fire.
        layer->stopAnimation();
        layer->aniSetPlayLoop(false);
        layer->setVisible(false);
        m_pPopLasvegas->addChild(layer, 4);
    }
    if (m_pResultWinMini) m_pResultWinMini->playEndTarget(this, &cBomb::onWinMiniEnd);
    if (m_pResultWinYou) m_pResultWinYou->playEndTarget(this, &cBomb::onWinMiniEnd);
    // 7.
    UpdateSmallCard();
    return true;
}

// Adds the parts that stay for the whole game. Each is optional: a scene that cannot be built is
// left out, and the code that uses it checks for null.
void cBomb::buildTable() {
    CCZqPopupX* popup = m_pPopLasvegas;
    if (auto* wires = CCZqAnimationUILayerEx::createGameUI(kBombFile, "Boom_line_default")) {
        popup->addChild(wires, 2, kTagWires);
        m_pWires = wires;
    }
    if (auto* command = CCZqAnimationUILayerEx::createGameUI(kBombFile, "Boom_Command")) {
        command->setCommandTarget(this, &cBomb::OnCommand);
        popup->addChild(command, 0, kTagCommand);
        m_pCommand = command;
    }
    if (CCZqSpriteACT* bomb = bombScene("Boom_default")) {
        bomb->aniSetPlayLoop(true);
        bomb->playAnimation();
        popup->addChild(bomb, 0, kTagBomb);
    }
    const char* stages[] = {"Boom_success1", "Boom_success2", "Boom_success3_Win", "Boom_Lose"};
    for (int k = 0; k < 4; ++k) {
        CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kSharedFile, stages[k]);
        if (!layer) continue;
        layer->aniSetPlayLoop(false);
        layer->stopAnimation();
        layer->setVisible(false);
        // Tags are handed out by index, so the constants for the second and third success and for
        // the loss must follow kTagSuccess1 in this order. For k = 3, "Boom_Lose" gets
        // kTagSuccess1 + 3, which tagLayer(kTagLose) has to match.
        popup->addChild(layer, 0, kTagSuccess1 + k);
    }
    if (CCZqPopupX* timer = CCZqPopupX::simplePopup(false, kBombFile, "Timer", false)) {
        // The casts give null for a missing control. Without the first sprite update does nothing,
        // and without either number it cannot draw the time.
        m_pCountdownAni[0] = dynamic_cast<CCZqSprite*>(timer->getControlX("<scene>Time_num4"));
        m_pCountdownAni[1] = dynamic_cast<CCZqSprite*>(timer->getControlX("<scene>Time_num3"));
        m_pCountdownOnes = dynamic_cast<cImgNumber*>(timer->getControlX("<_imgNum>Time_num1"));
        m_pCountdownTens = dynamic_cast<cImgNumber*>(timer->getControlX("<_imgNum>Time_num2"));
        popup->addChild(timer, 3);
    }
    if (engine::Node* multi = popup->getControlX("<_layer>multi")) {
        // The container is kept and only its child changes: "Num2" now, then "Num4" and "Num8"
        // from resultSuccess after the first and second win.
        multi->removeAllChildrenWithCleanup(true);
        if (CCZqSpriteACT* sign = bombScene("Num2")) {
            sign->playAnimation();
            multi->addChild(sign);
        }
        m_pMultipleLayer = multi;
    }
}

// Shuffles the four colours over the four positions and puts a looping wire sprite at each.
// Rebuilding the list from kWires first matters, since the position digit is appended to the names
// in place.
void cBomb::layWires() {
    m_BombLines.clear();
    for (const Wire& w : kWires) m_BombLines.push_back(stLine{w.choice, 0, w.stem, w.cutStem});
    std::mt19937 generator(g_shuffleSeed ? *g_shuffleSeed : std::random_device{}());
    // A Fisher-Yates shuffle: each entry swaps with one at or before it, itself included, so all
    // 24 orders can come up evenly.
    for (size_t i = 1; i < m_BombLines.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(m_BombLines[i], m_BombLines[pick(generator)]);
    }
    for (size_t j = 0; j < m_BombLines.size(); ++j) {
        stLine& line = m_BombLines[j];
        // Positions count from 1. If red lands at index 1, it gets position 2 and the scenes
        // "line_red_s2" and "line_red_d2".
        line.iPosition = static_cast<int32_t>(j + 1);
        line.strWireScene += std::to_string(line.iPosition);
        line.strCutScene += std::to_string(line.iPosition);
        engine::Node* place = placeLayer(line.iPosition);
        CCZqSpriteACT* wire = place ? CCZqSpriteACT::spriteSceneWithFile(kBombFile, line.strWireScene.c_str()) : nullptr;
        if (!wire) continue;
        wire->aniSetPlayLoop(true);
        wire->playAnimation();
        // The position doubles as the child's tag, by which applyCutLine finds the sprite to swap.
        place->addChild(wire, 2, line.iPosition);
    }
}

// Null for a position outside 1 to 4 or when the wires layer was not built; the check also keeps
// the table index within 0 to 3.
engine::Node* cBomb::placeLayer(int position) const {
    auto* wires = dynamic_cast<CCZqAnimationUILayerEx*>(m_pWires);
    if (!wires || position < 1 || position > 4) return nullptr;
    return wires->getControl(kPlaces[position - 1]);
}

long long cBomb::stakeValue() const { return option(m_iBettingMoneyType); }

// ---- history ----

void cBomb::UpdateSmallCard(float) { UpdateSmallCard(); }

// Rebuilds the whole history column, removing the old icons before their pointers are overwritten.
// Any value other than red, yellow or green draws the blue icon, and entry i sits kHistoryGap * i
// up from the first.
void cBomb::UpdateSmallCard() {
    engine::Node* layer = popupControl("<_layer>beforeCard");
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        const int value = m_iHistory[i];
        const char* scene = value == BOMB_RED      ? "HistoryIcon_red"
                            : value == BOMB_YELLOW ? "HistoryIcon_yellow"
                            : value == BOMB_GREEN  ? "HistoryIcon_green"
                                                   : "HistoryIcon_blue";
        m_pHistoryIcon[i] = CCZqSpriteACT::spriteSceneWithFile(kBombFile, scene);
        if (!m_pHistoryIcon[i]) continue;
        m_pHistoryIcon[i]->setPosition(engine::Vec2(0, kHistoryGap * i));
        layer->addChild(m_pHistoryIcon[i]);
    }
}

// ---- countdown ----

void cBomb::startCountdown() {
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_iPlayerSlot) : nullptr;
    // Without a HUD or with no turn time left, update is not scheduled from here, though the timer
    // sprites below still start.
    if (hud && hud->getTurnTime() > 0) {
        m_CountdownSec = hud->getTurnTime() + kExtraSeconds;
        m_counting = true;
        scheduleUpdate();
    }
    for (CCZqSprite* sprite : m_pCountdownAni) {
        if (!sprite) continue;
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
}

// With rewind the sprites return to their first frame for a new or finished countdown; without it
// they freeze where they are, as after a cut.
void cBomb::stopCountdownAnimations(bool rewind) {
    for (CCZqSprite* sprite : m_pCountdownAni) {
        if (!sprite) continue;
        sprite->stopAnimation();
        if (rewind) sprite->aniSetCurrentTime(0);
    }
}

// Splits the seconds by ten: 37 shows 3 and 7, and 5 shows 0 and 5.
void cBomb::showDigits(int seconds) {
    setNumber(m_pCountdownOnes, seconds % 10);
    setNumber(m_pCountdownTens, seconds / 10);
}

void cBomb::update(float dt) {
    cMiniGame::update(dt);
    // The first timer sprite acts as the clock's switch. After a cut it is stopped, so time stands
    // still even when applyCutLine schedules update again, until finishCutAnimation restarts it.
    if (!m_pCountdownAni[0] || !m_pCountdownAni[0]->aniIsPlaying()) return;
    // 1.
    if (m_CountdownSec > 0) m_CountdownSec -= dt;
    // 2. The countdown ran out: the server decides the guess; nothing is sent.
    if (static_cast<int>(m_ShownSec) == static_cast<int>(m_CountdownSec) && static_cast<int>(m_CountdownSec) <= 0) {
        stopCountdownAnimations(true);
        showDigits(0);
        // m_CanCut stays as it is, so a result that arrives with no cut made is replayed by
        // SetMacaoResult.
        m_IsAutoPlay = true;
        m_counting = false;
        unscheduleUpdate();
        return;
    }
    // 3.
    if (!m_pCountdownOnes || !m_pCountdownTens) return;
    showDigits(static_cast<int>(m_CountdownSec));
    m_ShownSec = m_CountdownSec;
}

// ---- buttons ----

const stLine* cBomb::findBombLine(int position) const {
    for (const stLine& line : m_BombLines)
        if (line.iPosition == position) return &line;
    return nullptr;
}

const stLine* cBomb::findBombLine(BOMB_BATTING_CHOICE choice) const {
    for (const stLine& line : m_BombLines)
        if (line.eChoice == choice) return &line;
    return nullptr;
}

// Tries the four cut buttons first, then stop and the three stake buttons; any other name does
// nothing. All of them share the m_CanCut guard, so stopping and changing the stake are also
// refused while a cut is being shown.
void cBomb::OnCommand(engine::Node*, void* name) {
    // Only the client that plays the slot (and watches no observed game) cuts or bets.
    if (!m_CanCut || !controlsSlot()) return;
    const char* command = commandName(name);
    for (const Button& b : kButtons) {
        if (std::strcmp(command, b.name) != 0) continue;
        m_ChoicePos = b.position;
        pushButton(b.animation, b.name);
        // The colour is sent, not the position. If green was shuffled to position 1, a tap on
        // "<btn>Left_Up" sends BOMB_GREEN.
        if (const stLine* line = findBombLine(b.position))
            cNet::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, m_SvrPNum, line->eChoice, m_iBettingMoneyType, true,
                                                      false);
        return;
    }
    if (!std::strcmp(command, "<btn>BtnStop")) sendBet(0, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

// Starts a cut for a tap and for a replay alike; m_ChoicePos must already be set, since
// applyCutLine reads it when the animation ends.
void cBomb::pushButton(const char* animation, const char* buttonName) {
    m_PushAniName = animation;
    // Cleared before anything is played, so a second tap during the animation is ignored and
    // SetMacaoResult knows that this guess was cut here.
    m_CanCut = false;
    EnableBetBtn(false);
    m_counting = false;
    unscheduleUpdate();
    stopCountdownAnimations(false);
    if (CCZqSpriteACT* pressed = bombScene(animation)) {
        pressed->aniSetPlayLoop(false);
        pressed->playEndTarget(this, &cBomb::applyCutLine);
        pressed->playAnimation();
        m_pPopLasvegas->removeChildByTag(kTagPressed, true);
        m_pPopLasvegas->addChild(pressed, 2, kTagPressed);
    } else {
        // With no animation there is no end callback, so the cut is applied at once; otherwise a
        // replay would never reach its result.
        applyCutLine(nullptr);
    }
    // The button of the chosen wire is disabled by itself, on top of the general locks.
    if (auto* command = dynamic_cast<CCZqAnimationUILayerEx*>(m_pCommand))
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(command->getControl(buttonName))) button->setEnabled(false);
}

void cBomb::applyCutLine(engine::Node*) {
    // 1.
    m_pPopLasvegas->removeChildByTag(kTagPressed, true);
    m_counting = true;
    scheduleUpdate();
    // The cut scene is named after the press animation: "Boom_line_02" is followed by
    // "Boom_line_02cut".
    if (CCZqSpriteACT* cut = bombScene((m_PushAniName + "cut").c_str())) {
        cut->aniSetPlayLoop(false);
        cut->playAnimation();
        m_pPopLasvegas->addChild(cut, 2);
    }
    engine::Node* place = placeLayer(m_ChoicePos);
    const stLine* line = findBombLine(m_ChoicePos);
    // A missing place, line or sprite only skips the picture swap; the result step below still
    // runs.
    if (auto* wire = place && line ? dynamic_cast<CCZqSprite*>(place->getChildByTag(m_ChoicePos)) : nullptr)
        wire->setSceneWithName(line->strCutScene.c_str(), true);
    // 2. Only a result that arrived for this guess is shown: a cut made after the countdown ran
    // out waits for its own result.
    if (m_IsAutoPlay && m_resultPending && m_result.bStopFlag == 0) BettingResult(m_result);
}

// ---- results ----

void cBomb::SetBettingResult(const SScBettingMacauResult* result) {
    if (result) SetMacaoResult(*result);
}

// Keeps the parts that resultSuccess and the closing steps need later. Both the direct and the
// replay path call it before any result is shown.
void cBomb::takeCopies(const SScBettingMacauResult& result) {
    m_iOpenedCard = result.iOpenedCardNum;
    m_bWin = result.bSucceedFlag != 0;
    m_tGainMoney = result.tGainMoney;
    std::memcpy(&m_skill, &result.stSkill, sizeof m_skill);
}

void cBomb::SetMacaoResult(SScBettingMacauResult result) {
    // 1.
    std::memcpy(&m_result, &result, sizeof m_result);
    m_resultPending = true;
    // 2. Nothing was cut here in this guess: the server's cut is replayed.
    if (!cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_iPlayerSlot) || m_CanCut) {
        m_IsAutoPlay = true;
        autoPlay(result);
        UpdateBattingMoney(result.iBettingMoneyType);
        return;
    }
    // 3.
    takeCopies(result);
    // The result may come while the press animation still plays. BettingResult clears
    // m_resultPending, so applyCutLine does not show it a second time.
    BettingResult(result);
    EnableBetBtn(false);
}

// The replay of a guess made elsewhere only animates the cut: the server has settled that
// guess, so no request goes out for it, not even on the controlling client.
void cBomb::autoPlay(const SScBettingMacauResult& result) {
    takeCopies(result);
    // A stop has no wire to cut, so it skips the replay.
    if (result.bStopFlag != 0) return BettingResult(result);
    const stLine* line = findBombLine(static_cast<BOMB_BATTING_CHOICE>(result.iBettingKind));
    const Button* button = line ? buttonAt(line->iPosition) : nullptr;
    // A kind that names no wire has no cut to show: the result shows at once.
    if (!button) return BettingResult(result);
    m_ChoicePos = line->iPosition;
    pushButton(button->animation, button->name);
}

CCZqAnimationUILayerEx* cBomb::tagLayer(int tag) const {
    return dynamic_cast<CCZqAnimationUILayerEx*>(m_pPopLasvegas->getChildByTag(tag));
}

// Shows one outcome and schedules what follows. A win leaves the game open and hands over to
// finishCutAnimation; a loss or a stop shuts down the clock and the input and heads for
// hideAction.
void cBomb::BettingResult(const SScBettingMacauResult& result) {
    const int b = result.cBettingCount;
    CCZqPopupX* popup = m_pPopLasvegas;
    m_resultPending = false;
    if (result.bSucceedFlag != 0 && result.bStopFlag == 0) {
        // 1. Won.
        stopCountdownAnimations(false);
        // Used by the final win, whose layers set no delay of their own; the first two wins
        // replace it with the length of their stage animation.
        float finishAfter = 2.5f;
        if (b == 1 || b == 2) {
            if (m_pResultWinMini) {
                m_pResultWinMini->setVisible(true);
                m_pResultWinMini->playAnimation();
            }
            // Each win replaces the picture before it: the first hides the bomb and shows stage
            // one, the second hides stage one and shows stage two.
            stopHidden(popup->getChildByTag(b == 1 ? kTagBomb : kTagSuccess1));
            CCZqAnimationUILayerEx* stage = tagLayer(b == 1 ? kTagSuccess1 : kTagSuccess2);
            // If the stage layer is missing, the delay stays 0 and the next guess opens without
            // waiting.
            finishAfter = 0;
            if (stage) {
                stage->playEndTarget(this, &cBomb::onStageEnd);
                playShown(stage);
                finishAfter = stage->aniGetLength();
            }
            // The resting place is noted before the shake begins, as startShake moves around it.
            // The shake runs from 0.75 s to 2 s after the result.
            if (m_pWires) m_shakeFrom = m_pWires->getPosition();
            scheduleOnce([this](float) { startShake(); }, 0.75f, "cBomb.shake");
            scheduleOnce([this](float) { finishShake(); }, 0.75f + 1.25f, "cBomb.unshake");
        } else if (b == BETTING_MAX_WINS) {
            playShown(m_pResultWinYou);
            playShown(tagLayer(kTagSuccess3));
        }
        scheduleOnce([this](float) { finishCutAnimation(); }, finishAfter, "cBomb.finish");
        // The buttons light up early, but OnCommand ignores them while m_CanCut is false, which
        // finishCutAnimation changes once the stage is over.
        if (controlsSlot()) {
            EnableHighLowBtn(popup, true);
            EnableStopBtn(popup, true);
        }
        return;
    }
    // 2. Lost or stopped.
    m_counting = false;
    unscheduleUpdate();
    stopCountdownAnimations(false);
    m_CanCut = false;
    removeTimer();
    if (result.applyAbilityMacauWin != 0) cardEffect(1.4f);
    stopHidden(popup->getChildByTag(kTagBomb));
    if (result.bStopFlag != 0) {
        // A stop closes right here, with neither the explosion nor the shake of a loss.
        SetBettingUserStop(m_pResultStopWin);
        hideAction();
        return;
    }
    playShown(m_pResultLose);
    if (CCZqAnimationUILayerEx* lose = tagLayer(kTagLose)) {
        // Closing waits for the end of the explosion. Without that layer onLoseEnd is called
        // directly, or the game would stay open.
        lose->playEndTarget(this, &cBomb::onLoseEnd);
        playShown(lose);
    } else {
        onLoseEnd(nullptr);
    }
    if (m_pWires) m_shakeFrom = m_pWires->getPosition();
    scheduleOnce([this](float) { startShake(); }, 1.1f, "cBomb.shake");
    scheduleOnce([this](float) { finishShake(); }, 1.1f + 2.0f, "cBomb.unshake");
}

// "Result_success" hides at its end, and again when "Result_WinYou" ends.
void cBomb::onWinMiniEnd(engine::Node*) {
    if (m_pResultWinMini) m_pResultWinMini->setVisible(false);
}

// A success stage rests on its looping end scene.
void cBomb::onStageEnd(engine::Node* stage) {
    const char* rest = stage->getTag() == kTagSuccess1 ? "Boom_default_success1end" : "Boom_default_success2end";
    if (CCZqAnimationUILayerEx* end = CCZqAnimationUILayerEx::createGameUI(kSharedFile, rest)) {
        end->aniSetPlayLoop(true);
        end->playAnimation();
        // As a child of the stage, the looping scene disappears with it when BettingResult hides
        // stage one at the second win.
        stage->addChild(end);
    }
}

void cBomb::onLoseEnd(engine::Node*) {
    UpdateGainMoney(prizeOf(stakeValue(), 1));
    hideAction();
}

void cBomb::cardEffect(float seconds) {
    engine::Node* layer = popupControl("<layer>cardbuff");
    if (!layer) return;
    // The effect removes itself after the given seconds: 1.4 for a loss or stop, 1 after a win.
    CCZqPopupX* effect = CCZqPopupX::simplePopup(false, kCardBuffFile, "cardeffect_bonusGame", false);
    if (!effect) return;
    effect->adjustUINodeToPivot(true);
    layer->addChild(effect);
    effect->timeToSayGoodbye(seconds, nullptr);
    layer->setLocalZOrder(5);
}

// Runs once the win animation is over. After win one or two it restarts the clock and unlocks the
// input; after win three it closes the game. Either way resultSuccess then updates the signs.
void cBomb::finishCutAnimation() {
    const int b = m_result.cBettingCount;
    // 1.
    if (m_result.applyAbilityMacauWin != 0) cardEffect(1.0f);
    // 2.
    if (b == BETTING_MAX_WINS) {
        UpdateGainMoney(prizeOf(stakeValue(), 1));
        hideAction();
    }
    // 3.
    if ((b == 1 || b == 2) && m_result.bSucceedFlag != 0) {
        CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_iPlayerSlot) : nullptr;
        if (hud && hud->getTurnTime() > 0) {
            m_CountdownSec = hud->getTurnTime() + kExtraSeconds;
            m_counting = true;
            scheduleUpdate();
        }
        // Reset so that update compares against the new countdown and not the last one.
        m_ShownSec = 0;
        // Rewinding stops the sprites, so they must be played again below, or update would return
        // at its first check.
        stopCountdownAnimations(true);
        showDigits(static_cast<int>(m_CountdownSec));
        m_CanCut = true;
        // A new guess: its cut is this client's own until a replay says otherwise.
        m_IsAutoPlay = false;
        for (CCZqSprite* sprite : m_pCountdownAni)
            if (sprite) sprite->playAnimation();
        // The prize shown is already that of the coming guess: after one win it is prizeOf(stake,
        // 2), after two prizeOf(stake, 3).
        UpdateGainMoney(prizeOf(stakeValue(), b + 1));
    }
    // 4.
    resultSuccess(b);
    if (m_pWires) m_pWires->stopAllActions();
}

// Marks win b as done and raises the multiplier sign, "Num4" after the first win and "Num8" after
// the second. The third win shows the final amount; earlier ones get a short banner.
void cBomb::resultSuccess(int b) {
    if (b == 1) fadePair(lookup(), "<scene>1stWin", "<scene>1stGame");
    else if (b == 2) fadePair(lookup(), "<scene>2ndWin", "<scene>2ndGame");
    else if (b == BETTING_MAX_WINS) fadePair(lookup(), "<scene>3rdWin", "<scene>3rdGame");
    if ((b == 1 || b == 2) && m_result.bSucceedFlag != 0 && m_pMultipleLayer) {
        m_pMultipleLayer->removeAllChildrenWithCleanup(true);
        if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile(kSharedFile, b == 1 ? "Num4" : "Num8")) {
            sign->playAnimation();
            m_pMultipleLayer->addChild(sign);
        }
    }
    if (b >= BETTING_MAX_WINS) {
        // The amount from the server's result replaces the computed prize that finishCutAnimation
        // showed just before.
        UpdateGainMoney(m_tGainMoney);
        SetBettingUserStop(m_pResultWinYou);
        return;
    }
    CCZqSpriteACT* banner = CCZqSpriteACT::spriteMultiSceneWithFile(kSharedFile, "Result_WinMini");
    if (!banner) return;
    banner->playAnimation();
    // Two separate sequences run side by side: the fade starts at 0.5 s and ends at 0.7 s, and the
    // banner removes itself at 1.6 s.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.2f, 0), nullptr));
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), engine::RemoveSelf::create(true), nullptr));
    addLuckyBanner(banner, m_skill, m_iPlayerSlot);
    // A banner left from the previous win is removed first, so that the tag names one child.
    m_pPopLasvegas->removeChildByTag(kTagWinMini, true);
    m_pPopLasvegas->addChild(banner, 0, kTagWinMini);
}

// ---- shake ----

void cBomb::startShake() {
    if (!m_pWires) return;
    const engine::Vec2 from = m_shakeFrom;
    auto move = [from](float t, float x, float y) {
        return engine::EaseExponentialOut::create(engine::MoveTo::create(t, from + engine::Vec2(x, y)));
    };
    m_pWires->runAction(engine::RepeatForever::create(engine::Sequence::create(
        move(0.01f, 0.8f, 1.6f), move(0.03f, 1.6f, 0.7f), move(0.04f, -0.7f, 1.7f), move(0.05f, 1.7f, 1.6f),
        move(0.06f, 0.7f, -1.7f), move(0.01f, 0.7f, 1.7f), engine::MoveTo::create(0.01f, from), nullptr)));
}

// Stops every action on the wires layer, since the endless shake has no end of its own.
void cBomb::finishShake() {
    if (m_pWires) m_pWires->stopAllActions();
}
