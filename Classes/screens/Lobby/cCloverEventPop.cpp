/*
 * Builds an event popup from a scene of the lobby's sprite file, routes its commands to the lobby
 * scene and, on closing, refreshes the friend list if that was flagged. node() only creates the
 * object; InitCloverEventPop() must follow to load its layout.
 */
#include "cCloverEventPop.h"

#include "cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"

namespace {
cLobbyScene* lobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)); }
}  // namespace

cCloverEventPop* cCloverEventPop::node() {
    auto* popup = new cCloverEventPop();
    if (!popup->CCZqPopupEx::init()) {
        // Deleted directly because autorelease has not been called yet.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCloverEventPop::InitCloverEventPop() {
    m_updateFriendList = false;
    m_onClosePopup = false;
    if (!initWithMultiSceneOfFile("spr/lobby_main.zqspr", "Event_NewYearsDay", false, kPopupOpenActionType_None))
        return false;
    if (cLobbyScene* scene = lobby()) setCommandTarget(scene, &cLobbyScene::OnCommand);
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(true, false);
    return true;
}

void cCloverEventPop::onClosePopup() {
    setIsOnClosePopup(true);
    cLobbyScene* scene = lobby();
    if (scene && getisUpdateFriendList()) scene->UpdateFriendList();
}
