/*
 * Builds the network notices through one template, make, which each simplePopup calls with its own
 * class, and passes texts and behaviour flags on to the popup base. A factory returns either an
 * initialised, autoreleased popup or null, so callers test for null and do not delete the result.
 */
#include "cNetNoticePopup.h"

#include "ui/CCZqFont.h"

template <class T>
T* cNetNoticePopup::make(const char* file, const char* scene, int openAction, bool backColor) {
    if (!file || !scene || !*file || !*scene) return nullptr;
    T* popup = new T();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, static_cast<ePopupOpenActionType>(openAction))) {
        // The popup is not yet in the autorelease pool at this point, so a failed one has to be
        // deleted by hand.
        delete popup;
        return nullptr;
    }
    static_cast<cNetNoticePopup*>(popup)->m_scene = scene;
    popup->autorelease();
    return popup;
}

cNetNoticePopup* cNetNoticePopup::simplePopup(const char* file, const char* scene, int openAction, bool backColor) {
    return make<cNetNoticePopup>(file, scene, openAction, backColor);
}

CCMessageZqPopupEx* CCMessageZqPopupEx::simplePopup(const char* file, const char* scene, int openAction) {
    return make<CCMessageZqPopupEx>(file, scene, openAction, true);
}

// Built without the back colour, unlike the maintenance notice, and adjusted to its pivot only
// once it exists.
CLownetworkZqPopupEx* CLownetworkZqPopupEx::simplePopup(const char* file, const char* scene, int openAction) {
    CLownetworkZqPopupEx* popup = make<CLownetworkZqPopupEx>(file, scene, openAction, false);
    if (popup) popup->adjustUINodeToPivot(true);
    return popup;
}

void cNetNoticePopup::setTitle(const std::string& text) {
    m_title = text;
    if (CCZqFont* label = getControlAsCCZqFont("<text>notice1")) label->setText(text.c_str());
}

void cNetNoticePopup::setBody(const std::string& text) {
    m_body = text;
    if (CCZqFont* label = getControlAsCCZqFont("<text>notice2")) label->setText(text.c_str());
}

void cNetNoticePopup::setBehaviourFlags(bool inside, bool outside, bool backKey, bool modal) {
    enableAutoCloseByTouch(inside, outside);
    setIsKeypad_closePopupEnabled(backKey);
    preventTouchOutside(modal);
}
