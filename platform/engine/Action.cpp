/*
 * Turns frame time into the 0…1 progress that update(t) receives, for interval and instant
 * actions, and lets an interval action run at a scaled rate. startWithTarget resets the clock or
 * the done flag, so one object can run again; step then calls update. Speed keeps no clock of its
 * own: its progress and its end come from the retained inner action.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = m_target = target;
}

void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    m_duration = duration > 0 ? duration : 0;
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    // A duration too short to divide by, or a time within TIME_EPSILON of the end, gives exactly
    // 1, in line with isDone. Duration 2 with elapsed 0.5 gives 0.25.
    float t = (m_duration > FLT_EPSILON && m_elapsed + TIME_EPSILON < m_duration) ? m_elapsed / m_duration : 1.0f;
    update(std::max(0.0f, std::min(1.0f, t)));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    update(1);
    m_done = true;
}

void ActionInstant::update(float) { m_done = true; }

// ----- Speed -----

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) {
        logError("Speed::create: null action");
        return nullptr;
    }
    auto* s = new Speed();
    s->m_inner = action;
    action->retain();
    s->m_speed = speed;
    s->autorelease();
    return s;
}

Speed::~Speed() { safeRelease(m_inner); }

Speed* Speed::clone() const { return create(m_inner->clone(), m_speed); }

Speed* Speed::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? create(r, m_speed) : nullptr;
}

bool Speed::isDone() const { return m_inner->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

// With speed 2, a dt of 0.1 advances the inner clock by 0.2.
void Speed::step(float dt) { m_inner->step(dt * m_speed); }

void Speed::update(float t) { m_inner->update(t); }

}  // namespace engine
