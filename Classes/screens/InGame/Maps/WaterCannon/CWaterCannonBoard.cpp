/*
 * Runs the board-wide side of the water cannon map: it keeps one cannon record per side, puts
 * squares into their choice states, and plays the gear, edge-frame, arrow and shake effects.
 * Choice methods work from square indices through cannonBlock and only change square states; the
 * taps are handled by the squares. Effects are child sprites found again by tag, and a played-once
 * effect starts its successor through a delayed action on the board. Delayed shakes travel as a
 * telegram to the board itself and come back through OnMessage.
 */
#include "CWaterCannonBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "screens/InGame/Board/BoardTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CWaterCannonBlock.h"
#include "CWaterCannonCityInfoPopUp.h"
#include "CWaterCannonMap.h"
#include "CWaterCannonPlayer.h"
#include "CWaterCannonUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace watercannon;

namespace {

// Payload of TEL_SHAKE. The posting side and OnMessage must use the same layout, because the
// fields are read back as one block.
struct ShakeArgs {
    float x;
    float y;
    int32_t power;
};

constexpr int kShakeOffsets = 9;
// In seconds. The offset moves last 1 to 9 steps, 0.45 s together, and with the single step before
// and after them a shake takes 0.47 s.
constexpr float kShakeStep = 0.01f;

// The region types that never take a remote building.
bool neverBuildable(int posType) {
    switch (posType) {
    case PosType_Tour:
    case PosType_Beach:
    case PosType_GoldenKey:
    case PosType_Start:
    case PosType_DesertedIsland:
    case PosType_SpaceTravel:
    case PosType_Macau:
    case PosType_Event:
    case PosType_Temple: return true;
    default: return false;
    }
}

// The square type a jet of a side may end on besides its own side's later squares.
int cornerTypeOfSide(int side) {
    // The corner is matched by region type, not by side number. An unknown side gives -1, which
    // InstallUp tests before comparing.
    switch (side) {
    case 0: return PosType_DesertedIsland;
    case 1: return PosType_Event;
    case 2: return PosType_SpaceTravel;
    case 3: return PosType_Start;
    default: return -1;
    }
}

CWaterCannonBlock* cannonBlock(int square) {
    // Null both for a missing square and for one of another class, so callers test the result
    // once.
    return dynamic_cast<CWaterCannonBlock*>(CInGameData::sharedClass()->getObjectBlock(square));
}

}  // namespace

CWaterCannonBoard::CWaterCannonBoard() { resetCannonInfo(); }
CWaterCannonBoard::~CWaterCannonBoard() = default;

CWaterCannonBoard* CWaterCannonBoard::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonBoard()); }

CObjectBoard* CWaterCannonBoard::createBoard(int mapKind) {
    CWaterCannonBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("CWaterCannonBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

bool CWaterCannonBoard::initBoard(int mapKind) {
    // When the base fails, nothing map-specific is added and createBoard returns null.
    if (!CObjectBoard::initBoard(mapKind)) return false;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* block = dynamic_cast<CWaterCannonBlock*>(square)) block->BLOCK_WATERCANNON_BUILD_BASE(0, this);
    setBoardCoverEffectStop(nullptr);
    setBoardCoverSideEffectIdle(nullptr);
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBlock::kSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        addChild(glow, -100);
    }
    resetCannonInfo();
    return true;
}

CUIHud* CWaterCannonBoard::createUIHudByMap() { return CWaterCannonUIHud::creatUIHud(); }
CObjectPlayer* CWaterCannonBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CWaterCannonPlayer::createPlayer(item, colour, slot);
}
CObjectBlock* CWaterCannonBoard::createObjectBlock(int mapKind, int index) {
    return CWaterCannonBlock::createBlock(mapKind, index);
}
CCityInfoPopUp* CWaterCannonBoard::createCityInfoPopUp() { return CWaterCannonCityInfoPopUp::node(); }

void CWaterCannonBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel || tel->msgId != TEL_SHAKE) return;
    ShakeArgs a{};
    tel->get(0, &a);
    // The delay is passed as 0, so the shake runs now; passing a positive delay here would post
    // the telegram again without end.
    BOARD_WATERCANNON_SHAKE(0, tel->sender, engine::Vec2(a.x, a.y), a.power);
}

// ---- the cannon records ----

stWaterCannonInfo CWaterCannonBoard::getCannonInfo(int side) const {
    // An out-of-range side reads as an empty cannon, so callers can pass a side of -1. The result
    // is a copy; changes reach the board only through setCannonInfo.
    if (side < 0 || side >= MAX_WATER_CANNON_COUNT) return emptyCannon();
    return m_cannons[side];
}
void CWaterCannonBoard::setCannonInfo(int side, const stWaterCannonInfo& info) {
    if (side >= 0 && side < MAX_WATER_CANNON_COUNT) m_cannons[side] = info;
}
void CWaterCannonBoard::resetCannonInfo() {
    for (stWaterCannonInfo& info : m_cannons) info = emptyCannon();
}
// Finds the jet with the lowest side index; an iEndPos of -1 means that side has none. The pointer
// leads into m_cannons, so a later set or reset changes what the caller sees through it.
const stWaterCannonInfo* CWaterCannonBoard::firstJet() const {
    for (const stWaterCannonInfo& info : m_cannons)
        if (info.iEndPos != -1) return &info;
    return nullptr;
}

// ---- the square marking ----

int CWaterCannonBoard::boardSquares() const {
    return static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size());
}

// Walks the board as a ring. With 32 squares, forward from 31 gives 0 and backward from 0 gives
// 31. An empty board returns the square unchanged.
int CWaterCannonBoard::stepFrom(int square, bool backward) const {
    const int count = boardSquares();
    if (count <= 0) return square;
    if (backward) return square <= 0 ? count - 1 : square - 1;
    return square >= count - 1 ? 0 : square + 1;
}

// Marks where a jet from this cannon may end and dims the rest. If the index holds no water cannon
// square, side and corner are both -1 and every square is dimmed, yet the result is still true.
bool CWaterCannonBoard::InstallUp(int cannonSquare) {
    CWaterCannonBlock* cannon = cannonBlock(cannonSquare);
    const int side = cannon ? cannon->getSide() : -1;
    const int corner = cornerTypeOfSide(side);
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* block = dynamic_cast<CWaterCannonBlock*>(square);
        if (!block) continue;
        // The greater-index test leaves out the cannon itself and the squares before it. For a
        // cannon at index 4 on side 0, the targets are that side's squares from 5 on, plus the
        // deserted island.
        const bool target = (corner >= 0 && block->getRgnType() == corner) ||
                            (side >= 0 && block->getSide() == side && block->getBlockIndex() > cannonSquare);
        block->changeState(target ? kStateJetTarget : kStateDimmed);
    }
    return true;
}

// Walks both ways from the current player's square and reports whether a remote build is possible
// on some square reached. With probe set it changes no square and stops at the first hit, so it
// can be asked before the choice is opened.
bool CWaterCannonBoard::BuildUp(int forward, int backward, bool probe) {
    const int from = getMyControlPlayerPositionByNowTurn();
    const int count = boardSquares();
    if (from < 0 || count <= 0) return false;
    // Dimming comes first, since the walk below overwrites the state only of the squares it
    // accepts.
    if (!probe)
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block) block->changeState(kStateDimmed);
    bool any = false;
    for (bool back : {false, true}) {
        // Each way at least one square, and never more than the board has.
        const int steps = std::min(std::max(back ? backward : forward, 1), count);
        int square = from;
        for (int i = 0; i < steps; ++i) {
            square = stepFrom(square, back);
            // A refused square does not end the walk; the squares behind it are still tried.
            if (!BuildUpBlockStateChange(square, probe)) continue;
            if (probe) return true;
            any = true;
        }
    }
    return any;
}

bool CWaterCannonBoard::BuildUpBlockStateChange(int square, bool probe) {
    CWaterCannonBlock* block = cannonBlock(square);
    if (!block) return false;
    const stSTRUCT_INFO& info = block->getStructInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int me = helper->GetMyControlPlayerServerPnumByNowTurn();
    // A free square qualifies. An owned one must belong to a non-enemy of the player in turn and
    // must not carry a landmark yet.
    const bool buildable = info.bOwnerFlag == 0 || (!helper->checkEnemyBySvrPnum(info.OwnerServPNum, me) &&
                                                    !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK));
    if (buildable && !probe) block->changeState(kStateRemoteBuild);
    // The region type overrides ownership: a start square without an owner passes the test above
    // but is still refused here.
    if (neverBuildable(block->getRgnType())) {
        if (!probe) block->BLOCK_DONT_TOUCH_ME(0, this);
        return false;
    }
    return buildable;
}

void CWaterCannonBoard::RemoteBlockChoice() {
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* block = dynamic_cast<CWaterCannonBlock*>(square))
            block->changeState(block->getRgnType() == PosType_CannonCenter ? kStateRemoteCannon : kStateDimmed);
}

void CWaterCannonBoard::BOARD_WATERCANNON_ARROW_EFFECT(int cannonSquare, bool shortArrow) {
    CWaterCannonBlock* cannon = cannonBlock(cannonSquare);
    if (!cannon) return;
    const int side = cannon->getSide();
    char scene[24];
    // Scene numbers count from 1, so side 0 gives arrow_01, or arrow_01_short for the short form.
    std::snprintf(scene, sizeof scene, shortArrow ? "arrow_0%d_short" : "arrow_0%d", side + 1);
    CCZqSpriteACT* arrow = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
    if (!arrow) return;
    arrow->aniSetPlayLoop(true);
    arrow->playAnimation();
    // The square seven ahead sets the arrow's depth. An index past the end becomes square 0, not
    // the remainder: on 32 squares, 28 + 7 = 35 gives 0.
    int at = cannonSquare + 7;
    if (at >= boardSquares()) at = 0;
    CObjectBlock* under = CInGameData::sharedClass()->getObjectBlock(at);
    // The tag includes the side, so a new arrow replaces only the one on its own side.
    removeChildByTag(kTagArrow + side, true);
    addChild(arrow, (under ? under->getPlayerZorder() : 0) - 1, kTagArrow + side);
    if (!stageScene()) return;
    // Pieces recompute their z-order only after the arrow is a child of the board, because a
    // square's piece z-order depends on whether its side has an arrow.
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot))
            if (cInGameHelper::sharedClass()->CheckPlayer(slot, false)) piece->calZorder(nullptr);
}

// Shakes the board around point and leaves it exactly there, since every move is an absolute
// target and the last one is point itself. A positive delay only posts the request, which returns
// here with delay 0.
void CWaterCannonBoard::BOARD_WATERCANNON_SHAKE(int delayMs, CStateMachine* sender, engine::Vec2 point, int power) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SHAKE, ShakeArgs{point.x, point.y, power});
    // The minimum of 2 keeps p / 2 at 1 or more; a smaller value would make the remainders below
    // divide by zero.
    const int p = std::max(power, 2);
    int dx[kShakeOffsets], dy[kShakeOffsets];
    for (int i = 0; i < kShakeOffsets; ++i) {
        // The size lies between p / 2 and just under p: for p = 10 it is 5 + 0..4, so 5 to 9.
        dx[i] = static_cast<int>(lrand48() % (p / 2)) + p / 2;
        if (lrand48() % 2 == 0) dx[i] = -dx[i];
        // Flips the sign when it equals the previous one, so successive offsets swing to opposite
        // sides.
        if (i > 0 && (dx[i] < 0) == (dx[i - 1] < 0)) dx[i] = -dx[i];
    }
    for (int i = 0; i < kShakeOffsets; ++i) {
        // The vertical swing is smaller: for p = 10 it is 2 + 0..4, so 2 to 6. For p of 2 or 3 it
        // is always 0 and the shake is purely horizontal.
        dy[i] = static_cast<int>(lrand48() % (p >> 1)) + (p >> 2);
        if (lrand48() % 2 == 0) dy[i] = -dy[i];
        if (i > 0 && (dy[i] < 0) == (dy[i - 1] < 0)) dy[i] = -dy[i];
    }
    std::vector<engine::FiniteTimeAction*> moves;
    moves.push_back(engine::EaseExponentialOut::create(engine::MoveTo::create(kShakeStep, point)));
    // Each move takes one step longer than the one before, so the shake starts fast and slows
    // down.
    for (int i = 0; i < kShakeOffsets; ++i)
        moves.push_back(engine::MoveTo::create(kShakeStep * static_cast<float>(i + 1),
                                               point + engine::Vec2(static_cast<float>(dx[i]), static_cast<float>(dy[i]))));
    moves.push_back(engine::MoveTo::create(kShakeStep, point));
    runAction(engine::Sequence::create(moves));
}

// ---- the board-wide effects ----

// The next effect when a played-once sprite ends: the board waits the sprite's length (the
// sprite itself is gone by then).
void CWaterCannonBoard::afterLength(CCZqSpriteACT* sprite, void (CWaterCannonBoard::*then)(engine::Node*)) {
    const float length = sprite->aniGetLength();
    // A length of zero or less becomes no wait, so the chain goes on even then. The wait runs on
    // the board because the sprite cannot be relied on to outlive it.
    runAction(engine::Sequence::create(engine::DelayTime::create(length > 0 ? length : 0.0f),
                                       engine::CallFunc::create([this, then] { (this->*then)(nullptr); }), nullptr));
}

void CWaterCannonBoard::addGear(const char* scene, int tag, bool loop, void (CWaterCannonBoard::*then)(engine::Node*)) {
    // At most one gear form is shown. The old one goes before the new scene is loaded, so a scene
    // that fails to load leaves no gear and starts no successor.
    removeBoardCoverEffect();
    CCZqSpriteACT* gear = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
    if (!gear) return;
    if (loop) {
        gear->aniSetPlayLoop(true);
        gear->playAnimation();
    } else {
        gear->playAnimationVisible(true, false);
    }
    addChild(gear, -100, tag);
    if (!then) return;
    afterLength(gear, then);
}

void CWaterCannonBoard::removeBoardCoverEffect() {
    // Removes by tag range, so each gear tag must lie between the stop and work tags.
    for (int tag = kTagGearStop; tag <= kTagGearWork; ++tag) removeChildByTag(tag, true);
}
void CWaterCannonBoard::setBoardCoverEffectStop(engine::Node*) { addGear("boardgear_stop", kTagGearStop, true, nullptr); }
void CWaterCannonBoard::setBoardCoverEffectIdle(engine::Node*) { addGear("boardgear_idle", kTagGearIdle, true, nullptr); }
void CWaterCannonBoard::setBoardCoverEffectStart(engine::Node*) {
    addGear("boardgear_start", kTagGearStart, false, &CWaterCannonBoard::setBoardCoverEffectIdle);
}
void CWaterCannonBoard::setBoardCoverEffectWork(engine::Node*) {
    addGear("boardgear_work", kTagGearWork, false, &CWaterCannonBoard::setBoardCoverEffectIdle);
}

void CWaterCannonBoard::addFrames(const char* phase, int offset, bool loop,
                                  void (CWaterCannonBoard::*then)(engine::Node*)) {
    removeBoardCoverSideEffect();
    for (const char* edge : {"L", "R"}) {
        char scene[32];
        std::snprintf(scene, sizeof scene, "water_frame_%s_%s", edge, phase);
        CCZqSpriteACT* frame = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
        if (!frame) continue;
        const bool left = edge[0] == 'L';
        if (loop) {
            frame->aniSetPlayLoop(true);
            frame->playAnimation();
        } else {
            frame->playAnimationVisible(true, false);
        }
        addChild(frame, -99, (left ? kTagFrameLeft : kTagFrameRight) + offset);
        // Only the left frame continues the chain; if both did, the next phase would start twice.
        // Without a left frame the chain ends here.
        if (!left || !then) continue;
        afterLength(frame, then);
    }
}

void CWaterCannonBoard::removeBoardCoverSideEffect() {
    // The span runs from the left idle tag to the right end tag, the right base plus 3, and
    // removes whatever child has a tag in between.
    for (int tag = kTagFrameLeft; tag <= kTagFrameRight + 3; ++tag) removeChildByTag(tag, true);
}
void CWaterCannonBoard::setBoardCoverSideEffectIdle(engine::Node*) { addFrames("idle", 0, true, nullptr); }
// One call plays the whole cycle: start, work and end each hand over to the next, and end returns
// to the looping idle form.
void CWaterCannonBoard::setBoardCoverSideEffectStart(engine::Node*) {
    addFrames("start", 1, false, &CWaterCannonBoard::setBoardCoverSideEffectWork);
}
void CWaterCannonBoard::setBoardCoverSideEffectWork(engine::Node*) {
    addFrames("work", 2, false, &CWaterCannonBoard::setBoardCoverSideEffectEnd);
}
void CWaterCannonBoard::setBoardCoverSideEffectEnd(engine::Node*) {
    addFrames("end", 3, false, &CWaterCannonBoard::setBoardCoverSideEffectIdle);
}

// ---- structure change after a remote build ----

void CWaterCannonBoard::changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) {
    CWaterCannonMap* map = CWaterCannonMap::getMapProcess();
    if (map && map->getRemoteBuildBlock() == square) {
        // The mark is cleared before the effect starts, so a later change on the same square does
        // not play it again.
        map->setRemoteBuildBlock(-1);
        if (CWaterCannonBlock* block = cannonBlock(square)) {
            int lengthMs = 0;
            block->BLOCK_WATERCANNON_REMOTE_BUILD_EFFECT(delayMs, this, &lengthMs);
            // The length is filled in at once, so the structure change can be put off until the
            // building shows: a delay of 500 with a length of 800 becomes 1300.
            delayMs += lengthMs;
        }
    }
    CObjectBoard::changeStructMsg(square, unused, newInfo, delayMs, cause);
}

// ---- the decision popups that wait for scheduled telegrams ----

