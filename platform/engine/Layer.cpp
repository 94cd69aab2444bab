/*
 * Connects a node to touch, key and accelerometer input. Enabling an input creates a listener
 * whose callbacks forward to the layer's virtual handlers, retains it and registers it with the
 * event dispatcher under this layer; disabling unregisters it and then releases it. Touch
 * listeners are built from the current mode and swallow flag, so changing either while touches are
 * on rebuilds the listener. The default handlers do nothing, so subclasses override just those
 * they need.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

// The listener callbacks capture this, so each listener must leave the dispatcher before the layer
// is gone. This still runs ahead of Node's destructor.
Layer::~Layer() {
    removeTouchListener();
    if (m_keyboardListener) {
        m_eventDispatcher->removeEventListener(m_keyboardListener);
        safeRelease(m_keyboardListener);
    }
    if (m_accelerationListener) {
        m_eventDispatcher->removeEventListener(m_accelerationListener);
        safeRelease(m_accelerationListener);
    }
}

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// Does nothing without a listener, so the destructor and setTouchEnabled() can call it at any
// time. The listener is unregistered while the layer's reference still keeps it alive.
void Layer::removeTouchListener() {
    if (!m_touchListener) return;
    m_eventDispatcher->removeEventListener(m_touchListener);
    safeRelease(m_touchListener);
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged state returns here, which is why a rebuild has to switch touches off and then
    // on again.
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    removeTouchListener();
    if (!enabled) return;
    if (m_touchMode == TouchMode::ALL_AT_ONCE) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        l->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        l->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        l->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        m_touchListener = l;
    } else {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(m_swallowsTouches);
        // Unlike the other touch callbacks, this one hands the handler's bool back to the
        // listener.
        l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        m_touchListener = l;
    }
    // The layer holds its own reference, because m_touchListener is used again later to
    // unregister.
    m_touchListener->retain();
    m_eventDispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    if (m_touchEnabled) {
        // setTouchEnabled() is virtual, so a subclass that overrides it sees both calls of the
        // rebuild.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setSwallowsTouches(bool swallow) {
    if (m_swallowsTouches == swallow) return;
    m_swallowsTouches = swallow;
    // The flag is used only by the one-by-one listener. In the other mode it is just stored, and
    // applies if the mode changes later.
    if (m_touchEnabled && m_touchMode == TouchMode::ONE_BY_ONE) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}

void Layer::setKeyboardEnabled(bool enabled) {
    // The listener pointer itself is the on/off state, so a repeated call with the same value ends
    // here and no second listener is registered.
    if (enabled == (m_keyboardListener != nullptr)) return;
    if (!enabled) {
        m_eventDispatcher->removeEventListener(m_keyboardListener);
        safeRelease(m_keyboardListener);
        return;
    }
    m_keyboardListener = EventListenerKeyboard::create();
    m_keyboardListener->retain();
    m_keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
    m_keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
    m_eventDispatcher->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

// Works like setKeyboardEnabled(), with a non-null pointer meaning enabled, except that the
// callback is passed to create().
void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == (m_accelerationListener != nullptr)) return;
    if (!enabled) {
        m_eventDispatcher->removeEventListener(m_accelerationListener);
        safeRelease(m_accelerationListener);
        return;
    }
    m_accelerationListener =
        EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
    m_accelerationListener->retain();
    m_eventDispatcher->addEventListenerWithSceneGraphPriority(m_accelerationListener, this);
}

void Layer::onAcceleration(Acceleration*, Event*) {}

}  // namespace engine
