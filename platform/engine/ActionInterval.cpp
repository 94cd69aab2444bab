// Movement, scale, rotation, skew, colour and visibility actions.
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
namespace {

// For types without an initWithDuration of their own. Only the duration is set here, so callers
// fill in their own fields themselves.
template <typename T>
T* finish(T* action, float duration) {
    action->ActionInterval::initWithDuration(duration);
    action->autorelease();
    return action;
}

// The difference b − a taken the short way round, in (−180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of its first argument, so diff lies in (−360, 360) and one correction is
    // enough. From 350 to 10 the remainder is −340, which becomes 20; from 0 to 270 it is 270,
    // which becomes −90. Exactly half a turn comes out as +180 either way.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    return diff;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // Fractions are cut off, so 0 to 255 at t = 0.5 gives 127. The clamp matters when t leaves
    // 0..1, since converting an out-of-range float to uint8_t is undefined.
    float v = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v)));
}

}  // namespace

// ----- MoveBy / MoveTo -----

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration, delta);
    a->autorelease();
    return a;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_positionDelta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal so that the first update sees no outside movement. A previous position left
    // from an earlier run would be taken for a shift.
    m_previousPosition = m_startPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    // Whatever else moved the node since the last step is kept.
    Vec2 current = m_target->getPosition();
    // Moves the baseline by what others did. With a delta of 100 from 0, the step at t = 0.5
    // writes 50; if another action then puts the node at 60, the baseline becomes 10 and t = 0.6
    // writes 70.
    m_startPosition += current - m_previousPosition;
    Vec2 next = m_startPosition + m_positionDelta * t;
    m_target->setPosition(next);
    m_previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    // The zero delta is a placeholder until startWithTarget knows where the node is.
    a->initWithDuration(duration, Vec2::ZERO);
    a->m_endPosition = position;
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out again at each start, so a repeated run heads for the same end point from wherever
    // the node is then.
    m_positionDelta = m_endPosition - target->getPosition();
}

// ----- JumpBy / JumpTo -----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(duration, delta, height, jumps);
    a->autorelease();
    return a;
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    // At least one hop; with zero, frac would stay 0 and the height would have no effect.
    m_jumps = jumps > 0 ? jumps : 1;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Splits the run into m_jumps equal hops, with frac the progress inside the current one. With
    // 2 jumps, t = 0.25 and t = 0.75 both give 0.5, the top of a hop.
    float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    if (t >= 1) frac = 0;  // the last landing is exact
    // The parabola is 0 at both ends of a hop and 1 in the middle, so m_height is the peak above
    // the straight path. For height 50, frac 0.25 lifts the node by 37.5.
    float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    Vec2 current = m_target->getPosition();
    // The same baseline shift as in MoveBy::update, so a jump and a move can run on one node
    // together.
    m_startPosition += current - m_previousPosition;
    Vec2 next = m_startPosition + Vec2(x, y);
    m_target->setPosition(next);
    m_previousPosition = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->initWithDuration(duration, Vec2::ZERO, height, jumps);
    a->m_endPosition = position;
    a->autorelease();
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_endPosition - target->getPosition();
}

// ----- Bezier -----

static float bezierAt(float a, float b, float c, float d, float t) {
    // Cubic Bezier for one coordinate: t = 0 gives a and t = 1 gives d. BezierBy passes 0 for a
    // because its points are offsets from the start.
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->m_config = config;
    return finish(a, duration);
}

// The way back starts at the old end, so the control points swap places and are measured from
// there. End (100, 0) with controls (20, 50) and (80, 50) becomes end (−100, 0) with controls
// (−20, 50) and (−80, 50).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -m_config.endPosition;
    r.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    r.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    return create(m_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
}

void BezierBy::update(float t) {
    if (!m_target) return;
    float x = bezierAt(0, m_config.controlPoint_1.x, m_config.controlPoint_2.x, m_config.endPosition.x, t);
    float y = bezierAt(0, m_config.controlPoint_1.y, m_config.controlPoint_2.y, m_config.endPosition.y, t);
    Vec2 current = m_target->getPosition();
    m_startPosition += current - m_previousPosition;
    Vec2 next = m_startPosition + Vec2(x, y);
    m_target->setPosition(next);
    m_previousPosition = next;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->m_toConfig = config;
    return finish(a, duration);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 p = target->getPosition();
    // Turns absolute points into the offsets that BezierBy::update expects. m_toConfig stays
    // untouched, so clone() and later starts still have the points as given.
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - p;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - p;
    m_config.endPosition = m_toConfig.endPosition - p;
}

// ----- ScaleTo / ScaleBy -----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    a->m_endScaleX = scaleX;
    a->m_endScaleY = scaleY;
    return finish(a, duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

void ScaleTo::update(float t) {
    // Computed from the values captured at start, not from the node's current scale, so a change
    // made by something else in mid-run is overwritten, unlike with the position actions.
    if (m_target) m_target->setScale(m_startScaleX + m_deltaX * t, m_startScaleY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    a->m_endScaleX = scaleX;
    a->m_endScaleY = scaleY;
    return finish(a, duration);
}

ScaleBy* ScaleBy::reverse() const {
    // A zero factor has no inverse, so the caller must be ready for null. Otherwise a factor of 2
    // reverses to 0.5.
    if (m_endScaleX == 0 || m_endScaleY == 0) return nullptr;
    return create(m_duration, 1 / m_endScaleX, 1 / m_endScaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the deltas ScaleTo has just set, because here the end values are factors. A node at
    // scale 2 with factor 3 gets a delta of 4 and ends at 6.
    m_deltaX = m_startScaleX * m_endScaleX - m_startScaleX;
    m_deltaY = m_startScaleY * m_endScaleY - m_startScaleY;
}

// ----- RotateTo / RotateBy -----

RotateTo* RotateTo::create(float duration, float angle) { return create(duration, angle, angle); }

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    auto* a = new RotateTo();
    a->m_dstX = angleX;
    a->m_dstY = angleY;
    return finish(a, duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getRotationSkewX();
    m_startY = target->getRotationSkewY();
    // The end value can differ from the given angle by a full turn: from 350 to 10 the difference
    // is 20 and the node finishes at 370.
    m_diffX = shortestTurn(m_startX, m_dstX);
    m_diffY = shortestTurn(m_startY, m_dstY);
}

void RotateTo::update(float t) {
    if (!m_target) return;
    float x = m_startX + m_diffX * t, y = m_startY + m_diffY * t;
    // Equal axes are a plain rotation and are set in one call; otherwise the two are written
    // separately.
    if (x == y) {
        m_target->setRotation(x);
    } else {
        m_target->setRotationSkewX(x);
        m_target->setRotationSkewY(y);
    }
}

RotateBy* RotateBy::create(float duration, float angle) { return create(duration, angle, angle); }

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    auto* a = new RotateBy();
    a->m_deltaX = angleX;
    a->m_deltaY = angleY;
    return finish(a, duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getRotationSkewX();
    m_startY = target->getRotationSkewY();
}

void RotateBy::update(float t) {
    if (!m_target) return;
    // The angle is not shortened here, so a delta of 720 makes two full turns.
    float x = m_startX + m_deltaX * t, y = m_startY + m_deltaY * t;
    if (x == y) {
        m_target->setRotation(x);
    } else {
        m_target->setRotationSkewX(x);
        m_target->setRotationSkewY(y);
    }
}

// ----- SkewTo / SkewBy -----

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* a = new SkewTo();
    a->m_endSkewX = skewX;
    a->m_endSkewY = skewY;
    return finish(a, duration);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startSkewX = target->getSkewX();
    m_startSkewY = target->getSkewY();
    // Takes the short way round, as RotateTo does.
    m_deltaX = shortestTurn(m_startSkewX, m_endSkewX);
    m_deltaY = shortestTurn(m_startSkewY, m_endSkewY);
}

void SkewTo::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(m_startSkewX + m_deltaX * t);
    m_target->setSkewY(m_startSkewY + m_deltaY * t);
}

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    auto* a = new SkewBy();
    a->m_skewByX = deltaSkewX;
    a->m_skewByY = deltaSkewY;
    return finish(a, duration);
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Overrides the shortened deltas from SkewTo, so the skew changes by exactly the amount asked
    // for, even beyond 180. The base call must come first, as it captures the start values used
    // below.
    m_deltaX = m_skewByX;
    m_deltaY = m_skewByY;
    m_endSkewX = m_startSkewX + m_skewByX;
    m_endSkewY = m_startSkewY + m_skewByY;
}

// ----- Fade -----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration, opacity);
    a->autorelease();
    return a;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so the fade begins from whatever opacity earlier
    // actions left.
    m_fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_fromOpacity, m_toOpacity, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    // Only the end is fixed: a node already at opacity 100 fades from 100 to 255, not from 0.
    a->initWithDuration(duration, 255);
    a->autorelease();
    return a;
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration, 0);
    a->autorelease();
    return a;
}

FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

// ----- Tint -----

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* a = new TintTo();
    a->initWithDuration(duration, red, green, blue);
    a->autorelease();
    return a;
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    ActionInterval::initWithDuration(duration);
    m_to = Color3B(red, green, blue);
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t),
                               lerpByte(m_from.b, m_to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* a = new TintBy();
    a->m_deltaR = deltaRed;
    a->m_deltaG = deltaGreen;
    a->m_deltaB = deltaBlue;
    return finish(a, duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Color3B c = target->getColor();
    // Widened to signed 16 bits so that the sums in update can go below 0 or above 255 before they
    // are clamped.
    m_fromR = c.r;
    m_fromG = c.g;
    m_fromB = c.b;
}

void TintBy::update(float t) {
    if (!m_target) return;
    auto channel = [t](int16_t from, int16_t delta) {
        // From 200 with a delta of 100, t = 0.5 gives 250, and t = 1 gives 300, which is held at
        // 255.
        float v = from + delta * t;
        return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v)));
    };
    m_target->setColor(Color3B(channel(m_fromR, m_deltaR), channel(m_fromG, m_deltaG), channel(m_fromB, m_deltaB)));
}

// ----- Blink -----

Blink* Blink::create(float duration, int blinks) {
    auto* a = new Blink();
    // At least one blink, since update divides by this count.
    a->m_times = blinks > 0 ? blinks : 1;
    return finish(a, duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop() {
    // Done before the base stop, while m_target is still the node the action ran on. Without it
    // the node could stay hidden when stopped in mid-blink.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // Once the action is done, visibility is left alone.
    if (!m_target || isDone()) return;
    float slice = 1.0f / static_cast<float>(m_times);
    // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
    float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2);
}

}  // namespace engine
