/*
 * Loads a model for a node, counts its elapsed milliseconds and draws it at the matching tick.
 * Loading also schedules update, which adds the time. The inherited draw only queues a command;
 * when the renderer runs it, onDraw sets blending and the matrix, then _draw sets colour and depth
 * state and draws the mesh. Without a loaded model no mesh is drawn.
 */
#include "CCZqModel.h"

#include <GLES2/gl2.h>

#include "CZqGLVexoV3.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqModel.h"

CCZqModel* CCZqModel::modelWithFile(const char* path) {
    auto* node = new CCZqModel(nullptr);
    // new leaves one reference here: a failed load gives it up, a good one passes it to the
    // autorelease pool, so a caller keeps the node by retaining it or adding it to a parent.
    if (!node->init() || !node->initWithFile(path)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

CCZqModel::CCZqModel(const char* shaderName) : m_shaderName(shaderName) {}

CCZqModel::~CCZqModel() {
    if (m_model) m_model->Release();
}

bool CCZqModel::initWithFile(const char* path) {
    // A second load is refused once a model is held; after a failed load another try is possible.
    if (m_model || !path) return false;
    m_model = ZqModel::Model(path);
    m_aniTime = 0;
    if (!m_model) return false;
    if (m_model->IsNeedTurning()) {
        Mat4Multiply(&m_transform, m_transform, ZqMatrix4::RotationX(kTurnRadians));
        m_model->m_nStartTick = zqAppTimeTick();
    }
    scheduleUpdate();
    const char* program = m_shaderName.IsEmpty() ? engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR
                                               : m_shaderName.c_str();
    setGLProgram(engine::GLProgramCache::getInstance()->getGLProgram(program));
    return true;
}

void CCZqModel::setTransform(const ZqMatrix4& m) {
    m_transform = m;
    // Row vectors make the left factor act first, so the model is turned before m places it.
    // getTransform returns this product, and passing it back in would turn the model twice.
    if (m_model && m_model->IsNeedTurning()) Mat4Multiply(&m_transform, ZqMatrix4::RotationX(kTurnRadians), m);
}

void CCZqModel::update(float dt) { m_aniTime += static_cast<unsigned>(dt * 1000); }

unsigned CCZqModel::getAnimationTick() const {
    unsigned t = m_aniTime;
    if (!m_model || t == 0) return t;
    float speed = m_model->GetFrameSpeed();
    int ticksPerFrame = m_model->GetTicksPerFrame();
    int first = m_model->GetFirstFrame();
    int last = m_model->GetLastFrame();
    // Ticks per second: 160 ticks per frame at speed 25 give 4000, so 2500 ms become tick 10000.
    // Frames 0 to 50 span 8000 ticks, and the remainder is tick 2000. A span of 0 skips the
    // modulo, which would divide by zero.
    int rate = static_cast<int>(static_cast<float>(ticksPerFrame) * speed);
    t = static_cast<unsigned>(t * (rate / 1000.0));
    long long span = static_cast<long long>(ticksPerFrame) * (last - first);
    if (span > 0) t = static_cast<unsigned>(t % static_cast<unsigned long long>(span));
    return t;
}

void CCZqModel::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    CCZqNode::visit(renderer, parentTransform, parentFlags);
}

void CCZqModel::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    CCZqNode::draw(renderer, transform, flags);
}

// Position, colour and texture coordinates: what the engine's next draw expects enabled.
void CCZqModel::onAfterDraw() { engine::GL::enableVertexAttribs(engine::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX); }

void CCZqModel::onDraw(const engine::Mat4& transform, uint32_t flags) {
    CZqGLVexoV3 handler;
    handler.Init(getGLProgram());
    GLenum savedSrc = GL_ONE, savedDst = GL_ZERO;
    engine::GL::getBlendFunc(&savedSrc, &savedDst);
    engine::GL::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    handler.PushMatrix();
    handler.MultMatrixf(transform.m);
    _draw(transform, flags);
    handler.PopMatrix();
    engine::GL::blendFunc(savedSrc, savedDst);
}

void CCZqModel::_draw(const engine::Mat4&, uint32_t) {
    if (!m_model) return;
    onBeforeDraw();
    unsigned tick = getAnimationTick();

    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    bool cullWas = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    bool depthWas = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    bool writeWas = depthMask == GL_TRUE;
    // Only settings that differ are switched, and the same flags decide what is put back: culling
    // found off with m_cullFace true goes on here and off again after the mesh.
    bool switchCull = cullWas != m_cullFace;
    bool switchDepth = depthWas != m_depthTest;
    bool switchWrite = writeWas != m_depthWrite;
    if (switchCull) engine::GL::setCullFace(m_cullFace);
    if (switchDepth) engine::GL::setDepthTest(m_depthTest);
    if (switchWrite) engine::GL::setDepthWrite(m_depthWrite);

    if (CZqGL* gl = CZqGL::getInstance()) gl->Color4ub(m_color.r, m_color.g, m_color.b, m_color.a, "u_color");
    m_model->DrawAnimateMesh(m_transform, tick);

    if (switchCull) engine::GL::setCullFace(cullWas);
    if (switchDepth) engine::GL::setDepthTest(depthWas);
    if (switchWrite) engine::GL::setDepthWrite(writeWas);
    onAfterDraw();
}
