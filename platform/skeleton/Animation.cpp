/*
 * Poses a skeleton from keyed timelines and collects the events passed in a time step.
 * Animation::apply turns running times into times inside the animation, wrapped or clamped, and
 * hands them to its timelines in the order they were added. Curve timelines sample their keys and
 * mix the result into a bone or slot by alpha, so a later timeline on the same target blends over
 * an earlier one. Key times must ascend, because lookups use a binary search.
 */
#include "skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Skeleton.h"

namespace skel {

namespace {

float blend(float current, float target, float alpha) {
    return alpha >= 1.0f ? target : current + (target - current) * alpha;
}

// Rotations blend along the shorter way round.
float blendAngle(float current, float target, float alpha) {
    if (alpha >= 1.0f) return target;
    // From 350 to 10 the difference is -340, which folds to 20, so alpha 0.5 gives 360 and not
    // 180. The result is not brought back into 0 to 360.
    float diff = std::fmod(target - current, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return current + diff * alpha;
}

}  // namespace

// v must hold m_values floats; frame i then starts at m_data[i * m_values], the layout sample()
// relies on.
void CurveTimeline::addFrame(float time, const float* v, bool stepped) {
    m_times.push_back(time);
    m_data.insert(m_data.end(), v, v + m_values);
    m_stepped.push_back(stepped);
}

bool CurveTimeline::sample(float time, float* out) const {
    if (m_times.empty()) return false;
    const size_t n = static_cast<size_t>(m_values);
    if (time <= m_times.front()) {
        std::copy(m_data.begin(), m_data.begin() + n, out);
        return true;
    }
    if (time >= m_times.back()) {
        std::copy(m_data.end() - n, m_data.end(), out);
        return true;
    }
    // First frame after time; the frame before it starts the segment.
    size_t next = static_cast<size_t>(std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin());
    // The early returns leave only times between the first and last key, so both indices are
    // valid. With keys at 0, 1 and 2, time 1 gives next 2 and prev 1.
    size_t prev = next - 1;
    const float* a = &m_data[prev * n];
    const float* b = &m_data[next * n];
    float span = m_times[next] - m_times[prev];
    // A stepped key holds its value until the next key's time.
    float t = (m_stepped[prev] || span <= 0) ? 0.0f : (time - m_times[prev]) / span;
    for (size_t i = 0; i < n; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
    return true;
}

void BoneTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event>*, float alpha) const {
    float v[2];
    if (!sample(time, v)) return;
    Bone& bone = skeleton.bones()[static_cast<size_t>(m_bone)];
    // Keys are relative to the setup pose: rotations and translations add, scales multiply.
    const BoneData& s = *bone.data;
    switch (m_kind) {
    case Rotate:
        bone.rotation = blendAngle(bone.rotation, s.rotation + v[0], alpha);
        break;
    case Translate:
        bone.x = blend(bone.x, s.x + v[0], alpha);
        bone.y = blend(bone.y, s.y + v[1], alpha);
        break;
    case Scale:
        bone.scaleX = blend(bone.scaleX, s.scaleX * v[0], alpha);
        bone.scaleY = blend(bone.scaleY, s.scaleY * v[1], alpha);
        break;
    }
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event>*, float alpha) const {
    float v[4];
    if (!sample(time, v)) return;
    // Colour keys are absolute and replace the setup colour, unlike bone keys.
    Color& c = skeleton.slots()[static_cast<size_t>(m_slot)].color;
    c.r = blend(c.r, v[0], alpha);
    c.g = blend(c.g, v[1], alpha);
    c.b = blend(c.b, v[2], alpha);
    c.a = blend(c.a, v[3], alpha);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event>*,
                               float alpha) const {
    // Attachments cannot blend: the stronger side of a mix decides.
    if (m_times.empty() || alpha < 0.5f || time < m_times.front()) return;
    size_t i = static_cast<size_t>(std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin()) - 1;
    Slot& slot = skeleton.slots()[static_cast<size_t>(m_slot)];
    slot.attachment = m_names[i].empty() ? nullptr : skeleton.getAttachment(m_slot, m_names[i]);
}

void EventTimeline::apply(Skeleton&, float lastTime, float time, std::vector<Event>* events, float) const {
    if (!events) return;
    for (const Event& e : m_events) {
        // The half-open range lets adjoining steps share a boundary without firing its key twice.
        // A lastTime below 0 lets a key at 0 fire.
        if (e.time > lastTime && e.time <= time) events->push_back(e);
    }
}

void Animation::addTimeline(std::unique_ptr<Timeline> t) {
    m_timelines.push_back(std::move(t));
}

void Animation::adopt(Animation& other) {
    for (auto& t : other.m_timelines) m_timelines.push_back(std::move(t));
    // The moved-from pointers are null, and applying them would crash.
    other.m_timelines.clear();
}

void Animation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event>* events,
                      float alpha) const {
    if (loop && m_duration > 0) {
        // A wrap inside this step fires the events up to the end, then those from the start.
        float last = lastTime < 0 ? lastTime : std::fmod(lastTime, m_duration);
        float now = std::fmod(time, m_duration);
        bool wrapped = lastTime >= 0 && std::floor(time / m_duration) > std::floor(lastTime / m_duration);
        for (const auto& t : m_timelines) {
            if (wrapped) {
                // Alpha 0 leaves the pose alone, so this pass only collects events. With duration
                // 2, a step from 1.9 to 2.1 covers (1.9, 2] here and (-1, 0.1] next.
                t->apply(skeleton, last, m_duration, events, 0.0f);
                t->apply(skeleton, -1.0f, now, events, alpha);
            } else {
                t->apply(skeleton, last, now, events, alpha);
            }
        }
        return;
    }
    // Once both times are clamped to the end the range is empty, so a key at the end fires once.
    float now = std::min(time, m_duration);
    float last = std::min(lastTime, m_duration);
    for (const auto& t : m_timelines) t->apply(skeleton, last, now, events, alpha);
}

}  // namespace skel
