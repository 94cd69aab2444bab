/*
 * Keeps the registered listeners, works out the order in which they hear an event, and turns host
 * input into events for them. Each dispatch sorts the matching listeners afresh, retains that
 * snapshot while callbacks run, and rechecks each listener just before calling it, so callbacks
 * may add or remove listeners. m_listeners holds the one reference per registration, while
 * m_byNode is only an index into the same listeners by node. Touches are tracked by host id in
 * m_touches from began to ended or cancelled, and one-by-one listeners remember the ones they
 * claimed as bare pointers, which must be cleared before a touch is released.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Draw order of every node under root: children with negative z, the node, the others.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Relies on children being sorted by local z, since the first loop stops at the first one that
    // is not negative. A node with leaf children at z -1, 0 and 2 is numbered 1, between 0 for the
    // first child and 2 and 3 for the others.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) collectDrawOrder(children[i], order, next);
}

// Visits the node before its children. The child list is walked live, so f must not add or remove
// children.
template <typename F>
void forSubtree(Node* node, bool recursive, F&& f) {
    f(node);
    if (!recursive) return;
    for (Node* child : node->getChildren()) forSubtree(child, true, f);
}

// Keeps a listener's node alive while its callback runs: a callback may remove and release the
// very node that owns the listener (a popup closing itself on its own touch or key).
class NodeGuard {
public:
    // Fixed-priority listeners have no node, so null is accepted and does nothing.
    explicit NodeGuard(Node* node) : m_node(node) {
        if (m_node) m_node->retain();
    }
    ~NodeGuard() {
        if (m_node) m_node->release();
    }
    // A copy would release the node a second time without having retained it.
    NodeGuard(const NodeGuard&) = delete;
    NodeGuard& operator=(const NodeGuard&) = delete;

private:
    Node* m_node;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // The map owns one reference to each touch that has not ended yet.
    for (auto& entry : m_touches) entry.second->release();
    for (EventListener* l : m_listeners) {
        // Someone else may still hold the listener; clearing the flag lets it be registered again
        // elsewhere. m_byNode took no references, so it needs no release of its own.
        l->setRegistered(false);
        l->release();
    }
}

// Asked right before each callback and not while sorting, because an earlier callback in the same
// dispatch may have removed, disabled or paused this listener.
bool EventDispatcher::isAvailable(const EventListener* l) {
    return l->isRegistered() && l->isEnabled() && !l->isPaused();
}

// ----- registration -----

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logError("EventDispatcher: scene-graph listener needs a listener and a node");
        return;
    }
    // A listener stores one node, one priority and one set of claimed touches, so it can hold only
    // one registration at a time.
    if (listener->isRegistered()) {
        logError("EventDispatcher: the listener is already registered; clone it to add it again");
        return;
    }
    if (!listener->checkAvailable()) return;
    listener->setSceneGraphPriority(node);
    // Zero goes with a node: these listeners are ranked by draw order, and the fixed-priority
    // calls refuse the value.
    listener->setFixedPriority(0);
    listener->setRegistered(true);
    // A listener added to a node that is not running stays silent until
    // resumeEventListenersForTarget reaches that node.
    listener->setPaused(!node->isRunning());
    // One reference covers both containers; unregister gives it back.
    listener->retain();
    m_listeners.push_back(listener);
    m_byNode[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    if (fixedPriority == 0) {
        logError("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (listener->isRegistered()) {
        logError("EventDispatcher: the listener is already registered; clone it to add it again");
        return;
    }
    if (!listener->checkAvailable()) return;
    listener->setSceneGraphPriority(nullptr);
    listener->setFixedPriority(fixedPriority);
    listener->setRegistered(true);
    // No node can pause or resume this listener, so it starts active.
    listener->setPaused(false);
    listener->retain();
    m_listeners.push_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* l = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 puts it after the scene-graph listeners and after fixed listeners with negative
    // priority.
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

// The single way out for a registered listener, undoing both kinds of registration.
void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    // The pointer is only compared up to here, so a listener already removed is ignored and not
    // released twice. The bulk removals rely on this when they work through a list gathered
    // earlier.
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    // The node must be read before setSceneGraphPriority(nullptr) below clears it, or the m_byNode
    // entry would stay behind.
    if (Node* node = listener->getAssociatedNode()) {
        auto own = m_byNode.find(node);
        if (own != m_byNode.end()) {
            std::vector<EventListener*>& list = own->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // Dropping the empty list keeps the map from holding the address of a node with no
            // listeners.
            if (list.empty()) m_byNode.erase(own);
        }
    }
    listener->setRegistered(false);
    listener->setSceneGraphPriority(nullptr);
    // forgetTouch visits registered listeners only, so claims left here would outlast their
    // touches and could be mistaken for new ones after the listener is added again.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches.clear();
    // Must come last, as it may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) unregister(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Collected first, because unregister erases from m_listeners and would upset a loop over it.
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners)
        if (l->getType() == type) doomed.push_back(l);
    for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    forSubtree(target, recursive, [this](Node* node) {
        auto own = m_byNode.find(node);
        if (own == m_byNode.end()) return;
        // A copy is needed: unregister shrinks this list and erases the whole map entry along with
        // its last listener.
        const std::vector<EventListener*> doomed = own->second;
        for (EventListener* l : doomed) unregister(l);
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners)
        if (l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName) doomed.push_back(l);
    for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed = m_listeners;
    for (EventListener* l : doomed) unregister(l);
}

// Pausing leaves claimed touches in place, so a listener resumed before the touch ends goes on
// receiving it. If the touch ends during the pause, the listener gets no ended call and
// forgetTouch drops the claim.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    forSubtree(target, recursive, [this](Node* node) {
        auto own = m_byNode.find(node);
        if (own != m_byNode.end())
            for (EventListener* l : own->second) l->setPaused(true);
    });
}

// The pause is a plain flag, not a count: one resume undoes any number of pauses, and it does not
// look at whether the node is running.
void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    forSubtree(target, recursive, [this](Node* node) {
        auto own = m_byNode.find(node);
        if (own != m_byNode.end())
            for (EventListener* l : own->second) l->setPaused(false);
    });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Listeners bound to a node are left alone, since their place follows from the draw order.
    if (!listener || !listener->isRegistered() || listener->getAssociatedNode()) return;
    if (fixedPriority == 0) {
        logError("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    // Nothing is re-sorted here; the new value counts from the next dispatch, which builds its
    // order anew.
    listener->setFixedPriority(fixedPriority);
}

// Paused and disabled listeners count too.
bool EventDispatcher::hasEventListener(const EventListener::ListenerID& id) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&id](const EventListener* l) { return l->getListenerID() == id; });
}

// ----- ordering -----

std::vector<EventListener*> EventDispatcher::sortedListeners(const EventListener::ListenerID& id) const {
    // Three bands are joined in this order: negative priorities, scene graph, positive priorities.
    // Listeners with priorities 5, -1 and 1 plus one on a node are called as -1, node, 1, 5.
    std::vector<EventListener*> fixedLow, sceneGraph, fixedHigh;
    bool needOrder = false;
    for (EventListener* l : m_listeners) {
        if (l->getListenerID() != id) continue;
        if (l->getAssociatedNode()) {
            sceneGraph.push_back(l);
            needOrder = true;
        } else if (l->getFixedPriority() < 0) {
            fixedLow.push_back(l);
        } else {
            fixedHigh.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    };
    // The sort is stable, so equal priorities keep their registration order.
    std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);

    std::vector<EventListener*> result = fixedLow;
    // The walk over the whole scene tree is made only when a listener bound to a node needs it.
    if (needOrder) {
        std::unordered_map<const Node*, int> order;
        int next = 0;
        Director* director = Director::getInstance();
        if (Scene* scene = director->getRunningScene()) collectDrawOrder(scene, order, next);
        // Numbering continues from the scene, so the notification node's subtree ranks as drawn
        // later and its listeners are called before the scene's.
        if (Node* overlay = director->getNotificationNode()) collectDrawOrder(overlay, order, next);
        std::vector<std::pair<int, EventListener*>> ranked;
        for (EventListener* l : sceneGraph) {
            auto it = order.find(l->getAssociatedNode());
            // A listener whose node is in neither tree is left out: it stays registered but does
            // not hear this event.
            if (it != order.end()) ranked.emplace_back(it->second, l);
        }
        // Front-most (drawn last) first; listeners of one node keep their registration order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& r : ranked) result.push_back(r.second);
    }
    result.insert(result.end(), fixedHigh.begin(), fixedHigh.end());
    return result;
}

// ----- dispatch -----

void EventDispatcher::dispatchEvent(Event* event) {
    if (!m_enabled || !event) return;
    // Clears the stop flag and target of an earlier dispatch, so the same event object can be sent
    // again.
    event->resetForDispatch();
    switch (event->getType()) {
        case Event::Type::TOUCH:
            dispatchTouchEvent(static_cast<EventTouch*>(event));
            break;
        case Event::Type::KEYBOARD:
            dispatchToListeners(event, EventListenerKeyboard::LISTENER_ID);
            break;
        case Event::Type::ACCELERATION:
            dispatchToListeners(event, EventListenerAcceleration::LISTENER_ID);
            break;
        case Event::Type::CUSTOM:
            dispatchToListeners(event, static_cast<EventCustom*>(event)->getEventName());
            break;
        // Mouse, focus and game-controller events are dropped here.
        default:
            break;
    }
}

// Delivery finishes before this returns, so userData need only stay valid for the call. The event
// lives on the stack, so listeners must not keep its pointer.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(Event* event, const EventListener::ListenerID& id) {
    std::vector<EventListener*> listeners = sortedListeners(id);
    // Keeps a listener alive if a callback removes it, since the loop still reads it. Listeners
    // added by a callback are not in this snapshot and wait for the next event.
    for (EventListener* l : listeners) l->retain();
    ++m_dispatching;
    for (EventListener* l : listeners) {
        if (!isAvailable(l)) continue;
        event->setCurrentTarget(l->getAssociatedNode());
        NodeGuard guard(l->getAssociatedNode());
        switch (l->getType()) {
            case EventListener::Type::KEYBOARD: {
                auto* k = static_cast<EventListenerKeyboard*>(l);
                auto* e = static_cast<EventKeyboard*>(event);
                if (e->isPressed()) {
                    if (k->onKeyPressed) k->onKeyPressed(e->getKeyCode(), event);
                } else if (k->onKeyReleased) {
                    k->onKeyReleased(e->getKeyCode(), event);
                }
                break;
            }
            case EventListener::Type::ACCELERATION: {
                auto* a = static_cast<EventListenerAcceleration*>(l);
                // Each listener gets its own copy, so changes made through the pointer do not
                // reach the next one.
                Acceleration acc = static_cast<EventAcceleration*>(event)->getAcceleration();
                if (a->onAccelerationEvent) a->onAccelerationEvent(&acc, event);
                break;
            }
            case EventListener::Type::CUSTOM: {
                auto* c = static_cast<EventListenerCustom*>(l);
                if (c->onCustomEvent) c->onCustomEvent(static_cast<EventCustom*>(event));
                break;
            }
            default:
                if (l->onEvent) l->onEvent(event);
                break;
        }
        // Checked after the callback: the listener that stops the event has run, and the rest are
        // skipped. The break still reaches the releases below.
        if (event->isStopped()) break;
    }
    --m_dispatching;
    for (EventListener* l : listeners) l->release();
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    std::vector<EventListener*> oneByOne = sortedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    std::vector<EventListener*> allAtOnce = sortedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    for (EventListener* l : oneByOne) l->retain();
    for (EventListener* l : allAtOnce) l->retain();
    ++m_dispatching;
    // Starts as all touches, and dispatchOneByOne takes out the swallowed ones. If touch 2 of 1, 2
    // and 3 is swallowed, the all-at-once listeners get 1 and 3.
    std::vector<Touch*> remaining = event->getTouches();
    if (!oneByOne.empty()) dispatchOneByOne(event, oneByOne, remaining);
    if (!allAtOnce.empty() && !remaining.empty() && !event->isStopped()) dispatchAllAtOnce(event, allAtOnce, remaining);
    --m_dispatching;
    for (EventListener* l : oneByOne) l->release();
    for (EventListener* l : allAtOnce) l->release();
}

// On began, each touch is offered down the list, and a listener claims it by returning true from
// onTouchBegan. Later phases go only to listeners holding a claim on that touch.
void EventDispatcher::dispatchOneByOne(EventTouch* event, const std::vector<EventListener*>& listeners,
                                       std::vector<Touch*>& remaining) {
    // A copy, so a callback that changes the event's touches does not disturb this loop.
    const std::vector<Touch*> touches = event->getTouches();
    for (Touch* touch : touches) {
        event->setBlock(false);
        bool swallowed = false;
        for (EventListener* base : listeners) {
            if (!isAvailable(base)) continue;
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            event->setCurrentTarget(l->getAssociatedNode());
            NodeGuard guard(l->getAssociatedNode());
            auto& claimed = l->claimedTouches;
            bool claimedByThis = false;
            if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
                // A raised block flag keeps later shared listeners from the touch.
                if (l->getSwallowMode() == 2 && event->isBlock()) continue;
                claimedByThis = l->onTouchBegan && l->onTouchBegan(touch, event);
                // The callback may have removed its own listener, which cleared its claims; adding
                // one afterwards would leave a touch pointer that forgetTouch no longer reaches.
                if (claimedByThis && l->isRegistered()) claimed.push_back(touch);
            } else {
                auto it = std::find(claimed.begin(), claimed.end(), touch);
                // Without a claim the listener is passed over and cannot swallow the touch either.
                if (it == claimed.end()) continue;
                claimedByThis = true;
                switch (event->getEventCode()) {
                    case EventTouch::EventCode::MOVED:
                        if (l->onTouchMoved) l->onTouchMoved(touch, event);
                        break;
                    case EventTouch::EventCode::ENDED:
                        // The claim goes before the callback, so if the callback calls
                        // cancelAllTouches, this listener is not also sent a cancel for the touch
                        // it is just finishing.
                        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
                        if (l->onTouchEnded) l->onTouchEnded(touch, event);
                        break;
                    case EventTouch::EventCode::CANCELLED:
                        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
                        if (l->onTouchCancelled) l->onTouchCancelled(touch, event);
                        break;
                    default:
                        break;
                }
            }
            // Stopping drops the event's other touches as well. A claim made just before is kept,
            // so the claimant still gets the later phases.
            if (event->isStopped()) return;
            // The mode is read after the callback: a listener may change it while it tracks.
            if (claimedByThis && l->getSwallowMode() == 1) {
                swallowed = true;
                break;
            }
        }
        if (swallowed) remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
    }
}

// Each listener gets the whole batch in one call, and no claims are kept. The touches argument
// lacks swallowed touches, while event->getTouches() still lists them.
void EventDispatcher::dispatchAllAtOnce(EventTouch* event, const std::vector<EventListener*>& listeners,
                                        const std::vector<Touch*>& touches) {
    for (EventListener* base : listeners) {
        if (!isAvailable(base)) continue;
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        event->setCurrentTarget(l->getAssociatedNode());
        NodeGuard guard(l->getAssociatedNode());
        switch (event->getEventCode()) {
            case EventTouch::EventCode::BEGAN:
                if (l->onTouchesBegan) l->onTouchesBegan(touches, event);
                break;
            case EventTouch::EventCode::MOVED:
                if (l->onTouchesMoved) l->onTouchesMoved(touches, event);
                break;
            case EventTouch::EventCode::ENDED:
                if (l->onTouchesEnded) l->onTouchesEnded(touches, event);
                break;
            case EventTouch::EventCode::CANCELLED:
                if (l->onTouchesCancelled) l->onTouchesCancelled(touches, event);
                break;
        }
        if (event->isStopped()) return;
    }
}

// ----- injection -----

void EventDispatcher::injectTouches(EventTouch::EventCode code, int count, const int ids[], const float xs[],
                                    const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) return;
    count = std::min(count, EventTouch::MAX_TOUCHES);
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    std::vector<Touch*> touches;
    for (int i = 0; i < count; ++i) {
        Vec2 px(xs[i], ys[i]);
        // Without a view, the director's own conversion is used instead.
        Vec2 gl = view ? view->convertWindowToDesign(px) : director->convertToGL(px);
        auto it = m_touches.find(ids[i]);
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != m_touches.end()) continue;  // the host repeated a began; keep the first
            // Counts every touch still held, including those from earlier calls, so 14 held
            // fingers leave room for one more.
            if (m_touches.size() >= static_cast<std::size_t>(EventTouch::MAX_TOUCHES)) {
                logError("EventDispatcher: more than %d touches, touch %d ignored", EventTouch::MAX_TOUCHES, ids[i]);
                continue;
            }
            auto* touch = new Touch();
            touch->setTouchInfo(ids[i], gl);
            // The map takes over the reference from new; it is released when the touch ends or is
            // cancelled.
            m_touches[ids[i]] = touch;
            touches.push_back(touch);
        } else {
            if (it == m_touches.end()) continue;  // never began, or already ended
            it->second->setTouchInfo(ids[i], gl);
            touches.push_back(it->second);
        }
    }
    // If every id was skipped, no event is sent.
    if (touches.empty()) return;
    // A callback may call cancelAllTouches, which releases the map's references; this extra one
    // keeps the touches valid until the end of this function.
    for (Touch* t : touches) t->retain();
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    dispatchEvent(&event);
    // Done after the dispatch, so listeners can still read the touch in their ended callback. It
    // also runs when dispatching is disabled, so ended touches do not pile up in the map.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        for (Touch* t : touches) {
            auto it = m_touches.find(t->getID());
            // The entry may be gone, or belong to a new touch with the same id, if a callback
            // cancelled everything; releasing then would drop a reference the map no longer holds.
            if (it != m_touches.end() && it->second == t) {
                m_touches.erase(it);
                // Must precede the release: a claim is a bare address, and a later Touch could be
                // allocated at the same one.
                forgetTouch(t);
                t->release();
            }
        }
    }
    for (Touch* t : touches) t->release();
}

// Clears claims that the dispatch did not, such as those of paused or disabled listeners, or of
// listeners placed after one that swallowed the touch.
void EventDispatcher::forgetTouch(const Touch* touch) {
    for (EventListener* l : m_listeners) {
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimedTouches;
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
    }
}

// The four handlers differ only in the phase they pass on. Entry i of each array describes one
// touch, in window coordinates.
void EventDispatcher::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    injectTouches(EventTouch::EventCode::BEGAN, count, ids, xs, ys);
}
void EventDispatcher::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    injectTouches(EventTouch::EventCode::MOVED, count, ids, xs, ys);
}
void EventDispatcher::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    injectTouches(EventTouch::EventCode::ENDED, count, ids, xs, ys);
}
void EventDispatcher::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    injectTouches(EventTouch::EventCode::CANCELLED, count, ids, xs, ys);
}

// Ends every tracked touch at its last known position, without needing ids from the host. If
// dispatching is disabled, no listener hears the cancel but the touches are dropped all the same.
void EventDispatcher::cancelAllTouches() {
    if (m_touches.empty()) return;
    std::vector<Touch*> touches;
    for (auto& entry : m_touches) touches.push_back(entry.second);
    EventTouch event;
    event.setEventCode(EventTouch::EventCode::CANCELLED);
    event.setTouches(touches);
    dispatchEvent(&event);
    for (Touch* t : touches) {
        // Same order as in injectTouches: claims are cleared while the touch still exists.
        forgetTouch(t);
        t->release();
    }
    m_touches.clear();
}

// Builds the event on the stack, so it is valid only during the callbacks.
void EventDispatcher::dispatchKeyEvent(EventKeyboard::KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    EventAcceleration event(acceleration);
    dispatchEvent(&event);
}

}  // namespace engine
