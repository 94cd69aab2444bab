/*
 * Builds the autoreleased popup and handles the back key. The key counts only when the popup is
 * visible, the keypad is enabled, no reconnect is under way and no other popup outranks this one;
 * then the callback runs, and the popup closes last.
 */
#include "RenderBridge/CCZqResizablePopupEx.h"

#include "RenderBridge/CCZqNodeUtil.h"
#include "RenderBridge/CCZqPopupEx.h"
#include "Scene/cSceneManager.h"

CCZqResizablePopupEx* CCZqResizablePopupEx::simplePopup(const char* file, const char* scene, bool backColor,
                                                        ePopupOpenActionType openType) {
    auto* popup = new CCZqResizablePopupEx();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void CCZqResizablePopupEx::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    if (CCZqPopupEx::isOutrankedForBackKey(this)) return;
    retain();  // the back-key target may remove this popup
    if (m_backKeyTarget) m_backKeyTarget();
    // Read after the callback, so a target that changes this flag still decides whether the popup
    // closes and the event stops.
    if (m_keypadClose) {
        if (event) event->stopPropagation();
        closePopup(nullptr);
    }
    release();
}
