#pragma once
// A UI layer whose controls follow the timeline of their multi-scene: the layer's clock
// advances every frame, each control is shown only inside its track's play window, sprite
// controls are set to the matching moment of their own animation, and top-level controls take
// their track's keyframe pose (position, scale, rotation, opacity). With move control on, a
// displacement the game gives such a control is kept on later frames.
#include <map>

#include "CCZqUILayer.h"

class CCZqAnimationUILayer : public CCZqUILayer {
public:
    static CCZqAnimationUILayer* simpleUI(const char* file, const char* scene, bool autoPlay);
    using CCZqUILayer::initWithMultiSceneOfFile;
    bool initWithMultiSceneOfFile(const char* file, const char* scene, bool autoPlay);
    ~CCZqAnimationUILayer() override;

    virtual void _onAniTimeUpdate();
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    engine::Node* adjustTrackAnimation(engine::Node* node, ControlProperty*) override { return node; }

    void runScheduler();
    void stopScheduler();
    void playAnimation();
    void pauseAnimation();
    void resumeAnimation();
    void stopAnimation();
    void aniSetCurrentTime(float t);
    float aniGetCurrentTime() const { return m_currentTime; }
    float aniGetLength() const;
    void aniSetPlayLoop(bool loop);
    bool aniGetPlayLoop() const { return m_playLoop; }
    void aniSetPauseOnEnd(bool pause);
    bool aniGetPauseOnEnd() const { return m_pauseOnEnd; }
    void setRepeatCount(float repeat) { m_repeatCount = repeat; }
    float getRepeatCount() const { return m_repeatCount; }
    bool isPlaying() const { return m_playing; }
    template <class T, class U>
    void playEndTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_playEndTarget = target ? NodeCallback(target, fn) : NodeCallback();
    }
    void playEndTarget(const NodeCallback& callback) { m_playEndTarget = callback; }
    void setEnableMoveCtrl(bool enabled) { m_enableMoveCtrl = enabled; }
    bool getEnableMoveCtrl() const { return m_enableMoveCtrl; }

    // The multi-scene time in ms that a layer time shows: ms mod P, a non-zero exact multiple
    // of P showing P (the last frame).
    static unsigned timelineMs(float seconds, unsigned playTime);

protected:
    CCZqAnimationUILayer() = default;
    template <class F>
    void forEachSprite(F&& f);

    float m_currentTime = 0;
    float m_lastUpdateTime = 0;
    float m_repeatCount = 1.0f;
    bool m_playing = false;
    bool m_scheduled = false;
    bool m_playLoop = false;
    bool m_pauseOnEnd = true;
    NodeCallback m_playEndTarget;
    bool m_enableMoveCtrl = false;
    std::map<int, engine::Vec2> m_movedPositions;
};
