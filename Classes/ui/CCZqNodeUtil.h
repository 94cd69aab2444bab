#pragma once
// Free functions over the engine's node tree (colour, opacity and touch state set recursively),
// rectangle arithmetic, scissor command pairs and node captures. Screens call them everywhere
// and the scripts see them under the same names.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Types.h"
#include "zqrender/ZqMath.h"

namespace engine {
class RenderTexture;
class Touch;
}  // namespace engine

namespace CCZq {
// Index access to a child list that answers null out of range.
class ArrayAdapter {
public:
    explicit ArrayAdapter(const std::vector<engine::Node*>& nodes) : m_nodes(nodes) {}
    std::size_t size() const { return m_nodes.size(); }
    std::size_t count() const { return m_nodes.size(); }
    engine::Node* at(std::size_t i) const { return i < m_nodes.size() ? m_nodes[i] : nullptr; }

private:
    const std::vector<engine::Node*>& m_nodes;
};
}  // namespace CCZq

// ---- colour, opacity and touches over a subtree ----
// With multiply each node's own value is scaled by value / 255; with skipMenuChildren the
// direct children of an engine menu keep theirs (their own children are still visited).
void cczqRecursiveSetColor(engine::Node* node, const engine::Color3B& color, bool multiply, bool skipMenuChildren);
void cczqRecursiveSetOpacity(engine::Node* node, uint8_t opacity, bool multiply, bool skipMenuChildren);
void cczqRecursiveSetIsTouchEnabled(engine::Node* node, bool enabled);
void cczqRecursiveSwallowsTouches(engine::Node* node, bool swallow);
void cczqRecursiveSetCCZqMenuTouchIgnore(engine::Node* node, bool ignore);
// The engine's dispatch does not use priorities; these are kept for callers and do nothing.
void cczqRecursiveSetTouchPriority(engine::Node* node, int priority);
void cczqRecursiveChangeTouchPriority(engine::Node* node, int priority);
void cczqRecursiveSetCCZqMenuTouchPriority(engine::Node* node, int priority);
void _recursiveCall_onChangedTouchPriority(engine::Node* node, int priority);
// Adds the visible descendants at every depth to *count; always returns 0.
int cczqRecursiveGetChildrenCount(engine::Node* node, int* count);
bool cczqGetIsVisibleFromAncestor(engine::Node* node);
// Whether the touch lies inside the nearest clipping layer above node (true without one).
bool cczqTouchOfClippingArea(engine::Node* node, engine::Touch* touch);

// ---- rectangles ----
engine::Rect cczqConvertRECTtoCCRect(const RECT& rect);
engine::Rect cczqConvertToWorldSpaceRect(engine::Node* node, const engine::Rect& rect);
engine::Rect cczqUnionRect(const engine::Rect& a, const engine::Rect& b);
// The overlap; the zero rect when it has no width or height.
engine::Rect cczqGetIntersectsRect(const engine::Rect& a, const engine::Rect& b);
engine::Rect cczqRectWithTwoPoint(const engine::Vec2& p, const engine::Vec2& q);
engine::Vec2 cczqCenterOfRect(const engine::Rect& r);
engine::Vec2 cczqSumPoint(const engine::Vec2& a, const engine::Vec2& b);
engine::Vec2 cczqAnchorPointOfRectByPosition(const engine::Rect& r, float x, float y);
engine::Vec2 cczqAnchorPointOfRectByAnchor(const engine::Rect& r, const engine::Vec2& anchor);
engine::Vec2 cczqAnchorPointOfRectCenter(const engine::Rect& r);

// ---- captures (autoreleased render textures, null on failure) ----
engine::RenderTexture* cczqCreateCaptureImage(engine::Node* node, int x, int y, int width, int height);
engine::RenderTexture* cczqCreateCaptureImageFromScreen(engine::Node* node);

// ---- scissor ----
// Fills a pair of commands that clip what is drawn between them to rectFunction()'s world rect
// (intersected with an enclosing scissor), and put the previous scissor state back. The state
// is read when `before` runs, so nested pairs compose. Returns true.
bool cczqMakeScissorRenderCommand(engine::CustomCommand& before, engine::CustomCommand& after,
                                  const std::function<engine::Rect()>& rectFunction);
