/*
 * Draws one fixed white textured square with its own vertex buffer. init prepares the vertices
 * and, if there is a GL view, the buffer and program state; draw only queues a command, and the GL
 * work happens in onDraw when the renderer runs it. Without a view the node can still be created
 * but draws nothing.
 */
#include "CCZqTestNode.h"

#include <cstddef>

#include "engine/Director.h"
#include "engine/GLProgramState.h"
#include "engine/GLStateCache.h"

// The caller gets an autoreleased node and must retain it or add it to a parent to keep it; a
// failed init gives null.
CCZqTestNode* CCZqTestNode::create() {
    CCZqTestNode* node = new CCZqTestNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CCZqTestNode::init() {
    if (!engine::Node::init()) return false;
    // fillVertices writes entries 0 to 5, so the capacity must be at least 6.
    m_vertices.assign(size_t(m_capacity), engine::TexturedVertex2());
    m_vertexCount = 0;
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) {
        glGenBuffers(1, &m_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        // Reserves room for the full capacity, so the later partial upload fits without a new
        // allocation.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(engine::TexturedVertex2) * m_vertices.size()), m_vertices.data(),
                     GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        m_state = engine::GLProgramState::getOrCreateWithGLProgramName("ShaderPositionLengthTextureColor");
        // Keeps the state alive for this node; the destructor gives the reference back.
        if (m_state) m_state->retain();
        setGLProgramState(m_state);
    }
    return true;
}

CCZqTestNode::~CCZqTestNode() {
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
    engine::safeRelease(m_state);
}

void CCZqTestNode::fillVertices() {
    const engine::Color4B white(255, 255, 255, 255);
    // Two triangles share the diagonal from (200, 200) to (400, 400), giving a square with sides
    // of 200.
    const engine::Vec2 corners[6] = {{200, 200}, {400, 200}, {400, 400}, {200, 200}, {400, 400}, {200, 400}};
    const engine::TexCoord uvs[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 6; ++i) {
        m_vertices[size_t(i)].vertices = corners[i];
        m_vertices[size_t(i)].colors = white;
        m_vertices[size_t(i)].texCoords = uvs[i];
    }
    m_vertexCount = 6;
}

void CCZqTestNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    m_command.init(getGlobalZOrder(), transform, flags);
    // The transform is copied, but the node is held by a bare pointer and the command is its
    // member, so the node must live until the renderer has run it.
    m_command.func = [this, transform, flags]() { onDraw(transform, flags); };
    renderer->addCommand(&m_command);
}

void CCZqTestNode::onDraw(const engine::Mat4& transform, uint32_t) {
    fillVertices();
    if (!m_state || !m_buffer) return;
    m_state->apply(transform);
    engine::GL::bindTexture2D(3);
    engine::GL::blendFunc(m_blend.src, m_blend.dst);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // The vertices are refilled on each draw, but they reach the buffer only while this flag is
    // set.
    if (m_dirty) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(engine::TexturedVertex2) * size_t(m_vertexCount)),
                        m_vertices.data());
        m_dirty = false;
    }
    engine::GL::enableVertexAttribs(engine::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    GLsizei stride = sizeof(engine::TexturedVertex2);
    // With a buffer bound, the last argument is an offset into it, not an address. Colour bytes
    // are normalised, so 255 reaches the shader as 1.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::TexturedVertex2, vertices)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::TexturedVertex2, colors)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::TexturedVertex2, texCoords)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Left bound, the buffer would make later code that passes client memory have its addresses
    // read as offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(6);
}
