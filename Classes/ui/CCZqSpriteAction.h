/*
 * Declares two families of actions. The timed ones take their start state from the target in
 * startWithTarget and then move it in update, except the play action, which does everything at
 * start and lets the time run out. The instant ones keep just their settings and apply them in a
 * single update. Objects are made through static factories, since the constructors are protected,
 * and clone() goes back through the same factories with the stored settings. Node pointers found
 * at start belong to that run and are not carried into a clone.
 */
#pragma once
// Engine actions over the toolkit's nodes: play, pause, resume and stop a sprite animation,
// move its progress or repeat count, turn a node's CCZqRotateNode, and fade or tint a whole
// subtree. Each acts on the node it runs on (a target that is not of the expected class is
// left alone while the action still takes its time), not on the sprite given at creation,
// which only sets a timed play action's duration.
#include <cstdint>
#include <string>

#include "CCZqSprite.h"
#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "zqrender/ZqMath.h"

// A forward declaration is enough because this header only holds pointers to the class; the casts
// and calls are in the source file.
class CCZqRotateNode;

// ---- timed ----

class CCZqActPlay : public engine::ActionInterval {
public:
    // Null when sprite is null or the duration is refused. With timed the action lasts as long as
    // the sprite's animation of that type and number, otherwise it starts the animation and ends
    // at once, letting a sequence go on while it plays.
    static CCZqActPlay* actionWithType(CCZqSprite* sprite, int type, int n, bool timed);
    static CCZqActPlay* actionWithSprite(CCZqSprite* sprite, bool timed);
    // Has no timed parameter because a sheet is shown without waiting.
    static CCZqActPlay* actionWithSheet(CCZqSprite* sprite, int n);
    static CCZqActPlay* actionWithScene(CCZqSprite* sprite, int n, bool timed);
    // The name is turned into a number through sprite at creation, so a later change of names is
    // not noticed.
    static CCZqActPlay* actionWithSceneName(CCZqSprite* sprite, const char* name, bool timed);
    static CCZqActPlay* actionWithMultiScene(CCZqSprite* sprite, int n, bool timed);
    static CCZqActPlay* actionWithMultiSceneName(CCZqSprite* sprite, const char* name, bool timed);
    bool initWithType(CCZqSprite* sprite, int type, int n, bool timed);
    bool initWithSprite(CCZqSprite* sprite, bool timed);
    bool initWithSheet(CCZqSprite* sprite, int n);
    bool initWithScene(CCZqSprite* sprite, int n, bool timed);
    bool initWithSceneName(CCZqSprite* sprite, const char* name, bool timed);
    bool initWithMultiScene(CCZqSprite* sprite, int n, bool timed);
    bool initWithMultiSceneName(CCZqSprite* sprite, const char* name, bool timed);
    ~CCZqActPlay() override;

    CCZqActPlay* clone() const override;
    void startWithTarget(engine::Node* target) override;
    // Empty on purpose: the animation is started in startWithTarget and then runs on the sprite's
    // own clock, so the steps have nothing to do.
    void update(float) override {}

    int getDrawingType() const { return m_drawingType; }
    int getDrawingNo() const { return m_drawingNo; }

protected:
    CCZqActPlay() = default;
    // Kept alive so that clone() can measure the animation again. It may be a different sprite
    // from the one the action runs on.
    CCZqSprite* m_sprite = nullptr;  // retained
    int m_drawingType = 0;
    // Stays -1 until initWithType has succeeded.
    int m_drawingNo = -1;
    // Ends up false for sheets, whatever the caller asked for.
    bool m_timed = true;
};

class CCZqActPlayRatioTo : public engine::ActionInterval {
public:
    // Moves the progress evenly from where the target stands at start to the given ratio; a
    // negative goal counts as 0.
    static CCZqActPlayRatioTo* create(float duration, float to);
    static CCZqActPlayRatioTo* actionWithDuration(float duration, float to) { return create(duration, to); }
    bool initWithDuration(float duration, float to);
    // m_to is already limited at 0, so passing it through the factory again does not change it.
    CCZqActPlayRatioTo* clone() const override { return create(m_duration, m_to); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    CCZqActPlayRatioTo() = default;
    CCZqSprite* m_sprite = nullptr;  // the target, found at start
    float m_from = 0, m_to = 0, m_current = 0;
};

class CCZqActRotateTo : public engine::ActionInterval {
public:
    static CCZqActRotateTo* actionWithDuration(float duration, const ZqVector3& to);
    static CCZqActRotateTo* create(float duration, const ZqVector3& to) { return actionWithDuration(duration, to); }
    CCZqActRotateTo* clone() const override { return actionWithDuration(m_duration, m_to); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    CCZqActRotateTo() = default;
    // Not retained. It is looked up again on each start and is null for a target that is not a
    // CCZqNode, in which case update does nothing.
    CCZqRotateNode* m_node = nullptr;
    // m_to is the setting; m_from and m_current are refilled on each start and mean nothing before
    // it.
    ZqVector3 m_from, m_to, m_current;
};

// Adds the whole delta on every step, whatever t.
class CCZqActRotateBy : public engine::ActionInterval {
public:
    static CCZqActRotateBy* create(float duration, const ZqVector3& delta);
    static CCZqActRotateBy* actionWithDuration(float duration, const ZqVector3& delta) { return create(duration, delta); }
    CCZqActRotateBy* clone() const override { return create(m_duration, m_delta); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    CCZqActRotateBy() = default;
    CCZqRotateNode* m_node = nullptr;
    ZqVector3 m_delta;
};

class CCZqRecurseFadeTo : public engine::FadeTo {
public:
    // Both flags are handed to the recursive opacity helper on each step. Use this factory to
    // choose skipMenuChildren, since create() fixes it to true.
    static CCZqRecurseFadeTo* actionWithDuration(float duration, uint8_t opacity, bool multiply, bool skipMenuChildren);
    static CCZqRecurseFadeTo* create(float duration, uint8_t opacity, bool multiply) {
        return actionWithDuration(duration, opacity, multiply, true);
    }
    // Rebuilds this class with both flags; a plain FadeTo copy would lose them and the recursive
    // update.
    CCZqRecurseFadeTo* clone() const override {
        return actionWithDuration(m_duration, m_toOpacity, m_multiply, m_skipMenuChildren);
    }
    void update(float t) override;

protected:
    CCZqRecurseFadeTo() = default;
    bool m_multiply = false;
    bool m_skipMenuChildren = true;
};

class CCZqRecurseTintTo : public engine::TintTo {
public:
    static CCZqRecurseTintTo* actionWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue, bool multiply);
    static CCZqRecurseTintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue, bool multiply) {
        return actionWithDuration(duration, red, green, blue, multiply);
    }
    CCZqRecurseTintTo* clone() const override;
    // Overridden for the null target only; with a node the work is left to TintTo.
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    // Replaces the start colour.
    void setFromColor(uint8_t red, uint8_t green, uint8_t blue) { m_from = engine::Color3B(red, green, blue); }
    // Reports no colour: a subtree has no single colour to start from.
    static bool getTintColorFromAllNode(engine::Node* node, engine::Color3B* color, bool flag);

protected:
    CCZqRecurseTintTo() = default;
    bool m_multiply = false;
};

// ---- instant ----

class CCZqSpriteInstant : public engine::ActionInstant {
protected:
    // Cast afresh at each call, with nothing cached. Null for a missing target or another class,
    // so callers must test the result.
    CCZqSprite* targetSprite() const { return dynamic_cast<CCZqSprite*>(m_target); }
};

// For instants without settings: there are no fields to copy, so clone() is simply another
// create().
#define CCZQ_DECLARE_SPRITE_INSTANT(Name)             \
    class Name : public CCZqSpriteInstant {            \
    public:                                            \
        static Name* create();                         \
        static Name* action() { return create(); }     \
        Name* clone() const override { return create(); } \
        void update(float t) override;                 \
                                                       \
    protected:                                         \
        Name() = default;                              \
    };

// These names must match the list that defines create() and update() in the source file; a name
// added only here fails to link once it is used.
CCZQ_DECLARE_SPRITE_INSTANT(CCZqInstPlay)
CCZQ_DECLARE_SPRITE_INSTANT(CCZqInstPause)
CCZQ_DECLARE_SPRITE_INSTANT(CCZqInstResume)
CCZQ_DECLARE_SPRITE_INSTANT(CCZqInstStop)
#undef CCZQ_DECLARE_SPRITE_INSTANT

class CCZqInstSetRepeatCount : public CCZqSpriteInstant {
public:
    static CCZqInstSetRepeatCount* actionWithRepeat(float repeat);
    static CCZqInstSetRepeatCount* create(float repeat) { return actionWithRepeat(repeat); }
    // Cannot fail, so actionWithRepeat does not return null on account of the value. The number is
    // stored unchecked and reaches the sprite as given.
    bool initWithRepeat(float repeat) {
        m_repeat = repeat;
        return true;
    }
    CCZqInstSetRepeatCount* clone() const override { return actionWithRepeat(m_repeat); }
    void update(float t) override;
    float getRepeat() const { return m_repeat; }

protected:
    CCZqInstSetRepeatCount() = default;
    float m_repeat = 1.0f;
};

// Derives from ActionInstant and not from CCZqSpriteInstant because its target need only be a
// CCZqNode, not a sprite. The radians replace the node's angles and are not added to them.
class CCZqInstRotateSetRadian : public engine::ActionInstant {
public:
    static CCZqInstRotateSetRadian* create(const ZqVector3& radian);
    static CCZqInstRotateSetRadian* actionWithRadian(const ZqVector3& radian) { return create(radian); }
    bool initWithRadian(const ZqVector3& radian) {
        m_radian = radian;
        return true;
    }
    CCZqInstRotateSetRadian* clone() const override { return create(m_radian); }
    void update(float t) override;

protected:
    CCZqInstRotateSetRadian() = default;
    ZqVector3 m_radian;
};

// Keeps the point and the eye flag together because setAXIS takes both in one call; clone() must
// pass on both.
class CCZqInstRotateSetAxis : public engine::ActionInstant {
public:
    static CCZqInstRotateSetAxis* actionWithPosition(const engine::Vec2& axis, bool eye);
    bool initWithPosition(const engine::Vec2& axis, bool eye) {
        m_axis = axis;
        m_eye = eye;
        return true;
    }
    CCZqInstRotateSetAxis* clone() const override { return actionWithPosition(m_axis, m_eye); }
    void update(float t) override;

protected:
    CCZqInstRotateSetAxis() = default;
    engine::Vec2 m_axis;
    bool m_eye = false;
};
