/*
 * Holds the popup's settings in two layers: statics shared by all popups, and members where the
 * Default type or a UI state of -1 defers to the static. Opening settings are read in onEnter and
 * closing ones in closePopup, so they have to be made before those calls. Subclasses change the
 * animations by overriding the two create methods.
 */
#pragma once
// A UI layer that opens with an animation over a darkened backdrop, closes on its "ok" and
// "cancel" buttons, on the back key or on a tap inside or outside, can be dragged, and destroys
// itself when its close animation ends. While closing it ignores touches, keys and a second
// close; the on-close target runs at most once.
#include "CCZqUILayer.h"

namespace engine {
class Action;
class LayerColor;
class RenderTexture;
}  // namespace engine

// FullScreenPopup has no animation in CCZqPopup itself; CCZqPopupEx adds it. Default is looked up
// in s_defaultPopupOpenActionType, which must itself name a concrete type or no animation is made.
enum ePopupOpenActionType {
    kPopupOpenActionType_None = 0,
    kPopupOpenActionType_Default = 1,
    kPopupOpenActionType_VividScaleIn = 2,
    kPopupOpenActionType_VerticalScaleIn = 3,
    kPopupOpenActionType_HorizontalScaleIn = 4,
    kPopupOpenActionType_FadeIn = 5,
    kPopupOpenActionType_RotateIn = 6,
    kPopupOpenActionType_MoveUpIn = 7,
    kPopupOpenActionType_FullScreenPopup = 8,
};

enum ePopupCloseActionType {
    kPopupCloseActionType_None = 0,
    kPopupCloseActionType_Default = 1,
    kPopupCloseActionType_FadeScaleOut = 2,
    kPopupCloseActionType_VerticalScaleOut = 3,
    kPopupCloseActionType_HorizontalScaleOut = 4,
    kPopupCloseActionType_FadeOut = 5,
    kPopupCloseActionType_RotateOut = 6,
    kPopupCloseActionType_MoveDownOut = 7,
};

// Decides who else sees the key: Default consumes it only when the popup closes, StopDelegateClose
// consumes it even if the popup stays open, and NoneStopDelegateClose closes the popup and lets
// the key travel on.
enum eKeypadProcessType {
    kKeypadProcessTypeDefault = 0,
    kKeypadProcessTypeStopDelegateClose = 1,
    kKeypadProcessTypeNoneStopDelegateClose = 2,
};

class CCZqPopup : public CCZqUILayer {
public:
    static CCZqPopup* simplePopup(const char* file, const char* scene, bool backColor,
                                  ePopupOpenActionType openType = kPopupOpenActionType_Default);
    using CCZqUILayer::initWithMultiSceneOfFile;
    // The using line above keeps the base overloads visible, which this declaration would
    // otherwise hide; calling those directly skips the touch, keyboard and backdrop setup.
    virtual bool initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                          ePopupOpenActionType openType);
    virtual void closePopup(engine::Action* action);
    virtual engine::Action* createPopupOpenAction();
    virtual engine::Action* createPopupCloseAction();
    // Called only while no on-close target is set; a target replaces this hook rather than adding
    // to it.
    virtual void onClosePopup() {}
    ~CCZqPopup() override;

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void onCommand(engine::Ref* sender, const char* name) override;

    void enablePopupUI() { enableUI(true); }
    void disablePopupUI() { enableUI(false); }
    engine::LayerColor* getBackColorLayer() const { return m_layerColorBG; }
    engine::RenderTexture* createPopupCaptureImage(int width, int height);

    void setPopupUIState(int state) { m_popupUIState = state; }
    int getPopupUIState() const { return m_popupUIState; }
    void setIsKeypad_closePopupEnabled(bool enabled) { m_keypadClose = enabled; }
    bool getIsKeypad_closePopupEnabled() const { return m_keypadClose; }
    bool getIsClosingPopup() const { return m_closing; }
    void preventTouchOutside(bool prevent) { m_preventTouchOutside = prevent; }
    void enableMovingPopup(bool enabled) { m_movingEnabled = enabled; }
    void enableAutoCloseByTouch(bool inside, bool outside) {
        m_closeByTapInside = inside;
        m_closeByTapOutside = outside;
    }
    // fn may belong to a base class of the target's type; a null target clears the handler.
    template <class T, class U>
    void setOnClosePopupTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_onCloseTarget = target ? NodeCallback(target, fn) : NodeCallback();
    }
    void setPopupOpenActionType(int type) { m_openActionType = type; }
    int getPopupOpenActionType() const { return m_openActionType; }
    void setPopupCloseActionType(int type) { m_closeActionType = type; }
    int getPopupCloseActionType() const { return m_closeActionType; }

    static void setDefaultPopupOpenActionType(int type) { s_defaultPopupOpenActionType = type; }
    static void setDefaultPopupCloseActionType(int type) { s_defaultPopupCloseActionType = type; }
    // The constructor reads the type too: non-zero makes popups built later start with key closing
    // on, while existing ones keep their own flag. Set it before building popups.
    static void setIsKeypad_allPopupEnabled(bool enabled, int type) {
        s_bKeypad_allPopupEnabled = enabled;
        s_eKeypadProcessType = type;
    }
    static void setGlobalPopupUIState(int state) { s_GlobalPopupUIState = state; }
    static int getGlobalPopupUIState() { return s_GlobalPopupUIState; }

    static int s_defaultPopupOpenActionType;   // 2
    static int s_defaultPopupCloseActionType;  // 2
    static bool s_bKeypad_allPopupEnabled;     // false
    static int s_eKeypadProcessType;           // 0
    static int s_GlobalPopupUIState;           // 0

protected:
    CCZqPopup();
    bool isInsideUIRect(engine::Touch* touch) const;

    // Owned by the node tree as a child; null without a backdrop, so check it before use.
    engine::LayerColor* m_layerColorBG = nullptr;
    bool m_bMovingPosition = false;
    engine::Vec2 m_lastTouchPoint;
    // -1 while no drag is running.
    int m_lastTouchID = -1;
    // Side of the latest press, compared with the side of the release in onTouchEnded.
    bool m_bInsideTouchBegan = false;
    int m_popupUIState = -1;
    bool m_keypadClose = false;
    bool m_closing = false;
    bool m_preventTouchOutside = false;
    bool m_movingEnabled = false;
    bool m_closeByTapInside = false;
    bool m_closeByTapOutside = false;
    NodeCallback m_onCloseTarget;
    int m_openActionType = kPopupOpenActionType_Default;
    int m_closeActionType = kPopupCloseActionType_Default;
};
