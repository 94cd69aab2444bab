/*
 * Plays animations on numbered tracks, with queued followers and timed mixes between them. The
 * caller advances time with update(), then poses with apply(), which starts from the setup pose
 * and layers the tracks in index order. Each track holds its current entry, which links forward to
 * queued entries and back to those still mixing out. State changes are collected as events and
 * handed to listeners by drain(), which also frees disposed entries, so entry pointers must not be
 * used after their Dispose event has been drained.
 */
#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "skeleton/Skeleton.h"

namespace skel {

// The local values a track may change; poses of mixed entries blend as a whole.
struct Pose {
    struct BoneValues { float x, y, rotation, scaleX, scaleY; };
    std::vector<BoneValues> bones;
    std::vector<Color> colors;
    std::vector<const RegionAttachment*> attachments;

    // The pose is stored by index, so it fits only a skeleton with the same bones and slots in the
    // same order.
    void capture(Skeleton& s) {
        bones.clear(); colors.clear(); attachments.clear();
        for (const Bone& b : s.bones()) bones.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
        for (const Slot& sl : s.slots()) { colors.push_back(sl.color); attachments.push_back(sl.attachment); }
    }
    void write(Skeleton& s) const {
        for (size_t i = 0; i < bones.size(); ++i) {
            Bone& b = s.bones()[i];
            b.x = bones[i].x; b.y = bones[i].y; b.rotation = bones[i].rotation;
            b.scaleX = bones[i].scaleX; b.scaleY = bones[i].scaleY;
        }
        for (size_t i = 0; i < colors.size(); ++i) {
            s.slots()[i].color = colors[i];
            s.slots()[i].attachment = attachments[i];
        }
    }
};

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

float lerpAngle(float a, float b, float t) {
    // From 170 to -170 the difference is -340, which folds to 20, so halfway is 180 and not 0.
    float diff = std::fmod(b - a, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return a + diff * t;
}

// out = from blended towards to by t.
void blendPose(const Pose& from, const Pose& to, float t, Pose& out) {
    // Copying first gives out the right sizes; both poses must come from the same skeleton, as
    // from is indexed by the counts of to.
    out = to;
    for (size_t i = 0; i < to.bones.size(); ++i) {
        const auto& f = from.bones[i];
        const auto& g = to.bones[i];
        out.bones[i] = {lerp(f.x, g.x, t), lerp(f.y, g.y, t), lerpAngle(f.rotation, g.rotation, t),
                        lerp(f.scaleX, g.scaleX, t), lerp(f.scaleY, g.scaleY, t)};
    }
    for (size_t i = 0; i < to.colors.size(); ++i) {
        const Color& f = from.colors[i];
        const Color& g = to.colors[i];
        out.colors[i] = {lerp(f.r, g.r, t), lerp(f.g, g.g, t), lerp(f.b, g.b, t), lerp(f.a, g.a, t)};
        // Attachments cannot be interpolated, so they switch at the halfway point.
        out.attachments[i] = t < 0.5f ? from.attachments[i] : to.attachments[i];
    }
}

}  // namespace

bool AnimationStateData::setMix(const std::string& from, const std::string& to, float duration) {
    const Animation* a = m_data ? m_data->findAnimation(from) : nullptr;
    const Animation* b = m_data ? m_data->findAnimation(to) : nullptr;
    if (!a || !b) return false;
    setMix(a, b, duration);
    return true;
}

// The pair is ordered: a mix set from one animation to another says nothing about the way back. A
// negative duration is stored as 0, which means a direct switch.
void AnimationStateData::setMix(const Animation* from, const Animation* to, float duration) {
    m_mixes[{from, to}] = std::max(0.0f, duration);
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const {
    auto it = m_mixes.find({from, to});
    return it == m_mixes.end() ? defaultMix : it->second;
}

float TrackEntry::getAnimationTime() const {
    float d = animation ? animation->duration() : 0;
    float t = std::max(0.0f, trackTime);
    // With duration 2 and trackTime 5, a looping entry is at 1 and a non-looping one at 2. Zero
    // length is caught before fmod, which would give NaN.
    if (loop) return d > 0 ? std::fmod(t, d) : 0;
    return std::min(t, d);
}

bool TrackEntry::isEmptyAnimation() const {
    return animation && animation->name() == "<empty>" && animation->duration() == 0;
}

AnimationState::AnimationState(AnimationStateData* data) : m_data(data) {}

// Frees each track's current entry, its queue and its mix chain without notifying listeners.
// Entries in m_disposed were unlinked when they were queued for disposal, so none is deleted
// twice.
AnimationState::~AnimationState() {
    for (TrackEntry* t : m_tracks) {
        while (t) {
            for (TrackEntry* n = t->next; n;) { TrackEntry* nn = n->next; delete n; n = nn; }
            TrackEntry* from = t->mixingFrom;
            delete t;
            t = from;
        }
    }
    for (TrackEntry* e : m_disposed) delete e;
}

// The upper limit also bounds how far setCurrent() can grow m_tracks.
bool AnimationState::validTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    engine::logError("skel::AnimationState: track %d out of range", track);
    return false;
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::newEntry(int track, const Animation* animation, bool loop) {
    TrackEntry* e = new TrackEntry();
    e->trackIndex = track;
    e->animation = animation;
    e->loop = loop;
    return e;
}

void AnimationState::queue(EventType type, TrackEntry* entry, const Event* event) {
    // The event is copied because poseEntry() passes one from a local vector that is gone by the
    // time the queue drains.
    m_queue.push_back({type, entry, event ? *event : Event()});
    if (type == EventType::Dispose) m_disposed.push_back(entry);
}

void AnimationState::drain() {
    if (m_draining) return;  // the outer drain picks up what listeners queue
    m_draining = true;
    // Listeners may call back into this state and append to m_queue, so the loop goes by index,
    // rereads the size and works on a copy of the item.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        Queued q = m_queue[i];
        const Event* ev = q.type == EventType::Event ? &q.event : nullptr;
        if (q.entry->listener) q.entry->listener(*this, q.type, q.entry, ev);
        if (m_listener) m_listener(*this, q.type, q.entry, ev);
    }
    m_queue.clear();
    // Deletion waits until every event is delivered, so a listener can still read an entry during
    // its Dispose event.
    for (TrackEntry* e : m_disposed) delete e;
    m_disposed.clear();
    m_draining = false;
}

// Queued followers never started, so they get Dispose alone, without Interrupt or End.
void AnimationState::disposeQueue(TrackEntry* entry) {
    TrackEntry* n = entry->next;
    entry->next = nullptr;
    while (n) {
        TrackEntry* nn = n->next;
        queue(EventType::Dispose, n);
        n = nn;
    }
}

// Ends an entry and everything it was mixing out.
void AnimationState::endChain(TrackEntry* entry, bool interrupt) {
    for (TrackEntry* e = entry; e;) {
        TrackEntry* from = e->mixingFrom;
        e->mixingFrom = nullptr;
        // The flag keeps an entry from being queued for disposal twice, which would delete it
        // twice.
        if (!e->ended) {
            if (interrupt) queue(EventType::Interrupt, e);
            queue(EventType::End, e);
            queue(EventType::Dispose, e);
            e->ended = true;
        }
        disposeQueue(e);
        e = from;
        // Only the first entry can need an Interrupt; the older ones had theirs when their own
        // successor began mixing them out.
        interrupt = false;
    }
}

// Animations set faster than they mix out would chain without end; the oldest ones go.
void AnimationState::limitChain(TrackEntry* entry) {
    TrackEntry* e = entry;
    // Walks kMaxMixChain links back. Were the limit 3, a chain A, B, C, D from newest to oldest
    // would stop at D: C is cut loose from it and D ends with everything behind it.
    for (int depth = 0; e && depth < kMaxMixChain; ++depth) e = e->mixingFrom;
    if (!e) return;
    TrackEntry* keep = entry;
    while (keep->mixingFrom != e) keep = keep->mixingFrom;
    keep->mixingFrom = nullptr;
    endChain(e, false);
}

// Replaces the track's entry at once and drops what was queued behind it. A negative mix means the
// duration comes from the mix table. It only queues events, so the caller must drain() afterwards.
TrackEntry* AnimationState::setCurrent(int track, const Animation* animation, bool loop, float mix) {
    if (!animation || !validTrack(track)) return nullptr;
    if (static_cast<int>(m_tracks.size()) <= track) m_tracks.resize(static_cast<size_t>(track) + 1, nullptr);
    TrackEntry* cur = m_tracks[static_cast<size_t>(track)];
    TrackEntry* e = newEntry(track, animation, loop);
    if (cur) {
        disposeQueue(cur);
        e->mixDuration = mix >= 0 ? mix : m_data->getMix(cur->animation, animation);
        if (e->mixDuration > 0) {
            queue(EventType::Interrupt, cur);
            // The old entry stays alive as the source of the mix and ends when the mix is over.
            e->mixingFrom = cur;
            limitChain(e);
        } else {
            endChain(cur, true);
        }
    }
    m_tracks[static_cast<size_t>(track)] = e;
    queue(EventType::Start, e);
    return e;
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* a = m_data->skeletonData() ? m_data->skeletonData()->findAnimation(name) : nullptr;
    if (!a) {
        engine::logError("skel::AnimationState: no animation '%s'", name.c_str());
        return nullptr;
    }
    return setAnimation(track, a, loop);
}

TrackEntry* AnimationState::setAnimation(int track, const Animation* animation, bool loop) {
    TrackEntry* e = setCurrent(track, animation, loop, -1);
    drain();
    return e;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* a = m_data->skeletonData() ? m_data->skeletonData()->findAnimation(name) : nullptr;
    if (!a) {
        engine::logError("skel::AnimationState: no animation '%s'", name.c_str());
        return nullptr;
    }
    return addAnimation(track, a, loop, delay);
}

TrackEntry* AnimationState::addAnimation(int track, const Animation* animation, bool loop, float delay) {
    return queueEntry(track, animation, loop, delay, -1);
}

TrackEntry* AnimationState::queueEntry(int track, const Animation* animation, bool loop, float delay, float mix) {
    if (!animation || !validTrack(track)) return nullptr;
    TrackEntry* last = getCurrent(track);
    // With nothing playing there is nothing to wait for or mix from, so the entry becomes current
    // now and counts down its own delay.
    if (!last) {
        TrackEntry* e = setCurrent(track, animation, loop, mix);
        e->delay = std::max(0.0f, delay);
        drain();
        return e;
    }
    while (last->next) last = last->next;
    TrackEntry* e = newEntry(track, animation, loop);
    e->mixDuration = mix >= 0 ? mix : m_data->getMix(last->animation, animation);
    // A delay of 0 or less counts back from the point where the mix would end together with the
    // previous animation. With duration 1 and mix 0.2, delay 0 becomes 0.8 and -0.1 becomes 0.7.
    // For a looping animation this is measured on its first cycle.
    if (delay <= 0) delay += std::max(0.0f, last->animation->duration() - e->mixDuration);
    e->delay = std::max(0.0f, delay);
    last->next = e;
    return e;
}

TrackEntry* AnimationState::setEmptyAnimation(int track, float mixDuration) {
    // The clamp matters because a negative mix would make setCurrent() look the duration up in the
    // table.
    TrackEntry* e = setCurrent(track, &m_empty, false, std::max(0.0f, mixDuration));
    drain();
    return e;
}

TrackEntry* AnimationState::addEmptyAnimation(int track, float mixDuration, float delay) {
    return queueEntry(track, &m_empty, false, delay, std::max(0.0f, mixDuration));
}

void AnimationState::setEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i]) setCurrent(static_cast<int>(i), &m_empty, false, std::max(0.0f, mixDuration));
    }
    // Draining after the loop keeps listeners from changing the tracks while they are being
    // walked.
    drain();
}

void AnimationState::clearTrack(int track) {
    TrackEntry* cur = getCurrent(track);
    if (!cur) return;
    // The slot is emptied before listeners run, so they already see the track as free. There is no
    // mix out: the next apply() poses without it.
    m_tracks[static_cast<size_t>(track)] = nullptr;
    endChain(cur, false);
    drain();
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        TrackEntry* cur = m_tracks[i];
        m_tracks[i] = nullptr;
        if (cur) endChain(cur, false);
    }
    drain();
}

void AnimationState::updateEntry(int track, TrackEntry* cur, float delta) {
    float d = delta * cur->timeScale;
    if (cur->delay > 0) {
        cur->delay -= d;
        if (cur->delay > 0) return;
        // Time beyond the delay is kept: with delay 0.2 and a step of 0.5, the entry moves on by
        // 0.3.
        d = -cur->delay;
        cur->delay = 0;
    }
    TrackEntry* next = cur->next;
    // A queued entry's delay is measured on the current entry's trackTime, which does not wrap
    // when looping. At 0.9 with a step of 0.3 and delay 1, the next entry starts 0.2 in, and its
    // mix has run 0.2 too.
    if (next && cur->trackTime + d >= next->delay) {
        // The queued entry takes over; it mixes the current one out.
        float leftover = cur->trackTime + d - next->delay;
        cur->trackTime = next->delay;
        // The outgoing entry may have reached its end on the way: say so before it is replaced.
        if (cur->trackLast >= 0) {
            fireCompletions(cur);
            // Moving trackLast up keeps poseEntry() from reporting the same completion again while
            // this entry mixes out.
            cur->trackLast = cur->trackTime;
        }
        cur->next = nullptr;
        next->delay = 0;
        next->trackTime = leftover;
        next->mixTime = leftover;
        if (next->mixDuration > 0) {
            queue(EventType::Interrupt, cur);
            next->mixingFrom = cur;
        } else {
            endChain(cur, true);
        }
        m_tracks[static_cast<size_t>(track)] = next;
        queue(EventType::Start, next);
        return;
    }
    cur->trackTime += d;
    if (cur->mixingFrom) {
        // Outgoing entries keep playing at their own timeScale, hence delta and not d.
        for (TrackEntry* f = cur->mixingFrom; f; f = f->mixingFrom) f->trackTime += delta * f->timeScale;
        cur->mixTime += d;
        if (cur->mixTime >= cur->mixDuration) {
            TrackEntry* from = cur->mixingFrom;
            cur->mixingFrom = nullptr;
            // No Interrupt here, as it was sent when the mix began.
            endChain(from, false);
        }
    }
    // An empty animation that has mixed everything out is done with its track.
    if (cur->isEmptyAnimation() && !cur->mixingFrom && !cur->next && cur->trackTime >= cur->mixDuration) {
        m_tracks[static_cast<size_t>(track)] = nullptr;
        endChain(cur, false);
    }
}

void AnimationState::update(float delta) {
    delta *= timeScale;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i]) updateEntry(static_cast<int>(i), m_tracks[i], delta);
    }
    drain();
}

void AnimationState::fireCompletions(TrackEntry* e) {
    float d = e->animation->duration();
    float last = e->trackLast, now = e->trackTime;
    if (e->loop && d > 0) {
        // Counts the cycle ends passed since the last pose: with duration 1, going from 0.8 to 2.3
        // gives 2 - 0 = 2 completions. At most 16 are queued per call.
        long cycles = static_cast<long>(std::floor(now / d)) - static_cast<long>(std::floor(std::max(0.0f, last) / d));
        for (long i = 0; i < std::min(cycles, 16L); ++i) queue(EventType::Complete, e);
    } else if (now >= d && last < d) {
        queue(EventType::Complete, e);
    }
}

// Computes the pose of an entry and, by recursion, of all it mixes out. Each one starts from the
// same base, so one entry's values do not leak into another before blending. The skeleton is used
// as scratch space and the result is in out.
void AnimationState::poseEntry(Skeleton& skeleton, TrackEntry* e, const Pose& base, Pose& out) {
    base.write(skeleton);
    if (e->delay <= 0) {
        std::vector<Event> events;
        e->animation->apply(skeleton, e->trackLast, e->trackTime, e->loop, &events, 1.0f);
        for (const Event& ev : events) queue(EventType::Event, e, &ev);
        fireCompletions(e);
        e->trackLast = e->trackTime;
    }
    // The capture must come before the recursion, which overwrites the skeleton.
    out.capture(skeleton);
    if (e->mixingFrom) {
        Pose from;
        poseEntry(skeleton, e->mixingFrom, base, from);
        // With mixTime 0.05 and mixDuration 0.2, t is 0.25: a quarter of this entry over three
        // quarters of the outgoing pose.
        float t = e->mixDuration > 0 ? std::min(1.0f, e->mixTime / e->mixDuration) : 1.0f;
        Pose mixed;
        blendPose(from, out, t, mixed);
        out = mixed;
    }
}

bool AnimationState::apply(Skeleton& skeleton) {
    // Resetting first returns values that no animation keys to the setup pose instead of leaving
    // them from the last frame.
    skeleton.setBonesToSetupPose();
    skeleton.setSlotsToSetupPose();
    bool any = false;
    Pose base, out;
    for (TrackEntry* e : m_tracks) {
        if (!e) continue;
        // The base is the result of the lower tracks, so a track mixing to the empty animation
        // fades back to them.
        base.capture(skeleton);
        poseEntry(skeleton, e, base, out);
        out.write(skeleton);
        any = true;
    }
    // Listeners may start or clear animations, so they run only after the walk over m_tracks.
    drain();
    return any;
}

}  // namespace skel
