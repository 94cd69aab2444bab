#pragma once
// A skeleton with its animation state: what the skeletal node owns and drives each frame. It
// shares the SkeletonData (never owns it) and draws through a DrawSink, not through GL.
#include <memory>
#include <string>

#include "engine/Types.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"

namespace skel {

class SkeletonAnimation {
public:
    explicit SkeletonAnimation(const SkeletonData* data);

    Skeleton& skeleton() { return m_skeleton; }
    AnimationState& state() { return m_state; }
    AnimationStateData& stateData() { return m_stateData; }
    const SkeletonData* data() const { return m_skeleton.data(); }

    // Advances the state by dt × time scale, poses the skeleton and updates its world transform.
    void update(float dt);
    void draw(const engine::Mat4& transform, DrawSink& sink) const;

    // animations
    TrackEntry* setAnimation(int track, const std::string& name, bool loop) { return m_state.setAnimation(track, name, loop); }
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay) {
        return m_state.addAnimation(track, name, loop, delay);
    }
    TrackEntry* setEmptyAnimation(int track, float mix) { return m_state.setEmptyAnimation(track, mix); }
    void setEmptyAnimations(float mix) { m_state.setEmptyAnimations(mix); }
    TrackEntry* addEmptyAnimation(int track, float mix, float delay) { return m_state.addEmptyAnimation(track, mix, delay); }
    TrackEntry* getCurrent(int track = 0) const { return m_state.getCurrent(track); }
    void clearTracks() { m_state.clearTracks(); }
    void clearTrack(int track = 0) { m_state.clearTrack(track); }
    bool setMix(const std::string& from, const std::string& to, float duration) {
        return m_stateData.setMix(from, to, duration);
    }
    const Animation* findAnimation(const std::string& name) const { return data()->findAnimation(name); }
    int getAnimationCount() const { return static_cast<int>(data()->animations.size()); }
    const Animation* getAnimation(int index) const;  // null out of range

    bool setSkin(const std::string& name);
    void setTimeScale(float s) { m_timeScale = s; }
    float getTimeScale() const { return m_timeScale; }
    void setDebugSlotsEnabled(bool on) { m_debugSlots = on; }
    bool getDebugSlotsEnabled() const { return m_debugSlots; }
    void setDebugBonesEnabled(bool on) { m_debugBones = on; }
    bool getDebugBonesEnabled() const { return m_debugBones; }
    void setListener(Listener l) { m_state.setListener(std::move(l)); }

    // colour and opacity (0-255), multiplied into every vertex
    void setColor(uint8_t r, uint8_t g, uint8_t b);
    void setOpacity(uint8_t a);

    // The posed attachments' box in skeleton space; the zero rect when nothing shows.
    engine::Rect getBoundingBox() const;

private:
    Skeleton m_skeleton;
    AnimationStateData m_stateData;
    AnimationState m_state;
    float m_timeScale = 1;
    bool m_debugSlots = false, m_debugBones = false;
};

}  // namespace skel
