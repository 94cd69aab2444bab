/*
 * Runs an interval action with its progress bent by a curve. The wrapper keeps the clock, using
 * the inner action's duration, and its update passes the eased value straight to the inner update,
 * so the inner step() is never called here. Two macros generate the create, clone, reverse and
 * ease of the concrete classes, one for fixed curves and one for curves with a rate or period,
 * which is handed on to copies and reversed actions. The inner action is retained on init and
 * released with the wrapper.
 */
#include "engine/ActionEase.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The back curves use this as s. t * t * ((s + 1) * t - s) is negative while t is below s / (s +
// 1), about 0.63, so a back-in motion first moves away from its goal. A larger value makes that
// swing deeper.
constexpr float kBackOvershoot = 1.70158f;

// Four parabola pieces with the same steepness, since 7.5625 is 2.75 squared. They meet at 1: the
// first reaches 1 at t = 1 / 2.75, and the others start and end there, with shallower dips each
// time. A change to one constant breaks the joins unless its partners change too.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        // Moves the origin to the middle of the piece, where the curve dips to 0.75. At the
        // piece's end, t = 2 / 2.75, the shifted t is 0.5 / 2.75, and 0.25 + 0.75 gives 1 again.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    // The last dip goes down to 0.984375, and t = 1 gives 0.015625 + 0.984375 = 1.
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

// Also runs when a maker deletes a wrapper whose init failed; m_inner is then still null.
ActionEase::~ActionEase() { safeRelease(m_inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        logError("ActionEase: null inner action");
        return false;
    }
    // The duration is copied once, so a later setDuration on the inner action does not change how
    // long the wrapper runs.
    ActionInterval::initWithDuration(action->getDuration());
    assignRetained(m_inner, action);
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its own start, because update drives it directly and nothing else
    // gives it a target.
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// The ends bypass the curve because some formulas miss them: exponential in gives 2^-10, about
// 0.001, at t = 0. Between the ends the result is not clamped, so back and elastic curves can send
// values below 0 or above 1, and the inner update must cope with them. An inner ease action turns
// such values into 0 or 1.
void ActionEase::update(float t) {
    float e = t <= 0 ? 0 : (t >= 1 ? 1 : ease(t));
    m_inner->update(e);
}

// Factories need access to the protected init; each class gets a small friend-free helper.
#define ENGINE_DEFINE_EASE(Name, Reverse, Curve)                                 \
    namespace {                                                                  \
    struct Name##Maker : Name {                                                  \
        static Name* make(ActionInterval* a) {                                   \
            auto* e = new Name##Maker();                                         \
            if (!e->initWithAction(a)) {                                         \
                delete e;                                                        \
                return nullptr;                                                  \
            }                                                                    \
            e->autorelease();                                                    \
            return e;                                                            \
        }                                                                        \
    };                                                                           \
    }                                                                            \
    Name* Name::create(ActionInterval* action) { return Name##Maker::make(action); } \
    Name* Name::clone() const { return create(m_inner->clone()); }              \
    ActionEase* Name::reverse() const {                                          \
        ActionInterval* r = m_inner->reverse();                                  \
        return r ? Reverse::create(r) : nullptr;                                 \
    }                                                                            \
    float Name::ease(float t) const { Curve }

// The second name is the class that reverse() builds. For these fixed curves, out(t) equals 1 -
// in(1 - t), so a reversed inner action under the paired curve retraces the same motion: sine in
// gives 0.293 at t = 0.5 and sine out 0.707, which add up to 1. The in-out curves mirror
// themselves and so name themselves. A new pair needs the same symmetry, or its reverse takes a
// different course. When the inner action has no reverse, the eased one returns null as well.
ENGINE_DEFINE_EASE(EaseSineIn, EaseSineOut, return -std::cos(t * kPi / 2) + 1;)
ENGINE_DEFINE_EASE(EaseSineOut, EaseSineIn, return std::sin(t * kPi / 2);)
ENGINE_DEFINE_EASE(EaseSineInOut, EaseSineInOut, return -0.5f * (std::cos(kPi * t) - 1);)
ENGINE_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut, return std::pow(2.0f, 10 * (t - 1));)
ENGINE_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn, return 1 - std::pow(2.0f, -10 * t);)
ENGINE_DEFINE_EASE(EaseExponentialInOut, EaseExponentialInOut,
                   t *= 2;
                   if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
                   return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));)
ENGINE_DEFINE_EASE(EaseBackIn, EaseBackOut, const float s = kBackOvershoot; return t * t * ((s + 1) * t - s);)
ENGINE_DEFINE_EASE(EaseBackOut, EaseBackIn, const float s = kBackOvershoot; t -= 1;
                   return t * t * ((s + 1) * t + s) + 1;)
ENGINE_DEFINE_EASE(EaseBackInOut, EaseBackInOut, const float s = kBackOvershoot * 1.525f; t *= 2;
                   if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
                   t -= 2;
                   return (t * t * ((s + 1) * t + s)) / 2 + 1;)
ENGINE_DEFINE_EASE(EaseBounceIn, EaseBounceOut, return 1 - bounceTime(1 - t);)
ENGINE_DEFINE_EASE(EaseBounceOut, EaseBounceIn, return bounceTime(t);)
ENGINE_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut,
                   if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
                   return bounceTime(t * 2 - 1) * 0.5f + 0.5f;)
ENGINE_DEFINE_EASE(EaseQuarticActionIn, EaseQuarticActionOut, return t * t * t * t;)
ENGINE_DEFINE_EASE(EaseQuarticActionOut, EaseQuarticActionIn, t -= 1; return 1 - t * t * t * t;)
#undef ENGINE_DEFINE_EASE

#define ENGINE_DEFINE_PARAM_EASE(Name, Reverse, Field, Curve)                     \
    namespace {                                                                   \
    struct Name##Maker : Name {                                                   \
        static Name* make(ActionInterval* a, float value) {                       \
            auto* e = new Name##Maker();                                          \
            if (!e->initWithAction(a)) {                                          \
                delete e;                                                         \
                return nullptr;                                                   \
            }                                                                     \
            e->Field = value;                                                     \
            e->autorelease();                                                     \
            return e;                                                             \
        }                                                                         \
    };                                                                            \
    }                                                                             \
    Name* Name::create(ActionInterval* action, float value) { return Name##Maker::make(action, value); } \
    Name* Name::clone() const { return create(m_inner->clone(), Field); }        \
    ActionEase* Name::reverse() const {                                           \
        ActionInterval* r = m_inner->reverse();                                   \
        return r ? Reverse::create(r, Field) : nullptr;                           \
    }                                                                             \
    float Name::ease(float t) const { Curve }

ENGINE_DEFINE_PARAM_EASE(EaseIn, EaseOut, m_rate, return std::pow(t, m_rate);)
ENGINE_DEFINE_PARAM_EASE(EaseOut, EaseIn, m_rate, return std::pow(t, 1 / m_rate);)
ENGINE_DEFINE_PARAM_EASE(EaseInOut, EaseInOut, m_rate, t *= 2;
                         if (t < 1) return 0.5f * std::pow(t, m_rate);
                         return 1.0f - 0.5f * std::pow(2 - t, m_rate);)
ENGINE_DEFINE_PARAM_EASE(EaseElasticIn, EaseElasticOut, m_period, const float s = m_period / 4; t -= 1;
                         return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / m_period);)
ENGINE_DEFINE_PARAM_EASE(EaseElasticOut, EaseElasticIn, m_period, const float s = m_period / 4;
                         return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / m_period) + 1;)
ENGINE_DEFINE_PARAM_EASE(EaseElasticInOut, EaseElasticInOut, m_period, const float s = m_period / 4; t = t * 2 - 1;
                         if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / m_period);
                         return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / m_period) * 0.5f + 1;)
#undef ENGINE_DEFINE_PARAM_EASE

}  // namespace engine
