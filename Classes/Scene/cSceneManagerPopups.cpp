// Popups that any scene opens through the scene manager: the options, the guide and the
// go-to-shop popup, and whether the back key may act now.
#include "Scene/Option/cOptionPopupEx.h"
#include "Scene/Popup/cGuidePopup.h"
#include "Scene/cSceneManager.h"
#include "Util/cPopUpManager.h"

void cSceneManager::BuildGotoShop(int kind, int) {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kGotoShopTag);
    m_gotoShopKind = kind;
}

void cSceneManager::CreateOptionPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(kOptionPopupTag)) return;
    cOptionPopupEx* popup = cOptionPopupEx::node();
    if (popup && popup->InitOption()) popups->instantPopupCurSceneAddChild(popup, kOptionPopupTag, true);
}

void cSceneManager::CreateGuidePopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(kGuidePopupTag)) return;
    cGuidePopup* popup = cGuidePopup::node();
    if (popup && popup->InitGuide()) popups->instantPopupCurSceneAddChild(popup, kGuidePopupTag, true);
}

void cSceneManager::BuildBookMarkFriend(bool show) {
    if (!show) cPopUpManager::sharedClass()->removeInstantPopupByTag(kBookMarkFriendTag);
    m_bookMarkFriendShown = show && m_curSceneID == SCENE_LOBBY;
}
