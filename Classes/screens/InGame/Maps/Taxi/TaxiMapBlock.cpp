/*
 * Gives a board square its taxi map look and motion, chiefly the taxi stand drawn on special
 * squares. A stand starts with an opening animation on the block sprite, then gets a looping
 * decoration on the board layer, which is hidden while the in-use scenes play and shown again
 * after the leaving scene. Stand pieces sit on the shared layer under a base tag plus the side
 * number, while the gate, warning and sweep are children of the block sprite. The overrides for
 * tint, raise, return and bounce therefore look up both groups by tag and move or colour them
 * along with the square.
 */
#include "TaxiMapBlock.h"

#include <algorithm>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

struct NoArgs {};

// This table and the two below are indexed by side number 0 to 3, so their order must match it:
// side 2 gives "taxi_stand_RT", "T" and "RT".
const char* const kStandScenes[4] = {"taxi_stand_LB", "taxi_stand_LT", "taxi_stand_RT", "taxi_stand_RB"};
const char* const kCornerSweep[4] = {"B", "L", "T", "R"};
const char* const kSideSweep[4] = {"LB", "LT", "RT", "RB"};

}  // namespace

// Returns a sprite that is already playing but has no parent yet, or null when the scene cannot be
// made, so callers check it before adding it. With selfRemoving the sprite is set volatile, which
// is used here for one-shot effects.
CCZqSpriteACT* TaxiMapBlock::taxiSprite(const std::string& scene, bool loop, bool selfRemoving) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kTaxiFile, scene.c_str());
    if (!sprite) return nullptr;
    sprite->setVolatilize(selfRemoving);
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    return sprite;
}

// The block comes back autoreleased, so a caller that keeps it must retain it or add it to a
// parent. A failed init() releases it and gives null.
TaxiMapBlock* TaxiMapBlock::node() {
    auto* block = new TaxiMapBlock();
    if (!block->init()) {
        block->release();
        return nullptr;
    }
    block->autorelease();
    return block;
}

// Map kind and index are set only after init() has run, so init() cannot rely on them.
CObjectBlock* TaxiMapBlock::createBlock(int mapKind, int index) {
    TaxiMapBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

void TaxiMapBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    // The posted opening comes back here and is run with delay 0, so it plays now instead of being
    // posted again.
    if (tel && tel->msgId == kTelStandOpening) BLOCK_EFFECT_TAXI_MAP_SPECIAL_BLOCK_OPENING(0, tel->sender);
}

// Collects the stand pieces that are on the layer at this moment; the list is empty for squares
// that are not stands. The side is added to the tag because stands of different sides share one
// layer.
std::vector<engine::Node*> TaxiMapBlock::standNodes() const {
    std::vector<engine::Node*> nodes;
    engine::Node* layer = boardLayer();
    if (!layer || !IsSpecialRgn()) return nodes;
    for (int tag : {kTagStandDeco, kTagInUseStart, kTagLeaving})
        if (engine::Node* node = layer->getChildByTag(tag + standSide())) nodes.push_back(node);
    return nodes;
}

// The gate is left out here, so raising and returning never move it on its own, though the tint
// does reach it.
std::vector<engine::Node*> TaxiMapBlock::spriteMarks() const {
    std::vector<engine::Node*> nodes;
    if (CCZqSprite* sprite = getBlockSprite())
        for (int tag : {kTagStartWarning, kTagSweep})
            if (engine::Node* node = sprite->getChildByTag(tag)) nodes.push_back(node);
    return nodes;
}

void TaxiMapBlock::SpecialBlockBaseTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool) {
    std::vector<engine::Node*> nodes = standNodes();
    if (CCZqSprite* sprite = getBlockSprite())
        for (int tag : {kTagGate, kTagStartWarning, kTagSweep})
            if (engine::Node* node = sprite->getChildByTag(tag)) nodes.push_back(node);
    for (engine::Node* node : nodes) node->runAction(engine::TintTo::create(seconds, r, g, b));
}

// The base call knows nothing of the stand on the board layer, so the same colour and time are
// passed on to the taxi pieces.
void TaxiMapBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    SpecialBlockBaseTint(seconds, r, g, b, withStructs);
}

void TaxiMapBlock::raiseMarks() {
    std::vector<engine::Node*> nodes = standNodes();
    for (engine::Node* mark : spriteMarks()) nodes.push_back(mark);
    for (engine::Node* node : nodes) {
        engine::Action* raise = engine::Sequence::create(engine::DelayTime::create(0), engine::MoveBy::create(0.3f, engine::Vec2(0, 10)), nullptr);
        // The tag lets blockPosOrigin() stop a raise that is still running on a stand piece.
        raise->setTag(kActionRaise);
        node->runAction(raise);
    }
}

void TaxiMapBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    raiseMarks();
}

// The square's own down move rises as its up move does; the stand follows it.
void TaxiMapBlock::blockDown() {
    CObjectBlock::blockDown();
    raiseMarks();
}

void TaxiMapBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    // An unfinished raise would go on shifting the stand while it returns, so it is stopped first.
    // The target is the position saved when the decoration was added.
    for (engine::Node* node : standNodes()) {
        node->stopActionByTag(kActionRaise);
        node->runAction(engine::MoveTo::create(0.25f, m_standPosition));
    }
    // These marks are children of the block sprite and were added at its origin, so their home is
    // (0, 0), not a board position.
    for (engine::Node* mark : spriteMarks()) mark->runAction(engine::MoveTo::create(0.25f, engine::Vec2(0, 0)));
}

void TaxiMapBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // The rest serves the in-game script only: the square must be selectable after the base click
    // and must be the one the script waits for.
    if (!CScriptMgr::sharedClass()->GetUseInGameScript() || getState() != kStateSelectable) return;
    cScriptSystem* script = g_pScriptSystem;
    if (!script || script->getOwnSquare() != m_index) return;
    // Clearing the awaited square first means a second click on it stops at the check above and
    // does not press the script button twice.
    script->setOwnSquare(-1);
    script->setButtonClick(kScriptButton, true);
    if (cInGameHelper* helper = cInGameHelper::sharedClass()) helper->changeAllBlockState(1);
    CObjectBoard* board = g_pObjBoard;
    if (!board) return;
    board->BOARD_ARRIVAL_MARK(0, nullptr, -1, 0, 0, nullptr);
    board->removeChildWithZorderTag(kPopupZ, kTagTransferPopup);
    board->removeChildByTag(kTagScriptGuide, true);
}

void TaxiMapBlock::renderBlockSelect(bool point) {
    engine::Node* layer = boardLayer();
    if (!IsSpecialRgn()) return CObjectBlock::renderBlockSelect(point);
    if (m_lineBlockNum <= 0 || !layer) return;
    // Scene numbers start at 1 while sides start at 0: side 2 gives "_taxi_3" for the point mark
    // and "taxi_3" for the other.
    const std::string scene = (point ? "_taxi_" : "taxi_") + std::to_string(standSide() + 1);
    if (!point) layer->removeChildByTag(m_index + kTagSelectMark, true);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Block_Select.zqspr", scene.c_str());
    if (!mark) return;
    mark->setPosition(getPosition());
    // The point mark loops under one tag common to all squares. The other plays once and has a tag
    // with the square's index, so marks on several squares can stand together.
    if (point) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        layer->addChild(mark, getLocalZOrder() + 2, kTagPointSelect);
    } else {
        mark->setVolatilize(true);
        mark->playAnimation();
        layer->addChild(mark, getFrontZorder() + 3, m_index + kTagSelectMark);
    }
}

bool TaxiMapBlock::IsSpecialRgn() const { return getRgnType() == kTypeTaxiStand; }

// ---- the stand's looks ----

void TaxiMapBlock::AddSpecialBlockBlockSprite() {
    CCZqSprite* sprite = getBlockSprite();
    if (!IsSpecialRgn() || !sprite) return;
    CCZqSpriteACT* gate = getActivitySpr(ZqString("activity_Idle"));
    if (!gate) return;
    gate->setMultiSceneWithName(("Gate_" + std::to_string(standSide() + 1)).c_str(), true);
    gate->aniSetPlayLoop(true);
    // A node can have only one parent, so the gate is detached before it is added again. Passing
    // false keeps its actions, and detaching it first also keeps it out of the cleanup of the old
    // gate on the next line.
    if (gate->getParent()) gate->removeFromParentAndCleanup(false);
    sprite->removeChildByTag(kTagGate, true);
    sprite->addChild(gate, kTagGate, kTagGate);
}

// Ends the opening: removes its sprite, replaces any earlier decoration of this side and saves the
// position that blockPosOrigin() later returns the stand to.
void TaxiMapBlock::AddSpecialBlockStandDecoSprite(engine::Node*) {
    CCZqSprite* sprite = getBlockSprite();
    engine::Node* layer = boardLayer();
    if (!IsSpecialRgn() || !sprite || !layer) return;
    const int side = standSide();
    sprite->removeChildByTag(kTagStandOpening, true);
    layer->removeChildByTag(kTagStandDeco + side, true);
    CCZqSpriteACT* deco = taxiSprite(kStandScenes[side & 3], true, false);
    if (!deco) return;
    m_standPosition = getPosition();
    deco->setPosition(m_standPosition);
    layer->addChild(deco, getBaseZorder() + 7, kTagStandDeco + side);
}

void TaxiMapBlock::BLOCK_EFFECT_TAXI_MAP_SPECIAL_BLOCK_OPENING(int delayMs, CStateMachine* sender) {
    // A positive delay only posts the telegram; OnMessage() calls back with 0 when it arrives.
    if (delayMs > 0) return post(delayMs, sender, kTelStandOpening, NoArgs{});
    CCZqSprite* sprite = getBlockSprite();
    if (!IsSpecialRgn() || !sprite) return;
    CCZqSpriteACT* opening = taxiSprite("opening_" + std::to_string(standSide()), false, true);
    if (!opening) return;
    sprite->removeChildByTag(kTagStandOpening, true);
    sprite->addChild(opening, CObjectBoard::m_blockEffectTopZorder, kTagStandOpening);
    // The looping decoration is due after exactly the opening's length, so the two follow on
    // without a gap. If the opening scene could not be made, the method has already returned and
    // no decoration is scheduled.
    runAction(engine::Sequence::create(engine::DelayTime::create(opening->aniGetLength()),
                                       engine::CallFuncN::create(this, &TaxiMapBlock::AddSpecialBlockStandDecoSprite),
                                       nullptr));
}

void TaxiMapBlock::SpecialBlockStandDecoTurnOn(engine::Node*) {
    engine::Node* layer = boardLayer();
    if (!layer) return;
    layer->removeChildByTag(kTagLeaving + standSide(), true);
    if (engine::Node* deco = layer->getChildByTag(kTagStandDeco + standSide())) deco->setVisible(true);
}

void TaxiMapBlock::UseSpecialBlockEffectStart() {
    engine::Node* layer = boardLayer();
    if (!layer) return;
    const int side = standSide();
    layer->removeChildByTag(kTagInUseStart + side, true);
    CCZqSpriteACT* start = taxiSprite("sp_start_" + std::to_string(side), false, true);
    CCZqSpriteACT* idle = CCZqSpriteACT::spriteMultiSceneWithFile(kTaxiFile, ("sp_idle_" + std::to_string(side)).c_str());
    // Leaving before the decoration is hidden keeps the stand visible when the start scene is
    // missing. A missing idle scene is tolerated.
    if (!start) return;
    start->setPosition(getPosition());
    if (idle) {
        idle->setPosition(getPosition());
        idle->aniSetPlayLoop(true);
        // The idle loop is chained to follow the start scene, and its tag is what
        // UseSpecialBlockEffectEnd() uses to remove it.
        start->addNextSpr(idle, nullptr, 0);
        idle->setTag(kTagInUseIdle + side);
    }
    if (engine::Node* deco = layer->getChildByTag(kTagStandDeco + side)) deco->setVisible(false);
    layer->addChild(start, getBaseZorder() + 7, kTagInUseStart + side);
}

void TaxiMapBlock::UseSpecialBlockEffectEnd() {
    engine::Node* layer = boardLayer();
    if (!layer) return;
    const int side = standSide();
    // The stand may still be in its start scene or already in the idle loop, so both tags are
    // cleared.
    layer->removeChildByTag(kTagInUseStart + side, true);
    layer->removeChildByTag(kTagInUseIdle + side, true);
    CCZqSpriteACT* leaving = taxiSprite("sp_end_" + std::to_string(side), false, true);
    if (!leaving) {
        // With no leaving scene to wait for, the decoration is shown at once; otherwise it stays
        // hidden until that scene has played.
        SpecialBlockStandDecoTurnOn(this);
        return;
    }
    leaving->setPosition(getPosition());
    layer->removeChildByTag(kTagLeaving + side, true);
    layer->addChild(leaving, getBaseZorder() + 7, kTagLeaving + side);
    runAction(engine::Sequence::create(engine::DelayTime::create(leaving->aniGetLength()),
                                       engine::CallFuncN::create(this, &TaxiMapBlock::SpecialBlockStandDecoTurnOn),
                                       nullptr));
}

// ---- under the taxi ----

std::vector<TaxiMapBlock::BounceStep> TaxiMapBlock::bounceTaxiSteps(float scale) {
    // Scale is clamped to 0..1 and the moves add up to zero at any scale. At 0 they are -10, 18,
    // -5, -9, 10, -8, 6, -2; at 1 they are -20, 36, -10, -18, 22, -18, 12, -4. The times total 0.6
    // seconds. Keep the sum at zero when changing a step, or the square will jump when it settles.
    const float s = std::min(1.0f, std::max(0.0f, scale));
    return {{-(10 * s + 10), 0.025f}, {18 + 18 * s, 0.05f}, {-(5 * s + 5), 0.175f}, {-(9 * s + 9), 0.1f},
            {10 + 12 * s, 0.075f},    {-(10 * s + 8), 0.075f}, {6 + 6 * s, 0.05f},  {-(2 * s + 2), 0.05f}};
}

void TaxiMapBlock::blockBounceTaxi(float scale) {
    // A second bounce during the first would read a shifted position as the resting place, so it
    // is refused, as it is on a disabled square.
    if (isBouncing() || getStructInfo().bDisable != 0) return;
    m_bouncing = true;
    const std::vector<BounceStep> steps = bounceTaxiSteps(scale);
    // One bounce-eased sequence of the relative moves, then the node settles where it was.
    auto bounce = [&steps](engine::Node* node, engine::FiniteTimeAction* last) {
        std::vector<engine::FiniteTimeAction*> moves;
        for (const BounceStep& step : steps) moves.push_back(engine::MoveBy::create(step.seconds, engine::Vec2(0, step.dy)));
        // Place uses the position read now, before any move, so the node ends exactly there
        // whatever the easing or rounding did.
        std::vector<engine::FiniteTimeAction*> whole = {engine::EaseBounceOut::create(engine::Sequence::create(moves)),
                                                        engine::Place::create(node->getPosition())};
        if (last) whole.push_back(last);
        node->runAction(engine::Sequence::create(whole));
    };
    CCZqSprite* sprite = getBlockSprite();
    if (sprite) {
        // Only the block sprite's sequence carries the end callback, so it runs once per bounce.
        // Without a sprite no callback will come, hence the flag is cleared directly below.
        bounce(sprite, engine::CallFuncN::create(static_cast<CObjectBlock*>(this), &CObjectBlock::endBlockBounce));
        for (int tag : {kTagStartWarning, kTagSweep})
            if (engine::Node* child = sprite->getChildByTag(tag)) bounce(child, nullptr);
    } else {
        m_bouncing = false;
    }
    engine::Node* layer = boardLayer();
    if (layer && IsSpecialRgn())
        for (int tag : {kTagInUseStart, kTagLeaving, kTagStandDeco})
            if (engine::Node* stand = layer->getChildByTag(tag + standSide())) bounce(stand, nullptr);
    for (engine::Node* node : getBlockSetNodes()) bounce(node, nullptr);
    for (engine::Node* node : getDecoNodes()) bounce(node, nullptr);
}

void TaxiMapBlock::effectMoveTaxi() {
    CCZqSprite* sprite = getBlockSprite();
    if (!sprite) return;
    const int side = standSide() & 3;
    std::string suffix;
    // The stand test comes first, so it wins over the corner test. For side 1 the scenes are
    // "taxi_block_sp_1" on a stand, "taxi_block_L" on a corner and "taxi_block_LT" elsewhere.
    if (IsSpecialRgn()) suffix = "sp_" + std::to_string(side);
    else if (isCornerSquare()) suffix = kCornerSweep[side];
    else suffix = kSideSweep[side];
    CCZqSpriteACT* sweep = taxiSprite("taxi_block_" + suffix, false, true);
    if (!sweep) return;
    sprite->removeChildByTag(kTagSweep, true);
    sprite->addChild(sweep, CObjectBoard::m_blockEffectTopZorder, kTagSweep);
}

void TaxiMapBlock::showCorneringEffect() {
    engine::Node* layer = boardLayer();
    if (!layer) return;
    CCZqSpriteACT* light = taxiSprite("dlight_" + std::to_string(standSide()), false, true);
    if (!light) return;
    light->setPosition(getPosition());
    // The light goes on the layer just above the player order and has no tag, so nothing here
    // replaces it; it is a one-shot that removes itself.
    layer->addChild(light, getPlayerZorder() + 1);
}

void TaxiMapBlock::SetStartBlockGKReverseEffect(bool on) {
    CCZqSprite* sprite = getBlockSprite();
    if (!sprite) return;
    // The old warning goes in both cases: that is all switching off needs, and switching on twice
    // leaves a single looping warning.
    sprite->removeChildByTag(kTagStartWarning, true);
    if (!on) return;
    CCZqSpriteACT* warning = taxiSprite("warning_start", true, false);
    if (warning) sprite->addChild(warning, kTagStartWarning, kTagStartWarning);
}
