// What lucky items and skills do to a piece, drawn on the figure: buffs, the stun bubble and the
// user hold that lift it, the marionette, emoticons and the skill effects.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {

// Builds a sprite for one scene of the lucky item file. The result can be null, so each caller
// tests it before use.
CCZqSpriteACT* fx(const char* scene) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(CObjectPlayer::kLuckyItemSprFile, scene);
}

// A sprite playing once then handing over to a looping one; both stay under one tag.
CCZqSpriteACT* chained(const char* first, const char* loop, CCZqSpriteACT** slot) {
    CCZqSpriteACT* a = fx(first);
    // Without the first scene the loop is not built either and the caller gets null. If just the
    // loop scene is missing, the first sprite still plays, with nothing to follow it.
    if (!a) return nullptr;
    a->playAnimationVisible(true, false);
    if (CCZqSpriteACT* b = fx(loop)) {
        b->aniSetPlayLoop(true);
        a->addNextSpr(b, slot, 0);
    }
    return a;
}

// Reads a named time from the sprite's scene script, in seconds. A null sprite, or a time of zero
// or less, gives the fallback: 0 where the action may start at once, 1 where the value is the
// period of a float and must not be zero.
float scriptDelay(CCZqSpriteACT* sprite, const char* scene, const char* name, float fallback) {
    const float t = sprite ? sprite->getScriptDelay(scene, name) : 0.0f;
    return t > 0.0f ? t : fallback;
}

// Removes the sprite "release" seconds after the start, not after the fade. With 0.5 and 0.8 it
// fades for 0.5 s, stays hidden for 0.3 s and is then detached. A release shorter than the fade
// gives a zero wait instead of a negative one.
engine::Action* fadeHideRelease(float fade, float release) {
    return engine::Sequence::create({engine::FadeTo::create(fade, 0), engine::Hide::create(),
                                     engine::DelayTime::create(release > fade ? release - fade : 0.0f),
                                     engine::RemoveSelf::create()});
}

// Flattens the shadow to 0.6 by 0.3 of its size over half a second, once the figure has begun to
// rise. The helper does not restore the scale afterwards.
void squashShadow(CCZqSpriteACT* shadow, float wait) {
    if (shadow)
        shadow->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(wait),
                                                                 engine::ScaleTo::create(0.5f, 0.6f, 0.3f)));
}

// Bobs the piece 20 units up and back, so a full cycle takes twice the period. The absolute form
// swings between base and base + 20 wherever the piece starts from. The relative form ignores base
// and swings from the height the piece has when the action begins.
engine::Action* floatAround(const engine::Vec2& base, float period, int tag, bool relative) {
    engine::ActionInterval* up = relative ? static_cast<engine::ActionInterval*>(engine::MoveBy::create(period, engine::Vec2(0, 20)))
                                          : engine::MoveTo::create(period, base + engine::Vec2(0, 20));
    engine::ActionInterval* down = relative ? static_cast<engine::ActionInterval*>(engine::MoveBy::create(period, engine::Vec2(0, -20)))
                                            : engine::MoveTo::create(period, base);
    auto* action = engine::RepeatForever::create(
        engine::Sequence::createWithTwoActions(engine::EaseSineInOut::create(up), engine::EaseSineInOut::create(down)));
    // The action repeats forever and does not end by itself, so the tag is what lets
    // stopActionByTag find it before a hop or a restart.
    action->setTag(tag);
    return action;
}

// Brings a square number back onto a closed track. C++ keeps the sign in %, hence the second step:
// with 32 squares, -1 gives -1, then 31, and 32 gives 0. Without a map the count is 0 and the
// number comes back unchanged, which also avoids dividing by zero.
int wrapSquare(int square, int count) { return count > 0 ? ((square % count) + count) % count : square; }

// Copies a 64-byte text field out of the raw record. The buffer has 65 zeroed bytes, so the text
// is terminated even when the field fills all 64. The caller must pass an offset with 64 bytes of
// the record after it.
std::string changeInfoText(const stSKillEffectChangeInfo* info, int offset) {
    char text[65] = {};
    std::memcpy(text, info->raw + offset, 64);
    return text;
}

}  // namespace

// ---- buffs ----

void CObjectPlayer::PLAYER_ADD_RIPOFF_PRICE_EFFECT(int delayMs, CStateMachine* sender) {
    // A positive delay posts the matching message and does nothing now; zero or less runs the
    // effect at once. The other PLAYER_ methods here start the same way, and those with extra
    // arguments pack them into the message.
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ADD_RIPOFF_PRICE_EFFECT, PlayerArgsNone{});
    // The old bowl goes before the new one is looked up, so a repeated call leaves one bowl on the
    // piece, and a failed lookup leaves none and a null member.
    if (m_ripOffSpr) {
        m_ripOffSpr->removeFromParentAndCleanup(true);
        m_ripOffSpr = nullptr;
    }
    CCZqSpriteACT* effect = getEffectStartSpr(ZqString("Bowl1"), 0, -1);
    if (!effect) return;
    effect->playAnimationVisible(false, false);
    addChild(effect, ZORDER_BUFF);
    m_ripOffSpr = effect;
}

void CObjectPlayer::PLAYER_DEL_RIPOFF_PRICE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DEL_RIPOFF_PRICE_EFFECT, PlayerArgsNone{});
    if (!m_ripOffSpr) return;
    m_ripOffSpr->runAction(fadeHideRelease(0.5f, 0.8f));
    // Cleared at once although the sprite is still fading. An add during the fade then builds a
    // new bowl and leaves the old one to remove itself.
    m_ripOffSpr = nullptr;
}

void CObjectPlayer::PLAYER_ADD_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ADD_MOVE_REVERSE_EFFECT, PlayerArgsNone{});
    // The delete below fades and hides this sprite but leaves it attached under its tag, so the
    // next add has to clear it here.
    removeChildByTag(tagMOVE_REVERSE, true);
    CCZqSpriteACT* effect = getEffectKeepSpr(ZqString("MoveReverse"), 0, -1);
    if (!effect) return;
    effect->playAnimationVisible(false, true);
    // Starts fully transparent so that the half-second fade to 255 brings the effect in gradually.
    effect->setOpacity(0);
    effect->runAction(engine::FadeTo::create(0.5f, 255));
    addChild(effect, ZORDER_BUFF, tagMOVE_REVERSE);
}

void CObjectPlayer::PLAYER_DEL_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DEL_MOVE_REVERSE_EFFECT, PlayerArgsNone{});
    if (engine::Node* effect = getChildByTag(tagMOVE_REVERSE))
        effect->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(0.5f, 0), engine::Hide::create()));
}

void CObjectPlayer::PLAYER_ADD_MOVEX2_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ADD_MOVEX2_EFFECT, PlayerArgsNone{});
    CCZqSpriteACT* effect = getEffectKeepSpr(ZqString("cMoveX2"), 0, -1);
    if (!effect) return;
    effect->playAnimationVisible(false, true);
    effect->setOpacity(0);
    effect->runAction(engine::FadeTo::create(0.5f, 255));
    addChild(effect, ZORDER_BUFF);
    m_moveTwiceSpr = effect;
}

void CObjectPlayer::PLAYER_DEL_MOVEX2_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DEL_MOVEX2_EFFECT, PlayerArgsNone{});
    // A delete without an effect on the piece is harmless: there is nothing to fade, and the
    // second of two deletes ends here because the first one cleared the member.
    if (!m_moveTwiceSpr) return;
    m_moveTwiceSpr->runAction(fadeHideRelease(0.5f, 0.8f));
    m_moveTwiceSpr = nullptr;
}

namespace {
// Height of the piece's own "Bowl1" anchor, or 0 when the piece has no such point. The three flag
// buff methods share it so that the start, idle and end sprites sit at the same height.
float bowlLift(const CObjectPlayer* piece) {
    const _stateSprite* point = piece->getEffect(ZqString("Bowl1"), ZqString("effectStart"));
    return point ? point->linkBound.origin.y : 0.0f;
}
}  // namespace

void CObjectPlayer::PLAYER_START_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_START_FLAG_BUFF_EFFECT, PlayerArgsNone{});
    if (m_flagBuffSpr) {
        m_flagBuffSpr->removeFromParentAndCleanup(true);
        m_flagBuffSpr = nullptr;
    }
    CCZqSpriteACT* start = fx("TricksterCard_Buff_Start");
    if (!start) return;
    start->setPosition(engine::Vec2(0, bowlLift(this)));
    // The idle loop gets no position of its own below, so the start sprite has to hand its place
    // over to it.
    start->setHandOverPosition(true);
    start->playAnimationVisible(true, false);
    if (CCZqSpriteACT* loop = fx("TricksterCard_Buff_Idle")) {
        loop->aniSetPlayLoop(true);
        // The member's address goes along with the follow-up sprite. The bubble and the hold pass
        // nullptr here instead, because they find their sprites by tag.
        start->addNextSpr(loop, &m_flagBuffSpr, 0);
    }
    addChild(start, ZORDER_BUFF);
    m_flagBuffSpr = start;
}

void CObjectPlayer::PLAYER_IDLE_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_IDLE_FLAG_BUFF_EFFECT, PlayerArgsNone{});
    // Keeps a buff that is already showing, whether it is still in its start scene or already
    // idling. The start method, by contrast, replaces it.
    if (m_flagBuffSpr) return;
    CCZqSpriteACT* loop = fx("TricksterCard_Buff_Idle");
    if (!loop) return;
    loop->setPosition(engine::Vec2(0, bowlLift(this)));
    loop->playAnimationVisible(false, true);
    addChild(loop, ZORDER_BUFF);
    m_flagBuffSpr = loop;
}

void CObjectPlayer::PLAYER_END_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_END_FLAG_BUFF_EFFECT, PlayerArgsNone{});
    // No fade here: the end scene takes the buff's place at the same height. That end sprite is
    // not kept in the member, so a new start does not cut it short.
    if (m_flagBuffSpr) {
        m_flagBuffSpr->removeFromParentAndCleanup(true);
        m_flagBuffSpr = nullptr;
    }
    CCZqSpriteACT* end = fx("TricksterCard_Buff_End");
    if (!end) return;
    end->setPosition(engine::Vec2(0, bowlLift(this)));
    end->playAnimationVisible(true, false);
    addChild(end, ZORDER_BUFF);
}

void CObjectPlayer::PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ADD_JACKKNIFE_EX_EX_EFFECT, PlayerArgsNone{});
    removeChildByTag(tagEFFECT_A, true);
    removeChildByTag(tagEFFECT_B, true);
    if (CCZqSpriteACT* a = fx("gold_a")) {
        a->playAnimationVisible(false, false);
        // The tags run opposite to the scene letters: gold_a sits under tagEFFECT_B and gold_b
        // under tagEFFECT_A. The marionette also uses tagEFFECT_B and the emoticons tagEFFECT_A,
        // so starting one of those removes the matching layer.
        addChild(a, ZORDER_ACTIVITY, tagEFFECT_B);
    }
    if (CCZqSpriteACT* b = fx("gold_b")) {
        b->playAnimationVisible(false, true);
        addChild(b, ZORDER_ACTIVITY, tagEFFECT_A);
    }
}

void CObjectPlayer::PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DEL_JACKKNIFE_EX_EX_EFFECT, PlayerArgsNone{});
    // This is the looping gold_b. It stands for the whole effect: when it is gone, the closing
    // gold_c is not played.
    auto* loop = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagEFFECT_A));
    if (!loop) return;
    loop->stopAnimation();
    removeChildByTag(tagEFFECT_A, true);
    removeChildByTag(tagEFFECT_B, true);
    if (CCZqSpriteACT* c = fx("gold_c")) {
        c->playAnimationVisible(false, false);
        addChild(c, ZORDER_ACTIVITY);
    }
}

void CObjectPlayer::PLAYER_MAIONETTE_EFFECT_START(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_MAIONETTE_EFFECT_START, PlayerArgsNone{});
    removeChildByTag(tagEFFECT_B, true);
    // The flags are set before any sprite is built, so the marionette state holds even when the
    // birth scene is missing. PLAYER_MAIONETTE_EFFECT_END clears both again.
    m_idleSuppressedMarionette = true;
    m_marionette = true;
    // 77 is the skill whose case in PLAYER_EFFECT_SKILL_ITEM ends the marionette.
    m_MoveEndSkillEff = static_cast<SKILL_TYPE>(77);
    float length = 0.0f;
    if (CCZqSpriteACT* birth = fx("doll_birth")) {
        length = birth->aniGetLength();
        birth->playAnimationVisible(false, false);
        // The fade outlasts the animation by half a second, so the birth scene is still partly
        // visible when the doll replaces it. With a length of 1.2 s the fade takes 1.7 s and the
        // swap comes at 1200 ms, at roughly 29% opacity.
        birth->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(length + 0.5f, 0), engine::Hide::create()));
        addChild(birth, ZORDER_FRONT_EFFECT, tagEFFECT_B);
    }
    PLAYER_ACTIVITY_FAIL(0, this);
    // The length is turned into whole milliseconds. The minimum of 1 makes the moving stage go
    // through a posted message even when the birth scene is missing and the length is 0.
    PLAYER_MAIONETTE_EFFECT_MOVING(std::max(1, static_cast<int>(length * 1000.0f)), this);
}

void CObjectPlayer::PLAYER_MAIONETTE_EFFECT_MOVING(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_MAIONETTE_EFFECT_MOVING, PlayerArgsNone{});
    // Birth, doll and exit share one tag, so clearing it takes away whichever stage came before.
    removeChildByTag(tagEFFECT_B, true);
    if (CCZqSpriteACT* doll = fx("doll")) {
        doll->playAnimationVisible(false, true);
        addChild(doll, ZORDER_FRONT_EFFECT, tagEFFECT_B);
    }
}

void CObjectPlayer::PLAYER_MAIONETTE_EFFECT_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_MAIONETTE_EFFECT_END, PlayerArgsNone{});
    removeChildByTag(tagEFFECT_B, true);
    // The figure answers to idle again once the doll has left.
    m_idleSuppressedMarionette = false;
    m_marionette = false;
    CCZqSpriteACT* out = fx("doll_out");
    // The flags are already cleared at this point, so a missing exit scene cannot leave the piece
    // held in the marionette state.
    if (!out) return;
    out->playAnimationVisible(false, false);
    out->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(out->aniGetLength() + 1.0f, 0),
                                                          engine::Hide::create()));
    addChild(out, ZORDER_FRONT_EFFECT, tagEFFECT_B);
}

void CObjectPlayer::PLAYER_NOT_BE_DRAGGED(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_NOT_BE_DRAGGED, PlayerArgsNone{});
    skillEffectOnce("bad_shoes", ZORDER_ABOVE);
}

void CObjectPlayer::PLAYER_EFFECT_USER_COLLISION(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_EFFECT_USER_COLLISION, PlayerArgsNone{});
    CObjectBlock* here = currentBlock();
    CCZqSpriteACT* collision = fx("collision");
    if (!here || !collision) return;
    collision->playAnimationVisible(true, false);
    // Attached to the square and not to the piece, so the collision stays where it happened when
    // the figure moves on.
    here->addChild(collision);
}

// Adds an effect with neither tag nor member. Repeated calls therefore stack, and no method here
// can take one off early. A scene that cannot be built is skipped silently.
void CObjectPlayer::skillEffectOnce(const char* scene, int z) {
    if (CCZqSpriteACT* effect = fx(scene)) {
        effect->playAnimationVisible(true, false);
        addChild(effect, z);
    }
}

// ---- the stun bubble ----

void CObjectPlayer::PLAYER_ADD_STUN_BUBBLE_EFFECT(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        // The square has to travel with the message, because the float needs it when the message
        // arrives.
        PlayerArgs_ADD_STUN_BUBBLE_EFFECT r{};
        r.square = square;
        return post(delayMs, sender, PLAYER_TEL_ADD_STUN_BUBBLE_EFFECT, r);
    }
    removeChildByTag(tagSTUN_FRONT, true);
    removeChildByTag(tagSTUN_BACK, true);
    CCZqSpriteACT* front = chained("bubble_start_front", "bubble_idle_front", nullptr);
    // The bubble is two sprites, one in front of the figure and one behind it, so the figure
    // appears to be inside. Both are children of the piece and rise and sink with it.
    if (front) addChild(front, ZORDER_FRONT_EFFECT, tagSTUN_FRONT);
    if (CCZqSpriteACT* back = chained("bubble_start_back", "bubble_idle_back", nullptr))
        addChild(back, ZORDER_BACK_EFFECT, tagSTUN_BACK);
    // The script of the front scene tells when the figure lifts off. A time of 0.4 s delays the
    // float by 400 ms and the shadow by the same 0.4 s; without a time both start at once.
    const float t = scriptDelay(front, "bubble_start_front", "CHARACTER_UP", 0.0f);
    PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(static_cast<int>(t * 1000.0f), this, square);
    squashShadow(m_shadow, t);
}

void CObjectPlayer::PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        PlayerArgs_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION r{};
        r.square = square;
        return post(delayMs, sender, PLAYER_TEL_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION, r);
    }
    // Two floats running together would both drive the position, so an earlier one is stopped
    // first.
    stopActionByTag(tagACTION_STUN_FLOAT);
    auto* front = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagSTUN_FRONT));
    // The bubble may have ended while the message was waiting. Without its front half the piece
    // must not begin to float.
    if (!front) return;
    const float p = scriptDelay(front, "bubble_idle_front", "CHARACTER_UP_AND_DOWN", 1.0f);
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    // The float is tied to the square's own standing place, so the piece swings above that spot
    // even if it was slightly off it. An unknown square falls back to the present position.
    const engine::Vec2 base = block ? block->getBlockPositionByPlayer() : getPosition();
    runAction(floatAround(base, p, tagACTION_STUN_FLOAT, false));
}

// Restarts the float as the callback of refreshUpDownSkillAction. No square is known here, so it
// takes the relative form and swings from the current height.
void CObjectPlayer::startStunBubbleUpDownAction(engine::Node* sender) {
    (void)sender;
    stopActionByTag(tagACTION_STUN_FLOAT);
    auto* front = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagSTUN_FRONT));
    if (!front) return;
    const float p = scriptDelay(front, "bubble_idle_front", "CHARACTER_UP_AND_DOWN", 1.0f);
    runAction(floatAround(getPosition(), p, tagACTION_STUN_FLOAT, true));
}

// Hops halfway towards the target and then back onto the piece's own square; m_curBlock does not
// change. Of the target just x counts: one 100 units to the right gives a first jump of 50. The
// height gained comes from dy.
void CObjectPlayer::hopOff(const engine::Vec2& target, float dy) {
    // An absolute landing place, so the piece ends exactly on its square whatever height the float
    // had left it at.
    const engine::Vec2 home = blockPlayerPosition(m_curBlock);
    const float dx = (target.x - getPosition().x) / 2.0f;
    // The first jump uses the values the members held on entry, so they are read before being
    // overwritten. Afterwards the members keep the short second jump's 0.2 s and height 5.
    const float firstTime = m_jumpTime, firstHeight = m_jumpHeight;
    m_jumpTime = 0.2f;
    m_jumpHeight = 5.0f;
    runAction(engine::Sequence::create({engine::JumpBy::create(firstTime, engine::Vec2(dx, dy), firstHeight, 1),
                                        engine::JumpTo::create(0.2f, home, 5.0f, 1),
                                        engine::CallFuncN::create(this, &CObjectPlayer::afterHop)}));
}

// Last step of the hop sequence, so the fail activity begins after the piece has landed and not in
// mid-air.
void CObjectPlayer::afterHop(engine::Node* sender) {
    (void)sender;
    PLAYER_ACTIVITY_FAIL(0, this);
}

void CObjectPlayer::PLAYER_END_STUN_BUBBLE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_END_STUN_BUBBLE_EFFECT, PlayerArgsNone{});
    removeChildByTag(tagSTUN_FRONT, true);
    removeChildByTag(tagSTUN_BACK, true);
    // The float must stop before the hop, since both set the piece's position and would pull
    // against each other.
    stopActionByTag(tagACTION_STUN_FLOAT);
    // The bursting halves go to the parent, because the piece hops away while they stay behind.
    // They no longer inherit anything from the piece, so position and scale are copied, and z + 1
    // and z - 1 keep them around the figure.
    if (engine::Node* parent = getParent()) {
        const int z = getLocalZOrder();
        const struct {
            const char* scene;
            int z;
        } ends[2] = {{"bubble_end_front", z + 1}, {"bubble_end_back", z - 1}};
        for (const auto& e : ends) {
            CCZqSpriteACT* sprite = fx(e.scene);
            if (!sprite) continue;
            sprite->setPosition(getPosition());
            sprite->setScale(getScale());
            sprite->playAnimationVisible(true, false);
            parent->addChild(sprite, e.z);
        }
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    // The neighbouring square in the direction of travel. On a 32-square map a reversed piece on
    // square 0 leans towards 31, and a forward one on 31 towards 0.
    const int next = wrapSquare(m_curBlock + (m_reverse ? -1 : 1), count);
    hopOff(blockPlayerPosition(next), 30.0f);
}

// ---- the user hold ----

void CObjectPlayer::addUserHoldEffect() {
    removeChildByTag(tagHOLD_BACK, true);
    removeChildByTag(tagHOLD_FRONT, true);
    if (CCZqSpriteACT* back = chained("collision_a_back", "collision_b_back", nullptr))
        addChild(back, ZORDER_BACK_EFFECT, tagHOLD_BACK);
    CCZqSpriteACT* front = chained("collision_a_front", "collision_b_front", nullptr);
    if (front) addChild(front, ZORDER_FRONT_EFFECT, tagHOLD_FRONT);
    const float t = scriptDelay(front, "collision_a_front", "DELAY_TIME", 0.0f);
    // Unlike the bubble, the hold floats at once and just the shadow waits for the script time.
    // The front sprite must be attached by now, because startHoldFloat reads the period from it.
    startHoldFloat();
    squashShadow(m_shadow, t);
}

void CObjectPlayer::startHoldFloat() {
    stopActionByTag(tagACTION_HOLD_FLOAT);
    auto* front = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagHOLD_FRONT));
    // A missing front sprite does not stop the float; it then runs with the one-second period.
    const float p = scriptDelay(front, "collision_b_front", "CHARACTER_UP_AND_DOWN", 1.0f);
    runAction(floatAround(getPosition(), p, tagACTION_HOLD_FLOAT, true));
}

void CObjectPlayer::startUserHoldingAction(engine::Node* sender) {
    (void)sender;
    // Without the hold effect it is built first (which starts the float itself).
    if (!getChildByTag(tagHOLD_BACK)) {
        addUserHoldEffect();
        return;
    }
    startHoldFloat();
}

void CObjectPlayer::PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ADD, PlayerArgsNone{});
    addUserHoldEffect();
}

void CObjectPlayer::PLAYER_EFFECT_USER_HOLD_EFFECT_ACTION(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ACTION, PlayerArgsNone{});
    startUserHoldingAction(this);
}

void CObjectPlayer::PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_DEL, PlayerArgsNone{});
    // The back sprite marks a hold in progress. Without it a stray delete neither plays the end
    // scenes nor makes the piece hop.
    if (!getChildByTag(tagHOLD_BACK)) return;
    removeChildByTag(tagHOLD_BACK, true);
    removeChildByTag(tagHOLD_FRONT, true);
    stopActionByTag(tagACTION_HOLD_FLOAT);
    if (engine::Node* parent = getParent()) {
        const struct {
            const char* scene;
            int z;
        } ends[2] = {{"collision_c_front", CObjectBoard::m_blockEffectLowerZorder + 1},
                     {"collision_c_back", CObjectBoard::m_blockEffectTopZorder - 1}};
        for (const auto& e : ends) {
            CCZqSpriteACT* sprite = fx(e.scene);
            if (!sprite) continue;
            sprite->setPosition(getPosition());
            sprite->setScale(getScale());
            sprite->playAnimationVisible(true, false);
            parent->addChild(sprite, e.z);
        }
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    CObjectBlock* next = CInGameData::sharedClass()->getObjectBlock(wrapSquare(m_curBlock + (m_reverse ? -1 : 1), count));
    // Without a next square the target is the piece's own place, so the sideways step is 0 and it
    // hops straight up by 40.
    hopOff(next ? next->getBlockCenterByBoard() : getPosition(), 40.0f);
}

// Restarts the float named by the tag after t seconds; other tags do nothing. The waiting sequence
// carries no tag itself, so stopping the float by tag does not cancel a restart that is still
// pending.
void CObjectPlayer::refreshUpDownSkillAction(float t, int tag) {
    if (tag == tagACTION_STUN_FLOAT)
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(t), engine::CallFuncN::create(this, &CObjectPlayer::startStunBubbleUpDownAction)));
    else if (tag == tagACTION_HOLD_FLOAT)
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(t), engine::CallFuncN::create(this, &CObjectPlayer::startUserHoldingAction)));
}

void CObjectPlayer::refreshUpDownAction(float t, const engine::Vec2& point, bool withShadow) {
    stopActionByTag(tagACTION_UP_DOWN);
    engine::Action* move = engine::MoveTo::create(t, point);
    move->setTag(tagACTION_UP_DOWN);
    runAction(move);
    // The shadow sets off when the piece has arrived and takes as long again. With t = 0.3 the
    // piece is there after 0.3 s and the shadow after 0.6 s.
    if (withShadow && m_shadow)
        m_shadow->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(t), engine::MoveTo::create(t, point)));
}

// ---- emoticons ----

namespace {
struct EmoticonRow {
    int skill;
    const char* scene;
    int activity;  // 1 success, 2 fail
};
// Maps a skill to its face and to the figure's reaction. Each skill appears once. Skills 70 and
// 731 are absent because PLAYER_EMOTICON_PLAY gives them a scene of their own.
const EmoticonRow kEmoticons[] = {
    {71, "imoticon_0_14", 1}, {99, "imoticon_0_14", 1},  {72, "imoticon_0_2", 2},   {75, "imoticon_0_2", 2},
    {156, "imoticon_0_2", 2}, {174, "imoticon_0_2", 2},  {74, "imoticon_0_11", 1},  {136, "imoticon_0_11", 1},
    {76, "imoticon_0_10", 1}, {139, "imoticon_0_10", 1}, {89, "imoticon_0_5", 1},   {110, "imoticon_1_18", 1},
};
}  // namespace

void CObjectPlayer::PLAYER_EMOTICON_PLAY(int delayMs, CStateMachine* sender, int skillType) {
    if (delayMs > 0) {
        PlayerArgs_EMOTICON_PLAY r{};
        r.skillType = skillType;
        return post(delayMs, sender, PLAYER_TEL_EMOTICON_PLAY, r);
    }
    // One emoticon at a time: this also removes the previous one, which stays attached but hidden
    // after its fade.
    removeChildByTag(tagEFFECT_A, true);
    // Borrows the anchor of the "cMoveX2" effect as the place for the emoticon. A piece without
    // that anchor shows it at its own origin.
    const _stateSprite* origin = getEffect(ZqString("cMoveX2"), ZqString("KeepEffect"));
    const engine::Vec2 at = origin ? origin->linkBound.origin : engine::Vec2();
    // These skills show a single sprite without a bubble. If that sprite cannot be built, the code
    // falls through to the bubble, which stays empty because the table has no row for them.
    if (skillType == 70 || skillType == 731) {
        if (CCZqSpriteACT* oddEven = fx("OddEven")) {
            oddEven->setPosition(at);
            oddEven->playAnimationVisible(false, false);
            oddEven->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(2.0f, 0), engine::Hide::create()));
            addChild(oddEven, ZORDER_BANKRUPT, tagEFFECT_A);
            PLAYER_ACTIVITY_SUCCESS(0, this);
            return;
        }
    }
    CCZqSpriteACT* bubble = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kLuckyItemSprFile, "imoticon_pop");
    if (!bubble) return;
    const EmoticonRow* row = nullptr;
    for (const EmoticonRow& r : kEmoticons)
        if (r.skill == skillType) row = &r;
    if (engine::Node* holder = bubble->getControl("<layer>imoticon")) {
        // Clears whatever the bubble scene has in its holder, so that the face chosen below is its
        // sole content. A skill without a row leaves the bubble blank.
        holder->removeAllChildrenWithCleanup(true);
        if (row)
            if (CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile(kEmoticonSprFile, row->scene)) {
                const engine::Size size = holder->getContentSize();
                // Centres the face in the holder: a holder of 80 by 60 puts it at (40, 30).
                face->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                face->playAnimationVisible(false, false);
                holder->addChild(face);
            }
    }
    bubble->setPosition(at);
    bubble->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(2.0f, 0), engine::Hide::create()));
    addChild(bubble, ZORDER_BANKRUPT, tagEFFECT_A);
    // A skill without a row shows the blank bubble but triggers no activity.
    if (!row) return;
    if (row->activity == 1) PLAYER_ACTIVITY_SUCCESS(0, this);
    else PLAYER_ACTIVITY_FAIL(0, this);
}

// ---- skill effects ----

CCZqSpriteACT* CObjectPlayer::skillChangeSprite(int skill, int value, const char* name, bool uiLayer) const {
    // Finds a sprite that depends on the character: skill, value, character type and effect name
    // select a record, which supplies the file and the scene. The result is null when the data,
    // the player or the record is missing, so callers must test it.
    cDataFileManager* data = gDataFileMan;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetPlayerInfo(m_Pnum) : nullptr;
    if (!data || !player) return nullptr;
    const stSKillEffectChangeInfo* info = data->getSkillChangeInfo(skill, value, cUtil::GetCharType(player), name);
    if (!info) return nullptr;
    // Two adjacent text fields: the file name takes bytes 76 to 139 and the scene name starts at
    // 140.
    const std::string file = changeInfoText(info, 76), scene = changeInfoText(info, 140);
    return uiLayer ? CCZqSpriteACT::spriteUILayerMultiSceneWithFile(file.c_str(), scene.c_str())
                   : CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
}

void CObjectPlayer::PLAYER_EFFECT_SKILL_ITEM(int delayMs, CStateMachine* sender, int skillType, int value) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_SKILL_ITEM r{};
        r.skillType = skillType;
        r.value = value;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_SKILL_ITEM, r);
    }
    // Can be null. The cases that use the square test it first or fall back to a default.
    CObjectBlock* here = currentBlock();
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    switch (skillType) {
    case 30: {
        // Sides 1 and 3 use the second money scene, and so does square 8 whatever its side.
        // Without a square the side counts as 0.
        const int side = here ? here->getSide() : 0;
        skillEffectOnce(side == 1 || side == 3 || m_curBlock == 8 ? "money2" : "money1", ZORDER_ABOVE);
        return;
    }
    case 31: case 64: case 115: case 117: case 119: case 137: case 138:
        // Square 0 and numbers past the end draw no line. With 32 blocks, 1 to 31 are accepted.
        if (g_pObjBoard && m_magnetSquare >= 1 && m_magnetSquare < static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size()))
            g_pObjBoard->showMagnetLine(m_magnetSquare, m_magnetArg, static_cast<SKILL_TYPE>(skillType));
        return;
    case 56:
        skillEffectOnce("scrooge", ZORDER_FRONT_EFFECT);
        skillEffectOnce("scrooge_bg", ZORDER_BACK_EFFECT);
        return;
    // One skill with two pictures: money coming in when 58 is also the skill of the current move,
    // money flying off otherwise.
    case 58: skillEffectOnce(m_MovingSkillEff == 58 ? "moneyin" : "moneyfly", ZORDER_ABOVE); return;
    case 70: case 71: case 72: case 74: case 75: case 76: case 139: case 156:
        PLAYER_EMOTICON_PLAY(0, this, skillType);
        return;
    case 77: PLAYER_MAIONETTE_EFFECT_END(0, this); return;
    case 79:
        skillEffectOnce("shield", ZORDER_FRONT_EFFECT);
        PLAYER_ACTIVITY_SUCCESS(0, this);
        return;
    case 87: case 120: case 121: case 705: return playTriggeredSkillEffect(skillType, here);
    case 88: skillEffectOnce("double_money", ZORDER_FRONT_EFFECT); return;
    case 97: skillEffectOnce("gold_defend", ZORDER_FRONT_EFFECT); return;
    case 98: skillEffectOnce("all_defend_player", ZORDER_FRONT_EFFECT); return;
    case 172: skillEffectOnce("olympic_committee", ZORDER_FRONT_EFFECT); return;
    case 99:
        PLAYER_EMOTICON_PLAY(0, this, skillType);
        // The alarm comes 2000 ms later, just as the emoticon finishes its two-second fade.
        PLAYER_ALARM(2000, this, 61, 4000);
        return;
    case 136:
        PLAYER_EMOTICON_PLAY(0, this, skillType);
        PLAYER_ALARM(2000, this, 77, 4000);
        return;
    case 133: skillEffectOnce("mikurage", ZORDER_FRONT_EFFECT); return;
    case 176: skillEffectOnce("corner_invitation", ZORDER_FRONT_EFFECT); return;
    case 162:
        if (CCZqSpriteACT* notFirst = fx("Not_first")) {
            if (!g_pObjBoard) return;
            const engine::Vec2 offset = here ? CObjectBlock::sideOffset(here->getSide()) : engine::Vec2();
            // The sprite goes on the board, so it needs the piece's board position plus a shift
            // that depends on the side of the board.
            notFirst->setPosition(getPosition() + offset);
            notFirst->playAnimationVisible(true, false);
            g_pObjBoard->addChild(notFirst, 3105);
        }
        return;
    case 163: skillEffectOnce("turn_begin", ZORDER_ABOVE); return;
    case 164: skillEffectOnce("all_defend_player_cr", ZORDER_ABOVE); return;
    case 169:
        if (CCZqSpriteACT* empty = fx("emptyhouse_character")) {
            empty->playAnimationVisible(false, true);
            // z-order and tag by bits: 5 and 1011 make the z-order and tag 1015.
            addChildWithZorderTag(empty, ZORDER_FRONT_EFFECT, 1011);
        }
        return;
    case 175:
        if (here) {
            here->BLOCK_ALARM(0, this, m_Pnum == 0 ? 92 : 82, 1000);
            here->BLOCK_EFFECT_MARATHONE_TAKEOVER();
        }
        return;
    case 181:
        if (CCZqSpriteACT* effect = skillChangeSprite(181, value, "CharacterEffect", false)) {
            effect->playAnimationVisible(true, false);
            addChild(effect, ZORDER_FRONT_EFFECT);
        }
        // The effect in the middle of the screen follows one second later, even when the character
        // has no effect of its own.
        PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(1000, this, value);
        return;
    case 184:
        if (CCZqSpriteACT* effect = skillChangeSprite(184, value, "CharacterEffect", false)) {
            effect->playAnimationVisible(true, false);
            addChild(effect, ZORDER_FRONT_EFFECT);
        }
        if (CCZqSpriteACT* target = skillChangeSprite(184, value, "TargetCharacterEffect", false)) {
            if (!g_pObjBoard || !here) return;
            target->setPosition(here->getBlockPositionByPlayer());
            target->playAnimationVisible(true, false);
            // Placed on the board one z-order below the piece, so the figure stays in front of it.
            g_pObjBoard->addChild(target, getLocalZOrder() - 1);
        }
        return;
    default: (void)count; return;
    }
}

// The skill effects a move trigger set up: the money stolen on a pass (87), the push of a
// player passed (120, 705) and the building raised on arrival (121).
void CObjectPlayer::playTriggeredSkillEffect(int skillType, CObjectBlock* here) {
    switch (skillType) {
    case 87: {
        // The piece's role decides the picture. If it is playerA of an open trigger, money flies
        // off, otherwise money comes in. The break uses up one trigger per call, so with two open
        // ones the first two calls show the theft and the third shows money coming in.
        bool stolen = false;
        for (MovePosTrigger& trigger : m_posTriggers) {
            if (trigger.skill == 87 && !trigger.done && trigger.playerA == m_Pnum) {
                trigger.done = true;
                stolen = true;
                break;
            }
        }
        skillEffectOnce(stolen ? "moneyfly_steal" : "moneyin_steal", ZORDER_ABOVE);
        return;
    }
    case 120:
    case 705: {
        // Here the piece is playerB, the one addressed by the trigger. Triggers already done on
        // this square are counted to space the pushes two seconds apart: after two earlier ones
        // the third waits 2 * 2000 = 4000 ms.
        int played = 0;
        MovePosTrigger* first = nullptr;
        for (MovePosTrigger& trigger : m_posTriggers) {
            if (trigger.skill != skillType || trigger.playerB != m_Pnum || trigger.square != m_curBlock) continue;
            if (trigger.done) ++played;
            else if (!first) first = &trigger;
        }
        if (!first) return;
        // Marked before the other piece is looked up, so the trigger is used up even when that
        // piece cannot be found.
        first->done = true;
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // The push is started on playerA's piece, with this piece as the sender.
        if (CObjectPlayer* a = helper ? helper->GetPlayer(first->playerA, false) : nullptr)
            a->PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(played * 2000, this, first->pushDestination);
        return;
    }
    case 121: {
        for (MovePosTrigger& trigger : m_posTriggers) {
            if (trigger.skill != 121 || trigger.done || trigger.playerA != m_Pnum || trigger.square != m_curBlock) continue;
            // One trigger is handled per call. It counts as done even when there is no square or
            // board to show the building on.
            trigger.done = true;
            if (here && g_pObjBoard) {
                g_pObjBoard->changeStructMsg(m_curBlock, 0, trigger.structInfo, 0, 0);
                char scene[32];
                // Scene numbers start at 1 while sides start at 0, so side 0 plays "auto_build_01"
                // and side 3 "auto_build_04".
                std::snprintf(scene, sizeof scene, "auto_build_%02d", here->getSide() + 1);
                here->playInstantEffectAtOrigin(kLuckyItemSprFile, scene);
            }
            return;
        }
        return;
    }
    default: return;
    }
}

void CObjectPlayer::PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(int delayMs, CStateMachine* sender, int value) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION r{};
        r.value = value;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION, r);
    }
    CCZqSpriteACT* centre = skillChangeSprite(181, value, "CenterEffect", true);
    if (!centre || !g_pObjBoard) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The sprite is a child of the board but belongs in the middle of the screen. Converting the
    // window centre into the board's space keeps it there when the board is moved or scaled.
    centre->setPosition(g_pObjBoard->convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2)));
    centre->playAnimationVisible(true, false);
    g_pObjBoard->addChild(centre, 3106);
}

void CObjectPlayer::PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender, int value,
                                                                   int target) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET r{};
        r.value = value;
        r.target = target;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET, r);
    }
    if (CCZqSpriteACT* effect = skillChangeSprite(182, value, "CharacterEffect", false)) {
        effect->playAnimationVisible(true, false);
        addChild(effect, ZORDER_FRONT_EFFECT);
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The piece's own effect has already started, so a bad target skips just the second half.
    // Targets run from 0 to 3 and must also pass the helper's check.
    if (!helper || target < 0 || target > 3 || !helper->CheckPlayer(target, true)) return;
    CObjectPlayer* other = helper->GetPlayer(target, true);
    // The target's effect is looked up with this piece's character.
    CCZqSpriteACT* effect = skillChangeSprite(182, value, "TargetCharacterEffect", false);
    if (!other || !effect) return;
    effect->playAnimationVisible(true, false);
    // A child of the other piece, so the effect follows that figure and not this one.
    other->addChild(effect, ZORDER_FRONT_EFFECT);
}
