// The gauge over the zombie king: its bars and numbers, the heal sparkle, the fading numbers of an
// HP change and of an attack's total damage, and the infection mark of a grade-up.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/HpGaugeBars.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieEnemy.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/cImgNumber.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {

using zombie::HpArgs;

#pragma pack(push, 1)
// Sent as raw bytes by ZOMBIE_ENEMY_UPDATE_HP and read back under TEL_UPDATE_HP in onHpMessage, so
// both ends must use this one layout. Packing keeps it at 4 + 1 + 1 bytes; without it the struct
// would be padded to 8.
struct HpUpdateArgs {
    int32_t hp;
    uint8_t heal, damage;
};
#pragma pack(pop)
static_assert(sizeof(HpUpdateArgs) == 6, "an int and two flags");

constexpr float kCountInterval = 0.05f;

// Null when there is no gauge, no control of that name or a control of another type, so callers
// test the result before using it.
cImgNumber* numberOf(CCZqPopupX* gauge, const char* name) {
    return gauge ? dynamic_cast<cImgNumber*>(gauge->getControlX(name)) : nullptr;
}

// A change of 8 gives 1 and a change of 300 gives 10; the limit of 10 itself still gives 1.
int countSteps(long long change) { return change <= 10 ? 1 : 10; }

// A change number: counts from -1 to minus the change and shows for 1.5 s.
void flashChange(cImgNumber* number, int change) {
    if (!number) return;
    // A flash still running from the last change would fade this number out too early.
    number->stopAllActions();
    // The value is negative for a heal as well: a change of 500 runs from -1 to -500, and only the
    // control chosen by the caller tells a rise from a fall.
    number->SetAnimateNumber(-1, -static_cast<int64_t>(change), kCountInterval, countSteps(change), true);
    cczqRecursiveSetOpacity(number, 0, false, true);
    number->runAction(engine::Sequence::create({engine::DelayTime::create(0.01f),
                                                CCZqRecurseFadeTo::actionWithDuration(0.02f, 255, false, true),
                                                engine::DelayTime::create(1.5f),
                                                CCZqRecurseFadeTo::actionWithDuration(0.02f, 0, false, true)}));
}

}  // namespace

void CZombieEnemy::createZombieHp(int hp, int maxHp) {
    if (m_hpGauge) m_hpGauge->removeFromParentAndCleanup(true);
    m_hpGauge = nullptr;
    // The bars are children of the removed gauge. Cleared here, they cannot be used by
    // updateHpGauge if the new gauge or one of its bars fails to load.
    for (CCZqSprite*& bar : m_bars) bar = nullptr;
    if (CCZqPopupX* gauge = CCZqPopupX::simplePopup(kHpGaugeFile, "gauge2_bg", false)) {
        gauge->setTouchEnabled(false);  // the gauge only shows
        // The bound comes from the king's current sprite file, so the gauge sits where that
        // grade's art wants it.
        const engine::Rect bound = CCZqSpriteACT::getTrigerRectFromScriptTrack(m_spriteFile.c_str(), "playerObj", "<bound>gauge");
        gauge->setAnchorPoint(engine::Vec2(0, 0));
        gauge->setPosition(bound.origin);
        if (engine::Node* bars = gauge->getControlX("<layer>gauge_hp")) {
            const struct {
                const char* scene;
                int z;
            } rows[] = {{"gauge2_hp", 4}, {"gauge2_hp2", 2}, {"gauge2_hp3", 3}};
            // The index is a fixed role that updateHpGauge relies on: 0 is the front bar (z 4), 1
            // the trailing bar at the back (z 2), 2 the middle bar (z 3).
            for (int i = 0; i < 3; ++i) {
                CCZqSpriteACT* bar = CCZqSpriteACT::spriteMultiSceneWithFile(kHpGaugeFile, rows[i].scene);
                // A bar without art leaves its slot null, and updateHpGauge then skips the numbers
                // and the other bars too.
                if (!bar) continue;
                bar->playAnimation();
                bars->addChild(bar, rows[i].z);
                m_bars[i] = bar;
            }
        }
        // Added first: the layer hands its opacity to its controls when it joins its parent.
        addChild(gauge, kHpGaugeZ);
        m_hpGauge = gauge;
        hpgauge::initNumbers(gauge, hp, maxHp);
    }
    m_hp = hp;
    m_maxHp = maxHp;
}

void CZombieEnemy::ZOMBIE_ENEMY_CREATE_HP(int delayMs, CStateMachine* sender, int hp, int maxHp) {
    if (delayMs > 0) {
        const HpArgs args{hp, maxHp};
        return post(delayMs, sender, TEL_CREATE_HP, &args, sizeof args);
    }
    createZombieHp(hp, maxHp);
}

int CZombieEnemy::updateHpGauge(int hp, bool healEffect, bool damageEffect) {
    // The old value decides direction, size of the change and start of the count, so m_hp is
    // overwritten only at the end.
    const int old = m_hp;
    if (m_hpGauge && m_bars[0] && m_bars[1] && m_bars[2]) {
        // Widened first, because the difference of two ints may not fit in an int.
        const long long change = std::llabs(static_cast<long long>(old) - hp);
        if (cImgNumber* number = numberOf(m_hpGauge, "<_imgNum>hp"))
            number->SetAnimateNumber(std::max(old, 0), std::max(hp, 0), kCountInterval, countSteps(change), true);
        // An unchanged HP matches neither branch, so no change number flashes.
        if (hp > old && healEffect) {
            ZOMBIE_ENEMY_HP_EFFECT_HEAL(0, this);
            flashChange(numberOf(m_hpGauge, "<_imgNum>total_damage_plus"), static_cast<int>(change));
        } else if (hp < old && damageEffect) {
            flashChange(numberOf(m_hpGauge, "<_imgNum>total_damage_sum"), static_cast<int>(change));
        }
        // A gauge without a maximum reads empty.
        const float ratio =
            std::max(m_maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(m_maxHp) : 0.0f, 0.0f);
        CCZqSprite* front = m_bars[0];
        CCZqSprite* trailing = m_bars[1];
        CCZqSprite* middle = m_bars[2];
        // On a fall the front and middle bars drop at once while the trailing bar slides after
        // them, which leaves the lost part visible for a moment. An unchanged HP takes this branch
        // too.
        if (hp <= old) {
            hpgauge::jumpRatio(middle, ratio);
            hpgauge::jumpRatio(front, ratio);
            hpgauge::moveRatio(trailing, ratio, 0.4f, 0);
        } else {
            hpgauge::moveRatio(middle, ratio, 0.4f, 0);
            hpgauge::moveRatio(front, ratio, 0.1f, 0.4f);
            hpgauge::moveRatio(trailing, ratio, 0.4f, 0);
        }
        // With a maximum of 3000, an HP of 300 gives 0.1 and blinks, while 450 gives 0.15 and does
        // not. A maximum of 0 gives ratio 0 and blinks.
        const bool low = ratio <= 0.1f;
        // Called for both outcomes, so a king healed above a tenth passes false here for each bar.
        hpgauge::blink(front, kTagBlinkFront, low);
        hpgauge::blink(trailing, kTagBlinkTrailing, low);
        hpgauge::blink(middle, kTagBlinkMiddle, low);
    }
    // Kept even when no gauge is shown, so the next change is measured from the right value.
    m_hp = hp;
    return 400;
}

void CZombieEnemy::ZOMBIE_ENEMY_UPDATE_HP(int delayMs, CStateMachine* sender, int hp, bool healEffect, bool damageEffect) {
    if (delayMs > 0) {
        const HpUpdateArgs args{hp, uint8_t(healEffect ? 1 : 0), uint8_t(damageEffect ? 1 : 0)};
        return post(delayMs, sender, TEL_UPDATE_HP, &args, sizeof args);
    }
    updateHpGauge(hp, healEffect, damageEffect);
}

void CZombieEnemy::ZOMBIE_ENEMY_HP_EFFECT_HEAL(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_HP_EFFECT_HEAL, nullptr, 0);
    if (CCZqSpriteACT* heal = addTaggedEffect(kEffectFile, "Zombie_HPheal", 5, kTagHeal, false)) heal->setVolatilize(true);
}

float CZombieEnemy::totalDamageY(int perSide, int square) {
    // The distance from the corner two sides past square 0. With 8 squares a side that is square
    // 16: there the height is -94, on 13 to 15 and 17 to 19 it is -56, elsewhere 12.
    const int d = std::abs(2 * perSide - square);
    return d == 0 ? -94.0f : d <= 3 ? -56.0f : 12.0f;
}

void CZombieEnemy::dispalyTotalDamage(int damage) {
    cImgNumber* number = numberOf(m_hpGauge, "<_imgNum>total_damage");
    if (!number) return;
    char text[24];
    std::snprintf(text, sizeof text, "-%d", damage);
    number->SetText(text, false);
    // Without this, the fade-out of an earlier total could hide the new one.
    number->stopAllActions();
    // The height follows the square the king holds now; a later move does not adjust it.
    number->setPositionY(totalDamageY(blocksPerSide(), m_curBlock));
    number->runAction(engine::Sequence::create({CCZqRecurseFadeTo::actionWithDuration(0.05f, 255, false, true),
                                                engine::DelayTime::create(2.0f),
                                                CCZqRecurseFadeTo::actionWithDuration(0.5f, 0, false, true)}));
}

void CZombieEnemy::ZOMBIE_ENEMY_GRADEUP_ALARM(int delayMs, CStateMachine* sender, int grade, int* lengthMs) {
    const char* scene = grade == 3 ? "InfectMark14" : "InfectMark13";
    if (delayMs > 0) {
        // The length has to be reported now, since the later telegram carries no pointer. The
        // probe is loaded only to be measured and is not added to the king: a delay of 500 and a
        // mark of 1.5 s give 2000.
        if (lengthMs)
            if (CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kInfectMarkFile, scene))
                *lengthMs = delayMs + static_cast<int>(probe->aniGetLength() * 1000.0f);
        const int32_t arg = grade;
        return post(delayMs, sender, TEL_GRADEUP_ALARM, &arg, sizeof arg);
    }
    CCZqSpriteACT* mark = addTaggedEffect(kInfectMarkFile, scene, kHpGaugeZ, kTagGradeUpAlarm, true);
    if (!mark) return;
    mark->timeToSayGoodbye(mark->aniGetLength());
    if (lengthMs) *lengthMs = static_cast<int>(mark->aniGetLength() * 1000.0f);
}

// Each handler is called again with delay 0, so it acts at once and does not post itself a second
// time. A telegram whose arguments cannot be read is dropped.
void CZombieEnemy::onHpMessage(defaulTel* tel) {
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_CREATE_HP: {
        HpArgs a{};
        if (tel->get(0, &a)) ZOMBIE_ENEMY_CREATE_HP(0, from, a.hp, a.maxHp);
        return;
    }
    case TEL_UPDATE_HP: {
        HpUpdateArgs a{};
        if (tel->get(0, &a)) ZOMBIE_ENEMY_UPDATE_HP(0, from, a.hp, a.heal != 0, a.damage != 0);
        return;
    }
    case TEL_HP_EFFECT_HEAL: return ZOMBIE_ENEMY_HP_EFFECT_HEAL(0, from);
    case TEL_GRADEUP_ALARM: {
        int32_t grade = 0;
        if (tel->get(0, &grade)) ZOMBIE_ENEMY_GRADEUP_ALARM(0, from, grade, nullptr);
        return;
    }
    default: return;
    }
}
