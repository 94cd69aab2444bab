#pragma once
// The GL state the engine switches most: the program in use, textures bound per unit, the
// blend function, the enabled vertex attributes and the depth and cull switches. The engine's
// drawing goes through here and the render library is hooked onto it. Every call reaches GL
// (write-through): the render library also calls GL directly (programs, texture units,
// deletions), so skipping a call on a remembered value could draw with the wrong state. The
// records answer what the engine set last (getBlendFunc, getBoundTexture).
#include <GLES2/gl2.h>

#include <cstdint>

namespace engine {
namespace GL {

// Vertex attribute flags, one bit per attribute index of GLProgram.
enum : uint32_t {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

constexpr int MAX_TEXTURE_UNITS = 16;

// Forgets everything cached; call after a new context or foreign GL code.
void invalidateStateCache();
// Drops pending GL errors, so a following glGetError() speaks of the next call only.
void clearErrors();

void useProgram(GLuint program);
void deleteProgram(GLuint program);

void blendFunc(GLenum sfactor, GLenum dfactor);
// Re-applies the cached blend function (after foreign code changed it).
void blendResetToCache();
void getBlendFunc(GLenum* sfactor, GLenum* dfactor);

void activeTexture(GLenum unit);  // GL_TEXTURE0 + n
void bindTexture2D(GLuint texture);
void bindTexture2DN(GLuint unit, GLuint texture);
// Forgets the texture recorded on a unit (the next bind records it again).
void invalidateBoundTexture(GLuint unit);
GLuint getBoundTexture(GLuint unit);
void deleteTexture(GLuint texture);

// Enables the attributes whose bits are set and disables the others.
void enableVertexAttribs(uint32_t flags);

void setDepthTest(bool on);
void setDepthWrite(bool on);
void setCullFace(bool on);

}  // namespace GL
}  // namespace engine
