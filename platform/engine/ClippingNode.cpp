/*
 * Limits a node's content to the area where a second node, the stencil, draws, or to the area
 * outside it when inverted. visit only queues work: callbacks placed around the stencil and the
 * content make the GL calls later, when the renderer runs its commands. Each nesting level takes
 * one bit of the stencil buffer, counted by the shared s_layer. The callbacks therefore have to
 * run as onBeforeVisit, onAfterDrawStencil, onAfterVisit, with an inner node's three between the
 * last two of the outer node.
 */
#include "engine/ClippingNode.h"

#include <GLES2/gl2.h>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"

namespace engine {
namespace {

int s_layer = -1;  // the stencil bit of the innermost node being drawn
bool s_warnedNoStencil = false;

// Asked at draw time, since the number of bits belongs to the framebuffer bound at that moment.
GLint stencilBits() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

void setProgramRecursive(Node* node, GLProgram* program) {
    node->setGLProgram(program);
    for (Node* child : node->getChildren()) setProgramRecursive(child, program);
}

}  // namespace

int ClippingNode::getActiveLayers() { return s_layer + 1; }

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* n = new ClippingNode();
    if (!n->init(stencil)) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

// The stencil may be retained elsewhere and outlive this node, so it leaves the running state and
// loses its parent pointer before the reference is given up.
ClippingNode::~ClippingNode() {
    if (m_stencil) {
        if (m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->setParent(nullptr);
    }
    safeRelease(m_stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (m_stencil) {
        if (isRunning() && m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->setParent(nullptr);
    }
    assignRetained(m_stencil, stencil);
    if (m_stencil) {
        // The stencil is no child (it is not drawn as content) but converts coordinates
        // through this node.
        m_stencil->setParent(this);
        if (isRunning()) m_stencil->onEnter();
    }
}

// The stencil is not among the children, so each lifecycle event is forwarded to it by hand: enter
// events after this node's own, exit events before.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!m_stencil || !m_stencil->isVisible()) {
        // Nothing to clip to: an inverted node shows everything, a plain one nothing.
        if (m_inverted) Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Below 1, the alpha test program replaces the programs of the stencil and its descendants.
    // The threshold itself is set in onBeforeVisit, because other nodes share the program.
    if (m_alphaThreshold < 1) {
        GLProgram* program =
            GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST);
        if (program) setProgramRecursive(m_stencil, program);
    }
    Mat4 transform = parentTransform * getNodeToParentTransform();
    m_group.init(getGlobalZOrder());
    renderer->pushGroup(&m_group);

    m_beforeVisit.init(getGlobalZOrder());
    m_beforeVisit.func = [this]() { onBeforeVisit(); };
    renderer->addCommand(&m_beforeVisit);
    // The stencil needs this node's full transform as its parent transform, while Node::visit
    // below is given the parent's.
    m_stencil->visit(renderer, transform, parentFlags | FLAGS_TRANSFORM_DIRTY);
    m_afterDrawStencil.init(getGlobalZOrder());
    m_afterDrawStencil.func = [this]() { onAfterDrawStencil(); };
    renderer->addCommand(&m_afterDrawStencil);

    Node::visit(renderer, parentTransform, parentFlags);

    m_afterVisit.init(getGlobalZOrder());
    m_afterVisit.func = [this]() { onAfterVisit(); };
    renderer->addCommand(&m_afterVisit);
    renderer->popGroup();
}

void ClippingNode::onBeforeVisit() {
    GLint bits = stencilBits();
    m_layerActive = false;
    // Levels count from 0: with 8 bits s_layer can reach 7, and a ninth nested node returns here.
    // m_layerActive then stays false, so the other two callbacks leave GL and s_layer alone.
    if (bits <= 0 || s_layer + 1 >= bits) {
        if (!s_warnedNoStencil) {
            logError("ClippingNode: no stencil bit left (%d bits, %d layers); drawing unclipped", bits, s_layer + 1);
            s_warnedNoStencil = true;
        }
        return;
    }
    ++s_layer;
    m_layerActive = true;
    if (m_alphaThreshold < 1) {
        // Each clipping node may have its own threshold; the shared program takes it now.
        GLProgram* program =
            GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST);
        if (program) {
            program->use();
            program->setUniformLocationWith1f(program->getUniformLocation(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE),
                                              m_alphaThreshold);
        }
    }
    m_mask = 1 << s_layer;

    // An enclosing clipping node may have its own test active, and it must hold again for the
    // content drawn after this node.
    m_savedStencilTest = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &m_savedWriteMask);
    glGetIntegerv(GL_STENCIL_FUNC, &m_savedFunc);
    glGetIntegerv(GL_STENCIL_REF, &m_savedRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &m_savedValueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &m_savedFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &m_savedPassDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &m_savedPassDepthPass);

    glEnable(GL_STENCIL_TEST);
    // Start this level's bit as "outside" (set for an inverted node, which clears it where
    // the stencil draws).
    glStencilMask(static_cast<GLuint>(m_mask));
    // glClear obeys the stencil write mask, so just this level's bit of 0xFF is written and the
    // enclosing levels keep theirs.
    glClearStencil(m_inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);

    // Where the stencil draws, this bit flips to "inside"; the enclosing bits are tested when
    // the content draws, so the stencil itself need not be clipped by them.
    glStencilFunc(GL_ALWAYS, m_mask, static_cast<GLuint>(m_mask));
    // GL_REPLACE writes the reference value, here the bit itself, while GL_ZERO clears it. With
    // the colour mask off, the stencil marks the buffer without showing on screen.
    glStencilOp(GL_KEEP, GL_KEEP, m_inverted ? GL_ZERO : GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void ClippingNode::onAfterDrawStencil() {
    if (!m_layerActive) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content draws where this bit and all enclosing bits are set.
    GLint all = (m_mask << 1) - 1;
    // On level 2 the mask is 4 and all is 7, so a pixel passes with bits 0, 1 and 2 set. Inverted
    // levels need no other test, as their bit starts set and is cleared under the stencil.
    glStencilFunc(GL_EQUAL, all, static_cast<GLuint>(all));
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void ClippingNode::onAfterVisit() {
    if (!m_layerActive) return;
    glStencilFunc(static_cast<GLenum>(m_savedFunc), m_savedRef, static_cast<GLuint>(m_savedValueMask));
    glStencilOp(static_cast<GLenum>(m_savedFail), static_cast<GLenum>(m_savedPassDepthFail),
                static_cast<GLenum>(m_savedPassDepthPass));
    glStencilMask(static_cast<GLuint>(m_savedWriteMask));
    if (!m_savedStencilTest) glDisable(GL_STENCIL_TEST);
    // The next sibling takes the same bit again. What is left in the buffer does no harm to it,
    // since onBeforeVisit clears the bit first.
    --s_layer;
    m_layerActive = false;
}

}  // namespace engine
