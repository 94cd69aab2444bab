#pragma once
// The engine's drawing surface on Linux: an OpenGL ES 2 context on an off-screen pbuffer of
// Mesa's surfaceless EGL platform, so frames are drawn on machines without a display and read
// back as pictures. The colour, depth and stencil sizes come from GLView::getGLContextAttrs().
#include <EGL/egl.h>

#include <string>

#include "engine/GLView.h"
#include "engine/Image.h"

namespace host {

class EglView : public engine::GLView {
public:
    // Makes the context current; null (with a log line) when EGL cannot give one.
    static EglView* create(const std::string& name, int width = 800, int height = 480);
    // The form an application uses when the host made no view: the rect's size is the
    // surface's, the zoom scales window pixels to frame points.
    static EglView* createWithRect(const std::string& name, const engine::Rect& rect, float frameZoomFactor = 1.0f);
    ~EglView() override;

    void end() override;
    // Makes this view's context current again (after another view took it); false without one.
    bool makeCurrent();
    bool isOpenGLReady() override { return m_context != EGL_NO_CONTEXT; }
    void swapBuffers() override;
    void setIMEKeyboardState(bool open) override { m_keyboardOpen = open; }
    bool isIMEKeyboardOpen() const { return m_keyboardOpen; }
    // True once end() was called; the host's loop stops on it.
    bool isEnded() const { return m_ended; }

    // The current frame buffer as a top-down RGBA picture of the frame size.
    bool captureFrame(engine::Image* out) const;
    bool captureFrameToFile(const std::string& path) const;

    // Why the last create() failed, for tests that must skip.
    static const std::string& lastError();

protected:
    EglView() = default;
    void applyViewport(int x, int y, int w, int h) override;
    void applyScissor(int x, int y, int w, int h) override;
    void applyScissorEnabled(bool enabled) override;

private:
    bool initContext(int width, int height);
    void destroyContext();

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    bool m_keyboardOpen = false;
    bool m_ended = false;
};

}  // namespace host
