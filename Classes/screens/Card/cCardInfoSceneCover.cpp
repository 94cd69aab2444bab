/*
 * Builds a card face's covers as child layers from one sprite file, with fixed tags so that each
 * kind can be found, replaced or removed by itself. A face calls createCardInfoCover, which fills
 * the option map from the card before attaching the node; the state calls then add or remove
 * layers. Option covers are drawn only when CARD_COVER_OPTION is added, so the map must be filled
 * by then. From there each sprite's play-end callback picks the next one from that same map. Taps
 * on the layers come back through one stored handler.
 */
#include "cCardInfoSceneCover.h"

#include <string>
#include <vector>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "cCardInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/cUtil.h"

namespace {
// Stacking from bottom to top: option covers 1, lock 2, equip 3, exclusive material 4, highlight
// layer 5, highlight effect 6, doubled enchant 7, no materials 8.
constexpr int kLayerZ = 5;
constexpr int kEffectZ = 6;

struct HighlightLook {
    const char* layer;  // null: the effect alone
    const char* effect;
};

const HighlightLook* lookOf(int state) {
    static const HighlightLook looks[] = {{"card_cover_swap_select", "card_cover_eft_blue"},
                                          {"card_cover_enchant_target", "card_cover_eft_blue"},
                                          {"card_cover_enchant_material", "card_cover_eft_blue"},
                                          {nullptr, "card_lobby_eft"}};
    // States count from 1 and the table from 0, so state 4 reads looks[3]. State 0 or an unknown
    // one gives null, which the caller treats as nothing to draw.
    return state >= 1 && state <= 4 ? &looks[state - 1] : nullptr;
}

const char* equipScene(int state) {
    static const char* const scenes[] = {"card_cover_equip_single_deck", "card_cover_equip_deck",
                                         "card_cover_dual_select_deck", "card_cover_dual_select1_deck",
                                         "card_cover_dual_select2_deck"};
    return state >= 1 && state <= 5 ? scenes[state - 1] : nullptr;
}

// Option cover type index to scene; none for 0-2 and 8 or more.
const char* optionScene(int type) {
    switch (type) {
    case 3: return "card_cover_class";
    case 4: return "card_cover_event";
    case 5: return "card_cover_enchant";
    case 6: return "card_cover_material";
    case 7: return "card_cover_soket";
    default: return nullptr;
    }
}
}  // namespace

cCardInfoSceneCover* cCardInfoSceneCover::node() {
    auto* cover = new cCardInfoSceneCover();
    if (!cover->init()) {
        delete cover;
        return nullptr;
    }
    // The autorelease pool owns the node from here, so the caller must add it to a parent or
    // retain it to keep it alive.
    cover->autorelease();
    return cover;
}

bool cCardInfoSceneCover::init() { return CCZqLayer::init(); }

int cCardInfoSceneCover::tagOfState(int state) {
    // The five equip states share one tag, as a card shows one equip cover at a time. Removing any
    // of them therefore removes whichever is shown.
    if (state >= 1 && state <= 5) return kEquipTag;
    switch (state) {
    case CARD_COVER_LOCK: return kLockTag;
    case CARD_COVER_ENCHANT_X2: return kEnchantX2Tag;
    case CARD_COVER_NO_MATERIALS: return kNoMaterialsTag;
    case CARD_COVER_OPTION: return kOptionTag;
    default: return 0;
    }
}

void cCardInfoSceneCover::relayCommand(engine::Node* node, void* name) {
    // There is one handler slot for the equip cover and the state covers; the non-empty handler
    // passed last receives the commands.
    if (m_handler) m_handler(node, name);
}

void cCardInfoSceneCover::addEquipCardCover(int state, int number, const Handler& handler) {
    cUtil::removeChildByTagEX(this, kEquipTag, false);
    const char* scene = equipScene(state);
    if (!scene) return;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!layer) return;
    if (cImgNumber* digits = layer->getControlAsImgNumber("<imgNum>num"))
        digits->SetText(ZqString(std::to_string(number).c_str()), false);
    // An empty handler leaves the layer without a command target and the stored handler as it was.
    if (handler) {
        m_handler = handler;
        layer->setCommandTarget(this, &cCardInfoSceneCover::relayCommand);
    }
    addChild(layer, 3, kEquipTag);
}

void cCardInfoSceneCover::addCardCover(int state, const Handler& handler) {
    const int tag = tagOfState(state);
    // The range test comes first, so the child lookup runs only for states 6-9. A cover already
    // present is kept, which also means that running option covers don't restart.
    if (state < CARD_COVER_LOCK || state > CARD_COVER_OPTION || getChildByTag(tag)) return;
    if (state == CARD_COVER_OPTION) {
        addOptionCovers();
        return;
    }
    static const char* const scenes[] = {"card_cover_lock_img", "card_cover_enchant_x2", "card_cover_Nomaterials"};
    static const int zs[] = {2, 7, 8};
    // Both tables start at the lock state: doubled enchant is 7 - 6 = 1, giving
    // "card_cover_enchant_x2" at z 7.
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, scenes[state - CARD_COVER_LOCK]);
    if (!layer) return;
    if (handler) {
        m_handler = handler;
        layer->setCommandTarget(this, &cCardInfoSceneCover::relayCommand);
    }
    addChild(layer, zs[state - CARD_COVER_LOCK], tag);
}

void cCardInfoSceneCover::removeCardCover(int state) {
    if (const int tag = tagOfState(state)) removeChildByTag(tag);
}

void cCardInfoSceneCover::removeAllCardCover() {
    // The lock, equip cover and highlight stay, and so does the option map, so the option covers
    // can be added again without reading the card anew.
    for (int tag : {kEnchantX2Tag, kNoMaterialsTag, kExclusiveTag, kOptionTag}) removeChildByTag(tag);
}

void cCardInfoSceneCover::setCardLockSprite(bool lock) {
    if (lock) {
        addCardCover(CARD_COVER_LOCK);
    } else {
        removeCardCover(CARD_COVER_LOCK);
    }
}

void cCardInfoSceneCover::setCardCoverExclusiveMaterial(const std::string& name) {
    removeChildByTag(kExclusiveTag);
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, "card_cover_materials");
    if (!layer) return;
    if (CCZqFont* text = layer->getControlAsCCZqFont("<text>cardname")) text->setText(name.c_str());
    addChild(layer, 4, kExclusiveTag);
}

void cCardInfoSceneCover::setCardCoverHighLight(int state, bool loop) {
    // Only the state is compared: asking for the same state with another loop value has no effect
    // until a different state has been set in between.
    if (state == m_highlight) return;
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
        effect->aniSetCurrentTime(0.0f);
        effect->playAnimation();
    }
}

// ---- option covers ----

void cCardInfoSceneCover::addOptionCoverInfo(cRondelItem* card) {
    // Clearing first means a null card leaves an empty map, with which addOptionCovers draws
    // nothing. Sprites already on screen are not rebuilt here.
    m_options.clear();
    if (card) card->addOptionCoverInfo(m_options);
}

// Adds one option sprite, tagged with its order so that nextOptionCoverAction can tell which group
// has ended. It plays once rather than looping, because its end is what hands over to the next.
// All but the first wait hidden and stopped.
CCZqSprite* cCardInfoSceneCover::addCoverSprite(engine::Node* layer, const char* scene, int order, bool first) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    sprite->aniSetPlayLoop(false);
    sprite->playEndTarget(this, &cCardInfoSceneCover::nextOptionCoverAction);
    layer->addChild(sprite, 0, order);
    sprite->stopAnimation();
    if (first) {
        sprite->setVisible(true);
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    }
    return sprite;
}

void cCardInfoSceneCover::addOptionCovers() {
    if (m_options.empty()) return;
    CCZqLayer* layer = CCZqLayer::node();
    if (!layer) return;
    addChild(layer, 1, kOptionTag);
    bool first = true;
    for (const auto& [order, entry] : m_options) {
        if (entry.kind >= 8) continue;
        std::vector<std::string> scenes;
        // Kind 4 reads its value as bits and can give two sprites under one order: value 3 adds
        // "card_cover_event1" and then "card_cover_event", value 1 only the latter, and 0 neither.
        if (entry.kind == 4) {
            if (entry.value & 2) scenes.emplace_back("card_cover_event1");
            if (entry.value & 1) scenes.emplace_back("card_cover_event");
        } else if (const char* scene = optionScene(entry.kind)) {
            scenes.emplace_back(scene);
        }
        // The flag drops only once a sprite has really been made, so if the first scene fails to
        // load, the next one that loads starts the cycle.
        for (const std::string& scene : scenes)
            if (addCoverSprite(layer, scene.c_str(), order, first)) first = false;
    }
}

// Stops the sprite that ended and starts its successor: the next sibling of the same order, else
// the first sprite of a higher order, else the first of all. With two sprites at order 1 and one
// at order 3, the run is 1a, 1b, 3, 1a. The walk relies on the map giving its orders in ascending
// sequence.
void cCardInfoSceneCover::nextOptionCoverAction(engine::Node* ended) {
    engine::Node* layer = getChildByTag(kOptionTag);
    if (!layer || !ended || m_options.empty()) return;
    const int o = ended->getTag();
    auto childrenOf = [layer](int tag) {
        std::vector<CCZqSprite*> found;
        for (engine::Node* child : layer->getChildren())
            if (child->getTag() == tag)
                if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) found.push_back(sprite);
        return found;
    };
    auto start = [](CCZqSprite* sprite) {
        sprite->setVisible(true);
        sprite->stopAnimation();
        // The sprites play once, so a replay has to be rewound to time zero.
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    };
    auto halt = [](CCZqSprite* sprite) {
        sprite->stopAnimation();
        sprite->setVisible(false);
    };
    for (const auto& entry : m_options) {
        const int k = entry.first;
        std::vector<CCZqSprite*> same = childrenOf(k);
        if (k < o) {
            for (CCZqSprite* s : same) halt(s);
        } else if (k == o) {
            for (size_t i = 0; i < same.size(); ++i) {
                halt(same[i]);
                if (same[i] != ended) continue;
                if (i + 1 < same.size()) {
                    start(same[i + 1]);
                    return;
                }
                // The ended sprite was the last of its order; the outer loop goes on to look for a
                // higher one. Orders that have no sprite are passed over.
                break;
            }
        } else if (!same.empty()) {
            start(same[0]);
            return;
        }
    }
    // Nothing follows, so the cycle wraps. A lone sprite, just halted above, is started again
    // here.
    for (const auto& entry : m_options) {
        std::vector<CCZqSprite*> first = childrenOf(entry.first);
        if (!first.empty()) {
            start(first[0]);
            return;
        }
    }
}

// ---- the face's side ----

cCardInfoSceneCover* cCardInfoScene::createCardInfoCover(cRondelItem* card) {
    engine::Node* parent = getCardBackNode();
    if (!parent) return nullptr;
    // The old child goes first, so the face never holds two under this tag; if creation then
    // fails, the face is left without a cover.
    parent->removeChildByTag(kCoverTag);
    cCardInfoSceneCover* cover = cCardInfoSceneCover::node();
    if (!cover) return nullptr;
    cover->addOptionCoverInfo(card);
    parent->addChild(cover, kCoverZ, kCoverTag);
    return cover;
}

cCardInfoSceneCover* cCardInfoScene::getCardInfoSceneCover() const {
    engine::Node* parent = getCardBackNode();
    // updatePaidCurrency puts a plain UI layer under the same tag. The cast turns that case into
    // null, so callers don't take the mark for a cover.
    return parent ? dynamic_cast<cCardInfoSceneCover*>(parent->getChildByTag(kCoverTag)) : nullptr;
}
