#pragma once
// The resizable popup that message boxes derive from: a back-key callback and the sibling-aware
// back key of the extended popups. (Goodbye timers, text styles and custom backgrounds come with
// the extended bases' own work.)
#include "RenderBridge/CCZqResizablePopup.h"
#include "engine/Callback.h"

class CCZqResizablePopupEx : public CCZqResizablePopup {
public:
    using BackKeyCallback = engine::Callback<>;

    static CCZqResizablePopupEx* simplePopup(const char* file, const char* scene, bool backColor,
                                             ePopupOpenActionType openType = kPopupOpenActionType_Default);

    template <class T, class U>
    void setCommandClickBackKey(T* target, void (U::*fn)()) {
        m_backKeyTarget = target && fn ? BackKeyCallback(target, fn) : BackKeyCallback();
    }

    // Unlike the extended popup, the key goes on to others when keypad close is off.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CCZqResizablePopupEx() = default;

    BackKeyCallback m_backKeyTarget;
};
