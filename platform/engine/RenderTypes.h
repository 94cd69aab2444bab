#pragma once
// Vertex records and blend functions shared by the drawing nodes, plus the immediate draw
// helpers their render commands run. Vertices use client-side arrays (no buffers to manage).
#include <GLES2/gl2.h>

#include <cstdint>

#include "engine/Types.h"

namespace engine {

class GLProgram;
class Renderer;

struct BlendFunc {
    GLenum src;
    GLenum dst;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE;                  // one, zero
    static const BlendFunc ALPHA_PREMULTIPLIED;      // one, one minus source alpha
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // source alpha, one minus source alpha
    static const BlendFunc ADDITIVE;                 // source alpha, one
};

struct TexCoord {
    float u = 0, v = 0;
};

// Position, colour, texture coordinate: 24 bytes.
struct TexturedVertex3 {
    Vec3 vertices;
    Color4B colors;
    TexCoord texCoords;
};
static_assert(sizeof(TexturedVertex3) == 24, "vertex layout read by the shaders");

// Position, colour, texture coordinate in 2-D: 20 bytes.
struct TexturedVertex2 {
    Vec2 vertices;
    Color4B colors;
    TexCoord texCoords;
};
static_assert(sizeof(TexturedVertex2) == 20, "vertex layout read by the shaders");

// Four corners in the order bottom-left, bottom-right, top-left, top-right.
struct TexturedQuad {
    TexturedVertex3 bl, br, tl, tr;
};

namespace draw {

// Draws quads as triangles with the program (which gets its built-ins from modelView), the
// texture on unit 0 (0 for none) and the blend function; counts one draw call.
void texturedQuads(Renderer* counters, GLProgram* program, const Mat4& modelView, GLuint texture,
                   const BlendFunc& blend, const TexturedQuad* quads, int quadCount);
// Draws triangles of position-colour-texture vertices (2-D).
void triangles2D(Renderer* counters, GLProgram* program, const Mat4& modelView, GLuint texture,
                 const BlendFunc& blend, const TexturedVertex2* vertices, int vertexCount, GLenum mode = GL_TRIANGLES);

}  // namespace draw

// A premultiplied vertex colour from a displayed colour and opacity.
Color4B premultipliedColor(const Color3B& color, uint8_t opacity, bool premultiply);

}  // namespace engine
