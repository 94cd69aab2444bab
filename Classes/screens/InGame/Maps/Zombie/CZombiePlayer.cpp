/*
 * Switches a board piece between its human and zombie looks and plays the activities and effects
 * that go with each state. The transform, attack, die, alarm and HUD handlers work in two passes:
 * with a delay they post a telegram, and OnMessage calls them again with delay 0 to act. Those
 * that take lengthMs fill it during the first pass, delay included, so a caller can line up what
 * follows. The m_zombie flag picks the sprite file behind the activity table and decides whether
 * losing and bankruptcy follow the base piece. Looks change through switchActivity, and the
 * transform and attack looks end by posting an idle after their length.
 */
#include "CZombiePlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieUIHud.h"
#include "cZombieMap.h"
#include "ZombieLooks.h"
#include "ui/CCZqSprite.h"
#include "ui/Text/StringUtil.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {

// The payload for telegrams without arguments. For each telegram the struct posted by the handler
// and the one read in OnMessage must be the same type.
struct NoArgs {
    int32_t unused = 0;
};
// Carries the reverse flag for an attack, and the toZombie flag for the transform effect and the
// infection alarm.
struct FlagArgs {
    int32_t flag = 0;
};
struct TransformArgs {
    int32_t toZombie = 0, animate = 0;
};
struct HudArgs {
    int32_t zombie = 0, animate = 0;
};

constexpr float kFaceSeconds = 0.02f, kAlarmFadeIn = 0.2f, kBankruptFade = 0.5f;

template <class Args>
Args argsOf(const defaulTel* tel) {
    // Zeroed first, so a null telegram reads as all flags off.
    Args args{};
    if (tel) tel->get(0, &args);
    return args;
}

// Fractions of a millisecond are cut off, not rounded.
int ms(float seconds) { return static_cast<int>(seconds * 1000.0f); }

// An effect of the file, played once and removed after its length; null without its art.
CCZqSpriteACT* oneShot(const char* file, const char* scene) {
    // The sprite comes back without a parent; the caller has to add it to the piece for it to be
    // seen.
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return nullptr;
    sprite->playAnimation();
    sprite->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(sprite->aniGetLength()),
                                                            engine::RemoveSelf::create()));
    return sprite;
}

}  // namespace

CZombiePlayer* CZombiePlayer::node() { return mapfactory::initialised(new (std::nothrow) CZombiePlayer()); }

CObjectPlayer* CZombiePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CZombiePlayer* piece = node();
    // Autoreleased: the pool frees a piece that is not kept.
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CZombiePlayer::~CZombiePlayer() = default;

bool CZombiePlayer::init() {
    // Reset before the base runs, so whatever the base calls already sees a human without a
    // character file.
    m_characterFile = ZqString();
    m_zombie = false;
    return CObjectPlayer::init();
}

CObjectPlayer* CZombiePlayer::initPlayer(const _ITEM_INFO* item, int colour, int slot) {
    m_characterFile = ZqString();
    m_zombie = false;
    // The item is read only after the base has accepted it. A refusal travels up as null through
    // createPlayer.
    if (!CObjectPlayer::initPlayer(item, colour, slot)) return nullptr;
    // The length is bounded by the field size, because a name that fills the field has no
    // terminator.
    const std::string name(item->lobbySpr, strnlen(item->lobbySpr, sizeof item->lobbySpr));
    // PLAYER_ZOMBIE_TRANSFORM later puts "spr/" in front of this name to build the path, so only a
    // plain file name is kept. Otherwise the member stays empty, which the cure tests for.
    if (STRINGUTIL::isBareFileName(name)) m_characterFile = ZqString(name.c_str());
    else engine::logError("CZombiePlayer: character file \"%s\" is not a bare name; a cure keeps the current look", name.c_str());
    return this;
}

void CZombiePlayer::update(float dt) {
    // A human piece skips the base's per-frame update; only a zombie runs it.
    if (m_zombie) CObjectPlayer::update(dt);
}

void CZombiePlayer::refresh() {
    CObjectPlayer::refresh();
    // The HUD is set without animation, since a refresh restores a state and does not change it.
    PLAYER_HUD_ZOMBIE_STATE(0, this, m_zombie, false);
}

void CZombiePlayer::OnMessage(defaulTel* tel) {
    // The base sees the telegram first, also a null one; the switch below adds only this class's
    // own ids.
    CObjectPlayer::OnMessage(tel);
    if (!tel) return;
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_ACTIVITY_TRANSFORM: return PLAYER_ACTIVITY_TRANSFORM(0, from, nullptr);
    case TEL_ACTIVITY_ATTACK: return PLAYER_ACTIVITY_ATTACK(0, from, argsOf<FlagArgs>(tel).flag != 0);
    case TEL_ACTIVITY_DIE: return PLAYER_ACTIVITY_DIE(0, from, nullptr);
    case TEL_ZOMBIE_TRANSFORM: {
        const TransformArgs a = argsOf<TransformArgs>(tel);
        return PLAYER_ZOMBIE_TRANSFORM(0, from, a.toZombie != 0, a.animate != 0, nullptr);
    }
    case TEL_ZOMBIE_TRANSFORM_EFFECT:
        return PLAYER_ZOMBIE_TRANSFORM_EFFECT(0, from, argsOf<FlagArgs>(tel).flag != 0, nullptr);
    case TEL_ZOMBIE_TRANS_ALARM: return PLAYER_ZOMBIE_TRANS_ALARM(0, from, argsOf<FlagArgs>(tel).flag != 0, nullptr);
    case TEL_HUD_ZOMBIE_STATE: {
        const HudArgs a = argsOf<HudArgs>(tel);
        return PLAYER_HUD_ZOMBIE_STATE(0, from, a.zombie != 0, a.animate != 0);
    }
    default: return;
    }
}

// ---- looks ----

int CZombiePlayer::activityLengthMs(const char* name) const {
    // Missing art counts as 0, so a delayed caller gets just the delay as its end time.
    CCZqSpriteACT* sprite = getActivitySpr(ZqString(name));
    return sprite ? ms(sprite->aniGetLength()) : 0;
}

CCZqSpriteACT* CZombiePlayer::switchActivity(const char* name, bool loop, bool keepOpacity) {
    CCZqSpriteACT* next = getActivitySpr(ZqString(name));
    // Leaving before anything is touched keeps the old look on the board; callers stop on null as
    // well.
    if (!next) return nullptr;
    // Scale, opacity and position are taken over before the old sprite is removed, because the
    // removal may free it. With keepOpacity false the new look starts fully opaque, as the dying
    // look needs on a faded piece.
    if (m_activitySpr) {
        next->setScaleX(m_activitySpr->getScaleX());
        next->setScaleY(m_activitySpr->getScaleY());
        next->setOpacity(keepOpacity ? m_activitySpr->getOpacity() : 255);
        next->setPosition(m_activitySpr->getPosition());
        m_activitySpr->removeFromParentAndCleanup(true);
    }
    next->aniSetPlayLoop(loop);
    next->playAnimation();
    tintSprite(next, kFigureTint, m_colour);
    m_activitySpr = next;
    setCurActivitySpr(next);
    addChild(next, ZORDER_ACTIVITY);
    return next;
}

void CZombiePlayer::faceBySquare() {
    CObjectBlock* here = currentBlock();
    if (!here || !m_activitySpr) return;
    // Top squares give facing 1, shown by a horizontal scale of -1. The value is kept in m_facing,
    // which the transform look reuses.
    m_facing = here->isTopBlock() ? 1 : 0;
    m_activitySpr->runAction(engine::ScaleTo::create(kFaceSeconds, m_facing == 1 ? -1.0f : 1.0f, 1.0f));
}

void CZombiePlayer::PLAYER_ACTIVITY_TRANSFORM(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + activityLengthMs("activity_Transform");
        return post(delayMs, sender, TEL_ACTIVITY_TRANSFORM, NoArgs{});
    }
    CCZqSpriteACT* look = switchActivity("activity_Transform", false, true);
    if (!look) return;
    // Uses the facing already stored and does not work it out from the square again, so the piece
    // does not turn while it transforms.
    look->runAction(engine::ScaleTo::create(kFaceSeconds, m_facing == 1 ? -1.0f : 1.0f, 1.0f));
    const int length = ms(look->aniGetLength());
    if (lengthMs) *lengthMs = length;
    // An idle still waiting from an earlier activity would cut this look short, so it is removed
    // before the new one is posted.
    removePendingIdle();
    PLAYER_ACTIVITY_IDLE(length, this);
}

void CZombiePlayer::PLAYER_ACTIVITY_ATTACK(int delayMs, CStateMachine* sender, bool reverse) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ACTIVITY_ATTACK, FlagArgs{reverse ? 1 : 0});
    int side = CRgnInfo::GetLineNum(m_curBlock);
    // Side 4 in reverse gives 5 % 4 + 1 = 2, so the look loaded is "activity_Attack_02".
    if (reverse) side = (side + 1) % 4 + 1;  // 1 <-> 3, 2 <-> 4
    char name[32];
    std::snprintf(name, sizeof name, "activity_Attack_%02d", side);
    // The look loops, but the idle posted below replaces it after one length.
    CCZqSpriteACT* look = switchActivity(name, true, true);
    if (!look) return;
    // Set only once the look exists, so missing art leaves the state as it was.
    m_state = kStateAttack;
    faceBySquare();
    removePendingIdle();
    PLAYER_ACTIVITY_IDLE(ms(look->aniGetLength()), this);
}

void CZombiePlayer::PLAYER_ACTIVITY_DIE(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + activityLengthMs("activity_Die");
        return post(delayMs, sender, TEL_ACTIVITY_DIE, NoArgs{});
    }
    CCZqSpriteACT* look = switchActivity("activity_Die", false, false);
    if (!look) return;
    faceBySquare();
    const float d = look->aniGetLength();
    if (lengthMs) *lengthMs = ms(d);
    // No idle is posted afterwards; one left waiting would stand the dying piece up again.
    removePendingIdle();
    // With a look of d = 1.5 s, it plays until 1.5, fades until 3.0 and is hidden. The callback
    // captures d by value because it runs long after this method has returned.
    look->runAction(engine::Sequence::create(engine::DelayTime::create(d), engine::Show::create(),
                                             engine::FadeTo::create(0, 255), engine::CallFuncN::create([d](engine::Node* n) {
                                                 zombielooks::fadeTree(n, d, 0);
                                             }),
                                             engine::DelayTime::create(d), engine::Hide::create(), nullptr));
    // The shadow fades over the same span as the look, from d to 2d.
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create(engine::DelayTime::create(d), engine::FadeTo::create(d, 0),
                                                     engine::Hide::create(), nullptr));
    // Ends what the piece itself is running; the look and the shadow are separate nodes and keep
    // their sequences. It must come before the next call, or it would cancel the final fade.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(2 * d), engine::FadeTo::create(d, 0), engine::Hide::create(),
                                       nullptr));
}

void CZombiePlayer::PLAYER_ZOMBIE_TRANSFORM(int delayMs, CStateMachine* sender, bool toZombie, bool animate,
                                            int* lengthMs) {
    if (delayMs > 0) {
        // Only an animated change to a zombie has a length. In the other cases lengthMs is left
        // untouched, so the caller should set it beforehand. The probe reads the zombie file
        // because the activity table may still be the human one.
        if (lengthMs && animate && toZombie) {
            CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kZombieFile, "Transform");
            *lengthMs = delayMs + (probe ? ms(probe->aniGetLength()) : 0);
        }
        return post(delayMs, sender, TEL_ZOMBIE_TRANSFORM, TransformArgs{toZombie ? 1 : 0, animate ? 1 : 0});
    }
    // A repeated request does nothing and leaves lengthMs as it was.
    if (m_zombie == toZombie) return;
    m_zombie = toZombie;
    // A cure without a stored character file keeps m_charFile, so the table is rebuilt from the
    // file already in use.
    if (toZombie) m_charFile = ZqString(kZombieFile);
    else if (!m_characterFile.IsEmpty()) m_charFile = ZqString("spr/") + m_characterFile;
    m_activities.clear();
    if (!activityFromMultiScene(m_charFile.c_str(), "playerObj")) {
        engine::logError("CZombiePlayer: no \"playerObj\" in %s; the look stays", m_charFile.c_str());
        return;
    }
    // A cure goes straight to idle even when animate is set.
    if (animate && toZombie) PLAYER_ACTIVITY_TRANSFORM(0, this, lengthMs);
    else PLAYER_ACTIVITY_IDLE(0, this);
}

void CZombiePlayer::PLAYER_ZOMBIE_TRANSFORM_EFFECT(int delayMs, CStateMachine* sender, bool toZombie, int* lengthMs) {
    const char* front = toZombie ? "Zombie_birth_f" : "character_heal";
    if (delayMs > 0) {
        // The time reported is that of "transStart" inside the effect, not its end. With a delay
        // of 300 and the mark at 0.5 s the caller gets 800.
        if (lengthMs) {
            CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kEffectFile, front);
            *lengthMs = delayMs + (probe ? ms(probe->getScriptDelay(front, "transStart")) : 0);
        }
        return post(delayMs, sender, TEL_ZOMBIE_TRANSFORM_EFFECT, FlagArgs{toZombie ? 1 : 0});
    }
    // Both parts go first, so repeated effects do not pile up and a cure also clears the back part
    // of a birth still playing.
    removeChildByTag(kTagTransformBack, true);
    removeChildByTag(kTagTransformFront, true);
    if (toZombie)
        if (CCZqSpriteACT* back = oneShot(kEffectFile, "Zombie_birth_b")) addChild(back, kZTransformBack, kTagTransformBack);
    CCZqSpriteACT* shown = oneShot(kEffectFile, front);
    if (shown) addChild(shown, kZTransformFront, kTagTransformFront);
    if (lengthMs) *lengthMs = shown ? ms(shown->getScriptDelay(front, "transStart")) : 0;
}

void CZombiePlayer::PLAYER_ZOMBIE_TRANS_ALARM(int delayMs, CStateMachine* sender, bool toZombie, int* lengthMs) {
    const char* scene = toZombie ? "InfectMark10" : "InfectMark11";
    // An infection reports when its "infectionPopStart" comes, a cure the full length of its mark,
    // and missing art 0. Both passes share this rule.
    auto lengthOf = [&](CCZqSpriteACT* mark) {
        if (!mark) return 0;
        return toZombie ? ms(mark->getScriptDelay(scene, "infectionPopStart")) : ms(mark->aniGetLength());
    };
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + lengthOf(CCZqSpriteACT::spriteMultiSceneWithFile(kInfectFile, scene));
        return post(delayMs, sender, TEL_ZOMBIE_TRANS_ALARM, FlagArgs{toZombie ? 1 : 0});
    }
    removeChildByTag(kTagInfectAlarm, true);
    CCZqSpriteACT* mark = oneShot(kInfectFile, scene);
    if (lengthMs) *lengthMs = lengthOf(mark);
    if (!mark) return;
    // Starts invisible so that the fade-in has something to show.
    mark->setOpacity(0);
    mark->runAction(engine::FadeTo::create(kAlarmFadeIn, 255));
    addChild(mark, kZInfectAlarm, kTagInfectAlarm);
}

void CZombiePlayer::PLAYER_HUD_ZOMBIE_STATE(int delayMs, CStateMachine* sender, bool zombie, bool animate) {
    if (delayMs > 0) return post(delayMs, sender, TEL_HUD_ZOMBIE_STATE, HudArgs{zombie ? 1 : 0, animate ? 1 : 0});
    // A slot without a HUD is passed over.
    if (CZombieUIHud* hud = cZombieMap::GetMapUIHud(m_Pnum)) hud->setZombieState(zombie, animate);
}

void CZombiePlayer::PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine* sender) {
    // A delayed call goes to the base even for a zombie; the flag is tested only in the undelayed
    // call, so the state at that moment counts.
    if (delayMs > 0 || !m_zombie) CObjectPlayer::PLAYER_ACTIVITY_LOSE(delayMs, sender);
}

void CZombiePlayer::PLAYER_BANKRUPT_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0 || !m_zombie) return CObjectPlayer::PLAYER_BANKRUPT_END(delayMs, sender);
    // A zombie plays its own death in place of the base's bankruptcy ending.
    PLAYER_ACTIVITY_DIE(0, sender, nullptr);
    for (engine::Node* child : getChildren()) {
        const int z = child->getLocalZOrder();
        // Order and tag must both match. The infection alarm also has order 6, but its tag is
        // 1022, so it is left alone.
        if (!((z == 6 && child->getTag() == 6) || (z == 1 && child->getTag() == 1))) continue;
        auto* effect = dynamic_cast<CCZqSpriteACT*>(child);
        // An effect that is already invisible needs no fade.
        if (!effect || effect->getOpacity() == 0) continue;
        zombielooks::fadeTree(effect, kBankruptFade, 0);
        // The effects are hidden and not removed, so the list of children stays unchanged while
        // the loop walks it.
        effect->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kBankruptFade), engine::Hide::create()));
    }
}
