// The conquest attacks' projectiles: the camps' ready glow and shot, the landmark's and the
// villa, building and hotel bodies with their hits, the target mark and the defence buffs of
// the tour and beach squares. A handler given an end pointer stores there when its animation
// ends (its delay + its length); a delayed handler posts its telegram and plays when it falls due.
#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CAttackObject.h"
#include "cDominianMap.h"
#include "model/Data/PosType.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

using namespace skillmsg;

namespace {

// Builds and plays the sprites of each attack and marks what they hit. The attack handlers share
// one order: build the sprite, report the end time from its length, hand over to deferred(), and
// only then touch the board. Landmark and normal attacks play the same scene twice: a body without
// its "base" and "tcv" tracks on the top effect layer, and a coloured shot showing just those
// tracks near the block's own depth. The shot carries the square, target and factor and has the
// CAttackObject callbacks hooked to it. The camp's glow and shot are linked by a board tag.
constexpr const char* kFortressAttackFile = "spr/GameEffectFortressAttack.zqspr";
constexpr const char* kLandMarkAttackFile = "spr/GameEffectLandMarkAttack.zqspr";
constexpr const char* kNormalAttackFile = "spr/GameEffectNormalAttack.zqspr";
constexpr const char* kTargetFile = "spr/target.zqspr";
// Seconds between the starts of successive bodies in a normal attack. The end time and the playing
// delay both use it, so they stay in step.
constexpr float kBodyGap = 0.3f;

// Turns seconds into whole milliseconds, dropping the fraction: 1.2345 s gives 1234. A null sprite
// gives 0, so the reported end is then just the delay.
int lengthMs(CCZqSpriteACT* sprite) { return sprite ? static_cast<int>(sprite->aniGetLength() * 1000) : 0; }

int effectZ() { return CObjectBoard::m_blockEffectTopZorder; }

// A scene track's scene becomes -1 (drawn through the drawing callback): the track is hidden.
void hideTrack(CCZqSpriteACT* sprite, int track) {
    const XTrackData* data = sprite->aniGetTrack(track);
    // Tracks that hold something other than a scene are left as they are.
    if (data && data->GetDataAsScene()) sprite->SetTrackSceneChangeScene(track, -1);
}

void hideTrack(CCZqSpriteACT* sprite, const char* name) {
    const int track = sprite->aniGetTrackNo(name);
    if (track >= 0) hideTrack(sprite, track);
}

// Every track but "base" and "tcv" hidden; "tcv" in the attacker's colour, or the "base"
// track's scene moved by the colour when there is no "tcv" to paint.
void keepBaseAndColour(CCZqSpriteACT* sprite, int colour) {
    // The walk stops at the first null track, so it relies on tracks being numbered from 0 without
    // gaps.
    for (int track = 0; sprite->aniGetTrack(track); ++track) {
        const std::string name = sprite->aniGetTrack(track)->GetName();
        if (name != "base" && name != "tcv") hideTrack(sprite, track);
    }
    // A true result means the "tcv" track took the colour, and the base scene must then stay
    // unshifted.
    if (sprite->setTrackColor("tcv", colour)) return;
    const int base = sprite->aniGetTrackNo("base");
    const XTrackData* data = base >= 0 ? sprite->aniGetTrack(base) : nullptr;
    // The colour is an offset from the base track's own scene: scene 10 with colour 2 shows scene
    // 12. The sprite file therefore needs its colour variants in consecutive scenes.
    if (const XTrackSceneData* scene = data ? data->GetDataAsScene() : nullptr)
        sprite->SetTrackSceneChangeScene(base, colour + scene->nScene);
}

void playAfter(CCZqSpriteACT* sprite, float delay) {
    if (delay <= 0) {
        sprite->playAnimation();
        return;
    }
    // Held still until the delay has passed. The timer runs on the sprite itself, so the node
    // handed to the callback is that sprite and the cast holds.
    sprite->stopAnimation();
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncN::create([](engine::Node* node) { static_cast<CCZqSpriteACT*>(node)->playAnimation(); }),
        nullptr));
}

// Counts from this call, not from when the animation starts, so a caller that delays the start has
// to add that delay to the length.
void removeAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true), nullptr));
}

}  // namespace

void cDominianMap::BOARD_BASECAMP_ATTACK_READY(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                               int* end) {
    CObjectBlock* block = squareOf(square);
    char scene[24];
    // Sides count from 0 but scenes from 1, so side 0 plays "energy_1". The 0 for a missing block
    // is never used, as no sprite is built then.
    std::snprintf(scene, sizeof scene, "energy_%d", block ? block->getSide() + 1 : 0);
    CCZqSpriteACT* ready = block ? CCZqSpriteACT::spriteMultiSceneWithFile(kFortressAttackFile, scene) : nullptr;
    // Written before the deferral, so the caller learns the end time even when the playing is
    // postponed: a delay of 500 with a 1.2 s scene gives 1700.
    if (end) *end = delayMs + lengthMs(ready);
    if (deferred(delayMs, sender, TEL_BOARD_BASECAMP_ATTACK_READY, ProjectileArgs{colour, square, target, 0, 0, 0}))
        return;
    if (!ready || !g_pObjBoard) return;
    ready->setVolatilize(true);
    ready->playAnimation();
    // The tag, base z-order plus 9, is how BOARD_BASECAMP_ATTACK finds this glow to remove it;
    // change both together.
    g_pObjBoard->addChild(ready, block->getBaseZorder() + 8, block->getBaseZorder() + 9);
}

void cDominianMap::BOARD_BASECAMP_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                         int kind, int attackKind, int* end, double factor) {
    CObjectBlock* block = squareOf(square);
    CAttackObject* shot = nullptr;
    if (block) {
        const int level = block->getStructInfo().cBaseCampLevel;
        char scene[32];
        // The scene is picked by camp level, square and target, with level 0 sharing the scenes of
        // level 1: level 0, square 4, target 12 gives "1_04_12_a".
        std::snprintf(scene, sizeof scene, "%d_%02d_%02d_a", level == 0 ? 1 : level, square, target);
        shot = CAttackObject::spriteMultiSceneWithFile(kFortressAttackFile, scene);
    }
    if (end) *end = delayMs + lengthMs(shot);
    if (deferred(delayMs, sender, TEL_BOARD_BASECAMP_ATTACK,
                 ProjectileArgs{colour, square, target, kind, attackKind, factor}))
        return;
    if (!block || !g_pObjBoard) return;
    // Pieces standing on the target square are deactivated as the shot starts, whether or not its
    // sprite could be built.
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = pieceOf(slot))
            if (helper()->CheckPlayer(slot, false) && piece->getCurBlockNum() == target) piece->PLAYER_DEACTIVE(0, piece);
    char flash[24];
    std::snprintf(flash, sizeof flash, "attack_%d", block->getSide() + 1);
    if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kFortressAttackFile, flash)) {
        sprite->playAnimation();
        removeAfter(sprite, sprite->aniGetLength());
        g_pObjBoard->addChild(sprite, effectZ());
    }
    // Comes before the shot check so that the ready glow goes away even when there is no shot to
    // play.
    g_pObjBoard->removeChildByTag(block->getBaseZorder() + 9, true);
    if (!shot) return;
    // The shot gets its squares, factor and kinds before it plays, because the callbacks hooked
    // below are its own members and have this object to read them from.
    shot->setAttackRgnNum(square);
    shot->setDefenceRgnNum(target);
    shot->setDiceDamage(factor);
    shot->setStructType(kind);
    shot->setAttackKindType(attackKind);
    shot->playEndTarget(shot, &CAttackObject::callBackEndTriggerBaseCamp);
    shot->scriptTarget(shot, &CAttackObject::callBackTriggerBaseCamp);
    shot->drawingSceneTarget(shot, &CCZqSpriteACT::drawingSceneTrackCallback);
    shot->setVolatilize(false);
    shot->playAnimation();
    // Reached only with a shot in hand, so the camp's object stays visible when the scene is
    // missing.
    block->Build_Basecamp_Attack_Object_Visible(false);
    g_pObjBoard->addChild(shot, effectZ());
}

void cDominianMap::BOARD_LANDMARK_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                         int attackKind, int* end, double factor) {
    char scene[24];
    std::snprintf(scene, sizeof scene, "%02d_%02d", square, target);
    CObjectBlock* block = squareOf(square);
    // Two sprites of one scene, since the body and the coloured base are drawn at different
    // depths. Both last equally long, so measuring the body is enough for the end time.
    CAttackObject* body = block ? CAttackObject::spriteMultiSceneWithFile(kLandMarkAttackFile, scene) : nullptr;
    CAttackObject* shot = block ? CAttackObject::spriteMultiSceneWithFile(kLandMarkAttackFile, scene) : nullptr;
    if (end) *end = delayMs + lengthMs(body);
    if (deferred(delayMs, sender, TEL_BOARD_LANDMARK_ATTACK,
                 ProjectileArgs{colour, square, target, CAttackObject::kLandMark, attackKind, factor}))
        return;
    if (!block || !g_pObjBoard) return;
    if (body) {
        body->setVolatilize(false);
        body->playAnimation();
        // The body has no end callback and is taken away by this timer; the shot below gets no
        // timer and has an end callback instead.
        removeAfter(body, body->aniGetLength());
        body->drawingSceneTarget(body, &CCZqSpriteACT::drawingSceneTrackCallback);
        hideTrack(body, "base");
        hideTrack(body, "tcv");
    }
    if (shot) {
        shot->setAttackRgnNum(square);
        shot->setDefenceRgnNum(target);
        shot->setDiceDamage(factor);
        shot->setStructType(CAttackObject::kLandMark);
        shot->setAttackKindType(attackKind);
        shot->playEndTarget(shot, &CAttackObject::callBackEndTriggerLandMark);
        shot->scriptTarget(shot, &CAttackObject::callBackTriggerLandMark);
        shot->drawingSceneTarget(shot, &CCZqSpriteACT::drawingSceneTrackCallback);
        shot->setVolatilize(false);
        shot->playAnimation();
        keepBaseAndColour(shot, colour);
    }
    block->Build_LandMark_Visible(false);
    if (body) g_pObjBoard->addChild(body, effectZ());
    // Placed by the block's own z-order, unlike the body, which goes on the top effect layer.
    if (shot) g_pObjBoard->addChild(shot, block->getBaseZorder() + 7);
    block->AttackReadyEffectVisible(false);
}

void cDominianMap::BOARD_NORMAL_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                       int attackKind, int* end, double factor) {
    CObjectBlock* block = squareOf(square);
    char scene[24];
    // The middle number is fixed at 01: square 5 and target 14 give "0501_14".
    std::snprintf(scene, sizeof scene, "%02d%02d_%02d", square, 1, target);
    // A missing block yields an empty info, and the loop below is skipped, so the reported end
    // equals the delay.
    const stSTRUCT_INFO info = block ? block->getStructInfo() : stSTRUCT_INFO{};
    struct Kind {
        int type;
        const char* activity;
        bool built;
    };
    const Kind kinds[3] = {{CAttackObject::kVilla, "Villa", info.stStruct[1] != 0},
                           {CAttackObject::kBuilding, "Building", info.stStruct[2] != 0},
                           {CAttackObject::kHotel, "Hotel", info.stStruct[3] != 0}};
    CAttackObject* bodies[3] = {};
    int latest = delayMs;
    int n = 0;
    for (int k = 0; k < 3 && block; ++k) {
        if (!kinds[k].built) continue;
        bodies[k] = CAttackObject::spriteMultiSceneWithFile(kNormalAttackFile, scene);
        // The end is that of the last body to finish. With a delay of 200, villa and hotel built
        // and scenes of 1000 ms, the villa ends at 1200 and the hotel, one gap later, at 1500.
        if (bodies[k]) latest = std::max(latest, delayMs + lengthMs(bodies[k]) + static_cast<int>(n * kBodyGap * 1000));
        // Counts built kinds, even when a sprite failed to load, just as the playing loop does;
        // otherwise the reported end and the real delays would drift apart.
        ++n;
    }
    if (end) *end = latest;
    if (deferred(delayMs, sender, TEL_BOARD_NORMAL_ATTACK, ProjectileArgs{colour, square, target, 0, attackKind, factor}))
        return;
    if (!block || !g_pObjBoard) return;
    const _stateSprite* records[3] = {block->getEffect("Villa", "KeepEffect"), block->getEffect("Building", "KeepEffect"),
                                      block->getEffect("Hotel", "KeepEffect")};
    // All three records are required, even for kinds that are not built, because offsets are
    // measured from the villa's.
    if (!records[0] || !records[1] || !records[2]) return;
    n = 0;
    for (int k = 0; k < 3; ++k) {
        if (!kinds[k].built) continue;
        // The shift from the villa's place to this kind's. With origins at x 100 for the villa and
        // 130 for the hotel the offset is -30, and subtracting it moves the hotel's sprite 30 to
        // the right. The villa's own offset is zero.
        const engine::Vec2 offset = records[0]->linkBound.origin - records[k]->linkBound.origin;
        const float delay = kBodyGap * n;
        ++n;
        if (CAttackObject* body = bodies[k]) {
            body->setPosition(body->getPosition() - offset);
            body->setVolatilize(false);
            playAfter(body, delay);
            // The start delay is added so that a later body is not removed before its animation is
            // over.
            removeAfter(body, body->aniGetLength() + delay);
            body->drawingSceneTarget(body, &CCZqSpriteACT::drawingSceneTrackCallback);
            hideTrack(body, "base");
            hideTrack(body, "tcv");
            // Villa lies above building and building above hotel; the shots below keep the same
            // order at the block's depth.
            g_pObjBoard->addChild(body, effectZ() + 6 - k);
        }
        CAttackObject* shot = CAttackObject::spriteMultiSceneWithFile(kNormalAttackFile, scene);
        if (!shot) continue;
        shot->setStructType(kinds[k].type);
        // Each structure is hidden only once its shot exists, so one without a shot stays on the
        // board.
        if (k == 0) block->Build_Villa_Visible(false);
        else if (k == 1) block->Build_Building_Visible(false);
        else block->Build_Hotel_Visible(false);
        shot->setPosition(shot->getPosition() - offset);
        shot->setAttackRgnNum(square);
        shot->setDefenceRgnNum(target);
        shot->setDiceDamage(factor);
        shot->setAttackKindType(attackKind);
        shot->setVolatilize(false);
        playAfter(shot, delay);
        shot->playEndTarget(shot, &CAttackObject::callBackEndTriggerNormal);
        shot->scriptTarget(shot, &CAttackObject::callBackTriggerNormal);
        shot->drawingSceneTarget(shot, &CCZqSpriteACT::drawingSceneTrackCallback);
        keepBaseAndColour(shot, colour);
        g_pObjBoard->addChild(shot, block->getBaseZorder() + 6 - k);
    }
    block->AttackReadyEffectVisible(false);
}

void cDominianMap::attackTargetEffect(int side, int colour) {
    char scene[16];
    std::snprintf(scene, sizeof scene, "Target_%d", side);
    CCZqSpriteACT* mark = g_pObjBoard ? CCZqSpriteACT::spriteMultiSceneWithFile(kTargetFile, scene) : nullptr;
    // Covers both a missing board and a scene that could not be built, since either leaves the
    // mark null.
    if (!mark) return;
    mark->setVolatilize(true);
    mark->playAnimation();
    mark->setTrackColor("tcv", colour);
    g_pObjBoard->addChild(mark, effectZ(), CAttackObject::kTagTargetMark);
}

void cDominianMap::deffenceBuffEffect(int side, int target) {
    (void)side;
    CObjectBlock* camp = squareOf(target);
    if (!camp) return;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        // Only tour and beach squares can give the target camp a buff.
        if (!block || (block->getRgnType() != PosType_Tour && block->getRgnType() != PosType_Beach)) continue;
        const stSTRUCT_INFO info = block->getStructInfo();
        // The square must be owned, and the check on the target camp must pass for that owner's
        // server number.
        if (info.bOwnerFlag == 0 || !checkBasecampActiveBySvrPnum(target, info.OwnerServPNum)) continue;
        // One qualifying square is enough to set the flag, and further ones set it again. The
        // effect below, in contrast, plays on each qualifying square.
        camp->setCampBuff(true);
        block->BLOCK_EFFECT_DEFENCE_BUFF(0, block, target);
    }
}
