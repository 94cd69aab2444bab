/*
 * Draws a selection highlight over a card face and manages the cover that carries it. The face
 * hangs a cover under a fixed tag on whatever node overlayParent gives, and finds it again there
 * by tag. The cover maps a state number to a still layer and an animated effect, and swaps both
 * when the state changes. A replaced cover starts with no highlight, so the state has to be set
 * again after createCardInfoCover.
 */
#include "Scene/Card/cCardInfoSceneCover.h"

#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Card/cCardInfoScene.h"

namespace {
constexpr int kLayerZ = 5;
constexpr int kEffectZ = 6;
constexpr int kCoverTag = 10;
constexpr int kCoverZ = 23;

struct HighlightLook {
    const char* layer;  // null: the effect alone
    const char* effect;
};

// States count from 1 and the table from 0: state 4 reads looks[3], the effect without a layer.
// State 0 and unknown states give null.
const HighlightLook* lookOf(int state) {
    static const HighlightLook looks[] = {{"card_cover_swap_select", "card_cover_eft_blue"},
                                          {"card_cover_enchant_target", "card_cover_eft_blue"},
                                          {"card_cover_enchant_material", "card_cover_eft_blue"},
                                          {nullptr, "card_lobby_eft"}};
    return state >= 1 && state <= 4 ? &looks[state - 1] : nullptr;
}
}  // namespace

cCardInfoSceneCover* cCardInfoSceneCover::node() {
    auto* cover = new cCardInfoSceneCover();
    if (!cover->init()) {
        delete cover;
        return nullptr;
    }
    cover->autorelease();
    return cover;
}

bool cCardInfoSceneCover::init() { return CCZqLayer::init(); }

void cCardInfoSceneCover::setCardCoverHighLight(int state, bool loop) {
    // The comparison ignores loop, so a changed loop flag alone has no effect.
    if (state == m_highlight) return;
    // Removal comes before the lookup, so a state without a look still clears the old highlight.
    removeChildByTag(kHighlightLayerTag);
    removeChildByTag(kHighlightEffectTag);
    m_highlight = state;
    const HighlightLook* look = lookOf(state);
    if (!look) return;
    if (look->layer)
        if (CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, look->layer)) addChild(layer, kLayerZ, kHighlightLayerTag);
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, look->effect)) {
        addChild(effect, kEffectZ, kHighlightEffectTag);
        effect->aniSetPlayLoop(loop);
        effect->playAnimation();
    }
}

// ---- the face's side ----

cCardInfoSceneCover* cCardInfoScene::createCardInfoCover() {
    engine::Node* parent = overlayParent();
    parent->removeChildByTag(kCoverTag);
    cCardInfoSceneCover* cover = cCardInfoSceneCover::node();
    if (cover) parent->addChild(cover, kCoverZ, kCoverTag);
    return cover;
}

cCardInfoSceneCover* cCardInfoScene::getCardInfoSceneCover() {
    // The cast gives null both for an empty tag and for a child of another type.
    return dynamic_cast<cCardInfoSceneCover*>(overlayParent()->getChildByTag(kCoverTag));
}
