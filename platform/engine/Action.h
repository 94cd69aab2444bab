#pragma once
// Action bases. An action runs on one target node through the action manager: started once
// (startWithTarget), stepped each frame (step(dt), which maps time to update(t) with t in 0…1),
// stopped when done or removed. Interval actions ignore the dt of their first step, so an action
// started during a frame begins at t = 0 on the next one; a zero-duration interval action is
// done after its first step. Instant actions do their work in update(1) on their first step.
#include <cfloat>

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // The reversed action (autoreleased), or null when the action has no meaningful reverse.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t is 0 at the start and 1 at the end.
    virtual void update(float t) = 0;

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setOriginalTarget(Node* target) { m_originalTarget = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // A running action's tag also works as a set of flags for some callers.
    unsigned int getFlags() const { return m_flags; }
    void setFlags(unsigned int flags) { m_flags = flags; }

protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
    unsigned int m_flags = 0;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    // Frame times summed in floats fall short of a boundary by a few ulps; a step within this
    // margin of the end counts as the end.
    static constexpr float TIME_EPSILON = 1e-5f;
    bool isDone() const override { return m_elapsed + TIME_EPSILON >= m_duration; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    float getElapsed() const { return m_elapsed; }
    // Marks the action as having run its time already (an action that turns out to need none).
    void setElapsed(float elapsed) { m_elapsed = elapsed; m_firstTick = false; }
    float getRemaining() const { return m_duration > m_elapsed ? m_duration - m_elapsed : 0; }

    // Multiplies the duration; used by speed-style adjustments.
    void setAmplitudeRate(float rate) { m_amplitudeRate = rate; }
    float getAmplitudeRate() const { return m_amplitudeRate; }

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
    float m_amplitudeRate = 1;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    bool m_done = false;
};

// Runs its inner action at a multiple of real time.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;
    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
    float m_speed = 1;
};

}  // namespace engine
