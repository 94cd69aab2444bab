/*
 * Plays a short effect popup that ends by itself: node() queues a delay as long as the scene's
 * animation, followed by RemovePopup(), while a touch removes the popup through the popup manager.
 */
#include "cBuffRewardEffectPopup.h"

#include "ui/CCZqSprite.h"
#include "BuffUi.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

cBuffRewardEffectPopup* cBuffRewardEffectPopup::node() {
    auto* popup = new cBuffRewardEffectPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(buffui::kFile, "pop_buff_result_Alarm", false, kPopupOpenActionType_None)) {
        delete popup;
        return nullptr;
    }
    popup->adjustUINodeToPivot(false);
    float length = 0;
    // The probe sprite is made just to measure the animation. If it cannot be built the length
    // stays 0 and the popup closes almost at once.
    if (CCZqSprite* probe = CCZqSprite::spriteSceneWithFile(buffui::kFile, "pop_buff_result_Alarm"))
        length = probe->aniGetLength();
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                              engine::CallFunc::create(popup, &cBuffRewardEffectPopup::RemovePopup),
                                              nullptr));
    popup->autorelease();
    return popup;
}

void cBuffRewardEffectPopup::RemovePopup() { closePopup(nullptr); }

bool cBuffRewardEffectPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Removal is asked for by tag and by order, the two ways the manager is addressed here.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Reward_Effect_Popup);
    popups->removeByOrder(popup_order_lobby_buffsystem_reward_effect_popup);
    return true;
}
