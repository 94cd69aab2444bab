#pragma once
// A layer that turns touches on a target node into steps for that node: begin, move, end and
// cancel, and, once a drag travels farther than the ignore area, scroll moves. Buttons of the
// child under the finger lose the touch when a drag starts. The touch-scroll adapter adds
// fling velocities.
#include <vector>

#include "CCZqClock.h"
#include "CCZqNode.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

enum eTouchAdapterState { Touch_Adapter_Idle = 0, Touch_Adapter_Move = 1 };

// What the target node hears. Every operation does nothing (begin and cancel answer true)
// unless overridden.
class cTouchAdapterLayerDelegate {
public:
    virtual ~cTouchAdapterLayerDelegate() = default;
    virtual bool touchAdapterBegin(engine::Touch* touch, engine::Event* event) { return (void)touch, (void)event, true; }
    virtual void touchAdapterEnded(engine::Touch* touch, engine::Event* event) { (void)touch, (void)event; }
    virtual void touchAdapterMoved(engine::Touch* touch, engine::Event* event) { (void)touch, (void)event; }
    virtual bool touchAdapterCancelled(engine::Touch* touch, engine::Event* event) {
        return (void)touch, (void)event, true;
    }
    virtual void touchScrollMoveStart(const engine::Vec2& delta) { (void)delta; }
    virtual void touchScrollMove(const engine::Vec2& delta) { (void)delta; }
    virtual void touchScrollMoveEnd(const engine::Vec2& velocity, float speed) { (void)velocity, (void)speed; }
    virtual void CheckClampItem() {}
};

class cTouchAdapterLayer : public CCZqLayer {
public:
    static constexpr float kDefaultIgnoreArea = 30;

    struct TouchHistory {
        engine::Vec2 point;
        CCZqTimeOfDay time;
    };

    static cTouchAdapterLayer* create();
    ~cTouchAdapterLayer() override;

    // False for a null node or one that is no delegate.
    virtual bool initTouchAdapterLayer(engine::Node* node, int swallowType);
    void onEnter() override;
    void setTouchEnabled(bool enabled) override;
    void setIsTouchEnabled(bool enabled) override { setTouchEnabled(enabled); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void RestoreTouch();
    // The oldest record at most maxAge old, or −1.
    int findTouchHistoryIndex(const CCZqTimeOfDay& time, float maxAge) const;
    void addTouchHistory(const engine::Vec2& point, const CCZqTimeOfDay& time) {
        m_touchHistory.push_back(TouchHistory{point, time});
    }
    engine::Size itemContentSize(engine::Node* node);
    bool findTouchableNode(engine::Node* node, engine::Touch* touch);
    engine::Node* getTouchScrollChild(engine::Touch* touch);
    void cancelAndStoleTouch(engine::Touch* touch, engine::Event* event);
    void recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node);

    float getIgnoreArea() const { return m_ignoreArea; }
    void setIgnoreArea(float area) { m_ignoreArea = area; }
    const engine::Vec2& gettLastTouchLocation() const { return m_lastTouchLocation; }
    const engine::Rect& getTouchRect() const { return m_touchRect; }
    void setTouchRect(const engine::Rect& rect) { m_touchRect = rect; }
    int getTouchAdapterState() const { return m_adapterState; }
    void setTouchAdapterState(int state) { m_adapterState = state; }
    bool getTouchEnable() const { return m_touchEnable; }
    void setTouchEnable(bool on) { m_touchEnable = on; }
    int getSwallowType() const { return m_swallowType; }
    void setSwallowType(int type) { m_swallowType = type; }
    engine::Node* getTargetNode() const { return m_targetNode; }

protected:
    cTouchAdapterLayer() = default;

    virtual void _beginTouchProcess(const engine::Vec2& point);
    // True when a scroll move starts (the touch is then taken from the buttons beneath).
    virtual bool _moveTouchProcess(const engine::Vec2& point);
    virtual void _endedTouchProcess(const engine::Vec2& point);

    engine::Node* m_targetNode = nullptr;   // not owned
    engine::Node* m_touchedChild = nullptr;  // not owned
    float m_ignoreArea = kDefaultIgnoreArea;
    engine::Vec2 m_lastTouchLocation;
    engine::Rect m_touchRect;
    cTouchAdapterLayerDelegate* m_delegate = nullptr;  // the target node
    std::vector<TouchHistory> m_touchHistory;
    int m_adapterState = Touch_Adapter_Idle;
    bool m_touchEnable = true;
    int m_swallowType = 0;

private:
    void beginStep(const engine::Vec2& point);
};

// Drags on a node as scroll notifications with a fling velocity at release.
class cTouchScrollAdapterLayer : public cTouchAdapterLayer {
public:
    static constexpr float kMaxSampleAge = 0.15f;
    static constexpr float kMinSampleAge = 1.0f / 60;
    static constexpr float kGainFactor = 1.7f;
    static constexpr float kMaxGain = 30;
    static constexpr float kSpeedConstant = 900;

    static cTouchScrollAdapterLayer* create();
    virtual bool initTouchScrollAdapterLayer(engine::Node* node) { return initTouchAdapterLayer(node, 0); }

    int getScrollLayerType() const { return m_scrollLayerType; }
    void setScrollLayerType(int type) { m_scrollLayerType = type; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

protected:
    cTouchScrollAdapterLayer() = default;

    void _beginTouchProcess(const engine::Vec2& point) override;
    bool _moveTouchProcess(const engine::Vec2& point) override;
    void _endedTouchProcess(const engine::Vec2& point) override;

    float m_maxSampleAge = kMaxSampleAge;
    float m_gainFactor = kGainFactor;
    float m_speedConstant = kSpeedConstant;
    float m_speed = 1.0f;
    int m_scrollLayerType = 0;  // 0 vertical, 1 horizontal, other: both axes
};
