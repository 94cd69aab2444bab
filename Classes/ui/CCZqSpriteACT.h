#pragma once
// The match's effect sprite: a sprite-animation node whose file is looked up first among the
// preloaded sprites and then in the folder of the room's map ("m<kind>/"). It plays once or
// loops, counts the ends of its animation, can hand over to a chained next sprite (which takes
// its parent, z-order and tag) and, when volatile, removes itself at its end.
#include <string>
#include <utility>
#include <vector>

#include "CCZqSprite.h"

class CCZqLayer;
class CCZqFont;
class CCZqMenuItemSprite;
class CCZqScrollLayer;

namespace engine {
class FiniteTimeAction;
}

class CCZqSpriteACT : public CCZqSprite {
public:
    static constexpr int kUILayerTag = 100;

    // Autoreleased, action-end flag clear, loop counter -1; null when the file, the scene or
    // the multi-scene cannot be opened.
    static CCZqSpriteACT* spriteWithFile(const char* file);
    static CCZqSpriteACT* spriteSceneWithFile(const char* file, int scene);
    static CCZqSpriteACT* spriteSceneWithFile(const char* file, const char* scene);
    static CCZqSpriteACT* spriteMultiSceneWithFile(const char* file, int multiScene);
    static CCZqSpriteACT* spriteMultiSceneWithFile(const char* file, const char* multiScene);
    // The multi-scene with the UI layer of the multi-scene name + "_layer" as child tag 100.
    static CCZqSpriteACT* spriteUILayerMultiSceneWithFile(const char* file, const char* multiScene);

    bool initWithFileByMap(const char* file);
    // The preloaded name of the file (an empty registered name: the file itself), else the map
    // variant of it.
    static std::string GetFileNameByPreLoad(const char* file);
    // For room map kinds 0..17 the file name moved into "m<kind>/" (kind 3 uses 0) when that
    // file is on the search path; otherwise the path unchanged.
    static std::string GetFileNameByMap(const char* file);
    const std::string& getResolvedFileName() const { return m_fileName; }

    // Controls of the attached UI layer; null for a missing layer, control or another type.
    engine::Node* getControl(const char* name) const;
    CCZqLayer* getControlAsCCZqLayer(const char* name) const;
    CCZqSprite* getControlAsCCZqSprite(const char* name) const;
    CCZqFont* getControlAsCCZqFont(const char* name) const;
    CCZqMenuItemSprite* getControlAsCCZqMenuItemSprite(const char* name) const;
    CCZqScrollLayer* getControlAsCCZqScrollLayer(const char* name) const;

    virtual bool getVolatilize() const { return m_volatile; }
    virtual void setVolatilize(bool on) { m_volatile = on; }

    void playAnimationVisible();
    // The mode is the sprite's play mode: true loops (and skips the base's end handling).
    void playAnimationVisible(bool volatileFlag, bool mode);
    void timeToSayGoodbye(float seconds);
    void callbackSayGoodbye(float dt);

    // Chains next to play when this one ends; slot (may be null) receives it at the hand-over.
    void addNextSpr(CCZqSpriteACT* next, CCZqSpriteACT** slot, int value);
    CCZqSpriteACT* getNextSpr() const { return m_next; }
    // Drops the chained sprite (it is removed when it still waits here).
    void removeNextSpr();
    int getNextSprValue() const { return m_chainValue; }
    void setHandOverPosition(bool on) { m_handOverPosition = on; }
    bool getHandOverPosition() const { return m_handOverPosition; }

    void setAction(engine::FiniteTimeAction* action);
    void setAction(const std::vector<engine::FiniteTimeAction*>& actions);
    bool getActionEnd() const { return m_actionEnd; }
    void initAct() { m_actionEnd = false; }
    int getAniLoopCount() const { return m_loopCount; }
    void initAni() { m_loopCount = -1; }

    void addPositionX(float dx) { setPosition(getPosition() + engine::Vec2(dx, 0)); }
    void addPositionY(float dy) { setPosition(getPosition() + engine::Vec2(0, dy)); }
    void addPositionX(const engine::Vec2& d) { setPosition(getPosition() + d); }

    bool isFrontEffect() { return hasMultiSceneScript("FRONT_EFFECT"); }
    bool isBackEffect() { return hasMultiSceneScript("BACK_EFFECT"); }
    bool isBlockEffect() { return hasMultiSceneScript("BLOCK_EFFECT"); }

    void SetTrackSceneChangeScene(int track, int scene);
    void deleteTrackChangeScene(int track);
    void drawingSceneTrackCallback(engine::Node* sender, void* desc);
    void drawingSceneCallback(engine::Node* sender, void* desc) { (void)sender, (void)desc; }

    // Paints a track in a player's three colours, alpha 255; false without such a track.
    bool setTrackColor(const char* track, int colour);

    // The rectangle stored as script data of a track of a multi-scene; empty when absent.
    static engine::Rect getTrigerRectFromScriptTrack(const char* file, const char* multiScene, const char* track);
    static engine::Rect getTrigerRectFromScriptTrack(const char* file, const char* multiScene, int track);
    static float getAniLengthZqUILayer(const char* file, const char* multiScene);
    static CCZqSpriteACT* addZorderTag(CCZqSpriteACT* sprite) { return sprite; }

    // Scene-name slots the state machine's builders fill.
    void setSceneNameSlot(const std::string& name) { m_sceneName = name; }
    const std::string& getSceneNameSlot() const { return m_sceneName; }
    void setMultiSceneNameSlot(const std::string& name) { m_multiSceneName = name; }
    const std::string& getMultiSceneNameSlot() const { return m_multiSceneName; }

    // The end of the animation (the base's play-end callback, and the per-frame target).
    void OnAniEnd(engine::Node* sender);
    template <class T, class U>
    void setFrameTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_frameTarget = target && fn ? engine::Callback<engine::Node*>(target, fn) : engine::Callback<engine::Node*>();
    }

    void update(float dt) override;

protected:
    CCZqSpriteACT() = default;
    static CCZqSpriteACT* make(const char* file);
    bool hasMultiSceneScript(const char* name);
    void onActionEnd() { m_actionEnd = true; }

    int m_loopCount = -1;
    std::string m_fileName, m_sceneName, m_multiSceneName;
    bool m_actionEnd = false;
    CCZqSpriteACT* m_next = nullptr;  // a child while it waits
    CCZqSpriteACT** m_callerSlot = nullptr;
    int m_chainValue = 0;
    uint8_t m_savedMode = 0;
    bool m_handOverPosition = false;
    bool m_volatile = false;
    engine::Callback<engine::Node*> m_frameTarget;
    std::vector<std::pair<int, int>> m_trackScenes;  // (track, scene)
};
