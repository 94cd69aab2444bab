/*
 * Builds the turn and perspective matrices of nodes and moves node and layer drawing into render
 * commands. The setters of the rotate mix-in store their values and rebuild the rotation first,
 * then the view-projection made from it, which _onBeforeDraw multiplies onto the GL handler. A
 * draw call only fills the object's command and queues it; the renderer later runs the closure,
 * which calls onDraw. The command is a member queued by address, so its node or layer has to live
 * until the renderer has run it.
 */
#include "CCZqNode.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLView.h"
#include "zqrender/ZqGL.h"

namespace {
const char* const kNodeProgram = "XwShaderPositionTextureColor";

// The GL viewport; without a GL view (no context) the director's size in pixels stands in.
void viewportSize(float* width, float* height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) {
        GLint vp[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, vp);
        // An empty viewport counts as no answer and falls through to the director's size.
        if (vp[2] > 0 && vp[3] > 0) {
            *width = float(vp[2]);
            *height = float(vp[3]);
            return;
        }
    }
    engine::Size size = director->getWinSizeInPixels();
    *width = size.width;
    *height = size.height;
}
}  // namespace

engine::GLProgram* CCZqGetGLProgram(const char* name) {
    engine::Director* director = engine::Director::peekInstance();
    if (!director || !director->getOpenGLView() || !name) return nullptr;
    return engine::GLProgramCache::getInstance()->getGLProgram(name);
}

// ---- CCZqRotateNode ----

CCZqRotateNode::Matrices& CCZqRotateNode::matrices() {
    // A new pair starts as identity, so a projection set before any turn is multiplied by a
    // neutral rotation.
    if (!m_matrices) m_matrices = std::make_unique<Matrices>();
    return *m_matrices;
}

void CCZqRotateNode::setRotate(short x, short y, short z, float fovy) {
    m_radian[0] = x * kCCZqDegToRad;
    m_radian[1] = y * kCCZqDegToRad;
    m_radian[2] = z * kCCZqDegToRad;
    m_rotateEnabled = true;
    // The rotation has to be ready before setFovy, which folds it into the view-projection. An x
    // of 90 has become 1.57077 radians by now.
    rebuildRotation();
    setFovy(fovy);
}

void CCZqRotateNode::setRadian(float x, float y, float z) {
    m_radian[0] = x;
    m_radian[1] = y;
    m_radian[2] = z;
    m_rotateEnabled = true;
    rebuildRotation();
    // Under a projection the view-projection carries the turn; without one it stays as it is.
    rebuildViewProjection();
}

void CCZqRotateNode::setAXIS(float x, float y, bool alsoEye) {
    m_axis[0] = x;
    m_axis[1] = y;
    // While the turn is off the pivot is only stored, and the next setRotate or setRadian picks it
    // up. Without alsoEye the view-projection takes in the new pivot at its next rebuild.
    if (m_rotateEnabled) rebuildRotation();
    if (alsoEye) {
        m_eye[0] = x;
        m_eye[1] = y;
        rebuildViewProjection();
    }
}

void CCZqRotateNode::setEyePos(float x, float y) {
    m_eye[0] = x;
    m_eye[1] = y;
    rebuildViewProjection();
}

void CCZqRotateNode::setFovy(float degrees) {
    // Dividing by 360 halves the angle as it becomes radians: 90 degrees give tan(45) = 1. The eye
    // then stands 1 / 1 = 1 away and the frustum is 0.5 wide to each side at depth 0.5, so with
    // the eye at 0, 0 the plane z = 0 shows exactly -1 to 1, and flat content keeps its size at
    // other angles too.
    m_tanHalfFovy = std::tan(degrees * 3.1415927f / 360.0f);
    rebuildViewProjection();
}

void CCZqRotateNode::rebuildRotation() {
    // With row vectors the leftmost matrix acts first: the pivot moves to the origin, the turns
    // about X, Y and Z follow in that order, and the last translation moves it back. The pivot
    // itself therefore stays in place.
    ZqMatrix4 m = ZqMatrix4::Translation(-m_axis[0], -m_axis[1], 0);
    m = m * (ZqMatrix4::RotationX(m_radian[0]) * ZqMatrix4::RotationY(m_radian[1]) *
             ZqMatrix4::RotationZ(m_radian[2]));
    matrices().rotation = m * ZqMatrix4::Translation(m_axis[0], m_axis[1], 0);
}

void CCZqRotateNode::rebuildViewProjection() {
    // Without a projection the held matrix is left alone: identity if there never was one,
    // otherwise the last one built.
    if (m_tanHalfFovy == 0) return;
    float width = 0, height = 0;
    viewportSize(&width, &height);
    // The longer viewport side is the far distance, 1920 for 1920 x 1080. It is read at this
    // moment, so a resized viewport counts only from the next rebuild.
    float zFar = std::max(width, height);
    float m = m_tanHalfFovy * 0.5f;
    ZqMatrix4 frustum = ZqMatrix4::FrustumRH(-m, m, -m, m, 0.5f, zFar);
    ZqMatrix4 view = ZqMatrix4::LookAtRH(ZqVector3(m_eye[0], m_eye[1], 1.0f / m_tanHalfFovy),
                                         ZqVector3(0, 0, 0), ZqVector3(0, 1, 0));
    Matrices& held = matrices();
    held.viewProjection = held.rotation * (view * frustum);
}

engine::Mat4 CCZqRotateNode::multipleParentTransform(const engine::Mat4& parent) const {
    // The library's row-major row-vector floats are the engine's column-major array.
    engine::Mat4 result = parent;
    return result * engine::Mat4(getViewProjection().m);
}

// With push false the matrix is multiplied onto the current one without saving it. _onAfterDraw
// needs the same flag, and the turn must not be switched on or off in between, or pushes and pops
// no longer pair up.
void CCZqRotateNode::_onBeforeDraw(bool push) {
    if (!m_rotateEnabled) return;
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    if (push) gl->PushMatrix();
    gl->MultMatrixf(getViewProjection().m);
}

void CCZqRotateNode::_onAfterDraw(bool pop) {
    if (!m_rotateEnabled || !pop) return;
    if (CZqGL* gl = CZqGL::getInstance()) gl->PopMatrix();
}

// ---- CCZqNode ----

CCZqNode::CCZqNode() {
    setGLProgram(CCZqGetGLProgram(kNodeProgram));
    // A closure of only this fits std::function without a heap block; set once, not per frame.
    m_customCommand.func = [this]() {
        if (m_drawAtModelView)
            onDraw(m_modelViewTransform, m_drawFlags);
        else
            onDraw(m_customCommand.getTransform(), m_customCommand.getFlags());
    };
}

CCZqNode* CCZqNode::node() {
    CCZqNode* n = new CCZqNode();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool CCZqNode::init() { return engine::Node::init(); }

// Alpha is left to setOpacity; both colour copies change together so that getColor agrees with
// what is drawn.
void CCZqNode::setColor(const engine::Color3B& color) {
    m_color.r = color.r;
    m_color.g = color.g;
    m_color.b = color.b;
    m_colorRGB = color;
}

void CCZqNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // onDraw, bound once when the node was made, gets this transform and these flags. The walk
    // hands the node its own model-view transform, which stays as it is until the node's next
    // visit (and so its next draw): the command runs at it. Any other transform is copied.
    m_drawAtModelView = &transform == &m_modelViewTransform;
    if (m_drawAtModelView) {
        m_customCommand.init(getGlobalZOrder());
        m_drawFlags = flags;
    } else {
        m_customCommand.init(getGlobalZOrder(), transform, flags);
    }
    renderer->addCommand(&m_customCommand);
}

bool CCZqNode::useProgram(const engine::Mat4& transform) {
    engine::GLProgram* program = getGLProgram();
    if (!program) return false;
    // The program goes into use first because GL writes uniforms to the current program.
    program->use();
    program->setUniformsForBuiltins(transform);
    return true;
}

void CCZqNode::onDraw(const engine::Mat4& transform, uint32_t) {
    useProgram(transform);
    if (!m_drawBound) return;
    const engine::Size& size = getContentSize();
    engine::DrawPrimitives::drawRect(engine::Director::getInstance()->getRenderer(), transform,
                                     engine::Vec2(0, 0), engine::Vec2(size.width, size.height),
                                     engine::Color4F::WHITE);
}

// ---- CCZqLayer ----

CCZqLayer* CCZqLayer::node() {
    CCZqLayer* layer = new CCZqLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCZqLayer::init() {
    setGLProgram(CCZqGetGLProgram(kNodeProgram));
    return engine::Layer::init();
}

// The qualified call switches touches off in the engine layer directly, without the mode change
// made by the override below.
CCZqLayer::~CCZqLayer() { engine::Layer::setTouchEnabled(false); }

void CCZqLayer::setTouchEnabled(bool enabled) {
    // The mode is set first so that enabling already happens in one-by-one mode.
    setTouchMode(TouchMode::ONE_BY_ONE);
    engine::Layer::setTouchEnabled(enabled);
}

void CCZqLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    engine::Layer::visit(renderer, parentTransform, parentFlags);
}

void CCZqLayer::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // Unlike CCZqNode, the layer hands its command the transform on every draw.
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    // The command keeps the transform and flags; a closure of only this fits std::function
    // without a heap block per node and frame.
    m_customCommand.func = [this]() { onDraw(m_customCommand.getTransform(), m_customCommand.getFlags()); };
    renderer->addCommand(&m_customCommand);
}

void CCZqLayer::onDraw(const engine::Mat4& transform, uint32_t) {
    if (engine::GLProgram* program = getGLProgram()) {
        program->use();
        program->setUniformsForBuiltins(transform);
    }
    visitWithNoPushMatrix();
}
