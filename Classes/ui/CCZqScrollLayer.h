#pragma once
// The scroll layer of every list, tab row, grid and banner strip: a clipping layer moving one
// container node, which holds the items as its children in item order, along one axis.
// Vertical items stack from the top (item 0 highest); horizontal ones run left to right. A
// scroll position is 0 at the start of the content and 1 at its end. The finger drags the
// container (a 20-point drag cancels the button pressed beneath), a flick slides it with a
// sine-out ease, and content beyond an end springs back; a ticker mode loops the content.
// Items are culled against the view on every move and the delegate hears about each one.
#include <functional>
#include <vector>

#include "CCZqClippingLayer.h"
#include "CCZqClock.h"
#include "engine/ActionInterval.h"

namespace engine {
class EventListenerTouchOneByOne;
}
class CCZqScrollBar;

enum eScrollLayerType { kScrollLayerType_Vertical = 0, kScrollLayerType_Horizontal = 1 };
enum eScrollLayerScrollPos {
    kScrollPos_EntireStart = 0,
    kScrollPos_VisibleStart = 1,
    kScrollPos_VisibleEnd = 2,
    kScrollPos_EntireEnd = 3,
};
enum enScrollLayerSlidingEndType {
    kScrollLayerSlidingEndType_None = 0,
    kScrollLayerSlidingEndType_Prev = 1,
    kScrollLayerSlidingEndType_Next = 2,
};
enum { kScrollLayerStateIdle = 0, kScrollLayerStateSliding = 1 };
enum { kAutoScrollType_Vertical = 0, kAutoScrollType_Horizontal = 1 };

// What a screen hears from its list. Every operation does nothing unless overridden.
class CCZqScrollLayerDelegate {
public:
    virtual ~CCZqScrollLayerDelegate() = default;
    virtual void scrollLayerScrolling(bool isTop, bool isBottom) { (void)isTop, (void)isBottom; }
    virtual void scrollOnChangeVisible(engine::Node* item, bool visible) { (void)item, (void)visible; }
    virtual void scrollTouchEnded(enScrollLayerSlidingEndType type) { (void)type; }
};

class CCZqScrollLayer : public CCZqClippingLayer {
public:
    // The tag of a programmatic scroll running on the layer.
    static constexpr int kScrollActionTag = 10;

    struct TouchHistory {
        engine::Vec2 touchPoint;  // layer space
        CCZqTimeOfDay touchTime;
    };

    // Moves the owning layer's container to a scroll position, culling on each step.
    class CCScrollMoveTo : public engine::ActionInterval {
    public:
        static CCScrollMoveTo* create(float duration, const engine::Vec2& position);
        static CCScrollMoveTo* actionWithDuration(float duration, const engine::Vec2& position) {
            return create(duration, position);
        }
        bool initWithDuration(float duration, const engine::Vec2& position);
        void startWithTarget(engine::Node* target) override;
        void update(float t) override;
        CCScrollMoveTo* clone() const override;

    private:
        CCScrollMoveTo() = default;
        CCZqScrollLayer* m_scrollLayer = nullptr;
        engine::Vec2 m_endPosition, m_startPosition, m_delta;
    };

    // Null on failure.
    static CCZqScrollLayer* createScrollLayer(int type, const engine::Rect& rect, CCZqScrollLayerDelegate* delegate,
                                              int gapOffset);
    ~CCZqScrollLayer() override;

    virtual bool initScrollLayer(int type, const engine::Rect& rect, CCZqScrollLayerDelegate* delegate, int gapOffset);
    void onEnter() override;

    // ---- items ----
    virtual int addItem(engine::Node* node);
    virtual int addItemWithTag(engine::Node* node, int tag);
    // Appends the nodes as addItem does one by one, with one update at the end: the items
    // already in a vertical list move once for the whole batch rather than once an item.
    virtual void addItems(const std::vector<engine::Node*>& nodes);
    virtual bool insertItem(int index, engine::Node* node);
    virtual bool insertItemWithTag(int index, engine::Node* node, int tag);
    virtual void removeItem(engine::Node* node);
    virtual bool removeItemByIndex(int index);
    virtual void removeItemByTag(int tag);
    void removeAllItems();
    int getItemCount() const;
    engine::Node* getItemByIndex(int index) const;
    int getIndexOfItem(engine::Node* node) const;
    int getIndexOfFirstVisibleItem() const;
    engine::Node* getItemByTag(int tag) const;
    void SortItem(const std::function<bool(engine::Node*, engine::Node*)>& compare);
    virtual void lockUpdateItem() { m_updateLocked = true; }
    virtual void unlockUpdateItem();
    virtual engine::Rect itemContentWorldRect(engine::Node* node);
    virtual engine::Size itemContentSize(engine::Node* node);

    // ---- scrolling ----
    float getScrollPos();
    void setScrollPos(float pos);
    virtual void scrollTo(float pos, float duration);
    virtual void playScrolling(float pos, float duration);
    virtual void scrollToItem(engine::Node* node, float ratio, float duration);
    void scrollToItemByIndex(int index, float ratio, float duration);
    void scrollToItemByTag(int tag, float ratio, float duration);
    void scrollToItemByIndexAndEnsureRange(int index, float duration);
    void ensureVisibleItem(engine::Node* node, float duration);
    void ensureVisibleItemByIndex(int index, float duration);
    void ensureVisibleItemByTag(int tag, float duration);
    void calcScrollRangePos(engine::Vec2* outStart, engine::Vec2* outEnd);
    void calcItemVisibleRangePos(engine::Node* node, engine::Vec2* outStart, engine::Vec2* outEnd);
    void calcItemVisibleRange(engine::Node* node, float* outStartPos, float* outEndPos);
    engine::Vec2 fixScrollContainerPos(const engine::Vec2& pos);
    void moveScrollContainerPos(float delta);
    void updateScrollLock();
    void updateItem(bool unused = false);
    void updateItemVisible();
    void setItemVisible(engine::Node* node, bool visible);
    void setPassItemVisible(bool pass);
    bool getPassItemVisible() const { return m_passItemVisible; }
    void updateClippingRect(const engine::Rect& rect) { updateClippingRectEx(rect, kScrollPos_EntireStart); }
    void updateClippingRectEx(const engine::Rect& rect, int where);

    // ---- sliding (touch path) ----
    virtual void MoveAction(float duration, const engine::Vec2& position);
    void DelayAction(float delay);
    void endSliding();
    void updateSlidingVisible(float dt);
    void endVisibleCheck();
    bool checkSliding(const engine::Vec2& point);
    void checkScroll(bool fromDrag);
    // The oldest record at most maxAge old, or −1.
    int findTouchHistoryIndex(const CCZqTimeOfDay& now, float maxAge) const;
    const std::vector<TouchHistory>& getTouchHistory() const { return m_touchHistory; }

    // ---- touches ----
    void setTouchEnabled(bool enabled) override;
    void setIsTouchEnabled(bool enabled) override { setTouchEnabled(enabled); }
    // Where the new touch listener joins the dispatcher.
    virtual void addScrollTouchListener(engine::EventListenerTouchOneByOne* listener);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Moves the content with the finger to q (node space), damped past the edges.
    void followDrag(const engine::Vec2& q);
    bool findTouchableNode(engine::Node* node, engine::Touch* touch);
    engine::Node* getTouchScrollChild(engine::Touch* touch);
    bool checkTouchScrollChild(engine::Touch* touch) { return getTouchScrollChild(touch) != nullptr; }
    engine::Touch* claimTouch(engine::Touch* touch) { return touch; }
    void restoreTouch() {}
    void cancelAndStoleTouch(engine::Touch* touch, engine::Event* event);
    virtual void recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node);
    void onChangedTouchPriority(int priority) override { CCZqLayer::onChangedTouchPriority(priority); }
    engine::Node* getTouchedChild() const { return m_touchedChild; }

    // ---- automatic scrolling ----
    void autoScroll(float seconds, int type);
    void playAutoScroll();
    void stopAutoScroll();
    void callbackScrollEnd(engine::Node* node);

    // ---- fields ----
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    void setScrollType(int type);
    int getScrollType() const { return m_scrollType; }
    void setScrollSpeed(float speed) { m_scrollSpeed = speed; }
    float getScrollSpeed() const { return m_scrollSpeed; }
    engine::Node* getContainer() const { return m_container; }
    void setContainer(engine::Node* node);

    virtual bool getIsDragging() { return m_isDragging; }
    virtual void setIsDragging(bool v) { m_isDragging = v; }
    virtual bool getIsMoveCheck() { return m_isMoveCheck; }
    virtual void setIsMoveCheck(bool v) { m_isMoveCheck = v; }
    virtual engine::Vec2 getFirstPoint() { return m_firstPoint; }
    virtual void setFirstPoint(const engine::Vec2& p) { m_firstPoint = p; }
    virtual engine::Vec2 getPrevPoint() { return m_prevPoint; }
    virtual void setPrevPoint(const engine::Vec2& p) { m_prevPoint = p; }
    virtual CCZqScrollBar* getScrollBar() { return m_scrollBar; }
    virtual void setScrollBar(CCZqScrollBar* bar) { m_scrollBar = bar; }
    virtual bool getIsTop() { return m_isTop; }
    virtual void setIsTop(bool v) { m_isTop = v; }
    virtual bool getIsBottom() { return m_isBottom; }
    virtual void setIsBottom(bool v) { m_isBottom = v; }
    virtual CCZqTimeOfDay getBeginTime() { return m_beginTime; }
    virtual void setBeginTime(const CCZqTimeOfDay& t) { m_beginTime = t; }
    virtual bool getIsSlidingCancel() { return m_isSlidingCancel; }
    virtual void setIsSlidingCancel(bool v) { m_isSlidingCancel = v; }
    virtual bool getTouchEnable() { return m_touchEnable; }
    virtual void setTouchEnable(bool v) { m_touchEnable = v; }
    virtual int getGapOffSet() { return m_gapOffset; }
    virtual void setGapOffSet(int g) { m_gapOffset = g; }
    virtual bool getIsScrollLock() { return m_isScrollLock; }
    virtual void setIsScrollLock(bool v) { m_isScrollLock = v; }
    virtual uint8_t getAutoScrollType() { return m_autoScrollType; }
    virtual void setAutoScrollType(uint8_t t) { m_autoScrollType = t; }
    virtual bool getAutoScrollStop() { return m_autoScrollStop; }
    virtual void setAutoScrollStop(bool v) { m_autoScrollStop = v; }
    virtual bool getAutoScrollAdvertisement() { return m_autoScrollAdvertisement; }
    virtual void setAutoScrollAdvertisement(bool v) { m_autoScrollAdvertisement = v; }
    virtual float getAutoScrollSpeed() { return m_autoScrollSpeed; }
    virtual void setAutoScrollSpeed(float s) { m_autoScrollSpeed = s; }
    virtual bool getIsEnableSimpleTouchScrolling() { return m_isEnableSimpleTouchScrolling; }
    virtual void setIsEnableSimpleTouchScrolling(bool v) { m_isEnableSimpleTouchScrolling = v; }
    virtual CCZqScrollLayerDelegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(CCZqScrollLayerDelegate* d) { m_delegate = d; }

protected:
    CCZqScrollLayer() = default;
    bool isVertical() const { return m_scrollType == kScrollLayerType_Vertical; }
    bool isHorizontal() const { return m_scrollType == kScrollLayerType_Horizontal; }
    // Start + s × (end − start) of the scroll range.
    engine::Vec2 containerPositionAt(float pos);
    void runSpringBack(const engine::Vec2& target);

    int m_state = kScrollLayerStateIdle;
    bool m_passItemVisible = false;
    bool m_updateLocked = false;
    int m_scrollType = kScrollLayerType_Vertical;
    float m_scrollSpeed = 1.0f;
    std::vector<TouchHistory> m_touchHistory;
    engine::Node* m_container = nullptr;  // a child
    engine::Node* m_touchedChild = nullptr;  // an item, not retained
    bool m_isDragging = false;
    bool m_isMoveCheck = false;
    engine::Vec2 m_firstPoint, m_prevPoint;
    CCZqScrollBar* m_scrollBar = nullptr;  // a child
    bool m_isTop = false;
    bool m_isBottom = false;
    CCZqTimeOfDay m_beginTime;
    bool m_isSlidingCancel = false;
    bool m_touchEnable = true;
    int m_gapOffset = 0;
    bool m_isScrollLock = false;
    uint8_t m_autoScrollType = 0;
    bool m_autoScrollStop = false;
    bool m_autoScrollAdvertisement = false;
    float m_autoScrollSpeed = 0;
    bool m_isEnableSimpleTouchScrolling = true;
    CCZqScrollLayerDelegate* m_delegate = nullptr;  // not retained
};
