/*
 * Drives one skeleton through a frame: scaled time advances the tracks, their result poses the
 * skeleton, and drawing or bounds then read that pose.
 */
#include "skeleton/SkeletonAnimation.h"

namespace skel {

// Members initialise in declaration order, so m_stateData must stay declared before m_state, which
// takes its address.
SkeletonAnimation::SkeletonAnimation(const SkeletonData* data)
    : m_skeleton(data), m_stateData(data), m_state(&m_stateData) {}

void SkeletonAnimation::update(float dt) {
    m_state.update(dt * m_timeScale);
    m_state.apply(m_skeleton);
    // World transforms derive from the local pose, so this comes after apply.
    m_skeleton.updateWorldTransform();
}

void SkeletonAnimation::draw(const engine::Mat4& transform, DrawSink& sink) const {
    m_skeleton.draw(transform, sink, m_debugSlots, m_debugBones);
}

const Animation* SkeletonAnimation::getAnimation(int index) const {
    if (index < 0 || index >= getAnimationCount()) return nullptr;
    return data()->animations[static_cast<size_t>(index)].get();
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    return m_skeleton.setSkin(name);
}

void SkeletonAnimation::setColor(uint8_t r, uint8_t g, uint8_t b) {
    // 255 becomes 1.0 and 51 becomes 0.2.
    m_skeleton.color.r = r / 255.0f;
    m_skeleton.color.g = g / 255.0f;
    m_skeleton.color.b = b / 255.0f;
}

void SkeletonAnimation::setOpacity(uint8_t a) {
    m_skeleton.color.a = a / 255.0f;
}

engine::Rect SkeletonAnimation::getBoundingBox() const {
    float x, y, w, h;
    if (!m_skeleton.getBounds(x, y, w, h)) return engine::Rect::ZERO;
    return engine::Rect(x, y, w, h);
}

}  // namespace skel
