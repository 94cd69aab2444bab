#pragma once
// The popup most screens derive from: a popup with a kind (plain, effect, scene), a scale for
// in-game use, open-start and open-finish callbacks around its own open animations, a scene
// background hidden while a scene popup is open, a back-key callback and a back key that only
// the topmost of several open popups answers; the extended controls, the layout mix-in and
// commands routed to script functions.
#include <functional>
#include <string>

#include "CCZqPopup.h"
#include "CCZqSprite.h"
#include "CLuaCommandEx.h"
#include "Interface_customBackground.h"
#include "engine/Callback.h"

class CCZqFontEx;
class CCScrollText;
class CCZqMenuItemSpriteEx;
class CCZqScrollLayerEx;
class CCZqTextFieldEx;
class cImgNumber;

enum enTYPE_CCZQPOPUPEX {
    type_CCZqPopupEx_Default_Poppup = 0,
    type_CCZqPopupEx_Effect_Popup = 1,
    type_CCZqPopupEx_Scene_Popup = 2,
};

class CCZqPopupEx : public CCZqPopup, public CLuaCommandEx, public Interface_customBackground {
public:
    using BackKeyCallback = engine::Callback<>;
    static constexpr int kOpenActionTag = 61423;

    static CCZqPopupEx* simplePopup(const char* file, const char* scene, bool backColor,
                                    ePopupOpenActionType openType = kPopupOpenActionType_Default);
    // The file name goes through the preload manager first.
    static CCZqPopupEx* simplePopupForIngame(const char* file, const char* scene, bool backColor,
                                             ePopupOpenActionType openType = kPopupOpenActionType_Default);
    using CCZqPopup::initWithMultiSceneOfFile;
    bool initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                  ePopupOpenActionType openType) override;
    bool initWithMultiSceneOfFileForIngame(const char* file, const char* scene, bool backColor,
                                           ePopupOpenActionType openType);
    ~CCZqPopupEx() override;

    virtual enTYPE_CCZQPOPUPEX getTypePopupEx() const { return m_typePopupEx; }
    virtual void setTypePopupEx(enTYPE_CCZQPOPUPEX type) { m_typePopupEx = type; }
    // A popup kept open when its scene closes the popups it holds (a scene change's clean-up).
    void setKeepOpen(bool keep) { m_keepOpen = keep; }
    bool getKeepOpen() const { return m_keepOpen; }
    virtual float getPopupScaleValue() const { return m_popupScale; }
    virtual void setPopupScaleValue(float scale) { m_popupScale = scale; }
    using CLuaCommandEx::setLuaCommandTarget;
    void setLuaCommandTarget(const std::string& name) override;
    template <class T, class U>
    void setCommandClickBackKey(T* target, void (U::*fn)()) {
        m_backKeyTarget = target && fn ? BackKeyCallback(target, fn) : BackKeyCallback();
    }
    void OnLuaCommandTarget() override;
    void OnCommand(engine::Node* node, void* name) { CLuaCommandEx::OnCommand(node, name); }

    template <class T, class U>
    void setOnOpenStartPopupTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_openStartTarget = target ? NodeCallback(target, fn) : NodeCallback();
    }
    template <class T, class U>
    void setOnOpenFinishPopupTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_openFinishTarget = target ? NodeCallback(target, fn) : NodeCallback();
    }
    void OnOpenStart();
    void OnOpenFinish();
    bool isPlayingOpenAction() const;

    // The current scene's background: hidden (given the popup) and shown again. Start-up sets both.
    static void setInvisibleSceneBGTarget(std::function<void(engine::Node*)> fn) { m_invisibleSceneBGFunc = std::move(fn); }
    static void setVisibleSceneBGTarget(std::function<void()> fn) { m_visibleSceneBGFunc = std::move(fn); }
    void invisibleSceneBG();
    void visibleSceneBG();

    template <class T, class U>
    void playEndTarget(T* target, void (U::*fn)(engine::Node*));
    bool setPopupTitleEffect();
    // Removes the popup from its parent once the delay has passed.
    void timeToSayGoodbye(float seconds);
    bool getTimeSayGoodByeEnabled() const;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void closePopup(engine::Action* action) override;
    engine::Action* createPopupOpenAction() override;
    engine::Node* createDefaultControl(ControlProperty* property) override;
    void onCommandHandler(engine::Ref* sender, const char* name, XTrackData* handlerTrack, bool& handled) override;
    void onCommandScript(engine::Ref* sender, const char* name, XTrackData* track, bool& handled) override;
    CCZqMenuItemSpriteEx* createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track);

    CCZqFontEx* getControlAsCCZqFontEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;
    CCScrollText* getControlAsScrollText(const char* name) const;
    CCZqTextFieldEx* getControlAsCCZqTextFieldEx(const char* name) const;
    CCZqScrollLayerEx* getControlAsCCZqScrollLayerEx(const char* name) const;
    CCZqMenuItemSpriteEx* getControlAsCCZqMenuItemSpriteEx(const char* name) const;

    // Whether another open popup among this one's siblings answers the back key first: one with
    // keypad close on above it, or level with it and of stronger (lower) touch priority.
    static bool isOutrankedForBackKey(CCZqPopup* popup);

    static std::function<void(engine::Node*)> m_invisibleSceneBGFunc;
    static std::function<void()> m_visibleSceneBGFunc;

protected:
    CCZqPopupEx();
    void callbackSayGoodbye(float dt);

    enTYPE_CCZQPOPUPEX m_typePopupEx = type_CCZqPopupEx_Default_Poppup;
    bool m_keepOpen = false;
    float m_popupScale = 1.0f;
    NodeCallback m_openStartTarget;
    NodeCallback m_openFinishTarget;
    BackKeyCallback m_backKeyTarget;
    bool m_sceneBGHidden = false;
};

template <class T, class U>
void CCZqPopupEx::playEndTarget(T* target, void (U::*fn)(engine::Node*)) {
    if (m_mainSprite) m_mainSprite->playEndTarget(target, fn);
}
