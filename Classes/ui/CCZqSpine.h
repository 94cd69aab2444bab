#pragma once
// A skeletal animation inside the node tree. The skeletal data comes from a pack file loaded
// once and shared through the render library's resource manager; the node owns one skeleton
// with its animation state over that data and holds one share of it while the skeleton lives.
// The node keeps its own clock (scaled by its speed) next to the skeleton's, which advances at
// real time; it can be clipped to a rect of its parent's space and moved by a linked sprite
// track (CCZqSprite's skeletal links).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CCZqNode.h"
#include "ZqString.h"
#include "skeleton/SkeletonAnimation.h"

class XMSceneData;
class ZqSpineData;

struct spMixAni {
    std::string from;
    std::string to;
    float time = 0;
};

class CCZqSpine : public CCZqNode {
public:
    using TrackListener = std::function<void(CCZqSpine*, skel::TrackEntry*)>;
    using EventListener = std::function<void(CCZqSpine*, skel::TrackEntry*, const skel::Event*)>;

    // The default mix between any two animations, in seconds.
    static constexpr float kDefaultMixDuration = 0.15f;
    // The first advance after loading, so that the first pose is applied.
    static constexpr float kFirstAdvance = 0.0015f;

    // ---- creation ----
    // From a JSON descriptor: "spine_pack", "start_index", "start_loop", "clipping", "mix_ani".
    static CCZqSpine* spineWithPackFileFromJson(const char* json, const engine::Vec2& position,
                                                XMSceneData* multiScene);
    static CCZqSpine* spineWithPackFile(const char* pack, const engine::Rect& clip, int animation, bool play,
                                        bool loop, const std::vector<spMixAni>& mixes);
    bool initWithPackFile(const char* pack, const engine::Rect& clip, int animation, bool play, bool loop,
                          const std::vector<spMixAni>& mixes);
    // The shared data of a pack, one share for the caller; null when it cannot be loaded.
    static ZqSpineData* Spine(const char* pack);
    ~CCZqSpine() override;

    // ---- state ----
    virtual skel::SkeletonAnimation* getSpineSkeleton() { return m_skeleton.get(); }
    virtual void setSpineSkeleton(skel::SkeletonAnimation* skeleton);
    virtual ZqSpineData* getSpineData() { return m_spineData; }
    virtual int getAnimationNo() { return m_animationNo; }
    virtual skel::TrackEntry* getCurrentTrack() { return m_currentTrack; }
    virtual float getAniSpeed() { return m_speed; }
    virtual void setAniSpeed(float speed) { m_speed = speed; }
    virtual float getCurrentTime() { return m_currentTime; }
    virtual float getPreviousTime() { return m_previousTime; }
    virtual float getRepeatCount() { return m_repeatCount; }
    virtual void setRepeatCount(float repeat) { m_repeatCount = repeat; }
    virtual bool getPlayingAnimation() { return m_playing; }
    virtual bool getRunningScheduler() { return m_schedulerRunning; }
    virtual bool getAniPlayLoop() { return m_playLoop; }
    virtual void setAniPlayLoop(bool loop) { m_playLoop = loop; }
    virtual float getMixDuration() { return m_mixDuration; }
    virtual void setMixDuration(float mix) { m_mixDuration = mix; }
    virtual bool getPauseOnEnd() { return m_pauseOnEnd; }
    virtual engine::Vec2 getNativeOffset() { return m_nativeOffset; }
    virtual void setNativeOffset(const engine::Vec2& offset) { m_nativeOffset = offset; }
    virtual engine::Vec2 getNativeScale() { return m_nativeScale; }
    virtual void setNativeScale(const engine::Vec2& scale) { m_nativeScale = scale; }
    void setPauseOnEnd(bool pause) { m_pauseOnEnd = pause; }
    const engine::Rect& getClippingRect() const { return m_clippingRect; }
    void setClippingRect(const engine::Rect& rect) { m_clippingRect = rect; }

    // ---- listeners: the skeleton's track events go to these, then to the stored functions ----
    virtual void OnStartListener(skel::TrackEntry* entry);
    virtual void OnInterruptListener(skel::TrackEntry* entry);
    virtual void OnEndListener(skel::TrackEntry* entry);
    virtual void OnDisposeListener(skel::TrackEntry* entry);
    virtual void OnCompleteListener(skel::TrackEntry* entry);
    virtual void OnEventListener(skel::TrackEntry* entry, const skel::Event* event);
    void setStartListener(TrackListener fn) { m_startListener = std::move(fn); }
    void setInterruptListener(TrackListener fn) { m_interruptListener = std::move(fn); }
    void setEndListener(TrackListener fn) { m_endListener = std::move(fn); }
    void setDisposeListener(TrackListener fn) { m_disposeListener = std::move(fn); }
    void setCompleteListener(TrackListener fn) { m_completeListener = std::move(fn); }
    void setEventListener(EventListener fn) { m_eventListener = std::move(fn); }

    // ---- animations (false, null or 0 without a skeleton) ----
    skel::TrackEntry* setAnimation(int n, bool play, bool loop);
    // An empty name means the current animation.
    skel::TrackEntry* setAnimation(const char* name, bool play, bool loop);
    skel::TrackEntry* addAnimation(int track, const char* name, bool loop, float delay);
    skel::TrackEntry* setEmptyAnimation(int track, float mix);
    // A negative mix uses the mix duration.
    void setEmptyAnimations(float mix);
    skel::TrackEntry* addEmptyAnimation(int track, float mix, float delay);
    skel::TrackEntry* getCurrent(int track = 0);
    void clearTracks();
    void clearTrack(int track = 0);
    bool setSkin(const char* name);
    void setTimeScale(float scale);
    float getTimeScale();
    void setDebugSlotsEnabled(bool on);
    bool getDebugSlotsEnabled();
    void setDebugBonesEnabled(bool on);
    bool getDebugBonesEnabled();
    void setDefaultMixAnimation();
    bool setMixAnimation(const std::vector<spMixAni>& mixes);

    // n < 0: the current animation.
    const skel::Animation* getAnimation(int n);
    const skel::Animation* getAnimation(const char* name);
    int getAnimationNo(const char* name);
    const char* getAnimationName(int n);
    int getAnimationCount();
    bool isValidAnimation(int n);
    // Seconds, times the repeat count unless raw.
    float getAnimationLength(int n, bool raw);
    float getAnimationLength(const char* name, bool raw);
    // The current animation's raw duration.
    float aniGetLength() { return getAnimationLength(-1, true); }

    // ---- play ----
    void playAnimation();
    void pauseAnimation() { m_playing = false; }
    void resumeAnimation() { m_playing = true; }
    void stopAnimation();
    bool aniIsPlaying() const { return m_schedulerRunning && m_playing; }
    bool aniIsPaused() const { return m_schedulerRunning && !m_playing; }
    bool runScheduler();
    bool stopScheduler();
    void aniSetProgressRatio(float ratio);
    float aniGetProgressRatio();

    // ---- bounds ----
    bool aniGetBoundingRect(engine::Rect* out, bool native);
    bool getBoundingRect(int n, float time, bool native, engine::Rect* out);
    void adjustContentWithBound(const engine::Rect& rect, const engine::Vec2& anchor);
    bool aniMakeContentToPivot();
    bool aniMakeContentToCenter();
    bool makeContentToPivot(float time);
    bool makeContentToCenter(float time);
    engine::Rect getBoundingBox() const override;

    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // From a linked sprite track: the library's 2-D matrix (m6, m7 the translation) and colour.
    void updateSpineLink(const ZqMatrix3& m, const ZqColorB& color);

    // Stored only.
    void setBlendOption(unsigned src, unsigned dst) {
        m_blendSrc = src;
        m_blendDst = dst;
    }
    void setTexEnvType(int type, const ZqColorB& color) {
        m_texEnvType = type;
        m_texEnvColor = color;
    }

    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    CCZqSpine() = default;
    void connectListener();
    void drawSkeleton(const engine::Mat4& transform);

    std::unique_ptr<skel::SkeletonAnimation> m_skeleton;
    ZqSpineData* m_spineData = nullptr;  // one share
    int m_animationNo = -1;
    skel::TrackEntry* m_currentTrack = nullptr;
    float m_speed = 1.0f;
    float m_currentTime = 0, m_previousTime = 0;
    float m_repeatCount = 1.0f;
    bool m_playing = false, m_schedulerRunning = false, m_playLoop = false;
    float m_mixDuration = kDefaultMixDuration;
    bool m_pauseOnEnd = true;
    engine::Vec2 m_nativeOffset{0, 0};
    engine::Vec2 m_nativeScale{1, 1};
    engine::Rect m_clippingRect;
    engine::Mat4 m_linkMatrix;
    engine::CustomCommand m_scissorOn, m_scissorOff;
    ZqString m_skeletonFileName, m_atlasFileName;
    unsigned m_blendSrc = 0, m_blendDst = 0;
    int m_texEnvType = 0;
    ZqColorB m_texEnvColor;
    TrackListener m_startListener, m_interruptListener, m_endListener, m_disposeListener, m_completeListener;
    EventListener m_eventListener;
};
