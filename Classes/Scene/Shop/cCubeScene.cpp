/*
 * Builds the cube scene around its layer and connects it to the mailbox popup, which it can find
 * or open through the popup manager.
 */
#include "Scene/Shop/cCubeScene.h"

#include "Scene/Mail/cMailBoxPopup.h"
#include "Util/GlobalTags.h"
#include "Util/PopupOrders.h"
#include "Util/cPopUpManager.h"
#include "engine/Scene.h"

engine::Scene* cCubeScene::scene() { return createScene<cCubeScene>(SCENE_CUBE); }

cCubeScene* cCubeScene::node() {
    auto* layer = new cCubeScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Node* cCubeScene::GetGiftBox() {
    // The cast gives null when nothing is found or the popup found is not a mailbox.
    return dynamic_cast<cMailBoxPopup*>(cPopUpManager::sharedClass()->GetPopupByTagOrOrder(
        tagPOPMGR_instant_cMailBoxPopup, popup_order_lobby_mailbox_popup));
}

void cCubeScene::OpenMailBoxPopup() {
    cMailBoxPopup* popup = cMailBoxPopup::node();
    if (!popup) return;
    // The gift setup runs before the popup joins the scene.
    popup->InitGift(1);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMailBoxPopup, true);
}
