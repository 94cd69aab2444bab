/*
 * Works on engine node trees from outside: walks that set colour, opacity or touch state,
 * questions asked up the parent chain, rectangle arithmetic, captures into a texture, and a pair
 * of scissor commands. The walks treat a node before its children and ignore null. The captures
 * visit a node between begin and end and then run the renderer at once. The scissor pair does its
 * work only when the renderer reaches it, and its two closures share one saved state.
 */
#include "CCZqNodeUtil.h"

#include <algorithm>
#include <memory>

#include "CCZqClippingLayer.h"
#include "CCZqMenu.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace {
bool parentIsMenu(engine::Node* node) {
    return node->getParent() && dynamic_cast<engine::Menu*>(node->getParent()) != nullptr;
}

// The fraction is dropped: 200 scaled by 128 gives 100.39 and so 100, while 255 leaves the value
// as it is. The result replaces the old value, so a later call with 255 does not bring it back.
uint8_t scaled(uint8_t own, uint8_t by) { return static_cast<uint8_t>(static_cast<unsigned>(own * (by / 255.0))); }

bool nonZero(const engine::Rect& r) { return r.size.width != 0 && r.size.height != 0; }
}  // namespace

// ---- colour, opacity and touches ----

void cczqRecursiveSetColor(engine::Node* node, const engine::Color3B& color, bool multiply, bool skipMenuChildren) {
    if (!node) return;
    // Only a direct child of a menu is passed over. The walk still enters that child, and nodes
    // below it are changed, as their parent is the item and not the menu.
    if (!(skipMenuChildren && parentIsMenu(node))) {
        if (multiply) {
            engine::Color3B own = node->getColor();
            node->setColor(engine::Color3B(scaled(own.r, color.r), scaled(own.g, color.g), scaled(own.b, color.b)));
        } else {
            node->setColor(color);
        }
    }
    // Children get the caller's colour, not this node's result, so with multiply each one is
    // scaled once, however deep it sits.
    CCZq::ArrayAdapter children(node->getChildren());
    for (std::size_t i = 0; i < children.size(); ++i)
        cczqRecursiveSetColor(children.at(i), color, multiply, skipMenuChildren);
}

void cczqRecursiveSetOpacity(engine::Node* node, uint8_t opacity, bool multiply, bool skipMenuChildren) {
    if (!node) return;
    if (!(skipMenuChildren && parentIsMenu(node)))
        node->setOpacity(multiply ? scaled(node->getOpacity(), opacity) : opacity);
    CCZq::ArrayAdapter children(node->getChildren());
    for (std::size_t i = 0; i < children.size(); ++i)
        cczqRecursiveSetOpacity(children.at(i), opacity, multiply, skipMenuChildren);
}

void cczqRecursiveSetIsTouchEnabled(engine::Node* node, bool enabled) {
    if (!node) return;
    // The call is virtual, so a CCZqLayer also switches to one-by-one touches here.
    if (engine::Layer* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchEnabled(enabled);
    CCZq::ArrayAdapter children(node->getChildren());
    for (std::size_t i = 0; i < children.size(); ++i) cczqRecursiveSetIsTouchEnabled(children.at(i), enabled);
}

void cczqRecursiveSwallowsTouches(engine::Node* node, bool swallow) {
    if (!node) return;
    // Menus are tested before layers, so a node that is both has its listener changed directly and
    // does not reach setSwallowsTouches.
    if (engine::Menu* menu = dynamic_cast<engine::Menu*>(node)) {
        if (auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener()))
            listener->setSwallowMode(swallow ? 1 : 2);
    } else if (engine::Layer* layer = dynamic_cast<engine::Layer*>(node)) {
        layer->setSwallowsTouches(swallow);
    }
    // A retained copy: a layer re-making its listener may change the tree below it.
    std::vector<engine::Node*> copy = node->getChildren();
    for (engine::Node* child : copy) child->retain();
    for (engine::Node* child : copy) cczqRecursiveSwallowsTouches(child, swallow);
    // Released only after the whole walk, because the call for one child may remove a sibling that
    // is still to come.
    for (engine::Node* child : copy) child->release();
}

void cczqRecursiveSetCCZqMenuTouchIgnore(engine::Node* node, bool ignore) {
    if (!node) return;
    if (CCZqMenu* menu = dynamic_cast<CCZqMenu*>(node)) menu->setTouchIgnore(ignore);
    CCZq::ArrayAdapter children(node->getChildren());
    for (std::size_t i = 0; i < children.size(); ++i) cczqRecursiveSetCCZqMenuTouchIgnore(children.at(i), ignore);
}

// The four priority functions accept their arguments and change nothing, not even a layer's stored
// priority.
void cczqRecursiveSetTouchPriority(engine::Node*, int) {}
void cczqRecursiveChangeTouchPriority(engine::Node*, int) {}
void cczqRecursiveSetCCZqMenuTouchPriority(engine::Node*, int) {}
void _recursiveCall_onChangedTouchPriority(engine::Node*, int) {}

// Adds to *count without clearing it, so the caller sets the start value; the return value is 0 in
// every case. The node itself is not counted. A hidden child is left out but still searched: one
// with two visible children adds 2.
int cczqRecursiveGetChildrenCount(engine::Node* node, int* count) {
    if (!node || !count) return 0;
    CCZq::ArrayAdapter children(node->getChildren());
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Node* child = children.at(i);
        if (child->isVisible()) ++*count;
        cczqRecursiveGetChildrenCount(child, count);
    }
    return 0;
}

// The node's own flag counts as well as those above it. Being part of a running scene is not
// asked, so a detached node with its flag set passes.
bool cczqGetIsVisibleFromAncestor(engine::Node* node) {
    if (!node) return false;
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The search starts at the parent, so a clipping layer is not tested against its own area. The
// nearest one decides alone, and outer ones are not asked. With none above, the touch passes.
bool cczqTouchOfClippingArea(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) return false;
    for (engine::Node* n = node->getParent(); n; n = n->getParent()) {
        if (CCZqClippingLayer* clip = dynamic_cast<CCZqClippingLayer*>(n)) {
            engine::Vec2 p = clip->convertTouchToNodeSpace(touch);
            return clip->getClippingRect().containsPoint(p);
        }
    }
    return true;
}

// ---- rectangles ----

engine::Rect cczqConvertRECTtoCCRect(const RECT& r) {
    // The bottom edge becomes the origin, so top has to be the larger y: left 10, top 50, right
    // 110, bottom 20 give origin 10, 20 and size 100 x 30.
    return engine::Rect(float(r.left), float(r.bottom), float(r.right - r.left), float(r.top - r.bottom));
}

// Converts two opposite corners only, which is exact for nodes that are moved or scaled by
// positive factors.
engine::Rect cczqConvertToWorldSpaceRect(engine::Node* node, const engine::Rect& rect) {
    if (!node) return rect;
    engine::Vec2 a = node->convertToWorldSpace(rect.origin);
    engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(rect.getMaxX(), rect.getMaxY()));
    return engine::Rect(a, engine::Size(b.x - a.x, b.y - a.y));
}

// An empty rectangle still takes part: 10, 10, 5, 5 joined with ZERO gives 0, 0, 15, 15.
engine::Rect cczqUnionRect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Rect cczqGetIntersectsRect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that merely touch, such as 0 to 10 and 10 to 20, count as apart and give ZERO,
    // not a strip of no width.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return engine::Rect::ZERO;
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Rect cczqRectWithTwoPoint(const engine::Vec2& p, const engine::Vec2& q) {
    float x0 = std::min(p.x, q.x), y0 = std::min(p.y, q.y);
    return engine::Rect(x0, y0, std::max(p.x, q.x) - x0, std::max(p.y, q.y) - y0);
}

engine::Vec2 cczqCenterOfRect(const engine::Rect& r) {
    return r.origin + engine::Vec2(r.size.width * 0.5f, r.size.height * 0.5f);
}

engine::Vec2 cczqSumPoint(const engine::Vec2& a, const engine::Vec2& b) { return a + b; }

engine::Vec2 cczqAnchorPointOfRectByPosition(const engine::Rect& r, float x, float y) {
    float w = r.size.width, h = r.size.height;
    // The position is measured from the rectangle's corner, so its origin plays no part: x = 25 in
    // a width of 100 gives 0.25. A side of 0 gives 0 and avoids the division.
    return engine::Vec2(w != 0 ? x / w : 0, h != 0 ? y / h : 0);
}

engine::Vec2 cczqAnchorPointOfRectByAnchor(const engine::Rect& r, const engine::Vec2& anchor) {
    float w = r.size.width, h = r.size.height;
    // Here the origin counts: origin 20, width 100 and anchor 0.5 give (20 + 50) / 100 = 0.7.
    return engine::Vec2(w != 0 ? (r.origin.x + w * anchor.x) / w : 0, h != 0 ? (r.origin.y + h * anchor.y) / h : 0);
}

engine::Vec2 cczqAnchorPointOfRectCenter(const engine::Rect& r) {
    return cczqAnchorPointOfRectByAnchor(r, engine::Vec2(0.5f, 0.5f));
}

// ---- captures ----

engine::RenderTexture* cczqCreateCaptureImage(engine::Node* node, int, int, int width, int height) {
    if (!node) return nullptr;
    if (width == 0) width = int(node->getContentSize().width);
    if (height == 0) height = int(node->getContentSize().height);
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!texture) return nullptr;
    if (texture->getTexture()) texture->getTexture()->setAntiAliasTexParameters();
    engine::Vec2 position = node->getPosition(), anchor = node->getAnchorPoint();
    // Position and anchor go to 0 so that the node's lower left corner falls on the texture's
    // corner; both are put back below.
    node->setPosition(engine::Vec2(0, 0));
    node->setAnchorPoint(engine::Vec2(0, 0));
    texture->begin();
    node->visit();
    texture->end();
    // The visit only queues commands. Running them now fills the texture before it is returned,
    // and also runs whatever was queued earlier.
    engine::Director::getInstance()->getRenderer()->render();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return texture;
}

engine::RenderTexture* cczqCreateCaptureImageFromScreen(engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    engine::Rect logical = director->getLogicalRect();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(int(logical.size.width), int(logical.size.height));
    if (!texture) return nullptr;
    if (texture->getTexture()) texture->getTexture()->setAntiAliasTexParameters();
    texture->setPosition(cczqCenterOfRect(logical));
    texture->begin();
    // The node is drawn where it stands, without the move to 0, 0 of the other capture. A null
    // node still yields a texture, with nothing drawn into it.
    if (node) node->visit();
    texture->end();
    director->getRenderer()->render();
    return texture;
}

// ---- scissor ----

bool cczqMakeScissorRenderCommand(engine::CustomCommand& before, engine::CustomCommand& after,
                                  const std::function<engine::Rect()>& rectFunction) {
    struct State {
        bool wasEnabled = false;
        engine::Rect previous;
    };
    // Both closures hold the state by shared pointer, so it outlives this call. Each run of before
    // overwrites it, so a pair can be used again every frame but not nested inside itself.
    auto state = std::make_shared<State>();
    before.func = [state, rectFunction]() {
        engine::Director* director = engine::Director::getInstance();
        engine::Rect screen = director->getScissorScreenRect();
        state->wasEnabled = director->isScissorEnabled();
        state->previous = state->wasEnabled ? director->getScissorRect() : engine::Rect::ZERO;
        engine::Rect clip = engine::Rect::ZERO;
        // An outer scissor that is empty or off screen leaves clip at ZERO, which hides the
        // content. Otherwise the rectangle is asked for now, at render time, and cut to the outer
        // one: 50, 50, 100, 100 inside 0, 0, 100, 100 leaves 50, 50, 50, 50.
        if (!state->wasEnabled || (nonZero(state->previous) && state->previous.intersectsRect(screen))) {
            clip = director->convertToScissorRect(rectFunction ? rectFunction() : engine::Rect::ZERO);
            if (nonZero(clip)) {
                if (!clip.intersectsRect(screen))
                    clip = engine::Rect::ZERO;
                else if (state->wasEnabled)
                    clip = cczqGetIntersectsRect(clip, state->previous);
            }
        }
        if (!state->wasEnabled) director->setScissorEnabled(true);
        director->setScissorRect(clip);
    };
    // Has to run after before and the clipped content, since it relies on the state saved there.
    // The caller initialises and queues both commands; only their functions are set here.
    after.func = [state]() {
        engine::Director* director = engine::Director::getInstance();
        if (state->wasEnabled)
            director->setScissorRect(state->previous);
        else
            director->setScissorEnabled(false);
    };
    return true;
}
