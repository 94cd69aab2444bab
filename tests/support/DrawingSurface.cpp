/*
 * Lends one EGL surface, shared by the whole program, to one drawing test after another. setUp
 * fetches it through shared(), which builds it on first use and makes its context current again if
 * a test left another one bound. It then resets the view, sizes it to the test and clears it, and
 * tearDown drops the engine state tied to that test. The frame probes work on a captured image and
 * write it to disk only when they miss. Suspended state and the shared handles live in file
 * globals, so calls are expected from one thread.
 */
#include "support/DrawingSurface.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FontFreeType.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/TextureCache.h"

namespace testsupport {

namespace {

struct Suspended {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface draw = EGL_NO_SURFACE;
    EGLSurface read = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};
// A context of EGL_NO_CONTEXT means nothing is parked; suspend() and resume() both decide by that
// field alone.
Suspended g_suspended;

// Each channel may differ by 2 either way and alpha is ignored: for a wanted 128, 126 to 130 pass
// and 131 does not.
bool nearColor(const uint8_t rgba[4], int r, int g, int b) {
    return std::abs(rgba[0] - r) <= 2 && std::abs(rgba[1] - g) <= 2 && std::abs(rgba[2] - b) <= 2;
}

// The macro's FAIL and GTEST_SKIP return from the enclosing function without a value, which setUp,
// returning bool, cannot do. They end only this helper, so its caller must still return false
// itself.
void skipWithoutContext() { GAME_SKIP_WITHOUT_GL(host::EglView::lastError()); }

EGLDisplay g_sharedDisplay = EGL_NO_DISPLAY;
EGLContext g_sharedContext = EGL_NO_CONTEXT;

// Terminating unloads the driver; its data would then no longer hold the driver's live blocks,
// and the exit-time leak scan would report them as lost. Every library loaded now stays.
void keepLoadedLibraries() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program is listed with an empty name and is passed over. Paths are copied
            // out first, so that dlopen runs only after the walk over the loaded objects has
            // ended.
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            // Zero continues the walk; any other value would end it at this library.
            return 0;
        },
        &paths);
    // RTLD_NOLOAD brings in nothing new and only finds what is already loaded, while RTLD_NODELETE
    // keeps it mapped even after the driver's own handles are closed.
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The software rasteriser keeps a pool of worker threads for as long as the display lives. The
// exit-time leak scan stops every thread, and that can crash while theirs are still running, so
// the display is terminated (ending them) before the scan.
void closeSharedDisplay() {
    if (g_sharedDisplay == EGL_NO_DISPLAY) return;
    keepLoadedLibraries();
    // EGL defers destroying a context that is still current, so it is unbound before the display
    // is terminated.
    eglMakeCurrent(g_sharedDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(g_sharedDisplay);
    eglReleaseThread();
    g_sharedDisplay = EGL_NO_DISPLAY;
}

}  // namespace

bool contextRequired() {
    const char* required = std::getenv("GAME_TEST_REQUIRE_GL");
    // Unset, empty and "0" mean not required; any other text counts as set, even "false".
    return required && *required && std::strcmp(required, "0") != 0;
}

::testing::AssertionResult isColor(const uint8_t rgba[4], int r, int g, int b) {
    if (nearColor(rgba, r, g, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(rgba[0]) << ", " << int(rgba[1]) << ", "
                                         << int(rgba[2]) << ") is not (" << r << ", " << g << ", " << b << ")";
}

namespace {

bool inFrame(const engine::Image& frame, int x, int y) {
    return x >= 0 && y >= 0 && x < frame.getWidth() && y < frame.getHeight();
}

::testing::AssertionResult missed(const engine::Image& frame, const std::string& png, ::testing::AssertionResult failure) {
    return failure << "; " << writeFrame(frame, png);
}

}  // namespace

std::string writeFrame(const engine::Image& frame, const std::string& png) {
    // A failed write only changes the returned text, so the pixel mismatch remains the failure
    // being reported.
    if (!frame.getData() || !frame.saveToFile(png)) return "the frame could not be written to " + png;
    std::string where = "the frame is in " + png;
    // The temporary folder goes with the test: GAME_TEST_FRAME_DIR names a folder that keeps a copy.
    const char* keep = std::getenv("GAME_TEST_FRAME_DIR");
    if (keep && *keep) {
        // Keeps the bare file name: "/tmp/t1/shot.png" gives "shot.png". Without a slash, npos + 1
        // wraps to 0 and the whole name is used.
        const std::string copy = std::string(keep) + "/" + png.substr(png.find_last_of('/') + 1);
        if (frame.saveToFile(copy)) where += " and " + copy;
    }
    return where;
}

::testing::AssertionResult frameColorAt(const engine::Image& frame, int x, int y, int r, int g, int b,
                                        const std::string& png) {
    // pixelAt does no range check of its own, so the point is tested before the read.
    if (!inFrame(frame, x, y))
        return missed(frame, png, ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the "
                                                                 << frame.getWidth() << " x " << frame.getHeight()
                                                                 << " frame");
    uint8_t rgba[4];
    DrawingSurface::pixelAt(frame, x, y, rgba);
    if (nearColor(rgba, r, g, b)) return ::testing::AssertionSuccess();
    return missed(frame, png, ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(rgba[0])
                                                             << ", " << int(rgba[1]) << ", " << int(rgba[2])
                                                             << "), not (" << r << ", " << g << ", " << b << ")");
}

::testing::AssertionResult frameColorNear(const engine::Image& frame, int x, int y, int radius, int r, int g, int b,
                                          const std::string& png) {
    // Radius 0 probes one pixel and radius 2 a 5 x 5 square; the parts of the square beyond the
    // frame's edge are skipped.
    for (int py = y - radius; py <= y + radius; ++py)
        for (int px = x - radius; px <= x + radius; ++px) {
            if (!inFrame(frame, px, py)) continue;
            uint8_t rgba[4];
            DrawingSurface::pixelAt(frame, px, py, rgba);
            if (nearColor(rgba, r, g, b)) return ::testing::AssertionSuccess();
        }
    return missed(frame, png, ::testing::AssertionFailure() << "no pixel of (" << r << ", " << g << ", " << b
                                                             << ") within " << radius << " of (" << x << ", " << y
                                                             << ")");
}

host::EglView* DrawingSurface::shared() {
    // The initialiser runs once, so a failed creation is remembered as null and not tried again.
    static host::EglView* view = [] {
        host::EglView* made = host::EglView::create("drawing-tests", kSurfaceWidth, kSurfaceHeight);
        if (!made) return made;
        made->retain();  // kept for the program: caches hold its GL objects
        g_sharedDisplay = eglGetCurrentDisplay();
        g_sharedContext = eglGetCurrentContext();
        std::atexit(closeSharedDisplay);
        return made;
    }();
    // Comes before the context comparison, so that a suspend() left open by an earlier test is
    // ended first.
    resume();
    // A test that made a view of its own left its context current, and the engine's caches may
    // hold that context's programs and textures: the shared context comes back with empty caches.
    if (view && eglGetCurrentContext() != g_sharedContext) {
        view->makeCurrent();
        engine::TextureCache::destroyInstance();
        engine::GLProgramCache::destroyInstance();
        engine::GL::invalidateStateCache();
    }
    return view;
}

void DrawingSurface::suspend() {
    // A second suspend() must not overwrite the parked context with the empty state the first one
    // left.
    if (g_suspended.context != EGL_NO_CONTEXT) return;
    g_suspended = {eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), eglGetCurrentSurface(EGL_READ),
                   eglGetCurrentContext()};
    if (g_suspended.context == EGL_NO_CONTEXT) return;
    eglMakeCurrent(g_suspended.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    engine::GL::invalidateStateCache();
}

void DrawingSurface::resume() {
    if (g_suspended.context == EGL_NO_CONTEXT) return;
    eglMakeCurrent(g_suspended.display, g_suspended.draw, g_suspended.read, g_suspended.context);
    g_suspended = Suspended();
    engine::GL::invalidateStateCache();
}

DrawingSurface::DrawingSurface(int width, int height, Director director)
    : m_width(width), m_height(height), m_director(director) {}

bool DrawingSurface::setUp() {
    m_view = shared();
    if (!m_view) {
        skipWithoutContext();
        return false;
    }
    // Exactly 320 x 240 still fits. Clearing m_view on failure turns the later tearDown into a
    // no-op.
    if (m_width > kSurfaceWidth || m_height > kSurfaceHeight) {
        ADD_FAILURE() << "a frame of " << m_width << " x " << m_height << " does not fit the surface";
        m_view = nullptr;
        return false;
    }
    engine::GL::invalidateStateCache();
    // What an earlier test left on the shared view goes back to how a new view starts.
    m_view->setFrameZoomFactor(1);
    m_view->setMaxAspectRatio(0);
    m_view->setIMEKeyboardState(false);
    m_view->enableScissor(false);
    m_view->setFrameSize(static_cast<float>(m_width), static_cast<float>(m_height));
    // The design size equals the frame size, so one design unit covers one pixel.
    m_view->setDesignResolutionSize(static_cast<float>(m_width), static_cast<float>(m_height),
                                    engine::ResolutionPolicy::EXACT_FIT);
    glViewport(0, 0, m_width, m_height);
    clear();
    if (m_director == Director::Bound) {
        engine::Director* director = engine::Director::getInstance();
        director->setLogicalWorldSize(engine::Size(static_cast<float>(m_width), static_cast<float>(m_height)));
        director->setOpenGLView(m_view);
    }
    return true;
}

void DrawingSurface::tearDown() {
    if (!m_view) return;
    if (m_director == Director::Bound) {
        engine::Director::getInstance()->setOpenGLView(nullptr);
        engine::Director::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FontFreeType::releaseAll();
        engine::GLProgramCache::destroyInstance();
        // Drained after the director and caches are gone, so objects they autoreleased on the way
        // out do not linger into the next test.
        engine::AutoreleasePool::current()->clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    engine::GL::invalidateStateCache();
    m_view = nullptr;
}

void DrawingSurface::clear() const {
    // glClear acts on the bound framebuffer and obeys the scissor box, so both are reset first.
    // The viewport does not limit it: the whole surface is cleared, not just this test's frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, m_width, m_height);
}

uint32_t DrawingSurface::pixel(int x, int y) const {
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    uint32_t v;
    // The bytes keep their memory order, so on a little-endian machine red 0x11, green 0x22, blue
    // 0x33, alpha 0x44 read as 0x44332211, matching rgba().
    std::memcpy(&v, p, 4);
    return v;
}

bool DrawingSurface::capture(engine::Image* out) const { return m_view && m_view->captureFrame(out); }

bool DrawingSurface::drawFrame(engine::Scene* scene, engine::Image* out) const {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRunningScene())
        director->runWithScene(scene);
    else if (director->getRunningScene() != scene)
        director->replaceScene(scene);
    // A fixed step of a sixtieth of a second, passed in instead of being measured.
    director->mainLoop(1.0f / 60);
    return capture(out);
}

void DrawingSurface::pixelAt(const engine::Image& image, int x, int y, uint8_t rgba[4]) {
    // Image rows run from the top down: in a frame 240 high, y 0 reads row 239 and y 239 reads row
    // 0.
    image.getPixel(x, image.getHeight() - 1 - y, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
}

}  // namespace testsupport
