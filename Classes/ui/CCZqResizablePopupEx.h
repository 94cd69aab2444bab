#pragma once
// The resizable popup that message boxes derive from: the extended controls (its lists stay
// plain scroll layers), the layout mix-in applied each time it enters the scene, text styles
// from the text table, a goodbye timer that clears its owner's pointer, a back-key callback
// and the sibling-aware back key of the extended popups.
#include "CCZqResizablePopup.h"
#include "Interface_customBackground.h"
#include "engine/Callback.h"

class CCZqFontEx;
class CCZqMenuItemSpriteEx;
class CCZqScrollLayerEx;
class CCZqTextFieldEx;

class CCZqResizablePopupEx : public CCZqResizablePopup, public Interface_customBackground {
public:
    using BackKeyCallback = engine::Callback<>;

    static CCZqResizablePopupEx* simplePopup(const char* file, const char* scene, bool backColor,
                                             ePopupOpenActionType openType = kPopupOpenActionType_Default);
    // The multi-scene of that index in the file; null when the file, the index or the build fails.
    static CCZqResizablePopupEx* simplePopup(const char* file, int multiSceneIndex, bool backColor,
                                             ePopupOpenActionType openType = kPopupOpenActionType_Default);
    ~CCZqResizablePopupEx() override;

    template <class T, class U>
    void setCommandClickBackKey(T* target, void (U::*fn)()) {
        m_backKeyTarget = target && fn ? BackKeyCallback(target, fn) : BackKeyCallback();
    }

    // Removes the popup (with clean-up) after the delay, first setting *ref to null when given.
    void timeToSayGoodbye(float seconds, engine::Node** ref);
    bool getTimeSayGoodByeEnabled() const { return m_goodbyeEnabled; }
    void changeTitleTextProperty(const char* styleKey);
    void changeBodyTextProperty(const char* styleKey);

    void onEnter() override;
    // Unlike the extended popup, the key goes on to others when keypad close is off.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    engine::Node* createDefaultControl(ControlProperty* property) override;
    CCZqMenuItemSpriteEx* createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track);

    CCZqFontEx* getControlAsCCZqFontEx(const char* name) const;
    CCZqTextFieldEx* getControlAsCCZqTextFieldEx(const char* name) const;
    CCZqScrollLayerEx* getControlAsCCZqScrollLayerEx(const char* name) const;
    CCZqMenuItemSpriteEx* getControlAsCCZqMenuItemSpriteEx(const char* name) const;

protected:
    CCZqResizablePopupEx() = default;
    void callbackSayGoodbye(float dt);

    engine::Node** m_goodbyeRef = nullptr;  // the owner's pointer to this popup
    bool m_goodbyeEnabled = false;
    BackKeyCallback m_backKeyTarget;
};
