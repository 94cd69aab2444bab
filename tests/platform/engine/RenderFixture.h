#pragma once
// A GL surface and a fresh director for each test; tests skip when EGL gives no context.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "host/EglView.h"

namespace rendertest {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_view = host::EglView::create("render-test", kWidth, kHeight);
        if (!m_view) GTEST_SKIP() << "no EGL context: " << host::EglView::lastError();
        m_view->retain();
        m_view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
        director()->setLogicalWorldSize(engine::Size(kWidth, kHeight));
        director()->setOpenGLView(m_view);
    }
    void TearDown() override;

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Runs the scene for one frame and reads the screen back (top-down rows).
    bool drawFrame(engine::Scene* scene, engine::Image* out);
    // The pixel at design point (x, y), y up from the bottom.
    static void pixelAt(const engine::Image& image, int x, int y, uint8_t rgba[4]);

    host::EglView* m_view = nullptr;
};

// Close enough to a colour (software rasterisers round differently).
::testing::AssertionResult isColor(const uint8_t rgba[4], int r, int g, int b);

}  // namespace rendertest
