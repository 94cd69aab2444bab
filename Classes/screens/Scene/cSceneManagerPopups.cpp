// Popups that any scene opens through the scene manager: the bookmarked-friend manager, the
// options, the guide and the go-to-shop popup.
#include "screens/Friend/CFriendManagerPopup.h"
#include "screens/Option/cOptionPopupEx.h"
#include "screens/Popup/cGuidePopup.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {

// Null both when nothing carries the tag and when the popup under it has another class, so callers
// need just one test.
CFriendManagerPopup* bookMarkPopup() {
    return dynamic_cast<CFriendManagerPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kBookMarkFriendTag));
}

cOptionPopupEx* optionPopup() {
    return dynamic_cast<cOptionPopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kOptionPopupTag));
}

}  // namespace

// Removal comes first, which makes show == false a plain close and show == true a rebuild with
// fresh content. Outside the lobby the call can only close.
void cSceneManager::BuildBookMarkFriend(bool show) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kBookMarkFriendTag);
    if (!show || m_curSceneID != SCENE_LOBBY || !m_pCurScene) return;
    CFriendManagerPopup* popup = CFriendManagerPopup::node();
    if (!popup) return;
    popup->updateType(FRIEND_MANAGER_UI_INVITE);
    popups->instantPopupCurSceneAddChild(popup, kBookMarkFriendTag, true);
}

void cSceneManager::refreshBookMarkFriend() {
    if (m_curSceneID != SCENE_LOBBY) return;
    if (CFriendManagerPopup* popup = bookMarkPopup()) popup->refreshBookmarkUI();
}

// The flag is the visibility itself: true shows the popup and false hides it. Without a popup the
// call does nothing.
void cSceneManager::HideBookMarkFriendBtn(bool visible) {
    if (CFriendManagerPopup* popup = bookMarkPopup()) popup->setVisible(visible);
}

void cSceneManager::CreateOptionPopup() {
    if (!m_pCurScene) return;
    // One options popup at a time: a second press keeps the shown one.
    if (cPopUpManager::sharedClass()->getIsInstantPopupByTag(kOptionPopupTag)) return;
    cOptionPopupEx* popup = cOptionPopupEx::node();
    // A popup whose InitOption fails is never handed to the popup manager, so the tag stays free
    // for the next press.
    if (popup && popup->InitOption()) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kOptionPopupTag, true);
}

void cSceneManager::RemoveOptionPopup() { cPopUpManager::sharedClass()->removeInstantPopupByTag(kOptionPopupTag); }

void cSceneManager::UpdateOption() {
    if (m_curSceneID != SCENE_LOBBY) return;
    if (cOptionPopupEx* popup = optionPopup()) popup->UpdateOption();
}

void cSceneManager::HideOptionBtn(bool visible) {
    cPopUpManager::sharedClass()->instantPopupVisibleByTag(kOptionPopupTag, visible);
}

// The guide is a direct child of the scene and not an instant popup, so the popup manager cannot
// find it by tag. It needs its tag set here because RemoveGuidePopup looks it up through the
// scene.
void cSceneManager::CreateGuidePopup() {
    if (!m_pCurScene) return;
    cGuidePopup* popup = cGuidePopup::node();
    if (!popup) return;
    popup->InitGuide();
    popup->setTag(kGuidePopupTag);
    m_pCurScene->addChild(popup, kGuidePopupZOrder);
}

void cSceneManager::RemoveGuidePopup() {
    if (m_pCurScene) m_pCurScene->removeChildByTag(kGuidePopupTag);
}

// Closes the options and the guide whatever the argument is; it opens neither.
void cSceneManager::BuildOption(bool) {
    RemoveOptionPopup();
    RemoveGuidePopup();
}

// Kind -1 only closes the prompt. The old prompt has to go before the popups are counted below, so
// that the count covers other popups alone.
void cSceneManager::BuildGotoShop(int kind, bool flag) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kGotoShopTag);
    if (kind == -1) return;
    if (!flag && kind == 2) {
        // The inventory's event offer may take the prompt's place.
        const int before = popups->getInstantPopupCount();
        cUtil::showEventPoupForInventory(1, false, true);
        // A higher count is the sign that the offer opened: 2 before and 3 after ends the call,
        // while 2 and 2 goes on to the normal prompt.
        if (popups->getInstantPopupCount() > before) return;
    }
    cGotoShopPopUp* popup = cGotoShopPopUp::node();
    if (!popup) return;
    popup->InitGotoShopPopUp(kind);
    popups->instantPopupCurSceneAddChild(popup, kGotoShopTag, true);
}
