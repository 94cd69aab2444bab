// The zombie piece's walk: its own hop timing, the attack on a human piece at the destination,
// the zombie step sound, and the landmark defence where it stops.
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombiePlayer.h"
#include "cZombieBlock.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "model/Data/PosType.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

// Returns the matching slot plus one, so that slot 0 stays distinct from the 0 meaning no target:
// a human piece in slot 2 gives 3. Slots are scanned upward, so the lowest one is reported when
// several humans share the square. The callers in this file test only for non-zero.
int CZombiePlayer::checkAttackHumanAtMoveCity(int slot, int square) const {
    if (!m_zombie) return 0;
    cInGameHelper* h = helper();
    // A slot that holds a joined player finds no target (kept as the server's rule has it).
    if (!h || h->CheckPlayer(slot, false)) return 0;
    CObjectBlock* block = squareOf(square);
    const int type = block ? block->getRgnType() : -1;
    // These two square types give no target, whoever stands on them.
    if (type == PosType_Laboratory || type == PosType_DesertedIsland) return 0;
    cZombieMap* map = cZombieMap::getMapProcess();
    if (!map) return 0;
    for (int other = 0; other < 4; ++other) {
        if (other == slot || !h->CheckPlayer(other, false)) continue;
        CZombiePlayer* piece = map->GetZombiePlayer(other);
        if (piece && piece->getCurBlockNum() == square && !piece->isZombie()) return other + 1;
    }
    return 0;
}

// The order of the tests sets the priority: an attacking last hop beats the fast walk, which beats
// the approach to a target. distance counts the hops left after this one, so a six-step walk to a
// target uses 0.15, 0.1, 0.1, 0.05, 0.05 and then the 55/0.4 attack hop.
CObjectPlayer::Jump CZombiePlayer::zombieJump(bool attackStep, bool fast, bool target, int distance, bool ontoStart,
                                              int destination, int steps) {
    if (target && attackStep) return {55.0f, 0.4f};
    if (fast) return {10.0f, 0.05f};
    if (target) {
        if (distance > 4) return {1.0f, 0.15f};
        if (distance >= 3) return {1.0f, 0.1f};
        return {1.0f, 0.05f};
    }
    if (ontoStart && destination != 0) return {55.0f, 0.4f};
    // Without a target the tempo depends on the length of the whole walk: up to 4 steps 0.2, 5 to
    // 9 steps 0.15, 10 or more 0.1.
    if (steps <= 4) return {40.0f, 0.2f};
    if (steps >= 10) return {20.0f, 0.1f};
    return {30.0f, 0.15f};
}

void CZombiePlayer::move(int destination, bool reverse, int type, int extra) {
    (void)type;
    (void)extra;
    if (!m_zombie) return CObjectPlayer::move(destination, reverse, 0, 0);
    zombieMove(destination, reverse);
}

// Runs from the action sequence, which passes only the node, so direction and square come from
// m_reverse and m_attackSquare as zombieMove left them. It has to run before moveEnd, which clears
// m_reverse.
void CZombiePlayer::attackAtDestination(engine::Node*) {
    PLAYER_ACTIVITY_ATTACK(0, this, m_reverse);
    if (cZombieBoard* board = cZombieMap::getMapBoard())
        board->BOARD_ZOMBIEKING_ATTACK_EFFECT(kAttackEffectDelayMs, this, m_attackSquare);
}

void CZombiePlayer::zombieMove(int destination, bool reverse) {
    const int count = squareCount();
    // Also keeps a zero count away from the modulo in the loop below.
    if (count <= 0 || destination < 0 || destination >= count) {
        engine::log("CZombiePlayer: a walk to square %d is off the board; dropped", destination);
        return;
    }
    const stMapRgnInfo* region = CInGameData::getMapData();
    const int start = region ? region->iStartPos : 0;
    m_reverse = reverse;
    // Must be read before m_walkTarget is overwritten on the next line. The steps are measured
    // from the previous target while the loop starts at m_curBlock, so the last hop lands on
    // destination only when both name the same square.
    const int steps = stepCount(m_walkTarget, destination, reverse, count);
    m_walkTarget = destination;
    m_destBlock = destination;
    const bool target = checkAttackHumanAtMoveCity(m_Pnum, destination) != 0;
    m_attackSquare = destination;
    const bool controlled = helper()->IsEnableControlByClientPnum(m_Pnum);
    if (steps != 0) faceFirstStep(reverse);
    std::vector<engine::FiniteTimeAction*> piece, shadow, camera;
    for (int at = m_curBlock, n = 0; n < steps; ++n) {
        // Adding count before the second modulo keeps a backward step in range: with 32 squares,
        // going back from 0 gives -1, then 31, and going forward from 31 gives 0.
        at = ((reverse ? at - 1 : at + 1) % count + count) % count;
        const bool last = n == steps - 1;
        CObjectBlock* block = squareOf(at);
        const engine::Vec2 place = block ? block->getBlockPositionByPlayer() : getPosition();
        const Jump jump = zombieJump(last, m_fastMove, target, steps - 1 - n, at == start || at == 1, destination, steps);
        m_jumpTime = jump.seconds;
        m_jumpHeight = jump.height;
        piece.push_back(engine::JumpTo::create(jump.seconds, place, jump.height, 1));
        // Queued ahead of the step sound and the skill check, so the attack starts as soon as the
        // last hop lands.
        if (last && target) piece.push_back(engine::CallFuncN::create(this, &CZombiePlayer::attackAtDestination));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveSound));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
        if (block) stepFacing(*block, reverse, piece);
        shadow.push_back(shadowStep(jump.seconds, place));
        // The first hop adds no camera step, so the board's sequence starts with the view of the
        // second square and a one-step walk leaves the board still.
        if (controlled && n > 0 && g_pObjBoard && block) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, block->getBlockCenterByBoard());
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(jump.seconds, 1.0f),
                                                                 engine::MoveTo::create(jump.seconds, view)));
        }
    }
    if (controlled && steps > 1 && !camera.empty() && g_pObjBoard) g_pObjBoard->runAction(engine::Sequence::create(camera));
    if (steps != 0) return runWalk(piece, shadow, true);
    // Nowhere to go: the walk ends at once, without a trail.
    m_moving = false;
    // Has to come before runAction, or it would cancel the new sequence too. moveEnd is queued as
    // an action instead of being called from inside this method.
    stopAllActions();
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0),
                                                    engine::CallFuncN::create(this, &CObjectPlayer::moveEnd)));
}

// The base runs first, while m_reverse still holds the direction of the walk.
void CZombiePlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    m_reverse = false;
    if (!m_zombie) return;
    auto* block = dynamic_cast<cZombieBlock*>(squareOf(m_curBlock));
    // The target is looked up again on arrival, so a human piece that has left the square or
    // turned zombie since the walk began no longer counts.
    if (block && checkAttackHumanAtMoveCity(m_Pnum, m_curBlock) != 0) block->BLOCK_ZOMBIE_BLOCK_DEFENCE(0, this);
}

void CZombiePlayer::moveSound(engine::Node* sender) {
    if (!m_zombie) return CObjectPlayer::moveSound(sender);
    cSoundManager::sharedClass()->PlaySE(kSoundZombieStep, false);
}
