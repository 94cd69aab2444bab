/*
 * Declares the actions that spread a change over a duration. For the simple ones, startWithTarget
 * captures the node's state, and update(t) then writes the value for progress t, so an update
 * without a start works from stale or default values. A "By" type is given a change and a "To"
 * type a destination, from which it derives the change at start. Among the simple types, clone()
 * and reverse() build new actions from the configured values, not from the captured ones. The
 * composites hold pointers to other actions and drive those instead.
 */
#pragma once
// Timed actions. Composites (Sequence, Spawn, Repeat, RepeatForever) retain their parts; every
// part is started, updated to its end and stopped exactly once per run, so instant parts (calls)
// fire once even when frames skip past them. Move, jump and bezier actions are relative to the
// node's position at each step, so several can move a node at once.
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

// ----- composites -----

class Sequence : public ActionInterval {
public:
    // Null-terminated list.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The pointers are borrowed: a caller that wants a part to outlive the sequence must retain
    // it.
    const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

private:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void finishPart(std::size_t i);
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_starts;
    std::vector<int> m_states;  // 0 idle, 1 running, 2 finished
    int m_last = -1;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<int> m_states;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Decided by the run count, not by elapsed time. With m_times at 0 it is done from the outset.
    bool isDone() const override { return m_total >= m_times; }
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_total = 0;
    bool m_innerRunning = false;
};

// Never done; restarts its inner action whenever it ends, carrying the overshoot over.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Does nothing, because an endless action has no overall progress. Work happens only in
    // step(), so a parent that drives its parts through update() alone would never move the inner
    // action.
    void update(float) override {}
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(m_duration); }
    DelayTime* reverse() const override { return create(m_duration); }
    // Only the duration matters: the delay takes up time in a composite and leaves the node
    // untouched.
    void update(float) override {}
};

// Plays its inner action backwards in time.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(FiniteTimeAction* action);
    ~ReverseTime() override;
    ReverseTime* clone() const override;
    ReverseTime* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* m_inner = nullptr;
};

// Runs its inner action on another node, whatever node runs this one.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Borrowed pointer; it is the node given at creation, not the one that runs this action.
    Node* getForcedTarget() const { return m_forcedTarget; }

private:
    Node* m_forcedTarget = nullptr;  // retained
    FiniteTimeAction* m_inner = nullptr;
};

// ----- movement -----

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    // Hides the one-argument version of the base class, so code that wants that one has to qualify
    // the call with ActionInterval::.
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override { return create(m_duration, m_positionDelta); }
    MoveBy* reverse() const override { return create(m_duration, -m_positionDelta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // m_startPosition is a moving baseline, not a record of where the run began: update shifts it
    // by any outside movement. m_previousPosition is what this action last wrote, and the
    // difference from the node's real position reveals that movement.
    Vec2 m_positionDelta, m_startPosition, m_previousPosition;
};

// Reuses MoveBy's update and supplies only the delta, which makes the inherited m_positionDelta a
// per-run value here. That is why clone() passes m_endPosition instead.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override { return create(m_duration, m_endPosition); }
    // The starting point is not known until the action runs, so there is nothing to go back to.
    // Check for null before passing the result on: in a null-terminated list such as
    // Sequence::create's it would end the list early.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 m_endPosition;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override { return create(m_duration, m_delta, m_height, m_jumps); }
    // Only the displacement is negated. The height keeps its sign, so the node hops upwards on the
    // way back as well.
    JumpBy* reverse() const override { return create(m_duration, -m_delta, m_height, m_jumps); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // m_delta is the configured displacement in JumpBy, but JumpTo overwrites it at each start.
    // The other two work as in MoveBy.
    Vec2 m_startPosition, m_delta, m_previousPosition;
    float m_height = 0;
    // Kept at 1 or more by initWithDuration.
    int m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override { return create(m_duration, m_endPosition, m_height, m_jumps); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    // Absolute destination; never changed by a run, so clones and restarts can rely on it.
    Vec2 m_endPosition;
};

// The meaning depends on the user: BezierBy reads the points as offsets from the node's start,
// BezierTo as absolute positions in the space of getPosition().
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override { return create(m_duration, m_config); }
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // What update() draws from. In BezierTo it is derived anew from m_toConfig at each start.
    BezierConfig m_config;
    Vec2 m_startPosition, m_previousPosition;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override { return create(m_duration, m_toConfig); }
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    BezierConfig m_toConfig;
};

// ----- scale, rotation, skew -----

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override { return create(m_duration, m_endScaleX, m_endScaleY); }
    ScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startScaleX = 1, m_startScaleY = 1;
    // Target scales in ScaleTo, but factors in ScaleBy, which shares these fields. Code that reads
    // them must know which type it has.
    float m_endScaleX = 1, m_endScaleY = 1;
    // Change over the whole run, set at start. ScaleTo::update uses only these and the start
    // values, so ScaleBy needs no update of its own.
    float m_deltaX = 0, m_deltaY = 0;
};

// Multiplies the scale the node has at start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override { return create(m_duration, m_endScaleX, m_endScaleY); }
    // Null when either factor is 0.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

// Turns the shorter way to the angle (clockwise degrees).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    static RotateTo* create(float duration, float angleX, float angleY);
    RotateTo* clone() const override { return create(m_duration, m_dstX, m_dstY); }
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // m_dst holds the angles as given, and m_diff the short way to them, in (−180, 180], set at
    // start.
    float m_dstX = 0, m_dstY = 0, m_startX = 0, m_startY = 0, m_diffX = 0, m_diffY = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    static RotateBy* create(float duration, float angleX, float angleY);
    RotateBy* clone() const override { return create(m_duration, m_deltaX, m_deltaY); }
    // Exact opposite, since the deltas are applied without shortening: +270 is undone by −270, not
    // by +90.
    RotateBy* reverse() const override { return create(m_duration, -m_deltaX, -m_deltaY); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_deltaX = 0, m_deltaY = 0, m_startX = 0, m_startY = 0;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    SkewTo* clone() const override { return create(m_duration, m_endSkewX, m_endSkewY); }
    SkewTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // update() works from the start and delta values; the end values serve to derive the deltas
    // and to make clones.
    float m_endSkewX = 0, m_endSkewY = 0, m_startSkewX = 0, m_startSkewY = 0, m_deltaX = 0, m_deltaY = 0;
};

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
    SkewBy* clone() const override { return create(m_duration, m_skewByX, m_skewByY); }
    SkewBy* reverse() const override { return create(m_duration, -m_skewByX, -m_skewByY); }
    void startWithTarget(Node* target) override;

protected:
    // Held separately because m_endSkewX and m_endSkewY are recomputed from the node at each
    // start. A clone built from those would carry one node's result instead of the requested
    // change.
    float m_skewByX = 0, m_skewByY = 0;
};

// ----- colour and visibility -----

// From the target's opacity at start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override { return create(m_duration, m_toOpacity); }
    // Null because the opacity to return to is captured only at start. FadeIn and FadeOut override
    // this, since each has the other as its opposite.
    FadeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t m_toOpacity = 0;
    // Captured in startWithTarget; until then a placeholder.
    uint8_t m_fromOpacity = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(m_duration); }
    // Returns the common base type because the result is a FadeOut, which is not a FadeIn.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override;
};

// From the target's colour at start to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
    bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);
    // Goes through the Color3B overload, which unpacks the channels into the main factory.
    TintTo* clone() const override { return create(m_duration, m_to); }
    TintTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B m_to;
    Color3B m_from;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override { return create(m_duration, m_deltaR, m_deltaG, m_deltaB); }
    // Negating promotes to int, hence the casts back to the parameter type.
    TintBy* reverse() const override { return create(m_duration, int16_t(-m_deltaR), int16_t(-m_deltaG), int16_t(-m_deltaB)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Signed and wider than a colour channel, so a delta can darken as well as brighten, over the
    // full range from −255 to 255.
    int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    int16_t m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

// Toggles visibility `blinks` times; restores the visibility it found when stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink* clone() const override { return create(m_duration, m_times); }
    // Blinking has no direction, so the reverse is simply a copy.
    Blink* reverse() const override { return create(m_duration, m_times); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Never below 1, as create() replaces smaller values.
    int m_times = 1;
    // Taken at start and written back in stop(), so a node that was hidden before blinking ends up
    // hidden again.
    bool m_originalVisible = true;
};

}  // namespace engine
