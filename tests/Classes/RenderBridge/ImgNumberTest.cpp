// Picture numbers: layout of the characters, fitting and aligning in a box, counting on the
// virtual clock, the cascade and the delayed removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "ui/cImgNumber.h"
#include "ImgNumberValue.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Widgets are built from the digits.zqspr fixture, put in a running scene and checked through
// their child pictures, position, scale and text. Layout tests set the alignment first and then
// the text, since setting a text is what lays the widget out. Counting, cascade and removal tests
// advance the director's loop by step(), one tick interval at a time where the exact sequence
// matters. Search paths and gGlobal are shared by the whole process, so TearDown() resets them.
class ImgNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + "/imgnum").c_str());
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        // A loop with no time passing lets the director take up the scene, so a test's first
        // step() counts for its widgets.
        director()->mainLoop(0);
    }
    void TearDown() override {
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void step(float dt) { director()->mainLoop(dt); }
    // The widget joins the scene only if the file and name were found; otherwise the null goes
    // back to the test.
    cImgNumber* make(const char* name = "main") {
        cImgNumber* widget = cImgNumber::ImgNumberWithFile("digits.zqspr", name);
        if (widget) m_scene->addChild(widget);
        return widget;
    }
    // Digit d is 10 + d wide, "," is 4; all are 30 high.
    static float width(char c) { return c == ',' ? 4.0f : 10.0f + float(c - '0'); }

    engine::Scene* m_scene = nullptr;
    // The number texts and the room's map folder are the game's.
    testsupport::LayerLinks m_links;
};

// One name is looked up as a multi-scene or as a plain scene, and getisMultiScene() tells which
// was found. A name that is neither, or an absent file, gives null rather than an empty widget.
TEST_F(ImgNumberTest, OpensMultiSceneOrSceneAndRefusesOthers) {
    cImgNumber* multi = make("main");
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(multi->getisMultiScene());
    EXPECT_EQ(multi->getDefaultSprName(), "digits.zqspr");
    EXPECT_EQ(multi->getMultiSceneName(), "main");
    EXPECT_EQ(multi->getOpacity(), 255);
    cImgNumber* scene = make("plain");
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getisMultiScene());
    EXPECT_EQ(cImgNumber::ImgNumberWithFile("digits.zqspr", "nothing"), nullptr);
    EXPECT_EQ(cImgNumber::ImgNumberWithFile("absent.zqspr", "main"), nullptr);
}

// The measured size shows where right and top alignment in a box place the widget: the box's
// size less the measured one from the origin (0, 0).
TEST_F(ImgNumberTest, LaysOutOnePicturePerCharacterWithGaps) {
    for (const char* name : {"main", "plain"}) {
        SCOPED_TRACE(name);
        cImgNumber* widget = make(name);
        ASSERT_NE(widget, nullptr);
        widget->SetAlign(ImgNumberDefine::kAlignRight, ImgNumberDefine::kAlignTop);
        const engine::Size box(200, 100);
        // The widths 11, 4, 12, 13 and 14 add up to 54, and four gaps of 2 make 62, so the widget
        // lands at x = 200 - 62 = 138 and y = 70.
        ASSERT_TRUE(widget->SetNumber("1,234", 2, false, &box, false));
        EXPECT_EQ(widget->getChildrenCount(), 5u);
        float x = 0, sum = 0;
        const std::string text = "1,234";
        for (size_t i = 0; i < text.size(); ++i) {
            engine::Node* picture = widget->getChildByTag(int(i));
            ASSERT_NE(picture, nullptr);
            EXPECT_FLOAT_EQ(picture->getPosition().x, x);
            // x ends with a gap after the last picture too, which the measured width must not
            // include; that is why sum is kept apart and gets only four gaps.
            x += width(text[i]) + 2;
            sum += width(text[i]);
        }
        EXPECT_FLOAT_EQ(widget->getPosition().x, 200 - (sum + 4 * 2));
        EXPECT_FLOAT_EQ(widget->getPosition().y, 100 - 30);
    }
}

TEST_F(ImgNumberTest, HidesEveryOtherTrackOrLayerInEachPicture) {
    cImgNumber* widget = make("main");
    ASSERT_NE(widget, nullptr);
    widget->SetNumber("5", 0, false, nullptr, false);
    auto* picture = dynamic_cast<CCZqSprite*>(widget->getChildByTag(0));
    ASSERT_NE(picture, nullptr);
    int shown = 0;
    for (int t = 0; t < 11; ++t) {
        XOVERRIDETRACKINFO* info = picture->aniGetOverrideTrackInfo(t);
        // A track counts as hidden only when its override exists, the visible flag is set in it
        // and bHidden is true. A track without override info is therefore counted as shown.
        bool hidden = info && (info->byFlags & kOverrideVisible) && info->bHidden;
        if (!hidden) {
            ++shown;
            EXPECT_STREQ(picture->getTrackName(picture->aniGetDrawingNo(), t), "5");
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(ImgNumberTest, SkipsCharactersWithoutPictureAndMeasuresAfresh) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    // Right and top aligned in a box from the origin (0, 0): placed at the box less the measured size.
    widget->SetAlign(ImgNumberDefine::kAlignRight, ImgNumberDefine::kAlignTop);
    const engine::Size box(200, 100);
    // The pictures are 11 and 12 wide with one gap of 3, 26 in all, so x is 174. The colon takes
    // neither a gap nor a tag: "2" sits under tag 1.
    widget->SetNumber("1:2", 3, false, &box, false);
    EXPECT_EQ(widget->getChildrenCount(), 2u);  // the colon has no picture
    EXPECT_FLOAT_EQ(widget->getChildByTag(1)->getPosition().x, width('1') + 3);
    EXPECT_FLOAT_EQ(widget->getPosition().x, 200 - (width('1') + 3 + width('2')));

    // A wide text is laid out first, so a size left over from it would show in the next result.
    widget->SetNumber("1,234", 2, false, &box, false);
    // "7" has a <bound> of 25 x 40: a shorter text after a longer one gets its own size.
    widget->SetNumber("7", 0, false, &box, false);
    EXPECT_EQ(widget->getChildrenCount(), 1u);
    // The bound of 25 counts here, not the 17 that the digit's own width would give.
    EXPECT_FLOAT_EQ(widget->getPosition().x, 200 - 25);
    EXPECT_FLOAT_EQ(widget->getPosition().y, 100 - 40);
}

TEST_F(ImgNumberTest, FitsIntoTheBoxByTheSmallerRatioAndAligns) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    widget->setPosition(engine::Vec2(100, 50));
    widget->SetAlign(ImgNumberDefine::kAlignCenter, ImgNumberDefine::kAlignVCenter);
    engine::Size box(40, 20);  // "1,234" is 62 x 30: ratios 40/62 and 2/3
    // The width ratio 40/62, about 0.645, is smaller than the height ratio of 0.667 and wins, so
    // nothing sticks out of the box. The scaled height is about 19.35, which leaves some 0.32
    // above and below.
    widget->SetNumber("1,234", 2, true, &box, false);
    float scale = 40.0f / 62.0f;
    EXPECT_FLOAT_EQ(widget->getScale(), scale);
    EXPECT_FLOAT_EQ(widget->getPosition().x, 100);  // the scaled width fills the box
    EXPECT_FLOAT_EQ(widget->getPosition().y, 50 + (20 - 30 * scale) / 2);

    // Laid out again without fit: scale 1, back at the origin, then right and top aligned.
    widget->SetAlign(ImgNumberDefine::kAlignRight, ImgNumberDefine::kAlignTop);
    engine::Size wide(100, 50);
    widget->SetNumber("12", 0, false, &wide, false);
    EXPECT_FLOAT_EQ(widget->getScale(), 1);
    // Worked from the remembered origin of 100 and not from the place the last alignment chose:
    // "12" is 23 wide, so x = 100 + 100 - 23 = 177.
    EXPECT_FLOAT_EQ(widget->getPosition().x, 100 + 100 - 23);
    EXPECT_FLOAT_EQ(widget->getPosition().y, 50 + 50 - 30);
    // Vertical values outside 4-6 leave y alone; SetText keeps the stored box.
    widget->SetAlign(ImgNumberDefine::kAlignLeft, 0);
    widget->SetText("12", false);
    EXPECT_FLOAT_EQ(widget->getPosition().x, 100);
    EXPECT_FLOAT_EQ(widget->getPosition().y, 50);
    // The shift goes into the remembered origin, so it lasts through the new layout that SetText()
    // makes.
    widget->AddOriginPositionX(5);
    widget->SetText("12", false);
    EXPECT_FLOAT_EQ(widget->getPosition().x, 105);
}

// Besides an even count up and down, two cases jump to the end on the first tick: a difference of
// 5 split into 10 steps, which is less than one per step, and a step count of 0, which cannot be
// divided by.
TEST_F(ImgNumberTest, CountsOnTheClockAndStopsAtTheEnd) {
    struct Case {
        int64_t start, end;
        int32_t steps;
        std::vector<std::string> shown;  // after setting, then after each tick
    };
    const Case cases[] = {
        {0, 1000, 10, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1,000", "1,000", "1,000"}},
        {1000, 0, 10, {"1,000", "900", "800", "700", "600", "500", "400", "300", "200", "100", "0", "0", "0"}},
        {0, 5, 10, {"0", "5", "5"}},
        {7, 9, 0, {"7", "9", "9", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        cImgNumber* widget = make();
        ASSERT_NE(widget, nullptr);
        widget->SetAnimateNumber(c.start, c.end, 0.5f, c.steps, false);
        EXPECT_EQ(widget->getText(), c.shown[0].c_str());
        for (size_t i = 1; i < c.shown.size(); ++i) {
            // The step equals the tick interval, so each loop turn is exactly one tick.
            step(0.5f);
            EXPECT_EQ(widget->getText(), c.shown[i].c_str()) << "tick " << i;
        }
        // Stopped: the widget no longer changes its text once it is rebuilt by hand.
        widget->SetText("3", false);
        // A count still running would replace the "3" on this tick.
        step(0.5f);
        EXPECT_EQ(widget->getText(), "3");
        // The finished widget leaves the scene, so the next case ticks alone.
        widget->removeFromParentAndCleanup(true);
    }
}

TEST_F(ImgNumberTest, CountsFarApartValuesWithoutOverflow) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    // The distance between these two is 2^64 - 1, which does not fit in int64_t, so a plain signed
    // subtraction of start from end would overflow.
    widget->SetAnimateNumberEx(INT64_MIN, INT64_MAX, 0.1f, 1, false);
    step(0.1f);
    step(0.1f);
    step(0.1f);
    // The extra ticks after the single step must leave the value at the end instead of wrapping
    // round.
    EXPECT_EQ(imgnumber::shownValue(widget), INT64_MAX);
    widget->SetText("1", false);
    step(0.1f);
    EXPECT_EQ(widget->getText(), "1");
}

TEST_F(ImgNumberTest, CascadePlaysFromTheLastCharacter) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    // One picture starts per 0.2 seconds, from the highest tag down to 0. Nothing plays before the
    // first tick, and the test looks at the neighbours each time to catch two starting together.
    widget->SetAnimateNumber1("123", 0.2f);
    auto playing = [&](int tag) { return dynamic_cast<CCZqSprite*>(widget->getChildByTag(tag))->aniIsPlaying(); };
    EXPECT_FALSE(playing(0) || playing(1) || playing(2));
    step(0.2f);
    EXPECT_TRUE(playing(2));
    EXPECT_FALSE(playing(1) || playing(0));
    step(0.2f);
    EXPECT_TRUE(playing(1));
    EXPECT_FALSE(playing(0));
    step(0.2f);
    EXPECT_TRUE(playing(0));
}

TEST_F(ImgNumberTest, SaysGoodbyeOnceAfterTheDelay) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    // The scene's reference goes when the widget is removed; this one keeps it alive so that it
    // can be checked and added a second time.
    widget->retain();
    widget->timeToSayGoodbye(1.0f);
    step(0.5f);
    EXPECT_EQ(widget->getParent(), m_scene);
    // The clock reaches 1.1 seconds, just past the delay of 1.
    step(0.6f);
    EXPECT_EQ(widget->getParent(), nullptr);
    m_scene->addChild(widget);
    // This is longer than the whole delay, so a removal that repeated itself would take the widget
    // out again.
    step(1.5f);
    EXPECT_EQ(widget->getParent(), m_scene);
    widget->release();
}

TEST_F(ImgNumberTest, MapFolderVariantIsUsedOnlyWhenPresent) {
    testsupport::TempDir dir;
    // The same file name exists in the map folder and beside it, so the returned path shows which
    // one was chosen.
    ASSERT_TRUE(dir.write("spr/m0/fx.zqspr", "{}"));
    ASSERT_TRUE(dir.write("spr/fx.zqspr", "{}"));
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    // No room yet: files as given.
    gGlobal = nullptr;
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByMap("spr/fx.zqspr"), "spr/fx.zqspr");
    gGlobal = cGlobal::sharedClass();
    gGlobal->getRoomInfo()->mapKind = 3;  // kind 3 shares the folder of kind 0
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByMap("spr/fx.zqspr"), "spr/m0/fx.zqspr");
    gGlobal->getRoomInfo()->mapKind = 2;
    // Map kind 2 has no variant of this file in the folder written above, so the name comes back
    // as given.
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByMap("spr/fx.zqspr"), "spr/fx.zqspr");
    cGlobal::purgeSharedClass();
    // gGlobal was pointing at the shared object just purged, so it is cleared before anything can
    // use it.
    gGlobal = nullptr;

    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile("digits.zqspr", "main");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getAniLoopCount(), -1);
    EXPECT_FALSE(sprite->getActionEnd());
    EXPECT_NE(CCZqSpriteACT::spriteSceneWithFile("digits.zqspr", "plain"), nullptr);
    // Each of the two factories gives null for a name the file does not have.
    EXPECT_EQ(CCZqSpriteACT::spriteSceneWithFile("digits.zqspr", "none"), nullptr);
    EXPECT_EQ(CCZqSpriteACT::spriteMultiSceneWithFile("digits.zqspr", "none"), nullptr);
}

// A count started again while one runs counts only towards the new end.
TEST_F(ImgNumberTest, ACountStartedAgainCountsOnlyTowardsTheNewEnd) {
    cImgNumber* widget = make();
    ASSERT_NE(widget, nullptr);
    widget->SetAnimateNumber(0, 1000, 0.5f, 10, false);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(widget->getText(), "200");
    // The restart shows 500 at once, before any tick, and then moves by (600 - 500) / 2 = 50 every
    // 0.25 seconds.
    widget->SetAnimateNumber(500, 600, 0.25f, 2, false);
    EXPECT_EQ(widget->getText(), "500");
    step(0.25f);
    EXPECT_EQ(widget->getText(), "550");
    step(0.25f);
    EXPECT_EQ(widget->getText(), "600");
    // Four steps make one second, room for two ticks of the first count's 0.5 second interval if
    // it were still scheduled.
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(widget->getText(), "600");
}

}  // namespace
