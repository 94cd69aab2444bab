/*
 * Follows one touch from begin to release, passes it to the delegate and turns longer drags into
 * scroll steps. An accepted begin resets the touch history and the last location; each move and
 * the release add a record, then run the _move or _ended step, which the scroll adapter overrides.
 * The move step compares the point with the last location and switches the state from idle to
 * move. Its true result makes the layer cancel menus, scroll layers and nested adapters under the
 * touched child. At release the scroll adapter derives a velocity from the recent history.
 */
#include "cTouchAdapterLayer.h"

#include <algorithm>
#include <cmath>

#include "CCZqMenu.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayer.h"
#include "CCZqUILayer.h"
#include "engine/EventListener.h"
#include "engine/Event.h"

// The caller gets an autoreleased layer and must retain it or add it to a parent. It has no
// delegate until initTouchAdapterLayer runs.
cTouchAdapterLayer* cTouchAdapterLayer::create() {
    auto* layer = new cTouchAdapterLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cTouchAdapterLayer::~cTouchAdapterLayer() = default;

bool cTouchAdapterLayer::initTouchAdapterLayer(engine::Node* node, int swallowType) {
    if (!node) return false;
    m_targetNode = node;
    // Stored before setTouchEnabled, which copies it into the listener's swallow mode.
    m_swallowType = swallowType;
    setTouchEnabled(true);
    m_delegate = dynamic_cast<cTouchAdapterLayerDelegate*>(node);
    return m_delegate != nullptr;
}

void cTouchAdapterLayer::onEnter() { CCZqLayer::onEnter(); }

void cTouchAdapterLayer::setTouchEnabled(bool enabled) {
    // Repeating the current value does nothing, which is why a reset has to switch off and then
    // on. This flag is separate from m_touchEnable, which gates new touches in onTouchBegan.
    if (m_touchEnabled == enabled) return;
    CCZqLayer::setTouchEnabled(enabled);
    if (auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(m_touchListener))
        listener->setSwallowMode(m_swallowsTouches ? 1 : m_swallowType);
}

// Sets the origin against which the ignore area is measured. The history is cleared so that
// records of an earlier drag can't enter this one's velocity.
void cTouchAdapterLayer::beginStep(const engine::Vec2& point) {
    m_lastTouchLocation = point;
    m_touchHistory.clear();
    addTouchHistory(point, CCZqClock::now());
    _beginTouchProcess(point);
}

bool cTouchAdapterLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!m_touchEnable || !touch) return false;
    auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(m_touchListener);
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    engine::Node* child = getTouchScrollChild(touch);
    // The rect is in this layer's own space. A child can reach beyond it, so a touch outside the
    // rect sets the ignore flag on that child's menus, and a touch inside clears it again.
    if (m_touchRect.containsPoint(p)) {
        if (!m_swallowsTouches && !cczqTouchOfClippingArea(this, touch)) return false;
        if (child) {
            cczqRecursiveSetCCZqMenuTouchIgnore(child, false);
            m_touchedChild = child;
        }
        // A delegate that answers false refuses the touch; the child is forgotten and no history
        // is started.
        if (m_delegate && !m_delegate->touchAdapterBegin(touch, event)) {
            m_touchedChild = nullptr;
            return false;
        }
        beginStep(p);
        if (listener) listener->setSwallowMode(m_swallowType);
        return true;
    }
    if (child) cczqRecursiveSetCCZqMenuTouchIgnore(child, true);
    else if (listener) listener->setSwallowMode(m_swallowType);
    return false;
}

void cTouchAdapterLayer::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // The history is empty until a begin has been accepted.
    if (m_touchHistory.empty() || !touch) return;
    if (m_delegate) m_delegate->touchAdapterMoved(touch, event);
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    addTouchHistory(p, CCZqClock::now());
    // True comes only on the step that starts a drag, so the child is cancelled once per drag.
    if (_moveTouchProcess(p)) cancelAndStoleTouch(touch, event);
}

void cTouchAdapterLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_touchedChild = nullptr;
    if (m_delegate) m_delegate->touchAdapterEnded(touch, event);
    // RestoreTouch and recursiveCancelled can lead here with a null touch. The state is then reset
    // without the ended step, so no fling follows. The delegate has already been called with that
    // null and must accept it.
    if (!touch) {
        m_adapterState = Touch_Adapter_Idle;
        return;
    }
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    addTouchHistory(p, CCZqClock::now());
    _endedTouchProcess(p);
}

void cTouchAdapterLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_touchedChild = nullptr;
    // A false answer stops here and leaves the adapter state as it is. Otherwise the delegate
    // hears both cancelled and ended, and with a real touch the ended step runs too.
    if (m_delegate && !m_delegate->touchAdapterCancelled(touch, event)) return;
    onTouchEnded(touch, event);
}

void cTouchAdapterLayer::_beginTouchProcess(const engine::Vec2& /*point*/) { m_adapterState = Touch_Adapter_Idle; }

bool cTouchAdapterLayer::_moveTouchProcess(const engine::Vec2& point) {
    if (m_adapterState == Touch_Adapter_Idle) {
        // The last location doesn't move while idle, so small moves add up. With an ignore area of
        // 30 and a begin at (100, 100), (120, 110) is about 22 away and does nothing, while (100,
        // 135) is 35 away and starts the drag.
        if (m_lastTouchLocation.distance(point) < m_ignoreArea) return false;
        m_adapterState = Touch_Adapter_Move;
        // Restarting from the current point keeps the ignored distance out of the scroll. After a
        // start at (100, 135), a move to (100, 140) reports (0, -5).
        m_lastTouchLocation = point;
        if (m_delegate) {
            m_delegate->touchScrollMoveStart(engine::Vec2(0, 0));
            m_delegate->touchScrollMove(engine::Vec2(0, 0));
        }
        return true;
    }
    if (m_delegate) m_delegate->touchScrollMove(m_lastTouchLocation - point);
    m_lastTouchLocation = point;
    return false;
}

void cTouchAdapterLayer::_endedTouchProcess(const engine::Vec2& /*point*/) { m_adapterState = Touch_Adapter_Idle; }

void cTouchAdapterLayer::RestoreTouch() {
    if (!m_touchEnable) return;
    onTouchCancelled(nullptr, nullptr);
    // Off and on again, because setTouchEnabled ignores an unchanged value.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

// Walks back from the newest record and stops at the first one that is too old, so it relies on
// records being added in time order. With ages 0.30, 0.12, 0.05 and 0 and a maxAge of 0.15 it
// returns index 1.
int cTouchAdapterLayer::findTouchHistoryIndex(const CCZqTimeOfDay& time, float maxAge) const {
    int found = -1;
    for (int i = static_cast<int>(m_touchHistory.size()) - 1; i >= 0; --i) {
        if (CCZqClock::elapsed(m_touchHistory[static_cast<std::size_t>(i)].time, time) > maxAge) break;
        found = i;
    }
    return found;
}

engine::Size cTouchAdapterLayer::itemContentSize(engine::Node* node) {
    if (!node) return engine::Size(0, 0);
    // For a UI layer the size of its UI node counts, when it has one.
    if (auto* ui = dynamic_cast<CCZqUILayer*>(node))
        if (engine::Node* uiNode = ui->getUINode()) return uiNode->getContentSize();
    return node->getContentSize();
}

bool cTouchAdapterLayer::findTouchableNode(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch || !node->isVisible()) return false;
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    const engine::Size size = itemContentSize(node);
    return engine::Rect(0, 0, size.width, size.height).containsPoint(p);
}

engine::Node* cTouchAdapterLayer::getTouchScrollChild(engine::Touch* touch) {
    // The first match in child order wins where children overlap.
    for (engine::Node* child : getChildren())
        if (findTouchableNode(child, touch)) return child;
    return nullptr;
}

void cTouchAdapterLayer::cancelAndStoleTouch(engine::Touch* touch, engine::Event* event) {
    if (m_touchedChild) recursiveCancelled(touch, event, m_touchedChild);
}

void cTouchAdapterLayer::recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<CCZqMenu*>(node)) {
        // Only a menu in state 1 is cancelled.
        if (menu->getState() == 1) menu->onTouchCancelled(touch, event);
    } else if (auto* scroll = dynamic_cast<CCZqScrollLayer*>(node)) {
        if (scroll->getTouchEnable()) {
            scroll->onTouchCancelled(touch, event);
            scroll->setTouchEnabled(false);
            scroll->setTouchEnabled(true);
        }
    } else if (auto* adapter = dynamic_cast<cTouchAdapterLayer*>(node)) {
        if (adapter->getTouchEnable()) {
            // The null touch makes the nested adapter finish without its ended step, so it can't
            // start a fling of its own.
            adapter->onTouchCancelled(nullptr, nullptr);
            adapter->setTouchEnabled(false);
            adapter->setTouchEnabled(true);
        }
    }
    // A copy, because a cancel handler that changes the child list would invalidate iterators over
    // the original.
    std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    for (engine::Node* child : children) recursiveCancelled(touch, event, child);
}

// ---- touch-scroll adapter ----

cTouchScrollAdapterLayer* cTouchScrollAdapterLayer::create() {
    auto* layer = new cTouchScrollAdapterLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cTouchScrollAdapterLayer::_beginTouchProcess(const engine::Vec2& /*point*/) {
    m_adapterState = Touch_Adapter_Idle;
}

bool cTouchScrollAdapterLayer::_moveTouchProcess(const engine::Vec2& point) {
    const engine::Vec2 delta = m_lastTouchLocation - point;
    bool started = false;
    if (m_adapterState == Touch_Adapter_Idle) {
        // Only the scroll axis counts towards the start: for type 0, a move of 80 across and 10
        // down stays idle. Types other than 0 and 1 have no threshold and start on the first move.
        if (m_scrollLayerType == 0 && std::fabs(delta.y) < m_ignoreArea) return false;
        if (m_scrollLayerType == 1 && std::fabs(delta.x) < m_ignoreArea) return false;
        m_adapterState = Touch_Adapter_Move;
        m_lastTouchLocation = point;
        if (m_delegate) m_delegate->touchScrollMoveStart(engine::Vec2(0, 0));
        started = true;
    }
    // On the starting step this reports zero, since the last location was just set to the point.
    // Later steps report both axes, whatever the type.
    if (m_delegate) m_delegate->touchScrollMove(m_lastTouchLocation - point);
    m_lastTouchLocation = point;
    return started;
}

void cTouchScrollAdapterLayer::_endedTouchProcess(const engine::Vec2& point) {
    if (m_adapterState != Touch_Adapter_Move) {
        if (m_delegate) m_delegate->CheckClampItem();
        return;
    }
    m_adapterState = Touch_Adapter_Idle;
    const CCZqTimeOfDay now = CCZqClock::now();
    const int index = findTouchHistoryIndex(now, m_maxSampleAge);
    if (index < 0) return;
    const TouchHistory& record = m_touchHistory[static_cast<std::size_t>(index)];
    float dt = static_cast<float>(CCZqClock::elapsed(record.time, now));
    // Keeps the divisor above zero when the only recent record is the release itself. Its distance
    // is then zero, so a finger that rested before lifting gives no velocity.
    dt = std::max(dt, kMinSampleAge);
    if (dt > m_maxSampleAge) return;
    // A shorter sample gets a larger gain. With the defaults, 60 units in 0.1 s give 0.15 / 0.1 *
    // 1.7 = 2.55, so the reported velocity is 153.
    const float k = std::min(m_maxSampleAge / dt * m_gainFactor, kMaxGain) * m_speed;
    if (m_delegate) m_delegate->touchScrollMoveEnd((point - record.point) * k, m_speedConstant * m_speed);
}
