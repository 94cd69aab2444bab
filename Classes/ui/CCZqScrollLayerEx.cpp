/*
 * Lays out a scroll list as a grid of m_lineItemCount items a line and runs its slides and drags.
 * Adding, inserting and removing shift items by a cell instead of laying the list out again, so
 * they rely on the positions left by earlier edits and on an item's local z being its index. In a
 * vertical list y 0 is the bottom of the content: a new line lifts the items and lowers the
 * container by the same height, which keeps them still on screen. Slides run as actions ending in
 * endSliding.
 */
#include "CCZqScrollLayerEx.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "CCZqMenu.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollBar.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"
#include "cTouchAdapterLayer.h"
#include "ui/Text/StringUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

namespace {

// Copies the child list, so a loop can call reorderChild without walking the live container. The
// pointers are not retained.
std::vector<engine::Node*> itemsOf(engine::Node* container) {
    return std::vector<engine::Node*>(container->getChildren().begin(), container->getChildren().end());
}

void moveBy(engine::Node* node, float dx, float dy) {
    node->setPosition(node->getPositionX() + dx, node->getPositionY() + dy);
}
}  // namespace

// Returns an autoreleased layer, or null when initScrollLayer fails. The line count has to be in
// place before the first item is added, since addItem picks the column from it.
CCZqScrollLayerEx* CCZqScrollLayerEx::createScrollLayer(int type, const engine::Rect& rect,
                                                        CCZqScrollLayerDelegate* delegate, int lineItemCount,
                                                        int gapOffset) {
    auto* layer = new CCZqScrollLayerEx();
    if (!layer->initScrollLayer(type, rect, delegate, gapOffset)) {
        // The layer still holds the reference from new and is not in the autorelease pool yet, so
        // it is released by hand.
        layer->release();
        return nullptr;
    }
    layer->setLineItemCount(lineItemCount);
    layer->autorelease();
    return layer;
}

// The first token must be the key, in upper or lower case, and the second is the number. Missing
// text, another key or a value below 1 gives 1, and so does a second token that is no number, for
// which strtol returns 0. The result becomes the divisor in index % count, so it must not be 0.
int CCZqScrollLayerEx::parseLineItemCount(const char* trackText) {
    if (!trackText || !*trackText) return 1;
    std::deque<std::string> tokens = SCRIPTPARSINGUTIL::scriptParser(trackText, false, "()=,\n<>", " \t\n\v");
    if (tokens.size() < 2 || strcasecmp(tokens[0].c_str(), "LineItemCount") != 0) return 1;
    long value = std::strtol(tokens[1].c_str(), nullptr, 10);
    // The cap of 1 << 20 (1048576) is applied before the cast, so a huge long cannot change its
    // value when narrowed to int.
    return value < 1 ? 1 : static_cast<int>(std::min<long>(value, 1 << 20));
}

// The script text gives the direction and the track text the line count. The new layer has no
// delegate and a gap of 0.
CCZqScrollLayerEx* CCZqScrollLayerEx::createFromMetaInfo(ControlProperty* property) {
    if (!property || !property->mainSprite) return nullptr;
    XTrackData* track = property->getTrackPtr();
    if (!track) return nullptr;
    const XTrackScriptData* script = track->GetDataAsScript();
    if (!script || script->szText[0] == '\0') return nullptr;
    int type = kScrollLayerType_Vertical;
    // Only the first letter of a piece counts and a later piece overrides an earlier one: "h,v"
    // ends up vertical.
    for (const std::string& piece : STRINGUTIL::Split(script->szText, ",")) {
        if (piece.empty()) continue;
        if (piece[0] == 'h') type = kScrollLayerType_Horizontal;
        else if (piece[0] == 'v') type = kScrollLayerType_Vertical;
    }
    return createScrollLayer(type, property->boundRect, nullptr, parseLineItemCount(track->GetText()), 0);
}

// Proportional to the distance between the two limits, so a slide of 0 points still takes
// kFlingMinTime.
float CCZqScrollLayerEx::flingDuration(float distance) {
    float duration = distance / kFlingPointsPerUnit * kFlingTimeFactor;
    return std::min(std::max(duration, kFlingMinTime), kFlingMaxTime);
}

// ---- grid items ----

int CCZqScrollLayerEx::addItem(engine::Node* node) {
    // The index is read before addChild, and serves as both z order and grid place: k % n is the
    // column in a vertical list and the row in a horizontal one.
    if (!node || !m_container) return -1;
    const int n = m_lineItemCount;
    const int k = getItemCount();
    const int c = k % n;
    m_container->addChild(node, k);
    const engine::Size size = itemContentSize(node);
    const float w = size.width, h = size.height;
    engine::Size cs = m_container->getContentSize();
    if (isHorizontal()) {
        if (c == 0) cs.width += w;
        // A column fills from the top down: with n = 3, h = 50 and nodes that come with y 0, they
        // land at y 100, 50 and 0.
        node->setPosition(cs.width - w, node->getPositionY() - float(c) * h + float(n - 1) * h);
    } else {
        // The node's own x is kept as an offset within its cell. It goes in below the bottom edge
        // and is then lifted to y 0. With n = 3 and cells of 100 by 50, item 3 opens the second
        // line: the height grows from 50 to 100, the container drops 50, items 0 to 2 rise to y 50
        // and item 3 ends at x 0, y 0.
        node->setPosition(node->getPositionX() + float(c) * w, -h);
        if (c == 0) {
            cs.height += h;
            moveBy(m_container, 0, -h);
            for (engine::Node* item : m_container->getChildren()) moveBy(item, 0, h);
        } else {
            // The line already exists, so the other items stay and only the new node is lifted.
            moveBy(node, 0, h);
        }
    }
    m_container->setContentSize(cs);
    updateItem(true);
    return k;
}

void CCZqScrollLayerEx::addItems(const std::vector<engine::Node*>& nodes) {
    if (!m_container) return;
    // A horizontal add moves no earlier item, so there is nothing to save by batching the moves.
    if (isHorizontal()) {
        for (engine::Node* node : nodes) addItem(node);
        return;
    }
    const int n = m_lineItemCount;
    engine::Size cs = m_container->getContentSize();
    // Each new line lifts every item by its height: a node takes its place as its own add
    // leaves it, less the lift so far, and the whole lift is added to every item at the end.
    float lift = 0;
    bool added = false;
    for (engine::Node* node : nodes) {
        // A null node takes no index, so it leaves no hole in the grid.
        if (!node) continue;
        const int k = getItemCount();
        const int c = k % n;
        m_container->addChild(node, k);
        const engine::Size size = itemContentSize(node);
        if (c == 0) {
            lift += size.height;
            cs.height += size.height;
        }
        // With n = 1 and two nodes 50 high, they go to y -50 and -100; the final lift of 100
        // leaves them at 50 and 0, as two addItem calls would.
        node->setPosition(node->getPositionX() + float(c) * size.width, -lift);
        added = true;
    }
    if (!added) return;
    moveBy(m_container, 0, -lift);
    for (engine::Node* item : m_container->getChildren()) moveBy(item, 0, lift);
    m_container->setContentSize(cs);
    updateItem(true);
}

bool CCZqScrollLayerEx::insertItem(int index, engine::Node* node) {
    // Moves the items from index on by one cell and puts the node in the freed place. An index
    // equal to the count appends. The shifts use the new node's size as the cell size, so the
    // items of a grid need equal sizes.
    if (!node || !m_container || index < 0) return false;
    const int count = getItemCount();
    if (index > count) return false;
    if (index == count) return addItem(node) >= 0;
    const int n = m_lineItemCount;
    engine::Node* occupant = getItemByIndex(index);
    const engine::Size size = itemContentSize(node);
    const float w = size.width, h = size.height;
    // In a vertical list the tops are aligned, y being an item's bottom: an occupant 40 high at y
    // 50 gives a node 30 high y 60.
    if (isHorizontal())
        node->setPosition(occupant->getPosition());
    else
        node->setPosition(occupant->getPositionX(), occupant->getPositionY() + itemContentSize(occupant).height - h);
    std::vector<engine::Node*> items = itemsOf(m_container);
    // Here i is the old index. The last item of a line wraps to the start of the next, the others
    // step one place. Inserting at 1 among 3 items, with n = 3 and cells of 100 by 50, sends item
    // 2 from x 200, y 0 to x 0, y -50 and item 1 from x 100 to x 200.
    for (int i = count - 1; i >= index; --i) {
        engine::Node* item = items[static_cast<std::size_t>(i)];
        m_container->reorderChild(item, i + 1);
        const int c = i % n;
        if (isHorizontal()) {
            if (c == n - 1) moveBy(item, w, float(n - 1) * h);
            else moveBy(item, 0, -h);
        } else {
            if (c == n - 1) moveBy(item, -float(c) * w, -h);
            else moveBy(item, w, 0);
        }
    }
    m_container->addChild(node, index);
    // The child list must match the new z orders at once, because itemsOf returns children by list
    // position and later edits index into it.
    m_container->sortAllChildren();
    engine::Size cs = m_container->getContentSize();
    // The old items filled their lines exactly, so the shift pushed one into a new line. In a
    // vertical list it lies at y -h until this lift.
    if (count % n == 0) {
        if (isHorizontal()) {
            cs.width += w;
        } else {
            cs.height += h;
            for (engine::Node* item : m_container->getChildren()) moveBy(item, 0, h);
            moveBy(m_container, 0, -h);
        }
    }
    m_container->setContentSize(cs);
    updateItem(true);
    return true;
}

bool CCZqScrollLayerEx::removeItemByIndex(int index) {
    // The reverse of insertItem: later items move back one cell, measured by the removed node's
    // size.
    engine::Node* node = getItemByIndex(index);
    if (!node) return false;
    const int n = m_lineItemCount;
    const int count = getItemCount();
    // Measured before removeChild, which may free the node.
    const engine::Size size = itemContentSize(node);
    const float w = size.width, h = size.height;
    // True when the last line holds a single item: 4 items with n = 3, but not 5.
    const bool lineVanishes = (count - 1) % n == 0;
    engine::Size cs = m_container->getContentSize();
    if (lineVanishes) {
        if (isHorizontal()) cs.width = std::max(0.0f, cs.width - w);
        else cs.height = std::max(0.0f, cs.height - h);
        m_container->setContentSize(cs);
    }
    // The pointer holds no reference and would dangle after the removal.
    if (m_touchedChild == node) m_touchedChild = nullptr;
    m_container->removeChild(node, true);
    std::vector<engine::Node*> items = itemsOf(m_container);
    for (int a = index; a < static_cast<int>(items.size()); ++a) {
        engine::Node* item = items[static_cast<std::size_t>(a)];
        m_container->reorderChild(item, a);
        // Here a is the index after the removal. An item now last in its line was first in the
        // next one, so it crosses back over n - 1 places.
        const int c = a % n;
        if (isHorizontal()) {
            if (c == n - 1) moveBy(item, -w, -float(n - 1) * h);
            else moveBy(item, 0, h);
        } else {
            if (c == n - 1) moveBy(item, float(c) * w, h);
            else moveBy(item, -w, 0);
        }
    }
    if (lineVanishes && isVertical()) {
        for (engine::Node* item : m_container->getChildren()) moveBy(item, 0, -h);
        // Read with the shrunken size but before the container moves. Short of the end, the
        // container rises by h and cancels the items' drop, so they stay still on screen. At the
        // end it stays, and the remaining items come down by h.
        const float s = getScrollPos();
        if (s <= 0 || s >= 1) m_container->stopAllActions();
        if (s < 1) moveBy(m_container, 0, h);
    }
    updateItem(true);
    return true;
}

// Appends with a size given by the caller instead of the measured one. It does not read
// m_lineItemCount: each item gets a line of its own.
int CCZqScrollLayerEx::addItemSizeBound(engine::Node* node, const engine::Size& size) {
    if (!node || !m_container) return -1;
    const int index = getItemCount();
    m_container->addChild(node, index);
    engine::Size cs = m_container->getContentSize();
    if (isHorizontal()) {
        node->setPosition(cs.width, node->getPositionY());
        cs.width += size.width;
    } else {
        node->setPosition(node->getPositionX(), -size.height);
        cs.height += size.height;
        for (engine::Node* item : m_container->getChildren()) moveBy(item, 0, size.height);
        moveBy(m_container, 0, -size.height);
    }
    m_container->setContentSize(cs);
    updateItem(true);
    return index;
}

engine::Size CCZqScrollLayerEx::itemContentSize(engine::Node* node) {
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite) return CCZqScrollLayer::itemContentSize(node);
    // The script's bound rectangle takes precedence over the drawn bounds. A sprite with neither
    // counts as 0 by 0 and takes no room in the list.
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
        sprite->getScriptInfo(sprite->aniGetDrawingNo(), "<bound>"))
        return sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>").size;
    engine::Rect rect;
    return sprite->aniGetBoundingRect(&rect, false) ? rect.size : engine::Size(0, 0);
}

engine::Rect CCZqScrollLayerEx::itemContentWorldRect(engine::Node* node) {
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite) return CCZqScrollLayer::itemContentWorldRect(node);
    engine::Rect rect;
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
        sprite->getScriptInfo(sprite->aniGetDrawingNo(), "<bound>"))
        rect = sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>");
    else if (!sprite->aniGetBoundingRect(&rect, false))
        return engine::Rect::ZERO;
    // Converting both corners brings in the scale of the sprite and its parents, which
    // itemContentSize leaves out.
    const engine::Vec2 a = sprite->convertToWorldSpace(rect.origin);
    const engine::Vec2 b = sprite->convertToWorldSpace(engine::Vec2(rect.getMaxX(), rect.getMaxY()));
    return cczqRectWithTwoPoint(a, b);
}

void CCZqScrollLayerEx::updateItemPosition() {
    // Lays a single-file list out afresh from the current item sizes, for when they have changed
    // since the items were added.
    if (m_lineItemCount != 1 || !m_container) return;
    const engine::Size old = m_container->getContentSize();
    std::vector<engine::Node*> items = itemsOf(m_container);
    if (isHorizontal()) {
        float x = 0;
        for (engine::Node* item : items) {
            item->setPosition(x, item->getPositionY());
            x += itemContentSize(item).width;
        }
        m_container->setContentSize(engine::Size(x, old.height));
    } else {
        float y = 0;
        // Stacks upwards from the last item at y 0, hence the reverse walk.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            (*it)->setPosition((*it)->getPositionX(), y);
            y += itemContentSize(*it).height;
        }
        // Lowering the container by the growth keeps the top of the content in place: from 150 to
        // 180 high, it drops 30.
        moveBy(m_container, 0, -(y - old.height));
        m_container->setContentSize(engine::Size(old.width, y));
    }
    // The new length can leave the content at or past an end, in which case it is set exactly
    // there.
    const float s = getScrollPos();
    if (s <= 0) setScrollPos(0);
    else if (s >= 1) setScrollPos(1);
    else updateItemVisible();
}

void CCZqScrollLayerEx::wholeItemReorderChild() {
    if (!m_container) return;
    // Stops at the first z that no child holds, so it relies on z orders running from 0 without a
    // gap.
    for (int z = 0;; ++z) {
        engine::Node* found = nullptr;
        for (engine::Node* item : m_container->getChildren())
            if (item->getLocalZOrder() == z) {
                found = item;
                break;
            }
        if (!found) return;
        m_container->reorderChild(found, z);
    }
}

// The rectangle's x is an offset added to the current position, while its size replaces the old
// one. Its y is not used.
void CCZqScrollLayerEx::resizeScroll(const engine::Rect& rect) {
    if (!m_container) return;
    moveBy(m_container, rect.origin.x, 0);
    if (isVertical()) {
        engine::Size cs = m_container->getContentSize();
        cs.width = rect.size.width;
        m_container->setContentSize(cs);
    }
    m_clippingRect.origin.x += rect.origin.x;
    m_clippingRect.size = rect.size;
    if (m_scrollBar) m_scrollBar->setScrollRect(m_clippingRect);
}

// ---- sliding ----

void CCZqScrollLayerEx::playScrolling(float pos, float duration) {
    if (!m_container) return;
    m_container->stopAllActions();
    if (m_container->getChildren().empty()) return;
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseExponentialOut::create(engine::MoveTo::create(duration, containerPositionAt(pos))),
        engine::CallFunc::create(this, &CCZqScrollLayerEx::endSliding)));
    // MoveTo shifts the container without culling, so this runs every frame until endSliding
    // unschedules it.
    schedule(&CCZqScrollLayerEx::updateSlidingVisibleEx, 0);
}

// Runs on the layer under its own tag, so actions on the container go on and only an earlier
// scroll of this kind is replaced. CCScrollMoveTo culls on each step, so no per-frame check is
// scheduled.
void CCZqScrollLayerEx::NoneStopActionPlayScrolling(float pos, float duration) {
    stopActionByTag(kNoneStopActionTag);
    if (!m_container || m_container->getChildren().empty()) return;
    CCScrollMoveTo* move = CCScrollMoveTo::create(duration, containerPositionAt(pos));
    if (!move) return;
    engine::Action* action = engine::Sequence::createWithTwoActions(
        engine::EaseExponentialOut::create(move), engine::CallFunc::create(this, &CCZqScrollLayerEx::endSliding));
    action->setTag(kNoneStopActionTag);
    runAction(action);
}

void CCZqScrollLayerEx::MoveAction(float /*duration*/, const engine::Vec2& position) {
    if (!m_container) return;
    const engine::Vec2 p = m_container->getPosition();
    // Timed by the distance asked for, before the target is drawn in to an edge; the duration
    // passed in is ignored.
    const float duration = flingDuration(p.distance(position));
    const engine::Rect& r = m_clippingRect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float g = static_cast<float>(m_gapOffset);
    const engine::Size& cs = m_container->getContentSize();
    engine::Vec2 target = position;
    if (isVertical()) {
        // Applies only when the content already falls short of the view's top and would still do
        // so at the target. With a view from y 0 to 300, content 500 high and no gap, a container
        // at -250 has its top at 250. A target of -230 would put it at 270, so it becomes -200 and
        // the top meets 300.
        if (p.y + cs.height < y + h && cs.height + target.y <= y + h)
            target = engine::Vec2(p.x, y + h - cs.height - g);
        else if (p.y > y && target.y >= y)
            target = engine::Vec2(p.x, y + g);
    } else if (isHorizontal()) {
        if (p.x + cs.width < x + w && cs.width + target.x <= x + w)
            target = engine::Vec2(x + w - cs.width, p.y);
        else if (p.x > x && target.x >= x)
            target = engine::Vec2(x + g, p.y);
    }
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseQuarticActionOut::create(engine::MoveTo::create(duration, target)),
        engine::CallFunc::create(this, &CCZqScrollLayerEx::endSliding)));
    schedule(&CCZqScrollLayer::updateSlidingVisible, 0);
}

// The common end of the slides started here: it drops the drag flags and the per-frame check of
// playScrolling before the base class finishes.
void CCZqScrollLayerEx::endSliding() {
    m_isMoveCheck = false;
    m_isDragging = false;
    unschedule(&CCZqScrollLayerEx::updateSlidingVisibleEx);
    CCZqScrollLayer::endSliding();
}

void CCZqScrollLayerEx::updateSlidingVisibleEx(float dt) { updateSlidingVisible(dt); }

// ---- touches ----

void CCZqScrollLayerEx::addScrollTouchListener(engine::EventListenerTouchOneByOne* listener) {
    // Scene graph priority offers a touch to nodes drawn on top first and ties the listener to
    // this node.
    m_eventDispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void CCZqScrollLayerEx::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_autoScrollSpeed > 0 || !m_container) return;
    const engine::Vec2 q = convertTouchToNodeSpace(touch);
    // Recorded before the threshold test, so the history also holds the moves that came before the
    // drag began.
    m_touchHistory.push_back(TouchHistory{q, CCZqClock::now()});

    if (m_state != kScrollLayerStateSliding && m_isMoveCheck) {
        float travel = m_slidingOffset;
        if (isVertical()) travel = m_prevPoint.y - q.y;
        else if (isHorizontal()) travel = m_prevPoint.x - q.x;
        // m_prevPoint stays put below the threshold, so small moves add up: with an offset of 20,
        // moves of 12 and then 9 points in one direction start the drag.
        if (std::fabs(travel) < m_slidingOffset) return;
        // From here on the content follows the finger without catching up the threshold.
        m_prevPoint = q;
        m_isMoveCheck = false;
        m_isDragging = true;
        m_state = kScrollLayerStateSliding;
        cancelAndStoleTouch(touch, event);
    }
    if (m_state != kScrollLayerStateSliding) return;
    followDrag(q);
}

// Cancels the touch for a node first and then for its whole subtree, whether or not the node
// itself was one of the handled types.
void CCZqScrollLayerEx::recursiveCancelled(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<CCZqMenu*>(node)) {
        if (menu->getState() == 1) menu->onTouchCancelled(touch, event);
    } else if (auto* scroll = dynamic_cast<CCZqScrollLayer*>(node)) {
        if (scroll->getTouchEnable()) scroll->onTouchCancelled(touch, event);
    } else if (auto* adapter = dynamic_cast<cTouchAdapterLayer*>(node)) {
        // The adapter gets null for both arguments, so its handler must not read them.
        if (adapter->getTouchEnable()) adapter->onTouchCancelled(nullptr, nullptr);
    }
    // Walks a copy, since a cancel handler may change the child list.
    std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    for (engine::Node* child : children) recursiveCancelled(touch, event, child);
}
