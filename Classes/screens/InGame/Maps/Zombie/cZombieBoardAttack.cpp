// The zombie board's attack dice: the power of the stopped gauge, the two queues, the attack
// bonus of the power plants and buildings, the kill preview of an attack turn, and the throw
// whose end sends the attack acknowledgement.
#include <algorithm>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Board/BoardTelegrams.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieEnemy.h"
#include "cZombieBlock.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "client/cNet.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"

using namespace skillmsg;

namespace {
// The first three are keys for GetOptionData. An unset or non-positive option gives way to the
// fallbacks in the getters below: 2 for a pair, 3 for three alike, 0 for the critical damage.
constexpr int kOptionSameTwo = 162, kOptionSameThree = 163, kOptionCritical = 152;
constexpr int kThrowDoneDelayMs = 1000;
constexpr int kStepMs = 1000;
constexpr int kHitDelayExtraMs = 2000;
// The tutorial's two controls over the choice buttons.
constexpr int kScriptCtrlFirst = 300, kScriptCtrlSecond = 302;
// The dice number stands where the base board shows it.
const engine::Vec2 kNumberAt(105.0f, 825.0f);

// The scene base + first + second - 1 of the dice-number file (doubles are sums here), or -1.
int sumScene(CCZqSprite* numbers, const char* base, int first, int second) {
    // -1 covers both a missing sprite and an unknown scene name, so callers test only for scene >=
    // 0. A throw of 1 and 1 gives at + 1, and 6 and 6 gives at + 11, so the file has to keep the
    // scenes of one base in a row, ordered by sum.
    if (!numbers) return -1;
    const int at = numbers->getSceneNo(base);
    return at < 0 ? -1 : at + first + second - 1;
}

// Zero and negative values count as not set, so an option of 0 cannot switch a multiplier off; it
// brings the fallback back.
int optionOr(int key, int fallback) {
    const int64_t value = cGlobal::sharedClass()->GetOptionData(key);
    return value > 0 ? static_cast<int>(value) : fallback;
}

// Counts how many other entries share the value of the best matched one, so the result is 0, 1 or
// 2: {7,5,9} gives 0, {7,7,5} gives 1 and {7,7,7} gives 2. Empty slots hold 0 and are skipped,
// otherwise two empty slots would pass for a pair.
int equalCount(const int queue[3]) {
    int best = 0;
    for (int i = 0; i < 3; ++i) {
        if (queue[i] == 0) continue;
        int same = 0;
        for (int j = 0; j < 3; ++j) same += (j != i && queue[j] == queue[i]) ? 1 : 0;
        best = std::max(best, same);
    }
    return best;
}
}  // namespace

int cZombieBoard::sameTwoMultiplier() { return optionOr(kOptionSameTwo, 2); }
int cZombieBoard::sameThreeMultiplier() { return optionOr(kOptionSameThree, 3); }
int cZombieBoard::criticalAttackDamage() { return optionOr(kOptionCritical, 0); }

int cZombieBoard::attackPower(float ratio, bool hasGauge) {
    if (!hasGauge) return 0;
    const int a = static_cast<int>(ratio * 100.0f) % 100;
    return a > 50 ? (100 - a) * 2 : std::max(1, a * 2);
}

void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverPnum) {
    // A positive delay only posts the step as a telegram and touches nothing yet. The other BOARD_
    // steps with a delay follow the same pattern, so state read below this line is the state at
    // the time the step really runs.
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN, int32_t{serverPnum});
    // The flag goes up after the clear, and before the early return, because a press stores its
    // choice only while recordChoice is set.
    m_oddEven.clear();
    m_oddEven.recordChoice = 1;
    if (!m_pDiceBtn || !m_pOddBtn || !m_pEvenBtn) return;
    m_pOddBtn->removeChildByTag(tagDICE_COUNT_BADGE);
    m_pEvenBtn->removeChildByTag(tagDICE_COUNT_BADGE);
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(serverPnum);
    if (player && player->GetOddEvenRemain() > 0) setEnableOddEvenButton(true);
    setEnableOddEvenBuySprite(m_pOddBtn, m_pEvenBtn, static_cast<OddEvenPress>(&cZombieBoard::pressAttackOddButton),
                              static_cast<OddEvenPress>(&cZombieBoard::pressAttackEvenButton), kDiceBtnSprFile);
    m_pDiceBtn->setEnabled(true);
    armAttackRollButton();
    if (m_pDiceMenu) {
        m_pDiceMenu->stopAllActions();
        m_pDiceMenu->runAction(CCZqRecurseFadeTo::actionWithDuration(0.4f, 255, false, false));
    }
}

// Gives the roll button its plain attack look and routes its press to pressAttackDiceButton. It is
// also the way back from the odd or even roll pictures once neither choice is selected.
void cZombieBoard::armAttackRollButton() {
    if (!m_pDiceBtn) return;
    m_pDiceBtn->setMultiSceneOfFile(kAttackBtnFile, "Roll_Conquer", "Roll_s_Conquer", "Roll_d_Conquer");
    m_pDiceBtn->setTarget(this, static_cast<OddEvenPress>(&cZombieBoard::pressAttackDiceButton));
    if (CCZqSprite* normal = m_pDiceBtn->getNormalSprite()) normal->aniSetPlayLoop(true);
}

void cZombieBoard::pressAttackOddButton(engine::Ref*) { pressAttackOddEven(false); }
void cZombieBoard::pressAttackEvenButton(engine::Ref*) { pressAttackOddEven(true); }

// Shared body of both choice buttons. The references mineSelected and otherSelected let one path
// serve either side, and a second press on a selected button takes the selection back.
void cZombieBoard::pressAttackOddEven(bool even) {
    const bool scripted = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
    // Under a script layer a press counts only during the odd/even step, with the first control
    // non-zero and the second not yet 1. The first accepted selection sets the second control to 1
    // below, so later presses end here.
    if (scripted && (!g_pScriptSystem->getOddEvenStep() || g_pScriptSystem->GetCtrl(kScriptCtrlFirst) == 0 ||
                     g_pScriptSystem->GetCtrl(kScriptCtrlSecond) == 1))
        return;
    CCZqMenuItemSprite* mine = even ? m_pEvenBtn : m_pOddBtn;
    CCZqMenuItemSprite* other = even ? m_pOddBtn : m_pEvenBtn;
    const char* name = even ? "Even" : "Odd";
    const char* nameSelected = even ? "Even_s" : "Odd_s";
    uint8_t& mineSelected = even ? m_oddEven.evenSelected : m_oddEven.oddSelected;
    uint8_t& otherSelected = even ? m_oddEven.oddSelected : m_oddEven.evenSelected;
    // The choice is 1 for odd and 2 for even. It is stored before any nested press, so the message
    // sent from inside that press already carries the new choice.
    if (m_oddEven.recordChoice) m_oddEven.choice = even ? 2 : 1;
    if (!m_oddEven.counted) UseDiceOddEvenProcess(true);
    if (mineSelected) {
        changeButtonSelectSprite(mine, name, nameSelected, true);
        if (mine) mine->removeChildByTag(tagDICE_COUNT_BADGE);
        mineSelected = 0;
        // The use is given back only when no selection remains. During a switch the newly pressed
        // side is already marked selected, so the nested press neither gives the use back nor puts
        // the plain roll look over the new odd or even one.
        if (m_oddEven.counted && !otherSelected) UseDiceOddEvenProcess(false);
        if (!otherSelected) armAttackRollButton();
    } else {
        if (m_pDiceBtn) {
            if (even) m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "even_roll", "even_roll_s", "even_roll_d");
            else m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "odd_roll", "odd_roll_s", "odd_roll_d");
            if (CCZqSprite* normal = m_pDiceBtn->getNormalSprite()) normal->aniSetPlayLoop(true);
        }
        if (other) other->removeChildByTag(tagDICE_COUNT_BADGE);
        changeButtonSelectSprite(mine, nameSelected, name, true);
        addOddEvenCountBadge(mine, even, helper()->GetMyControlPlayerInfoByNowTurn());
        // This has to be set before the other button is activated below, since the nested press
        // sees it as its otherSelected and decides by it whether this is a switch or a real
        // deselection.
        mineSelected = 1;
        if (otherSelected && other) {
            // The other button lets go through its own press, which must not change the choice.
            m_oddEven.recordChoice = 0;
            changeButtonSelectSprite(other, even ? "Odd" : "Even", even ? "Odd_s" : "Even_s", true);
            other->activate();
            m_oddEven.recordChoice = 1;
        }
        if (scripted) {
            // Set only after the nested press has run; earlier, the guard at the top would turn
            // that press away and leave both sides selected.
            g_pScriptSystem->SetCtrl(kScriptCtrlSecond, 1);
            if (mine) mine->setEnabled(false);
        }
    }
    if (cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn())
        cNet::sharedClass()->SendCS_USE_DICE_FUNC(player->GetUserInfo()->UNum, player->GetPlayerNum(), m_oddEven.choice);
}

void cZombieBoard::pressAttackDiceButton(engine::Ref*) {
    // All three buttons are disabled first, so no second roll or late change of choice comes in
    // through them while the throw is under way.
    for (CCZqMenuItemSprite* button : {m_pDiceBtn, m_pEvenBtn, m_pOddBtn})
        if (button) button->setEnabled(false);
    CCZqSprite* gauge = m_pCurDiceGauge ? m_pCurDiceGauge : m_pDiceGauge;
    float ratio = 0;
    if (gauge) {
        // The gauge is stopped before its ratio is read, so the power belongs to the picture the
        // player sees. A hidden gauge counts as ratio 0 and still gives power 1.
        gauge->stopAnimation();
        ratio = gauge->isVisible() ? gauge->aniGetProgressRatio() : 0.0f;
    }
    if (cZombieMap* map = cZombieMap::getMapProcess())
        map->SEND_NET_ATTACK_DONE_THROW(0, this, attackPower(ratio, gauge != nullptr), m_oddEven.choice);
}

// Fills the first empty slot, and once all three are taken replaces the third: {7,7,5} with 9
// becomes {7,7,9}. The first two entries stay until BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE
// copies the server's queue over the local one.
void cZombieBoard::pushLocalQueue(int sum) {
    const int at = m_localQueue[0] == 0 ? 0 : m_localQueue[1] == 0 ? 1 : 2;
    m_localQueue[at] = sum;
}

int cZombieBoard::getZombiekingAttackWeakInfo() const { return equalCount(m_localQueue); }

// A trial on a copy, so that a full local queue is never changed by a preview.
int cZombieBoard::getZombiekingAttackPreviewWeakInfo(int sum) const {
    // The sum takes the third place even when the second is empty. Matching ignores order and
    // zeros, so {7,0,7} counts as the same pair that a real push to {7,7,0} would make.
    int trial[3] = {m_localQueue[0], m_localQueue[1], sum};
    return equalCount(trial);
}

int cZombieBoard::sameDiceCount(int value) const {
    return static_cast<int>(std::count(m_localQueue, m_localQueue + 3, value));
}

int cZombieBoard::getTotalAddDamage() const { return m_localQueue[0] + m_localQueue[1] + m_localQueue[2]; }

// Bonus of one owned square. Despite the name, the total adds the value to the damage as it stands
// and not as a percentage. Unowned squares and missing data give 0.
int cZombieBoard::getZombieKingAttackRisePercent(int square) const {
    const CRgnInfo* rules = cGlobal::sharedClass()->getRgnInfo();
    CObjectBlock* block = squareOf(square);
    if (!rules || !CInGameData::getMapData() || !onMap(square) || !block) return 0;
    const stSTRUCT_INFO& info = block->getStructInfo();
    if (!info.bOwnerFlag) return 0;
    const int type = block->getRgnType();
    if (type == PosType_Tour) return rules->GetZombiAttackMulti(true, 1);
    if (type == PosType_Beach) {
        // The toll count picks the level and is capped at 3, so a count of 5 is looked up as 3.
        const int level = info.iPayTollCnt;
        return rules->GetZombiAttackMulti(false, std::min(level, 3));
    }
    // Only cells 1 to 4 count as buildings; cell 0 is left out.
    int built = 0;
    for (int cell = 1; cell <= 4; ++cell) built += info.stStruct[cell] == 1 ? 1 : 0;
    return rules->GetZombiPlusDamage(built);
}

// Adds up the bonuses of the squares this server player owns. It also writes that sum to the
// player's HUD, so a mere query, such as one from the kill preview, refreshes the display too.
int cZombieBoard::getZombieKingAttackTotalRiseDamage(int serverPnum, bool noCritical) {
    int sum = 0;
    for (int square = 0; square < squareCount(); ++square) {
        CObjectBlock* block = squareOf(square);
        if (!block) continue;
        const int owner = block->getStructInfo().OwnerServPNum;
        if (owner == serverPnum) sum += getZombieKingAttackRisePercent(square);
    }
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (slot >= 0 && slot <= 3)
        if (CUIHud* hud = getUIHud(slot)) hud->setZombieKingAttackDamage(sum);
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    // The critical value comes in after the HUD was written, so the HUD shows the land bonus
    // alone. noCritical keeps it out when the server has already supplied a critical damage.
    if (!noCritical && king && king->getState() == CZombieEnemy::kDashReady) sum += criticalAttackDamage();
    return sum;
}

// Tells whether a throw of this sum would kill and how: 0 for no kill, 1 for a plain one, 2 with a
// pair, 3 with three alike. With {6,4,0}, a sum of 6 and a pair multiplier of 2, the damage is 16
// * 2 = 32 plus the bonus, enough for a king with 32 HP or less.
int cZombieBoard::getZombiekingHuntPreview(int serverPnum, int sum) {
    const int k = getZombiekingAttackPreviewWeakInfo(sum);
    const int multiplier = k == 1 ? sameTwoMultiplier() : k == 2 ? sameThreeMultiplier() : 1;
    const int damage =
        (m_localQueue[0] + m_localQueue[1] + sum) * multiplier + getZombieKingAttackTotalRiseDamage(serverPnum, false);
    return damage < m_kingHp ? 0 : k + 1;
}

cZombieBoard::KillPreview cZombieBoard::killPreview(int serverPnum) {
    int v[13] = {};
    for (int s = 1; s <= 12; ++s) v[s] = getZombiekingHuntPreview(serverPnum, s);
    KillPreview p;
    // Running downwards leaves the lowest matching sum in single and triple. For pairs the first
    // hit, the highest sum, stays in pairA while pairB moves on to lower ones: kills on 9 and 6
    // end as pairA 9 and pairB 6.
    for (int s = 12; s >= 2; --s) {
        if (v[s] == 1) p.single = s;
        if (v[s] == 2) {
            if (p.pairs == 0) p.pairA = s;
            else p.pairB = s;
            ++p.pairs;
        }
        if (v[s] == 3) p.triple = s;
        p.best = std::max(p.best, v[s]);
    }
    // Follows the unbroken run of killing sums down from 12. If 9 to 12 kill and 8 does not,
    // allKill becomes 9, meaning 9 or more. If 12 itself does not kill there is no such run.
    if (v[12] != 0) {
        int s = 12;
        while (s > 1 && v[s - 1] != 0) --s;
        p.allKill = s;
    }
    if (p.triple != 0) p.pairs = p.pairA = p.pairB = 0;
    return p;
}

void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_DICE_THROW(int delayMs, CStateMachine* sender,
                                                     const zombie::SScZombikingAttack& m) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_DICE_THROW, m);
    // The sum joins the local queue before the dice roll, so the result steps that follow already
    // count it as an entry.
    pushLocalQueue(m.iThrowDiceNum[0] + m.iThrowDiceNum[1]);
    m_criticalDamage = m.iCriticalDamage;
    throwAttackDiceOnly(m);
    if (m_pDiceBtn) m_pDiceBtn->unselected();
}

// Stores what the end of the roll needs, since throwAttackDiceEnd receives only a node. m_attacker
// stays a server number here; only throwDice gets the converted slot.
void cZombieBoard::throwAttackDiceOnly(const zombie::SScZombikingAttack& m) {
    m_nFirstDice = m.iThrowDiceNum[0];
    m_nSecondDice = m.iThrowDiceNum[1];
    m_bCardDice = m.applyAbilityDiceGage != 0;
    m_attacker = m.iSrvPNum;
    m_dashCancel = m.bIsDashCancel != 0;
    throwDice(helper()->GetPNum_ByServPN(m.iSrvPNum), static_cast<DiceEndStep>(&cZombieBoard::throwAttackDiceEnd));
}

void cZombieBoard::throwAttackDiceEnd(engine::Node*) {
    removeChildByTag(tagDICE_NUMBER);
    CCZqSpriteACT* number = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    const int scene = sumScene(number, m_bCardDice ? "number_1_card" : "number_1", m_nFirstDice, m_nSecondDice);
    if (number && scene >= 0 && number->setScene(scene, true)) {
        number->setPosition(kNumberAt);
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
    }
    BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(kThrowDoneDelayMs, this);
}

// Lays out the whole result as a timeline. t is the running start time in ms; steps that take &t
// move it on, and the calls that share a t start together. The order of these calls is therefore
// the order on screen.
void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_DICE_THROW_DONE, BoardArgsNone{});
    removeChildByTag(tagDICE_NUMBER);
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (!map || !king) return;
    CCZqSpriteACT* end = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    const char* base = m_bCardDice ? "end_1_card" : "end_1";
    const int scene = sumScene(end, base, m_nFirstDice, m_nSecondDice);
    if (end && scene >= 0 && end->setScene(scene, true)) {
        end->setPosition(kNumberAt);
        end->setVolatilize(true);
        end->playAnimationVisible(true, false);
        addChild(end, ZORDER_DICE_NUMBER);
        removeChildByTag(tagDICE_FIRST);
        removeChildByTag(tagDICE_SECOND);
        int t = static_cast<int>(end->aniGetLength() * 1000.0f);
        BOARD_INVISIBLE_DICE_BTN(t, this);
        BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(t, this, &t);
        // Read now, while m_criticalDamage and m_attacker still belong to this throw; the later
        // steps clear both.
        const int bonus = attackBonus();
        // m is the moment the line attack starts, while t goes on to the closing panel. With a
        // multiple attack and no bonus the panel closes 2000 ms after m, otherwise 1000 ms after
        // it.
        int m = t;
        if (m_attackGrade > 3) {
            BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(t, this, m_attackGrade, &t);
            m = t;
            t += kStepMs;
        }
        if (bonus > 0) {
            BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(t, this, m_attackGrade, bonus, &t);
            m = t;
        }
        t += kStepMs;
        BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_RESULT(t, this, nullptr);
        BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(t, this);
        king->ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT_DELETE(m, this);
        BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(m, this, king->getCurBlock(), m_attackGrade, &t);
        BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE(t, this, nullptr);
        BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_DELETE(t, this);
        BOARD_UPDATE_ZOMBIEKING_HP(t, this, king->getPendingHp(), false, false, false);
        // A cancelled dash clears its paths in either case, but the king goes back to idle only if
        // HP is left, so that idle does not compete with the death started below.
        if (m_dashCancel) {
            if (king->getPendingHp() > 0) king->ZOMBIE_ENEMY_ACTIVITY_IDLE(t, this);
            cZombieBlock::deleteEveryDashPath(t, this, king->getDashKind(), king->getReverse());
        }
        // Death gets &t, so the acknowledgement after it is timed by whatever t the death step
        // leaves.
        if (king->getPendingHp() <= 0) king->ZOMBIE_ENEMY_ACTIVITY_DIE(t, this, &t);
        map->SEND_NET_ATTACK_DONE_THROW_DONE(t, this);
    }
    resetAttackOddEven();
}

// The critical damage the server gave, plus the attacker's bonus (without the king's own critical
// value when the server gave one).
int cZombieBoard::attackBonus() {
    int bonus = m_criticalDamage;
    // m_attacker is -1 once the closing panel has run, and then only the server's critical damage
    // remains.
    if (m_attacker >= 0 && m_attacker <= 3) bonus += getZombieKingAttackTotalRiseDamage(m_attacker, m_criticalDamage > 0);
    return bonus;
}

// Works out when the hit shows on the HUD from the lengths of the same pictures the throw's result
// plays. It reads the grade, attacker and critical damage of the current throw, so it has to run
// before the result steps clear them.
int cZombieBoard::GetZombieKingAttackHudUIUpdateDelay() {
    CCZqSpriteACT* end = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    const int scene = sumScene(end, m_bCardDice ? "end_1_card" : "end_1", m_nFirstDice, m_nSecondDice);
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    CObjectBlock* square = king ? squareOf(king->getCurBlock()) : nullptr;
    if (!end || scene < 0 || !end->setScene(scene, true) || !king || !square) return 0;
    const std::string lineScene = lineAttackScene(king->getCurBlock(), m_attackGrade);
    CCZqSpriteACT* line = CCZqSpriteACT::spriteMultiSceneWithFile(kLineAttackFile, lineScene.c_str());
    if (!line) return 0;
    const int c = static_cast<int>(end->aniGetLength() * 1000.0f);
    // r is the start of the line attack and g the start of the bonus text. With c = 1200, grade 4
    // and a sign delay of 500, r is 1700 and g 2700; a bonus whose texts last 800 and 700 moves g
    // to 4200 and r to 5200.
    int r = c, g = c;
    if (m_attackGrade == 4 || m_attackGrade == 5) {
        const char* times = m_attackGrade == 4 ? "x2" : "x3";
        CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, times);
        r = c + (sign ? static_cast<int>(sign->getScriptDelay(times, "damagefont") * 1000.0f) : 0);
    }
    if (m_attackGrade >= 4) g = r + kStepMs;
    if (attackBonus() > 0) {
        CCZqSpriteACT* text = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelFile, "power_plant_text");
        if (!text) return 0;
        CCZqSpriteACT* total = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelFile, "EFT_num_bonus_attack");
        g += static_cast<int>(text->aniGetLength() * 1000.0f) + (total ? static_cast<int>(total->aniGetLength() * 1000.0f) : 0);
        r = g + kStepMs;
    }
    return r + static_cast<int>(line->getScriptDelay(lineScene.c_str(), "InsideOutMoney") * 1000.0f) + kHitDelayExtraMs;
}
