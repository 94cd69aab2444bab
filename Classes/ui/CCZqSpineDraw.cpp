// Drawing of CCZqSpine: the skeleton's triangles through the engine's GL program, optionally
// between a pair of scissor commands.
#include <GLES2/gl2.h>

#include <cstddef>

#include "CCZqNodeUtil.h"
#include "CCZqSpine.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace {
// Hands the skeleton's batches to GL; positions arrive already in model-view space.
class GLSink : public skel::DrawSink {
public:
    explicit GLSink(engine::Renderer* counters) : m_counters(counters) {}

    void drawTriangles(void* texture, skel::BlendMode blend, const skel::Vertex* vertices, int vertexCount,
                       const uint16_t* indices, int indexCount) override {
        // A batch without a texture or triangles is dropped before any GL state changes.
        if (!texture || vertexCount <= 0 || indexCount <= 0) return;
        auto* tex = static_cast<engine::Texture2D*>(texture);
        // Premultiplied colours already contain their alpha, so the source factor is one. White at
        // alpha 0.5 is stored as 0.5; multiplying by alpha again would darken it to 0.25.
        bool premultiplied = tex->hasPremultipliedAlpha();
        switch (blend) {
        case skel::BlendMode::Additive: engine::GL::blendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE); break;
        case skel::BlendMode::Multiply: engine::GL::blendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
        case skel::BlendMode::Screen: engine::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        default: engine::GL::blendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
        }
        engine::GL::bindTexture2D(tex->getName());
        engine::GL::enableVertexAttribs(engine::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        // With no buffer bound, GL reads the pointers below as client memory; with one bound it
        // would take them as offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        const char* base = reinterpret_cast<const char*>(vertices);
        GLsizei stride = sizeof(skel::Vertex);
        glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(skel::Vertex, x));
        glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(skel::Vertex, u));
        // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              base + offsetof(skel::Vertex, r));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
        if (m_counters) {
            m_counters->addDrawnBatches(1);
            // Counts indices, not distinct vertices: a quad with 4 vertices and 6 indices adds 6.
            m_counters->addDrawnVertices(unsigned(indexCount));
        }
    }

private:
    engine::Renderer* m_counters;
};
}  // namespace

void CCZqSpine::draw(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t flags) {
    if (!m_skeleton || m_currentTime < 0) return;
    // The link matrix is applied to the skeleton first and the transform passed in after it.
    engine::Mat4 transform = parentTransform * m_linkMatrix;
    bool clip = m_clippingRect.size.width > 0 && m_clippingRect.size.height > 0;
    float order = getGlobalZOrder();
    if (clip) {
        // The renderer gets pointers to commands, so both are members and outlive this call. The
        // three commands share one global order and depend on being added as on, skeleton, off.
        cczqMakeScissorRenderCommand(m_scissorOn, m_scissorOff, [this]() {
            return cczqConvertToWorldSpaceRect(getParent(), m_clippingRect);
        });
        m_scissorOn.init(order);
        renderer->addCommand(&m_scissorOn);
    }
    m_customCommand.init(order, transform, flags);
    // The transform is captured by value because the function runs later, when this call's locals
    // are gone.
    m_customCommand.func = [this, transform]() { drawSkeleton(transform); };
    renderer->addCommand(&m_customCommand);
    if (clip) {
        m_scissorOff.init(order);
        renderer->addCommand(&m_scissorOff);
    }
}

void CCZqSpine::drawSkeleton(const engine::Mat4& transform) {
    engine::GLProgram* program = getGLProgram();
    // Checked again, since the skeleton may have been replaced by null between draw and this
    // command.
    if (!m_skeleton || !program) return;
    program->use();
    // The sink gets transformed positions, so the program sees an identity model-view.
    program->setUniformsForBuiltins(engine::Mat4::IDENTITY);
    // The sink lives on the stack, so it serves this one draw call and must not be kept.
    GLSink sink(engine::Director::getInstance()->getRenderer());
    m_skeleton->draw(transform, sink);
}
