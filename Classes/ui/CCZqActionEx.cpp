#include "CCZqActionEx.h"

#include <algorithm>
#include <cmath>

#include "CCZqAnimationUILayer.h"
#include "CCZqAudioHelper.h"
#include "CCZqNodeUtil.h"
#include "CCZqPunchedNode.h"
#include "CCZqSprite.h"
#include "cToolkitHost.h"
#include "engine/Node.h"

namespace {

template <class A, class Init>
A* made(A* action, Init init) {
    if (!init(action)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

// x truncated to an unsigned integer and cut to its low 8 bits.
uint8_t lowByte(float x) { return static_cast<uint8_t>(static_cast<unsigned>(x) & 0xFFu); }

void setMusicVolume(float volume) { CCZqAudioHelper::sharedHelper()->setBackgroundMusicVolume(volume, 0); }

float userMusicVolume() { return cToolkitHost::get().GetBGMVolum(); }

}  // namespace

// ----- CCIntervalCallFunc -----

CCIntervalCallFunc* CCIntervalCallFunc::create(float duration, const engine::Callback<float>& callback) {
    return made(new CCIntervalCallFunc(), [&](CCIntervalCallFunc* a) { return a->initWithDuration(duration, callback); });
}

bool CCIntervalCallFunc::initWithDuration(float duration, const engine::Callback<float>& callback) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_callback = callback;
    return true;
}

CCIntervalCallFunc* CCIntervalCallFunc::clone() const {
    CCIntervalCallFunc* copy = create(m_duration, m_callback);
    if (copy) copy->m_timeScale = m_timeScale;
    return copy;
}

CCIntervalCallFunc* CCIntervalCallFunc::reverse() const { return create(m_duration, m_callback); }

void CCIntervalCallFunc::step(float dt) { engine::ActionInterval::step(dt * m_timeScale); }

void CCIntervalCallFunc::update(float t) {
    if (m_target && m_callback) m_callback(t);
}

// ----- fades -----

CCZqFadeInEx* CCZqFadeInEx::create(float duration, bool multiply) {
    return made(new CCZqFadeInEx(), [&](CCZqFadeInEx* a) { return a->initWithDuration(duration, multiply); });
}

bool CCZqFadeInEx::initWithDuration(float duration, bool multiply) {
    if (!engine::FadeTo::initWithDuration(duration, 255)) return false;
    m_multiply = multiply;
    return true;
}

engine::FadeTo* CCZqFadeInEx::reverse() const { return CCZqFadeOutEx::create(m_duration, false); }

void CCZqFadeInEx::update(float t) {
    if (m_target) cczqRecursiveSetOpacity(m_target, lowByte(t * 255), m_multiply, true);
}

CCZqFadeOutEx* CCZqFadeOutEx::create(float duration, bool multiply) {
    return made(new CCZqFadeOutEx(), [&](CCZqFadeOutEx* a) { return a->initWithDuration(duration, multiply); });
}

bool CCZqFadeOutEx::initWithDuration(float duration, bool multiply) {
    if (!engine::FadeTo::initWithDuration(duration, 0)) return false;
    m_multiply = multiply;
    return true;
}

engine::FadeTo* CCZqFadeOutEx::reverse() const { return CCZqFadeInEx::create(m_duration, m_multiply); }

void CCZqFadeOutEx::update(float t) {
    if (m_target) cczqRecursiveSetOpacity(m_target, lowByte((1 - t) * 255), m_multiply, true);
}

CCZqRecurseFadeToEX* CCZqRecurseFadeToEX::create(float duration, uint8_t from, uint8_t to, bool multiply) {
    return made(new CCZqRecurseFadeToEX(),
                [&](CCZqRecurseFadeToEX* a) { return a->initWithDuration(duration, from, to, multiply); });
}

bool CCZqRecurseFadeToEX::initWithDuration(float duration, uint8_t from, uint8_t to, bool multiply) {
    if (!engine::FadeTo::initWithDuration(duration, to)) return false;
    m_to = to;
    m_from = from;
    m_fromOpacity = from;
    m_multiply = multiply;
    return true;
}

CCZqRecurseFadeToEX* CCZqRecurseFadeToEX::clone() const { return create(m_duration, m_from, m_to, m_multiply); }

CCZqRecurseFadeToEX* CCZqRecurseFadeToEX::reverse() const { return create(m_duration, m_to, m_from, m_multiply); }

void CCZqRecurseFadeToEX::update(float t) {
    if (!m_target) return;
    // The engine fade-to's start has put the target's opacity in place of the given one.
    float from = m_fromOpacity;
    cczqRecursiveSetOpacity(m_target, lowByte(from + (static_cast<float>(m_to) - from) * t), m_multiply, true);
}

// ----- DelayCallFuncInt64 -----

DelayCallFuncInt64* DelayCallFuncInt64::create(float duration, const engine::Callback<int64_t>& callback,
                                               int64_t value) {
    return made(new DelayCallFuncInt64(),
                [&](DelayCallFuncInt64* a) { return a->initWithDuration(duration, callback, value); });
}

bool DelayCallFuncInt64::initWithDuration(float duration, const engine::Callback<int64_t>& callback, int64_t value) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_callback = callback;
    m_value = value;
    return true;
}

DelayCallFuncInt64* DelayCallFuncInt64::clone() const { return create(m_duration, m_callback, m_value); }

void DelayCallFuncInt64::update(float) {
    if (isDone() && m_target && m_callback) m_callback(m_value);
}

// ----- local move and jump -----

CCLocalMoveBy* CCLocalMoveBy::create(float duration, const engine::Vec2& delta) {
    return made(new CCLocalMoveBy(), [&](CCLocalMoveBy* a) { return a->initWithDuration(duration, delta); });
}

CCLocalMoveBy* CCLocalMoveBy::clone() const { return create(m_duration, m_positionDelta); }

CCLocalMoveBy* CCLocalMoveBy::reverse() const { return create(m_duration, -m_positionDelta); }

void CCLocalMoveBy::startWithTarget(engine::Node* target) {
    engine::MoveBy::startWithTarget(target);
    m_last = 0;
}

void CCLocalMoveBy::update(float t) {
    if (!m_target) return;
    engine::Vec2 p = m_target->getPosition();
    m_target->setPosition(engine::Vec2(p.x + m_positionDelta.x * t - m_positionDelta.x * m_last,
                                       p.y + m_positionDelta.y * t - m_positionDelta.y * m_last));
    m_last = t;
}

CCLocalJumpBy* CCLocalJumpBy::create(float duration, const engine::Vec2& delta, float height, unsigned int jumps) {
    return made(new CCLocalJumpBy(), [&](CCLocalJumpBy* a) {
        a->m_jumpCount = jumps;
        return a->initWithDuration(duration, delta, height, static_cast<int>(jumps));
    });
}

CCLocalJumpBy* CCLocalJumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumpCount); }

CCLocalJumpBy* CCLocalJumpBy::reverse() const { return create(m_duration, -m_delta, m_height, m_jumpCount); }

void CCLocalJumpBy::startWithTarget(engine::Node* target) {
    engine::JumpBy::startWithTarget(target);
    m_last = 0;
}

void CCLocalJumpBy::update(float t) {
    if (!m_target) return;
    float jumps = static_cast<float>(m_jumpCount);
    float f = std::fmod(t * jumps, 1.0f);
    float f0 = std::fmod(m_last * jumps, 1.0f);
    engine::Vec2 p = m_target->getPosition();
    float x = p.x + m_delta.x * t - m_delta.x * m_last;
    float y = p.y + (m_delta.y * t + 4 * m_height * f * (1 - f)) - (m_delta.y * m_last + 4 * m_height * f0 * (1 - f0));
    m_target->setPosition(engine::Vec2(x, y));
    m_last = t;
}

// ----- RemoveSelfDelayTime -----

RemoveSelfDelayTime* RemoveSelfDelayTime::create(float duration) {
    return made(new RemoveSelfDelayTime(), [&](RemoveSelfDelayTime* a) { return a->initWithDuration(duration); });
}

RemoveSelfDelayTime* RemoveSelfDelayTime::clone() const { return create(m_duration); }

RemoveSelfDelayTime* RemoveSelfDelayTime::reverse() const { return create(m_duration); }

void RemoveSelfDelayTime::stop() {
    if (engine::Node* target = m_target) target->removeFromParentAndCleanup(true);
    engine::DelayTime::stop();
}

// ----- animation time and progress -----

ActPlayAnimationByTime* ActPlayAnimationByTime::create(float duration, float from, float to) {
    return made(new ActPlayAnimationByTime(),
                [&](ActPlayAnimationByTime* a) { return a->initWithDuration(duration, from, to); });
}

bool ActPlayAnimationByTime::initWithDuration(float duration, float from, float to) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    return true;
}

ActPlayAnimationByTime* ActPlayAnimationByTime::clone() const { return create(m_duration, m_from, m_to); }

ActPlayAnimationByTime* ActPlayAnimationByTime::reverse() const { return create(m_duration, m_to, m_from); }

void ActPlayAnimationByTime::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_node = target;
    if (auto* sprite = dynamic_cast<CCZqSprite*>(target)) {
        if (sprite->aniIsPlaying()) sprite->pauseAnimation();
    } else if (auto* layer = dynamic_cast<CCZqAnimationUILayer*>(target)) {
        if (layer->isPlaying()) layer->pauseAnimation();
    }
    update(0);
}

void ActPlayAnimationByTime::update(float t) {
    float time = m_from + t * (m_to - m_from);
    if (auto* sprite = dynamic_cast<CCZqSprite*>(m_node))
        sprite->aniSetCurrentTime(time);  // the current and the previous time
    else if (auto* layer = dynamic_cast<CCZqAnimationUILayer*>(m_node))
        layer->aniSetCurrentTime(time);
}

ActPlayRatioWithFunction* ActPlayRatioWithFunction::create(float duration, float to, RatioFunction callback) {
    return made(new ActPlayRatioWithFunction(),
                [&](ActPlayRatioWithFunction* a) { return a->initWithDuration(duration, to, std::move(callback)); });
}

bool ActPlayRatioWithFunction::initWithDuration(float duration, float to, RatioFunction callback) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_givenTo = to;
    m_toRatio = to < 0 ? 0 : to;
    m_callback = std::move(callback);
    return true;
}

ActPlayRatioWithFunction* ActPlayRatioWithFunction::clone() const { return create(m_duration, m_givenTo, m_callback); }

ActPlayRatioWithFunction* ActPlayRatioWithFunction::reverse() const {
    return create(m_duration, 1 - m_givenTo, m_callback);
}

void ActPlayRatioWithFunction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<CCZqSprite*>(target);
    if (!m_sprite) return;
    if (m_sprite->aniIsPlaying()) m_sprite->pauseAnimation();
    float from = m_sprite->aniGetProgressRatio();
    m_fromRatio = from < 0 ? 0 : from;
    update(0);
}

void ActPlayRatioWithFunction::update(float t) {
    if (!m_sprite) return;
    float ratio = m_fromRatio + t * (m_toRatio - m_fromRatio);
    m_sprite->aniSetProgressRatio(ratio);
    if (m_callback) m_callback(ratio);
}

// ----- ccChangeRect -----

ccChangeRect* ccChangeRect::create(float duration, float from, float to, const engine::Rect& rect) {
    return made(new ccChangeRect(), [&](ccChangeRect* a) { return a->initWithTarget(duration, from, to, rect); });
}

bool ccChangeRect::initWithTarget(float duration, float from, float to, const engine::Rect& rect) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    m_delta = to - from;
    m_rect = rect;
    return true;
}

ccChangeRect* ccChangeRect::clone() const { return create(m_duration, m_from, m_to, m_rect); }

ccChangeRect* ccChangeRect::reverse() const { return create(m_duration, m_to, m_from, m_rect); }

engine::Rect ccChangeRect::calqRect(float s) const {
    float x = m_rect.origin.x, y = m_rect.origin.y, w = m_rect.size.width, h = m_rect.size.height;
    return engine::Rect(x + w * 0.5f - w * s * 0.5f, y + h * 0.5f - h * s * 0.5f, w * s, h * s);
}

void ccChangeRect::update(float t) {
    auto* punched = dynamic_cast<CCZqPunchedNode*>(m_target);
    if (!punched) return;
    punched->setPunchedRect(calqRect(m_from + t * m_delta));
}

// ----- music fades -----

CCPlayBGMFadeIn* CCPlayBGMFadeIn::create(float duration) {
    CCPlayBGMFadeIn* action = made(new CCPlayBGMFadeIn(), [&](CCPlayBGMFadeIn* a) { return a->initWithSound(duration); });
    setMusicVolume(0);
    return action;
}

bool CCPlayBGMFadeIn::initWithSound(float duration) { return engine::ActionInterval::initWithDuration(duration); }

CCPlayBGMFadeIn* CCPlayBGMFadeIn::clone() const { return create(m_duration); }

engine::ActionInterval* CCPlayBGMFadeIn::reverse() const { return CCPlayBGMFadeOut::create(m_duration); }

void CCPlayBGMFadeIn::update(float t) { setMusicVolume(std::min(t, 1.0f) * userMusicVolume()); }

CCPlayBGMFadeOut* CCPlayBGMFadeOut::create(float duration) {
    return made(new CCPlayBGMFadeOut(), [&](CCPlayBGMFadeOut* a) { return a->initWithSound(duration); });
}

bool CCPlayBGMFadeOut::initWithSound(float duration) { return engine::ActionInterval::initWithDuration(duration); }

CCPlayBGMFadeOut* CCPlayBGMFadeOut::clone() const { return create(m_duration); }

engine::ActionInterval* CCPlayBGMFadeOut::reverse() const { return CCPlayBGMFadeIn::create(m_duration); }

void CCPlayBGMFadeOut::update(float t) {
    float v = userMusicVolume();
    setMusicVolume(v - std::min(t, 1.0f) * v);
}
