// The family emblem drawn from its parts on the headless surface: placing and scaling for a
// holder, the masked picture of background and mark under the frame, and the colour row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqSprite.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyEmblemSetting.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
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
  "scenes": [{"name": "bg_s", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]},
             {"name": "mark_s", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 1}]}]},
             {"name": "frame_s", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 2}]}]},
             {"name": "frame_mask_s", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 3}]}]},
             {"name": "ui_mask_s", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 4}]}]}],
  "multiScenes": [{"name": "bg_a", "playTime": 500, "tracks": [{"name": "<scene>tcv", "scene": {"scene": "bg_s"}}]},
                  {"name": "mark_a", "playTime": 500, "tracks": [{"name": "<scene>m", "scene": {"scene": "mark_s"}}]},
                  {"name": "frame_a", "playTime": 500, "tracks": [{"name": "<scene>f", "scene": {"scene": "frame_s"}}]},
                  {"name": "frame_a_mask", "playTime": 500,
                   "tracks": [{"name": "<scene>k", "scene": {"scene": "frame_mask_s"}}]},
                  {"name": "ui_mask", "playTime": 500, "tracks": [{"name": "<scene>k", "scene": {"scene": "ui_mask_s"}}]},
                  {"name": "size", "playTime": 500,
                   "tracks": [{"name": "<scene>bg", "scene": {"scene": "bg_s", "x": 100, "y": 100}}],
                   "scripts": [{"time": 0, "track": 0, "name": "size", "rect": [0, 200, 200, 0]}]}]})";

// The editor and its list cell, with plain buttons, tab backs and a list.
std::string track(const std::string& name, int x = 50, int y = 50) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": "mark_a", "x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + "}}";
}
std::string editorFile() {
    std::string editor;
    for (const char* name : {"<btn>ok", "<btn>cancel", "<btn>mark", "<btn>patten", "<btn>frame", "<btn>color",
                             "<scene>list_bg1", "<scene>list_bg2", "<scene>list_bg3", "<scene>list_bg4"})
        editor += track(name) + ",";
    editor += R"({"name": "<scroll>list", "kind": "script", "script": {"text": "v", "rect": [0, 400, 400, 0]},
                 "text": "LineItemCount=5"})";
    const std::string cell = track("<btn>emblem") + "," + track("<scene>select") + "," +
                             R"({"name": "<_layer>big", "kind": "script", "script": {"text": "l", "rect": [0, 80, 80, 0]}},)" +
                             R"({"name": "<_layer>small", "kind": "script", "script": {"text": "l", "rect": [0, 40, 40, 0]}})";
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [{"name": "mark_a", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [{"name": "make_emblem", "playTime": 500, "tracks": [)" + editor + R"(]},
                      {"name": "make_emblem_btn", "playTime": 500, "tracks": [)" + cell + "]}]}";
}

// A counted receiver of the editor's callbacks.
class Receiver : public engine::Ref {
public:
    void onSelect(stEMBLEM_INFO e) { selected.push_back(e); }
    void onChange(stEMBLEM_INFO e) { changed.push_back(e); }
    std::vector<stEMBLEM_INFO> selected;
    std::vector<stEMBLEM_INFO> changed;
};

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
        dir.write("spr/Family_main.zqspr", editorFile());
        const std::vector<stFamilyEmblem> parts = {part(1, 1, "mark_a"), part(2, 2, "bg_a"), part(3, 3, "frame_a"),
                                                   part(1, 4, "mark_a"), part(3, 5, "frame_a"),
                                                   part(1, 6, "../mark_a"), part(3, 7, "spr/frame_a")};
        dir.write("Data/FamilyEmblem.dat", std::string(reinterpret_cast<const char*>(parts.data()),
                                                       parts.size() * sizeof(stFamilyEmblem)));
        const std::vector<stFamilyEmblemColor> colours = {{2, 2, {10, 20, 30}}, {7, 1, {1, 2, 3}}};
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
    // The background's "<scene>tcv" track takes colour row 2 of ColorIndex 258.
    CCZqSprite* background = full->getSprite(cFamilyEmblem::PART_BACKGROUND);
    ASSERT_NE(background, nullptr);
    const XOVERRIDETRACKINFO* tint = background->aniGetOverrideTrackInfo("<scene>tcv");
    ASSERT_NE(tint, nullptr);
    EXPECT_NE(tint->byFlags & 8, 0);
    EXPECT_EQ(tint->color, ZqColorB(10, 20, 30, 255));
    EXPECT_EQ(full->getSprite(cFamilyEmblem::PART_MARK)->aniGetOverrideTrackInfo("<scene>tcv"), nullptr);
    // Scene names that could leave the file's scenes draw nothing; such a frame masks as "ui_mask".
    EXPECT_EQ(full->getSprite(99), nullptr);
    full->updateImage(emblem(6, 0, 7, 0));
    EXPECT_EQ(full->getSprite(cFamilyEmblem::PART_MARK), nullptr);
    EXPECT_EQ(full->getChildByTag(cFamilyEmblem::TAG_FRAME), nullptr);
    full->updateImage(emblem(0, 0, 0, 0));
    EXPECT_EQ(full->getChildrenCount(), 0u);
}

TEST_F(FamilyEmblemTest, TheMarkIsCutToTheFramesMask) {
    engine::Scene* scene = engine::Scene::create();
    // Created for a 200 x 200 place at the scene's corner, the emblem fills that place: its
    // middle is the place's middle.
    cFamilyEmblem* node = cFamilyEmblem::create(engine::Size(200, 200), emblem(1, 2, 3, 0));
    ASSERT_NE(node, nullptr);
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

TEST_F(FamilyEmblemTest, TheEditorListsEachTabsChoicesAndPicksChangeOnlyTheTabsField) {
    Receiver receiver;
    cFamilyEmblemSetting* editor = cFamilyEmblemSetting::create(
        emblem(4, 2, 3, 2), cFamilyEmblemSetting::EmblemCallback(&receiver, &Receiver::onSelect),
        cFamilyEmblemSetting::EmblemCallback(&receiver, &Receiver::onChange));
    ASSERT_NE(editor, nullptr);
    CCZqScrollLayer* list = editor->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    auto button = [](engine::Node* item) {
        auto* layer = dynamic_cast<CCZqUILayer*>(item);
        return layer ? layer->getControlAsCCZqMenuItemSprite("<btn>emblem") : nullptr;
    };
    // The mark tab: marks 1, 4 and 6, the edited mark 4 selected.
    ASSERT_EQ(list->getItemCount(), 3);
    EXPECT_TRUE(button(list->getItemByTag(1))->isEnabled());
    EXPECT_FALSE(button(list->getItemByTag(4))->isEnabled());
    EXPECT_FALSE(editor->getControlAsCCZqMenuItemSprite("<btn>mark")->isEnabled());
    // The colour tab: every colour on the edited frame, in display order.
    ASSERT_TRUE(editor->sendCommand("<btn>color"));
    EXPECT_FALSE(editor->getControlAsCCZqMenuItemSprite("<btn>color")->isEnabled());
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(list->getItemByIndex(0)->getTag(), 7);
    auto* cell = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0))->getControlAsCCZqLayer("<_layer>small");
    ASSERT_NE(cell, nullptr);
    auto* preview = dynamic_cast<cFamilyEmblem*>(cell->getChildByTag(1));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(+preview->getEmblem().part[2], 3);
    EXPECT_EQ(+preview->getEmblem().part[3], 7);
    EXPECT_EQ(+preview->getEmblem().part[0], 0);
    // Picking colour 7 changes only the colour.
    auto* pick = dynamic_cast<CCZqUILayer*>(list->getItemByTag(7));
    ASSERT_TRUE(pick->sendCommand("<btn>emblem"));
    ASSERT_EQ(receiver.changed.size(), 1u);
    EXPECT_EQ(+receiver.changed[0].part[3], 7);
    EXPECT_EQ(+receiver.changed[0].part[0], 4);
    EXPECT_EQ(+receiver.changed[0].part[2], 3);
    EXPECT_FALSE(button(list->getItemByTag(7))->isEnabled());
    // Cancel returns the emblem the editing began with; ok the edited one.
    ASSERT_TRUE(editor->sendCommand("<btn>cancel"));
    ASSERT_TRUE(editor->sendCommand("<btn>ok"));
    ASSERT_EQ(receiver.selected.size(), 2u);
    EXPECT_EQ(+receiver.selected[0].part[3], 2);
    EXPECT_EQ(+receiver.selected[1].part[3], 7);
    // A colour index with high bits marks the row of its low 8 bits.
    editor->updateEmblem(emblem(4, 2, 3, 258), true);
    ASSERT_TRUE(editor->sendCommand("<btn>color"));
    EXPECT_FALSE(button(list->getItemByTag(2))->isEnabled());
    EXPECT_TRUE(button(list->getItemByTag(7))->isEnabled());
}

// The colour row and the missing parts as drawn: the background's tint is read from its pixels,
// and an emblem of a frame alone draws the frame's ring and nothing of a picture.
TEST_F(FamilyEmblemTest, TheBackgroundIsDrawnInItsColourRowAndAFrameAloneDrawsOnlyItsRing) {
    struct Case {
        const char* what;
        stEMBLEM_INFO emblem;
        int centre[3];      // the mark, or nothing without a picture
        int background[3];  // inside the mask beside the mark
    } cases[] = {
        // Row 2 of ColorIndex 258 (its low 8 bits) is (10, 20, 30): the grey 128 times it.
        {"mark, tinted background and frame", emblem(1, 2, 3, 258), {255, 0, 0}, {5, 10, 15}},
        {"mark and untinted background", emblem(1, 2, 3, 0), {255, 0, 0}, {128, 128, 128}},
        {"the frame alone", emblem(0, 0, 3, 258), {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Scene* scene = engine::Scene::create();
        cFamilyEmblem* node = cFamilyEmblem::create(engine::Size(200, 200), c.emblem);
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        surface().clear();
        engine::Image image;
        ASSERT_TRUE(drawFrame(scene, &image));
        const std::string png = dir.file(std::string("emblem-") + std::to_string(&c - cases) + ".png");
        EXPECT_TRUE(testsupport::frameColorAt(image, 100, 100, c.centre[0], c.centre[1], c.centre[2], png));
        EXPECT_TRUE(testsupport::frameColorAt(image, 130, 100, c.background[0], c.background[1], c.background[2], png));
        // The frame's ring (a blue 10 x 10 cell in its corner) is drawn in every case.
        EXPECT_TRUE(testsupport::frameColorNear(image, 5, 5, 4, 0, 0, 255, png));
    }
}

}  // namespace
