#pragma once
// A cache of the GL state the engine switches most: the program in use, textures bound per
// unit, the blend function, the enabled vertex attributes and the depth and cull switches.
// Everything that draws goes through here, so redundant GL calls are skipped and code that
// touched GL directly can hand the cache a fresh start (invalidateStateCache) or forget one
// unit's binding (invalidateBoundTexture) so that the next bind really happens.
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

void useProgram(GLuint program);
void deleteProgram(GLuint program);

void blendFunc(GLenum sfactor, GLenum dfactor);
// Re-applies the cached blend function (after foreign code changed it).
void blendResetToCache();
void getBlendFunc(GLenum* sfactor, GLenum* dfactor);

void activeTexture(GLenum unit);  // GL_TEXTURE0 + n
void bindTexture2D(GLuint texture);
void bindTexture2DN(GLuint unit, GLuint texture);
// Forgets the texture recorded on a unit, so the next bind reaches GL.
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
