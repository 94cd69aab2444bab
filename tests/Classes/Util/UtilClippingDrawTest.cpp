// A node's picture cut to a sprite's alpha: drawn on the headless surface and read back from the
// returned render texture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/CCZqSprite.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kSide = 32;
constexpr const char* kFile = "spr/clip.zqspr";

// Scene "solid": a red 32 × 32 picture centred on the node. Scene "half": a white mask, opaque
// from x 0 to 16 over the whole height around the node, nothing from x 16 on.
const char* kSprite = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [255, 0, 0, 255], "width": 32, "height": 32},
             {"fill": [255, 255, 255, 255], "width": 16, "height": 64}],
  "sheets": [{"image": 0, "rect": [0, 0, 32, 32], "offset": [-16, -16]},
             {"image": 1, "rect": [0, 0, 16, 64], "offset": [0, -32]}],
  "scenes": [{"name": "solid", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]},
             {"name": "half", "playTime": 500, "layers": [{"name": "m", "keys": [{"time": 0, "sheet": 1}]}]}]})";

class UtilClippingDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        ASSERT_TRUE(dir.write(kFile, kSprite));
        ZqFileUtils::ClearSearchPath();
        if (!m_surface.setUp()) return;
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        m_surface.tearDown();
        testsupport::resetFileUtils();
    }

    testsupport::TempDir dir;
    testsupport::DrawingSurface m_surface{kSide, kSide, testsupport::DrawingSurface::Director::Bound};
    engine::Scene* m_scene = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(UtilClippingDrawTest, TheNodeKeepsItsColourUnderTheMaskAndIsClearElsewhere) {
    if (!m_surface.view()) GTEST_SKIP();
    // The node sits in a moved parent: its own position alone places it in the picture.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 70);
    m_scene->addChild(parent);
    CCZqSprite* node = CCZqSprite::spriteSceneWithFile(kFile, "solid");
    ASSERT_NE(node, nullptr);
    node->setPosition(kSide / 2, kSide / 2);
    parent->addChild(node);

    engine::RenderTexture* clipped =
        cUtil::SetClippingLayerBySprite(engine::Size(kSide, kSide), node, kFile, "half");
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(clipped->getPixelsWide(), kSide);
    EXPECT_EQ(clipped->getPixelsHigh(), kSide);
    m_scene->addChild(clipped);  // shown, as a screen shows it, and held past the frame
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    engine::Image* picture = clipped->newImage();
    ASSERT_NE(picture, nullptr);
    // Rows top-down; columns 0 to 15 lie under the mask, 16 on outside it (a pixel of margin).
    int kept = 0, clear = 0, wrong = 0;
    std::string first;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (x == 15 || x == 16) continue;
            uint8_t p[4];
            picture->getPixel(x, y, &p[0], &p[1], &p[2], &p[3]);
            const bool under = x < 16;
            const bool red = p[0] > 245 && p[1] < 10 && p[2] < 10 && p[3] > 245;
            const bool none = p[0] < 10 && p[1] < 10 && p[2] < 10 && p[3] < 10;
            if (under ? red : none) {
                ++(under ? kept : clear);
            } else if (wrong++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p[0]) + " " +
                        std::to_string(p[1]) + " " + std::to_string(p[2]) + " " + std::to_string(p[3]);
            }
        }
    EXPECT_EQ(wrong, 0) << "first wrong pixel " << first << "; picture "
                        << testsupport::writeFrame(*picture, dir.file("clipped.png"));
    EXPECT_EQ(kept, 15 * kSide);
    EXPECT_EQ(clear, 15 * kSide);
    // The node stays where it was.
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(node->getPosition(), engine::Vec2(kSide / 2, kSide / 2));
}

TEST_F(UtilClippingDrawTest, NoPictureWithoutANodeAFileOrAMask) {
    if (!m_surface.view()) GTEST_SKIP();
    CCZqSprite* node = CCZqSprite::spriteSceneWithFile(kFile, "solid");
    ASSERT_NE(node, nullptr);
    const engine::Size size(kSide, kSide);
    struct Case {
        const char* what;
        engine::Node* node;
        const char* file;
        const char* scene;
    };
    const Case cases[] = {
        {"no node", nullptr, kFile, "half"},
        {"no file", node, nullptr, "half"},
        {"no scene", node, kFile, nullptr},
        {"a scene the file lacks", node, kFile, "missing"},
        {"a file that is not there", node, "spr/none.zqspr", "half"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cUtil::SetClippingLayerBySprite(size, c.node, c.file, c.scene), nullptr) << c.what;
}

}  // namespace
