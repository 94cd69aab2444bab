/*
 * Moves and draws a temple-map piece around the square the map reports as raised. move() turns a
 * destination into lists of jumps for the piece, its shadow and the view, and the raised square
 * can change that walk into a jump over it or a crash and fall back. The crash depends on
 * m_iAimedMovePos, which has to be set before move() and is cleared by moveEnd(), so it serves one
 * walk. Delayed effects post themselves as messages and come back through OnMessage() with delay
 * 0. The drawing order is corrected after the base calls that may set it.
 */
#include "CTemplePlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Board/PlayerTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "TempleRecords.h"
#include "cTempleBlock.h"
#include "cTempleMap.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {
constexpr int kTempleAbove = 11, kTempleShadowAbove = 10, kSparkAbove = 10;

// Brings an index into 0 to count - 1. C++ keeps the sign in a modulo, so count is added: with 32
// squares, -1 stays -1 and then becomes 31, while 5 becomes 37 and the second modulo returns it to
// 5. A count of 0 or less gives 0.
int wrapSquare(int square, int count) { return count > 0 ? ((square % count) + count) % count : 0; }

// The facing a square asks for in a direction: right (1) on a top square going forward or a
// bottom square going backward, else left (0).
int facingFor(const CObjectBlock& square, bool reverse) { return square.isTopBlock() == !reverse ? 1 : 0; }
}  // namespace

CTemplePlayer::~CTemplePlayer() = default;

CTemplePlayer* CTemplePlayer::node() { return mapfactory::initialised(new (std::nothrow) CTemplePlayer()); }

CObjectPlayer* CTemplePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CTemplePlayer* piece = node();
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

bool CTemplePlayer::init() {
    const bool ok = CObjectPlayer::init();
    // The field starts as 0, which is a real square. -1 means no aim, and move() takes 0 or more
    // as a crash to play.
    m_iAimedMovePos = -1;
    return ok;
}

void CTemplePlayer::OnMessage(defaulTel* tel) {
    if (!tel) return;
    // The base handles the message first. The temple messages are then run with delay 0, so that a
    // posted effect plays now and is not posted again.
    CObjectPlayer::OnMessage(tel);
    switch (tel->msgId) {
    case temple::TEL_PLAYER_CRASH_EFFECT: return PLAYER_BLOCK_CRASH_EFFECT(0, tel->sender);
    case temple::TEL_PLAYER_HERMES_ICON: {
        uint8_t remove = 0;
        // This is the single byte PLAYER_TEMPLE_HERMES_ICON posts; both ends must agree on its
        // size and place.
        tel->get(0, &remove);
        return PLAYER_TEMPLE_HERMES_ICON(0, tel->sender, remove != 0);
    }
    case temple::TEL_PLAYER_HERMES_EFFECT: return PLAYER_TEMPLE_HERMES_EFFECT(0, tel->sender);
    default: return;
    }
}

// ---- drawing order ----

void CTemplePlayer::calZorder(engine::Node* sender) {
    CObjectPlayer::calZorder(sender);
    setPlayerReZoder();
}

void CTemplePlayer::PLAYER_DEACTIVE(int delayMs, CStateMachine* sender) {
    CObjectPlayer::PLAYER_DEACTIVE(delayMs, sender);
    // Only an immediate call redoes the order; a delayed one leaves it as it is.
    if (delayMs < 1) setPlayerReZoder();
}

void CTemplePlayer::PLAYER_ACTIVE(int delayMs, CStateMachine* sender) {
    CObjectPlayer::PLAYER_ACTIVE(delayMs, sender);
    if (delayMs < 1) setPlayerReZoder();
}

void CTemplePlayer::setPlayerReZoder() {
    CObjectBlock* square = squareOf(getCurBlockNum());
    if (!square) return;
    int pieceZ = getPlayerZorder();
    int shadowZ = pieceZ;
    // With a square base of 100 the piece goes to 111 and its shadow to 110, so the shadow stays
    // just under the piece. On other squares both take the piece's usual order.
    if (square->getRgnType() == PosType_Temple) {
        pieceZ = square->getBaseZorder() + kTempleAbove;
        shadowZ = square->getBaseZorder() + kTempleShadowAbove;
    }
    if (getParent()) getParent()->reorderChild(this, pieceZ);
    if (CCZqSpriteACT* shadow = getShadow())
        if (shadow->getParent()) shadow->getParent()->reorderChild(shadow, shadowZ);
}

void CTemplePlayer::PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, PLAYER_TEL_ALARM_MOVE_SPECIALRGN_CHOICE, PlayerArgsNone{});
    PLAYER_ALARM(0, sender, kAlarmSpecialSquare, 0);
}

// ---- the Hermes shoes and the crash spark ----

void CTemplePlayer::PLAYER_TEMPLE_HERMES_ICON(int delayMs, CStateMachine* sender, bool remove) {
    if (delayMs >= 1) return post(delayMs, sender, temple::TEL_PLAYER_HERMES_ICON, uint8_t(remove ? 1 : 0));
    // Removing first keeps a repeated show from stacking a second icon under the same tag, and it
    // does the whole work of the remove case.
    removeChildByTag(kTagHermesIcon, true);
    if (remove) return;
    CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(kIconFile, "icon");
    if (!icon) return;
    icon->aniSetPlayLoop(true);
    icon->playAnimation();
    addChild(icon, kHermesIconZ, kTagHermesIcon);
}

void CTemplePlayer::PLAYER_TEMPLE_HERMES_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, temple::TEL_PLAYER_HERMES_EFFECT, PlayerArgsNone{});
    CCZqSpriteACT* fly = CCZqSpriteACT::spriteMultiSceneWithFile(kHermesFile, "hermes_fly");
    if (!fly) return;
    fly->playAnimationVisible(true, false);
    addChild(fly, kHermesFlyZ, kTagHermesFly);
}

// The spark is a child of the raised square, not of the piece, so it does not follow the piece as
// that falls back. With no raised square nothing plays.
void CTemplePlayer::PLAYER_BLOCK_CRASH_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, temple::TEL_PLAYER_CRASH_EFFECT, PlayerArgsNone{});
    if (!cTempleMap::getMapProcess()) return;
    cTempleBlock* raised = cTempleMap::GetMapLandUpBlock();
    if (!raised) return;
    CCZqSpriteACT* spark = CCZqSpriteACT::spriteMultiSceneWithFile(kRaiseFile, 
                                                                    CObjectBlock::sideOf(raised->getBlockIndex(), blocksPerSide()) > 1
                                                                        ? "spark"
                                                                        : "spark_low");
    if (!spark) return;
    spark->setPosition(raised->getBlockCenterByBlock());
    spark->playAnimationVisible(true, false);
    raised->addChild(spark, raised->getBaseZorder() + kSparkAbove);
}

// These two adapters have the signature CallFuncN wants, so that move() can queue the spark and
// the failed activity as steps. Delay 0 makes them act at their place in the sequence.
void CTemplePlayer::crashSpark(engine::Node*) { PLAYER_BLOCK_CRASH_EFFECT(0, this); }
void CTemplePlayer::crashFail(engine::Node*) { PLAYER_ACTIVITY_FAIL(0, this); }

// ---- refresh and the walk ----

void CTemplePlayer::refresh() {
    // The base refresh stops every action; a rise or fall the piece was riding continues.
    auto* ride = dynamic_cast<engine::ActionInterval*>(getActionByTag(cTempleBlock::kPieceRiseTag));
    // What the ride needs is read before the base refresh, since the actions are gone afterwards.
    // -1 marks that no ride was running and leads to the early return below.
    const float left = ride && !ride->isDone() ? ride->getRemaining() : -1.0f;
    const bool stun = getActionByTag(tagACTION_STUN_FLOAT) != nullptr;
    const bool hold = getActionByTag(tagACTION_HOLD_FLOAT) != nullptr;
    CObjectPlayer::refresh();
    auto* square = dynamic_cast<cTempleBlock*>(squareOf(getCurBlockNum()));
    if (!square || left < 0) return;
    // The goal is worked out afresh from the square's present state and only the time is carried
    // over: a square at y 200, raised by 60, with 0.3 s left gives the piece y 260 and 0.3 s.
    engine::Vec2 point = square->getBlockPositionByPlayerOrigin();
    if (square->getStructInfo().bIsLandUp != 0) point.y += static_cast<float>(square->getLandUpHeight());
    refreshUpDownAction(left, point, !stun && !hold);
    // The tag tells which float was running before the refresh; stun wins over hold, and -1 means
    // neither.
    refreshUpDownSkillAction(left, stun ? tagACTION_STUN_FLOAT : hold ? tagACTION_HOLD_FLOAT : -1);
}

// The offset depends on the side of the board. For a point (400, 300), a raise of 60 and a forward
// walk, side 0 or a corner on side 1 gives (430, 240), the rest of side 1 gives (370, 240), and
// the sides above 1 give (370, 300). Going backward the x shift changes sign.
engine::Vec2 CTemplePlayer::crashPoint(CObjectBlock& raised, int raiseHeight, bool reverse) {
    engine::Vec2 at = raised.getBlockPositionByPlayer();
    const int side = CObjectBlock::sideOf(raised.getBlockIndex(), blocksPerSide());
    const bool corner = CObjectBlock::isCorner(raised.getBlockIndex(), blocksPerSide());
    if (side == 0 || (side == 1 && corner)) {
        at.y -= static_cast<float>(raiseHeight);
        at.x += reverse ? -kCrashShift : kCrashShift;
    } else if (side == 1) {
        at.y -= static_cast<float>(raiseHeight);
        at.x += reverse ? kCrashShift : -kCrashShift;
    } else {
        at.x += reverse ? kCrashShift : -kCrashShift;
    }
    return at;
}

void CTemplePlayer::move(int destination, bool reverse, int type, int extra) {
    (void)extra;
    if (!cTempleMap::getMapProcess()) return;
    const stMapRgnInfo* region = CInGameData::getMapData();
    // Missing map data gives a count of 0, so the check below also ensures that region is not null
    // when the loop reads the start square.
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    // A walk goes only to a square of the board.
    if (count <= 0 || destination < 0 || destination >= count) {
        engine::log("CTemplePlayer: walk to square %d of %d dropped", destination, count);
        return;
    }
    cTempleBlock* raised = cTempleMap::GetMapLandUpBlock();
    const int R = raised ? raised->getBlockIndex() : -1;
    // The walk's state is written only past the checks above, so a dropped walk leaves it
    // unchanged.
    m_reverse = reverse;
    m_moveType = type;
    // The count starts from the previous walk's target, so it must be taken before m_walkTarget is
    // overwritten.
    const int steps = stepCount(m_walkTarget, destination, reverse, count);
    m_walkTarget = destination;
    const bool controlled = cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_Pnum);
    if (steps != 0)
        if (CObjectBlock* here = currentBlock()) {
            // This first turn happens at once, while later turns are queued behind their jump.
            // m_facing therefore runs ahead of the drawing and holds the facing the queue will
            // have reached.
            m_facing = facingFor(*here, reverse);
            if (m_facing == 1) charDirectionRight(this);
            else charDirectionLeft(this);
        }
    // A walk of no steps still marks its arrival; with an aim set, the mark goes to the aimed
    // square instead of the destination.
    if (steps == 0 && g_pObjBoard)
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_iAimedMovePos >= 0 ? m_iAimedMovePos : destination, 0, m_Pnum, nullptr);

    std::vector<engine::FiniteTimeAction*> piece, shadow, camera;
    // Queued behind a jump, these calls run at the landing, in this order, and once for each
    // square passed.
    auto stepCalls = [&] {
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveSound));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
    };
    auto turnFor = [&](CObjectBlock* square) {
        if (!square) return;
        const int want = facingFor(*square, reverse);
        if (want == m_facing) return;
        m_facing = want;
        piece.push_back(want == 1 ? engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight)
                                  : engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
    };
    int at = m_curBlock;
    for (int n = 0; n < steps; ++n) {
        at = wrapSquare(at + (reverse ? -1 : 1), count);
        CObjectBlock* square = squareOf(at);
        engine::Vec2 target = square ? square->getBlockPositionByPlayer() : getPosition();
        const Jump jump = jumpFor(m_fastMove, at == region->iStartPos, destination, steps);
        m_jumpTime = jump.seconds;
        m_jumpHeight = jump.height;
        bool overRaised = false;
        // With no raised square R is -1, which a wrapped index never equals. With square 10
        // raised, a forward Hermes walk from 8 to 12 jumps to 9, then over 10 to 11 at height 155,
        // then to 12: three jumps for four steps. If 10 is the destination, the piece lands on it
        // with the lower height of 76.
        if (at == R && type == temple::MoveType_Hermes) {
            m_jumpTime = kHermesJumpSeconds;
            m_jumpHeight = kHermesJumpHeight;
            if (R == destination) {
                m_jumpHeight = kHermesLandHeight;
            } else {
                overRaised = true;
                if (CObjectBlock* after = squareOf(wrapSquare(R + 1, count))) target = after->getBlockPositionByPlayer();
            }
            // Both calls are made while the walk is being built, not as steps of it: the flying
            // effect starts right away and the icon's removal is posted for 1000 ms later.
            PLAYER_TEMPLE_HERMES_ICON(kHermesIconRemoveMs, this, true);
            PLAYER_TEMPLE_HERMES_EFFECT(0, this);
        }
        piece.push_back(engine::JumpTo::create(m_jumpTime, target, m_jumpHeight, 1));
        stepCalls();
        turnFor(square);
        if (overRaised && n + 1 < steps) {
            // The one jump lands on the square after the raised one: that square's step is
            // taken with it.
            ++n;
            at = wrapSquare(at + 1, count);
            stepCalls();
            turnFor(squareOf(at));
        }
        // The shadow gets one step for each jump, with the same time and target, so it lands with
        // the piece on the double jump too.
        shadow.push_back(shadowStep(m_jumpTime, target));
        if (controlled && n > 0 && g_pObjBoard) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, target);
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(m_jumpTime, 1.0f),
                                                                 engine::MoveTo::create(m_jumpTime, view)));
        }
    }
    // The cancel works once: it drops this walk's aim, so that no crash is queued, and then clears
    // itself.
    if (m_crashCancel) m_iAimedMovePos = -1;
    m_crashCancel = false;
    // The crash follows the ordinary jumps. With square 10 raised, a forward walk runs into it,
    // sparks, drops back to 9 and then fails; a backward one drops back to 11. For raised square 0
    // on a board of 32, the wrap makes the forward case 31.
    if (m_iAimedMovePos >= 0 && raised) {
        piece.push_back(engine::JumpTo::create(m_jumpTime, crashPoint(*raised, raised->getLandUpHeight(), reverse), m_jumpHeight, 1));
        piece.push_back(engine::CallFuncN::create(this, &CTemplePlayer::crashSpark));
        const int before = wrapSquare(reverse ? R + 1 : R - 1, count);
        CObjectBlock* back = squareOf(before);
        piece.push_back(engine::JumpTo::create(kFallBackSeconds, back ? back->getBlockPositionByPlayer() : getPosition(),
                                               kFallBackHeight, 1));
        piece.push_back(engine::CallFuncN::create(this, &CTemplePlayer::crashFail));
    }
    if (controlled && steps > 1 && !camera.empty() && g_pObjBoard) g_pObjBoard->runAction(engine::Sequence::create(camera));

    runWalk(piece, shadow, steps != 0);
}

void CTemplePlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    // The aim holds for one walk; left set, it would make the next walk end in a crash while a
    // square is raised.
    m_iAimedMovePos = -1;
}
