// Sprite and skeletal nodes drawn into real frames on the headless drawing surface; skipped
// where EGL gives no context.
#include "NodesFixture.h"

#include <GLES2/gl2.h>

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

constexpr int kSize = 128;

class SpriteDrawTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        if (HasFatalFailure() || !m_surface.setUp()) return;
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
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
    s->drawingCellTarget(&rec, &Recorder::onCell);
    s->setMultiSceneDrawingTrackScope(0, 3);
    s->setOverlayColor(ZqColorB(10, 20, 30, 255));
    s->aniGetOverrideTrackInfo(1);  // makes the node's override tables
    s->getOverrideLayerInfo(0, 0);
    m_scene->addChild(s);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_GT(rec.cells, 0);
    ZqXSprAni* ani = s->getXSprAni();
    EXPECT_EQ(ani->GetOverrideLayerTable(), nullptr);
    EXPECT_EQ(ani->GetOverrideTrackTable(), nullptr);
    EXPECT_TRUE(ani->GetOverlayColor().IsWhite());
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
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);
    s->setPosition(30, 30);
    m_scene->addChild(s);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    engine::Mat4 plain = s->getLastTransform();
    EXPECT_EQ(plain, s->getModelViewTransform());
    s->setRotate(0, 30, 0, 60);
    ASSERT_TRUE(frame(&image));
    engine::Mat4 turned = s->getLastTransform(), wanted = s->multipleParentTransform(plain);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(turned.m[i], wanted.m[i], 1e-4) << i;
    EXPECT_EQ(director()->getMatrixStackDepth(engine::MatrixStackType::MATRIX_STACK_MODELVIEW), 1u);
}

TEST_F(SpriteDrawTest, ACaptureDrawsTheNodeIntoATextureOfItsSize) {
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);
    s->setContentSize(engine::Size(16, 16));
    s->setPosition(50, 60);
    s->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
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
