#pragma once
// Routes events to listeners. Order for one event: fixed priorities below 0 (lowest first),
// then scene-graph listeners from the front-most node (drawn last) to the back, then fixed
// priorities above 0. Listeners may be added or removed, and nodes removed, from inside a
// callback: a listener removed during a dispatch is not called again; one added starts with
// the next event.
//
// The host injects input here: touches in window pixels (origin top-left) are converted to
// GL points through the director's GL view (or, without a view, a frame of the world size).
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Ref.h"

namespace engine {

class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // ----- registration (listeners are retained) -----
    // The listener follows the node: paused while the node is not running, removed with it.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);
    bool hasEventListener(const EventListener::ListenerID& id) const;
    std::size_t getListenerCount() const { return m_listeners.size(); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // ----- dispatch -----
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // ----- input injection (window pixels) -----
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // One-touch shorthands.
    void touchBegan(int id, float x, float y) { handleTouchesBegin(1, &id, &x, &y); }
    void touchMoved(int id, float x, float y) { handleTouchesMove(1, &id, &x, &y); }
    void touchEnded(int id, float x, float y) { handleTouchesEnd(1, &id, &x, &y); }
    void touchCancelled(int id, float x, float y) { handleTouchesCancel(1, &id, &x, &y); }
    void dispatchKeyEvent(EventKeyboard::KeyCode key, bool pressed);
    void keyPressed(EventKeyboard::KeyCode key) { dispatchKeyEvent(key, true); }
    void keyReleased(EventKeyboard::KeyCode key) { dispatchKeyEvent(key, false); }
    void dispatchAcceleration(const Acceleration& acceleration);
    // Forgets every tracked touch (cancelling them for their listeners).
    void cancelAllTouches();
    std::size_t getActiveTouchCount() const { return m_touches.size(); }

private:
    std::vector<EventListener*> sortedListeners(const EventListener::ListenerID& id) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchOneByOne(EventTouch* event, const std::vector<EventListener*>& listeners,
                          std::vector<Touch*>& remaining);
    void dispatchAllAtOnce(EventTouch* event, const std::vector<EventListener*>& listeners,
                           const std::vector<Touch*>& touches);
    void dispatchToListeners(Event* event, const EventListener::ListenerID& id);
    void injectTouches(EventTouch::EventCode code, int count, const int ids[], const float xs[], const float ys[]);
    void unregister(EventListener* listener);
    // Drops a finished touch from every listener still tracking it (one that never saw its end).
    void forgetTouch(const Touch* touch);
    static bool isAvailable(const EventListener* listener);

    std::vector<EventListener*> m_listeners;  // retained, in registration order
    // The scene-graph listeners of each node, in registration order: pausing, resuming and
    // removing a node's listeners look only at its own.
    std::unordered_map<const Node*, std::vector<EventListener*>> m_byNode;
    std::map<int, Touch*> m_touches;  // tracked touches by id, retained
    bool m_enabled = true;
    int m_dispatching = 0;
};

}  // namespace engine
