#pragma once
// The bases of every program node and layer that draws through the render library.
//
// CCZqRotateNode: a mix-in giving a node a 3-D turn about a pivot and an optional perspective,
// applied by the library's GL handler around the node's own drawing. Degrees become radians
// with the factor 0.017453 (what the content was authored against), not pi / 180.
// CCZqNode: an engine node with its own colour and opacity bytes (the engine node's colour is
// left alone) that queues its drawing as one custom render command bound to onDraw.
// CCZqLayer: an engine layer doing the same, with one-by-one touches and a stored priority.
#include <cstdint>
#include <memory>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "zqrender/ZqMath.h"

namespace engine {
class GLProgram;
}

// The toolkit's degree-to-radian factor.
constexpr float kCCZqDegToRad = 0.017453f;

class CCZqRotateNode {
public:
    CCZqRotateNode() = default;

    void setRotate(short x, short y, short z, float fovy);
    void setRadian(float x, float y, float z);
    void setRadian(const ZqVector3& radian) { setRadian(radian.x, radian.y, radian.z); }
    ZqVector3 getRadian() const { return ZqVector3(m_radian[0], m_radian[1], m_radian[2]); }
    void disableRotate() { m_rotateEnabled = false; }
    bool isRotateEnabled() const { return m_rotateEnabled; }

    void setAXIS(float x, float y, bool alsoEye);
    void setEyePos(float x, float y);
    void setFovy(float degrees);

    // Identity until the node is turned or given a projection.
    const ZqMatrix4& getViewProjection() const { return m_matrices ? m_matrices->viewProjection : identityMatrix(); }
    // parent × view-projection, for nodes that draw with an engine transform.
    engine::Mat4 multipleParentTransform(const engine::Mat4& parent) const;

    // Around the node's library drawing: push and multiply the view-projection on the current
    // GL handler, and pop it again.
    void _onBeforeDraw(bool push);
    void _onAfterDraw(bool pop);

private:
    void rebuildRotation();
    void rebuildViewProjection();
    static const ZqMatrix4& identityMatrix() {
        static const ZqMatrix4 identity;
        return identity;
    }

    float m_radian[3] = {0, 0, 0};
    float m_tanHalfFovy = 0;  // 0: no projection
    float m_axis[2] = {0, 0};
    float m_eye[2] = {0, 0};
    bool m_rotateEnabled = false;
    // The two matrices, made on the first turn or projection: most nodes never turn, and
    // without them every node of the toolkit is two cache lines smaller to make.
    struct Matrices {
        ZqMatrix4 rotation;
        ZqMatrix4 viewProjection;
    };
    Matrices& matrices();
    std::unique_ptr<Matrices> m_matrices;
};

class CCZqNode : public engine::Node, public CCZqRotateNode {
public:
    static CCZqNode* node();
    bool init() override;
    // Removes the node from its parent with clean-up.
    void selfDestroyAndCleanup() { removeFromParentAndCleanup(true); }

    // The node's own colour and opacity.
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const override { return m_colorRGB; }
    void setOpacity(uint8_t opacity) override { m_color.a = opacity; }
    uint8_t getOpacity() const override { return m_color.a; }
    const ZqColorB& getZqColor() const { return m_color; }

    virtual void setIsOpacityModifyRGB(bool) {}
    virtual bool getIsOpacityModifyRGB() const { return false; }
    // Runs when the renderer reaches the node's command.
    virtual void onDraw(const engine::Mat4& transform, uint32_t flags);

    void visitWithNoPushMatrix() {}
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    // Switches the scripts set; only the bound outline is drawn.
    void enableDrawBound(bool on) { m_drawBound = on; }
    void enableScissorTestWithBound(bool on) { m_scissorTestWithBound = on; }
    void enableCullChildrenWithBound(bool on) { m_cullChildrenWithBound = on; }
    void enableUsePushMatrixOnVisit(bool on) { m_usePushMatrixOnVisit = on; }
    bool isDrawBoundEnabled() const { return m_drawBound; }

    engine::CustomCommand& getCustomCommand() { return m_customCommand; }

protected:
    CCZqNode();
    // Uses the node's program with the transform's built-in uniforms; false without one.
    bool useProgram(const engine::Mat4& transform);

    // Layout: what a visit writes (the draw's flags, whether the command runs at the model-view
    // transform, the command's order) shares one cache line, so a frame over many nodes moves one
    // line per node beyond the engine node's own. The line starts here, after the turn's fields.
    alignas(64) ZqColorB m_color;
    uint32_t m_drawFlags = 0;
    // The last draw got the node's own model-view transform: the command runs at it rather than
    // at a copy, which the walk would write on every frame.
    bool m_drawAtModelView = false;
    // Set by a subclass while its draw first moves nodes linked to it (the sprite's skeletal
    // links); kept here so that a draw without links reads no other line.
    bool m_drawMovesLinks = false;
    engine::CustomCommand m_customCommand;
    engine::Color3B m_colorRGB = engine::Color3B::WHITE;  // mirrors m_color for getColor()
    bool m_drawBound = false;
    bool m_scissorTestWithBound = false;
    bool m_cullChildrenWithBound = false;
    bool m_usePushMatrixOnVisit = false;
};

class CCZqLayer : public engine::Layer {
public:
    static CCZqLayer* node();
    static CCZqLayer* create() { return node(); }
    bool init() override;
    ~CCZqLayer() override;

    void setTouchEnabled(bool enabled) override;
    virtual void setIsTouchEnabled(bool enabled) { setTouchEnabled(enabled); }

    // Kept for callers; the engine's touch dispatch does not read it.
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    void recursiveChangeTouchPriority(int priority) { m_touchPriority = priority; }
    virtual void onChangedTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }

    virtual void onDraw(const engine::Mat4& transform, uint32_t flags);
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // Only asks the layer's visibility.
    bool visitWithNoPushMatrix() { return isVisible(); }

protected:
    CCZqLayer() = default;

    engine::CustomCommand m_customCommand;
    bool m_flag = false;  // not read by the layer itself
    int m_touchPriority = 0;
};

// The program cache's entry of that name, or null; null too while no GL view exists, so that
// nodes built without GL (tests, logic-only runs) don't make the cache compile programs.
engine::GLProgram* CCZqGetGLProgram(const char* name);
