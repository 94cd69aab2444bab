#pragma once
// Plays animations on tracks: each track has a current entry, a queue of entries that follow it
// and the entries it is still mixing out. Higher tracks pose over lower ones. Listeners hear
// start, interrupt, end, dispose, complete and keyed events; they run after the state has
// changed, so a listener may set or clear animations itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skeleton/Animation.h"

namespace skel {

class Skeleton;
class SkeletonData;
class AnimationState;
class TrackEntry;
struct Pose;

enum class EventType { Start, Interrupt, End, Dispose, Complete, Event };

using Listener = std::function<void(AnimationState&, EventType, TrackEntry*, const Event*)>;

// Mix durations between pairs of animations.
class AnimationStateData {
public:
    explicit AnimationStateData(const SkeletonData* data) : m_data(data) {}
    const SkeletonData* skeletonData() const { return m_data; }

    // false when either name is unknown
    bool setMix(const std::string& from, const std::string& to, float duration);
    void setMix(const Animation* from, const Animation* to, float duration);
    float getMix(const Animation* from, const Animation* to) const;
    float defaultMix = 0;

private:
    const SkeletonData* m_data;
    std::map<std::pair<const Animation*, const Animation*>, float> m_mixes;
};

class TrackEntry {
public:
    int getTrackIndex() const { return trackIndex; }
    const Animation* getAnimation() const { return animation; }
    bool getLoop() const { return loop; }
    float getDelay() const { return delay; }
    float getTrackTime() const { return trackTime; }
    // Time inside the animation: wrapped when looping, held at the end otherwise.
    float getAnimationTime() const;
    float getMixTime() const { return mixTime; }
    float getMixDuration() const { return mixDuration; }
    TrackEntry* getMixingFrom() const { return mixingFrom; }
    TrackEntry* getNext() const { return next; }
    bool isEmptyAnimation() const;

    float timeScale = 1;
    Listener listener;
    void* userData = nullptr;

private:
    friend class AnimationState;
    int trackIndex = 0;
    const Animation* animation = nullptr;
    bool loop = false;
    float delay = 0;          // current entry: seconds before it plays; queued: predecessor's track time
    float trackTime = 0;
    float trackLast = -1;     // track time at the last apply; -1 fires the keys at 0
    float mixTime = 0, mixDuration = 0;
    TrackEntry* mixingFrom = nullptr;
    TrackEntry* next = nullptr;
    bool ended = false;
};

class AnimationState {
public:
    enum { kMaxTracks = 64, kMaxMixChain = 8 };

    explicit AnimationState(AnimationStateData* data);
    // Frees every entry without calling listeners: their owners may be going away too.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData* data() const { return m_data; }

    // playing
    void update(float delta);
    // Poses the skeleton (setup pose, then each track over the last); fires keyed events and
    // completions. False when no track is playing.
    bool apply(Skeleton& skeleton);

    // tracks (null for an unknown animation or a track out of range)
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* setAnimation(int track, const Animation* animation, bool loop);
    // Queued after the last entry of the track; delay <= 0 counts back from the end of the one
    // before (less the mix).
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int track, const Animation* animation, bool loop, float delay);
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    TrackEntry* addEmptyAnimation(int track, float mixDuration, float delay);
    void setEmptyAnimations(float mixDuration);
    TrackEntry* getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();

    float timeScale = 1;
    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    struct Queued {
        EventType type;
        TrackEntry* entry;
        Event event;
    };

    TrackEntry* newEntry(int track, const Animation* animation, bool loop);
    TrackEntry* setCurrent(int track, const Animation* animation, bool loop, float mix);
    // mix < 0: the mix the data gives for the pair
    TrackEntry* queueEntry(int track, const Animation* animation, bool loop, float delay, float mix);
    bool validTrack(int track) const;
    void endChain(TrackEntry* entry, bool interrupt);
    void limitChain(TrackEntry* entry);
    void disposeQueue(TrackEntry* entry);
    void queue(EventType type, TrackEntry* entry, const Event* event = nullptr);
    void drain();
    void updateEntry(int track, TrackEntry* entry, float delta);
    void poseEntry(Skeleton& skeleton, TrackEntry* entry, const Pose& base, Pose& out);
    void fireCompletions(TrackEntry* entry);

    AnimationStateData* m_data;
    std::vector<TrackEntry*> m_tracks;
    std::vector<Queued> m_queue;
    std::vector<TrackEntry*> m_disposed;
    bool m_draining = false;
    Listener m_listener;
    Animation m_empty{"<empty>", 0};
};

}  // namespace skel
