/*
 * Plays a piece's slide along a water jet and keeps its icon, cover and mood in step with it. For
 * move type 10, move() queues position triggers, has planSlide() turn the route into timed steps,
 * and builds parallel action lists for piece, shadow and camera from them. While those run,
 * moveZorder() advances the square bookkeeping, and moveEnd() clears the slide state.
 * m_waterlineStart and m_onTheLine carry that state between the calls, so they must be reset
 * before the next slide. The waterline effects travel as telegrams that OnMessage() hands back to
 * the same methods with no delay.
 */
#include "CWaterCannonPlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CWaterCannonBlock.h"
#include "CWaterCannonBoard.h"
#include "CWaterCannonMap.h"
#include "WaterCannonRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace watercannon;

namespace {

constexpr int kCoverZ = 7;
constexpr float kShadowScaleX = 0.6f, kShadowScaleY = 0.3f;

CObjectBlock* blockAt(int square) { return CInGameData::sharedClass()->getObjectBlock(square); }
// Can be null, so callers test it before asking for a jet.
CWaterCannonBoard* cannonBoard() { return CWaterCannonMap::GetMapBoard(); }

}  // namespace

CWaterCannonPlayer* CWaterCannonPlayer::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonPlayer()); }

CObjectPlayer* CWaterCannonPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CWaterCannonPlayer* piece = node();
    // Autoreleased: the pool frees a piece that is not kept.
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CWaterCannonPlayer::~CWaterCannonPlayer() = default;

// A start of -1 means that no jet has been taken for a slide yet;
// PLAYER_POSITION_TRIGGER_WATERLINE_IN fills it in and moveEnd puts it back.
bool CWaterCannonPlayer::init() {
    m_waterlineStart = -1;
    m_onTheLine = 0;
    return CObjectPlayer::init();
}

// The map record's block count wins; without a record, or with a count of zero, the number of
// block objects stands in. The result can still be 0, which planSlide checks before it wraps
// squares.
int CWaterCannonPlayer::boardSquares() const {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (map && map->i64BlockCount > 0) return static_cast<int>(map->i64BlockCount);
    return static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size());
}

// The cast also yields null for a missing block, so both that and a block of another class fall
// back to the base's order.
int CWaterCannonPlayer::getPlayerZorder() {
    if (auto* block = dynamic_cast<CWaterCannonBlock*>(blockAt(m_curBlock))) return block->getWaterPlayerZorder();
    return CObjectPlayer::getPlayerZorder();
}

// ---- the waterline ----

bool CWaterCannonPlayer::PlayerOnWaterLine() const {
    CWaterCannonBoard* cannons = cannonBoard();
    CObjectBlock* block = blockAt(m_curBlock);
    if (!cannons || !block || !cInGameHelper::sharedClass()->CheckPlayer(m_Pnum, true)) return false;
    // An end of -1 marks a side without a jet, so a piece there does not count as on the
    // waterline.
    const stWaterCannonInfo info = cannons->getCannonInfo(block->getSide());
    return info.iEndPos != -1 && m_curBlock <= info.iEndPos;
}

// Tells whether a slide is still inside the jet of the current side, both end squares included.
// PLAYER_ACTIVITY_IDLE relies on it to hold back the idle pose. Without a cannon board any slide
// counts as slipping.
bool CWaterCannonPlayer::IsSlipMove() const {
    if (m_moveType != kMoveSlide) return false;
    CWaterCannonBoard* cannons = cannonBoard();
    if (!cannons) return true;
    CObjectBlock* block = blockAt(m_curBlock);
    if (!block) return false;
    const stWaterCannonInfo info = cannons->getCannonInfo(block->getSide());
    return info.iStartPos <= m_curBlock && m_curBlock <= info.iEndPos;
}

void CWaterCannonPlayer::PLAYER_WATERLINE_IMOTICON_ON(int delayMs, CStateMachine* sender) {
    // A delayed call only posts a telegram; OnMessage calls back with delay 0. The conditions
    // below are therefore tested when the telegram arrives, against the square the piece stands on
    // by then.
    if (delayMs > 0) return post(delayMs, sender, TEL_WATERLINE_IMOTICON_ON, NoArgs{});
    // The tag check keeps a repeated telegram from stacking a second icon.
    if (getChildByTag(kTagIcon) || !PlayerOnWaterLine()) return;
    CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(kIconFile, "waterlineIcon");
    if (!icon) return;
    icon->aniSetPlayLoop(true);
    icon->playAnimation();
    // The icon takes the corner of the "cMoveX2" effect's box; if there is no such effect it stays
    // at its default position.
    if (CCZqSpriteACT* anchor = getEffectKeepSpr(ZqString("cMoveX2"), 0, -1))
        icon->setPosition(anchor->getBoundingBox().origin);
    addChild(icon, kCoverZ, kTagIcon);
}

void CWaterCannonPlayer::PLAYER_WATERLINE_IMOTICON_OFF(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WATERLINE_IMOTICON_OFF, NoArgs{});
    // The icon goes only once the piece is off the waterline, so a call made while it still stands
    // there changes nothing.
    if (!PlayerOnWaterLine()) removeChildByTag(kTagIcon, true);
}

void CWaterCannonPlayer::PLAYER_WATERLINE_COVER_ON(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WATERLINE_COVER_ON, NoArgs{});
    if (getChildByTag(kTagCover) || !PlayerOnWaterLine()) return;
    CObjectBlock* block = blockAt(m_curBlock);
    char scene[24];  // fits any int
    // Scenes are numbered from 1 while sides start at 0: side 2 plays "cover_03".
    std::snprintf(scene, sizeof scene, "cover_0%d", (block ? block->getSide() : 0) + 1);
    CCZqSpriteACT* cover = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
    if (!cover) return;
    cover->aniSetPlayLoop(true);
    cover->playAnimation();
    addChild(cover, kCoverZ, kTagCover);
}

void CWaterCannonPlayer::PLAYER_WATERLINE_COVER_OFF(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WATERLINE_COVER_OFF, NoArgs{});
    if (!PlayerOnWaterLine()) removeChildByTag(kTagCover, true);
}

// Both outputs are written before the early return, so a caller gets 0 and 0 when there is no
// board or no jet.
void CWaterCannonPlayer::firstJet(int* start, int* end) const {
    *start = *end = 0;
    CWaterCannonBoard* cannons = cannonBoard();
    const stWaterCannonInfo* jet = cannons ? cannons->firstJet() : nullptr;
    if (!jet) return;
    *start = jet->iStartPos;
    *end = jet->iEndPos;
}

// Queues one trigger per telegram, each tied to this piece's number and the given square. Sender
// and receiver are both this piece, so the telegrams come back through its own OnMessage. A
// telegram that cannot be allocated is skipped and the others are still queued.
void CWaterCannonPlayer::addTriggers(int square, std::initializer_list<int> telegrams) {
    for (int id : telegrams) {
        defaulTel* tel = defaulTel::alloc(sizeof(NoArgs));
        if (!tel) continue;
        tel->put(0, NoArgs{});
        CMessenger::setCommTel(tel, 0, this, this, id);
        MovePosTrigger trigger;
        trigger.playerA = m_Pnum;
        trigger.square = square;
        trigger.done = false;
        trigger.telegramA = tel;
        getMovePosTriggers().push_back(trigger);
    }
}

void CWaterCannonPlayer::PLAYER_POSITION_TRIGGER_WATERLINE_IN() {
    int start = 0, end = 0;
    firstJet(&start, &end);
    // The start is taken once per slide and kept until moveEnd, because moveZorder compares the
    // current square with it.
    if (m_waterlineStart == -1) m_waterlineStart = start;
    // A piece already between start and end will not land on the start square in this slide, so
    // the effects are applied at once instead of being queued.
    if (m_waterlineStart <= m_curBlock && m_curBlock <= end) {
        PLAYER_ACTIVITY_LOSE(0, this);
        PLAYER_WATERLINE_IMOTICON_ON(0, this);
        PLAYER_WATERLINE_COVER_ON(0, this);
        return;
    }
    addTriggers(m_waterlineStart, {TEL_ACTIVITY_LOSE, TEL_WATERLINE_IMOTICON_ON, TEL_WATERLINE_COVER_ON});
}

void CWaterCannonPlayer::PLAYER_POSITION_TRIGGER_WATERLINE_OUT() {
    int start = 0, end = 0;
    firstJet(&start, &end);
    // The triggers sit one square past the jet because the idle and off calls are refused while
    // the piece is still in it. An end of 12 gives square 13; an end equal to kMaxSquare wraps to
    // 0.
    const int after = end + 1 > kMaxSquare ? 0 : end + 1;
    addTriggers(after, {TEL_ACTIVITY_IDLE, TEL_WATERLINE_IMOTICON_OFF, TEL_WATERLINE_COVER_OFF});
}

// ---- the slide ----

std::vector<CWaterCannonPlayer::SlideStep> CWaterCannonPlayer::planSlide(int cursor, int destination, bool reverse,
                                                                        int start,
                                                                        const _stWaterCannonMoveInfo& info,
                                                                        bool onLine) const {
    std::vector<SlideStep> steps;
    const int count = boardSquares();
    if (count <= 0) return steps;
    auto wrapUp = [count](int square) { return square + 1 >= count ? 0 : square + 1; };
    auto wrapDown = [count](int square) { return square - 1 < 0 ? count - 1 : square - 1; };
    int total = 0;
    if (onLine) {
        total = stepCount(cursor, destination, reverse, count);
    } else {
        // Outside the jet the route has two legs: to the jet's start in the move's direction, then
        // always forward to the destination. With cursor 7, start 10 and destination 16 that is 3
        // + 6 = 9 steps.
        total = stepCount(cursor, start, reverse, count) + stepCount(start, destination, false, count);
    }
    const stMapRgnInfo* region = CInGameData::getMapData();
    const int salarySquare = region ? region->iStartPos : 0;
    int square = cursor;
    bool line = onLine;
    bool forward = !reverse;
    // These live outside the loop on purpose: a step that sets no time or height of its own
    // repeats the previous step's. w is the running step time in milliseconds that the speed-up
    // and slow-down change.
    float seconds = 0, height = 0;
    int w = info.iBaseStep;
    // The second bound caps the plan at two laps of the board, whatever the step count says.
    for (int n = 0; n < total && n < count * 2; ++n) {
        const bool fromStart = square == start;
        // Leaving the start square switches to the jet for good, and from there the direction is
        // forward even in a reverse move. moveZorder applies the same switch to the real piece;
        // the two must agree or the bookkeeping leaves the animated path.
        if (line || fromStart) {
            line = line || fromStart;
            forward = true;
        }
        const int next = forward ? wrapUp(square) : wrapDown(square);
        SlideStep step;
        step.square = next;
        if (!line) {
            if (next == start) {
                height = static_cast<float>(info.iStartHeight);
                seconds = static_cast<float>(info.iStartTime) / 1000.0f;
            } else if (next == salarySquare && destination != 0) {
                height = 55;
                seconds = 0.4f;
            } else {
                const Jump jump = jumpFor(false, false, destination, total);
                height = jump.height;
                seconds = jump.seconds;
            }
        } else {
            // The wait applies only to the step that leaves the jet's start, so the piece pauses
            // there before it is carried off.
            if (square == start && info.iFirstWait > 0) step.delay = static_cast<float>(info.iFirstWait) / 1000.0f;
            const int d = next - start;
            if (next == start) {
                height = static_cast<float>(info.iStartHeight);
                seconds = static_cast<float>(info.iStartTime) / 1000.0f;
            } else if (next == destination) {
                height = 0;
                seconds = static_cast<float>(info.iLastStep) / 1000.0f;
            } else if (info.iSpeedUpStep != 0 && d <= info.iSpeedUpTo) {
                height = 0;
                if (d >= info.iSpeedUpFrom) {
                    w -= info.iSpeedUpStep;
                    seconds = static_cast<float>(w) / 1000.0f;
                }
            } else if (info.iSlowDownStep != 0 && d >= info.iSpeedUpTo) {
                height = 0;
                w += info.iSlowDownStep;
                seconds = static_cast<float>(w) / 1000.0f;
            }
        }
        // Catches a slide that begins in the jet with no earlier time to repeat, and speed-ups
        // that bring w to zero or below. Resetting w too lets later changes count from the base
        // time again.
        if (seconds <= 0) {
            w = info.iBaseStep;
            seconds = static_cast<float>(info.iBaseStep) / 1000.0f;
        }
        step.seconds = seconds;
        step.height = height;
        steps.push_back(step);
        square = next;
        if (square == destination && n + 1 >= total) break;
    }
    return steps;
}

void CWaterCannonPlayer::move(int destination, bool reverse, int type, int extra) {
    if (type != kMoveSlide) return CObjectPlayer::move(destination, reverse, type, extra);
    CWaterCannonBoard* cannons = cannonBoard();
    if (cannons) {
        PLAYER_POSITION_TRIGGER_WATERLINE_IN();
        PLAYER_POSITION_TRIGGER_WATERLINE_OUT();
    }
    int start = 0, end = 0;
    firstJet(&start, &end);
    int length = end - start;
    // The move table is looked up by the squares left in the jet. For a jet from 5 to 13, a piece
    // outside it uses 8, one on square 10 uses 3, and one on 13 uses 1 rather than 0.
    if (start <= m_curBlock && m_curBlock <= end) length = m_curBlock == end ? 1 : end - m_curBlock;
    const _stWaterCannonMoveInfo* info =
        cDataFileManager::sharedClass() ? cDataFileManager::sharedClass()->getWaterCannonMoveInfo(length) : nullptr;
    // With no timing record for that length, the base class carries out the move.
    if (!info) return CObjectPlayer::move(destination, reverse, type, extra);
    m_moveType = kMoveSlide;
    m_reverse = reverse;
    const bool onLine = PlayerOnWaterLine();
    if (onLine) m_onTheLine = 1;
    m_slideSteps = planSlide(m_curBlock, destination, reverse, start, *info, onLine);
    m_destBlock = destination;
    m_walkTarget = destination;
    if (!m_slideSteps.empty()) faceFirstStep(reverse);

    const bool controlled = cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_Pnum);
    std::vector<engine::FiniteTimeAction*> piece, shadow, camera;
    for (size_t n = 0; n < m_slideSteps.size(); ++n) {
        const SlideStep& step = m_slideSteps[n];
        CObjectBlock* to = blockAt(step.square);
        const engine::Vec2 target = to ? to->getBlockPositionByPlayer() : getPosition();
        if (step.delay > 0) piece.push_back(engine::DelayTime::create(step.delay));
        pushStepJump(piece, target, step.seconds, step.height);
        if (to) {
            // False only for a reverse move that began off the waterline, on the step that lands
            // on square 0.
            const bool forward = !reverse || m_onTheLine != 0 || step.square != 0;
            const int facing = to->isTopBlock() == forward ? 1 : 0;
            // m_facing is updated while the list is being built, so it follows the planned route
            // and a turn is queued only where the facing changes. The visible turn comes after
            // that step's jump.
            if (facing != m_facing) {
                m_facing = facing;
                piece.push_back(facing == 1 ? engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight)
                                            : engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
            }
        }
        // The shadow repeats the piece's waits and step times to stay under it. It shrinks for
        // half of each step and grows back in the other half: 0.2 s each way in a 0.4 s step.
        if (step.delay > 0) shadow.push_back(engine::DelayTime::create(step.delay));
        shadow.push_back(engine::Spawn::createWithTwoActions(
            engine::MoveTo::create(step.seconds, target),
            engine::Sequence::createWithTwoActions(engine::ScaleTo::create(step.seconds / 2, kShadowScaleX, kShadowScaleY),
                                                   engine::ScaleTo::create(step.seconds / 2, 1.0f, 1.0f))));
        // The camera list leaves out the first step and its wait, so the view heads for the second
        // square as soon as the slide begins. Only the client controlling the piece moves its
        // board view.
        if (controlled && n > 0 && g_pObjBoard) {
            if (step.delay > 0) camera.push_back(engine::DelayTime::create(step.delay));
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, target);
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(step.seconds, 1.0f),
                                                                 engine::MoveTo::create(step.seconds, view)));
        }
    }
    if (controlled && m_slideSteps.size() >= 2 && g_pObjBoard && !camera.empty()) {
        // An earlier camera run under this tag is stopped first, otherwise two actions would move
        // and scale the board at once.
        g_pObjBoard->stopActionByTag(kTagCamera);
        engine::Action* view = engine::Sequence::create(camera);
        view->setTag(kTagCamera);
        g_pObjBoard->runAction(view);
    }
    // The base's walk start: the steps end with moveEnd, the piece is moving while it slides,
    // and the trail runs over the slide's length + 0.7 s.
    runWalk(piece, shadow, !m_slideSteps.empty());
}

void CWaterCannonPlayer::moveZorder(engine::Node* sender) {
    if (m_moveType != kMoveSlide) return CObjectPlayer::moveZorder(sender);
    // From the jet's start on, the piece goes forward whatever the move's direction; the step
    // itself (one square by the reverse flag, z-order, salary, marks) is the base's.
    if (m_curBlock == m_waterlineStart || m_onTheLine != 0) {
        m_onTheLine = 1;
        m_reverse = false;
    }
    stepBookkeeping(true);
}

void CWaterCannonPlayer::moveEnd(engine::Node* sender) {
    // These calls come before the reset and the base's moveEnd, while the move still counts as a
    // slide: a piece that stops inside the jet keeps its pose, icon and cover.
    if (m_moveType == kMoveSlide && cannonBoard()) {
        PLAYER_ACTIVITY_IDLE(0, this);
        PLAYER_WATERLINE_IMOTICON_OFF(0, this);
        PLAYER_WATERLINE_COVER_OFF(0, this);
    }
    m_waterlineStart = -1;
    m_onTheLine = 0;
    CObjectPlayer::moveEnd(sender);
    if (CInGameData* data = CInGameData::instanceIfAny())
        if (auto* scene = dynamic_cast<CStateMachine*>(data->getSceneGame()))
            scene->removeChildWithZorderTag(kPopupZ, kTagAlarmFunction);
}

void CWaterCannonPlayer::refresh() {
    CObjectPlayer::refresh();
    if (m_shadow) m_shadow->stopAllActions();
    // Cleared before the idle call, because IsSlipMove would otherwise refuse the idle pose to a
    // piece standing in the jet.
    m_moveType = 0;
    PLAYER_ACTIVITY_IDLE(0, this);
    PLAYER_WATERLINE_IMOTICON_OFF(0, this);
    PLAYER_WATERLINE_COVER_OFF(0, this);
}

// A delayed request goes to the base unchecked; the slide test is made only on the immediate call.
// It keeps the losing pose from being replaced in the middle of the jet.
void CWaterCannonPlayer::PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectPlayer::PLAYER_ACTIVITY_IDLE(delayMs, sender);
    if (!IsSlipMove()) CObjectPlayer::PLAYER_ACTIVITY_IDLE(0, sender);
}

void CWaterCannonPlayer::PLAYER_ISLAND_ALARM(int delayMs, CStateMachine* sender, int turns) {
    if (delayMs > 0) return CObjectPlayer::PLAYER_ISLAND_ALARM(delayMs, sender, turns);
    showIslandAlarm(turns);
}

void CWaterCannonPlayer::PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CStateMachine* sender, bool cardBuff) {
    if (delayMs > 0) return CObjectPlayer::PLAYER_ESCAPE_ISLAND_ALARM(delayMs, sender, cardBuff);
    showIslandEscapeAlarm(cardBuff);
}

void CWaterCannonPlayer::OnMessage(defaulTel* tel) {
    // The base sees every telegram first; the switch then adds the four waterline ids. They are
    // called with delay 0 so that they act now instead of being posted again.
    CObjectPlayer::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_WATERLINE_IMOTICON_ON: return PLAYER_WATERLINE_IMOTICON_ON(0, tel->sender);
    case TEL_WATERLINE_IMOTICON_OFF: return PLAYER_WATERLINE_IMOTICON_OFF(0, tel->sender);
    case TEL_WATERLINE_COVER_ON: return PLAYER_WATERLINE_COVER_ON(0, tel->sender);
    case TEL_WATERLINE_COVER_OFF: return PLAYER_WATERLINE_COVER_OFF(0, tel->sender);
    default: return;
    }
}
