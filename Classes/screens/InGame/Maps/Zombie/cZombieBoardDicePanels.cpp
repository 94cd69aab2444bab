// The zombie board's attack-dice panels: the queue on the dice-info panel, the attack panel of
// an attack turn and its idle looks, the kill preview, and the steps of a throw's result (the
// sums counted, the multiple attack, the power-plant bonus, the closing panel and the queue's
// hand-over to the server's values).
#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cZombieBoard.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

using namespace skillmsg;

namespace {

#pragma pack(push, 1)
// Payload of the panel telegrams that carry arguments. Steps with a single argument put it in
// first and send 0 as second, so one layout serves them all and onPanelMessage can read each into
// the same struct.
struct PanelArgs {
    int32_t first, second;
};
#pragma pack(pop)
static_assert(sizeof(PanelArgs) == 8, "two ints");

int msOf(float seconds) { return static_cast<int>(seconds * 1000.0f); }

// The length in ms of a multi-scene of a file, -1 when it cannot be made.
int lengthOf(const char* file, const char* scene) {
    // The sprite is made only to be measured and is never added to the board. Callers either clamp
    // the -1 to 0 or leave their time unchanged.
    CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    return probe ? msOf(probe->aniGetLength()) : -1;
}

// Builds a control or scene name from a format with exactly one int. Names of more than 47
// characters would be cut off by snprintf.
std::string named(const char* format, int value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A missing panel, a missing control and a control of another type all end as nullptr, so callers
// need one test only.
CCZqSprite* spriteControl(CCZqPopupX* panel, const std::string& name) {
    return panel ? dynamic_cast<CCZqSprite*>(panel->getControlX(name.c_str())) : nullptr;
}

void showTotalNumber(CCZqPopupX* panel, int total) {
    auto* number = panel ? dynamic_cast<cImgNumber*>(panel->getControlX("<_imgNum>total_num")) : nullptr;
    if (number) number->SetText(std::to_string(total).c_str(), false);
}

// A sprite control showing a scene of its own file, or hidden when the name is empty.
void showControlScene(CCZqSprite* control, const std::string& scene) {
    if (!control) return;
    control->setVisible(!scene.empty());
    if (!scene.empty()) control->setMultiSceneWithName(scene.c_str(), true);
}

}  // namespace

// Grade 4 stands for a pair and 5 for three alike; other grades leave the damage as it is. The
// multipliers come from the option data, with 2 and 3 as fallbacks.
int cZombieBoard::multiplierOfGrade(int grade) {
    return grade == 4 ? sameTwoMultiplier() : grade == 5 ? sameThreeMultiplier() : 1;
}

// Makes a panel, starts its art and hangs it on the board under the given tag. The result may be
// nullptr, which showQueueNumbers and showTotalNumber accept. It does not remove an older panel
// with the same tag; callers do that first.
CCZqPopupX* cZombieBoard::addPanel(const char* file, const char* scene, bool loop, int order, int tag) {
    CCZqPopupX* panel = CCZqPopupX::simplePopup(false, file, scene, false);
    if (!panel) return nullptr;
    // The panels only show: touches go on to the board under them.
    panel->setTouchEnabled(false);
    if (CCZqSprite* art = panel->GetMainSpr()) {
        art->aniSetPlayLoop(loop);
        art->playAnimation();
    }
    addChild(panel, order, tag);
    return panel;
}

// Both ends are included, and so is every tag whose value lies between them. The numeric order of
// the tag constants therefore decides what a call clears.
void cZombieBoard::removePanels(int firstTag, int lastTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) removeChildByTag(tag);
}

// Draws a queue into a panel's three slots. With markNext the first empty slot gets the looping
// Num_ani: {7,0,0} shows 7, then the marker, then nothing. A full queue has no marker, as next
// stays -1.
void cZombieBoard::showQueueNumbers(CCZqPopupX* panel, const char* slotFmt, const int queue[3], const char* sceneFmt,
                                    bool play, bool markNext) {
    if (!panel) return;
    int next = -1;
    for (int i = 0; i < 3; ++i)
        if (queue[i] <= 0) {
            next = i;
            break;
        }
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = panel->getControlX(named(slotFmt, i + 1).c_str());
        if (CCZqSprite* mark = spriteControl(panel, named("<scene>dice_cs%d", i + 1))) mark->setVisible(queue[i] > 0);
        if (!slot) continue;
        // The old number goes before the empty check, so a slot that has become empty is cleared
        // as well. Control names count from 1, the child tags from 0.
        slot->removeChildByTag(i);
        const bool marked = markNext && i == next;
        if (queue[i] <= 0 && !marked) continue;
        // Both names are temporaries whose c_str() stays valid only to the end of this full
        // expression, which is long enough for the call. Storing the pointer in a variable first
        // would leave it dangling.
        CCZqSpriteACT* number = CCZqSpriteACT::spriteMultiSceneWithFile(
            kPanelEffectFile, marked ? std::string("Num_ani").c_str() : named(sceneFmt, queue[i]).c_str());
        if (!number) continue;
        if (marked) {
            number->aniSetPlayLoop(true);
            number->playAnimation();
        } else if (play) {
            number->playAnimation();
        }
        slot->addChild(number, 0, i);
    }
}

// ---- the dice-info panel ----

void cZombieBoard::BOARD_QUEUE_DICEINFO_UPDATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_QUEUE_DICEINFO_UPDATE, BoardArgsNone{});
    // Shows the server's queue, while the next step shows the local one. During a throw's result
    // the two differ until the hand-over.
    showQueueNumbers(dynamic_cast<CCZqPopupX*>(getChildByTag(kTagDiceInfo)), "<layer>num_%d", m_serverQueue, "num_%d_stop",
                     false, false);
}

void cZombieBoard::BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_QUEUE_DICEINFO_BEFOR_UPDATE, BoardArgsNone{});
    showQueueNumbers(dynamic_cast<CCZqPopupX*>(getChildByTag(kTagDiceInfo)), "<layer>num_%d", m_localQueue, "num_%d_stop",
                     false, false);
}

// ---- the attack turn ----

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(int delayMs, CStateMachine* sender, int attacker) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ATTACK_QUEUE_DICEINFO_EFFECT, PanelArgs{attacker, 0});
    removePanels(kTagAttackPanel, kTagNumberAni);
    CCZqPopupX* panel = addPanel(kPanelFile, "dice_open", false, kPanelOrder, kTagAttackPanel);
    showQueueNumbers(panel, "<_layer>num_%d", m_localQueue, "board_num_%d", true, false);
    showKillPreview(attacker);
    // The idle look follows after the opening's length in whole seconds.
    if (panel) BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE(static_cast<int>(panel->aniGetMainSprLength()) * 1000, this);
}

// Puts one or two numbers into a text of the string table. If the text does not fit the int
// arguments, the bare numbers are shown instead, such as "6, 9".
std::string cZombieBoard::formatNumbers(const char* key, int first, int second, int count) {
    std::string shown;
    const std::string format = cStringTable::sharedClass()->getText(key).c_str();
    const bool ok = count == 2 ? SafeFormat::format(shown, format.c_str(), "ii", first, second)
                               : SafeFormat::format(shown, format.c_str(), "i", first);
    if (!ok) shown = count == 2 ? std::to_string(first) + ", " + std::to_string(second) : std::to_string(first);
    return shown;
}

// Nothing is shown when no sum from 2 to 12 kills, or when one of the four controls is missing;
// the panel is added only at the end, so it never appears half filled.
void cZombieBoard::showKillPreview(int attacker) {
    const KillPreview p = killPreview(attacker);
    if (p.best <= 0) return;
    CCZqPopupX* panel = CCZqPopupX::simplePopup(false, kPanelFile, "text_info", false);
    if (!panel) return;
    panel->setTouchEnabled(false);
    auto* text1 = dynamic_cast<CCZqFont*>(panel->getControlX("<_text>text_1"));
    auto* text2 = dynamic_cast<CCZqFont*>(panel->getControlX("<_text>text_2"));
    engine::Node* icon1 = panel->getControlX("<_scene>icon_1");
    engine::Node* icon2 = panel->getControlX("<_scene>icon_2");
    if (!text1 || !text2 || !icon1 || !icon2) return;
    // The lower bound of the unbroken run takes precedence over the single sum. If neither exists
    // the text holds a 0, but the flags below hide it.
    text2->setText(formatNumbers("s7575", p.allKill != 0 ? p.allKill : p.single, 0, 1).c_str());
    std::string first;
    if (p.pairs == 1) first = formatNumbers("s7574", p.pairA, 0, 1);
    else if (p.pairs == 2) first = formatNumbers("s8016", p.pairB, p.pairA, 2);
    else if (p.triple != 0) first = formatNumbers("s7574", p.triple, 0, 1);
    text1->setText(first.c_str());
    const bool killing = p.single > 0 || p.allKill != 0;
    const bool multiple = p.pairs == 1 || p.pairs == 2 || p.triple != 0;
    icon2->setVisible(killing);
    text2->setVisible(killing);
    icon1->setVisible(multiple);
    text1->setVisible(multiple);
    addChild(panel, kPanelOrder, kTagKillPreview);
}

// The best match that a next throw of two dice could make. An empty queue gives 0, one entry or
// two different ones give 1, and two equal first entries give 2.
int cZombieBoard::bestPreview() const {
    int best = 0;
    for (int s = 2; s <= 12; ++s) best = std::max(best, getZombiekingAttackPreviewWeakInfo(s));
    return best;
}

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE(int delayMs, CStateMachine* sender, bool, int*) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_IDLE, BoardArgsNone{});
    // A telegram may arrive after the attack panel was removed; without this check it would bring
    // the panel back.
    if (!getChildByTag(kTagAttackPanel)) return;
    removePanels(kTagAttackPanel, kTagNumberAni);
    CCZqPopupX* panel = addPanel(kPanelFile, "dice_action", true, kPanelOrder, kTagAttackPanel);
    showQueueNumbers(panel, "<_layer>num_%d", m_localQueue, "board_num_%d", true, true);
    const int best = bestPreview();
    // The hint is added only if it is not there yet, so going back to idle after the gauge does
    // not stack a second one. An empty queue has nothing to match and gets no hint.
    if (best <= 0 || getChildByTag(kTagSameHint) || m_localQueue[0] == 0) return;
    CCZqPopupX* hint = addPanel(kPanelFile, "dice_text", false, kPanelOrder, kTagSameHint);
    if (!hint) return;
    std::string background, nums[3];
    // With {7,5} and a filled second server slot, the hint shows both numbers, since either would
    // make a pair. With {7,7} it shows one 7 in the third control on the background for three
    // alike.
    if (best == 1 && m_serverQueue[1] != 0) {
        background = "info_bg_1";
        nums[0] = named("dice_num_%d", m_localQueue[0]);
        if (m_localQueue[1] > 0) nums[1] = named("dice_num_%d", m_localQueue[1]);
    } else {
        background = best == 1 ? "info_bg_2" : "info_bg_3";
        nums[2] = named("dice_num_%d", m_localQueue[0]);
    }
    showControlScene(spriteControl(hint, "<scene>text_x2"), background);
    for (int i = 0; i < 3; ++i) showControlScene(spriteControl(hint, named("<scene>dice_num_%d", i + 1)), nums[i]);
}

// The look while the gauge runs. bestPreview() + 1 picks dice_attack_3_1 to dice_attack_3_3, the
// same three scenes the result step picks by grade. stopDiceGauge changes back to the idle look.
void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_BUFF(int delayMs, CStateMachine* sender, int*) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_IDLE_BUFF, BoardArgsNone{});
    if (!getChildByTag(kTagAttackPanel)) return;
    removeChildByTag(kTagAttackPanel);
    removeChildByTag(kTagNumberAni);
    removeChildByTag(kTagKillPreview);
    CCZqPopupX* panel =
        addPanel(kPanelFile, named("dice_attack_3_%d", bestPreview() + 1).c_str(), true, kPanelOrder, kTagAttackPanel);
    showQueueNumbers(panel, "<_layer>num_%d", m_localQueue, "board_num_%d", true, true);
}

void cZombieBoard::playingDiceGauge() { BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_BUFF(0, this); }
void cZombieBoard::stopDiceGauge() { BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE(0, this); }

// ---- the steps of a throw's result ----

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(int delayMs, CStateMachine* sender, int* lengthMs) {
    // The length is worked out before the delay is handled, because the caller needs it now to
    // time its next steps; the posted run gets nullptr. This step adds to *lengthMs, whereas the
    // later steps overwrite it with their end time.
    if (lengthMs) {
        int grow = 0, filled = 0;
        for (int i = 0; i < 3; ++i)
            if (m_localQueue[i] != 0) {
                ++filled;
                grow += std::max(0, lengthOf(kPanelFile, named("EFT_num_attack_%d", i + 1).c_str()));
            }
        if (getZombiekingAttackWeakInfo() == 0) grow += std::max(0, lengthOf(kPanelFile, "EFT_num_bomb_resort"));
        grow += std::max(0, lengthOf(kPanelEffectFile, named("EFT_dice_cs_%d", filled).c_str()));
        *lengthMs += grow + std::max(delayMs, 0);
    }
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_IDLE_RESULT, BoardArgsNone{});
    removeChildByTag(kTagSameHint);
    removeChildByTag(kTagAttackPanel);
    removeChildByTag(kTagTotal);
    const int grade = m_attackGrade == 4 ? 2 : m_attackGrade == 5 ? 3 : 1;
    CCZqPopupX* panel = addPanel(kPanelFile, named("dice_attack_3_%d", grade).c_str(), false, kPanelOrder, kTagAttackPanel);
    showQueueNumbers(panel, "<_layer>num_%d", m_localQueue, "board_num_%d", true, false);
    // Each entry's count plays after the one before, the queue count first.
    using Trigger = void (cZombieBoard::*)(engine::Node*, void*);
    // One callback for each slot, matched by index, so slot i always plays EFT_num_attack_ and
    // reports to the trigger of the same place, even when an earlier slot was skipped.
    const Trigger triggers[3] = {&cZombieBoard::callBackTriggerDiceAttackFirstNum,
                                 &cZombieBoard::callBackTriggerDiceAttackSecondNum,
                                 &cZombieBoard::callBackTriggerDiceAttackThirdNum};
    int filled = 0;
    for (int v : m_localQueue) filled += v != 0 ? 1 : 0;
    CCZqSpriteACT* head = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, named("EFT_dice_cs_%d", filled).c_str());
    CCZqSpriteACT* last = head;
    for (int i = 0; i < 3; ++i) {
        if (m_localQueue[i] == 0) continue;
        CCZqSpriteACT* count = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelFile, named("EFT_num_attack_%d", i + 1).c_str());
        if (!count) continue;
        count->scriptTarget(this, triggers[i]);
        count->setVolatilize(true);
        // If the queue count sprite could not be made, the first entry's sprite becomes the head
        // of the chain. Only the head is added to the board; the others follow through addNextSpr.
        if (last) {
            last->addNextSpr(count, nullptr, 0);
        } else {
            head = count;
        }
        last = count;
    }
    if (!head) return;
    head->setVolatilize(true);
    head->playAnimationVisible(true, false);
    addChild(head, kPanelOrder, kTagQueueCount);
}

// Replaces the previous total under the same tag, so the triggers show one growing number and not
// several on top of each other.
void cZombieBoard::showRunningTotal(int total) {
    removeChildByTag(kTagTotal);
    showTotalNumber(addPanel(kPanelFile, "EFT_num_bomb_resort", false, kPanelTopOrder, kTagTotal), total);
}

namespace {
// The sprite hands its script event over as a plain pointer. Comparing the name lets each trigger
// ignore other events in its scene and act only at its own position mark.
bool eventIs(void* event, const char* name) {
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(event);
    return script && std::string(script->szName) == name;
}
}  // namespace

// The three triggers count the total up in step with the animation: {7,5,7} shows 7, then 12, then
// 19.
void cZombieBoard::callBackTriggerDiceAttackFirstNum(engine::Node*, void* event) {
    if (eventIs(event, "numpos_1")) showRunningTotal(m_localQueue[0]);
}
void cZombieBoard::callBackTriggerDiceAttackSecondNum(engine::Node*, void* event) {
    if (eventIs(event, "numpos_2")) showRunningTotal(m_localQueue[0] + m_localQueue[1]);
}
void cZombieBoard::callBackTriggerDiceAttackThirdNum(engine::Node*, void* event) {
    if (eventIs(event, "numpos_3")) showRunningTotal(getTotalAddDamage());
}

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(int delayMs, CStateMachine* sender, int grade,
                                                                      int* lengthMs) {
    if (grade != 4 && grade != 5) return;
    const char* times = grade == 4 ? "x2" : "x3";
    // The time reported is the moment the sign reaches its damagefont mark, not the end of the
    // picture, so the next step is timed by the hit. For grades other than 4 and 5 the step has
    // already returned and *lengthMs is untouched.
    if (lengthMs)
        if (CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, times))
            *lengthMs = delayMs + msOf(probe->getScriptDelay(times, "damagefont"));
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_MULTIPLE_ATTACK, PanelArgs{grade, 0});
    removeChildByTag(kTagAttackPanel);
    CCZqPopupX* panel = CCZqPopupX::simplePopup(false, kPanelFile, "dice_resort", false);
    if (!panel) return;
    panel->setTouchEnabled(false);
    if (CCZqSprite* art = panel->GetMainSpr()) art->playAnimation();
    showQueueNumbers(panel, "<_layer>num_%d", m_localQueue, "board_num_%d", true, false);
    // The entries that make the multiple attack light up.
    int same = -1;
    // Finds the value that occurs at least twice. For {5,7,7} the 5 occurs once and is passed
    // over, same becomes 7, and grade 4 marks slots 2 and 3. Grade 5 marks all three without
    // looking at the value.
    for (int i = 0; i < 3 && same < 0; ++i)
        if (m_localQueue[i] != 0 && sameDiceCount(m_localQueue[i]) >= 2) same = m_localQueue[i];
    for (int i = 0; i < 3; ++i) {
        if (grade == 4 && m_localQueue[i] != same) continue;
        removeChildByTag(kTagSameMark + i);
        if (CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, named("EFT_dice_attack_%d", i + 1).c_str())) {
            mark->playAnimationVisible(true, false);
            addChild(mark, kPanelTopOrder, kTagSameMark + i);
        }
    }
    if (engine::Node* holder = panel->getControlX("<_layer>x2"))
        if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, times)) {
            sign->playAnimation();
            holder->addChild(sign);
        }
    addChild(panel, kPanelOrder, kTagAttackPanel);
    removeChildByTag(kTagMultipleText);
    CCZqSpriteACT* text = CCZqSpriteACT::spriteMultiSceneWithFile(kPanelEffectFile, grade == 4 ? "text_200" : "text_300");
    if (!text) return;
    text->playAnimation();
    // The multiplied total appears only once the text has played; until then the plain sum from
    // the counting stays on screen.
    text->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(text->aniGetLength()),
                                                           engine::CallFunc::create([this] { callBackEndMultiAttack(); })));
    addChild(text, kPanelOrder, kTagMultipleText);
}

// Swaps the counted sum for the multiplied one: {7,7,5} at grade 4 with a multiplier of 2 turns 19
// into 38. The land bonus and the critical damage are not in it yet.
void cZombieBoard::callBackEndMultiAttack() {
    removeChildByTag(kTagTotal);
    showTotalNumber(addPanel(kPanelFile, "EFT_num_bomb_attack", false, kPanelTopOrder, kTagTotal),
                    getTotalAddDamage() * multiplierOfGrade(m_attackGrade));
}

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(int delayMs, CStateMachine* sender, int grade,
                                                                         int bonus, int* lengthMs) {
    if (lengthMs) {
        // The step lasts as long as the bonus total's picture, or as long as its text when that
        // one is missing. If neither can be measured, the caller's time stays as it was.
        int length = lengthOf(kPanelFile, "EFT_num_bonus_attack");
        if (length < 0) length = lengthOf(kPanelFile, "power_plant_text");
        if (length >= 0) *lengthMs = delayMs + length;
    }
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_POWER_PLANT_RESULT, PanelArgs{grade, bonus});
    removeChildByTag(kTagPowerPlantText);
    CCZqPopupX* text = addPanel(kPanelFile, "power_plant_text", false, kPanelOrder, kTagPowerPlantText);
    if (!text) return;
    if (auto* number = dynamic_cast<cImgNumber*>(text->getControlX("<_imgNum>total_num"))) {
        number->SetText(std::to_string(bonus).c_str(), false);
        // The number starts invisible and fades in over the script's fade_delay; without a main
        // sprite the fade lasts 0 seconds.
        number->setOpacity(0);
        const float fade = text->GetMainSpr() ? text->GetMainSpr()->getScriptDelay("power_plant_text", "fade_delay") : 0.0f;
        number->runAction(engine::FadeTo::create(fade, 255));
    }
    text->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(text->aniGetMainSprLength()),
                                                           engine::CallFunc::create([this] { callBackEndPowerPlantAttack(); })));
}

// Shows the final damage: 38 from the multiplied sum, 10 for land and 20 critical give 68. It
// needs m_attacker, so it has to run before the closing step resets it.
void cZombieBoard::callBackEndPowerPlantAttack() {
    removeChildByTag(kTagTotal);
    // When the server gave a critical damage, the king's own critical value is left out, as in
    // attackBonus, or the hit would count it twice.
    const bool critical = m_criticalDamage > 0;
    const int total = getTotalAddDamage() * multiplierOfGrade(m_attackGrade) +
                      getZombieKingAttackTotalRiseDamage(m_attacker, critical) + m_criticalDamage;
    showTotalNumber(addPanel(kPanelFile, "EFT_num_bonus_attack", false, kPanelTopOrder, kTagTotal), total);
    // Cleared only after it went into the total.
    m_criticalDamage = 0;
}

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_RESULT(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (lengthMs) {
        const int length = lengthOf(kPanelFile, "dice_close");
        if (length >= 0) *lengthMs = delayMs + length;
    }
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_RESULT, BoardArgsNone{});
    removePanels(kTagAttackPanel, kTagLastPanel);
    // From here on the attacker is unknown, and attackBonus no longer adds any land bonus.
    m_attacker = -1;
    // The panel gets -1 and not one of the panel tags, so it takes itself away at the end of its
    // animation instead of waiting for removePanels.
    CCZqPopupX* panel = addPanel(kPanelFile, "dice_close", false, kPanelOrder, -1);
    if (!panel) return;
    for (int i = 0; i < 3; ++i)
        showControlScene(spriteControl(panel, named("<scene>num_%d", i + 1)),
                         m_localQueue[i] > 0 ? named("board_num_%d_stop", m_localQueue[i]) : std::string());
    // The closing panel leaves when it has played.
    panel->timeToSayGoodbye(panel->aniGetMainSprLength(), nullptr);
}

// Plays the change from the local queue to the server's. If a slot is still empty there is no such
// change: the info panel is redrawn from the server's queue at once, before delayMs is looked at,
// and the local queue is kept.
void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (std::any_of(m_localQueue, m_localQueue + 3, [](int v) { return v < 1; })) return BOARD_QUEUE_DICEINFO_UPDATE(0, this);
    const int length = lengthOf(kPanelEffectFile, "num_ani");
    if (lengthMs && length >= 0) *lengthMs = delayMs + length;
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_UPDATE, BoardArgsNone{});
    removePanels(kTagAttackPanel, kTagNumberAni);
    CCZqPopupX* panel = addPanel(kPanelFile, "num_ani", false, kPanelOrder, kTagNumberAni);
    if (panel)
        for (int i = 0; i < 3; ++i)
            showControlScene(spriteControl(panel, named("<scene>num_%d", 3 - i)),
                             m_localQueue[i] > 0 ? named("num_%d_stop", m_localQueue[i]) : std::string());
    // The panel above was filled from the old entries, in reverse with entry 0 in num_3, so the
    // copy has to come after it. The info panel follows only when the animation is over; without a
    // panel the measured length, or 0, is used.
    setLocalQueue(m_serverQueue);
    BOARD_QUEUE_DICEINFO_UPDATE(panel ? msOf(panel->aniGetMainSprLength()) : std::max(length, 0), this);
}

void cZombieBoard::BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DICEINFO_EFFECT_DELETE, BoardArgsNone{});
    removePanels(kTagAttackPanel, kTagLastPanel);
    // Cleared here as well, since the bonus step that normally does it runs only when there is a
    // bonus.
    m_criticalDamage = 0;
}

// Runs the posted panel steps. Delay 0 makes a step act instead of posting itself again, and the
// length pointers are nullptr because the caller used them when it planned the steps. If the
// arguments cannot be read the step is dropped, yet the message counts as handled; false means the
// telegram is none of these.
bool cZombieBoard::onPanelMessage(defaulTel* tel) {
    CStateMachine* from = tel->sender;
    PanelArgs a{};
    switch (tel->msgId) {
    case TEL_QUEUE_DICEINFO_UPDATE: BOARD_QUEUE_DICEINFO_UPDATE(0, from); return true;
    case TEL_QUEUE_DICEINFO_BEFOR_UPDATE: BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(0, from); return true;
    case TEL_ATTACK_QUEUE_DICEINFO_EFFECT:
        if (tel->get(0, &a)) BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(0, from, a.first);
        return true;
    case TEL_DICEINFO_EFFECT_IDLE: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE(0, from); return true;
    case TEL_DICEINFO_EFFECT_IDLE_BUFF: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_BUFF(0, from); return true;
    case TEL_DICEINFO_EFFECT_IDLE_RESULT: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(0, from, nullptr); return true;
    case TEL_DICEINFO_EFFECT_MULTIPLE_ATTACK:
        if (tel->get(0, &a)) BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(0, from, a.first, nullptr);
        return true;
    case TEL_DICEINFO_EFFECT_POWER_PLANT_RESULT:
        if (tel->get(0, &a)) BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(0, from, a.first, a.second, nullptr);
        return true;
    case TEL_DICEINFO_EFFECT_RESULT: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_RESULT(0, from, nullptr); return true;
    case TEL_DICEINFO_EFFECT_UPDATE: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE(0, from, nullptr); return true;
    case TEL_DICEINFO_EFFECT_DELETE: BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_DELETE(0, from); return true;
    default: return false;
    }
}
