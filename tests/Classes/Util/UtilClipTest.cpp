// Cutting a node's picture to a mask sprite's alpha, read back by pixel from the headless surface.
#include <gtest/gtest.h>

#include <string>

#include "model/cUtil.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// Cuts a plain green node with a mask sprite and reads single pixels of the returned texture to
// see what was kept. SetUp writes the mask into a temporary resource directory, so cUtil loads it
// by file and scene name. Drawing needs the surface that DrawingTest sets up, hence the base SetUp
// runs first and its TearDown last.
class UtilClipTest : public testsupport::DrawingTest {
protected:
    UtilClipTest() : DrawingTest(64, 64) {}
    void SetUp() override {
        DrawingTest::SetUp();
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        // The mask: an opaque 20 x 20 square over (10, 10) to (30, 30) of a 40 x 40 frame.
        dir.write("spr/mask.zqspr",
                  R"({"format": "zqspr", "version": 1, "images": [{"fill": [255, 0, 0, 255], "width": 20, "height": 20}],)"
                  R"("sheets": [{"image": 0, "rect": [0, 0, 20, 20], "offset": [10, 10]}],)"
                  R"("scenes": [{"name": "square", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
                  R"("multiScenes": []})");
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        testsupport::resetFileUtils();
        DrawingTest::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(UtilClipTest, TheResultHasTheNodesColourInsideTheMaskAndNoAlphaOutside) {
    // Without a view nothing can be drawn or read back, so the test is skipped instead of failing.
    if (!view()) GTEST_SKIP() << "no GL context";
    // The node is green and the mask red, so a green result shows that the mask gives only its
    // alpha.
    engine::LayerColor* green = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 40, 40);
    engine::RenderTexture* result =
        cUtil::SetClippingLayerBySprite(engine::Size(40, 40), green, "spr/mask.zqspr", "square");
    ASSERT_NE(result, nullptr);
    engine::Image* picture = result->newImage();
    ASSERT_NE(picture, nullptr);
    uint8_t inside[4], outside[4];
    // (20, 20) is the middle of the opaque square and (3, 3) lies outside it; both hold whether
    // rows are counted from the top or the bottom.
    picture->getPixel(20, 20, &inside[0], &inside[1], &inside[2], &inside[3]);
    picture->getPixel(3, 3, &outside[0], &outside[1], &outside[2], &outside[3]);
    EXPECT_TRUE(testsupport::isColor(inside, 0, 255, 0));
    EXPECT_GT(inside[3], 200);
    EXPECT_EQ(outside[3], 0);
    // Nothing to cut without a node, a mask that exists or an area.
    EXPECT_EQ(cUtil::SetClippingLayerBySprite(engine::Size(40, 40), nullptr, "spr/mask.zqspr", "square"), nullptr);
    EXPECT_EQ(cUtil::SetClippingLayerBySprite(engine::Size(40, 40), green, "spr/mask.zqspr", "none"), nullptr);
    // One zero side is enough to make the area empty.
    EXPECT_EQ(cUtil::SetClippingLayerBySprite(engine::Size(0, 40), green, "spr/mask.zqspr", "square"), nullptr);
}

}  // namespace
