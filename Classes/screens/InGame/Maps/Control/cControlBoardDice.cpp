// The control board's dice area: the control dice and magic-build button modes, the odd/even item
// on the control dice, the control dice throw, and the forced move's arrival numbers and stick mark.
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <cstdio>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "ControlBoardArgs.h"
#include "cControlBoard.h"
#include "cControlMap.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"

using namespace skillmsg;

namespace {

constexpr float kMenuFadeSeconds = 0.4f;
constexpr int kScriptCtrlFirst = 300;
constexpr int kScriptCtrlSecond = 302;
constexpr int kArrivalOffMs = 2000;
constexpr int kDiceDoneMs = 1000;
constexpr float kStickDelaySeconds = 0.7f;
const engine::Vec2 kDiceNumberAt(105, CObjectBoard::kBoardHeight);

bool scriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// Accepts a null button, and a button without a normal sprite is left as it is.
void loopNormal(CCZqMenuItemSprite* button) {
    if (CCZqSprite* normal = button ? button->getNormalSprite() : nullptr) normal->aniSetPlayLoop(true);
}

// The dice number sprite of a total: the multi-scene (or scene) base + total - 1; null without it.
CCZqSpriteACT* diceNumber(const char* base, int total) {
    // The scenes of one base must lie one after another in the file, with base itself standing for
    // total 1: total 7 takes the sixth scene after it. Multi-scenes are tried first, then single
    // scenes with the same offset.
    CCZqSpriteACT* number = CCZqSpriteACT::spriteWithFile(CObjectBoard::kDiceNumSprFile);
    if (!number) return nullptr;
    const int multi = number->getMultiSceneNo(base);
    if (multi >= 0 && number->setMultiScene(multi + total - 1, true)) return number;
    const int scene = number->getSceneNo(base);
    if (scene >= 0 && number->setScene(scene + total - 1, true)) return number;
    return nullptr;
}

// Without map data no square counts as a gate, and the odd/even targets are then counted from the
// start square itself.
bool isGateSquare(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return false;
    for (int gate : map->iGatePos)
        if (gate == square) return true;
    return false;
}

}  // namespace

// ---- the button modes ----

void cControlBoard::resetControlFlags() {
    // Run whenever a button mode opens, so a choice from an earlier turn is not sent with the next
    // throw. recordChoice starts at 1 because a press stores its choice only while that flag is
    // set.
    m_oddEven.choice = 0;
    m_oddEven.oddSelected = 0;
    m_oddEven.evenSelected = 0;
    m_oddEven.counted = 0;
    m_oddEven.recordChoice = 1;
}

void cControlBoard::fadeDiceMenuIn() {
    if (!m_pDiceMenu) return;
    // A fade still running on the menu would keep changing the opacity against the new one, so it
    // is stopped first.
    m_pDiceMenu->stopAllActions();
    m_pDiceMenu->runAction(CCZqRecurseFadeTo::actionWithDuration(kMenuFadeSeconds, 255, false, false));
}

// Sets the picture and the press handler together. It is used when the mode opens and again when
// an odd/even choice is released, since the choice gives the dice button another look.
void cControlBoard::controlDiceLook(CCZqMenuItemSprite* button) {
    if (!button) return;
    button->setMultiSceneOfFile(kControlDiceFile, "Roll_move", "Roll_s_move", "Roll_d_move");
    button->setTarget(this, &cControlBoard::pressControlChangeDiceButton);
    loopNormal(button);
}

void cControlBoard::BOARD_CONTROL_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int svrPNum) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_VISIBLE_DICE_BTN, controlboard::ArgsSvr{svrPNum});
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(svrPNum);
    if (!player) return;
    // The flags are cleared before the buttons are set up, and only once the player is known, so a
    // call for an unknown player changes nothing.
    resetControlFlags();
    if (m_pDiceBtn && m_pOddBtn && m_pEvenBtn) {
        m_pOddBtn->removeChildByTag(tagDICE_COUNT_BADGE);
        m_pEvenBtn->removeChildByTag(tagDICE_COUNT_BADGE);
        // With no uses left the odd/even buttons are not enabled here; the control dice itself
        // stays available.
        if (player->GetOddEvenRemain() != 0) setEnableOddEvenButton(true);
        setEnableOddEvenBuySprite(m_pOddBtn, m_pEvenBtn, static_cast<OddEvenPress>(&cControlBoard::pressControlChangeOddButton),
                                  static_cast<OddEvenPress>(&cControlBoard::pressControlChangeEvenButton), kDiceBtnSprFile);
        m_pDiceBtn->setEnabled(true);
        controlDiceLook(m_pDiceBtn);
        fadeDiceMenuIn();
    }
    // The gauge is switched even when one of the three buttons is missing.
    changeDiceGage(cControlMap::kDiceModeControl);
}

void cControlBoard::BOARD_CONTROL_VISIBLE_RAND_BUILD_BTN(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_VISIBLE_RAND_BUILD_BTN, BoardArgsNone{});
    resetControlFlags();
    if (m_pDiceBtn && m_pOddBtn && m_pEvenBtn) {
        // The magic build takes no odd/even choice, so both items are hidden and only the dice
        // button remains, with its press sent to pressRandBuildButton.
        m_pOddBtn->setVisible(false);
        m_pEvenBtn->setVisible(false);
        m_pDiceBtn->setEnabled(true);
        m_pDiceBtn->setMultiSceneOfFile(kControlDiceFile, "Roll_build", "Roll_s_build", "Roll_d_build");
        m_pDiceBtn->setTarget(this, &cControlBoard::pressRandBuildButton);
        loopNormal(m_pDiceBtn);
        fadeDiceMenuIn();
    }
    changeDiceGage(cControlMap::kDiceModeRandBuild);
}

void cControlBoard::BOARD_CONTROL_INVISIBLE_RAND_BUILD_BTN(int, CStateMachine* sender) { BOARD_INVISIBLE_DICE_BTN(0, sender); }

// Mode 0 is the normal gauge. An unknown mode, or a scene the file lacks, leaves speed and loop
// untouched.
void cControlBoard::changeDiceGage(int mode) {
    if (!m_pDiceGauge) return;
    const char* scene = mode == 0 ? "Gage" : mode == cControlMap::kDiceModeControl ? "Gage_tuto_bd"
                                     : mode == cControlMap::kDiceModeRandBuild   ? "Roll_in"
                                                                                  : nullptr;
    if (!scene || !m_pDiceGauge->setMultiSceneWithName(scene, false)) return;
    const bool build = mode == cControlMap::kDiceModeRandBuild;
    // The magic-build press is measured as elapsed time against a length in seconds, so its gauge
    // runs once at plain speed. The other gauges loop at the board's own speed, and their press is
    // read as a progress ratio.
    m_pDiceGauge->aniSetSpeed(build ? 1.0f : m_fGaugeSpeed);
    m_pDiceGauge->aniSetPlayLoop(!build);
}

void cControlBoard::callChangeDiceNormalGage(engine::Node*) { changeDiceGage(0); }

// ---- the presses ----

void cControlBoard::pressControlChangeDiceButton(engine::Ref*) {
    // All three buttons are disabled before anything is sent, so a second tap cannot throw again
    // and the choice cannot change after the throw.
    for (CCZqMenuItemSprite* button : {m_pDiceBtn, m_pEvenBtn, m_pOddBtn})
        if (button) button->setEnabled(false);
    int power = 0;
    if (m_pDiceGauge) {
        m_pDiceGauge->stopAnimation();
        // The power comes from how far the gauge had run when it was stopped. A hidden gauge
        // counts as ratio 0, and with no gauge at all the power is 0.
        power = DicePowerOfProgress(m_pDiceGauge->isVisible() ? m_pDiceGauge->aniGetProgressRatio() : 0.0f);
    }
    if (cControlMap* map = cControlMap::getMapProcess())
        map->SEND_NET_CONTROL_CHANGE_THROW_DICE_DONE(0, map, static_cast<float>(power), m_oddEven.choice);
}

void cControlBoard::pressControlChangeOddButton(engine::Ref*) { pressControlOddEven(false); }
void cControlBoard::pressControlChangeEvenButton(engine::Ref*) { pressControlOddEven(true); }

// The badge shows the turn player's uses left and total through the sprite file's own format,
// checked for exactly two integers; any other text shows as the file wrote it.
void cControlBoard::addControlCountBadge(CCZqMenuItemSprite* button, bool even) {
    if (!button) return;
    CCZqSpriteACT* badge = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kDiceBtnSprFile, even ? "Even_Count" : "Odd_Count");
    if (!badge) return;
    badge->aniMakeContentToPivot();
    // Without a turn player the badge is filled with 0 and 0.
    const cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (CCZqFont* text = badge->getControlAsCCZqFont(even ? "<text>even_count" : "<text>odd_count")) {
        std::string shown;
        if (SafeFormat::format(shown, text->getText().c_str(), "ii", player ? player->GetOddEvenRemain() : 0,
                               player ? player->GetOddEvenTotal() : 0))
            text->setText(shown.c_str());
    }
    button->addChild(badge, 0, tagDICE_COUNT_BADGE);
}

// Toggles one of the two choices. Pressing a free button turns it on, pressing it again turns it
// off, and pressing one while the other is on switches over by activating the other button, which
// runs this method a second time, nested, for its release. The flags in m_oddEven tell the two
// runs apart.
void cControlBoard::pressControlOddEven(bool even) {
    const bool scripted = scriptLayer();
    // Under a script layer a press counts only during the odd/even step, with the first control
    // set and the second not yet 1. Otherwise it is dropped before any state changes.
    if (scripted && (!g_pScriptSystem->getOddEvenStep() || g_pScriptSystem->GetCtrl(kScriptCtrlFirst) == 0 ||
                     g_pScriptSystem->GetCtrl(kScriptCtrlSecond) == 1))
        return;
    stDiceOddEven& state = m_oddEven;
    CCZqMenuItemSprite* mine = even ? m_pEvenBtn : m_pOddBtn;
    CCZqMenuItemSprite* other = even ? m_pOddBtn : m_pEvenBtn;
    const char* name = even ? "Even" : "Odd";
    const char* nameSelected = even ? "Even_s" : "Odd_s";
    // These are references into m_oddEven, not copies, so the nested run sees what the outer run
    // has just written.
    uint8_t& mineSelected = even ? state.evenSelected : state.oddSelected;
    const uint8_t& otherSelected = even ? state.oddSelected : state.evenSelected;

    // recordChoice is 0 only during the nested release. When switching from odd to even, choice
    // therefore stays 2 and is not overwritten with 1 by the odd button's run.
    if (state.recordChoice) state.choice = even ? 2 : 1;
    if (!state.counted) UseDiceOddEvenProcess(true);
    if (mineSelected) {
        changeButtonSelectSprite(mine, name, nameSelected, true);
        if (mine) mine->removeChildByTag(tagDICE_COUNT_BADGE);
        mineSelected = 0;
        // The use is withdrawn only when the last choice is released. On a switch the other choice
        // is already on, so the count stands.
        if (state.counted && !otherSelected) UseDiceOddEvenProcess(false);
        // The control dice comes back only when no choice is left on: while the other button is
        // turned on, this release runs inside its press and must not take its roll look away.
        if (!otherSelected) controlDiceLook(m_pDiceBtn);
    } else {
        if (m_pDiceBtn) {
            if (even)
                m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "even_roll", "even_roll_s", "even_roll_d");
            else
                m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "odd_roll", "odd_roll_s", "odd_roll_d");
            loopNormal(m_pDiceBtn);
        }
        if (other) other->removeChildByTag(tagDICE_COUNT_BADGE);
        changeButtonSelectSprite(mine, nameSelected, name, true);
        addControlCountBadge(mine, even);
        // This must be set before other->activate() below. The nested run reads it as
        // otherSelected, and with 0 there it would withdraw the use and put back the plain control
        // dice look.
        mineSelected = 1;
        if (otherSelected && other) {
            state.recordChoice = 0;
            // The released button's pictures are swapped here before it is activated; the nested
            // run then swaps them as part of its ordinary release.
            changeButtonSelectSprite(other, even ? "Odd" : "Even", even ? "Odd_s" : "Even_s", true);
            other->activate();
            state.recordChoice = 1;
        }
        if (scripted) {
            // Set only after the nested release. If it were set earlier, the guard at the top
            // would drop the nested run and leave both choices selected.
            g_pScriptSystem->SetCtrl(kScriptCtrlSecond, 1);
            if (mine) mine->setEnabled(false);
        }
    }
    // Redrawn after a release as well, where it only clears the marks. On a switch the nested run
    // clears first and the outer run then marks the new squares.
    renderOddBlocksControlMap(even);
    if (cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn())
        cNet::sharedClass()->SendCS_USE_DICE_FUNC(player->GetUserInfo()->UNum, player->GetPlayerNum(), state.choice);
}

// ---- the squares the choice reaches ----

std::vector<int> cControlBoard::oddEvenControlTargets(bool even, int start, bool gate, int link, int count) {
    // On 32 squares, odd from square 30 gives 31, 1, 3, 5, 7, 9. From a gate with link 10, even
    // starts at offset 1 and gives 11, 13, ..., 21. The link counts squares from 1, so it is
    // already one ahead of the index, which is why the offsets drop by one.
    std::vector<int> squares;
    if (count <= 0) return squares;
    const int base = gate ? link : start;
    const int first = (even ? 2 : 1) - (gate ? 1 : 0);
    // There are six offsets in each case. The double modulo keeps the index within 0 to count - 1
    // even for a negative base.
    for (int offset = first; offset <= first + 10; offset += 2) squares.push_back(((base + offset) % count + count) % count);
    return squares;
}

void cControlBoard::renderOddBlocksControlMap(bool even) {
    // -1 means no base is set, for instance after throwControlChangeDiceEnd has used it up; the
    // marks on the squares are then left as they are.
    if (iForceMoveBasePos == -1) return;
    const int count = squareCount();
    // All squares are cleared first, because the odd and even sets differ and the old marks would
    // otherwise stay beside the new ones.
    for (int i = 0; i < count; ++i)
        if (CObjectBlock* square = squareOf(i)) square->BLOCK_EFFECT_ODD_EVEN(0, this, false);
    const bool selected = even ? m_oddEven.evenSelected != 0 : m_oddEven.oddSelected != 0;
    if (!selected) return;
    const int start = iForceMoveBasePos;
    CObjectBlock* from = squareOf(start);
    const bool gate = isGateSquare(start);
    const int link = from ? from->getStructInfo().iGateBlock : 0;
    for (int square : oddEvenControlTargets(even, start, gate, link, count))
        if (CObjectBlock* target = squareOf(square)) target->BLOCK_EFFECT_ODD_EVEN(0, this, true);
}

// ---- the control dice ----

void cControlBoard::BOARD_CONTROL_CHANGE_DICE_THROW(int, CStateMachine*, const stSC_ATTACK_THROW_DICE_DONE& record) {
    // The dice are kept in members because the later steps, the number shown at the end of the
    // throw and the closing effect, run after this record is gone.
    m_nFirstDice = record.iThrowDiceNum[0];
    m_nSecondDice = record.iThrowDiceNum[1];
    m_bCardDice = record.applyAbilityDiceGage != 0;
    throwDice(helper()->GetPNum_ByServPN(record.iSvrPNum), static_cast<DiceEndStep>(&cControlBoard::throwControlChangeDiceEnd));
    // The arrival numbers stay for two more seconds, so that forceMoveArrivalPositionEffect can
    // still find their layer when the dice come to rest within that time.
    BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION(kArrivalOffMs, this, false, 0);
    if (m_pDiceBtn) m_pDiceBtn->unselected();
}

void cControlBoard::throwControlChangeDiceEnd(engine::Node*) {
    const int total = m_nFirstDice + m_nSecondDice;
    removeChildByTag(tagDICE_NUMBER);
    if (CCZqSpriteACT* number = diceNumber(m_bCardDice ? "number_1_card" : "number_1", total)) {
        number->setPosition(kDiceNumberAt);
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
    }
    // Posted before the early return below, so the throw is closed even when no base square is
    // set.
    BOARD_CONTROL_CHANGE_DICE_THROW_DONE(kDiceDoneMs, this);
    const int count = squareCount();
    if (iForceMoveBasePos == -1 || count <= 0) return;
    // On 32 squares, base 28 with total 7 gives 35, which wraps to square 3.
    const int target = ((iForceMoveBasePos + total) % count + count) % count;
    // The base serves for one throw. It is cleared only after the target has been worked out from
    // it.
    iForceMoveBasePos = -1;
    forceMoveArrivalPositionEffect(target, total);
    if (CObjectBlock* square = squareOf(target))
        square->runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(kStickDelaySeconds),
            engine::CallFuncN::create(this, &cControlBoard::changeModeTargetBlockEffect)));
}

void cControlBoard::BOARD_CONTROL_CHANGE_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_CHANGE_DICE_THROW_DONE, BoardArgsNone{});
    onChangeDiceThrowDone();
}

void cControlBoard::onChangeDiceThrowDone() {
    removeChildByTag(tagDICE_NUMBER);
    // The hiding of the buttons and the report to the map process both wait for the closing
    // effect. If it is missing, the length stays 0 and both go ahead without waiting.
    int lengthMs = 0;
    if (CCZqSpriteACT* end = diceNumber(m_bCardDice ? "end_1_card" : "end_1", m_nFirstDice + m_nSecondDice)) {
        end->setPosition(kDiceNumberAt);
        end->playAnimationVisible(true, false);
        addChild(end, ZORDER_DICE_NUMBER);
        lengthMs = static_cast<int>(end->aniGetLength() * 1000);
    }
    removeChildByTag(tagDICE_FIRST);
    removeChildByTag(tagDICE_SECOND);
    BOARD_INVISIBLE_DICE_BTN(lengthMs, this);
    if (cControlMap* map = cControlMap::getMapProcess()) map->SEND_NET_CONTROL_CHANGE_DONE_THROW_DONE(lengthMs, this);
}

// ---- the forced move's range and arrival ----

bool cControlBoard::checkForceMoveRange(int start, int target, int range) {
    return checkForceMoveRange(start, target, range, squareCount());
}

// Looks both ways round the board, and the start square itself is in range. On 32 squares from 30
// with range 4, square 2 is reached forwards and 26 backwards. The k < count limit ends the search
// after one lap when the range is larger than the board.
bool cControlBoard::checkForceMoveRange(int start, int target, int range, int count) {
    if (target == start) return true;
    if (count <= 0) return false;
    for (int k = 1; k <= range && k < count; ++k)
        if ((start + k) % count == target || ((start - k) % count + count) % count == target) return true;
    return false;
}

int cControlBoard::arrivalLayer(int base, int total, int count) {
    // Layers count from 1 to n, so a sum equal to n is kept: on 32 squares, 28 + 4 stays 32, the
    // layer of square 0, while 28 + 7 becomes 3. Only one lap is corrected, so base and total
    // together must not go further than that.
    int k = base + total;
    if (count <= 0) return k;
    if (k > count) k -= count;
    else if (k <= 0) k += count;
    return k;
}

void cControlBoard::BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION(int delayMs, CStateMachine* sender, bool show, int base) {
    if (delayMs >= 1)
        return post(delayMs, sender, TEL_CONTROL_FORCE_MOVE_ARRIVAL_POSITION, controlboard::ArgsArrivalPosition{show ? 1 : 0, base});
    // The old layer is removed in both cases, so a call with show false is simply the removal, and
    // a repeated show does not stack two layers.
    removeChildByTag(tagARRIVAL_NUMBERS);
    if (!show) return;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUIForIngame(kArrivalFile, "num_info");
    if (!layer) return;
    addChild(layer, ZORDER_ARRIVAL_NUMBERS, tagARRIVAL_NUMBERS);
    if (CObjectBlock* from = squareOf(base))
        if (from->getStructInfo().iGateBlock != 0) base = from->getStructInfo().iGateBlock - 1;
    const int count = squareCount();
    // Two dice give at least 2, so the totals start there. A total whose layer is absent from the
    // file is skipped and the rest are still shown.
    for (int total = 2; total <= kReachableTotals; ++total) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>num_%d", arrivalLayer(base, total, count));
        engine::Node* holder = layer->getControl(name);
        CCZqSpriteACT* number = holder ? CCZqSpriteACT::spriteMultiSceneWithFile(kArrivalFile, "dice_num") : nullptr;
        if (!number) continue;
        char scene[32];
        std::snprintf(scene, sizeof scene, "<scene>%d", total);
        number->setSceneWithName(scene, true);
        number->aniSetPlayLoop(true);
        holder->addChild(number, ZORDER_ARRIVAL_NUMBERS, total);
    }
}

// Swaps the looping number on the reached square for its arrival effect. It needs the layer put up
// by BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION and does nothing once that has been removed.
void cControlBoard::forceMoveArrivalPositionEffect(int square, int total) {
    auto* layer = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagARRIVAL_NUMBERS));
    if (!layer) return;
    char name[32];
    // Square 0 has the last layer, the same rule as in arrivalLayer: on 32 squares it is "num_32".
    std::snprintf(name, sizeof name, "<layer>num_%d", square == 0 ? squareCount() : square);
    engine::Node* holder = layer->getControl(name);
    if (!holder) return;
    holder->removeAllChildren();
    char scene[16];
    // These scene names have two digits, so total 7 is looked up as "07".
    std::snprintf(scene, sizeof scene, "%02d", total);
    if (CCZqUILayerEx* number = CCZqUILayerEx::simpleUIForIngame(kArrivalFile, scene)) holder->addChild(number, 0, total);
}

void cControlBoard::BOARD_CONTROL_FORCE_MOVE_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int on, int pnum) {
    if (delayMs >= 1) {
        return post(delayMs, sender, TEL_CONTROL_FORCE_MOVE_ARRIVAL_MARK, controlboard::ArgsArrivalMark{square, on, pnum});
    }
    showForceMoveArrivalMark(square, on);
}

void cControlBoard::showForceMoveArrivalMark(int square, int on) {
    // There is one stick mark at a time. It is removed before the checks, so on = 0, a cleared
    // bForceMoveMark or an invalid square all take the old mark away.
    removeChildByTag(tagSTICK_MARK);
    CObjectBlock* block = squareOf(square);
    if (on < 1 || !bForceMoveMark || !block) return;
    CCZqSpriteACT* stick = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Stick_1");
    if (!stick) return;
    const engine::Vec2 at = block->getBlockPositionByPlayer();
    stick->setPosition(at);
    stick->playAnimationVisible(true, false);
    // The second scene is chained behind the first and loops, so the mark stays on the square
    // until it is removed by its tag. Without that scene the first one is shown alone.
    if (CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Stick_2")) {
        loop->setPosition(at);
        loop->setVolatilize(false);
        loop->aniSetPlayLoop(true);
        stick->addNextSpr(loop, nullptr, 0);
    }
    // The depth comes from the square, so the mark is sorted at the level of the pieces standing
    // there.
    addChild(stick, block->getPlayerZorder(), tagSTICK_MARK);
}

void cControlBoard::changeModeTargetBlockEffect(engine::Node* square) {
    // Called by the delayed action on the target square. The mark appears only if bForceMoveMark
    // is still set at that time, as showForceMoveArrivalMark checks it then.
    if (auto* block = dynamic_cast<CObjectBlock*>(square)) showForceMoveArrivalMark(block->getBlockIndex(), 1);
}
