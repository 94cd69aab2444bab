// The boss's creation, telegrams, activities, HP gauge and refresh.
#include "CBossMonster.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/HpGaugeBars.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

constexpr int kActivityOrder = 4;
constexpr int kGaugeOrder = 4;
// The middle of the 1280 x 825 content size that init sets; creation and refresh both place the
// boss here.
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 412.5f;

#pragma pack(push, 1)
// Packed, so the fields lie at bytes 0, 4 and 8, the offsets run reads; padding or a new order
// here would have to be matched there.
struct IntsFlag {
    int32_t a;
    int32_t b;
    uint8_t flag;
};
// Packed to 6 bytes: the value at 0 and the flags at 4 and 5, as run reads them for TEL_HP_CHANGE.
struct IntFlags {
    int32_t a;
    uint8_t first;
    uint8_t second;
};
#pragma pack(pop)

// The value starts at 0, so a get that writes nothing yields 0 and not a stray value.
int32_t intAt(const defaulTel* tel, size_t offset) {
    int32_t v = 0;
    tel->get(offset, &v);
    return v;
}

bool flagAt(const defaulTel* tel, size_t offset) {
    uint8_t v = 0;
    tel->get(offset, &v);
    return v != 0;
}

// The number runs: fade to 0 at once, wait 0.01 s, in over 0.02 s, wait 1.5 s, out over 0.02 s.
void flashNumber(engine::Node* number) {
    if (!number) return;
    // A flash still running is dropped first, or its fade-out would hide the new one early. The
    // whole run takes 0.01 + 0.02 + 1.5 + 0.02 = 1.55 s and leaves the node in place at opacity 0.
    number->stopAllActions();
    number->runAction(engine::Sequence::create(
        CCZqRecurseFadeTo::create(0, 0, false), engine::DelayTime::create(0.01f), CCZqRecurseFadeTo::create(0.02f, 255, false),
        engine::DelayTime::create(1.5f), CCZqRecurseFadeTo::create(0.02f, 0, false), nullptr));
}

}  // namespace

using hpgauge::blink;
using hpgauge::jumpRatio;
using hpgauge::moveRatio;

// ---------------------------------------------------------------------------------------------
// creation

CBossMonster* CBossMonster::node() {
    // The new object holds one reference: release frees it when init fails, otherwise the
    // autorelease pool takes that reference over. A caller that wants to keep the boss must retain
    // it or add it to a parent.
    auto* boss = new CBossMonster();
    if (!boss->init()) {
        boss->release();
        return nullptr;
    }
    boss->autorelease();
    return boss;
}

// Returns null when the base set-up or the boss's art fails. A missing gauge does not count as a
// failure.
CBossMonster* CBossMonster::createBossMonster(int square, int kind, int hp, int maxHp) {
    CBossMonster* boss = node();
    if (!boss) return nullptr;
    if (!boss->initBossMonster(square, kind, hp, maxHp)) {
        engine::logError("CBossMonster: the art of boss kind %d cannot be loaded; no boss", kind);
        return nullptr;  // the autorelease pool frees it
    }
    return boss;
}

CBossMonster::~CBossMonster() = default;

bool CBossMonster::init() {
    if (!CStateMachine::init()) return false;
    m_DiceNum = 0;
    setContentSize(engine::Size(1280, 825));
    setPosition(engine::Vec2(0, 0));
    m_state = 0;
    // -1 means that no music volume is waiting to be restored; replaceActivity and bossInAniEnd
    // both test for it.
    m_BackUpVolume = -1;
    m_AttackRewordMoney = SScPlayMoneyState{};
    return true;
}

void CBossMonster::update(float dt) { CStateMachine::update(dt); }

// Sets the fields first, since the idle and deactivate calls at the end read and change them, then
// loads the art, the gauge and the hidden sparkle. The boss is left invisible, idle and dimmed.
bool CBossMonster::initBossMonster(int square, int kind, int hp, int maxHp) {
    // 2.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Vec2(0, 0));
    m_Active = false;
    m_BackUpVolume = -1;
    // The square also becomes the tag of the activity sprite, and replaceActivity hands that tag
    // on from sprite to sprite.
    m_BlockIndex = square;
    m_BossKind = kind;
    // Stored directly and not through updateHpGauge, which would animate from an old value and
    // needs bars that do not exist yet.
    m_Hp = hp;
    m_MaxHp = maxHp;
    m_AttackPNum = -1;
    m_IsAppear = m_IsShow = m_IsDie = false;
    m_CounterKind = m_RewardKind = -1;
    m_TargetSvrPNum = m_TargetBlock = m_SecondBlock = 0;
    m_TargetStructInfo = stSTRUCT_INFO{};
    m_SkillMoneyState = SScPlayMoneyState{};
    m_BuffValue = m_HpChangeDelay = m_PendingHp = 0;
    scheduleUpdate();
    // 3.
    char file[64];
    // Kinds count from 0 and files from 1: kind 0 loads AdventureBoss_01, kind 9 loads
    // AdventureBoss_10.
    std::snprintf(file, sizeof file, "spr/AdventureBoss_%02d.zqspr", kind + 1);
    m_SprFileName = file;
    // The activities looked up later by name come from this scene, so nothing else can be built
    // without it.
    if (!activityFromMultiScene(file, "bossObj")) return false;
    // 4.
    if (CCZqSpriteACT* idle = getActivitySpr("activity_Idle")) {
        idle->setTag(square);
        idle->aniSetPlayLoop(true);
        addChild(idle, kActivityOrder);
        // Set by hand because there is no earlier sprite to replace; later changes go through
        // replaceActivity.
        m_curActivitySpr = idle;
    }
    // 5.
    setPosition(engine::Vec2(kCentreX, kCentreY));
    // 6.
    const engine::Rect gauge = CCZqSpriteACT::getTrigerRectFromScriptTrack(file, "bossObj", "<bound>gauge");
    m_HpGaugeLayer = CCZqPopupX::simplePopup(kGaugeFile, "gauge_bg", false);
    if (m_HpGaugeLayer) {
        m_HpGaugeLayer->adjustUINodeToPivot(false);
        m_HpGaugeLayer->setPosition(gauge.origin);
        if (engine::Node* bars = m_HpGaugeLayer->getControlX("<layer>gauge_hp")) {
            // The draw orders put the trailing bar (32) lowest, the growing bar (64) above it and
            // the front bar (128) on top, so the lower two show only where they reach past the
            // front one.
            const struct {
                const char* scene;
                int order;
                CCZqSprite** slot;
            } rows[] = {{"gauge_hp3", 64, &m_GaugeHp3}, {"gauge_hp2", 32, &m_GaugeHp2}, {"gauge_hp", 128, &m_GaugeHp}};
            for (const auto& row : rows) {
                CCZqSpriteACT* bar = CCZqSpriteACT::spriteMultiSceneWithFile(kGaugeFile, row.scene);
                // A bar that cannot be built leaves its member unset, and updateHpGauge does
                // nothing unless all three exist.
                if (!bar) continue;
                bar->playAnimation();
                bars->addChild(bar, row.order);
                *row.slot = bar;
            }
        }
        char text[32];
        if (auto* number = dynamic_cast<cImgNumber*>(m_HpGaugeLayer->getControlX("<_imgNum>hp"))) {
            std::snprintf(text, sizeof text, "%d", hp);
            number->SetText(text, false);
        }
        if (auto* number = dynamic_cast<cImgNumber*>(m_HpGaugeLayer->getControlX("<_imgNum>max_hp"))) {
            std::snprintf(text, sizeof text, "%d", maxHp);
            number->SetText(text, false);
        }
        for (const char* name : {"<_imgNum>total_damage", "<_imgNum>total_damage_sum", "<_imgNum>total_damage_plus"})
            if (auto* number = dynamic_cast<cImgNumber*>(m_HpGaugeLayer->getControlX(name))) {
                number->SetText("", false);
                // Empty and transparent until flashNumber fades a number in.
                number->setOpacity(0);
            }
        addChild(m_HpGaugeLayer, kGaugeOrder);
    }
    // 7.
    if (CCZqSpriteACT* plus = CCZqSpriteACT::spriteMultiSceneWithFile(kGaugeFile, "gauge_plus")) {
        plus->setPosition(gauge.origin);
        plus->stopAnimation();
        plus->aniSetPlayLoop(true);
        plus->setVisible(false);
        // The tag lets updateHpGauge find this sprite and put a fresh one in its place.
        addChild(plus, tagGAUGE_PLUS, tagGAUGE_PLUS);
    }
    // 8.
    setVisible(false);
    // A delay of 0 runs both calls at once. The idle comes first because it swaps the sprite and
    // sets its opacity; the dimming must then act on the sprite that stays.
    BOSS_MONSTER_ACTIVITY_IDLE(0, this);
    BOSS_MONSTER_DEACTIVE(0, this);
    return true;
}

// ---------------------------------------------------------------------------------------------
// telegrams

void CBossMonster::post(int delayMs, CStateMachine* sender, int id, const void* args, size_t size) {
    // The telegram gets its own copy of the arguments, so callers may pass locals that are gone
    // when it arrives. The receiver is this boss, whoever the sender is.
    defaulTel* tel = defaulTel::alloc(size);
    if (!tel) {
        engine::logError("CBossMonster: no memory for telegram %d", id);
        return;
    }
    // Plain telegrams pass a null pointer with size 0, which must not reach memcpy.
    if (size) std::memcpy(const_cast<unsigned char*>(tel->args()), args, size);
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}

void CBossMonster::OnMessage(defaulTel* tel) {
    if (tel) run(tel->msgId, tel);
}

// Each case calls the same method that posted the telegram, now with delay 0, so it takes its
// immediate branch and does not post again. The offsets must match what that method packed: a
// change to an argument list has to be made in both places.
void CBossMonster::run(int id, const defaulTel* tel) {
    switch (id) {
    case TEL_SHOW_WEAK_POINT: return BOSS_MONSTER_SHOW_WEAK_POINT(0, this, intAt(tel, 0), intAt(tel, 4));
    case TEL_DEMAGE_EFFECT: return BOSS_MONSTER_DEMAGE_EFFECT(0, this, intAt(tel, 0), intAt(tel, 4), flagAt(tel, 8));
    case TEL_DECREASE_HP_GAUGE: return BOSS_MONSTER_DECREASE_HP_GAUGE(0, this, intAt(tel, 0));
    case TEL_HP_CHANGE: return BOSS_MONSTER_HP_CHANGE(0, this, intAt(tel, 0), flagAt(tel, 4), flagAt(tel, 5));
    case TEL_ATTACKED_AFTER_PROCESS:
        return BOSS_MONSTER_ATTACKED_AFTER_PROCESS(0, this, intAt(tel, 0), intAt(tel, 4), flagAt(tel, 8));
    case TEL_ACTIVITY_IDLE: return BOSS_MONSTER_ACTIVITY_IDLE(0, this);
    case TEL_ACTIVITY_IN: return BOSS_MONSTER_ACTIVITY_IN(0, this, intAt(tel, 0));
    case TEL_ACTIVITY_OUT: return BOSS_MONSTER_ACTIVITY_OUT(0, this);
    case TEL_ACTIVITY_ENCOUNTER: return BOSS_MONSTER_ACTIVITY_ENCOUNTER(0, this);
    case TEL_ACTIVITY_ENCOUNTER2X: return BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(0, this);
    case TEL_ACTIVITY_ATTACK: return BOSS_MONSTER_ACTIVITY_ATTACK(0, this);
    case TEL_ACTIVITY_DIE: return BOSS_MONSTER_ACTIVITY_DIE(0, this);
    case TEL_DEACTIVE: return BOSS_MONSTER_DEACTIVE(0, this);
    case TEL_ACTIVE: return BOSS_MONSTER_ACTIVE(0, this);
    case TEL_TRANSPARENT: return BOSS_MONSTER_TRANSPARENT(0, this);
    case TEL_REFRESH: return BOSS_MONSTER_REFRESH(0, this);
    case TEL_MONEY_FLY: return BOSS_MONSTER_MONEY_FLY(0, this, flagAt(tel, 0));
    case TEL_MONEY_ROB_EFFECT: return BOSS_MONSTER_MONEY_ROB_EFFECT(0, this);
    case TEL_SANDHELL_GENERATE: return BOSS_MONSTER_SANDHELL_GENERATE(0, this, intAt(tel, 0), intAt(tel, 4));
    default: return;  // other ids are not the boss's
    }
}

void CBossMonster::BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CStateMachine* sender, int weakNumber, int slot) {
    // The pattern of the telegram methods here: a delay above 0 packs the arguments and posts
    // them, while 0 or a negative delay does the work before returning.
    if (delayMs > 0) {
        const int32_t args[2] = {weakNumber, slot};
        return post(delayMs, sender, TEL_SHOW_WEAK_POINT, args, sizeof args);
    }
    showWeakPoint(weakNumber);
    showGuideBossKillControl(slot);
}

void CBossMonster::BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int slot, int newHp, bool weak) {
    if (delayMs > 0) {
        const IntsFlag args{slot, newHp, static_cast<uint8_t>(weak ? 1 : 0)};
        return post(delayMs, sender, TEL_DEMAGE_EFFECT, &args, sizeof args);
    }
    const int needs = playBossDemageEffect(slot, weak);
    // The follow-up waits for the time the effect reports plus 400 ms: an effect of 600 ms puts it
    // 1000 ms from now. The new HP travels with it and is not applied here.
    BOSS_MONSTER_ATTACKED_AFTER_PROCESS(needs + 400, this, slot, newHp, weak);
}

void CBossMonster::BOSS_MONSTER_DECREASE_HP_GAUGE(int delayMs, CStateMachine* sender, int amount) {
    if (delayMs > 0) {
        const int32_t args = amount;
        return post(delayMs, sender, TEL_DECREASE_HP_GAUGE, &args, sizeof args);
    }
    // The amount is taken from the HP at the moment the telegram runs, not when it was posted, so
    // several delayed decreases add up: from 100, 30 and then 20 give 70 and 50. No change number
    // flashes.
    updateHpGauge(m_Hp - amount, false, false);
}

void CBossMonster::BOSS_MONSTER_HP_CHANGE(int delayMs, CStateMachine* sender, int hp, bool plus, bool sum) {
    if (delayMs > 0) {
        const IntFlags args{hp, static_cast<uint8_t>(plus ? 1 : 0), static_cast<uint8_t>(sum ? 1 : 0)};
        return post(delayMs, sender, TEL_HP_CHANGE, &args, sizeof args);
    }
    // Here hp is the new total, not a difference. The plus flag matters only when the HP rises,
    // the sum flag only when it falls.
    updateHpGauge(hp, plus, sum);
}

void CBossMonster::BOSS_MONSTER_ATTACKED_AFTER_PROCESS(int delayMs, CStateMachine* sender, int slot, int newHp,
                                                       bool weak) {
    if (delayMs > 0) {
        const IntsFlag args{slot, newHp, static_cast<uint8_t>(weak ? 1 : 0)};
        return post(delayMs, sender, TEL_ATTACKED_AFTER_PROCESS, &args, sizeof args);
    }
    attackedAfterProcess(slot, newHp, weak);
}

// Defines a telegram method without arguments: posted with an empty body when delayed, otherwise
// Body runs in place. Each Id used here also needs its case in run, or the delayed form would do
// nothing on arrival.
#define BOSS_PLAIN_TELEGRAM(Name, Id, Body)                                   \
    void CBossMonster::Name(int delayMs, CStateMachine* sender) {            \
        if (delayMs > 0) return post(delayMs, sender, Id, nullptr, 0);       \
        Body;                                                                 \
    }

// These differ in what they leave behind: BOSS_MONSTER_TRANSPARENT, for one, fades the sprite to 0
// but changes neither m_state nor m_Active, whereas BOSS_MONSTER_DEACTIVE clears m_Active and dims
// to 80.
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_IDLE, TEL_ACTIVITY_IDLE, activityIdle())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_OUT, TEL_ACTIVITY_OUT, activityOut())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_ENCOUNTER, TEL_ACTIVITY_ENCOUNTER, activityEncounter("activity_Encounter"))
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_ENCOUNTER2X, TEL_ACTIVITY_ENCOUNTER2X,
                    activityEncounter("activity_Encounter2x"))
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_ATTACK, TEL_ACTIVITY_ATTACK, playActivity("activity_Attack", STATE_ATTACK, true))
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVITY_DIE, TEL_ACTIVITY_DIE, activityDie())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_DEACTIVE, TEL_DEACTIVE, deactivate())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_ACTIVE, TEL_ACTIVE, activate())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_TRANSPARENT, TEL_TRANSPARENT, fadeCurrent(0.4f, 0))
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_REFRESH, TEL_REFRESH, refresh())
BOSS_PLAIN_TELEGRAM(BOSS_MONSTER_MONEY_ROB_EFFECT, TEL_MONEY_ROB_EFFECT, robberyEffect())

#undef BOSS_PLAIN_TELEGRAM

void CBossMonster::BOSS_MONSTER_ACTIVITY_IN(int delayMs, CStateMachine* sender, int lowerMusic) {
    if (delayMs > 0) {
        // The switch travels as a full 32-bit value because run reads it with intAt; any value but
        // 0 lowers the music.
        const int32_t args = lowerMusic;
        return post(delayMs, sender, TEL_ACTIVITY_IN, &args, sizeof args);
    }
    activityIn(lowerMusic != 0);
}

void CBossMonster::BOSS_MONSTER_MONEY_FLY(int delayMs, CStateMachine* sender, bool attackReward) {
    if (delayMs > 0) {
        // One byte, read back with flagAt at offset 0.
        const uint8_t args = attackReward ? 1 : 0;
        return post(delayMs, sender, TEL_MONEY_FLY, &args, sizeof args);
    }
    moneyFly(attackReward);
}

void CBossMonster::BOSS_MONSTER_SANDHELL_GENERATE(int delayMs, CStateMachine* sender, int entrance, int exit) {
    if (delayMs > 0) {
        const int32_t args[2] = {entrance, exit};
        return post(delayMs, sender, TEL_SANDHELL_GENERATE, args, sizeof args);
    }
    sandHell(entrance, exit);
}

// ---------------------------------------------------------------------------------------------
// activities

float CBossMonster::activityLength(const char* name) const {
    const _stateSprite* record = getActivity(name);
    // A length of 0 stands for an unknown activity, one without a sprite file, and one that is not
    // a multi-scene sprite.
    if (!record || record->sprFile == kNoSpr) return 0;
    return record->isMultiScene ? CCZqSpriteACT::getAniLengthZqUILayer(record->sprFile.c_str(), record->sceneName.c_str())
                                : 0;
}

// The one place where a running activity is swapped for another, so the tag, the draw order and
// the saved music volume are dealt with together.
void CBossMonster::replaceActivity(CCZqSpriteACT* next) {
    CCZqSpriteACT* old = m_curActivitySpr;
    // The idle that follows the appearance may replace it on the frame its end would come:
    // the music comes back all the same.
    if (m_BackUpVolume != -1) bossInAniEnd(old);
    // The tag is read before the old sprite is removed, since the removal may free it. Without an
    // old sprite the square serves as the tag.
    next->setTag(old ? old->getTag() : m_BlockIndex);
    if (old) old->removeFromParentAndCleanup(true);
    addChild(next, kActivityOrder);
    m_curActivitySpr = next;
}

// Returns false and leaves the sprite and m_state untouched when the activity does not exist;
// callers then skip their follow-up telegrams.
bool CBossMonster::playActivity(const char* name, int state, bool keepOpacity) {
    CCZqSpriteACT* next = getActivitySpr(name);
    if (!next) return false;
    // Carries the dimming over: a boss at opacity 80 plays the next activity at 80 instead of
    // flaring up to full.
    if (m_curActivitySpr && keepOpacity) next->setOpacity(m_curActivitySpr->getOpacity());
    replaceActivity(next);
    m_state = state;
    return true;
}

void CBossMonster::idleAfter(float seconds) {
    // Telegram delays are whole milliseconds, so 1.5 s becomes 1500 and anything under 1 ms
    // becomes 0. In that case no idle is posted and the activity stays on screen.
    const int ms = static_cast<int>(seconds * 1000.0f);
    if (ms > 0) BOSS_MONSTER_ACTIVITY_IDLE(ms, this);
}

void CBossMonster::activityIdle() {
    // Kept because m_state is overwritten before the opacity is chosen below.
    const int was = m_state;
    CCZqSpriteACT* next = getActivitySpr("activity_Idle");
    m_state = STATE_IDLE;
    if (!next) return;
    next->aniSetPlayLoop(true);
    if (CCZqSpriteACT* old = m_curActivitySpr) {
        // After activityOut the boss must stay unseen, so its idle starts at opacity 0; after any
        // other state it starts at full opacity.
        next->setOpacity(was == STATE_GONE ? 0 : 255);
        // Starts at the old sprite's scale and eases to 1 within 0.02 s, which avoids a jump in
        // size.
        next->setScale(old->getScale());
        next->runAction(engine::ScaleTo::create(0.02f, 1.0f));
    }
    replaceActivity(next);
}

void CBossMonster::activityIn(bool lowerMusic) {
    if (!isVisible()) setVisible(true);
    if (!playActivity("activity_In", STATE_APPEAR, true)) return;
    if (lowerMusic) {
        cSoundManager* sound = cSoundManager::sharedClass();
        // playActivity has already restored any volume saved by an earlier appearance, so the
        // value read here is not the lowered one.
        m_BackUpVolume = sound->getMusicVolume();
        sound->SetBGMVolum(0.1f, false);
        // The music returns when the animation ends, or in replaceActivity if another sprite takes
        // over first; whichever comes first resets the saved value.
        m_curActivitySpr->playEndTarget(this, &CBossMonster::bossInAniEnd);
    }
    idleAfter(m_curActivitySpr->aniGetLength());
    // The sprite took over the old, possibly dimmed, opacity, so it is faded up to 255 here. While
    // the state is STATE_APPEAR, deactivate refuses to dim it again.
    BOSS_MONSTER_ACTIVE(0, this);
}

void CBossMonster::bossInAniEnd(engine::Node*) {
    // Makes a second call harmless: the end callback and replaceActivity may both arrive for the
    // same appearance.
    if (m_BackUpVolume == -1) return;
    cSoundManager::sharedClass()->SetBGMVolum(m_BackUpVolume, false);
    m_BackUpVolume = -1;
}

void CBossMonster::activityEncounter(const char* name) {
    if (!playActivity(name, STATE_ENCOUNTER, true)) return;
    // A boss marked as dying gets no idle, which would otherwise replace the death animation
    // later.
    if (!m_IsDie) idleAfter(m_curActivitySpr->aniGetLength());
}

void CBossMonster::activityOut() {
    if (!playActivity("activity_Out", STATE_GONE, true)) return;
    // Dimmed first, then the idle replaces the dimmed sprite at opacity 0: it comes back invisible.
    const int ms = static_cast<int>(m_curActivitySpr->aniGetLength() * 1000.0f);
    // Both telegrams carry the same delay and need this order. If the idle ran first, deactivate
    // would then fade the invisible sprite up to 80 and the boss would show again.
    BOSS_MONSTER_DEACTIVE(ms, this);
    BOSS_MONSTER_ACTIVITY_IDLE(ms, this);
}

void CBossMonster::activityDie() {
    if (!playActivity("activity_Die", STATE_DIE, true)) return;
    // No idle follows, so the death sprite stays in place, and m_state stays STATE_DIE, until
    // another activity is played.
    BOSS_MONSTER_DEACTIVE(static_cast<int>(m_curActivitySpr->aniGetLength() * 1000.0f), this);
}

void CBossMonster::activate() {
    m_Active = true;
    fadeCurrent(0.05f, 255);
}

void CBossMonster::deactivate() {
    // A boss being shown or still appearing keeps its brightness, and m_Active stays as it was.
    if (m_IsShow || m_state == STATE_APPEAR) return;
    m_Active = false;
    if (!m_curActivitySpr) return;
    // Ends a fade still in progress, such as the one from activate, which would compete with this
    // one for the opacity.
    m_curActivitySpr->stopAllActions();
    m_curActivitySpr->runAction(engine::FadeTo::create(0.4f, 80));
}

void CBossMonster::fadeCurrent(float seconds, uint8_t opacity) {
    if (m_curActivitySpr) m_curActivitySpr->runAction(engine::FadeTo::create(seconds, opacity));
}

// ---------------------------------------------------------------------------------------------
// HP gauge

float CBossMonster::dangerRatio() {
    const int64_t option = cDataFileManager::sharedClass()->getClientOption(kDangerOption);
    // The option counts in ten-thousandths: 2500 gives 0.25. An option of 0 means the default of
    // one tenth.
    return option == 0 ? 0.1f : static_cast<float>(option) / 10000.0f;
}

// Moves the display from m_Hp to hp and stores hp at the end. The sequence is digits, change
// number, bars, blinking, sparkle. For 100 to 70 out of 100 with sum set, the digits run down to
// 70, a 30 flashes and the bars head for 0.7.
void CBossMonster::updateHpGauge(int hp, bool plus, bool sum) {
    if (!m_GaugeHp || !m_GaugeHp2 || !m_GaugeHp3 || !m_HpGaugeLayer) return;
    const int old = m_Hp;
    // Widened before subtracting, so two far-apart 32-bit values cannot overflow.
    const long long change = std::llabs(static_cast<long long>(old) - hp);
    const int steps = change <= 10 ? 1 : 10;
    // 1.
    if (auto* number = dynamic_cast<cImgNumber*>(m_HpGaugeLayer->getControlX("<_imgNum>hp")))
        number->SetAnimateNumber(std::max(old, 0), std::max(hp, 0), 0.05f, steps, true);
    // 2. Both count up from 0 by the change.
    const char* shown = hp > old && plus ? "<_imgNum>total_damage_plus" : hp < old && sum ? "<_imgNum>total_damage_sum" : nullptr;
    // Null when the HP is unchanged or the flag for its direction is not set; then no change
    // number appears.
    if (shown)
        if (auto* number = dynamic_cast<cImgNumber*>(m_HpGaugeLayer->getControlX(shown))) {
            number->SetAnimateNumber(0, change, 0.05f, steps, true);
            flashNumber(number);
        }
    // 3.
    const float ratio = hp > 0 && m_MaxHp > 0 ? static_cast<float>(hp) / static_cast<float>(m_MaxHp) : 0.0f;
    // On a rise all three bars move to the new ratio. Otherwise the front and growing bars jump
    // and only the trailing bar moves, so the lost stretch stays visible for a moment. The ratio
    // is 0 when hp or the maximum is not positive.
    if (hp > old) {
        moveRatio(m_GaugeHp3, ratio, 0.4f, 0);
        moveRatio(m_GaugeHp, ratio, 0.1f, 0.4f);
    } else {
        jumpRatio(m_GaugeHp3, ratio);
        jumpRatio(m_GaugeHp, ratio);
    }
    moveRatio(m_GaugeHp2, ratio, 0.4f, 0);
    // 4.
    const bool danger = ratio <= dangerRatio();
    // Called for both outcomes, so a boss healed out of danger is updated too. The limit itself
    // counts as danger: with the default, 10 of 100 HP qualifies and 11 does not.
    blink(m_GaugeHp, tagBLINK_FRONT, danger);
    blink(m_GaugeHp2, tagBLINK_TRAIL, danger);
    blink(m_GaugeHp3, tagBLINK_GROW, danger);
    // 5.
    if (plus && hp > old) {
        // Takes away the sprite from creation or from the last rise, which flashNumber leaves as
        // an invisible child; without this they would pile up under one tag.
        removeChildByTag(tagGAUGE_PLUS, true);
        if (CCZqSpriteACT* sparkle = CCZqSpriteACT::spriteMultiSceneWithFile(kMapGaugeFile, "gauge_plus")) {
            const engine::Rect gauge =
                CCZqSpriteACT::getTrigerRectFromScriptTrack(m_SprFileName.c_str(), "bossObj", "<bound>gauge");
            sparkle->setPosition(gauge.origin);
            sparkle->aniSetPlayLoop(true);
            sparkle->setVisible(true);
            sparkle->playAnimation();
            // The sparkle loops, so this fade is what ends its showing after about 1.55 s.
            flashNumber(sparkle);
            addChild(sparkle, tagGAUGE_PLUS, tagGAUGE_PLUS);
        }
    }
    // 6.
    m_Hp = hp;
    m_PendingHp = 0;
}

// ---------------------------------------------------------------------------------------------
// refresh

void CBossMonster::refresh() {
    // 1.
    stopAllActions();
    auto* scene = dynamic_cast<CSceneGame*>(CInGameData::sharedClass()->getSceneGame());
    // Once the game has ended, only the boss's own actions are stopped; its position, sprite and
    // gauge stay as they are.
    if (scene && scene->getGameEndFlag()) return;
    // 2.
    setPosition(engine::Vec2(kCentreX, kCentreY));
    // Runs at once, so the opacity set below lands on the new idle sprite and overrides the 0 or
    // 255 that activityIdle chose.
    BOSS_MONSTER_ACTIVITY_IDLE(0, this);
    // 3.
    m_Active = m_AttackPNum != -1 && m_IsShow;
    // Set directly, without a fade: 255 needs both an attacking player (m_AttackPNum other than
    // -1) and m_IsShow, anything else gives the dimmed 80.
    if (m_curActivitySpr) m_curActivitySpr->setOpacity(m_Active ? 255 : 80);
    // 4.
    if (!isVisible()) setVisible(true);
    // With an unchanged HP this takes the not-rising branch: two bars snap to the current ratio,
    // the blinking is judged again, and neither a change number nor a sparkle appears.
    updateHpGauge(m_Hp, false, false);
}

// ---------------------------------------------------------------------------------------------
// what the adventure messages store

void CBossMonster::setStateValue(int index, int value) {
    // An index outside the array is ignored, so a message cannot write past m_values.
    if (index >= 0 && index < kStateValues) m_values[index] = value;
}

void CBossMonster::setStateRecord(const void* bytes, int length) {
    if (!bytes || length <= 0) return;
    // Longer input is cut to the buffer's size. Shorter input overwrites only the front, and the
    // bytes behind it keep what an earlier record left there.
    std::memcpy(m_record, bytes, static_cast<size_t>(std::min(length, kStateRecordBytes)));
}

void CBossMonster::setBigRecord(const void* bytes, int length) {
    // The same rules as for setStateRecord, against the larger limit; null or empty input keeps
    // the previous record.
    if (!bytes || length <= 0) return;
    std::memcpy(m_bigRecord, bytes, static_cast<size_t>(std::min(length, kBigRecordBytes)));
}
