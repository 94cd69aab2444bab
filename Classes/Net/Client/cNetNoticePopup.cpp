/*
 * Builds the notice popups and closes them. Each simplePopup() allocates its own type, has the
 * shared initWith() check the names, and returns an autoreleased node or null, so a caller that
 * wants to keep the popup adds it to a parent or retains it.
 */
#include "Net/Client/cNetNoticePopup.h"


// The null tests come before the dereferences, and init() runs last, so bad names fail before the
// node is set up and no field is changed.
bool cNetNoticePopup::initWith(const char* file, const char* scene, int openAction) {
    if (!file || !scene || !*file || !*scene || !init()) return false;
    m_file = file;
    m_scene = scene;
    m_openAction = openAction;
    return true;
}

cNetNoticePopup* cNetNoticePopup::simplePopup(const char* file, const char* scene, int openAction) {
    cNetNoticePopup* popup = new cNetNoticePopup;
    if (!popup->initWith(file, scene, openAction)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CCMessageZqPopupEx* CCMessageZqPopupEx::simplePopup(const char* file, const char* scene, int openAction) {
    CCMessageZqPopupEx* popup = new CCMessageZqPopupEx;
    if (!popup->initWith(file, scene, openAction)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CLownetworkZqPopupEx* CLownetworkZqPopupEx::simplePopup(const char* file, const char* scene, int openAction) {
    CLownetworkZqPopupEx* popup = new CLownetworkZqPopupEx;
    if (!popup->initWith(file, scene, openAction)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cNetNoticePopup::setBehaviourFlags(bool inside, bool outside, bool backKey, bool modal) {
    m_flags[0] = inside;
    m_flags[1] = outside;
    m_flags[2] = backKey;
    m_flags[3] = modal;
}

void cNetNoticePopup::closePopup() {
    if (m_bClosed) return;
    // Set before the handler runs, so a handler that calls closePopup() again returns at once.
    m_bClosed = true;
    // The handler or the removal may drop the last outside reference; this one keeps the popup
    // alive until release().
    retain();
    if (m_onClose) m_onClose(this);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
