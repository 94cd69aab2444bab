#pragma once
// The popup most screens derive from: a popup with a kind (plain, effect, scene), a scale for
// in-game use, a back-key callback and a back key that only the topmost of several open popups
// answers. (Scripted command targets, custom backgrounds and the extended open actions come
// with the extended bases' own work.)
#include "RenderBridge/CCZqPopup.h"
#include "engine/Callback.h"

enum enTYPE_CCZQPOPUPEX {
    type_CCZqPopupEx_Default_Poppup = 0,
    type_CCZqPopupEx_Effect_Popup = 1,
    type_CCZqPopupEx_Scene_Popup = 2,
};

class CCZqPopupEx : public CCZqPopup {
public:
    using BackKeyCallback = engine::Callback<>;

    static CCZqPopupEx* simplePopup(const char* file, const char* scene, bool backColor,
                                    ePopupOpenActionType openType = kPopupOpenActionType_Default);

    virtual enTYPE_CCZQPOPUPEX getTypePopupEx() const { return m_typePopupEx; }
    virtual void setTypePopupEx(enTYPE_CCZQPOPUPEX type) { m_typePopupEx = type; }
    virtual float getPopupScaleValue() const { return m_popupScale; }
    virtual void setPopupScaleValue(float scale) { m_popupScale = scale; }
    template <class T, class U>
    void setCommandClickBackKey(T* target, void (U::*fn)()) {
        m_backKeyTarget = target && fn ? BackKeyCallback(target, fn) : BackKeyCallback();
    }

    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Whether another open popup among this one's siblings answers the back key first: one with
    // keypad close on above it, or level with it and of stronger (lower) touch priority.
    static bool isOutrankedForBackKey(CCZqPopup* popup);

protected:
    CCZqPopupEx();

    enTYPE_CCZQPOPUPEX m_typePopupEx = type_CCZqPopupEx_Default_Poppup;
    float m_popupScale = 1.0f;
    BackKeyCallback m_backKeyTarget;
};
