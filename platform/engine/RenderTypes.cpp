/*
 * Holds the blend factor pairs, the tint calculation and two immediate draw helpers. Both helpers
 * go the same way: turn away empty input, set program, uniforms, blend and texture through
 * prepare(), point three attributes into the caller's vertex array, draw, then add to the counters
 * if a renderer was passed. GL reads the vertices during the draw call itself, so the caller's
 * array has to live only until the helper returns.
 */
#include "engine/RenderTypes.h"

#include <cstddef>
#include <vector>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = {GL_ONE, GL_ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE = {GL_SRC_ALPHA, GL_ONE};

// Channels scale by opacity / 255 in int arithmetic and round down: 200 at opacity 128 gives 25600
// / 255 = 100. Without premultiply the channels stay unscaled; alpha is the opacity either way.
Color4B premultipliedColor(const Color3B& color, uint8_t opacity, bool premultiply) {
    if (!premultiply) return Color4B(color, opacity);
    return Color4B(static_cast<uint8_t>(color.r * opacity / 255), static_cast<uint8_t>(color.g * opacity / 255),
                   static_cast<uint8_t>(color.b * opacity / 255), opacity);
}

namespace draw {
namespace {

// The program must be current before its uniforms are set, since GL writes uniforms to the program
// in use. A texture of 0 leaves the present binding as it is.
void prepare(GLProgram* program, const Mat4& modelView, GLuint texture, const BlendFunc& blend) {
    program->use();
    program->setUniformsForBuiltins(modelView);
    GL::blendFunc(blend.src, blend.dst);
    if (texture) GL::bindTexture2D(texture);
}

}  // namespace

void texturedQuads(Renderer* counters, GLProgram* program, const Mat4& modelView, GLuint texture,
                   const BlendFunc& blend, const TexturedQuad* quads, int quadCount) {
    if (!program || !quads || quadCount <= 0) return;
    prepare(program, modelView, texture, blend);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    const auto* base = reinterpret_cast<const unsigned char*>(quads);
    const GLsizei stride = sizeof(TexturedVertex3);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex3, vertices));
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(TexturedVertex3, colors));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex3, texCoords));
    // Two triangles per quad: (bl, br, tl) and (br, tr, tl).
    std::vector<GLushort> indices;
    indices.reserve(static_cast<std::size_t>(quadCount) * 6);
    // Indices are 16-bit, so one call draws at most 16383 quads: the last starts at vertex 65528
    // and ends at 65531.
    for (int i = 0; i < quadCount && i < 16383; ++i) {
        GLushort b = static_cast<GLushort>(i * 4);
        // Quad 1 has b = 4 and yields 4, 5, 6 and 5, 7, 6.
        GLushort idx[6] = {b, static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 2),
                           static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 3), static_cast<GLushort>(b + 2)};
        indices.insert(indices.end(), idx, idx + 6);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    if (counters) {
        counters->addDrawnBatches(1);
        // Counts indices, not distinct vertices: 10 quads add 60.
        counters->addDrawnVertices(static_cast<unsigned>(indices.size()));
    }
}

void triangles2D(Renderer* counters, GLProgram* program, const Mat4& modelView, GLuint texture,
                 const BlendFunc& blend, const TexturedVertex2* vertices, int vertexCount, GLenum mode) {
    if (!program || !vertices || vertexCount <= 0) return;
    prepare(program, modelView, texture, blend);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    const auto* base = reinterpret_cast<const unsigned char*>(vertices);
    const GLsizei stride = sizeof(TexturedVertex2);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex2, vertices));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(TexturedVertex2, colors));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex2, texCoords));
    // No index list here: under GL_TRIANGLES, corners shared by two triangles must be repeated in
    // the array.
    glDrawArrays(mode, 0, vertexCount);
    if (counters) {
        counters->addDrawnBatches(1);
        counters->addDrawnVertices(static_cast<unsigned>(vertexCount));
    }
}

}  // namespace draw
}  // namespace engine
