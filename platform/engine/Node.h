#pragma once
// The scene-graph node. A node owns its children by reference, keeps them ordered by local
// z-order and then by arrival, and places itself in its parent by position, anchor point, scale,
// rotation (clockwise degrees) and skew. A node runs (gets scheduler callbacks, actions and
// events) between onEnter and onExit of the scene it belongs to.
//
// Walk guard: every walk over the children (visit, onEnter/onExit, cleanup, event dispatch)
// goes over a retained snapshot and skips a child that left this parent meanwhile, so callbacks
// may remove siblings, themselves or their parent's children at any time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Renderer;
class Scene;
class Scheduler;
class ActionManager;
class Action;
class EventDispatcher;
class Touch;
class GLProgram;
class GLProgramState;


// Flags passed down visit(): the parent's transform or content size changed this frame.
enum : uint32_t {
    FLAGS_TRANSFORM_DIRTY = 1u << 0,
    FLAGS_CONTENT_SIZE_DIRTY = 1u << 1,
    FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY,
};

class alignas(64) Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // ----- tree -----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // Only for subclasses that keep children in unusual ways; addChild sets it.
    virtual void setParent(Node* parent) { m_parent = parent; }

    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves the child to the end of its new z-order group.
    virtual void reorderChild(Node* child, int localZOrder);
    // Children are kept sorted at all times; kept for callers that expect it.
    virtual void sortAllChildren() {}
    // The scene this node is in, or null.
    Scene* getScene() const;

    // ----- identity -----
    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // A separate 64-bit value for callers that tag nodes with ids (item UIDs and the like).
    void setUserValue(int64_t value) { m_userValue = value; }
    int64_t getUserValue() const { return m_userValue; }
    // A retained object owned by the node.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // ----- ordering -----
    // Moves the node to the end of its new z group in the parent; the same z changes nothing.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return m_localZOrder; }
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }
    virtual void setGlobalZOrder(float z) { m_globalZOrder = z; }
    float getGlobalZOrder() const { return m_globalZOrder; }

    // ----- geometry -----
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPositionZ(float z);
    float getPositionZ() const { return m_positionZ; }
    void setVertexZ(float z) { setPositionZ(z); }
    float getVertexZ() const { return m_positionZ; }

    // Anchor point in unit coordinates of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    // When set, the position places the bottom-left corner instead of the anchor (layers, scenes).
    virtual void ignoreAnchorPointForPosition(bool ignore);
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition(ignore); }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (callers that scale unevenly read x and y separately).
    virtual float getScale() const;
    virtual float getScaleX() const { return m_scaleX; }
    virtual float getScaleY() const { return m_scaleY; }
    // Depth scale of the node's transform (1 for flat content).
    virtual void setScaleZ(float scaleZ);
    virtual float getScaleZ() const { return m_scaleZ; }

    // Clockwise, in degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationX; }
    // Separate angles for the x and y axes (a rotation that also skews).
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return m_rotationX; }
    float getRotationSkewY() const { return m_rotationY; }

    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // The content rect in the parent's space (axis-aligned around the transformed content).
    virtual Rect getBoundingBox() const;

    // ----- colour and opacity -----
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    // With cascading on, the displayed values of the children are multiplied by this node's.
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // ----- transforms -----
    virtual const Mat4& getNodeToParentTransform() const;
    AffineTransform getNodeToParentAffineTransform() const;
    Mat4 getParentToNodeTransform() const;
    AffineTransform getParentToNodeAffineTransform() const;
    Mat4 getNodeToWorldTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;
    Mat4 getWorldToNodeTransform() const;
    AffineTransform getWorldToNodeAffineTransform() const;
    // An extra transform applied after the node's own (the node-picking tool and 3-D tricks).
    void setAdditionalTransform(const Mat4* transform);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The AR forms measure node points from the anchor point instead of the corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // ----- drawing -----
    // Visits children with negative z, draws itself, then the rest; skipped when invisible.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Visits the tree from this node as root under the current model-view matrix.
    void visit();
    // Adds this node's render commands; the base node draws nothing.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // The transform used by the last visit (parent × node-to-parent).
    const Mat4& getModelViewTransform() const { return m_modelViewTransform; }
    // Not owned: programs live in the program cache, which outlives the nodes using them.
    virtual void setGLProgram(GLProgram* program) { m_glProgram = program; }
    GLProgram* getGLProgram() const { return m_glProgram; }
    virtual void setGLProgramState(GLProgramState* state) { m_glProgramState = state; }
    GLProgramState* getGLProgramState() const { return m_glProgramState; }

    // ----- lifecycle -----
    virtual void onEnter();
    // Runs once the node has been added to a parent (before it enters a running parent).
    virtual void onAttachedToParent() {}
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // When set, leaving the running scene dispatches the custom event "onExit" with this node as
    // the user data.
    void setExitEventEnabled(bool enabled) { m_exitEventEnabled = enabled; }
    bool isExitEventEnabled() const { return m_exitEventEnabled; }

    // ----- scheduling -----
    // Per-frame update(dt) at priority 0, or at the given priority (lower runs first).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // repeat counts the extra runs after the first; REPEAT_FOREVER repeats without end.
    // A member of this node (or of its subclass) as a timer: schedule(&MyNode::tick, 0.1f).
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned int repeat = REPEAT_FOREVER,
                  float delay = 0) {
        schedule(Callback<float>(this, method), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(Callback<float>(this, method), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(Callback<float>(this, method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(Callback<float>(const_cast<Node*>(this), method));
    }
    void schedule(const Callback<float>& callback, float interval, unsigned int repeat, float delay);
    void unschedule(const Callback<float>& callback);
    bool isScheduled(const Callback<float>& callback) const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void unscheduleAllSelectors() { unscheduleAllCallbacks(); }

    // Pauses or resumes this node's callbacks, actions and event listeners.
    virtual void pause();
    virtual void resume();
    void pauseSchedulerAndActions() { pause(); }
    void resumeSchedulerAndActions() { resume(); }

    // ----- actions -----
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ----- services -----
    Scheduler* getScheduler() const { return m_scheduler; }
    virtual void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return m_actionManager; }
    virtual void setActionManager(ActionManager* manager);
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    virtual void setEventDispatcher(EventDispatcher* dispatcher);

    // Number of live nodes (the renderer statistics report it).
    static int getLiveNodeCount();

protected:
    Node();
    // Hook for subclasses that rebuild vertices after a colour or opacity change.
    virtual void updateColor() {}
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
    void markTransformDirty() { m_transformDirty = m_inverseDirty = true; m_transformUpdated = true; }

    // Layout: what every update and visit reads or writes comes first, in four cache lines
    // (the node is aligned to a line): the tree links and flags, the geometry, the node-to-parent
    // transform and the model-view transform. Services, colours, identity and the rarely used
    // transforms (inverse, additional) follow or live behind a pointer, so a walk over many
    // nodes moves only the lines it uses.
    int m_localZOrder = 0;  // read by the parent's walk on every child; sits in Ref's tail padding
    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    Vec2 m_position;
    float m_positionZ = 0;
    bool m_visible = true;
    mutable bool m_transformDirty = true;
    bool m_transformUpdated = true;
    bool m_contentSizeDirty = true;

    mutable bool m_inverseDirty = true;
    bool m_useAdditionalTransform = false;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_running = false;
    Vec2 m_anchorPointInPoints;
    float m_scaleX = 1, m_scaleY = 1, m_scaleZ = 1;
    float m_rotationX = 0, m_rotationY = 0;
    float m_skewX = 0, m_skewY = 0;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_globalZOrder = 0;
    unsigned int m_orderOfArrival = 0;

    alignas(64) mutable Mat4 m_transform;
    Mat4 m_modelViewTransform;

    Color3B m_realColor = Color3B::WHITE, m_displayedColor = Color3B::WHITE;
    uint8_t m_realOpacity = 255, m_displayedOpacity = 255;
    bool m_cascadeColorEnabled = false, m_cascadeOpacityEnabled = false;
    bool m_exitEventEnabled = false;

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    GLProgram* m_glProgram = nullptr;
    GLProgramState* m_glProgramState = nullptr;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void computeTransform() const;
    // A retained copy of the child list for a walk that may change the tree.
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(std::vector<Node*>& nodes);

    // The inverse cache and the additional transform, made on first use.
    struct TransformExtras {
        Mat4 inverse;
        Mat4 additional;
    };
    TransformExtras& extras() const;

    mutable std::unique_ptr<TransformExtras> m_extras;
    int m_tag = INVALID_TAG;
    std::string m_name;
    void* m_userData = nullptr;
    int64_t m_userValue = 0;
    Ref* m_userObject = nullptr;
};

}  // namespace engine
