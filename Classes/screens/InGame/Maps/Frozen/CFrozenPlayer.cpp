// The frozen piece's slide: the step list from the slip range, the speeds from the speed
// table, the piece, shadow and camera sequences, and the step callbacks.
#include "CFrozenPlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cmath>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CFrozenBlock.h"
#include "FrozenRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Height of the hop onto the ice; slides on the ice use height 0.
constexpr float kHopHeight = 55.0f;
// The shadow shrinks to this scale by the middle of a step and is back at full size on landing.
constexpr float kShadowScaleX = 0.6f, kShadowScaleY = 0.3f;

// Null without game data; callers check it before use.
CObjectBlock* blockAt(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

const stMapRgnInfo* regionRecord() { return CInGameData::getMapData(); }

}  // namespace

CFrozenPlayer* CFrozenPlayer::node() { return mapfactory::initialised(new (std::nothrow) CFrozenPlayer()); }

CObjectPlayer* CFrozenPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CFrozenPlayer* piece = node();
    // Autoreleased: the pool frees a piece that is not kept.
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CFrozenPlayer::~CFrozenPlayer() = default;

// Clears the range and the counters, so the first slide counts from zero.
bool CFrozenPlayer::init() {
    ClearFrozenBlockRange();
    m_moveType = 0;
    m_slipCount = 0;
    m_slipStepCount = 0;
    m_slipContinue = false;
    return CObjectPlayer::init();
}

void CFrozenPlayer::refresh() {
    CObjectPlayer::refresh();
    // The shadow runs its own action sequence, which stopping the piece's actions would not reach.
    if (m_shadow) m_shadow->stopAllActions();
    ClearFrozenBlockRange();
    m_moveType = 0;
    m_slipContinue = false;
}

void CFrozenPlayer::PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) {
    // An immediate idle is dropped while the move type is a slip, so it cannot replace the slide's
    // pose. A delayed request still passes, and so does any request during kMoveSlipContinue.
    if (delayMs <= 0 && m_moveType == kMoveSlip) return;
    CObjectPlayer::PLAYER_ACTIVITY_IDLE(delayMs, sender);
}

// Returns 0 without a region record, which the callers treat as having no board.
int CFrozenPlayer::squareCount() const {
    const stMapRgnInfo* region = regionRecord();
    return region ? static_cast<int>(region->i64BlockCount) : 0;
}

// Follows m_reverse and wraps. On a board of 32 squares, forward goes from 31 to 0 and reverse
// from 0 to 31.
int CFrozenPlayer::NextPos(int square) const {
    const int count = squareCount();
    if (count <= 0) return square;
    if (m_reverse) return square <= 0 ? count - 1 : square - 1;
    return square >= count - 1 ? 0 : square + 1;
}

// The inverse of NextPos for the same m_reverse: on 32 squares, forward gives 31 for 0 and reverse
// gives 0 for 31.
int CFrozenPlayer::PrevPos(int square) const {
    const int count = squareCount();
    if (count <= 0) return square;
    if (m_reverse) return square >= count - 1 ? 0 : square + 1;
    return square <= 0 ? count - 1 : square - 1;
}

// Takes the first row whose inclusive bounds hold the count, else the last row. With rows 1 to 3
// and 4 to 6, a count of 5 or of 9 gives the second row. An empty table or a count below 1 gives
// the defaults.
_stFrozenMoveInfo CFrozenPlayer::speedRow(const std::vector<_stFrozenMoveInfo>& rows, int stepCount) {
    if (stepCount >= 1 && !rows.empty()) {
        for (const _stFrozenMoveInfo& row : rows)
            if (row.iMinSlipCount <= stepCount && stepCount <= row.iMaxSlipCount) return row;
        return rows.back();
    }
    _stFrozenMoveInfo row{};
    row.fSpeedIncrement = kDefaultIncrement;
    row.fStartSpeed = kDefaultStart;
    row.fSpeedFactor = kDefaultFactor;
    row.fMaxSpeed = kDefaultCap;
    row.fIceStepSeconds = kDefaultHopSeconds;
    row.fOwnedLandingWait = kDefaultEndWait;
    return row;
}

// ---- the slide ----

void CFrozenPlayer::move(int destination, bool reverse, int type, int extra) {
    // Stored before the idle call below, which is dropped while the type still reads as a slip.
    // Other move types go to the base walk; a slip builds a step list, turns it into parallel
    // sequences for piece, shadow and camera, and ends in moveEnd.
    m_moveType = type;
    if (type != kMoveSlip && type != kMoveSlipContinue) {
        PLAYER_ACTIVITY_IDLE(0, this);
        return CObjectPlayer::move(destination, reverse, type, extra);
    }
    // A start or end of -1 means no slip range is set, so the base move handles it.
    if (m_frozenStart == -1 || m_frozenEnd == -1) return CObjectPlayer::move(destination, reverse, type, extra);
    const stMapRgnInfo* region = regionRecord();
    const int count = squareCount();
    // The list needs both ends of the range and the piece on the board; it never holds more
    // steps than the board has squares. A range off the board walks the piece there instead.
    const bool onBoard = region && count > 0 && m_frozenStart >= 0 && m_frozenStart < count && m_frozenEnd >= 0 &&
                         m_frozenEnd < count && m_curBlock >= 0 && m_curBlock < count;
    // Cleared before the board check, so a refused range leaves no steps of an earlier slide
    // behind.
    m_slipSteps.clear();
    if (!onBoard) {
        engine::log("CFrozenPlayer: slip range %d..%d off the board, walked instead", m_frozenStart, m_frozenEnd);
        return CObjectPlayer::move(destination, reverse, type, extra);
    }
    // 1.
    setMoving(false);
    tailEffectRefresh();
    // Must be set before the list is built, since NextPos and PrevPos read the direction from it.
    m_reverse = reverse;
    m_destBlock = destination;
    m_walkTarget = destination;
    // A continued slide keeps both counters, so its speed row and effect count build on the
    // squares already slid.
    if (!m_slipContinue) {
        m_slipCount = 0;
        m_slipStepCount = 0;
    }
    // 2.
    int pos = m_curBlock;
    const bool onIce = m_frozenStart == pos;
    // A piece already on the first ice square has no landing to trigger that square's effects, so
    // they run now.
    if (onIce) {
        SlipMoveAction(this);
        ACTIVITY_LOSE_ONLY();
    }
    // The walk ends one square before the ice, because the hop starts there. On the ice it equals
    // pos and the walk loop adds nothing.
    const int walkStop = onIce ? pos : PrevPos(m_frozenStart);
    // 3.
    auto add = [&](int square, int kind) {
        // The cap of one step per board square ends every loop below through room.
        if (static_cast<int>(m_slipSteps.size()) >= count) return false;
        FrozenSlipMoveType step;
        step.square = square;
        step.kind = kind;
        m_slipSteps.push_back(step);
        return true;
    };
    bool room = true;
    // A step stores the square it leaves. From square 3 with ice 6 to 8 going forward, the list is
    // walk 3 and 4, hop 5, slide 6 and 7, last 8, and the piece lands on 9.
    while (room && pos != walkStop) {
        room = add(pos, FrozenSlipMoveType::WALK);
        pos = NextPos(pos);
    }
    if (room && !onIce) {
        // A pending stop swaps the hop for a kind that pauses on landing and takes its height and
        // time from jumpFor.
        room = add(pos, isOneMomentStopPending() ? FrozenSlipMoveType::ONTO_ICE_STOP : FrozenSlipMoveType::ONTO_ICE);
        pos = NextPos(pos);
    }
    while (room) {
        // Counted before the end test, so the end square is included: ice 6 to 8 gives 3.
        ++m_slipStepCount;
        if (pos == m_frozenEnd) break;
        room = add(pos, FrozenSlipMoveType::SLIDE);
        pos = NextPos(pos);
    }
    // The last step leaves the end of the ice and lands on the square beyond it.
    if (room) add(pos, FrozenSlipMoveType::LAST);

    // 4.
    if (!m_slipSteps.empty()) faceFirstStep(reverse);
    // 5.
    const _stFrozenMoveInfo row = speedRow(cDataFileManager::sharedClass()->getFrozenMoveInfo(), m_slipStepCount);
    float speed = row.fStartSpeed;

    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The board view follows the piece only on the client that controls this player.
    const bool controlled = helper->IsEnableControlByClientPnum(m_Pnum);
    std::vector<engine::FiniteTimeAction*> piece;
    std::vector<engine::FiniteTimeAction*> shadow;
    std::vector<engine::FiniteTimeAction*> camera;
    float hopSeconds = 0, hopHeight = 0;
    const int steps = static_cast<int>(m_slipSteps.size());
    for (int n = 0; n < steps; ++n) {
        FrozenSlipMoveType& step = m_slipSteps[static_cast<size_t>(n)];
        const int b = NextPos(step.square);
        CObjectBlock* from = blockAt(step.square);
        CObjectBlock* to = blockAt(b);
        // With no block the step falls back to the current position, and a missing target to the
        // start, giving a step of no distance.
        const engine::Vec2 start = from ? from->getBlockPositionByPlayer() : getPosition();
        const engine::Vec2 target = to ? to->getBlockPositionByPlayer() : start;
        // 6.
        switch (step.kind) {
        case FrozenSlipMoveType::SLIDE:
        case FrozenSlipMoveType::LAST: {
            // The cap limits the speed used but not the running base. With base 100, increment 20,
            // factor 1.5 and cap 200, the steps run at 120, 170 and then 200 instead of 245.
            const float proposed = speed + row.fSpeedIncrement;
            const float used = row.fMaxSpeed != kNoCap && row.fMaxSpeed <= proposed ? row.fMaxSpeed : proposed;
            step.height = 0;
            step.speed = used;
            // Time is distance over speed, so longer gaps take longer; a speed of 0 or less gives
            // an instant step.
            step.seconds = used > 0 ? start.distance(target) / used : 0;
            speed *= row.fSpeedFactor;
            break;
        }
        case FrozenSlipMoveType::ONTO_ICE:
            step.height = kHopHeight;
            step.seconds = row.fIceStepSeconds;
            break;
        default: {
            const Jump jump = jumpFor(isFastMove(), region && b == region->iStartPos, destination, steps);
            step.height = jump.height;
            step.seconds = jump.seconds;
            break;
        }
        }
        m_jumpTime = step.seconds;
        m_jumpHeight = step.height;
        if (step.kind == FrozenSlipMoveType::ONTO_ICE || step.kind == FrozenSlipMoveType::ONTO_ICE_STOP) {
            // Kept because m_jumpTime and m_jumpHeight are overwritten by each later step.
            hopSeconds = step.seconds;
            hopHeight = step.height;
        }
        // 7.
        const bool slides = step.kind == FrozenSlipMoveType::SLIDE || step.kind == FrozenSlipMoveType::ONTO_ICE;
        if (step.kind == FrozenSlipMoveType::ONTO_ICE)
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::moveFrozenSlipEffect));
        // The callbacks pushed after the jump run on landing, in the order they are added.
        piece.push_back(engine::JumpTo::create(step.seconds, target, step.height, 1));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveSound));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
        if (slides) piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::moveSlipZorder));
        else piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
        if (to) {
            // Facing is 1, right, for a top block going forward or another block in reverse. It is
            // compared while building, so a callback is added only where the direction changes,
            // and m_facing already holds the final side when the slide starts.
            const int facing = to->isTopBlock() == !reverse ? 1 : 0;
            if (facing != m_facing) {
                m_facing = facing;
                piece.push_back(facing == 1 ? engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight)
                                            : engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
            }
        }
        if (step.kind == FrozenSlipMoveType::ONTO_ICE)
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::SlipLoseAction));
        if (slides) piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::SlipMoveAction));
        const bool stop = step.kind == FrozenSlipMoveType::ONTO_ICE_STOP;
        // The stop holds the piece for twice the hop time, then plays the surprise, pose and ice
        // effects that the plain hop has around its landing.
        if (stop) {
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::OneMonetStopAction));
            piece.push_back(engine::DelayTime::create(2 * step.seconds));
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::moveFrozenSlipEffect));
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::SlipLoseAction));
            piece.push_back(engine::CallFuncN::create(this, &CFrozenPlayer::SlipMoveAction));
        }
        shadow.push_back(engine::Spawn::createWithTwoActions(
            engine::MoveTo::create(step.seconds, target),
            engine::Sequence::createWithTwoActions(engine::ScaleTo::create(step.seconds / 2, kShadowScaleX, kShadowScaleY),
                                                   engine::ScaleTo::create(step.seconds / 2, 1.0f, 1.0f))));
        // The shadow waits as long as the piece, so the two stay together after the pause.
        if (stop) shadow.push_back(engine::DelayTime::create(2 * step.seconds));
        if (controlled && n > 0 && g_pObjBoard) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, target);
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(step.seconds, 1.0f),
                                                                 engine::MoveTo::create(step.seconds, view)));
            if (stop) camera.push_back(engine::DelayTime::create(2 * step.seconds));
        }
    }
    // 8.
    if (isOneMomentStopPending()) {
        m_jumpTime = hopSeconds;
        m_jumpHeight = hopHeight;
    }
    // 9.
    if (controlled && steps >= 2 && g_pObjBoard && !camera.empty()) {
        // An earlier camera move is stopped by tag so that two actions do not pull the board at
        // once.
        g_pObjBoard->stopActionByTag(kTagCamera);
        engine::Action* view = engine::Sequence::create(camera);
        view->setTag(kTagCamera);
        g_pObjBoard->runAction(view);
    }
    // 10.
    if (type == kMoveSlip) {
        // A plain slip that lands on an owned square waits before moveEnd; a continued slip does
        // not.
        CObjectBlock* landing = blockAt(destination);
        if (landing && landing->getStructInfo().bOwnerFlag != 0)
            piece.push_back(engine::DelayTime::create(row.fOwnedLandingWait));
    }
    // 11.
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    // Leftover actions are stopped first so they cannot move the piece against the new sequence.
    stopAllActions();
    runAction(engine::Sequence::create(piece));
    if (m_shadow && !shadow.empty()) m_shadow->runAction(engine::Sequence::create(shadow));
}

// ---- step callbacks ----

void CFrozenPlayer::SlipMoveAction(engine::Node*) {
    // Counts ice squares reached. For ice 6 to 8 the squares 6, 7 and 8 give 1, 2 and 3, whether
    // the piece hopped on or already stood on 6.
    ++m_slipCount;
    RemoveIceOnBlock(m_curBlock);
    ShowRipoffEffectCurrBlock(m_slipCount);
}

void CFrozenPlayer::SlipLoseAction(engine::Node*) { ACTIVITY_LOSE_ONLY(); }

void CFrozenPlayer::ACTIVITY_LOSE_ONLY() { showActivity("activity_Lose", true, true); }

// The found flag tells a missing sprite from one whose corner really is at zero.
engine::Vec2 CFrozenPlayer::keepSpriteOrigin(bool* found) const {
    CCZqSpriteACT* keep = getEffectKeepSpr(ZqString("Bowl1"), 0, -1);
    *found = keep != nullptr;
    if (!keep) return {};
    return keep->getBoundingBox().origin;
}

void CFrozenPlayer::moveFrozenSlipEffect(engine::Node*) {
    bool found = false;
    const engine::Vec2 at = keepSpriteOrigin(&found);
    // The surprise mark is placed at the "Bowl1" effect, so without that effect none is shown.
    if (!found) return;
    CCZqSpriteACT* surprise = CCZqSpriteACT::spriteMultiSceneWithFile(frozen::kEffectUIFile, "emo_surprise");
    if (!surprise) return;
    surprise->setPosition(at);
    surprise->playAnimationVisible(true, false);
    addChild(surprise, ZORDER_BANKRUPT);
}

void CFrozenPlayer::OneMonetStopAction(engine::Node*) {
    // Read before the stop is cleared, because the lucky effect below still needs the player. The
    // step list is already built, so clearing the stop here does not change the running slide.
    const int acting = m_oneMomentStopPlayer;
    if (CObjectBlock* here = currentBlock())
        here->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, here, m_Pnum, m_moveType, m_reverse);
    setOneMomentStop(false, acting);
    if (m_pendingLucky.iSkillUID > 0 && g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, this, acting, m_pendingLucky, 1);
}

void CFrozenPlayer::moveSlipZorder(engine::Node*) { stepBookkeeping(false); }

void CFrozenPlayer::RemoveIceOnBlock(int square) {
    // The cast skips a missing square and any block that is not a frozen one.
    if (auto* block = dynamic_cast<CFrozenBlock*>(blockAt(square))) block->BLOCK_FROZEN_REMOVE_ICE(0, nullptr);
}

void CFrozenPlayer::ShowRipoffEffectBlock(int square, int count) {
    // Rejects squares off the board; without a region record the count is 0 and every square is
    // refused.
    if (square < 0 || square >= squareCount()) return;
    if (auto* block = dynamic_cast<CFrozenBlock*>(blockAt(square))) block->BLOCK_FROZEN_RIPOFF_EFFECT(0, this, count);
}

void CFrozenPlayer::ShowRipoffEffectCurrBlock(int count) { ShowRipoffEffectBlock(m_curBlock, count); }
