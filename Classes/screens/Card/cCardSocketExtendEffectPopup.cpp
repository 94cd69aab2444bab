/*
 * Animates the opening of new sockets on a card and hands over to the refreshed enchant tab.
 * InitCardSocketExtend compares the sockets from before with the card's present ones, and for each
 * newly opened one it schedules an effect in the popup and the return of the mark on the target
 * face. The timers run independently, lined up by a shared start time. EndLastEffect finishes the
 * popup once, whichever of the last card, the fallback timer or a touch gets there first.
 */
#include "cCardSocketExtendEffectPopup.h"

#include <cstdio>
#include <string>

#include "ui/CCZqSprite.h"
#include "CardSocketEffects.h"
#include "cCardInfoScene.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardScene.h"
#include "model/Account/cJewelManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using socketeffects::numbered;

namespace {

constexpr int kCardsTag = 1;
constexpr int kLastCardTag = 2;
constexpr float kSocketStart = 1.6f;
constexpr float kSocketStep = 0.2f;
constexpr float kShowSocketDefault = 0.1f;
constexpr int kSockets = 3;

// Null unless the enchant tab is the current one, so callers need a single check for both a
// missing scene and another tab.
cCharacterCardEnchantLayer* enchantTab() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene && scene->getCurrentTab() == cCharacterCardScene::kTabEnchant ? scene->getCardEnchantLayer() : nullptr;
}

}  // namespace

cCardSocketExtendEffectPopup* cCardSocketExtendEffectPopup::node() {
    auto* popup = new cCardSocketExtendEffectPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardSocketExtendEffectPopup::InitCardSocketExtend(int64_t cardUid, const stSOCKET_INFO* oldSockets) {
    if (!initWithMultiSceneOfFile(kFile, "BackGround", false, kPopupOpenActionType_None)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    setPopupCloseActionType(kPopupOpenActionType_None);
    cCharacterCardEnchantLayer* tab = enchantTab();
    // The number of chosen materials selects the scene, so three materials play
    // EFT_Socket_Card_3_re. The selection must therefore still be in place when the popup is set
    // up.
    const int materials = tab ? static_cast<int>(tab->getSelectedMaterials().size()) : 0;
    if (CCZqSprite* cards = CCZqSprite::spriteMultiSceneWithFile(kFile, numbered("EFT_Socket_Card_%d_re", materials).c_str())) {
        cards->playAnimation();
        addChild(cards, 0, kCardsTag);
    }
    CCZqSprite* last = CCZqSprite::spriteMultiSceneWithFile(kFile, "EFT_Socket_LastCard_re");
    if (last) {
        // The end target is what normally closes the popup; it is set before playback starts so
        // the end cannot be missed.
        last->playEndTarget(this, &cCardSocketExtendEffectPopup::EndLastEffect);
        last->playAnimation();
        addChild(last, 0, kLastCardTag);
    }
    cJewelBindItem* binding = cJewelManager::sharedClass()->GetJewelBindItem(cardUid);
    cCardInfoScene* face = tab ? tab->getEnchantTargetCardInfoScene() : nullptr;
    for (int i = 0; binding && i < kSockets; ++i) {
        // Null oldSockets counts as all closed, so every socket with a positive group now is
        // animated.
        const int before = oldSockets ? oldSockets[i].GroupID : 0;
        const int now = binding->GetHaveItem()->Socket[i].GroupID;
        // Skips sockets that were open already and those that are still closed.
        if (before != 0 || now <= 0) continue;
        // Socket index 0 starts at 1.6 s, index 1 at 1.8 s and index 2 at 2.0 s. An index keeps
        // its time even when an earlier socket is skipped.
        const float at = kSocketStart + kSocketStep * static_cast<float>(i);
        const std::string scene = numbered("EFT_Socket_Create_%d_re", i + 1);
        float show = kShowSocketDefault;
        if (CCZqSprite* effect = socketeffects::createSocketEffect(kFile, i + 1, now)) {
            // The scene may say how long after its start the mark appears; without a positive
            // value 0.1 s applies, so index 1 shows its mark at 1.9 s.
            const float delay = effect->getScriptDelay(scene.c_str(), "ShowSocket");
            if (delay > 0.0f) show = delay;
            addChild(effect);
            effect->runAction(engine::Sequence::create(
                engine::DelayTime::create(at), engine::CallFuncN::create(this, &cCardSocketExtendEffectPopup::playSocket),
                nullptr));
        }
        engine::Node* layer = face ? cJewelManager::GetSocketLayer(face, i + 1) : nullptr;
        if (auto* mark = layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(0)) : nullptr) {
            // The mark is hidden now because the face may already show the new socket, which would
            // give the result away before its effect plays.
            mark->stopAnimation();
            mark->setVisible(false);
            // This action runs on the mark and not on the popup, so stopAllActions in onTouchBegan
            // does not cancel it.
            mark->runAction(engine::Sequence::create(engine::DelayTime::create(at + show),
                                                     engine::CallFuncN::create([](engine::Node* node) {
                                                         auto* sprite = dynamic_cast<CCZqSprite*>(node);
                                                         if (!sprite) return;
                                                         // Rewinds and stops the mark so that it comes back
                                                         // as a still picture on its first frame.
                                                         sprite->aniSetCurrentTime(0.0f);
                                                         sprite->stopAnimation();
                                                         sprite->setVisible(true);
                                                     }),
                                                     nullptr));
        }
    }
    // Without the last card nothing ends the animation by itself: it ends on the next frame.
    if (!last)
        runAction(engine::Sequence::create(engine::DelayTime::create(0.0f),
                                           engine::CallFuncN::create(this, &cCardSocketExtendEffectPopup::EndLastEffect),
                                           nullptr));
    return true;
}

// Runs when a socket's delay is over; rewinding makes the effect start from its first frame.
void cCardSocketExtendEffectPopup::playSocket(engine::Node* node) {
    if (auto* effect = dynamic_cast<CCZqSprite*>(node)) {
        effect->setVisible(true);
        effect->aniSetCurrentTime(0.0f);
        effect->playAnimation();
    }
}

void cCardSocketExtendEffectPopup::EndLastEffect(engine::Node* node) {
    (void)node;
    if (m_ended) return;
    m_ended = true;
    // The tab is refreshed only while it is in view; the popup closes in either case.
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
        scene && scene->getCurrentTab() == cCharacterCardScene::kTabEnchant)
        scene->UpdateEnchantCard();
    closePopup(nullptr);
}

bool cCardSocketExtendEffectPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    // Drops the fallback timer if it is still waiting, so that it does not fire during the close.
    stopAllActions();
    cSoundManager::sharedClass()->StopSE();
    // Closing may release the popup: it stays alive until this touch has been handled.
    retain();
    autorelease();
    EndLastEffect(nullptr);
    return true;
}
