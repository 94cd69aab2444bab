// The zombie square's layers on the board (laboratory building, guard, guard effect, effects)
// follow the square's rises, tints, fades, bounces and shakes, and the laboratory's selection
// frame is the fortress frame.
#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "CZombieEnemy.h"
#include "ZombieLooks.h"
#include "cZombieBlock.h"
#include "cZombieMap.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

using zombielooks::fadeTree;
using zombielooks::tintTree;

namespace {

// A bounce runs three steps of kBounceStep, so it lasts 3 x 0.08 = 0.24 s.
constexpr float kRiseSeconds = 0.3f, kReturnSeconds = 0.25f, kBounceStep = 0.08f;

// Hands the action back so that it can be wrapped straight into runAction; the tag is what lets
// blockPosOrigin find a running rise and stop it.
engine::Action* tagged(engine::Action* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace

// Looks the layers up anew on each call, so one that was added or removed in between is handled
// without any bookkeeping. The jump and dash warnings are left out and therefore do not rise, tint
// or shake with the square.
std::vector<engine::Node*> cZombieBlock::followers() const {
    std::vector<engine::Node*> out;
    for (int offset : {kLayerLaboratory, kLayerGuard, kLayerGuardEffect, kLayerEffect})
        if (engine::Node* node = layer(offset)) out.push_back(node);
    return out;
}

// The gate hangs under the square's own sprite, not on the board, although it uses the guard
// layer's tag number. It moves with that sprite, but followers() does not find it, so tintLayers
// has to colour it separately.
engine::Node* cZombieBlock::laboratoryGate() const {
    CCZqSprite* own = getBlockSprite();
    return own ? own->getChildByTag(layerTag(kLayerGuard)) : nullptr;
}

// The resting places are read after the base has run, and all four start at the square's own
// position.
void cZombieBlock::initBlockObjPosition() {
    CObjectBlock::initBlockObjPosition();
    m_structurePos = m_guardPos = m_guardEffectPos = m_effectPos = getPosition();
}

void cZombieBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    const struct {
        int offset;
        engine::Vec2 home;
    } homes[] = {{kLayerLaboratory, m_structurePos},
                 {kLayerGuard, m_guardPos},
                 {kLayerGuardEffect, m_guardEffectPos},
                 {kLayerEffect, m_effectPos},
                 {kLayerDashWarning, m_effectPos}};
    // The targets are absolute, so a layer ends exactly at its resting place whatever offset it
    // had. The rise is stopped first, because a MoveBy still running would pull against the
    // MoveTo. The dash warning is returned here too, although it is not among the followers.
    for (const auto& h : homes) {
        engine::Node* node = layer(h.offset);
        if (!node) continue;
        node->stopActionByTag(kActionRise);
        node->runAction(tagged(engine::MoveTo::create(kReturnSeconds, h.home), kActionRise));
    }
}

// The move is relative: blockUp adds kRiseHeight and blockDown takes the same amount off, so a
// complete pair leaves a layer where it began.
void cZombieBlock::moveLayers(float dy) {
    for (engine::Node* node : followers())
        node->runAction(tagged(engine::Sequence::create(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, dy)), nullptr),
                               kActionRise));
}

void cZombieBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    moveLayers(kRiseHeight);
}

void cZombieBlock::blockDown() {
    CObjectBlock::blockDown();
    moveLayers(-kRiseHeight);
}

void cZombieBlock::blockOpacityNormal(float seconds) {
    CObjectBlock::blockOpacityNormal(seconds);
    for (engine::Node* node : followers()) node->runAction(engine::FadeTo::create(seconds, 255));
}

void cZombieBlock::tintLayers(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    for (engine::Node* node : followers()) node->runAction(engine::TintTo::create(seconds, r, g, b));
    tintTree(laboratoryGate(), seconds, r, g, b);
}

void cZombieBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    tintLayers(seconds, r, g, b);
}

// The highlight is stopped before the effect counts are tested, so it ends even when the layers
// keep their colour.
void cZombieBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    if (CCZqSprite* own = getBlockSprite()) own->stopActionByTag(kActionHighlight);
    const stSTRUCT_INFO& s = getStructInfo();
    // One remaining effect is enough to hold the tint: with cDiseaseWideCnt at 2 and the others at
    // 0, the layers are not returned to white.
    if (s.cBlackOutCnt != 0 || s.cDiseaseWideCnt != 0 || s.cYellowSandCnt != 0) return;
    tintLayers(seconds, 255, 255, 255);
}

// The mask selects what fades. On a laboratory the building fades whatever the mask is; elsewhere
// one of the low five bits is needed for the guard and effect layers. Bit 0x20 adds the king, so
// 0x21 on an ordinary square fades both groups and 0x20 fades the king without the layers.
void cZombieBlock::changeStructOpacity(int mask, float seconds, uint8_t opacity) {
    CObjectBlock::changeStructOpacity(mask, seconds, opacity);
    auto fade = [&](engine::Node* node) {
        if (node) node->runAction(engine::FadeTo::create(seconds, opacity));
    };
    if (isLaboratory()) {
        fade(layer(kLayerLaboratory));
    } else if (mask & 0x1f) {
        for (int offset : {kLayerGuard, kLayerGuardEffect, kLayerEffect}) fade(layer(offset));
    }
    if (!(mask & 0x20)) return;
    // The king counts among the pieces standing on the square.
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (king && king->getCurBlock() == m_index) fadeTree(king->getCurrentActivity(), seconds, opacity);
}

// The steps add up to -15 + 20 - 5 = 0, so the layers finish at the height they started from. A
// call during a running bounce is dropped before anything is added, which keeps two sets of
// offsets from overlapping.
void cZombieBlock::blockBounce() {
    if (isBouncing()) return;
    for (engine::Node* node : followers())
        node->runAction(engine::EaseBounceOut::create(engine::Sequence::create(
            engine::MoveBy::create(kBounceStep, engine::Vec2(0, -15)), engine::MoveBy::create(kBounceStep, engine::Vec2(0, 20)),
            engine::MoveBy::create(kBounceStep, engine::Vec2(0, -5)), nullptr)));
    CObjectBlock::blockBounce();
}

void cZombieBlock::blockEarthquake() {
    CObjectBlock::blockEarthquake();
    // A fresh action is requested for each layer, since one action object drives a single node.
    for (engine::Node* node : followers()) node->runAction(blockEarthquakeAction());
}

void cZombieBlock::renderBlockSelect(bool point) {
    if (!isLaboratory()) return CObjectBlock::renderBlockSelect(point);
    engine::Node* stage = board();
    if (!stage) return;
    char scene[32];
    // Corners share one scene, while the sides count from 1 in the scene names: m_side 2 gives
    // "fortress_3", or "_fortress_3" for the point mark.
    if (isCorner(m_index, m_lineBlockNum)) std::snprintf(scene, sizeof scene, "%s", point ? "_Select_Point" : "Select_Point");
    else std::snprintf(scene, sizeof scene, point ? "_fortress_%d" : "fortress_%d", m_side + 1);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Block_Select.zqspr", scene);
    if (!mark) return;
    mark->setPosition(getBlockOriginByBoard());
    if (point) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        stage->addChild(mark, layerTag(kLayerGuard), kTagPointSelect);
    } else {
        mark->setVolatilize(true);
        mark->playAnimation();
        // This mark's tag contains the square's index, so the earlier mark of this same square is
        // replaced and those of other squares stay. The looping point mark above uses one tag for
        // all squares.
        stage->removeChildByTag(m_index + kTagSelectMark, true);
        stage->addChild(mark, getLocalZOrder() + 3, m_index + kTagSelectMark);
    }
}
