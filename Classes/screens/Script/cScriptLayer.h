#pragma once
// The layer tutorial and guide scripts present themselves on: a guide balloon whose text the
// script system types out, an iris mask that darkens the screen but for one control, mask
// messages over such a hole, sprite animations, UI animation popups, skip buttons and a touch
// filter that lets the player touch only what a mask message allows. The match scene keeps one
// for the tutorial match; the script system makes the out-of-game one, which alone shows its
// dim background under the balloon. While it is in a scene it sets the script system's
// "layer active" mark.
#include <map>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqNode.h"

class CCZqResizablePopupEx;
class CCZqPopupEx;
namespace engine {
class LayerColor;
}

class cScriptLayer : public CCZqLayer {
public:
    // Child tags and z-orders of the layer; instant-popup tags of the current scene.
    static constexpr int kTagMask = 1914;           // z 1
    static constexpr int kTagMaskMessage = 1915;    // z 2
    static constexpr int kTagGuide = 1916;          // z 3
    static constexpr int kTagSkipButton = 1918;     // z 4
    static constexpr int kTagAnimationBase = 1919;  // + n, z 0
    static constexpr int kTagUIAnimation = 376;
    static constexpr int kTagMadeSkipButton = 377;
    static constexpr int kTagUIAnimationBase = 1914;  // + n
    static constexpr const char* kGuideFile = "spr/SinglePlay.zqspr";
    static constexpr const char* kIrisFile = "spr/GameTutoIris.zqspr";
    static constexpr float kGuideFade = 0.25f;
    static constexpr uint8_t kDimAlpha = 180;

    static cScriptLayer* node();
    static cScriptLayer* createScriptLayer() { return node(); }
    static cScriptLayer* create() { return node(); }
    bool init() override;
    bool initScriptLayer() { return true; }
    ~cScriptLayer() override;

    virtual CCZqResizablePopupEx* getUIResizable() const { return m_guide; }
    virtual void setUIResizable(CCZqResizablePopupEx* guide) { m_guide = guide; }

    // ---- the guide balloon ----
    void StartMessage(const char* scene);
    CCZqResizablePopupEx* createGuide(const char* file, const char* scene);
    void SetMessage(const char* text, bool done);
    void EndMessage();
    void OnCommand(engine::Node* sender, void* name);

    // ---- the iris mask and mask messages ----
    void MaskEffect(const char* scene, const char* control, engine::Vec2 offset, bool closeOnTouch,
                    float duration);
    void StopMask();
    void MaskMessage(const char* scene, const char* control, const char* text, float duration);
    void EndMaskMessageAction();
    void MaskTimeMessage(const char* scene, const char* control, const char* text, float duration,
                         float time);
    void RemoveMaskMessage();
    bool getMaskRemoved() const { return m_maskRemoved; }

    // ---- animations, UI animations and skip buttons ----
    void LoadAnimation(const char* file);
    bool PlayAnimation(const char* file, const char* scene, bool loop, engine::Vec2 position, int n);
    void StopAnimaiton(int n);
    void UIAnimationWithTag(int tag, const char* file, const char* scene, engine::Vec2 position,
                            bool passThrough, bool flag);
    void UIAnimation(const char* file, const char* scene, engine::Vec2 position, bool passThrough) {
        UIAnimationWithTag(kTagUIAnimation, file, scene, position, passThrough, false);
    }
    void UIAnimationWithNum(int n, const char* file, const char* scene, engine::Vec2 position,
                            bool passThrough, bool flag) {
        UIAnimationWithTag(kTagUIAnimationBase + n, file, scene, position, passThrough, flag);
    }
    void StopUIAnimationWithTag(int tag);
    void StopUIAnimation() { StopUIAnimationWithTag(kTagUIAnimation); }
    void StopUIAnimationWithNum(int n) { StopUIAnimationWithTag(kTagUIAnimationBase + n); }
    void UIAnimationSetText(int n, const char* control, const char* key);
    void OnScriptCommand(engine::Node* sender, void* name);
    engine::Node* ShowSkipBtn();
    template <class T, class U>
    engine::Node* ShowCustomSkipBtn(const char* file, const char* scene, T* target,
                                    void (U::*fn)(engine::Node*, void*));
    void SkipButtonMake(const char* scene);
    void SkipButtonShow(bool show);
    void HideSkipBtn();
    void removeNodeFromParentAndCleanup(engine::Node* node, void* flag);


    // ---- the engine's hooks ----
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    cScriptLayer() = default;
    void maskTimerTick(float dt);
    CCZqPopupEx* maskMessage() const;
    // A skip popup made from file and scene, its commands to OnScriptCommand, added as child
    // 1918; null when the file or scene is missing.
    CCZqPopupX* addSkipPopup(const char* file, const char* scene);
    // The child 1918 when it is a popup.
    engine::Node* lastSkipPopup() const;

    CCZqResizablePopupEx* m_guide = nullptr;
    bool m_maskAnimating = false;
    bool m_maskRemoved = false;
    bool m_maskTimer = false;
    engine::LayerColor* m_dim = nullptr;
    std::map<std::string, CCZqResizablePopupEx*> m_guideCache;  // each retained
};

template <class T, class U>
engine::Node* cScriptLayer::ShowCustomSkipBtn(const char* file, const char* scene, T* target,
                                              void (U::*fn)(engine::Node*, void*)) {
    if (engine::Node* shown = lastSkipPopup()) return shown;
    CCZqPopupX* popup = addSkipPopup(file, scene);
    if (popup) popup->setCommandTarget(target, fn);
    return popup;
}
