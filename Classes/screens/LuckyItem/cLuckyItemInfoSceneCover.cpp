/*
 * Builds and removes the marks on a lucky-item face as child nodes whose tag is also their
 * z-order, so the node tree itself records which marks are present. An add call does nothing while
 * its tag is taken, so a mark that has to change is removed first and then added again. Option
 * marks need two calls in order: addOptionCoverInfo collects them from the item, then
 * addLuckyItemCover with the option state builds their sprites. From then on they run by
 * themselves, each sprite's end callback starting the next one. The selection highlight has its
 * own two tags and its own remembered state.
 */
#include "cLuckyItemInfoSceneCover.h"

#include <cstdio>
#include <vector>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/OwnedItems.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

// Null for a state that is not an equip state; addLuckyItemEquipCover relies on this to reject
// such states.
const char* equipScene(int state) {
    switch (state) {
    case LUCKYITEM_COVER_EQUIP_SINGLE: return "equip_slot1_single_deck";
    case LUCKYITEM_COVER_EQUIP_MAIN_SINGLE: return "equip_slot1_deck";
    case LUCKYITEM_COVER_EQUIP_DUAL: return "equip_slot6_deck";
    case LUCKYITEM_COVER_EQUIP_DUAL_FIRST: return "equip_slot4_deck";
    case LUCKYITEM_COVER_EQUIP_DUAL_SECOND: return "equip_slot5_deck";
    default: return nullptr;
    }
}

// Unknown kinds give an empty string instead of null, so the caller can test the first character
// directly.
const char* optionScene(int kind) {
    switch (kind) {
    case 3: return "CLASS";
    case 4: return "EVENT";
    case 5: return "ENCHANT";
    default: return "";
    }
}


}  // namespace

cLuckyItemInfoSceneCover* cLuckyItemInfoSceneCover::node() {
    auto* cover = new cLuckyItemInfoSceneCover();
    if (!cover->init()) {
        cover->release();
        return nullptr;
    }
    cover->autorelease();
    return cover;
}

// All five equip states share tag 4, so a face carries at most one equip mark. The numbers also
// set the stacking: team, level, option and equip marks (1 to 4) lie under the highlight tags 5
// and 6, while NEW (7) and the lock (8) lie above them.
int cLuckyItemInfoSceneCover::tagOfState(int state) {
    switch (state) {
    case LUCKYITEM_COVER_EQUIP_SINGLE:
    case LUCKYITEM_COVER_EQUIP_MAIN_SINGLE:
    case LUCKYITEM_COVER_EQUIP_DUAL:
    case LUCKYITEM_COVER_EQUIP_DUAL_FIRST:
    case LUCKYITEM_COVER_EQUIP_DUAL_SECOND: return 4;
    case LUCKYITEM_COVER_TEAM: return 1;
    case LUCKYITEM_COVER_LEVEL: return 2;
    case LUCKYITEM_COVER_NEW: return 7;
    case LUCKYITEM_COVER_LOCK: return 8;
    case LUCKYITEM_COVER_OPTION: return 3;
    default: return -1;
    }
}

void cLuckyItemInfoSceneCover::relayCommand(engine::Node* node, void* name) {
    if (m_handler) m_handler(node, name);
}

CCZqUILayerEx* cLuckyItemInfoSceneCover::addLayerAt(const char* scene, int tag,
                                                    const CCZqUILayer::CommandCallback& handler) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!layer) return nullptr;
    // One handler is kept for the whole cover: the latest non-empty one answers presses on every
    // layer hooked to the relay. An empty handler leaves the stored one alone and the new layer
    // unhooked.
    if (handler) {
        m_handler = handler;
        layer->setCommandTarget(this, &cLuckyItemInfoSceneCover::relayCommand);
    }
    addChild(layer, tag, tag);
    return layer;
}

// The handler is used for TEAM and NEW only; option marks take no presses. States with their own
// add method are ignored here.
void cLuckyItemInfoSceneCover::addLuckyItemCover(int state, const CCZqUILayer::CommandCallback& handler) {
    if (state == LUCKYITEM_COVER_OPTION) {
        addOptionCovers();
        return;
    }
    if (state != LUCKYITEM_COVER_TEAM && state != LUCKYITEM_COVER_NEW) return;
    const int tag = tagOfState(state);
    if (getChildByTag(tag)) return;
    uilayout::play(addLayerAt(state == LUCKYITEM_COVER_TEAM ? "TEAM" : "NEW", tag, handler), "<scene>equip", true);
}

// With a single-deck mark present, adding a dual mark returns early because both use tag 4; remove
// the old mark first, also when only the number changes.
void cLuckyItemInfoSceneCover::addLuckyItemEquipCover(int state, int number,
                                                      const CCZqUILayer::CommandCallback& handler) {
    const char* scene = equipScene(state);
    const int tag = tagOfState(state);
    if (!scene || getChildByTag(tag)) return;
    CCZqUILayerEx* layer = addLayerAt(scene, tag, handler);
    if (!layer) return;
    if (cImgNumber* digits = layer->getControlAsImgNumber("<imgNum>num")) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", number);
        digits->SetText(ZqString(text), false);
    }
    uilayout::play(layer, "<scene>equip", true);
}

void cLuckyItemInfoSceneCover::addLuckyItemLockCover(int state, int lock) {
    const int tag = tagOfState(state);
    if (state != LUCKYITEM_COVER_LOCK || getChildByTag(tag)) return;
    CCZqUILayerEx* layer = addLayerAt("Slot_lock_re", tag, CCZqUILayer::CommandCallback());
    char scene[32];
    // The picture is chosen by name from the number: lock 2 shows the scene "slot_lock_2".
    std::snprintf(scene, sizeof(scene), "slot_lock_%d", lock);
    if (CCZqSprite* mark = layer ? layer->getControlAsCCZqSprite("<scene>lock") : nullptr)
        mark->setSceneWithName(scene, true);
}

void cLuckyItemInfoSceneCover::addLuckyItemLevelCover(int state, int level) {
    const int tag = tagOfState(state);
    if (state != LUCKYITEM_COVER_LEVEL || getChildByTag(tag)) return;
    CCZqUILayerEx* layer = addLayerAt("Slot_level", tag, CCZqUILayer::CommandCallback());
    char scene[32];
    std::snprintf(scene, sizeof(scene), "level%d", level);
    if (CCZqSprite* mark = layer ? layer->getControlAsCCZqSprite("<scene>level") : nullptr)
        mark->setSceneWithName(scene, true);
}

// The range check lets through only states that have a tag, so -1 is never used for a removal. Any
// equip state removes whichever equip mark is present. Removing the option marks keeps m_options,
// so they can be added again without collecting them anew.
void cLuckyItemInfoSceneCover::removeLuckyItemCover(int state) {
    if (state < LUCKYITEM_COVER_EQUIP_SINGLE || state > LUCKYITEM_COVER_OPTION) return;
    removeChildByTag(tagOfState(state), true);
}

// Asking for the current state returns at once, so a different loop value alone has no effect.
// Both highlight tags are cleared before the new one is built, and NONE therefore just clears.
void cLuckyItemInfoSceneCover::setLuckyItemCoverHighLight(int state, bool loop) {
    if (state == m_highLight) return;
    removeChildByTag(kTagHighlightLayer, true);
    removeChildByTag(kTagHighlightSprite, true);
    m_highLight = state;
    if (state == LUCKYITEM_HIGHLIGHT_SELECT) {
        CCZqSprite* select = CCZqSprite::spriteMultiSceneWithFile(kFile, "Slot_select");
        if (!select) return;
        select->aniSetPlayLoop(loop);
        select->stopAnimation();
        select->playAnimation();
        addChild(select, kTagHighlightSprite, kTagHighlightSprite);
    } else if (state >= LUCKYITEM_HIGHLIGHT_ENHANCE_MAIN && state <= LUCKYITEM_HIGHLIGHT_CHECK) {
        // Only the enhance main item gets "equip_slot2"; enhance sub, both composite states and
        // the check share "equip_slot3".
        const char* scene = state == LUCKYITEM_HIGHLIGHT_ENHANCE_MAIN ? "equip_slot2" : "equip_slot3";
        if (CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, scene))
            addChild(layer, kTagHighlightLayer, kTagHighlightLayer);
    }
}

// Keys are the play order and values say what to draw. An item of grade 4 with event flags 3 and
// enchant 2 gives 0:{3,0}, 1:{4,3}, 2:{5,0}. A null item or missing row leaves the map empty, so
// no option layer is built. Sprites already shown are not touched.
void cLuckyItemInfoSceneCover::addOptionCoverInfo(cSkillItem* item) {
    m_options.clear();
    const _SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
    if (!item || !row) return;
    const OWNED_SKILL_INFO* owned = item->GetSkillItem();
    if (row->itemGrade > 3) m_options[LUCKYITEM_OPTION_ORDER_CLASS] = {3, 0};
    const int flags = cUtil::CheckAllTypeEventItemSkill(row->skillUID, owned->enchantNum, false, false);
    if (flags != 0) m_options[LUCKYITEM_OPTION_ORDER_EVENT] = {4, flags};
    if (owned->enchantNum >= 1) m_options[LUCKYITEM_OPTION_ORDER_ENCHANT] = {5, 0};
}

CCZqSprite* cLuckyItemInfoSceneCover::addCoverSprite(engine::Node* layer, const char* scene, int order, bool first) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    sprite->stopAnimation();
    // Looping is off so that the animation reaches its end and the callback can hand over to the
    // next mark.
    sprite->aniSetPlayLoop(false);
    sprite->playEndTarget(this, &cLuckyItemInfoSceneCover::nextOptionCoverAction);
    layer->addChild(sprite, order, order);
    if (first) {
        sprite->setVisible(true);
        sprite->playAnimation();
    }
    return sprite;
}

void cLuckyItemInfoSceneCover::addOptionCovers() {
    const int tag = tagOfState(LUCKYITEM_COVER_OPTION);
    if (m_options.empty() || getChildByTag(tag)) return;
    CCZqLayer* layer = CCZqLayer::node();
    if (!layer) return;
    addChild(layer, tag, tag);
    bool first = true;
    for (const auto& [order, entry] : m_options) {
        std::vector<std::string> scenes;
        if (entry.kind == 4) {
            // One event entry can yield two sprites with the same tag: flags 3 gives EVENT1, then
            // EVENT.
            if (entry.flags & 2) scenes.emplace_back("EVENT1");
            if (entry.flags & 1) scenes.emplace_back("EVENT");
        } else if (*optionScene(entry.kind)) {
            scenes.emplace_back(optionScene(entry.kind));
        }
        // The first flag drops only once a sprite was really created, so if the first scene fails
        // to load the next one starts the chain.
        for (const std::string& scene : scenes)
            if (addCoverSprite(layer, scene.c_str(), order, first)) first = false;
    }
}

// Walks the orders upwards: lower ones are hidden, the ended one is hidden, and the next sprite
// found is started. With CLASS (0), EVENT1 and EVENT (both 1) and ENCHANT (2), the end of EVENT1
// starts EVENT within the same order, the end of EVENT starts ENCHANT, and the end of ENCHANT
// wraps round to CLASS.
void cLuckyItemInfoSceneCover::nextOptionCoverAction(engine::Node* ended) {
    engine::Node* layer = getChildByTag(tagOfState(LUCKYITEM_COVER_OPTION));
    if (!layer || !ended) return;
    const int o = ended->getTag();
    auto childrenOf = [layer](int tag) {
        std::vector<CCZqSprite*> found;
        for (engine::Node* child : layer->getChildren())
            if (child->getTag() == tag)
                if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) found.push_back(sprite);
        return found;
    };
    // From the second round on a sprite has already run to its end, so it is rewound to 0 before
    // playing.
    auto start = [](CCZqSprite* sprite) {
        sprite->setVisible(true);
        sprite->stopAnimation();
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    };
    for (const auto& entry : m_options) {
        const int k = entry.first;
        std::vector<CCZqSprite*> same = childrenOf(k);
        if (k < o) {
            for (CCZqSprite* s : same) {
                s->stopAnimation();
                s->setVisible(false);
            }
        } else if (k == o) {
            if (same.size() == 1) {
                same[0]->stopAnimation();
                same[0]->setVisible(false);
                continue;
            }
            for (size_t i = 0; i < same.size(); ++i) {
                same[i]->stopAnimation();
                same[i]->setVisible(false);
                if (same[i] == ended) {
                    if (i + 1 < same.size()) {
                        start(same[i + 1]);
                        return;
                    }
                    break;
                }
            }
        } else if (!same.empty()) {
            start(same[0]);
            return;
        }
    }
    // Nothing follows the ended mark, so the round begins again; a lone mark restarts itself here.
    std::vector<CCZqSprite*> first = childrenOf(m_options.begin()->first);
    if (!first.empty()) start(first[0]);
}
