// The crane square's lever, gate, bomb and explosion move and tint with the square, and its
// selection frames have the crane centre's own looks.
#include <cstdio>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "CClawCraneMapBlock.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int kGateTag = 9;
constexpr float kRiseSeconds = 0.3f, kReturnSeconds = 0.25f;

// Tints a node and everything under it over the same time.
void tintTree(engine::Node* node, float seconds, uint8_t r, uint8_t g, uint8_t b) {
    // Lookups by tag can find nothing, so a null node is accepted and ignored. Each node in the
    // tree gets its own TintTo, because one action instance can drive only one target.
    if (!node) return;
    node->runAction(engine::TintTo::create(seconds, r, g, b));
    for (engine::Node* child : node->getChildren()) tintTree(child, seconds, r, g, b);
}

// Sprites chained after a follower appear where the follower will be.
void placeChain(engine::Node* node, const engine::Vec2& at) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    for (CCZqSpriteACT* next = sprite ? sprite->getNextSpr() : nullptr; next; next = next->getNextSpr())
        next->setPosition(at);
}

}  // namespace

bool CClawCraneMapBlock::IsSpecialRgn() const { return isCraneCenter(); }

// Looks the nodes up afresh on each call, so a lever or bomb taken off the board leaves no stale
// pointer here. For square index 5 the bomb is sought at tag 6003 and the explosion at 6036. The
// two ranges start 33 apart, so they stay distinct only for indexes below 33.
std::vector<engine::Node*> CClawCraneMapBlock::followers() const {
    std::vector<engine::Node*> out;
    engine::Node* stage = board();
    if (!stage) return out;
    for (int tag : {leverTag(), m_index + kTagBombBase, m_index + kTagExplosionBase})
        if (engine::Node* node = stage->getChildByTag(tag)) out.push_back(node);
    return out;
}

// The lever rests at the square's own position, the bomb and the explosion at the point where a
// piece stands.
engine::Vec2 CClawCraneMapBlock::followerHome(const engine::Node* node) {
    return node->getTag() == leverTag() ? getPosition() : getBlockPositionByPlayer();
}

// A follower goes to its resting place raised by the square's rises: a move cut short by the
// next one would otherwise leave it behind the square.
void CClawCraneMapBlock::moveFollowers(bool shiftChains) {
    for (engine::Node* node : followers()) {
        const engine::Vec2 to = followerHome(node) + engine::Vec2(0, kRiseHeight * static_cast<float>(getUpCount()));
        // The earlier move has to stop before the new one starts, or both would set the position
        // of the same node. The shared tag is what lets the next call find it.
        node->stopActionByTag(kActionRise);
        engine::Action* move = engine::MoveTo::create(kRiseSeconds, to);
        move->setTag(kActionRise);
        node->runAction(move);
        if (shiftChains) placeChain(node, to);
    }
}

void CClawCraneMapBlock::blockUp(bool highlight, bool loop) {
    CObjectBlock::blockUp(highlight, loop);
    moveFollowers(true);
}

void CClawCraneMapBlock::blockDown() {
    CObjectBlock::blockDown();
    moveFollowers(false);
}

void CClawCraneMapBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    for (engine::Node* node : followers()) {
        // No rise is added here, whatever getUpCount() holds, so the follower ends at its home.
        const engine::Vec2 to = followerHome(node);
        node->stopActionByTag(kActionRise);
        engine::Action* move = engine::MoveTo::create(kReturnSeconds, to);
        move->setTag(kActionRise);
        node->runAction(move);
        placeChain(node, to);
    }
}

// The gate hangs under the square's sprite and the lever under the board, so each is looked up
// from its own parent. The bomb and explosion are left untinted.
void CClawCraneMapBlock::tintDecorations(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    if (CCZqSprite* main = getBlockSprite()) tintTree(main->getChildByTag(kGateTag), seconds, r, g, b);
    if (engine::Node* stage = board()) tintTree(stage->getChildByTag(leverTag()), seconds, r, g, b);
}

void CClawCraneMapBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    tintDecorations(seconds, r, g, b);
}

void CClawCraneMapBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    tintDecorations(seconds, 255, 255, 255);
}

void CClawCraneMapBlock::initBlockObjPosition() {
    CObjectBlock::initBlockObjPosition();
    // Runs after the base call so that these three slots replace whatever the base put there.
    for (int slot = kAnchorResort0; slot < kAnchorResort0 + 3; ++slot) m_anchors[slot] = getPosition();
}

void CClawCraneMapBlock::renderBlockSelect(bool point) {
    engine::Node* stage = board();
    if (m_lineBlockNum <= 0 || !stage) return;
    if (getState() == kStateSelectable && !point) return;
    const char* pair[2];
    if (isCraneCenter()) {
        pair[0] = "_crane_%d";
        pair[1] = "crane_%d";
    } else if (isCorner(m_index, m_lineBlockNum)) {
        pair[0] = "Point_Corner_%d";
        pair[1] = "Corner_%d";
    } else {
        pair[0] = "Point_Block_%d";
        pair[1] = "Block_%d";
    }
    char scene[32];
    // The first name of the pair is the point look, the second the plain one: a crane centre with
    // m_side 0 gives "_crane_1" or "crane_1".
    std::snprintf(scene, sizeof scene, pair[point ? 0 : 1], m_side + 1);
    addSelectMark(scene, point, getLocalZOrder() + 2, m_frontZorder + 3);
}
