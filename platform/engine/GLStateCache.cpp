/*
 * Passes GL state changes on to the driver and records the program, blend factors and texture
 * bindings. The record does not suppress calls: a repeated value still reaches GL. Code that
 * changes GL directly leaves the record out of date until it is invalidated or set again. Depth
 * and cull switches are not recorded.
 */
#include "engine/GLStateCache.h"

namespace engine {
namespace GL {
namespace {

// Attributes switched on every call; the programs use at most four.
constexpr GLuint kTrackedAttribs = 8;

struct State {
    GLuint program = 0;
    GLenum blendSrc = GL_ONE;
    GLenum blendDst = GL_ZERO;
    bool blendKnown = false;
    GLenum activeUnit = 0;  // 0 = unknown
    GLuint bound[MAX_TEXTURE_UNITS] = {};
    bool boundKnown[MAX_TEXTURE_UNITS] = {};
    uint32_t attribs = 0;
    bool attribsKnown = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

// Makes no GL call. The recorded blend factors fall back to (GL_ONE, GL_ZERO), so call
// blendResetToCache first if the present ones are to be restored.
void invalidateStateCache() { state() = State(); }

void clearErrors() {
    // Bounded: a lost context can keep answering errors.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

void useProgram(GLuint program) {
    state().program = program;
    glUseProgram(program);
}

void deleteProgram(GLuint program) {
    State& s = state();
    // GL may hand the number out again, so it must not stay recorded.
    if (program == s.program) s.program = 0;
    glDeleteProgram(program);
}

void blendFunc(GLenum sfactor, GLenum dfactor) {
    State& s = state();
    s.blendSrc = sfactor;
    s.blendDst = dfactor;
    s.blendKnown = true;
    // Blending stays on, even for (one, zero): code that sets only the factors (the render
    // library's text) must get what it asks for.
    glEnable(GL_BLEND);
    glBlendFunc(sfactor, dfactor);
}

void blendResetToCache() {
    State& s = state();
    s.blendKnown = false;
    blendFunc(s.blendSrc, s.blendDst);
}

void getBlendFunc(GLenum* sfactor, GLenum* dfactor) {
    const State& s = state();
    if (sfactor) *sfactor = s.blendSrc;
    if (dfactor) *dfactor = s.blendDst;
}

void activeTexture(GLenum unit) {
    state().activeUnit = unit;
    glActiveTexture(unit);
}

void bindTexture2D(GLuint texture) { bindTexture2DN(0, texture); }

void bindTexture2DN(GLuint unit, GLuint texture) {
    if (unit >= MAX_TEXTURE_UNITS) return;
    State& s = state();
    s.bound[unit] = texture;
    s.boundKnown[unit] = true;
    // The unit has to be selected before the bind, and it stays selected: after unit 1, a direct
    // glBindTexture also lands on GL_TEXTURE1.
    activeTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void invalidateBoundTexture(GLuint unit) {
    if (unit >= MAX_TEXTURE_UNITS) return;
    state().boundKnown[unit] = false;
}

// 0 can mean unknown, out of range or no texture bound; callers cannot tell these apart.
GLuint getBoundTexture(GLuint unit) {
    if (unit >= MAX_TEXTURE_UNITS || !state().boundKnown[unit]) return 0;
    return state().bound[unit];
}

void deleteTexture(GLuint texture) {
    if (texture == 0) return;
    State& s = state();
    for (int i = 0; i < MAX_TEXTURE_UNITS; ++i) {
        if (s.bound[i] == texture) {
            s.bound[i] = 0;
            s.boundKnown[i] = false;
        }
    }
    glDeleteTextures(1, &texture);
}

// Bit i stands for attribute i: flags 7 enables 0 to 2 and disables 3 to 7, so a normal array left
// on by an earlier draw is switched off.
void enableVertexAttribs(uint32_t flags) {
    State& s = state();
    for (GLuint i = 0; i < kTrackedAttribs; ++i) {
        if (flags & (1u << i))
            glEnableVertexAttribArray(i);
        else
            glDisableVertexAttribArray(i);
    }
    s.attribs = flags;
    s.attribsKnown = true;
}

void setDepthTest(bool on) {
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

// Also governs glClear: with writes off, clearing the depth buffer has no effect.
void setDepthWrite(bool on) { glDepthMask(on ? GL_TRUE : GL_FALSE); }

void setCullFace(bool on) {
    if (on)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

}  // namespace GL
}  // namespace engine
