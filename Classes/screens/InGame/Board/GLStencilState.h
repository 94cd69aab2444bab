#pragma once
// The stencil state a model's planar-shadow pass changes: read before the pass and put back
// after it, so the passes drawn next see the state they set.
#include <GLES2/gl2.h>

struct GLStencilState {
    GLboolean test = GL_FALSE;
    GLint func = GL_ALWAYS, ref = 0, valueMask = -1, writeMask = -1, clear = 0;
    GLint fail = GL_KEEP, depthFail = GL_KEEP, pass = GL_KEEP;
    void read() {
        test = glIsEnabled(GL_STENCIL_TEST);
        glGetIntegerv(GL_STENCIL_FUNC, &func);
        glGetIntegerv(GL_STENCIL_REF, &ref);
        glGetIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
        glGetIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
        glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &clear);
        glGetIntegerv(GL_STENCIL_FAIL, &fail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &depthFail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &pass);
    }
    void write() const {
        glStencilFunc(static_cast<GLenum>(func), ref, static_cast<GLuint>(valueMask));
        glStencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(depthFail), static_cast<GLenum>(pass));
        glStencilMask(static_cast<GLuint>(writeMask));
        glClearStencil(clear);
        if (test)
            glEnable(GL_STENCIL_TEST);
        else
            glDisable(GL_STENCIL_TEST);
    }
};
