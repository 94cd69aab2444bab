/*
 * Keeps the node tree and carries enter, exit, drawing, colour and transforms down it. A parent
 * holds one reference to each child and keeps its list sorted by z, equal z in order of arrival,
 * so drawing needs no sort. Geometry setters only mark the transform dirty; the matrix is rebuilt
 * when next asked for. Callbacks may change the tree, so lifecycle walks use a retained copy of
 * the list, while visit uses a per-thread snapshot that detachChild protects before erasing.
 * Timers, actions and listeners are paused and resumed as the node exits and enters.
 */
#include "engine/Node.h"

#include <atomic>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/ScriptEngine.h"

namespace engine {
namespace {
// Stamped on a child at each insertion or reorder, so a higher number means it came later.
unsigned int g_globalOrderOfArrival = 1;
std::atomic<int> g_liveNodes{0};  // nodes may be made on the render library's workers
constexpr float kDegToRad = 0.01745329252f;

// The visits in progress on this thread: each holds a snapshot of its node's children in one
// shared array, so a visit neither allocates nor retains every child. The snapshot entries stay
// alive because the node holds them; before its child list loses one, protectWalks retains
// every snapshot of that node, and the visit releases them when it ends.
struct WalkFrame {
    const Node* node;
    // A half-open range of WalkStack::entries.
    std::size_t begin, end;
    bool retained;
};
// Visits nest, so the innermost frame owns the tail of entries and can drop it by shrinking the
// array back to its begin.
struct WalkStack {
    std::vector<Node*> entries;
    std::vector<WalkFrame> frames;
};
// Per thread, so protectWalks covers only visits on the thread that changes the tree.
thread_local WalkStack t_walk;

// Asks for the four cache lines a visit reads and writes of the sibling visited next (the
// node is aligned to a line), so their loads overlap the current sibling's visit: siblings
// made at different times lie far apart in memory, where the hardware does not fetch ahead.
inline void prefetchHotLines(const Node* node) {
    const char* p = reinterpret_cast<const char*>(node);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
    __builtin_prefetch(p + 192);
}

// A node-to-parent transform of the usual form: a 2-D linear part, a depth scale and a
// translation (no additional transform).
bool isFlat(const Mat4& t) {
    const float* l = t.m;
    // The depth scale l[10] and the translation l[12] to l[14] may take any value; the other
    // entries of the third and fourth rows and columns must match the identity, since multiplyFlat
    // never reads them.
    return l[2] == 0 && l[3] == 0 && l[6] == 0 && l[7] == 0 && l[8] == 0 && l[9] == 0 && l[11] == 0 && l[15] == 1;
}

// parent × local for a flat local transform, skipping the products with its zeros. The sums run
// in the order of the general product and start from zero like it, so the result is the same
// to the bit.
void multiplyFlat(const Mat4& parent, const Mat4& local, Mat4& out) {
    // Four lanes: one column of the parent (or of the result) at a time.
    typedef float Lanes __attribute__((vector_size(16)));
    Lanes p0, p1, p2, p3;
    // Copied with memcpy because the matrix need not have the 16-byte alignment that a vector load
    // through a pointer would assume.
    std::memcpy(&p0, parent.m, sizeof p0);
    std::memcpy(&p1, parent.m + 4, sizeof p1);
    std::memcpy(&p2, parent.m + 8, sizeof p2);
    std::memcpy(&p3, parent.m + 12, sizeof p3);
    const float* l = local.m;
    const Lanes zero = {0, 0, 0, 0};
    // Adding zero first is not idle: a product of -0 becomes +0, as it does in a sum that starts
    // from zero.
    const Lanes c0 = (zero + p0 * l[0]) + p1 * l[1];
    const Lanes c1 = (zero + p0 * l[4]) + p1 * l[5];
    const Lanes c2 = zero + p2 * l[10];
    // The last column p3 is added unscaled because l[15] is 1.
    const Lanes c3 = (((zero + p0 * l[12]) + p1 * l[13]) + p2 * l[14]) + p3;
    // Nothing is written until all four columns are computed, so out may be the same matrix as
    // either input.
    std::memcpy(out.m, &c0, sizeof c0);
    std::memcpy(out.m + 4, &c1, sizeof c1);
    std::memcpy(out.m + 8, &c2, sizeof c2);
    std::memcpy(out.m + 12, &c3, sizeof c3);
}

// Retains the snapshots of this node's visits. A node can have several frames if it is visited
// again from inside its own visit; each is retained once, however many children are then removed.
void protectWalks(const Node* node) {
    WalkStack& w = t_walk;
    for (WalkFrame& f : w.frames) {
        if (f.node != node || f.retained) continue;
        for (std::size_t i = f.begin; i < f.end; ++i) w.entries[i]->retain();
        f.retained = true;
    }
}
}  // namespace

Node::Node() {
    Director* director = Director::getInstance();
    // The services are retained because the destructor still calls them.
    m_scheduler = director->getScheduler();
    m_actionManager = director->getActionManager();
    m_eventDispatcher = director->getEventDispatcher();
    safeRetain(m_scheduler);
    safeRetain(m_actionManager);
    safeRetain(m_eventDispatcher);
    ++g_liveNodes;
}

Node::~Node() {
    // Nothing may call back into a dead node: timers, actions and listeners go with it.
    if (m_scheduler) m_scheduler->unscheduleAllForTarget(this);
    if (m_actionManager) m_actionManager->removeAllActionsFromTarget(this);
    if (m_eventDispatcher) m_eventDispatcher->removeEventListenersForTarget(this);
    for (Node* child : m_children) {
        // A child with another owner outlives this node, so its parent pointer must not be left on
        // freed memory. No exit callbacks run here.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    safeRelease(m_userObject);
    safeRelease(m_scheduler);
    safeRelease(m_actionManager);
    safeRelease(m_eventDispatcher);
    --g_liveNodes;
}

int Node::getLiveNodeCount() { return g_liveNodes.load(); }

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        // Deleted directly, as the node has not been given to the autorelease pool yet.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

// ----- tree -----

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0, child ? child->m_tag : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->m_tag : 0); }

// The shorter overloads end up here through virtual calls, so a subclass that overrides this form
// also sees those. A refused child is logged and left out of the tree.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    if (child->m_parent) {
        logError("Node::addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        logError("Node::addChild: a node cannot be its own child");
        return;
    }
    // A child with a parent was refused above, so only the root of this tree can match. A cycle
    // would keep upward walks such as getScene from ever ending.
    for (Node* p = m_parent; p; p = p->m_parent) {
        if (p == child) {
            logError("Node::addChild: adding an ancestor would make a cycle");
            return;
        }
    }
    child->m_tag = tag;
    insertChild(child, localZOrder);
    child->onAttachedToParent();
    // If this node is not running, the child enters later, along with it, from onEnter.
    if (m_running) {
        child->onEnter();
        // A child added after the scene's transition ended gets both steps.
        child->onEnterTransitionDidFinish();
    }
    // Runs after the child is linked, so that it shows the inherited tint at once rather than at
    // the next colour change.
    if (m_cascadeColorEnabled) child->updateDisplayedColor(m_displayedColor);
    if (m_cascadeOpacityEnabled) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->m_name = name;
    addChild(child, localZOrder, child ? child->m_tag : 0);
}

// Links the child and takes the reference that the list holds; the checks are addChild's job.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    child->m_parent = this;
    child->markTransformDirty();
    // Arrival only grows, so the new child goes after every sibling of the same z.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->m_localZOrder; });
    // With siblings at z 0, 0 and 1, a new child of z 0 goes to index 2, after its equals and
    // before the 1.
    m_children.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    // When several children share a tag, the first in drawing order wins.
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // An empty name finds nothing, rather than the first child without a name.
    if (name.empty()) return nullptr;
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Null when the topmost node is not a Scene, as in a tree not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Must come before the erase below: once the list gives up its reference, a visit in progress
    // could be left with a freed entry.
    if (!t_walk.frames.empty()) protectWalks(this);
    // Kept alive until the end of this function, as its exit callbacks may drop references.
    child->retain();
    // A child already exited (removed from inside its own exit) must not exit twice.
    if (m_running && child->m_running) {
        // The exit callbacks run while the child is still linked, so they can reach its parent and
        // scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, the subtree keeps its timers and actions, which suits a node that will be
    // added again.
    if (cleanup) child->cleanup();
    // Exit callbacks may have changed the list; find the child again.
    if (index >= m_children.size() || m_children[index] != child) {
        auto it = std::find(m_children.begin(), m_children.end(), child);
        index = it == m_children.end() ? m_children.size() : static_cast<std::size_t>(it - m_children.begin());
    }
    // If a callback has already removed the child, nothing is left to erase and only the local
    // reference is dropped.
    if (index < m_children.size()) {
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
        child->m_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    // The pointer is only compared until it is found, so passing a node that is not a child does
    // nothing.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<std::size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children = retainedChildren();
    // The parent is checked again because one child's exit may have removed a later one.
    for (Node* child : children)
        if (child->m_parent == this) removeChild(child, cleanup);
    releaseAll(children);
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        logError("Node::reorderChild: not a child of this node");
        return;
    }
    // The list's reference moves with the pointer, so there is no retain or release.
    m_children.erase(it);
    child->m_localZOrder = localZOrder;
    // The child becomes the latest of its z. With A, B and C all at 0, reorderChild(A, 0) gives B,
    // C, A, while A->setLocalZOrder(0) returns early and changes nothing.
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    auto at = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    if (z == m_localZOrder) return;
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

// Each call must be paired with releaseAll, or the children leak.
std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> copy = m_children;
    for (Node* c : copy) c->retain();
    return copy;
}

void Node::releaseAll(std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
    nodes.clear();
}

void Node::setUserObject(Ref* object) { assignRetained(m_userObject, object); }

// ----- geometry -----

void Node::setPosition(const Vec2& position) {
    if (m_position == position) return;
    m_position = position;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = m_position.x;
    if (y) *y = m_position.y;
}

void Node::setPositionZ(float z) {
    m_positionZ = z;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (m_anchorPoint == anchor) return;
    m_anchorPoint = anchor;
    // Caches the anchor in node units: a 200 by 100 node with anchor (0.5, 0.5) gives (100, 50).
    // setContentSize must refresh it too, as it depends on both values.
    m_anchorPointInPoints = Vec2(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (m_ignoreAnchorPointForPosition == ignore) return;
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (m_contentSize == size) return;
    m_contentSize = size;
    m_anchorPointInPoints = Vec2(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
    // Reported once, as a flag to this node and its descendants, by the next processParentFlags.
    m_contentSizeDirty = true;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (m_scaleX == scaleX && m_scaleY == scaleY) return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
void Node::setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }

// Gives the x scale, even when the y scale differs.
float Node::getScale() const { return m_scaleX; }

void Node::setScaleZ(float scaleZ) {
    m_scaleZ = scaleZ;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    // Both angles are compared, since the two skew setters can make them differ.
    if (m_rotationX == degrees && m_rotationY == degrees) return;
    m_rotationX = m_rotationY = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    m_rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    m_rotationY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    Rect rect(0, 0, m_contentSize.width, m_contentSize.height);
    // The box is in the parent's space and covers the transformed content; children outside it do
    // not count.
    return RectApplyAffineTransform(rect, getNodeToParentAffineTransform());
}

// ----- colour and opacity -----

void Node::setColor(const Color3B& color) {
    m_realColor = m_displayedColor = color;
    // White, or 255 for opacity, is the neutral parent: multiplying by 255 and dividing by 255
    // leaves the node's own value.
    Color3B parentColor = Color3B::WHITE;
    if (m_parent && m_parent->isCascadeColorEnabled()) parentColor = m_parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
    m_realOpacity = m_displayedOpacity = opacity;
    uint8_t parentOpacity = 255;
    if (m_parent && m_parent->isCascadeOpacityEnabled()) parentOpacity = m_parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 200
    // under a parent of 128 gives 25600 / 255 = 100.
    m_displayedColor.r = static_cast<uint8_t>(m_realColor.r * parent.r / 255);
    m_displayedColor.g = static_cast<uint8_t>(m_realColor.g * parent.g / 255);
    m_displayedColor.b = static_cast<uint8_t>(m_realColor.b * parent.b / 255);
    updateColor();
    // The displayed colour, already tinted, is what goes down, so the tints of several cascading
    // levels multiply.
    if (m_cascadeColorEnabled)
        for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Opacity works the same way: 128 under 128 gives 16384 / 255 = 64.
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    updateColor();
    if (m_cascadeOpacityEnabled)
        for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColorEnabled == enabled) return;
    m_cascadeColorEnabled = enabled;
    // When the cascade is switched off, the children are recomputed against white, which gives
    // them back their own colour.
    Color3B base = enabled ? m_displayedColor : Color3B::WHITE;
    for (Node* child : m_children) child->updateDisplayedColor(base);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacityEnabled == enabled) return;
    m_cascadeOpacityEnabled = enabled;
    uint8_t base = enabled ? m_displayedOpacity : 255;
    for (Node* child : m_children) child->updateDisplayedOpacity(base);
}

// ----- transforms -----

Node::TransformExtras& Node::extras() const {
    // Allocated on first use, so a node that never needs an inverse or an additional transform
    // does not pay for the matrices.
    if (!m_extras) m_extras = std::make_unique<TransformExtras>();
    return *m_extras;
}

void Node::computeTransform() const {
    float x = m_position.x, y = m_position.y;
    // Adding the anchor offset cancels the one subtracted in the translation below. The position
    // then places the lower-left corner of an unscaled, unrotated node, while rotation and scale
    // still pivot on the anchor.
    if (m_ignoreAnchorPointForPosition) {
        x += m_anchorPointInPoints.x;
        y += m_anchorPointInPoints.y;
    }
    // Clockwise degrees; the y angle turns the x axis and the x angle the y axis, so unequal
    // angles give a rotation with skew.
    float radX = m_rotationX * kDegToRad, radY = m_rotationY * kDegToRad;
    // A zero angle skips the trigonometry and gives exact values, so an unrotated node's matrix
    // picks up no rounding.
    float sinY = 0, cosY = 1;
    if (radY != 0) {
        sinY = std::sin(radY);
        cosY = std::cos(radY);
    }
    float sinX = sinY, cosX = cosY;  // the usual case: one angle for both axes
    if (radX != radY) {
        sinX = radX != 0 ? std::sin(radX) : 0.f;
        cosX = radX != 0 ? std::cos(radX) : 1.f;
    }
    // At 90 degrees and scale 1, a is 0 and b is -1, so the x axis points down, which is clockwise
    // with y up.
    float a = cosY * m_scaleX, b = -sinY * m_scaleX;  // image of the x axis
    float c = sinX * m_scaleY, d = cosX * m_scaleY;   // image of the y axis
    // Skew applies first: x' = x + tan(skewX)·y, y' = y + tan(skewY)·x.
    float sa = a, sb = b, sc = c, sd = d;
    if (m_skewX != 0 || m_skewY != 0) {
        float tanSkewX = std::tan(m_skewX * kDegToRad), tanSkewY = std::tan(m_skewY * kDegToRad);
        // Uses the unskewed a to d throughout, so neither skew feeds into the other. With no
        // rotation, scale 1 and skewX 45, the y axis (0, 1) becomes (1, 1).
        sa = a + c * tanSkewY, sb = b + d * tanSkewY;
        sc = c + a * tanSkewX, sd = d + b * tanSkewX;
    }
    float ax = m_anchorPointInPoints.x, ay = m_anchorPointInPoints.y;
    float* m = m_transform.m;
    m[0] = sa, m[1] = sb, m[2] = 0, m[3] = 0;
    m[4] = sc, m[5] = sd, m[6] = 0, m[7] = 0;
    m[8] = 0, m[9] = 0, m[10] = m_scaleZ, m[11] = 0;
    // The translation makes the anchor point land on (x, y). A 200 by 100 node with a centred
    // anchor, scale 2 and position (300, 200) gets 300 - 200 = 100 and 200 - 100 = 100.
    m[12] = x - (sa * ax + sc * ay), m[13] = y - (sb * ax + sd * ay), m[14] = m_positionZ, m[15] = 1;
    // Multiplied on the right, so the additional transform acts on the node's points before its
    // own position, rotation and scale.
    if (m_useAdditionalTransform) m_transform = m_transform * m_extras->additional;
    m_transformDirty = false;
}

const Mat4& Node::getNodeToParentTransform() const {
    if (m_transformDirty) computeTransform();
    return m_transform;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    const Mat4& m = getNodeToParentTransform();
    return AffineTransform{m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

Mat4 Node::getParentToNodeTransform() const {
    TransformExtras& e = extras();
    // The inverse has its own flag because drawing may have rebuilt the transform and cleared
    // m_transformDirty while the cached inverse was still old.
    if (m_inverseDirty || m_transformDirty) {
        e.inverse = getNodeToParentTransform().getInversed();
        m_inverseDirty = false;
    }
    return e.inverse;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
    return AffineTransformInvert(getNodeToParentAffineTransform());
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, up to the root. The result comes from current
    // properties, not from the matrices of the last draw, so it is right before a first visit too.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getNodeToWorldAffineTransform() const {
    Mat4 m = getNodeToWorldTransform();
    return AffineTransform{m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const {
    return AffineTransformInvert(getNodeToWorldAffineTransform());
}

void Node::setAdditionalTransform(const Mat4* transform) {
    m_useAdditionalTransform = transform != nullptr;
    // The matrix is copied, so the caller need not keep it. Passing null turns the transform off.
    if (transform) extras().additional = *transform;
    markTransformDirty();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor point: in a 200 by 100 node with a centred anchor, the local point
    // (120, 60) becomes (20, 10).
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives the zero point, which cannot be told apart from a real touch there.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// ----- drawing -----

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    // Flags only accumulate on the way down, so a change in one node reaches its whole visited
    // subtree.
    uint32_t flags = parentFlags;
    if (m_transformUpdated) flags |= FLAGS_TRANSFORM_DIRTY;
    if (m_contentSizeDirty) flags |= FLAGS_CONTENT_SIZE_DIRTY;
    // Always recomputed: the same subtree may be visited under different parents' matrices
    // (render textures, captures).
    const Mat4& local = getNodeToParentTransform();
    // The short product gives the same bits as the general one; a local matrix altered by an
    // additional transform may fail the test and take the general path.
    if (isFlat(local))
        multiplyFlat(parentTransform, local, m_modelViewTransform);
    else
        m_modelViewTransform = parentTransform * local;
    // Cleared once they are in flags, so each change is reported by a single visit.
    m_transformUpdated = false;
    m_contentSizeDirty = false;
    return flags;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A hidden node skips its whole subtree and leaves its change flags set, so they are reported
    // when it is next drawn.
    if (!m_visible) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    Director* director = Director::getInstance();
    // Must be matched by popModelView at the end, as the children and later siblings share this
    // stack.
    director->pushModelView(m_modelViewTransform);

    WalkStack& w = t_walk;
    // A node visited from its parent's walk is kept alive by that walk; any other holds itself.
    const bool holdSelf = w.frames.empty() || w.frames.back().node != m_parent;
    if (holdSelf) retain();
    if (m_children.empty()) {
        // A leaf needs no snapshot: children its draw adds wait for the next visit either way.
        draw(renderer, m_modelViewTransform, flags);
    } else {
        const std::size_t begin = w.entries.size();
        w.entries.insert(w.entries.end(), m_children.begin(), m_children.end());
        const std::size_t end = w.entries.size();
        const std::size_t frame = w.frames.size();
        w.frames.push_back(WalkFrame{this, begin, end, false});
        // Indexes, not pointers: nested visits grow the shared array.
        std::size_t i = begin;
        // Negative z draws behind the node itself: children at -1, 0 and 2 give the order -1, this
        // node, 0, 2.
        for (; i < end && w.entries[i]->m_localZOrder < 0; ++i) {
            if (i + 1 < end) prefetchHotLines(w.entries[i + 1]);
            // A child removed since the snapshot was taken no longer has this parent and is
            // skipped.
            if (w.entries[i]->m_parent == this) w.entries[i]->visit(renderer, m_modelViewTransform, flags);
        }
        draw(renderer, m_modelViewTransform, flags);
        for (; i < end; ++i) {
            if (i + 1 < end) prefetchHotLines(w.entries[i + 1]);
            if (w.entries[i]->m_parent == this) w.entries[i]->visit(renderer, m_modelViewTransform, flags);
        }
        // Looked up by index, as nested visits may have moved the frames array; detachChild may
        // have set the flag during any of the draws.
        const bool retained = w.frames[frame].retained;
        w.frames.pop_back();
        if (retained) {
            // Released after the frame is gone: a release may end a node, whose end changes trees.
            std::vector<Node*> held(w.entries.begin() + static_cast<std::ptrdiff_t>(begin),
                                    w.entries.begin() + static_cast<std::ptrdiff_t>(end));
            // The shared array is cut back before the releases, so that a visit started by one of
            // them finds the stack consistent.
            w.entries.resize(begin);
            for (Node* n : held) n->release();
        } else {
            w.entries.resize(begin);
        }
    }

    director->popModelView();
    if (holdSelf) release();
}

void Node::visit() {
    Director* director = Director::getInstance();
    // Starts from the matrix on top of the director's stack, so a caller can set up its own view
    // before the visit.
    Mat4 parent = director->getMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
    // A root visit recomputes the whole subtree.
    visit(director->getRenderer(), parent, FLAGS_TRANSFORM_DIRTY);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

// ----- lifecycle -----

void Node::onEnter() {
    // Keeps the node alive until the end of the function, as a child's callback or the script
    // handler may drop its last outside reference.
    retain();
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild; the m_running check below keeps a child from entering twice.
    m_running = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->m_parent == this && !child->m_running) child->onEnter();
    releaseAll(children);
    // Comes after the children, so they are entered and resumed before this node's own timers and
    // actions start again.
    resume();
    if (auto* script = ScriptEngineManager::getInstance()->getScriptEngine())
        script->executeNodeEvent(this, ScriptNodeEvent::Enter);
    release();
}

void Node::onEnterTransitionDidFinish() {
    retain();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    releaseAll(children);
    release();
}

void Node::onExitTransitionDidStart() {
    retain();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->m_parent == this) child->onExitTransitionDidStart();
    releaseAll(children);
    release();
}

void Node::onExit() {
    retain();
    // Comes first, so this node's timers, actions and listeners are already paused while the
    // children leave.
    pause();
    // Still running while the children exit, so a child removed by a sibling's exit exits too.
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->m_parent == this && child->m_running) child->onExit();
    releaseAll(children);
    // From here on, a child that is added does not enter until this node does.
    m_running = false;
    if (m_exitEventEnabled && m_eventDispatcher) m_eventDispatcher->dispatchCustomEvent("onExit", this);
    if (auto* script = ScriptEngineManager::getInstance()->getScriptEngine())
        script->executeNodeEvent(this, ScriptNodeEvent::Exit);
    release();
}

void Node::cleanup() {
    retain();
    // Runs whether or not the node is running, and removes timers and actions for good, where
    // pause only holds them.
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->m_parent == this) child->cleanup();
    releaseAll(children);
    release();
}

// ----- scheduling -----

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // A node outside the running scene hands its timer over paused; the resume in onEnter starts
    // it. The other schedule calls and runAction do the same.
    m_scheduler->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() { m_scheduler->unscheduleUpdate(this); }

void Node::update(float) {}



void Node::schedule(const Callback<float>& callback, float interval, unsigned int repeat, float delay) {
    m_scheduler->schedule(callback, interval, repeat, delay, !m_running);
}


void Node::unschedule(const Callback<float>& callback) { m_scheduler->unschedule(callback); }

bool Node::isScheduled(const Callback<float>& callback) const { return m_scheduler->isScheduled(callback); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // The key counts together with this node, so two nodes can use the same key without clashing.
    m_scheduler->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, made after the delay.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { m_scheduler->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return m_scheduler->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { m_scheduler->unscheduleAllForTarget(this); }

void Node::pause() {
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
    m_eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
    m_eventDispatcher->resumeEventListenersForTarget(this);
}

// ----- actions -----

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("Node::runAction: null action");
        return nullptr;
    }
    m_actionManager->addAction(action, this, !m_running);
    // Returned so that the caller can create and start an action in one expression.
    return action;
}

void Node::stopAllActions() { m_actionManager->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { m_actionManager->removeAction(action); }

void Node::stopActionByTag(int tag) { m_actionManager->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { m_actionManager->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return m_actionManager->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

// ----- services -----

void Node::setScheduler(Scheduler* scheduler) {
    // Null is refused because the methods above use the service without a check.
    if (scheduler == m_scheduler || !scheduler) return;
    // Timers are dropped, not moved: whatever the node still needs must be scheduled again on the
    // new scheduler. The two setters below treat actions and listeners the same way.
    m_scheduler->unscheduleAllForTarget(this);
    assignRetained(m_scheduler, scheduler);
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == m_actionManager || !manager) return;
    m_actionManager->removeAllActionsFromTarget(this);
    assignRetained(m_actionManager, manager);
}

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
    if (dispatcher == m_eventDispatcher || !dispatcher) return;
    m_eventDispatcher->removeEventListenersForTarget(this);
    assignRetained(m_eventDispatcher, dispatcher);
}

}  // namespace engine
