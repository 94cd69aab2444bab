/*
 * Lays items out in a row or column inside a container node and scrolls by moving that container
 * behind a clipping rectangle. A scroll position is a ratio, 0 at the start and 1 at the end;
 * calcScrollRangePos gives the two container positions it runs between. Adding, inserting,
 * removing or sorting items changes their places and then calls updateItem, which refreshes the
 * scroll lock, culls items and glides a container that is out of range back. An item's index is
 * its place in the container's child list, and its position is treated as its lower left corner.
 */
#include "CCZqScrollLayer.h"

#include <algorithm>

#include "CCZqNodeUtil.h"
#include "CCZqScrollBar.h"
#include "engine/Log.h"

// ---- CCScrollMoveTo ----

CCZqScrollLayer::CCScrollMoveTo* CCZqScrollLayer::CCScrollMoveTo::create(float duration, const engine::Vec2& position) {
    auto* action = new CCScrollMoveTo();
    if (!action->initWithDuration(duration, position)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CCZqScrollLayer::CCScrollMoveTo::initWithDuration(float duration, const engine::Vec2& position) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_endPosition = position;
    return true;
}

// The action runs on the layer but moves its container. The start is read here, so the glide sets
// off from wherever the container is when it begins. A target that is not a scroll layer leaves
// the pointer null, and update then does nothing.
void CCZqScrollLayer::CCScrollMoveTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_scrollLayer = dynamic_cast<CCZqScrollLayer*>(target);
    engine::Node* container = m_scrollLayer ? m_scrollLayer->getContainer() : nullptr;
    m_startPosition = container ? container->getPosition() : engine::Vec2::ZERO;
    m_delta = m_endPosition - m_startPosition;
}

void CCZqScrollLayer::CCScrollMoveTo::update(float t) {
    if (!m_scrollLayer || !m_scrollLayer->getContainer()) return;
    m_scrollLayer->getContainer()->setPosition(m_startPosition + m_delta * t);
    // Culling follows each step; otherwise items entering the view during a glide would stay
    // hidden.
    m_scrollLayer->updateItemVisible();
}

// Only the duration and the end are copied; the copy reads its own start when it runs.
CCZqScrollLayer::CCScrollMoveTo* CCZqScrollLayer::CCScrollMoveTo::clone() const {
    return create(getDuration(), m_endPosition);
}

// ---- creation ----

CCZqScrollLayer* CCZqScrollLayer::createScrollLayer(int type, const engine::Rect& rect,
                                                    CCZqScrollLayerDelegate* delegate, int gapOffset) {
    auto* layer = new CCZqScrollLayer();
    if (!layer->initScrollLayer(type, rect, delegate, gapOffset)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCZqScrollLayer::~CCZqScrollLayer() = default;

bool CCZqScrollLayer::initScrollLayer(int type, const engine::Rect& rect, CCZqScrollLayerDelegate* delegate,
                                      int gapOffset) {
    // A second initialisation is refused, since the container and the bar would already exist.
    if (m_container || m_scrollBar || !CCZqClippingLayer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    setScrollType(type);
    initClippingRect(rect);
    // The direction, rect and gap must be set before setContainer, which uses them to place the
    // container at the start position.
    m_gapOffset = gapOffset;
    m_delegate = delegate;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(rect.size);
    CCZqLayer* container = CCZqLayer::create();
    if (!container) return false;
    container->setContentSize(engine::Size(0, 0));
    setContainer(container);
    updateItemVisible();
    // The bar takes the container as a plain pointer, so the container has to exist first. It is
    // added at the default order, above the container's -1.
    CCZqScrollBar* bar = CCZqScrollBar::createScrollBar(this, m_container, m_scrollType);
    if (!bar) return false;
    m_scrollBar = bar;
    bar->setScrollRect(rect);
    bar->setThick(5);
    bar->setThumbColor(engine::Color4B(255, 255, 255, 100));
    addChild(bar);
    return true;
}

// Only the node's own enter step: the layer bases' steps would change the touch set-up.
void CCZqScrollLayer::onEnter() { engine::Node::onEnter(); }

void CCZqScrollLayer::setScrollType(int type) {
    m_scrollType = type;
    if (m_scrollBar) m_scrollBar->setScrollBarType(type);
}

void CCZqScrollLayer::setContainer(engine::Node* node) {
    // The old container leaves with its items. The bar does not retain its container, so its
    // pointer is switched both here for a new node and below for null.
    if (m_container) removeChild(m_container, true);
    m_container = node;
    if (!node) {
        if (m_scrollBar) m_scrollBar->setContainer(nullptr);
        return;
    }
    node->setPosition(m_clippingRect.origin);
    addChild(node, -1);
    if (m_scrollBar) m_scrollBar->setContainer(node);
    updateScrollLock();
    setScrollPos(0);
}

// ---- items ----

int CCZqScrollLayer::getItemCount() const { return m_container ? static_cast<int>(m_container->getChildren().size()) : 0; }

engine::Node* CCZqScrollLayer::getItemByIndex(int index) const {
    // A negative index is refused before the cast, which would turn it into a huge unsigned value.
    if (!m_container || index < 0) return nullptr;
    return CCZq::ArrayAdapter(m_container->getChildren()).at(static_cast<std::size_t>(index));
}

int CCZqScrollLayer::getIndexOfItem(engine::Node* node) const {
    if (!m_container || !node) return -1;
    const auto& children = m_container->getChildren();
    auto it = std::find(children.begin(), children.end(), node);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

// Reads the flags left by the last culling pass, so with culling passed over the first item counts
// as visible even when it is scrolled out of view.
int CCZqScrollLayer::getIndexOfFirstVisibleItem() const {
    const int count = getItemCount();
    for (int i = 0; i < count; ++i)
        if (getItemByIndex(i)->isVisible()) return i;
    return -1;
}

engine::Node* CCZqScrollLayer::getItemByTag(int tag) const { return m_container ? m_container->getChildByTag(tag) : nullptr; }

// Appends at the trailing end and returns the new index, or -1 without a node or container. The
// child order value is the index, which keeps the child list in item order.
int CCZqScrollLayer::addItem(engine::Node* node) {
    if (!node || !m_container) return -1;
    const int index = getItemCount();
    m_container->addChild(node, index);
    const engine::Size size = itemContentSize(node);
    engine::Size cs = m_container->getContentSize();
    if (isHorizontal()) {
        node->setPosition(cs.width, node->getPositionY());
        cs.width += size.width;
        m_container->setContentSize(cs);
    } else {
        // A column has its last item at height 0. The new item goes just below it and then
        // everything is lifted: with an item of 40 present, one of 30 starts at -30, and the lift
        // leaves them at 30 and 0.
        node->setPosition(node->getPositionX(), -size.height);
        cs.height += size.height;
        m_container->setContentSize(cs);
        for (engine::Node* item : m_container->getChildren())
            item->setPosition(item->getPositionX(), item->getPositionY() + size.height);
        // Moving the container down by the same height cancels the lift on screen, so the items
        // already there do not appear to move.
        m_container->setPosition(m_container->getPositionX(), m_container->getPositionY() - size.height);
    }
    cczqRecursiveChangeTouchPriority(node, getTouchPriority());
    updateItem(true);
    return index;
}

// Gives the same layout as repeated addItem calls with a single size change and a single
// updateItem. Null nodes are skipped, and if nothing was added the layer is left untouched.
void CCZqScrollLayer::addItems(const std::vector<engine::Node*>& nodes) {
    if (!m_container) return;
    engine::Size cs = m_container->getContentSize();
    // Each add lifts every item by the new item's height: a node takes its place as its own
    // add leaves it, less the lift so far, and the whole lift is added to every item at the end.
    float lift = 0;
    bool added = false;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        m_container->addChild(node, getItemCount());
        const engine::Size size = itemContentSize(node);
        if (isHorizontal()) {
            node->setPosition(cs.width, node->getPositionY());
            cs.width += size.width;
        } else {
            lift += size.height;
            cs.height += size.height;
            // For heights 40 and 30 in an empty column the items go to -40 and -70; the final lift
            // of 70 puts them at 30 and 0.
            node->setPosition(node->getPositionX(), -lift);
        }
        cczqRecursiveChangeTouchPriority(node, getTouchPriority());
        added = true;
    }
    if (!added) return;
    m_container->setContentSize(cs);
    // The lift stays 0 for a row, where the items need no shift.
    if (lift != 0) {
        for (engine::Node* item : m_container->getChildren())
            item->setPosition(item->getPositionX(), item->getPositionY() + lift);
        m_container->setPosition(m_container->getPositionX(), m_container->getPositionY() - lift);
    }
    updateItem(true);
}

int CCZqScrollLayer::addItemWithTag(engine::Node* node, int tag) {
    if (!node) return -1;
    node->setTag(tag);
    return addItem(node);
}

bool CCZqScrollLayer::insertItem(int index, engine::Node* node) {
    if (!node || !m_container || index < 0) return false;
    const int count = getItemCount();
    if (index > count) return false;
    // There is no occupant to take a place from at the end, so this case is a plain append.
    if (index == count) return addItem(node) >= 0;
    engine::Node* occupant = getItemByIndex(index);
    const engine::Size size = itemContentSize(node);
    if (isHorizontal()) {
        node->setPosition(occupant->getPositionX(), node->getPositionY());
    } else {
        // The new item's top meets the occupant's top. With items of 40 at 30 and of 30 at 0,
        // inserting one of 20 at index 1 places it at 10; the occupant drops to -20, and the lift
        // of 20 leaves 50, 30 and 0.
        node->setPosition(node->getPositionX(),
                          occupant->getPositionY() + itemContentSize(occupant).height - size.height);
    }
    // Snapshot the items first: reordering changes the child list.
    std::vector<engine::Node*> items(m_container->getChildren().begin(), m_container->getChildren().end());
    for (int i = count - 1; i >= index; --i) {
        engine::Node* item = items[static_cast<std::size_t>(i)];
        // Each following item moves up one order value, which frees the value index for the new
        // node.
        m_container->reorderChild(item, i + 1);
        if (isHorizontal())
            item->setPosition(item->getPositionX() + size.width, item->getPositionY());
        else
            item->setPosition(item->getPositionX(), item->getPositionY() - size.height);
    }
    m_container->addChild(node, index);
    // Items are looked up by their place in the child list, so it is sorted now; the new node
    // would otherwise still be at the end when updateItem runs.
    m_container->sortAllChildren();
    engine::Size cs = m_container->getContentSize();
    if (isHorizontal()) {
        cs.width += size.width;
        m_container->setContentSize(cs);
    } else {
        cs.height += size.height;
        m_container->setContentSize(cs);
        for (engine::Node* item : m_container->getChildren())
            item->setPosition(item->getPositionX(), item->getPositionY() + size.height);
        m_container->setPosition(m_container->getPositionX(), m_container->getPositionY() - size.height);
    }
    cczqRecursiveChangeTouchPriority(node, getTouchPriority());
    updateItem(true);
    return true;
}

bool CCZqScrollLayer::insertItemWithTag(int index, engine::Node* node, int tag) {
    if (!node) return false;
    node->setTag(tag);
    return insertItem(index, node);
}

bool CCZqScrollLayer::removeItemByIndex(int index) {
    engine::Node* node = getItemByIndex(index);
    if (!node) return false;
    // The size is read before the removal, which may destroy the node.
    const engine::Size size = itemContentSize(node);
    engine::Size cs = m_container->getContentSize();
    // An item that grew after it was added would take off more than it brought in, so the size
    // stops at 0.
    if (isHorizontal())
        cs.width = std::max(0.0f, cs.width - size.width);
    else
        cs.height = std::max(0.0f, cs.height - size.height);
    m_container->setContentSize(cs);
    // Cleared before the removal so that the pointer never outlives the item.
    if (m_touchedChild == node) m_touchedChild = nullptr;
    m_container->removeChild(node, true);
    std::vector<engine::Node*> items(m_container->getChildren().begin(), m_container->getChildren().end());
    // Later items close the gap. In a column they rise by the removed height and then everything
    // drops by it: removing 20 from places 50, 30 and 0 gives 50 and 20, then 30 and 0. The
    // container rises by 20, so the items above keep their place on screen.
    for (int i = index; i < static_cast<int>(items.size()); ++i) {
        engine::Node* item = items[static_cast<std::size_t>(i)];
        m_container->reorderChild(item, i);
        if (isHorizontal())
            item->setPosition(item->getPositionX() - size.width, item->getPositionY());
        else
            item->setPosition(item->getPositionX(), item->getPositionY() + size.height);
    }
    if (isVertical()) {
        for (engine::Node* item : m_container->getChildren())
            item->setPosition(item->getPositionX(), item->getPositionY() - size.height);
        m_container->setPosition(m_container->getPositionX(), m_container->getPositionY() + size.height);
    }
    updateItem(true);
    return true;
}

void CCZqScrollLayer::removeItem(engine::Node* node) {
    const int index = getIndexOfItem(node);
    if (index >= 0) removeItemByIndex(index);
}

void CCZqScrollLayer::removeItemByTag(int tag) {
    if (engine::Node* node = getItemByTag(tag)) removeItem(node);
}

// Does not go through updateItem, so the layer is reset even while updates are locked.
void CCZqScrollLayer::removeAllItems() {
    if (m_container) {
        m_container->setContentSize(engine::Size(0, 0));
        m_touchedChild = nullptr;
        m_container->removeAllChildrenWithCleanup(true);
    }
    setScrollPos(0);
    updateScrollLock();
}

// The places stay as they are and the items are dealt out among them in sorted order, which suits
// items of one size. The comparison must be a strict ordering; items it treats as equal keep their
// present order.
void CCZqScrollLayer::SortItem(const std::function<bool(engine::Node*, engine::Node*)>& compare) {
    if (!m_container || !compare) return;
    std::vector<engine::Node*> items(m_container->getChildren().begin(), m_container->getChildren().end());
    std::vector<engine::Vec2> slots;
    slots.reserve(items.size());
    // Positions are recorded before the sort, while slot and item indexes still agree.
    for (engine::Node* item : items) slots.push_back(item->getPosition());
    std::stable_sort(items.begin(), items.end(), compare);
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_container->reorderChild(items[i], static_cast<int>(i) + 1);
        items[i]->setPosition(slots[i]);
    }
    m_container->sortAllChildren();
    updateItem(true);
}

// updateItem returns at once while the lock is on, so this one call catches up on the changes made
// meanwhile.
void CCZqScrollLayer::unlockUpdateItem() {
    m_updateLocked = false;
    updateItem(true);
}

// Layout, removal and scroll ranges all take item sizes from here. It is the unscaled content
// size, so a node's scale does not alter the spacing.
engine::Size CCZqScrollLayer::itemContentSize(engine::Node* node) {
    if (!node) return engine::Size(0, 0);
    return node->getContentSize();
}

engine::Rect CCZqScrollLayer::itemContentWorldRect(engine::Node* node) {
    if (!node || !m_container) return engine::Rect::ZERO;
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 a = m_container->convertToWorldSpace(box.origin);
    const engine::Vec2 b = m_container->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    return cczqRectWithTwoPoint(a, b);
}

// ---- scroll range and positions ----

void CCZqScrollLayer::calcScrollRangePos(engine::Vec2* outStart, engine::Vec2* outEnd) {
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float g = static_cast<float>(m_gapOffset);
    engine::Vec2 start(x, y), end(x, y);
    if (m_container) {
        const engine::Vec2& p = m_container->getPosition();
        const engine::Size& cs = m_container->getContentSize();
        if (isHorizontal()) {
            start = engine::Vec2(x + g, p.y);
            end = engine::Vec2(x + std::min(g, w - g - cs.width), y);
        } else {
            start = engine::Vec2(p.x, y + h - cs.height - g);
            end = engine::Vec2(x, y + std::max(g, h - cs.height));
        }
    }
    if (outStart) *outStart = start;
    if (outEnd) *outEnd = end;
}

engine::Vec2 CCZqScrollLayer::containerPositionAt(float pos) {
    engine::Vec2 start, end;
    calcScrollRangePos(&start, &end);
    // The ratio is not clamped, so values outside 0 to 1 lead past the ends. Between -200 and 0, a
    // ratio of 0.25 gives -150.
    return start + (end - start) * pos;
}

float CCZqScrollLayer::getScrollPos() {
    if (!m_container) return 0;
    engine::Vec2 start, end;
    calcScrollRangePos(&start, &end);
    const engine::Vec2& p = m_container->getPosition();
    float numerator, denominator;
    if (isHorizontal()) {
        // A row moves left as it scrolls forward, so both differences are taken from the start to
        // stay positive: start 0, end -200 and position -50 give 0.25.
        numerator = start.x - p.x;
        denominator = start.x - end.x;
    } else {
        numerator = p.y - start.y;
        denominator = end.y - start.y;
    }
    // Content that fits has no range; a point offset must never pass for a ratio.
    if (!(denominator > 0)) return 0;
    // Left unclamped, because updateItem relies on values below 0 or above 1 to notice a container
    // out of range.
    return numerator / denominator;
}

void CCZqScrollLayer::setScrollPos(float pos) {
    if (!m_container) return;
    m_container->stopAllActions();
    m_container->setPosition(containerPositionAt(pos));
    // A jump runs no action that would cull on its way, so it is done here.
    updateItemVisible();
}

void CCZqScrollLayer::playScrolling(float pos, float duration) {
    // The glide runs on the layer under this tag, so a new one replaces it here. Stopping the
    // container's actions as well keeps anything else from setting the same position.
    stopActionByTag(kScrollActionTag);
    if (!m_container) return;
    m_container->stopAllActions();
    if (m_container->getChildren().empty()) return;
    // The target is worked out once; a change of content size during the glide does not alter it.
    CCScrollMoveTo* action = CCScrollMoveTo::create(duration, containerPositionAt(pos));
    if (!action) return;
    action->setTag(kScrollActionTag);
    runAction(action);
}

void CCZqScrollLayer::scrollTo(float pos, float duration) {
    if (duration == 0)
        setScrollPos(pos);
    else
        playScrolling(pos, duration);
}

// Limits a wanted container position to the ends of the content. It reads m_isScrollLock, so that
// must be up to date with the content and clipping sizes.
engine::Vec2 CCZqScrollLayer::fixScrollContainerPos(const engine::Vec2& in) {
    engine::Vec2 pos = in;
    if (!m_container) return pos;
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float g = static_cast<float>(m_gapOffset);
    const engine::Size& cs = m_container->getContentSize();
    if (isVertical()) {
        if (pos.y + cs.height <= y + h) pos.y = y + h - cs.height - g;
        // This test sees the result of the one above. Content 60 high in a view of 100 has just
        // been set to 40, which also passes here; the lock keeps it at the top, where the other
        // choice would drop it to the bottom.
        if (pos.y >= y) pos.y = m_isScrollLock ? y + h - cs.height - g : y + g;
    } else if (isHorizontal()) {
        if (pos.x + cs.width <= x + w) pos.x = m_isScrollLock ? x + g : x + w - cs.width;
        if (pos.x >= x) pos.x = x + g;
    }
    return pos;
}

void CCZqScrollLayer::moveScrollContainerPos(float delta) {
    if (delta == 0 || !m_container) return;
    m_container->stopAllActions();
    const engine::Vec2 old = m_container->getPosition();
    engine::Vec2 pos = old;
    if (isHorizontal())
        pos.x += delta;
    else
        pos.y += delta;
    pos = fixScrollContainerPos(pos);
    // Compared after limiting, so a push against an end costs no culling pass.
    if (pos != old) {
        m_container->setPosition(pos);
        updateItemVisible();
    }
}

// Content exactly as large as the view counts as locked, as there is nothing to scroll.
void CCZqScrollLayer::updateScrollLock() {
    if (!m_container) return;
    const engine::Size& cs = m_container->getContentSize();
    if (isHorizontal())
        m_isScrollLock = m_clippingRect.size.width >= cs.width;
    else
        m_isScrollLock = m_clippingRect.size.height >= cs.height;
}

// Brings the layer back to a valid state after item changes; the argument is not used.
void CCZqScrollLayer::updateItem(bool) {
    if (m_updateLocked) return;
    updateScrollLock();
    updateItemVisible();
    if (!m_container) return;
    engine::Vec2 start, end;
    calcScrollRangePos(&start, &end);
    const engine::Vec2& p = m_container->getPosition();
    const float range = isHorizontal() ? start.x - end.x : end.y - start.y;
    if (!(range > 0)) {
        // Content that fits has one place only; rows added or removed move it off that place.
        const float offset = isHorizontal() ? start.x - p.x : p.y - start.y;
        // getScrollPos returns 0 when there is no range, so a shift can be seen only in the raw
        // offset.
        if (offset != 0) playScrolling(0, 0.1f);
        return;
    }
    // Removing items can leave the ratio beyond 1. In a view of 100, content of 300 at its end
    // sits at 0; taking out 50 raises it to 50 while the start becomes -150, giving 200 / 150,
    // about 1.33, and a glide back to 1.
    const float pos = getScrollPos();
    if (pos < 0)
        playScrolling(0, 0.1f);
    else if (pos > 1)
        playScrolling(1, 0.1f);
}

// ---- item ranges ----

void CCZqScrollLayer::calcItemVisibleRangePos(engine::Node* node, engine::Vec2* outStart, engine::Vec2* outEnd) {
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float g = static_cast<float>(m_gapOffset);
    engine::Vec2 start(x, y), end(x, y);
    if (m_container && node) {
        const engine::Vec2& p = m_container->getPosition();
        const engine::Vec2& i = node->getPosition();
        const engine::Size size = itemContentSize(node);
        if (isHorizontal()) {
            start = engine::Vec2(x + g - i.x, p.y);
            end = engine::Vec2(x - (i.x + size.width - (w - g)), p.y);
        } else {
            start = engine::Vec2(p.x, y + h - g - (i.y + size.height));
            end = engine::Vec2(p.x, y + g - i.y);
        }
    }
    if (outStart) *outStart = start;
    if (outEnd) *outEnd = end;
}

// Turns those two positions into scroll ratios. With a range of -200 to 0, -100 and -160 become
// 0.5 and 0.2, so for an item smaller than the view the start ratio is the larger one. Without a
// node, a container or a range, both are 0.
void CCZqScrollLayer::calcItemVisibleRange(engine::Node* node, float* outStartPos, float* outEndPos) {
    float startPos = 0, endPos = 0;
    if (m_container && node) {
        engine::Vec2 itemStart, itemEnd, start, end;
        calcItemVisibleRangePos(node, &itemStart, &itemEnd);
        calcScrollRangePos(&start, &end);
        const float length = isHorizontal() ? end.x - start.x : end.y - start.y;
        if (length != 0) {
            if (isHorizontal()) {
                // For a row that can scroll, the length is negative and so are the distances to
                // items further along, which makes their ratios positive.
                startPos = (itemStart.x - start.x) / length;
                endPos = (itemEnd.x - start.x) / length;
            } else {
                startPos = (itemStart.y - start.y) / length;
                endPos = (itemEnd.y - start.y) / length;
            }
        }
    }
    if (outStartPos) *outStartPos = startPos;
    if (outEndPos) *outEndPos = endPos;
}

void CCZqScrollLayer::scrollToItem(engine::Node* node, float ratio, float duration) {
    float startPos, endPos;
    calcItemVisibleRange(node, &startPos, &endPos);
    // Ratio 0 puts the item at the leading edge and 1 at the trailing edge; 0.5 between 0.5 and
    // 0.2 gives 0.35, which centres it. The result is not limited, and a null node scrolls to the
    // start.
    scrollTo(startPos + ratio * (endPos - startPos), duration);
}

void CCZqScrollLayer::scrollToItemByIndex(int index, float ratio, float duration) {
    if (engine::Node* node = getItemByIndex(index)) scrollToItem(node, ratio, duration);
}

void CCZqScrollLayer::scrollToItemByTag(int tag, float ratio, float duration) {
    if (engine::Node* node = getItemByTag(tag)) scrollToItem(node, ratio, duration);
}

void CCZqScrollLayer::scrollToItemByIndexAndEnsureRange(int index, float duration) {
    engine::Node* node = getItemByIndex(index);
    if (!node) return;
    float startPos, endPos;
    calcItemVisibleRange(node, &startPos, &endPos);
    // An item near the end cannot reach the leading edge without overrunning: the last one, 40
    // high at 0 in content of 300 and a view of 100, gives 1.3, which is cut to 1.
    scrollTo(std::min(std::max(startPos, 0.0f), 1.0f), duration);
}

// Scrolls by the shortest way that shows the item in full, or not at all if it already is,
// provided the item is no larger than the view.
void CCZqScrollLayer::ensureVisibleItem(engine::Node* node, float duration) {
    if (!m_container || !node) return;
    const engine::Size& cs = m_container->getContentSize();
    const bool fits = isHorizontal() ? cs.width < m_clippingRect.size.width : cs.height < m_clippingRect.size.height;
    if (fits) {
        scrollTo(0, duration);
        return;
    }
    float startPos, endPos;
    calcItemVisibleRange(node, &startPos, &endPos);
    const float current = getScrollPos();
    // With a start ratio of 0.5 and an end ratio of 0.2, a position of 0.7 goes back to 0.5, one
    // of 0.1 goes on to 0.2, and 0.3 stays.
    if (current > startPos)
        scrollTo(startPos, duration);
    else if (current < endPos)
        scrollTo(endPos, duration);
}

void CCZqScrollLayer::ensureVisibleItemByIndex(int index, float duration) {
    if (engine::Node* node = getItemByIndex(index)) ensureVisibleItem(node, duration);
}

void CCZqScrollLayer::ensureVisibleItemByTag(int tag, float duration) {
    if (engine::Node* node = getItemByTag(tag)) ensureVisibleItem(node, duration);
}

// ---- culling ----

void CCZqScrollLayer::updateItemVisible() {
    if (m_passItemVisible || !m_container) return;
    engine::Rect view = getClippingRect();
    // Item rects are in world space, so the view is converted too, through the parent's space.
    // Without a parent it is compared as it stands.
    if (engine::Node* parent = getParent()) {
        const engine::Vec2 a = parent->convertToWorldSpace(view.origin);
        const engine::Vec2 b = parent->convertToWorldSpace(engine::Vec2(view.getMaxX(), view.getMaxY()));
        view = cczqRectWithTwoPoint(a, b);
    }
    // The delegate may load or drop rows; walk a snapshot.
    std::vector<engine::Node*> items(m_container->getChildren().begin(), m_container->getChildren().end());
    for (engine::Node* item : items) {
        const engine::Rect rect = itemContentWorldRect(item);
        // An item with neither width nor height is hidden, while one that lacks just one of them
        // is still tested.
        const bool empty = rect.size.width == 0 && rect.size.height == 0;
        setItemVisible(item, !empty && view.intersectsRect(rect));
    }
}

void CCZqScrollLayer::setItemVisible(engine::Node* node, bool visible) {
    if (!node) return;
    // The delegate is told on each pass, even when nothing changes, and before the flag is set, so
    // the node still shows its previous state during the call.
    if (m_delegate) m_delegate->scrollOnChangeVisible(node, visible);
    if (node->isVisible() != visible) node->setVisible(visible);
}

// Turning this on stops culling and shows the items once. Turning it off hides nothing until the
// next culling pass.
void CCZqScrollLayer::setPassItemVisible(bool pass) {
    m_passItemVisible = pass;
    if (!pass || !m_container) return;
    std::vector<engine::Node*> items(m_container->getChildren().begin(), m_container->getChildren().end());
    for (engine::Node* item : items) setItemVisible(item, true);
}

// Replaces the view and decides what happens to the content: the two entire modes jump to an end,
// while the two visible modes carry the content along with one edge of the view. Other values
// leave the container where it is.
void CCZqScrollLayer::updateClippingRectEx(const engine::Rect& rect, int where) {
    const engine::Rect old = m_clippingRect;
    initClippingRect(rect);
    float delta = 0;
    switch (where) {
        case kScrollPos_EntireStart:
            updateScrollLock();
            setScrollPos(0);
            break;
        case kScrollPos_VisibleStart:
            // The leading edge of a column is its top, so both origin and height count. Going from
            // 0 with height 100 to 20 with height 60 moves the top from 100 to 80, a delta of -20;
            // for the visible end the bottom gives +20.
            delta = isHorizontal() ? rect.origin.x - old.origin.x
                                   : (rect.origin.y - old.origin.y) + (rect.size.height - old.size.height);
            if (delta != 0) {
                // The lock comes first because moveScrollContainerPos limits the new position by
                // it.
                updateScrollLock();
                moveScrollContainerPos(delta);
            }
            break;
        case kScrollPos_VisibleEnd:
            delta = isHorizontal() ? (rect.origin.x - old.origin.x) + (rect.size.width - old.size.width)
                                   : rect.origin.y - old.origin.y;
            if (delta != 0) {
                updateScrollLock();
                moveScrollContainerPos(delta);
            }
            break;
        case kScrollPos_EntireEnd:
            updateScrollLock();
            setScrollPos(1);
            break;
        default:
            break;
    }
    // The bar holds its own copy of the rect and would otherwise keep drawing along the old edge.
    if (m_scrollBar) m_scrollBar->setScrollRect(rect);
    updateItemVisible();
}
