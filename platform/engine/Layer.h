#pragma once
// A full-world node that can take touches, keys and the accelerometer. Touch handling is off
// until setTouchEnabled(true); the layer then registers one listener under itself (scene-graph
// priority) and routes it to its virtual handlers. One-by-one mode honours the swallow flag.
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class EventListenerTouchAllAtOnce;
class EventListenerKeyboard;
class EventListenerAcceleration;

class Layer : public Node {
public:
    enum class TouchMode { ALL_AT_ONCE, ONE_BY_ONE };

    static Layer* create();
    bool init() override;
    ~Layer() override;

    // ----- touches -----
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Takes effect for a listener made afterwards (and re-makes an active one).
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // The active touch listener, or null.
    EventListener* getTouchListener() const { return m_touchListener; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

    // ----- keys (the back key is KeyCode::KEY_BACK, 6) -----
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return m_keyboardListener != nullptr; }
    void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }
    virtual void onKeyPressed(EventKeyboard::KeyCode key, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode key, Event* event);

    // ----- accelerometer -----
    virtual void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return m_accelerationListener != nullptr; }
    virtual void onAcceleration(Acceleration* acceleration, Event* event);

protected:
    Layer();
    void removeTouchListener();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::ALL_AT_ONCE;
    bool m_swallowsTouches = true;
    EventListener* m_touchListener = nullptr;  // retained
    EventListenerKeyboard* m_keyboardListener = nullptr;  // retained
    EventListenerAcceleration* m_accelerationListener = nullptr;  // retained
};

}  // namespace engine
