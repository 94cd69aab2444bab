// Sprite and skeletal nodes drawn into real frames on the headless drawing surface; skipped
// where EGL gives no context.
#include "NodesFixture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqSpine.h"
#include "ui/CCZqTestNode.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/TextureCache.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqXSprAni.h"

using namespace nodestest;

namespace {

// Draws nodes into a 128 × 128 frame and judges the result by reading its pixels. The fixture sets
// up the drawing surface and a running scene; a test adds nodes, calls frame() for one turn of the
// director's loop and a capture, then looks for red, the colour of the test sheet. Other checks
// read the state that a draw leaves behind in the sprite library and the director. Node
// coordinates are used directly as frame pixels, y counted from the bottom.
constexpr int kSize = 128;

// The frame pixels of the red sheet: the smallest box that holds them, y up from the bottom.
struct Box {
    // The box starts inside out, so the first pixel added sets all four sides. With no pixel
    // added, x1 and y1 stay at -1.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    void add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

class SpriteDrawTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        // Without a surface no scene is made and m_scene stays null.
        if (HasFatalFailure() || !m_surface.setUp()) return;
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        // A loop turn with no time passing lets the scene take its place before a test adds nodes.
        director()->mainLoop(0);
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp: the surface first, then the fixture beneath it.
        m_surface.tearDown();
        NodesTest::TearDown();
    }
    bool frame(engine::Image* out) {
        director()->mainLoop(1.0f / 60);
        return m_surface.capture(out);
    }
    static void pixel(const engine::Image& image, int x, int y, uint8_t rgba[4]) {
        testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
    }
    // How far a point lies inside a convex quad (negative: outside), in frame pixels.
    static float insideBy(const engine::Vec2 (&quad)[4], float x, float y) {
        float area = 0;
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2& a = quad[i];
            const engine::Vec2& b = quad[(i + 1) % 4];
            // The sum is twice the signed area. Only its sign is used: positive when the corners
            // run counter-clockwise, so that quads of either direction can be measured.
            area += a.x * b.y - b.x * a.y;
        }
        float depth = 1e9f;
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2& a = quad[i];
            const engine::Vec2& b = quad[(i + 1) % 4];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // An edge without length has no direction and would divide by zero below.
            if (length <= 0) continue;
            // The cross product over the edge's length is the point's distance from that edge's
            // line, positive on the left. The smallest over all edges is the depth: for a square
            // from 30 to 46, the point (32, 38) gives 2 and (29, 38) gives -1.
            const float side = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length;
            depth = std::min(depth, area >= 0 ? side : -side);
        }
        return depth;
    }
    static bool redAt(const engine::Image& image, int x, int y) {
        uint8_t p[4];
        pixel(image, x, y, p);
        return p[0] > 200 && p[1] < 50 && p[2] < 50;
    }
    static Box redBox(const engine::Image& image) {
        Box box;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (redAt(image, x, y)) box.add(x, y);
        return box;
    }

    testsupport::DrawingSurface m_surface{kSize, kSize, testsupport::DrawingSurface::Director::Bound};
    engine::Scene* m_scene = nullptr;
};

TEST_F(SpriteDrawTest, ASheetDrawsAtTheNodesPositionWithTheNativeOffset) {
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);  // red 16 × 16
    ASSERT_NE(s, nullptr);
    s->setPosition(20, 20);
    s->setNativeOffset(engine::Vec2(10, 0));
    m_scene->addChild(s);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    uint8_t p[4];
    // With the offset the sheet covers x 30 to 45 and y 20 to 35. Without it, the pixel at x 25
    // checked below would be red too.
    pixel(image, 35, 27, p);
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[2], 50);
    pixel(image, 25, 27, p);  // left of the offset: nothing
    EXPECT_LT(p[0], 50);
}

TEST_F(SpriteDrawTest, WhatADrawSwapsIntoTheLibraryIsPutBack) {
    Recorder rec;
    CCZqSprite* s = CCZqSprite::spriteMultiSceneWithFile(nodes().c_str(), "main");
    ASSERT_NE(s, nullptr);
    // The node gets a cell callback, a track scope, an overlay colour and override tables, so that
    // its draw has something to put into the library and take out again.
    s->drawingCellTarget(&rec, &Recorder::onCell);
    s->setMultiSceneDrawingTrackScope(0, 3);
    s->setOverlayColor(ZqColorB(10, 20, 30, 255));
    s->aniGetOverrideTrackInfo(1);  // makes the node's override tables
    s->getOverrideLayerInfo(0, 0);
    m_scene->addChild(s);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    // Proves that the callback was in place during the draw; otherwise finding none afterwards
    // would mean nothing.
    EXPECT_GT(rec.cells, 0);
    ZqXSprAni* ani = s->getXSprAni();
    EXPECT_EQ(ani->GetOverrideLayerTable(), nullptr);
    EXPECT_EQ(ani->GetOverrideTrackTable(), nullptr);
    EXPECT_TRUE(ani->GetOverlayColor().IsWhite());
    // Started at 0 so that the -1 expected below can only come from the call.
    int16_t first = 0, last = 0;
    ZqXSprAni::GetDrawingTrackScope(&first, &last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    XDrawingCellCallback cell = nullptr;
    void* data = nullptr;
    ZqXSprAni::GetDrawingCellCallback(&cell, &data);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(s->getSprite()->GetZqTextureListener(), nullptr);
}

TEST_F(SpriteDrawTest, SkeletalAndTestNodesDrawIntoAFrame) {
    CCZqSpine* spine = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect(0, 0, 64, 64), 0, true, true, {});
    ASSERT_NE(spine, nullptr);
    spine->setPosition(64, 64);
    m_scene->addChild(spine);
    m_scene->addChild(CCZqTestNode::create());
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_GE(director()->getRenderer()->getDrawnBatches(), 2u);
    EXPECT_FALSE(director()->isScissorEnabled());  // the clip pair switched it off again
}

TEST_F(SpriteDrawTest, ATurnedSpriteDrawsUnderItsViewProjection) {
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);  // red 16 x 16
    ASSERT_NE(s, nullptr);
    s->setPosition(30, 30);
    m_scene->addChild(s);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    const Box plain = redBox(image);
    // Sixteen pixels from 30 end at 45. This also fixes the node's position as the square's lower
    // left corner, which the corner list below relies on.
    EXPECT_EQ(plain.x0, 30);
    EXPECT_EQ(plain.y0, 30);
    EXPECT_EQ(plain.x1, 45);
    EXPECT_EQ(plain.y1, 45);
    // Turned about the upright axis (narrowed in perspective) and about the view axis (tilted).
    const struct {
        short x, y, z;
    } turns[] = {{0, 10, 0}, {0, 0, 30}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.x << "," << turn.y << "," << turn.z);
        s->setRotate(turn.x, turn.y, turn.z, 60);
        ASSERT_TRUE(frame(&image));
        // Where the turn puts the plain square's corners: the node's view-projection after its
        // own transform, through the director's projection onto the frame.
        const engine::Mat4 toClip = director()->getMatrix(engine::MatrixStackType::MATRIX_STACK_PROJECTION) *
                                    s->multipleParentTransform(s->getModelViewTransform());
        engine::Vec2 quad[4];
        const int corners[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
        for (int i = 0; i < 4; ++i) {
            const engine::Vec4 c =
                toClip.transformVector(engine::Vec4(float(corners[i][0]), float(corners[i][1]), 0, 1));
            // The division below needs a positive w; a corner behind the eye would land mirrored.
            ASSERT_GT(c.w, 0.0f);
            // Clip coordinates from -1 to 1 become pixels from 0 to 128, so 0 lands at 64.
            quad[i] = engine::Vec2((c.x / c.w + 1) * 0.5f * kSize, (c.y / c.w + 1) * 0.5f * kSize);
        }
        // Every pixel well inside that quad is red, every pixel well outside it is not.
        int inside = 0, wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Half a pixel is added because a pixel is judged at its centre.
                const float depth = insideBy(quad, x + 0.5f, y + 0.5f);
                if (std::fabs(depth) < 0.75f) continue;  // on an edge: the rasteriser decides
                if (redAt(image, x, y) != (depth > 0)) ++wrong;
                inside += depth > 0;
            }
        EXPECT_EQ(wrong, 0);
        // Guards the check above, which would also pass if the quad had shrunk to nothing and no
        // red was drawn.
        EXPECT_GT(inside, 16) << "the turned square still covers pixels";
    }
    // A depth of 1 shows that the draws took back each matrix they pushed.
    EXPECT_EQ(director()->getMatrixStackDepth(engine::MatrixStackType::MATRIX_STACK_MODELVIEW), 1u);
}

TEST_F(SpriteDrawTest, ACaptureDrawsTheNodeIntoATextureOfItsSize) {
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);
    s->setContentSize(engine::Size(16, 16));
    s->setPosition(50, 60);
    s->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With zeros passed, the capture takes its size from the node's content size. The node stands
    // at (50, 60), outside a 16 × 16 texture, so it must be drawn at the texture's origin and its
    // place and anchor given back afterwards.
    engine::RenderTexture* capture = cczqCreateCaptureImage(s, 0, 0, 0, 0);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getPixelsWide(), 16);
    EXPECT_EQ(capture->getPixelsHigh(), 16);
    EXPECT_EQ(s->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    engine::Image* picture = capture->newImage();
    ASSERT_NE(picture, nullptr);
    uint8_t p[4];
    picture->getPixel(8, 8, &p[0], &p[1], &p[2], &p[3]);
    EXPECT_GT(p[0], 200);
    EXPECT_EQ(cczqCreateCaptureImage(nullptr, 0, 0, 0, 0), nullptr);
    EXPECT_NE(cczqCreateCaptureImageFromScreen(m_scene), nullptr);
}

}  // namespace
