/*
 * Plays a box's opening animation, then puts the receive popup for the selected mail on the scene.
 * InitGiftBoxOpenEffect hands EndEffect to the sprite as its end callback, and EndEffect closes
 * the effect. No member links the two steps: the mail's uid comes from cGlobal, so it has to be
 * set there before the animation ends.
 */
#include "cGiftBoxOpenEffect.h"

#include "ui/CCZqSprite.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {
constexpr int kShopGiftAccept = 12;
}

cGiftBoxOpenEffect* cGiftBoxOpenEffect::node() {
    auto* effect = new cGiftBoxOpenEffect();
    if (!effect->CCZqPopupEx::init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

void cGiftBoxOpenEffect::InitGiftBoxOpenEffect(const char* effectScene) {
    initWithMultiSceneOfFile("spr/Store_Goods.zqspr", "ItemOpen_Bound", false, kPopupOpenActionType_Default);
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    CCZqSprite* box = effectScene ? cUtil::getStoreGoodsSprite(effectScene) : nullptr;
    if (!box) return;
    addChild(box);
    box->playEndTarget(this, &cGiftBoxOpenEffect::EndEffect);
    box->aniSetCurrentTime(0);
    box->playAnimation();
}

void cGiftBoxOpenEffect::EndEffect(engine::Node*) {
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    engine::Node* scene = scenes->getCurScene();
    // The mail can leave the list while the animation runs, so its uid is looked up again here; if
    // it is gone, the effect just closes.
    if (scene && g->getMailBoxList()->count(g->getSelectGiftOwnedMailUid()) != 0) {
        const SCENE id = scenes->getCurSceneID();
        const bool shown = id != SCENE_LOGIN && id != SCENE_ROOM && id != SCENE_INGAMELOADING && id != SCENE_INGAME;
        cShopPopUp* shop = shown ? cShopPopUp::node() : nullptr;
        if (shop && shop->InitShopPopUp(false, scene, kShopGiftAccept, nullptr, false, false))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                shop, tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT, true);
    }
    // Reached on every path, whether or not a shop popup was added.
    destroyUI();
}
