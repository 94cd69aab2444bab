/*
 * Renders off screen through EGL, using an OpenGL ES 2 context on a pbuffer surface instead of a
 * window. create() sets up display, config, surface and context in that order, since each needs
 * the ones before it, and leaves the context current. Drawing then goes through the apply
 * functions and swapBuffers(), and captureFrame() reads the pixels back. Whenever the current
 * context changes, the engine's GL state cache is invalidated, because its remembered values would
 * describe another context.
 */
#include "host/EglView.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/GLStateCache.h"
#include "engine/Log.h"

namespace host {
namespace {

// Shared by all views and not cleared by a success, so it is meaningful only right after a
// failure.
std::string s_lastError;

// Has to run before any clean-up: eglGetError reports on the most recent EGL call, so
// destroyContext() would replace the code worth logging.
void fail(const char* what) {
    s_lastError = std::string(what) + " (EGL error 0x" + [] {
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%x", static_cast<unsigned>(eglGetError()));
        return std::string(buf);
    }() + ")";
    engine::logError("EglView: %s", s_lastError.c_str());
}

}  // namespace

const std::string& EglView::lastError() { return s_lastError; }

// On failure the half-built view is released and null returned, with the reason in lastError(). On
// success the view is autoreleased, so a caller that keeps it must retain it.
EglView* EglView::create(const std::string& name, int width, int height) {
    auto* view = new EglView();
    if (!view->initContext(width, height)) {
        view->release();
        return nullptr;
    }
    view->setViewName(name);
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->autorelease();
    return view;
}

// Only the size of rect is used, with fractions cut off: 640.9 becomes 640. A zoom factor of zero
// or less is ignored.
EglView* EglView::createWithRect(const std::string& name, const engine::Rect& rect, float frameZoomFactor) {
    EglView* view = create(name, static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    if (view && frameZoomFactor > 0) view->setFrameZoomFactor(frameZoomFactor);
    return view;
}

EglView::~EglView() { destroyContext(); }

bool EglView::initContext(int width, int height) {
    if (width <= 0 || height <= 0) {
        s_lastError = "invalid surface size";
        engine::logError("EglView: %s %dx%d", s_lastError.c_str(), width, height);
        return false;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        fail("eglGetPlatformDisplayEXT is missing");
        return false;
    }
    m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (m_display == EGL_NO_DISPLAY) {
        fail("no surfaceless EGL display");
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(m_display, &major, &minor)) {
        fail("eglInitialize failed");
        // An uninitialised display has nothing to undo, and clearing it makes destroyContext()
        // return at once.
        m_display = EGL_NO_DISPLAY;
        return false;
    }
    ContextAttrs attrs = getGLContextAttrs();
    // The colour, depth and stencil sizes are minimums, so the chosen config may have more bits
    // than asked.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,   EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE,       attrs.red,       EGL_GREEN_SIZE,      attrs.green,
                                    EGL_BLUE_SIZE,      attrs.blue,      EGL_ALPHA_SIZE,      attrs.alpha,
                                    EGL_DEPTH_SIZE,     attrs.depth,     EGL_STENCIL_SIZE,    attrs.stencil,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match at all, which is why count is tested too.
    if (!eglChooseConfig(m_display, configAttribs, &config, 1, &count) || count < 1) {
        fail("no EGL config with the asked colour, depth and stencil sizes");
        destroyContext();
        return false;
    }
    // eglCreateContext makes a context for the currently bound API, so this has to come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fail("eglBindAPI(GLES) failed");
        destroyContext();
        return false;
    }
    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(m_display, config, surfaceAttribs);
    if (m_surface == EGL_NO_SURFACE) {
        fail("eglCreatePbufferSurface failed");
        destroyContext();
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttribs);
    if (m_context == EGL_NO_CONTEXT) {
        fail("eglCreateContext(ES 2) failed");
        destroyContext();
        return false;
    }
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
        fail("eglMakeCurrent failed");
        destroyContext();
        return false;
    }
    engine::GL::invalidateStateCache();
    glViewport(0, 0, width, height);
    return true;
}

// Needed before drawing when another view's context may be current; false means there is no
// context or EGL refused the switch.
bool EglView::makeCurrent() {
    if (m_context == EGL_NO_CONTEXT) return false;
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) return false;
    engine::GL::invalidateStateCache();
    return true;
}

void EglView::destroyContext() {
    // Makes a second call harmless, as when a failed initContext() is followed by the destructor.
    if (m_display == EGL_NO_DISPLAY) return;
    // Unbinding comes first, because EGL defers destroying a context or surface that is still
    // current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
    if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
    // The display stays initialised for the process: terminating unloads the driver, and a
    // later view (tests make many) would pay for loading it again.
    eglReleaseThread();
    m_context = EGL_NO_CONTEXT;
    m_surface = EGL_NO_SURFACE;
    m_display = EGL_NO_DISPLAY;
    engine::GL::invalidateStateCache();
}

// Only records the request; the context lives until the view is destroyed.
void EglView::end() { m_ended = true; }

void EglView::swapBuffers() {
    if (m_display == EGL_NO_DISPLAY) return;
    // A pbuffer has no front buffer; finishing keeps readbacks and timings honest.
    glFinish();
    eglSwapBuffers(m_display, m_surface);
}

void EglView::applyViewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
// glScissor rejects negative sizes and would keep the previous box. Clamping to 0 gives an empty
// box that clips everything.
void EglView::applyScissor(int x, int y, int w, int h) { glScissor(x, y, w < 0 ? 0 : w, h < 0 ? 0 : h); }
void EglView::applyScissorEnabled(bool enabled) {
    if (enabled)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

// Reads whichever framebuffer is bound in the current context, so this view must be current and
// the frame already drawn.
bool EglView::captureFrame(engine::Image* out) const {
    if (!out || m_context == EGL_NO_CONTEXT) return false;
    int w = static_cast<int>(m_frameSize.width), h = static_cast<int>(m_frameSize.height);
    if (w <= 0 || h <= 0) return false;
    std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> pixels(rowBytes * h);
    // Errors left by earlier calls would otherwise be taken for a failure of glReadPixels below.
    engine::GL::clearErrors();
    // Rows must be tightly packed to match rowBytes: with an alignment of 8, a row 3 pixels wide
    // would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        engine::logError("EglView: glReadPixels failed");
        return false;
    }
    // GL rows run bottom-up; pictures top-down.
    std::vector<unsigned char> flipped(pixels.size());
    // With h = 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.data() + (h - 1 - y) * rowBytes, rowBytes, flipped.data() + y * rowBytes);
    return out->initWithRawData(flipped.data(), flipped.size(), w, h, 4, false);
}

bool EglView::captureFrameToFile(const std::string& path) const {
    engine::Image image;
    if (!captureFrame(&image)) return false;
    return image.saveToFile(path, true);
}

}  // namespace host
