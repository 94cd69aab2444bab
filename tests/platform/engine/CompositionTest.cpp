// Red drawn over blue must come out red inside and blue outside, straight, through a clipping
// node (normal and inverted) and through a render texture.
#include "support/DrawingSurface.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TempDir.h"

namespace rendertest {

using testsupport::isColor;
// The render texture test sizes its target with these, so an image read back from the target
// covers the same pixels as a drawn frame, and expectRedSquareOnBlue can check both with one set
// of coordinates.
constexpr int kWidth = testsupport::DrawingSurface::kSurfaceWidth;
constexpr int kHeight = testsupport::DrawingSurface::kSurfaceHeight;
namespace {

using engine::Color4B;

// Most tests build the same picture by different routes: blue everywhere, red over x 60 to 160 and
// y 50 to 130. Each puts its nodes over blueScene(), draws a frame and samples it through
// expectRedSquareOnBlue(), so those numbers have to agree between redSquare(), the draw-node
// rectangles and the sample points.
class CompositionTest : public testsupport::DrawingTest {
protected:
    engine::Scene* blueScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255)));
        return scene;
    }
    // The square spans 60 + 100 = 160 across and 50 + 80 = 130 up. Its position is its lower left
    // corner, which the sample at (61, 51) relies on.
    engine::LayerColor* redSquare() {
        engine::LayerColor* red = engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 80);
        red->setPosition(engine::Vec2(60, 50));
        return red;
    }
    // Rows count from the bottom. (110, 90) is the middle of the square, (61, 51) lies one pixel
    // in from its lower left corner, and (165, 135) lies five pixels beyond the far corner at
    // (160, 130). A picture that is shifted, flipped or too large therefore misses at least one
    // sample.
    void expectRedSquareOnBlue(const engine::Image& frame) {
        uint8_t px[4];
        pixelAt(frame, 110, 90, px);
        EXPECT_TRUE(isColor(px, 255, 0, 0)) << "inside";
        pixelAt(frame, 61, 51, px);
        EXPECT_TRUE(isColor(px, 255, 0, 0)) << "inner corner";
        pixelAt(frame, 20, 20, px);
        EXPECT_TRUE(isColor(px, 0, 0, 255)) << "outside, lower left";
        pixelAt(frame, 165, 135, px);
        EXPECT_TRUE(isColor(px, 0, 0, 255)) << "just past the far corner";
    }
};

TEST_F(CompositionTest, RedLayerOverBlueShowsRedInsideOnly) {
    engine::Scene* scene = blueScene();
    scene->addChild(redSquare());
    engine::Image frame;
    // Stops the test on failure, since the samples below mean nothing without a frame.
    ASSERT_TRUE(drawFrame(scene, &frame));
    expectRedSquareOnBlue(frame);
}

TEST_F(CompositionTest, DrawNodeShapesTakeTheNodesOpacity) {
    engine::Scene* scene = blueScene();
    engine::DrawNode* shapes = engine::DrawNode::create();
    // Same corners as redSquare(), so the shared check applies to a shape from the draw node too.
    shapes->drawSolidRect(engine::Vec2(60, 50), engine::Vec2(160, 130), engine::Color4F(1, 0, 0, 1));
    // The outline runs through pixel centres, so each edge lights exactly one row or column.
    shapes->drawRect(engine::Vec2(200.5f, 20.5f), engine::Vec2(300.5f, 100.5f), engine::Color4F(1, 1, 1, 1));
    scene->addChild(shapes);
    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    expectRedSquareOnBlue(frame);
    uint8_t px[4];
    // The bottom edge runs at y = 20.5, the centre of pixel row 20, so row 20 is white while rows
    // 19 and 21 stay blue. The left edge at x = 200.5 lights column 200 in the same way.
    pixelAt(frame, 250, 20, px);
    EXPECT_TRUE(isColor(px, 255, 255, 255)) << "outline's bottom edge";
    pixelAt(frame, 250, 19, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255)) << "below the bottom edge";
    pixelAt(frame, 250, 21, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255)) << "above the bottom edge";
    pixelAt(frame, 200, 60, px);
    EXPECT_TRUE(isColor(px, 255, 255, 255)) << "outline's left edge";
    pixelAt(frame, 199, 60, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255)) << "left of the left edge";
    pixelAt(frame, 250, 60, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255)) << "outline is hollow";

    // The shapes stay in the node, so only the opacity changes before the second draw. At 128 of
    // 255 the red contributes 128 and the blue beneath keeps 255 - 128 = 127.
    shapes->setOpacity(128);
    ASSERT_TRUE(drawFrame(scene, &frame));
    pixelAt(frame, 110, 90, px);
    EXPECT_TRUE(isColor(px, 128, 0, 127)) << "half red over blue";
}

TEST_F(CompositionTest, ClippingNodeLimitsContentToItsStencil) {
    engine::Scene* scene = blueScene();
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(engine::Vec2(60, 50), engine::Vec2(160, 130), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // Full-screen red: only the stencil's rectangle may show it.
    clip->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    expectRedSquareOnBlue(frame);
    // The count belongs to the class, not to this node, so a level left behind would still be
    // counted when later clipping nodes draw.
    EXPECT_EQ(engine::ClippingNode::getActiveLayers(), 0) << "stencil level released after the frame";
}

TEST_F(CompositionTest, InvertedClippingNodeDrawsEverywhereButTheStencil) {
    engine::Scene* scene = blueScene();
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(engine::Vec2(60, 50), engine::Vec2(160, 130), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // The colours swap places: blue shows through inside the rectangle and red covers the rest.
    // That is why this test samples for itself instead of calling expectRedSquareOnBlue().
    clip->setInverted(true);
    clip->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    uint8_t px[4];
    pixelAt(frame, 110, 90, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255));
    pixelAt(frame, 20, 20, px);
    EXPECT_TRUE(isColor(px, 255, 0, 0));
}

TEST_F(CompositionTest, NestedClippingNodesIntersect) {
    engine::Scene* scene = blueScene();
    engine::DrawNode* outerStencil = engine::DrawNode::create();
    // The outer stencil covers 0 to 160 by 0 to 130 and the inner one 60 to 320 by 50 to 240, so
    // they share just the usual square. The sample at (20, 20) lies in the outer stencil alone and
    // the one at (165, 135) in the inner alone, so ignoring either stencil turns one of them red.
    outerStencil->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(160, 130), engine::Color4F(1, 1, 1, 1));
    engine::DrawNode* innerStencil = engine::DrawNode::create();
    innerStencil->drawSolidRect(engine::Vec2(60, 50), engine::Vec2(320, 240), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* outer = engine::ClippingNode::create(outerStencil);
    engine::ClippingNode* inner = engine::ClippingNode::create(innerStencil);
    inner->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255)));
    outer->addChild(inner);
    scene->addChild(outer);
    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    expectRedSquareOnBlue(frame);
}

// A stencil picture clear on its left half and opaque on its right.
engine::Sprite* halfClearSprite() {
    // Four columns by two rows, four bytes per pixel.
    unsigned char px[4 * 2 * 4];
    for (int i = 0; i < 8; ++i) {
        // The column is i % 4: pixel 5 is in column 1 and clear, pixel 6 is in column 2 and
        // opaque.
        unsigned char a = (i % 4) < 2 ? 0 : 255;
        // Colour equals alpha in every pixel, so the bytes mean the same with or without
        // premultiplied alpha.
        px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = a;
        px[i * 4 + 3] = a;
    }
    auto* texture = new engine::Texture2D();
    engine::Image image;
    if (!image.initWithRawData(px, sizeof(px), 4, 2, 4, true) || !texture->initWithImage(&image)) {
        // Gives up the reference from new before reporting failure; the caller asserts on the
        // null.
        texture->release();
        return nullptr;
    }
    // The picture is enlarged 40 times, and smoothing between texels would blur the border between
    // the clear and opaque halves.
    texture->setAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // Drops this function's own reference once the sprite has been made from the texture.
    texture->release();
    return sprite;
}

TEST_F(CompositionTest, AlphaThresholdLeavesClearStencilPixelsOut) {
    // Each round builds a new scene, stencil and clipping node, so the first threshold can't
    // affect the second.
    for (float threshold : {1.0f, 0.5f}) {
        engine::Scene* scene = blueScene();
        engine::Sprite* stencil = halfClearSprite();
        ASSERT_NE(stencil, nullptr);
        stencil->setAnchorPoint(engine::Vec2(0, 0));
        stencil->setScale(40);  // 160 × 80 points from the origin
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        clip->setAlphaThreshold(threshold);
        clip->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255)));
        scene->addChild(clip);
        engine::Image frame;
        ASSERT_TRUE(drawFrame(scene, &frame));
        uint8_t px[4];
        // Each texel is 40 points wide, so the clear half ends at x = 80 and the stencil at x =
        // 160. The samples at 120, 40 and 200 fall in the opaque half, the clear half and beyond
        // the stencil.
        pixelAt(frame, 120, 40, px);
        EXPECT_TRUE(isColor(px, 255, 0, 0)) << "opaque half, threshold " << threshold;
        pixelAt(frame, 40, 40, px);
        if (threshold < 1)
            EXPECT_TRUE(isColor(px, 0, 0, 255)) << "clear half is left out";
        else
            EXPECT_TRUE(isColor(px, 255, 0, 0)) << "without a threshold every stencil pixel counts";
        pixelAt(frame, 200, 40, px);
        EXPECT_TRUE(isColor(px, 0, 0, 255)) << "outside the stencil";
    }
}

TEST_F(CompositionTest, RenderTextureKeepsWhatWasDrawnIntoIt) {
    engine::Scene* scene = engine::Scene::create();
    engine::RenderTexture* target = engine::RenderTexture::create(kWidth, kHeight);
    ASSERT_NE(target, nullptr);
    target->setPosition(engine::Vec2(kWidth / 2.f, kHeight / 2.f));
    scene->addChild(target);

    engine::LayerColor* blue = engine::LayerColor::create(Color4B(0, 0, 255, 255));
    engine::LayerColor* red = redSquare();
    // Neither layer gets a parent, so these references keep both alive until the releases at the
    // end of the test.
    blue->retain();
    red->retain();
    target->beginWithClear(0, 0, 0, 0);
    blue->visit();
    red->visit();
    target->end();
    // Runs the drawing queued between beginWithClear() and end() now, so that newImage() below has
    // pixels to read.
    director()->getRenderer()->render();

    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), kWidth);
    expectRedSquareOnBlue(*image);

    testsupport::TempDir dir;
    bool told = false, succeeded = false;
    // The callback writes to locals that are checked on the next statement, so it must run before
    // saveToFile() returns.
    EXPECT_TRUE(target->saveToFile(dir.file("capture.jpg"), engine::Image::Format::JPG, true,
                                   [&](bool ok, const std::string&) { told = true, succeeded = ok; }));
    EXPECT_TRUE(told && succeeded);
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(dir.file("capture.jpg")));
    uint8_t px[4];
    pixelAt(saved, 110, 90, px);
    // JPG is lossy, so the colour is held to limits rather than exact values, and only in the
    // middle of the square, away from its edges.
    EXPECT_GT(px[0], 240);
    EXPECT_LT(px[2], 20);

    // The node shows its texture on screen the right way up.
    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    expectRedSquareOnBlue(frame);
    blue->release();
    red->release();
}

TEST_F(CompositionTest, RenderTextureRefusesAnEmptySize) {
    engine::ScopedLogCapture log;
    // A zero width is enough to be refused, even with a valid height: the result is null and a log
    // line names the class.
    EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
    EXPECT_TRUE(log.contains("RenderTexture"));
}

}  // namespace
}  // namespace rendertest
