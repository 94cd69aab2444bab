/*
 * Implements the actions: a factory builds and initialises one, startWithTarget looks up the node
 * the action runs on, and update writes to that node. The timed rotate and progress actions keep
 * the node found at start, so update does nothing until startWithTarget has run, or when the
 * target is of another class. The play action does its whole work at start, while the instants
 * find their target again inside update. Clones are rebuilt through the factories from stored
 * settings, so a clone carries goals and flags but no running state.
 */
#include "CCZqSpriteAction.h"

#include "CCZqNode.h"
#include "CCZqNodeUtil.h"

namespace {
// Shared tail of the factories. init runs on the fresh object and reports success; on failure the
// object is released here and the caller gets null, on success it is autoreleased, so a caller
// that wants to keep it must retain it.
template <typename T, typename Init>
T* makeAction(T* action, Init init) {
    if (!init(action)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

// Gives null for a null node as well as for one that is not a CCZqNode, because dynamic_cast
// passes null through; callers need just the one null test.
CCZqRotateNode* rotateNodeOf(engine::Node* node) {
    CCZqNode* zq = dynamic_cast<CCZqNode*>(node);
    return zq ? static_cast<CCZqRotateNode*>(zq) : nullptr;
}
}  // namespace

// ---- CCZqActPlay ----

CCZqActPlay* CCZqActPlay::actionWithType(CCZqSprite* sprite, int type, int n, bool timed) {
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithType(sprite, type, n, timed); });
}
CCZqActPlay* CCZqActPlay::actionWithSprite(CCZqSprite* sprite, bool timed) {
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithSprite(sprite, timed); });
}
CCZqActPlay* CCZqActPlay::actionWithSheet(CCZqSprite* sprite, int n) {
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithSheet(sprite, n); });
}
CCZqActPlay* CCZqActPlay::actionWithScene(CCZqSprite* sprite, int n, bool timed) {
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithScene(sprite, n, timed); });
}
CCZqActPlay* CCZqActPlay::actionWithSceneName(CCZqSprite* sprite, const char* name, bool timed) {
    // Tested before anything is allocated; initWithSceneName repeats the test for callers that use
    // it directly.
    if (!sprite) return nullptr;
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithSceneName(sprite, name, timed); });
}
CCZqActPlay* CCZqActPlay::actionWithMultiScene(CCZqSprite* sprite, int n, bool timed) {
    return makeAction(new CCZqActPlay(), [&](CCZqActPlay* a) { return a->initWithMultiScene(sprite, n, timed); });
}
CCZqActPlay* CCZqActPlay::actionWithMultiSceneName(CCZqSprite* sprite, const char* name, bool timed) {
    if (!sprite) return nullptr;
    return makeAction(new CCZqActPlay(),
                      [&](CCZqActPlay* a) { return a->initWithMultiSceneName(sprite, name, timed); });
}

// The other init methods end up here, so the rules on null sprites, sheets and duration are kept
// in one place.
bool CCZqActPlay::initWithType(CCZqSprite* sprite, int type, int n, bool timed) {
    if (!sprite) return false;
    // A sheet is not given a length to wait for: timed is dropped whatever the caller passed, so
    // the duration is 0 and startWithTarget finishes the action at once.
    if (type == CCZqSprite::kDrawingTypeSheet) timed = false;
    float duration = timed ? sprite->getAnimationLength(type, n) : 0;
    // Done before the sprite is retained, so a refused duration leaves the fields as they were.
    if (!ActionInterval::initWithDuration(duration)) return false;
    engine::assignRetained(m_sprite, sprite);
    m_drawingType = type;
    m_drawingNo = n;
    m_timed = timed;
    return true;
}

bool CCZqActPlay::initWithSprite(CCZqSprite* sprite, bool timed) {
    // Type and number are read from the sprite now. If the sprite changes scene later, this action
    // still plays what was current at creation.
    return sprite && initWithType(sprite, sprite->aniGetDrawingType(), sprite->aniGetDrawingNo(), timed);
}
bool CCZqActPlay::initWithSheet(CCZqSprite* sprite, int n) {
    return initWithType(sprite, CCZqSprite::kDrawingTypeSheet, n, false);
}
bool CCZqActPlay::initWithScene(CCZqSprite* sprite, int n, bool timed) {
    return initWithType(sprite, CCZqSprite::kDrawingTypeScene, n, timed);
}
bool CCZqActPlay::initWithSceneName(CCZqSprite* sprite, const char* name, bool timed) {
    // The name becomes a number here, looked up in the given sprite. The number is later applied
    // to the target, so both sprites need the same scene numbering for the name to hold.
    return sprite && initWithScene(sprite, sprite->getSceneNo(name), timed);
}
bool CCZqActPlay::initWithMultiScene(CCZqSprite* sprite, int n, bool timed) {
    return initWithType(sprite, CCZqSprite::kDrawingTypeMultiScene, n, timed);
}
bool CCZqActPlay::initWithMultiSceneName(CCZqSprite* sprite, const char* name, bool timed) {
    return sprite && initWithMultiScene(sprite, sprite->getMultiSceneNo(name), timed);
}

CCZqActPlay::~CCZqActPlay() { engine::safeRelease(m_sprite); }

// Measures the animation again through the retained sprite when timed, so the copy's duration
// follows that sprite's present length, not the stored one.
CCZqActPlay* CCZqActPlay::clone() const {
    return actionWithType(m_sprite, m_drawingType, m_drawingNo, m_timed);
}

void CCZqActPlay::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (CCZqSprite* sprite = dynamic_cast<CCZqSprite*>(target)) {
        switch (m_drawingType) {
        case CCZqSprite::kDrawingTypeScene:
            // Order matters: the scene is chosen first, then its time is set to 0, then it plays.
            // A target already halfway through the same scene therefore starts over.
            sprite->setScene(m_drawingNo, false);
            sprite->aniSetCurrentTime(0);
            sprite->playAnimation();
            break;
        case CCZqSprite::kDrawingTypeMultiScene:
            sprite->setMultiScene(m_drawingNo, false);
            sprite->aniSetCurrentTime(0);
            sprite->playAnimation();
            break;
        case CCZqSprite::kDrawingTypeSheet:
            sprite->setSheet(m_drawingNo);
            break;
        // Another drawing type changes nothing on the target, but a timed action still lasts its
        // full duration.
        default:
            break;
        }
    }
    // An untimed play takes no time: the next action of a sequence starts at once.
    if (!m_timed) setElapsed(m_duration);
}

// ---- CCZqActPlayRatioTo ----

CCZqActPlayRatioTo* CCZqActPlayRatioTo::create(float duration, float to) {
    return makeAction(new CCZqActPlayRatioTo(), [&](CCZqActPlayRatioTo* a) { return a->initWithDuration(duration, to); });
}

bool CCZqActPlayRatioTo::initWithDuration(float duration, float to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    // Only the lower end is limited: -0.5 becomes 0, while 2.5 is kept as given.
    m_to = to < 0 ? 0 : to;
    return true;
}

void CCZqActPlayRatioTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<CCZqSprite*>(target);
    if (!m_sprite) return;
    // Ordinary playback would move the progress between the steps of this action, so it is paused.
    // Nothing in this class resumes it, so a sequence that wants playback afterwards must ask for
    // it.
    if (m_sprite->aniIsPlaying()) m_sprite->pauseAnimation();
    m_from = m_current = m_sprite->aniGetProgressRatio();
}

void CCZqActPlayRatioTo::update(float t) {
    if (!m_sprite) return;
    // Computed from the start value, not added up, so skipped steps leave no error. From 0.2 to
    // 0.8, t = 0.5 gives 0.2 + 0.6 * 0.5 = 0.5, and t = 1 gives 0.8.
    m_current = m_from + (m_to - m_from) * t;
    m_sprite->aniSetProgressRatio(m_current);
}

// ---- rotation ----

CCZqActRotateTo* CCZqActRotateTo::actionWithDuration(float duration, const ZqVector3& to) {
    return makeAction(new CCZqActRotateTo(), [&](CCZqActRotateTo* a) {
        // The inherited initWithDuration takes only the duration, so the goal is stored on the
        // object beside it.
        a->m_to = to;
        return a->initWithDuration(duration);
    });
}

void CCZqActRotateTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_node = rotateNodeOf(target);
    // The start angles are read on each start, so a repeated run begins from wherever the node
    // stands by then.
    if (m_node) m_from = m_current = m_node->getRadian();
}

void CCZqActRotateTo::update(float t) {
    if (!m_node) return;
    // Each axis moves in a straight line between the two values, with no wrap to the shorter way
    // round. From 0.1 to 6.1 radians, t = 0.5 gives 3.1, so the node makes nearly a full turn.
    m_current = m_from + (m_to - m_from) * t;
    m_node->setRadian(m_current);
}

CCZqActRotateBy* CCZqActRotateBy::create(float duration, const ZqVector3& delta) {
    return makeAction(new CCZqActRotateBy(), [&](CCZqActRotateBy* a) {
        a->m_delta = delta;
        return a->initWithDuration(duration);
    });
}

void CCZqActRotateBy::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_node = rotateNodeOf(target);
}

void CCZqActRotateBy::update(float) {
    if (m_node) m_node->setRadian(m_node->getRadian() + m_delta);
}

// ---- recursive fade and tint ----

CCZqRecurseFadeTo* CCZqRecurseFadeTo::actionWithDuration(float duration, uint8_t opacity, bool multiply,
                                                         bool skipMenuChildren) {
    return makeAction(new CCZqRecurseFadeTo(), [&](CCZqRecurseFadeTo* a) {
        a->m_multiply = multiply;
        a->m_skipMenuChildren = skipMenuChildren;
        return a->initWithDuration(duration, opacity);
    });
}

// Takes the place of FadeTo's own update, so the opacity is written through the recursive helper
// with both flags handed on unchanged.
void CCZqRecurseFadeTo::update(float t) {
    if (!m_target) return;
    // The cast drops the fraction: from 0 to 255, t = 0.5 gives 127.5, stored as 127. At t = 1 the
    // goal is reached exactly.
    auto value = static_cast<uint8_t>(m_fromOpacity + (m_toOpacity - m_fromOpacity) * t);
    cczqRecursiveSetOpacity(m_target, value, m_multiply, m_skipMenuChildren);
}

CCZqRecurseTintTo* CCZqRecurseTintTo::actionWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue,
                                                         bool multiply) {
    return makeAction(new CCZqRecurseTintTo(), [&](CCZqRecurseTintTo* a) {
        a->m_multiply = multiply;
        return a->initWithDuration(duration, red, green, blue);
    });
}

// The start colour is not copied; the clone sets its own when it is started.
CCZqRecurseTintTo* CCZqRecurseTintTo::clone() const {
    return actionWithDuration(m_duration, m_to.r, m_to.g, m_to.b, m_multiply);
}

void CCZqRecurseTintTo::startWithTarget(engine::Node* target) {
    if (target) {
        engine::TintTo::startWithTarget(target);
    } else {
        // TintTo would read the missing target's colour; start from white instead.
        ActionInterval::startWithTarget(target);  // NOLINT(bugprone-parent-virtual-call)
        // Gives the start colour a defined value; update returns early without a target, so no
        // node is painted with it.
        m_from = engine::Color3B::WHITE;
    }
}

void CCZqRecurseTintTo::update(float t) {
    if (!m_target) return;
    // The subtraction is done in int, so a falling channel works: from 200 to 100, t = 0.25 gives
    // 200 - 25 = 175.
    auto channel = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(from + (to - from) * t); };
    engine::Color3B color(channel(m_from.r, m_to.r), channel(m_from.g, m_to.g), channel(m_from.b, m_to.b));
    cczqRecursiveSetColor(m_target, color, m_multiply, true);
}

bool CCZqRecurseTintTo::getTintColorFromAllNode(engine::Node* node, engine::Color3B*, bool flag) {
    if (!node) return false;
    for (engine::Node* child : node->getChildren()) getTintColorFromAllNode(child, nullptr, flag);
    return false;
}

// ---- instants ----

#define CCZQ_DEFINE_SPRITE_INSTANT(Name, call)                          \
    Name* Name::create() {                                              \
        Name* action = new Name();                                      \
        action->autorelease();                                          \
        return action;                                                  \
    }                                                                   \
    void Name::update(float) {                                          \
        if (CCZqSprite* sprite = targetSprite()) sprite->call();        \
    }

// Each line defines create() and an update() that makes the one named call on the target sprite.
// There is nothing to initialise that could fail, so create() does without makeAction and does not
// return null for a refused setup.
CCZQ_DEFINE_SPRITE_INSTANT(CCZqInstPlay, playAnimation)
CCZQ_DEFINE_SPRITE_INSTANT(CCZqInstPause, pauseAnimation)
CCZQ_DEFINE_SPRITE_INSTANT(CCZqInstResume, resumeAnimation)
CCZQ_DEFINE_SPRITE_INSTANT(CCZqInstStop, stopAnimation)
#undef CCZQ_DEFINE_SPRITE_INSTANT

CCZqInstSetRepeatCount* CCZqInstSetRepeatCount::actionWithRepeat(float repeat) {
    return makeAction(new CCZqInstSetRepeatCount(), [&](CCZqInstSetRepeatCount* a) { return a->initWithRepeat(repeat); });
}

// The count goes to the sprite the action runs on; a target of another class is left untouched.
void CCZqInstSetRepeatCount::update(float) {
    if (CCZqSprite* sprite = targetSprite()) sprite->setRepeatCount(m_repeat);
}

CCZqInstRotateSetRadian* CCZqInstRotateSetRadian::create(const ZqVector3& radian) {
    return makeAction(new CCZqInstRotateSetRadian(),
                      [&](CCZqInstRotateSetRadian* a) { return a->initWithRadian(radian); });
}

void CCZqInstRotateSetRadian::update(float) {
    // Uses m_target through rotateNodeOf instead of a sprite cast, so a CCZqNode that is not a
    // sprite can be turned too.
    if (CCZqRotateNode* node = rotateNodeOf(m_target)) node->setRadian(m_radian);
}

CCZqInstRotateSetAxis* CCZqInstRotateSetAxis::actionWithPosition(const engine::Vec2& axis, bool eye) {
    return makeAction(new CCZqInstRotateSetAxis(),
                      [&](CCZqInstRotateSetAxis* a) { return a->initWithPosition(axis, eye); });
}

void CCZqInstRotateSetAxis::update(float) {
    // Sets the axis alone and leaves the angles as they are; pair it with a rotate action to turn
    // the node about the new point.
    if (CCZqRotateNode* node = rotateNodeOf(m_target)) node->setAXIS(m_axis.x, m_axis.y, m_eye);
}
