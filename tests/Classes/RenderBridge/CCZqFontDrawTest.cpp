// Text nodes and the batched command drawn into real frames on the headless EGL surface:
// where the glyphs land against the measured box, the batched path against the immediate one,
// and the command's indexed draws. Skipped where EGL gives no context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqFontRender.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqGL.h"

namespace {

const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr int kWidth = 256, kHeight = 64;

class FontDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        // Programs and textures of a context another suite made would not draw in this one.
        engine::GLProgramCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        m_view = host::EglView::create("font-test", kWidth, kHeight);
        if (!m_view) GAME_SKIP_WITHOUT_GL(host::EglView::lastError());
        m_view->retain();
        m_view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
        director()->setLogicalWorldSize(engine::Size(kWidth, kHeight));
        director()->setOpenGLView(m_view);
        // As the game's start-up does; under the 3-D default, float rounding of the two paths'
        // different vertex magnitudes moves a few edge pixels.
        director()->setProjection(engine::Director::Projection::_2D);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        CCZqFontRender::s_bUseZqFontRender = false;
        if (!m_view) return;
        director()->setOpenGLView(nullptr);
        engine::Director::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::GLProgramCache::destroyInstance();
        engine::AutoreleasePool::current()->clear();
        m_view->release();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    void frame(engine::Image* image) {
        director()->mainLoop(1.0f / 60);
        EXPECT_TRUE(m_view->captureFrame(image));
    }
    // Red channel at (x, y), y up from the bottom.
    static int red(const engine::Image& image, int x, int y) {
        uint8_t p[4];
        image.getPixel(x, image.getHeight() - 1 - y, &p[0], &p[1], &p[2], &p[3]);
        return p[0];
    }
    static int maxDifference(const engine::Image& a, const engine::Image& b) {
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) worst = std::max(worst, std::abs(red(a, x, y) - red(b, x, y)));
        return worst;
    }
    CCZqFont* label(const char* text, float size) {
        CCZqFont* f = CCZqFont::fontWithFile(kDejaVu, size);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        f->setText(text);
        m_scene->addChild(f);
        return f;
    }

    host::EglView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
};

TEST_F(FontDrawTest, GlyphPixelsLieInsideTheMeasuredBox) {
    CCZqFont* f = label("HELLO", 32);  // capitals: no ink below the baseline
    ASSERT_NE(f, nullptr);
    f->setPosition(12, 10);
    const engine::Rect box = f->getTextBounding();
    engine::Image image;
    frame(&image);
    int inside = 0, outside = 0, minX = kWidth, maxX = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (red(image, x, y) < 40) continue;
            // One pixel of filtering around the box.
            const bool in = x >= 12 + box.origin.x - 1 && x <= 12 + box.getMaxX() + 1 &&
                            y >= 10 + box.origin.y - 1 && y <= 10 + box.getMaxY() + 1;
            (in ? inside : outside)++;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // The ink spans most of the measured width, so the scale is the measured one.
    EXPECT_GT(maxX - minX, box.size.width * 0.8f);
}

TEST_F(FontDrawTest, TheBatchedPathDrawsTheSamePixels) {
    struct Case {
        const char* what;
        bool shadow, layout;
    };
    for (const Case& c : {Case{"plain", false, false}, Case{"shadow in a centred box", true, true}}) {
        SCOPED_TRACE(c.what);
        m_scene->removeAllChildren();
        CCZqFont* f = label("Batch me 42", 20);
        ASSERT_NE(f, nullptr);
        f->setPosition(8, 4);
        f->setTextColor(engine::Color4B(255, 200, 100, 255));
        if (c.shadow) f->setShadow(engine::Color4B(90, 0, 0, 255), engine::Vec2(0.1f, 0.1f));
        if (c.layout)
            f->setLayoutContent(engine::Size(200, 50), CCZqFont::kTextAlignment_Center,
                                CCZqFont::kVertAlignment_Center, 1.0f);
        engine::Image immediate, batched, again;
        CCZqFontRender::s_bUseZqFontRender = false;
        frame(&immediate);
        CCZqFontRender::s_bUseZqFontRender = true;
        CZqGL::ClearFontDrawCallsVerts();
        frame(&batched);
        EXPECT_EQ(CZqGL::GetFontDrawCalls(), c.shadow ? 2u : 1u) << "drawn from the batched command";
        EXPECT_LE(maxDifference(immediate, batched), 2);
        // A second batched frame only re-queues what was built.
        frame(&again);
        EXPECT_FALSE(f->isDirtyZqFontRenderState());
        EXPECT_LE(maxDifference(batched, again), 0);
    }
}

TEST_F(FontDrawTest, NeighbouringLabelsOfOneColourAndPlaceShareADraw) {
    CCZqFont* first = label("Alpha 17", 14);
    CCZqFont* second = label("      Beta", 14);
    CCZqFont* other = label("Gamma 39", 14);
    ASSERT_TRUE(first && second && other);
    for (CCZqFont* f : {first, second}) {
        f->setPosition(4, 4);
        f->setTextColor(engine::Color4B(255, 200, 100, 255));
    }
    other->setPosition(140, 8);
    other->setTextColor(engine::Color4B(120, 255, 255, 255));
    engine::Image immediate, batched;
    CCZqFontRender::s_bUseZqFontRender = false;
    frame(&immediate);
    CCZqFontRender::s_bUseZqFontRender = true;
    CZqGL::ClearFontDrawCallsVerts();
    frame(&batched);
    // The first two follow one another in the queue with one page, colour and transform: one
    // draw; the third has its own colour and place.
    EXPECT_EQ(CZqGL::GetFontDrawCalls(), 2u);
    EXPECT_LE(maxDifference(immediate, batched), 2);
    // Without the third, the first two still make a single draw.
    other->setVisible(false);
    engine::Image pair;
    CZqGL::ClearFontDrawCallsVerts();
    frame(&pair);
    EXPECT_EQ(CZqGL::GetFontDrawCalls(), 1u);
}

TEST_F(FontDrawTest, TextDrawnOnlyByTheBatchedPathStillReachesTheFrame) {
    CCZqFontRender::s_bUseZqFontRender = true;
    // A face size and letters no other drawing used, so their glyph page is new to GL.
    CCZqFont* f = CCZqFont::fontWithFile(kDejaVu, 40, CCZqFont::kFontQuality_VeryHigh);
    ASSERT_NE(f, nullptr);
    f->setText("WXYZ");
    f->setPosition(10, 10);
    m_scene->addChild(f);
    engine::Image batched, immediate;
    frame(&batched);
    ASSERT_FALSE(f->getZqFontRenderCommand().getDrawnList().empty());
    EXPECT_NE(f->getZqFontRenderCommand().getDrawnList()[0]->key.texture, 0u);
    CCZqFontRender::s_bUseZqFontRender = false;
    frame(&immediate);
    EXPECT_LE(maxDifference(batched, immediate), 2);
}

TEST_F(FontDrawTest, EachBucketIsOneIndexedDrawAndTransparentOnesAreSkipped) {
    CCZqFontRender::CCZqFontRenderCommand c;
    auto quad = [&](unsigned texture) {
        c.FTGlyphRender_BindTexture(texture);
        c.FTGlyphRender_Begin(4);
        const float corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (const auto& p : corners) c.FTGlyphRender_Vertex3fTexCoord2f(p[0], p[1], 0, 0, 0);
        c.FTGlyphRender_End();
    };
    c.ZqFontRender_TextColor(1, 1, 1, 1);
    quad(101);
    quad(102);
    quad(101);
    c.ZqFontRender_TextColor(1, 1, 1, 0);
    quad(103);
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 3u);
    engine::Renderer* renderer = director()->getRenderer();
    CZqGL::ClearFontDrawCallsVerts();
    c.apply(renderer, 0, engine::Mat4(), 0);
    renderer->render();
    EXPECT_EQ(CZqGL::GetFontDrawCalls(), 2u);
    EXPECT_EQ(CZqGL::GetFontDrawVertices(), 12u);
}

}  // namespace
