// Sequence, Spawn, Repeat, RepeatForever, ReverseTime and TargetedAction.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
namespace {

// Reads until the first null, so callers must end the argument list with a null pointer. A null
// first argument reads no further and gives an empty list, which init rejects.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return list;
}

// Takes no reference to the copies; the create call that receives the list retains them in init.
std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(actions.size());
    for (FiniteTimeAction* a : actions) out.push_back(a->clone());
    return out;
}

// Reverses each part; empty when a part has no reverse.
std::vector<FiniteTimeAction*> reverses(const std::vector<FiniteTimeAction*>& actions, const char* who) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) {
            log("%s::reverse: a part has no reverse", who);
            return {};
        }
        out.push_back(r);
    }
    return out;
}

// Gives back the one reference init took for each part.
void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

}  // namespace

// ----- Sequence -----

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = collect(first, args);
    va_end(args);
    return create(list);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    // init checks the whole list before it retains a part, so a rejected object can be deleted
    // with nothing to give back.
    if (!s->init(actions)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        logError("Sequence: empty list or null action");
        return false;
    }
    // Each start is the sum of the durations before it: parts of 1, 2 and 0.5 start at 0, 1 and 3,
    // with a total of 3.5.
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        m_actions.push_back(a);
        m_starts.push_back(total);
        total += a->getDuration();
    }
    // Per part: 0 is not started, 1 is running, 2 is finished. Only a part in state 1 still needs
    // a stop() call.
    m_states.assign(m_actions.size(), 0);
    return ActionInterval::initWithDuration(total);
}

Sequence::~Sequence() { releaseAll(m_actions); }

Sequence* Sequence::clone() const { return create(clones(m_actions)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> r = reverses(m_actions, "Sequence");
    // init refuses empty lists, so an empty result here can only mean that a part has no reverse.
    if (r.empty()) return nullptr;
    // The order turns as well as the parts: A then B becomes reversed B, then reversed A.
    std::reverse(r.begin(), r.end());
    return create(r);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_states.assign(m_actions.size(), 0);
    // -1 means that no part has been reached, so the first update looks for skipped parts from
    // index 0.
    m_last = -1;
}

void Sequence::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        // Finished parts had their stop() in finishPart, so a second one is avoided here. The base
        // stop comes last because it clears m_target.
        if (m_states[i] == 1) m_actions[i]->stop();
        m_states[i] = 0;
    }
    ActionInterval::stop();
}

// Brings a part to its end state whatever its progress. A part that a long frame jumped over is
// still started, given update(1) and stopped, so its effect is not lost; one already finished is
// left alone.
void Sequence::finishPart(std::size_t i) {
    if (m_states[i] == 2) return;
    if (m_states[i] == 0) m_actions[i]->startWithTarget(m_target);
    m_actions[i]->update(1);
    m_actions[i]->stop();
    m_states[i] = 2;
}

void Sequence::update(float t) {
    const float now = t * m_duration;
    const std::size_t n = m_actions.size();
    // The part that holds `now`: the first one that ends after it (or the last one).
    std::size_t j = n - 1;
    if (t < 1) {
        for (std::size_t i = 0; i < n; ++i) {
            // The strict comparison gives a boundary to the next part. With durations 1, 0 and 2,
            // now = 1 picks the third part, and the loop below finishes the first two, so a part
            // without duration still runs.
            if (now < m_starts[i] + m_actions[i]->getDuration()) {
                j = i;
                break;
            }
        }
    }
    Node* target = m_target;
    if (m_last < 0 || static_cast<int>(j) >= m_last) {
        // Begins at m_last itself, not after it, because that part may still be running. Going
        // from part 0 to part 2 finishes 0 and 1, in that order.
        for (std::size_t i = m_last < 0 ? 0 : static_cast<std::size_t>(m_last); i < j; ++i) {
            finishPart(i);
            // A part may stop this sequence (a call that stops its node's actions).
            if (!m_target || m_target != target) return;
        }
    } else {
        // Running backwards (reversed time): undo the parts after j.
        for (std::size_t i = static_cast<std::size_t>(m_last); i > j; --i) {
            if (m_states[i] != 0) {
                m_actions[i]->update(0);
                m_actions[i]->stop();
            }
            m_states[i] = 0;
        }
    }
    m_last = static_cast<int>(j);
    FiniteTimeAction* part = m_actions[j];
    float d = part->getDuration();
    // Progress within the part: start 1, duration 2 and now = 2 give 0.5. The clamp below takes up
    // rounding at the edges.
    float local = d > 0 ? (now - m_starts[j]) / d : 1;
    local = std::max(0.0f, std::min(1.0f, local));
    // At the end the last part must get its update(1) and stop() too. A part without duration has
    // no fraction to show, so it finishes as soon as it is the current one.
    if (t >= 1 || (d <= 0 && m_states[j] != 2)) {
        finishPart(j);
        return;
    }
    if (m_states[j] == 2) return;
    if (m_states[j] == 0) {
        // Parts start only when time reaches them, so each begins from the state the earlier ones
        // left on the node.
        part->startWithTarget(m_target);
        m_states[j] = 1;
    }
    part->update(local);
}

// ----- Spawn -----

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = collect(first, args);
    va_end(args);
    return create(list);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    if (!s->init(actions)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        logError("Spawn: empty list or null action");
        return false;
    }
    // The parts run side by side, so the longest sets the duration: 1 and 3 give 3, not 4.
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    m_states.assign(m_actions.size(), 0);
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() { releaseAll(m_actions); }

Spawn* Spawn::clone() const { return create(clones(m_actions)); }

Spawn* Spawn::reverse() const {
    // The list keeps its order, since the parts start together.
    std::vector<FiniteTimeAction*> r = reverses(m_actions, "Spawn");
    return r.empty() ? nullptr : create(r);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_states.assign(m_actions.size(), 0);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_states[i] == 1) m_actions[i]->stop();
        m_states[i] = 0;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * m_duration;
    Node* target = m_target;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        // A finished part gets no more updates, so it cannot overwrite what longer parts do later.
        if (m_states[i] == 2) continue;
        FiniteTimeAction* a = m_actions[i];
        if (m_states[i] == 0) {
            a->startWithTarget(target);
            m_states[i] = 1;
        }
        float d = a->getDuration();
        // Shared time is rescaled to the part's own duration. With parts of 1 and 2, t = 0.25 is
        // now = 0.5, which gives 0.5 and 0.25. At t = 1 the remaining parts get exactly 1, free of
        // rounding.
        float local = (d > 0 && t < 1) ? std::min(1.0f, now / d) : 1.0f;
        a->update(local);
        if (local >= 1) {
            a->stop();
            m_states[i] = 2;
        }
        // A part's update may stop this action or change its target; the parts after it must then
        // not start on the old node.
        if (m_target != target) return;
    }
}

// ----- Repeat -----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) {
        logError("Repeat: %s", action ? "zero repetitions" : "null action");
        return nullptr;
    }
    auto* r = new Repeat();
    r->m_inner = action;
    action->retain();
    r->m_times = times;
    // An inner duration of 0.5 run 4 times lasts 2.
    r->initWithDuration(action->getDuration() * static_cast<float>(times));
    r->autorelease();
    return r;
}

Repeat::~Repeat() { safeRelease(m_inner); }

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    m_inner->startWithTarget(target);
    // Tracks whether the inner action has a start without a matching stop, so that stop() here
    // does not stop it again after the last run.
    m_innerRunning = true;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // Position in units of the inner action; a sliver absorbs float rounding at the boundaries.
    double units = static_cast<double>(t) * m_times;
    // The exact count makes the loop complete all the runs that are left. An inner action without
    // duration thus does all its repetitions in one step.
    if (t >= 1) units = m_times;
    Node* target = m_target;
    // One call may complete several runs. With 4 times and t = 0.6, units is 2.4: two runs get
    // update(1), stop() and a new start, then the third gets 0.4 below.
    while (m_total < m_times && units + 1e-6 >= m_total + 1.0) {
        if (!m_innerRunning) m_inner->startWithTarget(target);
        m_inner->update(1);
        m_inner->stop();
        m_innerRunning = false;
        ++m_total;
        if (m_target != target) return;
        // No new start follows the last run, so its end state stays on the node.
        if (m_total < m_times) {
            m_inner->startWithTarget(target);
            m_innerRunning = true;
        }
    }
    if (m_total < m_times && m_innerRunning) {
        // The rounding margin can complete a run slightly early, which makes this difference just
        // negative: units 0.9999995 counts as one run and leaves -0.0000005, clamped to 0.
        float local = static_cast<float>(units - m_total);
        m_inner->update(std::max(0.0f, std::min(1.0f, local)));
    }
}

// ----- RepeatForever -----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logError("RepeatForever: null action");
        return nullptr;
    }
    auto* r = new RepeatForever();
    r->m_inner = action;
    action->retain();
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() { safeRelease(m_inner); }

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Passes real time to the inner action's step() instead of mapping it through update(), so the
// inner clock tells when a run ends and by how much it was overrun.
void RepeatForever::step(float dt) {
    Node* target = m_target;
    m_inner->step(dt);
    if (m_target != target || !m_inner->isDone()) return;
    float d = m_inner->getDuration();
    // Must be read before the restart, which resets the elapsed time. Duration 1 with elapsed 1.3
    // leaves 0.3 for the next run, so the loop does not drift at uneven frame rates.
    float over = m_inner->getElapsed() - d;
    // A step longer than a whole run carries over only the part of the last run.
    if (d > 0 && over > d) over = std::fmod(over, d);
    m_inner->stop();
    m_inner->startWithTarget(target);
    // A run that takes no time starts again on the next frame, or it would run twice in this one.
    if (d <= 0) return;
    // Without this call, the step below would count as the first one and its time would be
    // dropped.
    m_inner->step(0);  // the first tick, which takes no time
    // The inner action counts as done slightly before its full duration, so over can be just below
    // zero; then there is nothing to carry.
    if (over > 0) m_inner->step(over);
}

// ----- DelayTime -----

DelayTime* DelayTime::create(float duration) {
    auto* d = new DelayTime();
    d->initWithDuration(duration);
    d->autorelease();
    return d;
}

// ----- ReverseTime -----

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    if (!action) {
        logError("ReverseTime: null action");
        return nullptr;
    }
    auto* r = new ReverseTime();
    r->m_inner = action;
    action->retain();
    r->initWithDuration(action->getDuration());
    r->autorelease();
    return r;
}

ReverseTime::~ReverseTime() { safeRelease(m_inner); }

ReverseTime* ReverseTime::clone() const { return create(m_inner->clone()); }

ReverseTime* ReverseTime::reverse() const { return create(m_inner->clone()); }

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ReverseTime::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// The inner action gets 1 first and 0 last; t = 0.25 here is 0.75 there. Its own step() is not
// used.
void ReverseTime::update(float t) { m_inner->update(1 - t); }

// ----- TargetedAction -----

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) {
        logError("TargetedAction: null %s", target ? "action" : "target");
        return nullptr;
    }
    auto* a = new TargetedAction();
    // Holds a reference to the node for the life of this action, so the inner action's target
    // outlives its place in the scene.
    assignRetained(a->m_forcedTarget, target);
    a->m_inner = action;
    action->retain();
    a->initWithDuration(action->getDuration());
    a->autorelease();
    return a;
}

TargetedAction::~TargetedAction() {
    safeRelease(m_inner);
    safeRelease(m_forcedTarget);
}

// The copy acts on the same node; only the inner action is duplicated.
TargetedAction* TargetedAction::clone() const { return create(m_forcedTarget, m_inner->clone()); }

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(m_forcedTarget, r) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action works on the forced node, while getTarget() on this wrapper still reports
    // the node it was started on.
    m_inner->startWithTarget(m_forcedTarget);
}

void TargetedAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) { m_inner->update(t); }

}  // namespace engine
