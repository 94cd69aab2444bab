// The family emblem drawn from its parts on the headless surface: placing and scaling for a
// holder, the masked picture of background and mark under the frame, and the colour row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RenderBridge/CCZqSprite.h"
#include "Scene/Family/cFamilyEmblem.h"
#include "Util/Data/ClientTableRecords.h"
#include "Util/Data/cDataFileManager.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A 200 x 200 emblem: a grey background, a red 40 x 40 mark in the middle, a frame ring and the
// frame's mask, which covers only the middle 100 x 100.
const char* kEmblemFile = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [128, 128, 128, 255], "width": 200, "height": 200},
             {"fill": [255, 0, 0, 255], "width": 40, "height": 40},
             {"fill": [0, 0, 255, 255], "width": 10, "height": 10},
             {"fill": [255, 255, 255, 255], "width": 100, "height": 100},
             {"fill": [255, 255, 255, 255], "width": 200, "height": 200}],
  "sheets": [{"image": 0, "rect": [0, 0, 200, 200], "offset": [-100, -100]},
             {"image": 1, "rect": [0, 0, 40, 40], "offset": [-20, -20]},
             {"image": 2, "rect": [0, 0, 10, 10], "offset": [-100, -100]},
             {"image": 3, "rect": [0, 0, 100, 100], "offset": [-50, -50]},
             {"image": 4, "rect": [0, 0, 200, 200], "offset": [-100, -100]}],
  "scenes": [{"name": "bg_a", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]},
             {"name": "mark_a", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 1}]}]},
             {"name": "frame_a", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 2}]}]},
             {"name": "frame_a_mask", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 3}]}]},
             {"name": "ui_mask", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 4}]}]}],
  "multiScenes": [{"name": "size", "playTime": 500,
                   "tracks": [{"name": "<scene>bg", "scene": {"scene": "bg_a", "x": 100, "y": 100}}],
                   "scripts": [{"time": 0, "track": 0, "name": "size", "rect": [0, 200, 200, 0]}]}]})";

stFamilyEmblem part(int type, int id, const char* scene) {
    stFamilyEmblem row{};
    row.eType = type;
    row.id = id;
    std::memcpy(row.rest + 16, scene, std::strlen(scene));
    return row;
}

class FamilyEmblemTest : public testsupport::DrawingTest {
protected:
    FamilyEmblemTest() : DrawingTest(200, 200) {}
    void SetUp() override {
        DrawingTest::SetUp();
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath((dir.path() + "/").c_str());
        dir.write("spr/Family_emblem.zqspr", kEmblemFile);
        const std::vector<stFamilyEmblem> parts = {part(1, 1, "mark_a"), part(2, 2, "bg_a"), part(3, 3, "frame_a")};
        dir.write("Data/FamilyEmblem.dat", std::string(reinterpret_cast<const char*>(parts.data()),
                                                       parts.size() * sizeof(stFamilyEmblem)));
        const std::vector<stFamilyEmblemColor> colours = {{2, 1, {10, 20, 30}}};
        dir.write("Data/FamilyEmblemRoundColor.dat", std::string(reinterpret_cast<const char*>(colours.data()),
                                                                 colours.size() * sizeof(stFamilyEmblemColor)));
        ZqFileUtils::ClearSearchPath();
        data = cDataFileManager::sharedClass();
        ASSERT_TRUE(data->LoadFamilyEmblem("Data/FamilyEmblem.dat"));
        ASSERT_TRUE(data->LoadFamilyEmblemColor("Data/FamilyEmblemRoundColor.dat"));
    }
    void TearDown() override {
        testsupport::resetFileUtils();
        DrawingTest::TearDown();
    }
    static stEMBLEM_INFO emblem(int mark, int background, int frame, int colour) {
        stEMBLEM_INFO e{};
        e.part[0] = static_cast<int16_t>(mark);
        e.part[1] = static_cast<int16_t>(background);
        e.part[2] = static_cast<int16_t>(frame);
        e.part[3] = static_cast<int16_t>(colour);
        return e;
    }

    testsupport::TempDir dir;
    cDataFileManager* data = nullptr;
};

TEST_F(FamilyEmblemTest, CreatePlacesTheEmblemInTheHoldersMiddleAtTheFittingScale) {
    cFamilyEmblem* node = cFamilyEmblem::create(engine::Size(100, 50), emblem(0, 0, 0, 0));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), engine::Size(200, 200));
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.25f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 25));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(node->getChildrenCount(), 0u);  // all parts 0: an empty node of the right size
}

TEST_F(FamilyEmblemTest, PartsWithoutPictureOrFrameDrawOnlyWhatTheyHave) {
    cFamilyEmblem* frameOnly = cFamilyEmblem::create(engine::Size(200, 200), emblem(0, 0, 3, 0));
    ASSERT_NE(frameOnly, nullptr);
    EXPECT_EQ(frameOnly->getChildByTag(cFamilyEmblem::TAG_PICTURE), nullptr);
    EXPECT_NE(frameOnly->getChildByTag(cFamilyEmblem::TAG_FRAME), nullptr);
    cFamilyEmblem* full = cFamilyEmblem::create(engine::Size(200, 200), emblem(1, 2, 3, 258));
    ASSERT_NE(full, nullptr);
    EXPECT_NE(dynamic_cast<engine::RenderTexture*>(full->getChildByTag(cFamilyEmblem::TAG_PICTURE)), nullptr);
    EXPECT_NE(full->getChildByTag(cFamilyEmblem::TAG_FRAME), nullptr);
    EXPECT_EQ(+full->getEmblem().part[3], 258);
    EXPECT_NE(data->getFamilyEmblemColor(258 & 0xFF), nullptr);  // the colour row of the low 8 bits
    full->updateImage(emblem(0, 0, 0, 0));
    EXPECT_EQ(full->getChildrenCount(), 0u);
}

TEST_F(FamilyEmblemTest, TheMarkIsCutToTheFramesMask) {
    engine::Scene* scene = engine::Scene::create();
    cFamilyEmblem* node = cFamilyEmblem::create(engine::Size(200, 200), emblem(1, 2, 3, 0));
    ASSERT_NE(node, nullptr);
    node->setPosition(0, 0);
    scene->addChild(node);
    engine::Image image;
    ASSERT_TRUE(drawFrame(scene, &image));
    uint8_t inside[4];
    uint8_t outside[4];
    uint8_t centre[4];
    pixelAt(image, 100, 100, centre);  // the mark in the middle of the mask
    pixelAt(image, 130, 100, inside);  // background inside the mask
    pixelAt(image, 170, 170, outside);  // outside the mask and the frame: nothing of the picture
    EXPECT_TRUE(testsupport::isColor(centre, 255, 0, 0));
    EXPECT_TRUE(testsupport::isColor(inside, 128, 128, 128));
    EXPECT_TRUE(testsupport::isColor(outside, 0, 0, 0));  // the frame's own black: no background there
}

}  // namespace
