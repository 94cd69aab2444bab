/*
 * Keeps each touch's points up to date and builds the concrete listener kinds that the dispatcher
 * serves. Each kind has a create() returning an autoreleased object, which the caller must retain
 * or register to keep. A clone() goes through that same create() and then copies settings and
 * callbacks across. The checkAvailable() overrides report whether a listener has the callbacks it
 * needs to be useful.
 */
#include "engine/EventListener.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace engine {

// ----- Touch -----

void Touch::setTouchInfo(int id, const Vec2& glPoint) {
    m_id = id;
    // Must run before m_point is overwritten. The first call, say with (10,10), sets previous,
    // current and start alike, so no movement shows; a second with (15,10) leaves previous and
    // start at (10,10).
    m_prevPoint = m_startSet ? m_point : glPoint;
    m_point = glPoint;
    if (!m_startSet) {
        m_startPoint = glPoint;
        m_startSet = true;
    }
}

// Points are stored as GL points and converted on each call, so the result follows the director's
// current conversion.
Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(m_point); }
Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(m_prevPoint); }
Vec2 Touch::getStartLocationInView() const { return Director::getInstance()->convertToUI(m_startPoint); }

// ----- listeners -----

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__engine_touch_one_by_one";
// These IDs share one namespace with custom event names, which serve as IDs too, so a custom event
// must not use one of them.
const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "__engine_touch_all_at_once";
const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "__engine_keyboard";
const EventListener::ListenerID EventListenerAcceleration::LISTENER_ID = "__engine_acceleration";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

// A bad mode does not keep the earlier one: 3 or -1 is logged and becomes 0, no swallowing.
void EventListenerTouchOneByOne::setSwallowMode(int mode) {
    if (mode < 0 || mode > 2) {
        logError("EventListenerTouchOneByOne: swallow mode %d out of range, using 0", mode);
        mode = 0;
    }
    m_swallowMode = mode;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    auto* l = create();
    // The base copy carries only the enabled flag. Node, priority, paused and registered state and
    // claimed touches keep their defaults, so the clone can be registered on its own.
    l->copyBase(*this);
    l->m_swallowMode = m_swallowMode;
    l->onTouchBegan = onTouchBegan;
    l->onTouchMoved = onTouchMoved;
    l->onTouchEnded = onTouchEnded;
    l->onTouchCancelled = onTouchCancelled;
    return l;
}

// Touch-began is required because its result decides whether the listener claims the touch; the
// other three callbacks may stay empty.
bool EventListenerTouchOneByOne::checkAvailable() {
    if (!onTouchBegan) {
        logError("EventListenerTouchOneByOne: touch-began callback required");
        return false;
    }
    return true;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    auto* l = create();
    l->copyBase(*this);
    l->onTouchesBegan = onTouchesBegan;
    l->onTouchesMoved = onTouchesMoved;
    l->onTouchesEnded = onTouchesEnded;
    l->onTouchesCancelled = onTouchesCancelled;
    return l;
}

// One callback out of the four is enough.
bool EventListenerTouchAllAtOnce::checkAvailable() {
    if (!onTouchesBegan && !onTouchesMoved && !onTouchesEnded && !onTouchesCancelled) {
        logError("EventListenerTouchAllAtOnce: no callback set");
        return false;
    }
    return true;
}

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::clone() {
    auto* l = create();
    l->copyBase(*this);
    l->onKeyPressed = onKeyPressed;
    l->onKeyReleased = onKeyReleased;
    return l;
}

bool EventListenerKeyboard::checkAvailable() {
    if (!onKeyPressed && !onKeyReleased) {
        logError("EventListenerKeyboard: no callback set");
        return false;
    }
    return true;
}

EventListenerAcceleration::EventListenerAcceleration() : EventListener(Type::ACCELERATION, LISTENER_ID) {}

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    auto* l = new EventListenerAcceleration();
    l->onAccelerationEvent = std::move(callback);
    l->autorelease();
    return l;
}

EventListenerAcceleration* EventListenerAcceleration::clone() {
    auto* l = create(onAccelerationEvent);
    l->copyBase(*this);
    return l;
}

bool EventListenerAcceleration::checkAvailable() {
    if (!onAccelerationEvent) {
        logError("EventListenerAcceleration: no callback set");
        return false;
    }
    return true;
}

// The event name becomes the listener ID, so listeners for the same name share an ID.
EventListenerCustom::EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* l = new EventListenerCustom(eventName);
    l->onCustomEvent = std::move(callback);
    l->autorelease();
    return l;
}

EventListenerCustom* EventListenerCustom::clone() {
    auto* l = create(m_listenerID, onCustomEvent);
    l->copyBase(*this);
    return l;
}

// Unlike the other kinds, a missing callback is reported here without a log line.
bool EventListenerCustom::checkAvailable() { return static_cast<bool>(onCustomEvent); }

}  // namespace engine
