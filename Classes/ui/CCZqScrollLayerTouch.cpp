// The scroll layer under the finger: dragging with resistance past the ends, the flick that
// turns into a slide, the spring back into range, the hand-off that cancels a pressed button,
// and the looping ticker.
#include <algorithm>
#include <cmath>

#include "CCZqMenu.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

namespace {
// Points a finger must travel along the scroll axis before a touch counts as a drag; shorter
// movement stays a tap for the row's buttons.
constexpr float kDragThreshold = 20;
constexpr float kOverscrollMargin = 10;
constexpr float kOverscrollDamping = 0.3f;
// A flick is measured from samples no older than this many seconds, and kMinSampleAge is the floor
// of the time it is divided by, so two samples taken almost together cannot give an enormous
// speed.
constexpr float kMaxSampleAge = 0.15f;
constexpr float kMinSampleAge = 1.0f / 60;
constexpr float kGainFactor = 1.7f;
constexpr float kMaxGain = 30;
constexpr float kSpeedConstant = 900;
constexpr float kMinSlideTime = 0.2f;
constexpr float kSpringBackTime = 0.075f;
}  // namespace

// ---- listener ----

void CCZqScrollLayer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // The listener exists only while touch is enabled. Its lambdas capture this, so it must not
    // outlive the layer. m_touchEnabled kept here is a separate flag from m_touchEnable, which the
    // handlers test.
    if (!enabled) {
        removeTouchListener();
        m_touchedChild = nullptr;
        return;
    }
    if (m_touchListener) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(m_swallowsTouches);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    // The member keeps a reference of its own, because create() hands back an object the caller
    // does not own.
    listener->retain();
    m_touchListener = listener;
    // Registration is virtual so that a derived layer can choose another order among the
    // listeners.
    addScrollTouchListener(listener);
}

void CCZqScrollLayer::addScrollTouchListener(engine::EventListenerTouchOneByOne* listener) {
    // Before every listener ordered by the scene graph, so the list sees a drag before its rows.
    m_eventDispatcher->addEventListenerWithFixedPriority(listener, -1);
}

// ---- touch handlers ----

bool CCZqScrollLayer::findTouchableNode(engine::Node* node, engine::Touch* touch) {
    // Tests the touch in the node's own space against a rect starting at its origin, so the node's
    // position and scale are already accounted for. The size comes from the virtual
    // itemContentSize, which a derived layer can measure differently.
    if (!node || !touch || !node->isVisible()) return false;
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    const engine::Size size = itemContentSize(node);
    return engine::Rect(0, 0, size.width, size.height).containsPoint(p);
}

// Where items overlap, the lowest index wins. The view rect is not considered here, so an item
// reaching outside it can be returned; onTouchBegan tells the two cases apart.
engine::Node* CCZqScrollLayer::getTouchScrollChild(engine::Touch* touch) {
    const int count = getItemCount();
    for (int i = 0; i < count; ++i) {
        engine::Node* item = getItemByIndex(i);
        if (findTouchableNode(item, touch)) return item;
    }
    return nullptr;
}

// Returning true claims the touch for the move, end and cancel handlers. That happens only inside
// the view rect; outside it the layer just adjusts the row's buttons or the swallow mode and
// declines.
bool CCZqScrollLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchedChild = nullptr;
    if (!m_touchEnable || !cczqGetIsVisibleFromAncestor(this)) return false;
    auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(m_touchListener);
    const engine::Vec2 q = convertTouchToNodeSpace(touch);
    engine::Node* item = getTouchScrollChild(touch);
    if (getClippingRect().containsPoint(q)) {
        if (item) {
            // Lifts the ignore mark that an earlier touch outside the view may have left on this
            // row's menus.
            cczqRecursiveSetCCZqMenuTouchIgnore(item, false);
            m_touchedChild = item;
        }
        // Forgetting the reported ends lets checkScroll tell the delegate again when this touch
        // finishes at an end it had already reported.
        m_isTop = m_isBottom = false;
        if (m_autoScrollSpeed > 0) {
            stopAutoScroll();
        } else {
            // Halts a slide or spring back still running, so the content stays where the finger
            // caught it and no move competes with the drag.
            if (m_container) m_container->stopAllActions();
            m_isMoveCheck = true;
            m_isSlidingCancel = false;
            m_firstPoint = m_prevPoint = q;
            m_beginTime = CCZqClock::now();
            // Samples of a previous touch must not enter the speed of this one, so the history
            // restarts with the starting point.
            m_touchHistory.clear();
            m_touchHistory.push_back(TouchHistory{q, m_beginTime});
            m_state = kScrollLayerStateIdle;
        }
        // The touch also reaches the rows' buttons.
        if (listener) listener->setSwallowMode(0);
        return true;
    }
    if (item) {
        // A row reaching out of the view: its buttons must not take a touch outside it.
        cczqRecursiveSetCCZqMenuTouchIgnore(item, true);
        return false;
    }
    if (listener) listener->setSwallowMode(checkTouchScrollChild(touch) ? 1 : 0);
    return false;
}

void CCZqScrollLayer::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // A ticker ignores dragging: touching it pauses it and lifting the finger resumes it.
    if (m_autoScrollSpeed > 0 || !m_container) return;
    const engine::Vec2 q = convertTouchToNodeSpace(touch);
    m_touchHistory.push_back(TouchHistory{q, CCZqClock::now()});

    if (m_state != kScrollLayerStateSliding && m_isMoveCheck) {
        // Starting at the threshold lets a layer that is neither vertical nor horizontal pass the
        // test below at once.
        float travel = kDragThreshold;
        if (isVertical())
            travel = m_prevPoint.y - q.y;
        else if (isHorizontal())
            travel = m_prevPoint.x - q.x;
        // m_prevPoint is still the starting point here, since followDrag alone advances it. From y
        // = 100, a move to 110 gives −10 and waits; a move to 125 gives −25 and starts the drag,
        // and followDrag then shifts the content by the whole 25 points.
        if (std::fabs(travel) < kDragThreshold) return;
        m_isDragging = true;
        m_isMoveCheck = false;
        m_state = kScrollLayerStateSliding;
        // From here the gesture belongs to the list, so a button already pressed in the touched
        // row is cancelled and will not fire on release.
        cancelAndStoleTouch(touch, event);
    }
    if (m_state != kScrollLayerStateSliding) return;
    followDrag(q);
}

void CCZqScrollLayer::followDrag(const engine::Vec2& q) {
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const engine::Vec2 p = m_container->getPosition();
    const engine::Size& cs = m_container->getContentSize();
    bool damped = false;
    if (isVertical()) {
        const float d = m_prevPoint.y - q.y;
        damped = (d > 0 && p.y + d + cs.height + kOverscrollMargin <= y + h) ||
                 (d < 0 && p.y + d - kOverscrollMargin >= y);
        // A damped step moves the content by 30% of the finger's movement, so 10 points of drag
        // become 3.
        const float move = damped ? kOverscrollDamping * d : d;
        m_container->setPosition(p.x, p.y - move);
    } else if (isHorizontal()) {
        const float d = m_prevPoint.x - q.x;
        damped = (d > 0 && p.x + d + cs.width + kOverscrollMargin <= x + w) ||
                 (d < 0 && p.x + d - kOverscrollMargin >= x);
        const float move = damped ? kOverscrollDamping * d : d;
        m_container->setPosition(p.x - move, p.y);
    }
    // Holds the verdict of the latest move alone. If that move was damped, checkSliding refuses a
    // fling and the release goes straight to the spring back.
    m_isSlidingCancel = damped;
    m_prevPoint = q;
    // Item visibility is refreshed shortly after the step rather than inside it.
    DelayAction(0.01f);
}

void CCZqScrollLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    m_isMoveCheck = false;
    m_touchedChild = nullptr;
    if (!m_touchEnable) return;
    if (m_autoScrollSpeed > 0) {
        // The pass continues from where stopAutoScroll left the content, not from its start.
        if (m_autoScrollStop) playAutoScroll();
        return;
    }
    const bool wasDragging = m_isDragging;
    m_isDragging = false;
    if (m_state == kScrollLayerStateSliding) {
        m_state = kScrollLayerStateIdle;
        // A fling has already notified the delegate and will run checkScroll from endSliding, so
        // the steps below are for a release without one.
        if (checkSliding(convertTouchToNodeSpace(touch))) return;
    }
    checkScroll(wasDragging);
    if (m_delegate) m_delegate->scrollTouchEnded(kScrollLayerSlidingEndType_None);
}

void CCZqScrollLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    m_isMoveCheck = false;
    m_touchedChild = nullptr;
    if (m_touchEnable && m_autoScrollSpeed > 0 && m_autoScrollStop) playAutoScroll();
}

void CCZqScrollLayer::cancelAndStoleTouch(engine::Touch* touch, engine::Event* event) {
    if (!m_touchedChild) return;
    // The row may have left the list since the touch began; it is looked up by pointer before
    // anything is called on it.
    if (getIndexOfItem(m_touchedChild) < 0) {
        m_touchedChild = nullptr;
        return;
    }
    recursiveCancelled(touch, event, m_touchedChild);
}

void CCZqScrollLayer::recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<CCZqMenu*>(node))
        if (menu->getState() == 1) menu->onTouchCancelled(touch, event);
    // Walking a copy keeps the loop valid if a cancel handler adds or removes children of this
    // node.
    std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    for (engine::Node* child : children) recursiveCancelled(touch, event, child);
}

// ---- history, fling and spring back ----

int CCZqScrollLayer::findTouchHistoryIndex(const CCZqTimeOfDay& now, float maxAge) const {
    if (m_touchHistory.empty()) return -1;
    int found = -1;
    for (int i = static_cast<int>(m_touchHistory.size()) - 1; i >= 0; --i) {
        if (CCZqClock::elapsed(m_touchHistory[static_cast<std::size_t>(i)].touchTime, now) > maxAge) break;
        found = i;
    }
    return found;
}

bool CCZqScrollLayer::checkSliding(const engine::Vec2& point) {
    if (!m_container || m_isScrollLock || m_isSlidingCancel) return false;
    const CCZqTimeOfDay now = CCZqClock::now();
    const int index = findTouchHistoryIndex(now, kMaxSampleAge);
    if (index < 0) return false;
    const TouchHistory& record = m_touchHistory[static_cast<std::size_t>(index)];
    float dt = static_cast<float>(CCZqClock::elapsed(record.touchTime, now));
    if (dt <= kMinSampleAge) dt = kMinSampleAge;
    if (dt > kMaxSampleAge) return false;

    // The shorter the time, the larger the gain. At scroll speed 1, 40 points in 0.1 s give 0.15 /
    // 0.1 × 1.7 = 2.55, a throw of 102 points.
    const float k = std::min(kMaxSampleAge / dt * kGainFactor, kMaxGain) * m_scrollSpeed;
    engine::Vec2 displacement = (point - record.touchPoint) * k;
    if (isVertical()) displacement.x = 0;
    if (isHorizontal()) displacement.y = 0;
    const engine::Vec2 p = m_container->getPosition();
    engine::Vec2 target = p + displacement;
    // The overshoot allowed past an end grows with the gain. With a view from 0 to 400, content
    // 1000 high and k = 2.55, target.y is held between −625.5 and 25.5, and endSliding then
    // springs the content back.
    const float m = kOverscrollMargin * k;
    const engine::Rect& r = m_clippingRect;
    const engine::Size& cs = m_container->getContentSize();
    float duration = 1.0f;
    enScrollLayerSlidingEndType endType = kScrollLayerSlidingEndType_None;
    if (isVertical()) {
        const float bottom = r.origin.y, top = r.origin.y + r.size.height;
        if (target.y + m + cs.height <= top)
            target.y = top - (m + cs.height);
        else if (target.y - m >= bottom)
            target.y = bottom + m;
        endType = target.y < p.y ? kScrollLayerSlidingEndType_Prev : kScrollLayerSlidingEndType_Next;
        if (target.y == p.y) return false;
        // At scroll speed 1, 450 points take 0.5 s, while 90 points would take 0.1 s and are
        // raised to 0.2.
        duration = std::max(std::fabs(target.y - p.y) / (m_scrollSpeed * kSpeedConstant), kMinSlideTime);
    } else if (isHorizontal()) {
        const float left = r.origin.x, right = r.origin.x + r.size.width;
        if (target.x + m + cs.width <= right)
            target.x = right - (m + cs.width);
        else if (target.x - m >= left)
            target.x = left + m;
        endType = target.x >= p.x ? kScrollLayerSlidingEndType_Prev : kScrollLayerSlidingEndType_Next;
        if (target.x == p.x) return false;
        duration = std::max(std::fabs(target.x - p.x) / (m_scrollSpeed * kSpeedConstant), kMinSlideTime);
    }
    MoveAction(duration, target);
    if (m_delegate) m_delegate->scrollTouchEnded(endType);
    return true;
}

void CCZqScrollLayer::MoveAction(float duration, const engine::Vec2& position) {
    if (!m_container) return;
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseSineOut::create(engine::MoveTo::create(duration, position)),
        engine::CallFunc::create(this, &CCZqScrollLayer::endSliding)));
    // Visibility is refreshed throughout the slide, until endSliding unschedules it.
    schedule(&CCZqScrollLayer::updateSlidingVisible, 0);
}

void CCZqScrollLayer::DelayAction(float delay) {
    if (!m_container) return;
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(delay), engine::CallFunc::create(this, &CCZqScrollLayer::endVisibleCheck)));
}

void CCZqScrollLayer::endSliding() {
    unschedule(&CCZqScrollLayer::updateSlidingVisible);
    checkScroll(true);
    updateItemVisible();
}

void CCZqScrollLayer::updateSlidingVisible(float) { updateItemVisible(); }

void CCZqScrollLayer::endVisibleCheck() { updateItemVisible(); }

void CCZqScrollLayer::runSpringBack(const engine::Vec2& target) {
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseSineOut::create(engine::MoveTo::create(kSpringBackTime, target)),
        engine::CallFunc::create(this, &CCZqScrollLayer::endVisibleCheck)));
}

// Springs content back from either end and reports changes of the end flags. With a view from 0 to
// 400, content 1000 high and gap 5, p.y = −620 puts the top edge at 380, so it moves to −605. That
// resting place still counts as the top end.
void CCZqScrollLayer::checkScroll(bool fromDrag) {
    if (!m_container) return;
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float g = static_cast<float>(m_gapOffset);
    const engine::Vec2 p = m_container->getPosition();
    const engine::Size& cs = m_container->getContentSize();
    bool atTop = false, atBottom = false;
    // Both ends only meet in content that fits, where both moves go to one place; the engine's
    // moves add up, so that place gets one.
    if (isVertical()) {
        atTop = p.y + cs.height <= y + h;
        if (atTop) runSpringBack(engine::Vec2(p.x, y + h - cs.height - g));
        atBottom = p.y >= y;
        // With scrolling locked, content at the bottom end returns to the top-aligned place
        // instead.
        if (atBottom && !atTop) runSpringBack(engine::Vec2(p.x, m_isScrollLock ? y + h - cs.height - g : y + g));
    } else if (isHorizontal()) {
        atTop = p.x + cs.width <= x + w;
        if (atTop) runSpringBack(engine::Vec2(m_isScrollLock ? x + g : x + w - cs.width, p.y));
        atBottom = p.x >= x;
        if (atBottom && !atTop) runSpringBack(engine::Vec2(x + g, p.y));
    }
    if (m_delegate && (atTop != m_isTop || atBottom != m_isBottom)) {
        // The flags are stored even when the condition below withholds the report, so a withheld
        // change is not reported later by itself.
        m_isTop = atTop;
        m_isBottom = atBottom;
        if (m_isEnableSimpleTouchScrolling || fromDrag) m_delegate->scrollLayerScrolling(atTop, atBottom);
    }
}

// ---- automatic scrolling ----

void CCZqScrollLayer::autoScroll(float seconds, int type) {
    if (!m_container) return;
    // Despite its name this holds the seconds of a full pass, and a value above zero is also what
    // the touch handlers take as ticker mode.
    m_autoScrollSpeed = seconds;
    m_autoScrollType = static_cast<uint8_t>(type);
    m_container->stopAllActions();
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const engine::Size& cs = m_container->getContentSize();
    const bool vertical = m_autoScrollType == kAutoScrollType_Vertical;
    // In this mode a pass begins with the content just outside the view, below it or to its right,
    // and ends once it has left on the opposite side. Otherwise it runs from one aligned edge to
    // the other.
    if (m_autoScrollAdvertisement)
        m_container->setPosition(vertical ? engine::Vec2(x, y - cs.height) : engine::Vec2(x + w, y));
    else
        m_container->setPosition(vertical ? engine::Vec2(x, y - (cs.height - h)) : engine::Vec2(x, y));
    playAutoScroll();
}

// Runs the rest of a pass from the current position, serving both a fresh start and a resume.
void CCZqScrollLayer::playAutoScroll() {
    if (!m_container) return;
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const engine::Size& cs = m_container->getContentSize();
    const engine::Vec2 p = m_container->getPosition();
    const bool ad = m_autoScrollAdvertisement;
    engine::Vec2 end;
    float fraction = 1;
    if (m_autoScrollType == kAutoScrollType_Vertical) {
        const engine::Vec2 start = ad ? engine::Vec2(x, y - cs.height) : engine::Vec2(x, y - (cs.height - h));
        end = ad ? engine::Vec2(x, y + h) : engine::Vec2(x, y);
        const float length = ad ? cs.height + h : cs.height - h;
        // Content that fits the view has no pass to run.
        if (!(length > 0)) return;
        // The share of the pass already done. With 10 seconds, content 300 and view 200 in
        // advertisement mode, y = 0, the path runs from −300 to 200; paused at −50 it is half done
        // and 5 seconds remain.
        fraction = (p.y - start.y) / length;
    } else if (m_autoScrollType == kAutoScrollType_Horizontal) {
        end = ad ? engine::Vec2(x - cs.width, y) : engine::Vec2(x - (cs.width - w), y);
        const float length = ad ? cs.width + w : cs.width - w;
        if (!(length > 0)) return;
        fraction = 1 - (p.x - end.x) / length;
    } else {
        end = p;
    }
    // The floor at zero covers a position already beyond the end, which would make the time
    // negative.
    const float duration = std::max(0.0f, m_autoScrollSpeed - m_autoScrollSpeed * fraction);
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseSineOut::create(engine::MoveTo::create(duration, end)),
        engine::CallFuncN::create(this, &CCZqScrollLayer::callbackScrollEnd)));
    m_autoScrollStop = false;
}

void CCZqScrollLayer::stopAutoScroll() {
    // Marks the pause so that the end or cancel of the touch knows to resume; the speed stays set,
    // which keeps the layer in ticker mode.
    m_autoScrollStop = true;
    if (m_container) m_container->stopAllActions();
}

// Loops the ticker: autoScroll puts the content back at the start and plays the next pass with the
// same settings.
void CCZqScrollLayer::callbackScrollEnd(engine::Node*) { autoScroll(m_autoScrollSpeed, m_autoScrollType); }
