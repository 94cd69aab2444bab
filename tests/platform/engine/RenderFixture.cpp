/*
 * Undoes what SetUp built and turns a scene into testable pixels: drawFrame makes the scene
 * current, steps the director once and captures the screen, pixelAt reads a point of that capture
 * and isColor compares it.
 */
#include "RenderFixture.h"

#include <cstdlib>

#include "engine/FontFreeType.h"
#include "engine/GLProgramCache.h"
#include "engine/TextureCache.h"

namespace rendertest {

void RenderFixture::TearDown() {
    // TearDown also runs after a skipped SetUp, where the view is null and nothing was built.
    if (!m_view) return;
    director()->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontFreeType::releaseAll();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    m_view->release();
    m_view = nullptr;
}

bool RenderFixture::drawFrame(engine::Scene* scene, engine::Image* out) {
    if (!director()->getRunningScene())
        director()->runWithScene(scene);
    else if (director()->getRunningScene() != scene)
        director()->replaceScene(scene);
    director()->mainLoop(1.0f / 60);
    return m_view->captureFrame(out);
}

void RenderFixture::pixelAt(const engine::Image& image, int x, int y, uint8_t rgba[4]) {
    // Image rows run downwards: at height 240, y = 0 reads row 239.
    image.getPixel(x, image.getHeight() - 1 - y, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
}

::testing::AssertionResult isColor(const uint8_t rgba[4], int r, int g, int b) {
    // Alpha is not compared; for an expected 255, 253 passes and 252 fails.
    if (std::abs(rgba[0] - r) <= 2 && std::abs(rgba[1] - g) <= 2 && std::abs(rgba[2] - b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(rgba[0]) << ", " << int(rgba[1]) << ", "
                                         << int(rgba[2]) << ") is not (" << r << ", " << g << ", " << b << ")";
}

}  // namespace rendertest
