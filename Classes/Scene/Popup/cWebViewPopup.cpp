/*
 * Builds the web view popup in two steps: the first overload makes an autoreleased node holding
 * address and kind, the second uses it and puts the result on the current scene.
 */
#include "Scene/Popup/cWebViewPopup.h"

#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const std::string& url, int kind) {
    cWebViewPopup* popup = new cWebViewPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->m_url = url;
    popup->m_kind = kind;
    return popup;
}

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const ZqString& url, int tag, eWVTitle title) {
    if (url.IsEmpty()) return nullptr;
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return nullptr;
    cWebViewPopup* popup = ShowWebViewPopup(std::string(url.c_str()), 0);
    if (!popup) return nullptr;
    popup->m_title = title;
    // Removing the tag's previous holder first keeps one child per tag when a page is reopened.
    scene->removeChildByTag(tag);
    scene->addChild(popup, 0, tag);
    return popup;
}
