/*
 * Shows a car figure on a board square and drives it to other squares through a chain of
 * animations. createParadeCar builds and places the car; move then slides it and, on arrival, runs
 * calcZOrder and moveEnd. RgnNum holds the square that all of these steps read, and AniState tells
 * changeAni which scene follows the one that just ended. The scenes run go, stop, breath, with
 * change before stop on a corner.
 */
#include "CParadeCar.h"

#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

CObjectBlock* blockOf(int square) { return cInGameHelper::sharedClass()->GetBlock(square); }

}  // namespace

CParadeCar* CParadeCar::node() {
    auto* car = new CParadeCar();
    if (!car->init()) {
        delete car;
        return nullptr;
    }
    car->autorelease();
    return car;
}

CParadeCar* CParadeCar::createParadeCar(int square) {
    CParadeCar* car = node();
    if (!car) return nullptr;
    if (!car->initParadeCar(square)) {
        engine::logError("CParadeCar: no square %d to stand on", square);
        return nullptr;  // autoreleased: the pool drops it
    }
    return car;
}

CParadeCar::~CParadeCar() = default;

bool CParadeCar::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(engine::Size(1280, 825));
    changeState(0);
    setPosition(engine::Vec2(0, 0));
    RgnNum = 0;
    return true;
}

bool CParadeCar::initParadeCar(int square) {
    CObjectBlock* block = blockOf(square);
    if (!block) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0, 0));
    scheduleUpdate();
    RgnNum = square;
    char name[32];
    std::snprintf(name, sizeof(name), "breath_%d", block->getSide());
    // If the sprite cannot be loaded, the car still counts as created. It has no figure, and
    // playFigure then returns early.
    if (CCZqSpriteACT* figure = CCZqSpriteACT::spriteMultiSceneWithFile(kSprFile, name)) {
        figure->playAnimationVisible(false, true);
        addChild(figure, 3, tagFIGURE);
    }
    setPosition(block->getBlockPositionByPlayer());
    return true;
}

void CParadeCar::update(float dt) { (void)dt; }

int CParadeCar::sideOfSquare() const {
    // A missing square falls back to side 0.
    CObjectBlock* block = blockOf(RgnNum);
    return block ? block->getSide() : 0;
}

void CParadeCar::playFigure(const char* kind, int side, bool loop, bool callback) {
    auto* figure = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagFIGURE));
    if (!figure) return;
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%d", kind, side);
    // A missing scene leaves the figure as it is.
    if (!figure->setMultiSceneWithName(name, false)) return;
    figure->setVolatilize(false);
    figure->aniSetPlayLoop(loop);
    // With callback set, changeAni runs when the scene ends. Otherwise the figure's own handler
    // takes over, which also replaces a changeAni target left by an earlier scene.
    if (callback) figure->playEndTarget(this, &CParadeCar::changeAni);
    else figure->playEndTarget(figure, &CCZqSpriteACT::OnAniEnd);
    figure->playAnimationVisible();
}

void CParadeCar::move(int square) {
    CObjectBlock* current = blockOf(RgnNum);
    CObjectBlock* target = blockOf(square);
    // Both squares must exist; otherwise the car keeps its square, position and animation.
    if (!current || !target) return;
    // The drive uses the side of the square being left, so this must come before RgnNum changes.
    playFigure("go", current->getSide(), true, false);
    RgnNum = square;
    // Drops a drive still under way together with its callbacks, so an old moveEnd cannot fire for
    // the new square.
    stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kDriveSeconds, target->getBlockPositionByPlayer()),
                                       engine::CallFuncN::create(this, &CParadeCar::calcZOrder),
                                       engine::CallFuncN::create(this, &CParadeCar::moveEnd), nullptr));
}

void CParadeCar::calcZOrder(engine::Node* node) {
    (void)node;
    CObjectBlock* block = blockOf(RgnNum);
    engine::Node* parent = getParent();
    // Without a parent there is no drawing order to change.
    if (!block || !parent) return;
    parent->reorderChild(this, block->getPlayerZorder());
}

void CParadeCar::moveEnd(engine::Node* node) {
    (void)node;
    const int side = sideOfSquare();
    // Squares 0, 8, 16 and 24 are the corners of the 8-a-side park.
    if ((RgnNum & ~0x18) != 0) {
        // A bit outside 0x18 is set, so this is no corner: square 9 leaves 1, while square 16
        // leaves 0 and goes on to the turn.
        AniState = ANI_IDLE;
        playFigure("stop", side, false, true);
        return;
    }
    AniState = ANI_CORNER;
    // The turn scene carries the number of the side before this one, wrapping round: side 2 plays
    // change_1 and side 0 plays change_3.
    playFigure("change", side == 0 ? 3 : side - 1, false, true);
}

void CParadeCar::changeAni(engine::Node* node) {
    (void)node;
    const int side = sideOfSquare();
    switch (AniState) {
    case ANI_CORNER:
        // The state is lowered before the next scene starts, so the end of stop reaches the
        // default branch.
        AniState = ANI_IDLE;
        playFigure("stop", side, false, true);
        return;
    case ANI_TURN:
        AniState = ANI_IDLE;
        // From ANI_TURN the turn leads straight to breath, with no stop scene between.
        playFigure("change", side == 0 ? 3 : side - 1, false, true);
        return;
    // Breath loops without a callback, which ends the chain until the next move.
    default: playFigure("breath", side, true, false); return;
    }
}
