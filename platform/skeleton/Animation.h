#pragma once
// Animations: timelines of keyed values applied to a skeleton at a time, blended by alpha.
#include <memory>
#include <string>
#include <vector>

namespace skel {

class Skeleton;
struct EventData;

// One fired event: its data and the values of this key.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    // Poses the skeleton at time; alpha 1 sets, below 1 blends from the current pose.
    // Fires the events keyed in (lastTime, time] into events (event timelines only).
    virtual void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
                       float alpha) const = 0;
    virtual float duration() const = 0;
};

// Keys of one to three values per frame, linear or stepped.
class CurveTimeline : public Timeline {
public:
    CurveTimeline(int values) : m_values(values) {}
    void addFrame(float time, const float* v, bool stepped);
    float duration() const override { return m_times.empty() ? 0 : m_times.back(); }
    int frameCount() const { return static_cast<int>(m_times.size()); }

protected:
    // Interpolated values at time into out; false before there are frames.
    bool sample(float time, float* out) const;

private:
    int m_values;
    std::vector<float> m_times;
    std::vector<float> m_data;
    std::vector<bool> m_stepped;
};

class BoneTimeline : public CurveTimeline {
public:
    enum Kind { Rotate, Translate, Scale };
    BoneTimeline(Kind kind, int bone) : CurveTimeline(kind == Rotate ? 1 : 2), m_kind(kind), m_bone(bone) {}
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               float alpha) const override;

private:
    Kind m_kind;
    int m_bone;
};

class ColorTimeline : public CurveTimeline {
public:
    explicit ColorTimeline(int slot) : CurveTimeline(4), m_slot(slot) {}
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               float alpha) const override;

private:
    int m_slot;
};

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slot) : m_slot(slot) {}
    void addFrame(float time, const std::string& name) { m_times.push_back(time); m_names.push_back(name); }
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               float alpha) const override;
    float duration() const override { return m_times.empty() ? 0 : m_times.back(); }

private:
    int m_slot;
    std::vector<float> m_times;
    std::vector<std::string> m_names;
};

class EventTimeline : public Timeline {
public:
    void addEvent(const Event& e) { m_events.push_back(e); }
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               float alpha) const override;
    float duration() const override { return m_events.empty() ? 0 : m_events.back().time; }

private:
    std::vector<Event> m_events;  // sorted by time
};

class Animation {
public:
    Animation(std::string name, float duration) : m_name(std::move(name)), m_duration(duration) {}
    const std::string& name() const { return m_name; }
    float duration() const { return m_duration; }
    void addTimeline(std::unique_ptr<Timeline> t);
    // Takes over another animation's timelines (the reader learns the duration last).
    void adopt(Animation& other);

    // Applies every timeline; with loop, times wrap at the duration (events of the wrapped part
    // fire too).
    void apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event>* events,
               float alpha) const;

private:
    std::string m_name;
    float m_duration;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
};

}  // namespace skel
