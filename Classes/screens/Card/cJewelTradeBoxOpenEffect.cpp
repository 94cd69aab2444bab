/*
 * Plays a box animation once and then hands over to the jewel tab's receive popup.
 * InitJewelBoxOpenEffect must follow node(); it stores the jewel id and registers EndEffect for
 * the end of the animation. A touch takes the same exit early, so both paths meet in EndEffect,
 * where m_ended lets just one through.
 */
#include "cJewelTradeBoxOpenEffect.h"

#include <string>

#include "ui/CCZqSprite.h"
#include "CardSocketEffects.h"
#include "cCharacterCardScene.h"

cJewelTradeBoxOpenEffect* cJewelTradeBoxOpenEffect::node() {
    auto* popup = new cJewelTradeBoxOpenEffect();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJewelTradeBoxOpenEffect::InitJewelBoxOpenEffect(const char* boxName, int jewelId) {
    if (!boxName) return false;
    // The box's own scene, else its "_android" variant; no stand-in picture for a box.
    CCZqSprite* box = CCZqSprite::spriteMultiSceneWithFile(kFile, boxName);
    if (!box) box = CCZqSprite::spriteMultiSceneWithFile(kFile, (std::string(boxName) + "_android").c_str());
    // The box is looked up before this call, so a missing animation fails before the popup loads
    // its own scene.
    if (!box || !initWithMultiSceneOfFile(kFile, "ItemOpen_Bound", false, kPopupOpenActionType_None)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    setPopupCloseActionType(kPopupOpenActionType_None);
    m_jewelID = jewelId;
    // Looping must be off, since EndEffect is tied to the end of the animation.
    box->aniSetPlayLoop(false);
    box->aniSetCurrentTime(0.0f);
    box->playEndTarget(this, &cJewelTradeBoxOpenEffect::EndEffect);
    box->playAnimation();
    addChild(box);
    return true;
}

void cJewelTradeBoxOpenEffect::EndEffect(engine::Node* node) {
    (void)node;
    if (!socketeffects::beginEnd(this, m_ended)) return;
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (scene && scene->getCurrentTab() == cCharacterCardScene::kTabJewel)
        if (cCharacterCardJewelLayer* tab = scene->getCardJewelLayer()) {
            // The tab returns to its default panels before the receive popup opens. If the jewel
            // tab is not current, the popup just closes.
            tab->setDefaultJewelUI();
            tab->ShowTradeReceivePopup(m_jewelID);
        }
    closePopup(nullptr);
}

bool cJewelTradeBoxOpenEffect::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    // The animation is stopped before EndEffect is called directly; returning true claims the
    // touch.
    socketeffects::stopForTouch(this);
    EndEffect(nullptr);
    return true;
}
