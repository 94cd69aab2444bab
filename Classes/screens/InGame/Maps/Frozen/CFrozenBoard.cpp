/*
 * Builds the frozen map's board with its own squares, players, HUD and city popup, and runs what
 * concerns several squares at once. FrozenUp and BuildUp walk both ways from the current player's
 * square and put the choosable squares into the state that CFrozenBlock::clickBlock later answers
 * to. The special function is started on a named centre, after which the freeze, remote-build and
 * done steps look for the active one, so done has to come last. Delayed calls are posted as
 * telegrams and return through OnMessage with delay 0.
 */
#include "CFrozenBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "screens/InGame/Board/BoardTelegrams.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CFrozenBlock.h"
#include "CFrozenCityInfoPopUp.h"
#include "CFrozenMap.h"
#include "CFrozenPlayer.h"
#include "CFrozenUIHud.h"
#include "FrozenRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

using namespace frozen;

namespace {

// Posted as raw telegram payload and read back in OnMessage into the same struct, so a change of
// fields has to suit both ends.
struct ShakeArgs {
    float x;
    float y;
    int32_t strength;
};
// Also carries the broken flag of the install-ice notice, which needs a single integer too.
struct SquareArgs {
    int32_t square;
};

// The region types that never take a remote building: tour, beach, chance card, start, island,
// space travel, bonus game, event and temple squares.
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

}  // namespace

CFrozenBoard* CFrozenBoard::node() { return mapfactory::initialised(new (std::nothrow) CFrozenBoard()); }

CObjectBoard* CFrozenBoard::createBoard(int mapKind) {
    CFrozenBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("CFrozenBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CFrozenBoard::~CFrozenBoard() = default;

// The base builds first, and its failure ends everything. The base telegram then goes to each
// frozen square, as those that are no centre ignore it.
bool CFrozenBoard::initBoard(int mapKind) {
    if (!CObjectBoard::initBoard(mapKind)) return false;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* block = dynamic_cast<CFrozenBlock*>(square)) block->BLOCK_FROZEN_BUILD_BASE(0, this);
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBlock::kSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        // The negative z-order puts the glow behind the rest of the board.
        addChild(glow, -100);
    }
    return true;
}

CUIHud* CFrozenBoard::createUIHudByMap() { return CFrozenUIHud::creatUIHud(); }
CObjectPlayer* CFrozenBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CFrozenPlayer::createPlayer(item, colour, slot);
}
// Squares must be of this type: the dynamic_casts to CFrozenBlock in the walks, effects and hole
// placement skip or fall back on any other.
CObjectBlock* CFrozenBoard::createObjectBlock(int mapKind, int index) { return CFrozenBlock::createBlock(mapKind, index); }
CCityInfoPopUp* CFrozenBoard::createCityInfoPopUp() { return CFrozenCityInfoPopUp::node(); }

// ---- telegrams ----

void CFrozenBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_FROZEN_SHAKE: {
        ShakeArgs a{};
        tel->get(0, &a);
        return BOARD_FROZEN_SHAKE(0, tel->sender, a.x, a.y, a.strength);
    }
    // Both telegrams carry one integer, so they share the reading and part ways only afterwards.
    case TEL_POP_INSTALL_ICE_NOTICE:
    case TEL_SPECIAL_FUNCTION_START: {
        SquareArgs a{};
        tel->get(0, &a);
        if (tel->msgId == TEL_POP_INSTALL_ICE_NOTICE) return BOARD_POP_INSTALL_ICE_NOTICE(0, tel->sender, a.square);
        return BOARD_FROZEN_SPECIAL_FUNCTION_START(0, tel->sender, a.square);
    }
    case TEL_SPECIAL_FUNCITON_FREEZE: return BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(0, tel->sender);
    case TEL_SPECIAL_FUNCITON_REMOTEBUILD: return BOARD_FROZEN_SPECIAL_FUNCITON_REMOTEBUILD(0, tel->sender);
    case TEL_SPECIAL_FUNCTION_DONE: return BOARD_FROZEN_SPECIAL_FUNCTION_DONE(0, tel->sender);
    default: return;
    }
}

// ---- the choice walks ----

int CFrozenBoard::boardSquares() const { return static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size()); }

// The board is a ring. With 32 squares, forward from 31 gives 0 and backward from 0 gives 31; an
// empty board returns the square unchanged.
int CFrozenBoard::stepFrom(int square, bool backward) const {
    const int count = boardSquares();
    if (count <= 0) return square;
    if (backward) return square <= 0 ? count - 1 : square - 1;
    return square >= count - 1 ? 0 : square + 1;
}

// The state chosen here decides what a tap sends: kStateInstallIce asks for ice, kStateRemoveIce
// for its removal. False means the square does not fit the mode and keeps the state it had.
bool CFrozenBoard::FrozenUpBlockStateChange(int square, FROZEN_BLOCKUP_MODE mode) {
    auto* block = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(square));
    if (!block) return false;
    const bool frozenNow = block->getStructInfo().bIsFrozen != 0;
    switch (mode) {
    case FROZEN_BLOCKUP_NOT_FROZEN:
        if (frozenNow) return false;
        block->changeState(kStateInstallIce);
        return true;
    case FROZEN_BLOCKUP_FROZEN:
        if (!frozenNow) return false;
        block->changeState(kStateRemoveIce);
        return true;
    case FROZEN_BLOCKUP_ALWAYS: block->changeState(kStateInstallIce); return true;
    default: return false;
    }
}

// The player's own square is offered too. On 32 squares, from 30 with forward 3 and backward 0,
// the walk covers 30, then 31, 0 and 1, then 29, since each way takes at least one step. A false
// result after the dimming means that nothing can be chosen while the board is already dimmed,
// which the caller has to handle.
bool CFrozenBoard::FrozenUp(int forward, int backward, FROZEN_BLOCKUP_MODE mode) {
    const int from = getMyControlPlayerPositionByNowTurn();
    const int count = boardSquares();
    if (from < 0 || count <= 0) return false;
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
        if (block) block->changeState(kStateDimmed);
    bool any = FrozenUpBlockStateChange(from, mode);
    // Each way at least one step, and never more steps than the board has squares.
    for (bool back : {false, true}) {
        const int steps = std::min(std::max(back ? backward : forward, 1), count);
        int square = from;
        for (int i = 0; i < steps; ++i) {
            square = stepFrom(square, back);
            // The call stands before "|| any" on purpose: the other way round, the first hit would
            // short-circuit the rest and leave later squares dimmed.
            any = FrozenUpBlockStateChange(square, mode) || any;
        }
    }
    return any;
}

// With checkOnly no state is touched and the first buildable square ends the search; otherwise the
// board is dimmed and each buildable square in reach is opened.
bool CFrozenBoard::BuildUp(int forward, int backward, bool checkOnly) {
    const int from = getMyControlPlayerPositionByNowTurn();
    const int count = boardSquares();
    if (from < 0 || count <= 0) return false;
    if (!checkOnly)
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block) block->changeState(kStateDimmed);
    bool any = false;
    for (bool back : {false, true}) {
        const int steps = std::min(std::max(back ? backward : forward, 1), count);
        int square = from;
        for (int i = 0; i < steps; ++i) {
            square = stepFrom(square, back);
            // Unlike FrozenUp, the player's own square is left out. It can come up when the steps
            // cover the whole ring: 40 steps on 32 squares are cut to 32, and the last one lands
            // on the start.
            if (square == from || !BuildUpBlockStateChange(square, checkOnly)) continue;
            if (checkOnly) return true;
            any = true;
        }
    }
    return any;
}

bool CFrozenBoard::BuildUpBlockStateChange(int square, bool checkOnly) {
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    if (!block) return false;
    const stSTRUCT_INFO& info = block->getStructInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int me = helper->GetMyControlPlayerServerPnumByNowTurn();
    // An unowned square can be chosen outright. An owned one qualifies only if its owner is no
    // enemy of the current player and it has no landmark yet.
    const bool choosable = info.bOwnerFlag == 0 || (!helper->checkEnemyBySvrPnum(info.OwnerServPNum, me) &&
                                                    !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK));
    if (choosable && !checkOnly) block->changeState(kStateRemoteBuild);
    // These types answer false in both modes, so a check and a real walk agree on whether there is
    // anything to build on.
    if (neverBuildable(block->getRgnType())) {
        if (!checkOnly) block->BLOCK_DONT_TOUCH_ME(0, this);
        return false;
    }
    return choosable;
}

// ---- notice, shake and effects ----

void CFrozenBoard::BOARD_POP_INSTALL_ICE_NOTICE(int delayMs, CStateMachine* sender, int brokenFlag) {
    if (delayMs > 0) return post(delayMs, sender, TEL_POP_INSTALL_ICE_NOTICE, SquareArgs{brokenFlag});
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // Only a flag of exactly 1 picks the first text; any other value gives the second.
    CCZqPopupX* popup =
        CCZqPopupX::simplePopup(kNoticeFile, brokenFlag == 1 ? "fz_frozenroad_alert8" : "fz_frozenroad_alert3", false);
    if (!popup) return;
    // The first touch anywhere closes it; its body claims no touch of its own.
    popup->preventTouchInside(false);
    popup->enableAutoCloseByTouch(true, true);
    // Clears an earlier notice under the same z-order and tag, so that two never lie on top of
    // each other.
    scene->removeChildWithZorderTag(kPopupZ, kTagInstallNotice);
    scene->addChildWithZorderTag(popup, kPopupZ, kTagInstallNotice);
}

// For a strength of 20, h is 10: the sideways offsets measure 10 to 19 and the upright ones 5 to
// 14. At the minimum of 2 they are 1 and 0, so the board shakes only sideways.
void CFrozenBoard::shakeOffsets(int strength, int dx[kShakeOffsets], int dy[kShakeOffsets]) {
    // A strength below 2 would make the first modulo divide by zero.
    const int s = std::max(strength, 2);
    const int h = s / 2;
    for (int i = 0; i < kShakeOffsets; ++i) {
        dx[i] = static_cast<int>(lrand48() % h) + h;
        if (lrand48() % 2 == 0) dx[i] = -dx[i];
        dy[i] = static_cast<int>(lrand48() % h) + s / 4;
        if (lrand48() % 2 == 0) dy[i] = -dy[i];
        if (i == 0) continue;
        // Forces each offset to the other side of the one before, so the board swings across its
        // rest point instead of drifting one way. The random sign thus counts only for the first
        // offset; an upright offset of 0 has no side and stays 0.
        if ((dx[i] < 0) == (dx[i - 1] < 0)) dx[i] = -dx[i];
        if ((dy[i] < 0) == (dy[i - 1] < 0)) dy[i] = -dy[i];
    }
}

// x and y are the rest position. The moves go to absolute points around it, so the offsets do not
// add up and the last move brings the board back exactly. The swings take 1, 2 and so on up to 9
// steps, so the shake slows down; with the first and last move it lasts 47 times
// kShakeStepSeconds.
void CFrozenBoard::BOARD_FROZEN_SHAKE(int delayMs, CStateMachine* sender, float x, float y, int strength) {
    if (delayMs > 0) return post(delayMs, sender, TEL_FROZEN_SHAKE, ShakeArgs{x, y, strength});
    int dx[kShakeOffsets], dy[kShakeOffsets];
    shakeOffsets(strength, dx, dy);
    const engine::Vec2 at(x, y);
    std::vector<engine::FiniteTimeAction*> moves;
    moves.push_back(engine::EaseExponentialOut::create(engine::MoveTo::create(kShakeStepSeconds, at)));
    // The tenth offsets are drawn but not used.
    for (int i = 0; i < kShakeOffsets - 1; ++i)
        moves.push_back(engine::MoveTo::create(kShakeStepSeconds * static_cast<float>(i + 1),
                                               at + engine::Vec2(static_cast<float>(dx[i]), static_cast<float>(dy[i]))));
    moves.push_back(engine::MoveTo::create(kShakeStepSeconds, at));
    runAction(engine::Sequence::create(moves));
}

// A centre is active between its start and done effects, unless a refresh clears it. If several
// were active, the first in board order would be taken; with none the result is null and the
// callers do nothing.
CFrozenBlock* CFrozenBoard::firstActiveCentre() const {
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* block = dynamic_cast<CFrozenBlock*>(square);
        if (block && block->IsSpecialRgn() && block->IsActive()) return block;
    }
    return nullptr;
}

// The only step that needs a square number, because no centre is active before it; a square that
// is no frozen centre is ignored.
void CFrozenBoard::BOARD_FROZEN_SPECIAL_FUNCTION_START(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_START, SquareArgs{square});
    auto* block = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(square));
    if (block && block->IsSpecialRgn()) block->BLOCK_FROZEN_SPECIAL_FUNCTION_START_EFFECT(0, this);
}

void CFrozenBoard::BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCITON_FREEZE, BoardArgsNone{});
    if (CFrozenBlock* block = firstActiveCentre()) block->BLOCK_FROZEN_SPECIAL_FUNCTION_FREEZE_EFFECT(0, this);
}

void CFrozenBoard::BOARD_FROZEN_SPECIAL_FUNCITON_REMOTEBUILD(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCITON_REMOTEBUILD, BoardArgsNone{});
    if (CFrozenBlock* block = firstActiveCentre()) block->BLOCK_FROZEN_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT(0, this);
}

// Afterwards the centre is no longer active, so a freeze or remote-build step that arrives later
// does not find it.
void CFrozenBoard::BOARD_FROZEN_SPECIAL_FUNCTION_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_DONE, BoardArgsNone{});
    if (CFrozenBlock* block = firstActiveCentre()) block->BLOCK_FROZEN_SPECIAL_FUNCTION_DONE_EFFECT(0, this);
}

void CFrozenBoard::changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) {
    CFrozenMap* map = CFrozenMap::getMapProcess();
    if (map && map->getRemoteBuildBlock() == square) {
        // Cleared at once so that the next change of this square is treated as an ordinary one.
        map->setRemoteBuildBlock(-1);
        // The remote-build effect has to precede the done step, which ends the active state by
        // which the centre is found.
        BOARD_FROZEN_SPECIAL_FUNCITON_REMOTEBUILD(0, this);
        BOARD_FROZEN_SPECIAL_FUNCTION_DONE(0, this);
        if (auto* block = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(square))) {
            int extraMs = 0;
            block->BLOCK_FROZEN_REMOTE_BUILD_EFFECT(delayMs, this, &extraMs);
            // Holds the building back until the effect reaches the moment it should appear. With a
            // delay of 500 and extraMs of 800, the effect starts at 500 ms and the change is
            // passed on with 1300.
            delayMs += extraMs;
        }
    }
    CObjectBoard::changeStructMsg(square, unused, newInfo, delayMs, cause);
}

void CFrozenBoard::AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) {
    auto* block = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(square));
    if (!block) return CObjectBoard::AddBlackHoleEffect(sprite, square);
    if (!sprite) return;
    // Above a frozen centre's crystal ice, which stays under the hole.
    const int z = block->getBaseZorder() + (block->IsSpecialRgn() ? CFrozenBlock::kCrystalIceOffset : 1);
    addChild(sprite, z, sprite->getTag());
}

// White holes follow the same placement rule as black ones, the fallback to the base's black-hole
// version included.
void CFrozenBoard::AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) { AddBlackHoleEffect(sprite, square); }
