/*
 * Builds popups from a scene file and settles which open popup answers the back key. onKeyReleased
 * asks isOutrankedForBackKey to compare the popup with its siblings and gives way if one ranks
 * higher. Otherwise it runs the back-key callback, closes the popup if allowed and consumes the
 * event.
 */
#include "RenderBridge/CCZqPopupEx.h"

#include <vector>

#include "RenderBridge/CCZqNodeUtil.h"
#include "Scene/cSceneManager.h"

CCZqPopupEx::CCZqPopupEx() { enableCommandHandler(true); }

CCZqPopupEx* CCZqPopupEx::simplePopup(const char* file, const char* scene, bool backColor,
                                      ePopupOpenActionType openType) {
    auto* popup = new CCZqPopupEx();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CCZqPopupEx::isOutrankedForBackKey(CCZqPopup* popup) {
    engine::Node* parent = popup ? popup->getParent() : nullptr;
    if (!parent) return false;
    // A copy: a sibling's handler may change the parent's children.
    const std::vector<engine::Node*> siblings = parent->getChildren();
    for (engine::Node* child : siblings) {
        auto* other = dynamic_cast<CCZqPopup*>(child);
        if (!other || other == popup || !other->getIsKeypad_closePopupEnabled()) continue;
        if (other->getLocalZOrder() > popup->getLocalZOrder()) return true;
        // At equal z order the lower priority wins, so -130 outranks -128. On a full tie neither
        // popup is outranked.
        if (other->getLocalZOrder() == popup->getLocalZOrder() &&
            other->getTouchPriority() < popup->getTouchPriority())
            return true;
    }
    return false;
}

void CCZqPopupEx::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    if (isOutrankedForBackKey(this)) return;
    retain();  // the back-key target may remove this popup
    if (m_backKeyTarget) m_backKeyTarget();
    // With m_keypadClose off the popup is not closed here, yet its callback has run and the event
    // is still stopped below.
    if (m_keypadClose) closePopup(nullptr);
    if (event) event->stopPropagation();
    release();
}
