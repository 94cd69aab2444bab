#pragma once
// Event listeners. A listener is registered with the event dispatcher either under a node
// (scene-graph priority: the front-most node is asked first; the listener pauses and resumes
// with its node) or with a fixed priority (negative before the scene graph, positive after).
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, ACCELERATION, FOCUS, CUSTOM };
    using ListenerID = std::string;

    virtual EventListener* clone() = 0;
    virtual bool checkAvailable() = 0;

    Type getType() const { return m_type; }
    const ListenerID& getListenerID() const { return m_listenerID; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Dispatcher bookkeeping.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }
    void setRegistered(bool registered) { m_registered = registered; }
    bool isRegistered() const { return m_registered; }
    void setSceneGraphPriority(Node* node) { m_node = node; }
    Node* getAssociatedNode() const { return m_node; }
    void setFixedPriority(int priority) { m_fixedPriority = priority; }
    int getFixedPriority() const { return m_fixedPriority; }

    // Called for each event of the listener's kind.
    std::function<void(Event*)> onEvent;

protected:
    EventListener(Type type, const ListenerID& id) : m_type(type), m_listenerID(id) {}
    void copyBase(const EventListener& other) { m_enabled = other.m_enabled; }

    Type m_type;
    ListenerID m_listenerID;
    bool m_enabled = true;
    bool m_paused = false;
    bool m_registered = false;
    Node* m_node = nullptr;  // not retained; the node removes its listeners when it dies
    int m_fixedPriority = 0;
};

// One touch at a time. Swallow mode: 0 none (the touch goes on to later listeners), 1 swallow
// (a claimed touch reaches no later listener), 2 shared (the touch goes on, except to later
// shared listeners once a listener raised the event's block flag on touch-began). The mode may
// change while a touch is tracked; it is read after each touch-began.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_swallowMode = swallow ? 1 : 0; }
    bool isSwallowTouches() const { return m_swallowMode == 1; }
    void setSwallowMode(int mode);
    int getSwallowMode() const { return m_swallowMode; }
    void setSwallowType(int mode) { setSwallowMode(mode); }
    int getSwallowType() const { return m_swallowMode; }

    EventListenerTouchOneByOne* clone() override;
    bool checkAvailable() override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Touches this listener claimed on touch-began and still tracks.
    std::vector<Touch*> claimedTouches;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}
    int m_swallowMode = 0;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce* clone() override;
    bool checkAvailable() override;

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}
};

class EventListenerKeyboard : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    static EventListenerKeyboard* create();
    EventListenerKeyboard* clone() override;
    bool checkAvailable() override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard();
};

class EventListenerAcceleration : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    EventListenerAcceleration* clone() override;
    bool checkAvailable() override;

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

private:
    EventListenerAcceleration();
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    EventListenerCustom* clone() override;
    bool checkAvailable() override;

    std::function<void(EventCustom*)> onCustomEvent;

private:
    explicit EventListenerCustom(const std::string& eventName);
};

}  // namespace engine
