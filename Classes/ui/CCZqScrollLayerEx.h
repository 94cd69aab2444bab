#pragma once
// The scroll layer of the extended screens: items in a grid of a fixed number per line (rows
// of N stacking downwards when vertical, columns of N stacking rightwards when horizontal),
// sprite items measured by their "<bound>" script rect, a drag that starts after a settable
// distance, flings eased quartic-out over a time set by their length, and a touch listener
// ordered by the scene graph.
#include <vector>

#include "CCZqScrollLayer.h"

struct ControlProperty;

class CCZqScrollLayerEx : public CCZqScrollLayer {
public:
    static constexpr float kDefaultSlidingOffset = 20;
    // A fling of d points lasts d / 300 × 0.9 s, within [0.3, 2].
    static constexpr float kFlingPointsPerUnit = 300;
    static constexpr float kFlingTimeFactor = 0.9f;
    static constexpr float kFlingMinTime = 0.3f;
    static constexpr float kFlingMaxTime = 2.0f;
    // The tag of the scroll run on the layer by NoneStopActionPlayScrolling.
    static constexpr int kNoneStopActionTag = 0;

    static CCZqScrollLayerEx* createScrollLayer(int type, const engine::Rect& rect, CCZqScrollLayerDelegate* delegate,
                                                int lineItemCount, int gapOffset);
    // The "<scroll>" control of a UI layer: the data script picks the axis ("h…" or "v…" pieces,
    // the last wins), the track text may carry "LineItemCount=N". Null without a sprite, a
    // track or a data script.
    static CCZqScrollLayerEx* createFromMetaInfo(ControlProperty* property);
    // The line item count a track text asks for: 1 unless its first token is "LineItemCount".
    static int parseLineItemCount(const char* trackText);
    static float flingDuration(float distance);

    int addItem(engine::Node* node) override;
    // Appends the nodes as addItem does one by one, with one update at the end: the items
    // already in a vertical list move once for the whole batch rather than once a line.
    void addItems(const std::vector<engine::Node*>& nodes) override;
    bool insertItem(int index, engine::Node* node) override;
    bool removeItemByIndex(int index) override;
    // Appends along the line with the given size, no grid and no touch priority; index or −1.
    virtual int addItemSizeBound(engine::Node* node, const engine::Size& size);
    engine::Size itemContentSize(engine::Node* node) override;
    engine::Rect itemContentWorldRect(engine::Node* node) override;
    // One item per line only: lays the items edge to edge again from their current sizes.
    void updateItemPosition();
    void wholeItemReorderChild();
    // rect.origin.x moves the content; rect.size becomes the view size.
    void resizeScroll(const engine::Rect& rect);

    void playScrolling(float pos, float duration) override;
    void NoneStopActionPlayScrolling(float pos, float duration);
    void MoveAction(float duration, const engine::Vec2& position) override;
    void endSliding();
    void updateSlidingVisibleEx(float dt);

    void addScrollTouchListener(engine::EventListenerTouchOneByOne* listener) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node) override;

    float getSlidingOffset() const { return m_slidingOffset; }
    void setSlidingOffset(float offset) { m_slidingOffset = offset; }
    void setLineItemCount(int count) { m_lineItemCount = count < 1 ? 1 : count; }

protected:
    CCZqScrollLayerEx() = default;

    float m_slidingOffset = kDefaultSlidingOffset;
    int m_lineItemCount = 1;
};
