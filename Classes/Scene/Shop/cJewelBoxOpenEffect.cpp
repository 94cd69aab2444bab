/*
 * Plays the opening animation of a jewel box and remembers the jewel it held. showJewelBoxEffect
 * checks the item, derives the picture's name from its record, builds the effect and attaches it
 * to the current scene. When the animation finishes, EndEffect marks it as ended.
 */
#include "Scene/Shop/cJewelBoxOpenEffect.h"

#include <cstdio>
#include <cstring>

#include "RenderBridge/CCZqSprite.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cJewelManager.h"
#include "Util/Data/ItemRecords.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"
#include "Util/cUtil.h"

namespace {
constexpr int kJewelBoxCategory = 13;

bool effectScene(SCENE scene) { return scene != SCENE_LOGIN && scene != SCENE_INGAMELOADING && scene != SCENE_INGAME; }
}  // namespace

void cJewelBoxOpenEffect::showJewelBoxEffect(int itemId, int jewelId) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId);
    if (!item || item->category != kJewelBoxCategory) return;
    // The record's name may fill its array with no terminator; the extra zeroed byte ends the
    // copy.
    char name[sizeof item->lobbySprMName + 1] = {};
    std::memcpy(name, item->lobbySprMName, sizeof item->lobbySprMName);
    // "_box" adds four characters, so eight spare bytes hold the longest name without cutting it.
    char scene[sizeof name + 8];
    std::snprintf(scene, sizeof scene, "%s_box", name);
    cJewelBoxOpenEffect* effect = node();
    if (!effect || !effect->InitJewelBoxOpenEffect(scene, jewelId)) return;
    // In an excluded scene the effect is already built but not attached, and is left to the
    // autorelease pool.
    if (effectScene(cSceneManager::sharedClass()->getCurSceneID()))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(effect, tagPOPMGR_instant_cJewelBoxOpenEffect, false);
}

cJewelBoxOpenEffect* cJewelBoxOpenEffect::node() {
    auto* effect = new cJewelBoxOpenEffect();
    if (!effect->CCZqPopupEx::init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool cJewelBoxOpenEffect::InitJewelBoxOpenEffect(const char* effectScene, int jewelId) {
    if (!initWithMultiSceneOfFile(kFile, "ItemOpen_Bound", false, kPopupOpenActionType_Default)) return false;
    CCZqSprite* box = cUtil::getStoreGoodsSprite(effectScene);
    if (!box) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    addChild(box);
    cSceneManager::sharedClass()->BuildIndicator(false);
    // The end callback is set before the animation starts, so that its end cannot be missed.
    box->playEndTarget(this, &cJewelBoxOpenEffect::EndEffect);
    box->playAnimation();
    m_jewelId = jewelId;
    return true;
}

void cJewelBoxOpenEffect::EndEffect(engine::Node*) {
    m_ended = true;
    // The jewel's own popup (icon, name, ability) is the jewel screens'; without a jewel record
    // there is nothing to show either way.
    if (m_jewelId <= 0 || !cJewelManager::sharedClass()->GetJewelInfo(m_jewelId)) return;
}
