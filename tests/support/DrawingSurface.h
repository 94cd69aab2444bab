#pragma once
// The headless GL surface of every drawing test: one off-screen view of the host (a pbuffer
// on Mesa's surfaceless EGL platform) per test program, made on first use and kept current to
// the end, so the GL objects that caches hold stay valid from one test to the next. Each test
// draws into a frame of its own size at the surface's lower left, cleared to transparent
// black; with the director, a fresh director is bound to the view for the test and the
// engine's GL caches are emptied after it. Where EGL gives no context the test is skipped, or
// fails where GAME_TEST_REQUIRE_GL is set (the ci test preset sets it).
// At exit the surface's display is terminated, so the driver's threads end before the leak scan.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "host/EglView.h"

namespace testsupport {

inline uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// Close enough to a colour (software rasterisers round differently).
::testing::AssertionResult isColor(const uint8_t rgba[4], int r, int g, int b);

// Writes a captured frame as PNG to `png` (and a copy into the folder GAME_TEST_FRAME_DIR names,
// when set, which outlives the test's temporary folder); says where, for a failure message.
std::string writeFrame(const engine::Image& frame, const std::string& png);

// Pixel probes of a captured frame, at frame point (x, y) with y up from the bottom. On a miss
// the frame is written as PNG to `png` (a file of the test's temporary folder), which the
// failure names, so the frame can be looked at (writeFrame).
// The pixel there is close to the colour.
::testing::AssertionResult frameColorAt(const engine::Image& frame, int x, int y, int r, int g, int b,
                                        const std::string& png);
// A pixel close to the colour lies within `radius` frame pixels of the point (a square).
::testing::AssertionResult frameColorNear(const engine::Image& frame, int x, int y, int radius, int r, int g, int b,
                                          const std::string& png);

// Whether a missing GL context fails a test instead of skipping it: GAME_TEST_REQUIRE_GL is set
// and not "0".
bool contextRequired();

// Ends the calling test without a GL context: failed where one is required, else skipped.
#define GAME_SKIP_WITHOUT_GL(why)                                                      \
    do {                                                                              \
        if (::testsupport::contextRequired()) { FAIL() << "no EGL context: " << (why); } \
        GTEST_SKIP() << "no EGL context: " << (why);                                  \
    } while (0)

class DrawingSurface {
public:
    static constexpr int kSurfaceWidth = 320;
    static constexpr int kSurfaceHeight = 240;
    enum class Director { Unbound, Bound };

    DrawingSurface(int width, int height, Director director);
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Call from the test's SetUp; false without a GL context (the test skipped, or failed where
    // a context is required).
    bool setUp();
    // Call from the test's TearDown (harmless after a skipped setUp).
    void tearDown();

    host::EglView* view() const { return m_view; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The whole frame to transparent black, drawing into the surface itself.
    void clear() const;
    // RGBA of the frame pixel at (x, y), y up from the bottom, as rgba() packs it.
    uint32_t pixel(int x, int y) const;
    // The frame as a top-down picture.
    bool capture(engine::Image* out) const;
    // Runs the scene for one frame through the director and reads the frame back.
    bool drawFrame(engine::Scene* scene, engine::Image* out) const;
    // The pixel at frame point (x, y) of a captured picture, y up from the bottom.
    static void pixelAt(const engine::Image& image, int x, int y, uint8_t rgba[4]);

    // The program's surface, made current; null where EGL gives none.
    static host::EglView* shared();
    // Whether this machine gives a GL context at all. A test of code that makes its own
    // surface (the host) asks before it starts, and fails rather than skips when that code
    // cannot make one where this could. Makes the shared surface current when first asked.
    static bool available() { return shared() != nullptr; }
    // Leaves no context current until resume(), for code that must also work without one.
    static void suspend();
    static void resume();

private:
    int m_width;
    int m_height;
    Director m_director;
    host::EglView* m_view = nullptr;
};

// A test that only draws: the surface as its fixture.
class DrawingTest : public ::testing::Test {
protected:
    explicit DrawingTest(int width = DrawingSurface::kSurfaceWidth, int height = DrawingSurface::kSurfaceHeight,
                         DrawingSurface::Director director = DrawingSurface::Director::Bound)
        : m_surface(width, height, director) {}
    void SetUp() override { m_surface.setUp(); }
    void TearDown() override { m_surface.tearDown(); }

    DrawingSurface& surface() { return m_surface; }
    host::EglView* view() const { return m_surface.view(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    bool drawFrame(engine::Scene* scene, engine::Image* out) const { return m_surface.drawFrame(scene, out); }
    uint32_t pixel(int x, int y) const { return m_surface.pixel(x, y); }
    static void pixelAt(const engine::Image& image, int x, int y, uint8_t rgba[4]) {
        DrawingSurface::pixelAt(image, x, y, rgba);
    }

private:
    DrawingSurface m_surface;
};

}  // namespace testsupport
