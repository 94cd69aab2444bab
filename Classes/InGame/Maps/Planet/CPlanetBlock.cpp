/*
 * Runs the planet map's squares, whose tint depends on whether they lie on the sub orbit. State
 * changes and a posted telegram both lead to tintByOrbit, which greys or restores the square, and
 * the tint overrides carry the colour on to the special effect node kept on the board. It also
 * starts the bonus reward effect for a square.
 */
#include "InGame/Maps/Planet/CPlanetBlock.h"

#include <string>

#include "InGame/CCZqSpriteACT.h"
#include "engine/ActionInterval.h"

CPlanetBlock* CPlanetBlock::node() {
    auto* block = new CPlanetBlock();
    if (!block->init()) {
        block->release();
        return nullptr;
    }
    block->autorelease();
    return block;
}

CPlanetBlock* CPlanetBlock::createBlock(int mapKind, int index) {
    CPlanetBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

void CPlanetBlock::InitSubOrbitPos(const engine::Vec2& point) {
    m_subOrbitPos = point;
    // The offset is measured from anchor 0: a point at (130, 80) with the anchor at (100, 100)
    // gives (30, -20).
    m_orbitOffset = point - getAnchor(0);
}

// ---- tint ----

void CPlanetBlock::tintByOrbit() {
    // A square in kStateKeepTint gets the normal tint even on the sub orbit.
    if (isOnSubOrbit() && getState() != kStateKeepTint)
        blockTint(kTintSeconds, kSubOrbitGrey, kSubOrbitGrey, kSubOrbitGrey, true);
    else
        blockTintNormal(kTintSeconds);
}

void CPlanetBlock::PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(int delayMs, CStateMachine* sender) {
    // A delayed update is posted to the square itself; OnMessage then calls back with delay 0, so
    // it runs instead of being posted again.
    if (delayMs >= 1) return post(delayMs, sender, PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT, BlockArgsNone{});
    tintByOrbit();
}

engine::Node* CPlanetBlock::specialEffectNode() const {
    // Only special squares have such a node. It is found on the board by the square's side, and is
    // null without a board.
    if (getRgnType() != PosType_Special) return nullptr;
    engine::Node* stage = board();
    return stage ? stage->getChildByTag(kTagSpecialEffect + m_side) : nullptr;
}

void CPlanetBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    // The effect node is a child of the board, not of the square, so it has to be tinted
    // separately to match.
    if (engine::Node* effect = specialEffectNode()) effect->runAction(engine::TintTo::create(seconds, r, g, b));
}

void CPlanetBlock::blockTintNormal(float seconds) {
    // The base ends in blockTint, which also whitens the special effect node.
    CObjectBlock::blockTintNormal(seconds);
    // A still running activity tint would keep changing the sprite's colour after the return to
    // normal.
    if (m_blockSprite) m_blockSprite->stopActionByTag(kActionActivityTint);
}

// ---- states and telegrams ----

void CPlanetBlock::Enter() {
    // The base enters the state first, so the tint and opacity chosen here are applied last.
    CObjectBlock::Enter();
    switch (getState()) {
    case kStateNormal:
    case kStateKeepTint: tintByOrbit(); return;
    case 2:
    case 4:
    case 7:
    case 8:
    case 10:
        blockOpacityNormal(kTintSeconds);
        blockTintNormal(kTintSeconds);
        return;
    // These choice states ignore the orbit grey and also raise the square.
    case kStateRemoteBuild:
    case kStateOrbitChoice:
        blockOpacityNormal(kTintSeconds);
        blockTintNormal(kTintSeconds);
        blockUp(true, false);
        return;
    default: return;
    }
}

void CPlanetBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (tel && tel->msgId == PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT) PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(0, tel->sender);
}

// ---- the bonus-game reward flight ----

float CPlanetBlock::MacaoRewardForceMove() {
    // Returns the effect's length so that a caller can wait for it; 0 means nothing was started.
    engine::Node* stage = board();
    if (!stage) return 0.0f;
    // The scene number follows from the side: side 3 gives 3 * 8 + 4 = 28, so "bonus_board_out28".
    const std::string scene = "bonus_board_out" + std::to_string(m_side * 8 + 4);
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBonusSprFile, scene.c_str());
    if (!effect) return 0.0f;
    effect->setVolatilize(true);
    effect->playAnimation();
    stage->addChild(effect, m_frontZorder, GetTagSpaceTravelFront());
    return effect->aniGetLength();
}
