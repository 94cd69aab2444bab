/*
 * Checks what the patch screen decides and shows, without running a download. The first tests feed
 * plain numbers to cPatchScene's static rules for patch mode, size text and progress, so they need
 * no scene. The fixture tests build a scene on fixture files and find its children by tag, or
 * drive a PracticeDiceControl directly with a recorder as its press target. The last test fills a
 * raw tip record by hand and reads it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/PracticeDiceControl.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Patch/cPatchSceneWidgets.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// The patch scene's side of the control: the throw counts it is told.
class PressRecorder : public engine::Ref {
public:
    void onPress(int count) { counts.push_back(count); }
    std::vector<int> counts;
};

constexpr int64_t kMiB = 1048576;

TEST(PatchSceneScreen, BigPatchModeNeedsAThresholdBelowTheSize) {
    struct Case {
        int mode;
        int64_t size, threshold;
        bool finished;
        int expected;
    };
    // Sizes are in bytes and thresholds in units of kMiB, so 101 * kMiB is over a threshold of 100
    // and 100 * kMiB is not. The last two rows differ only in the finished flag, which alone takes
    // the tutorial mode back to PATCH_MODE_NONE.
    const Case cases[] = {
        {PATCH_MODE_NONE, 99 * kMiB, 100, false, PATCH_MODE_WARN_SIZE},
        {PATCH_MODE_NONE, 101 * kMiB, 100, false, PATCH_MODE_BIG_TUTORIAL_FIRST},
        {PATCH_MODE_NONE, 100 * kMiB, 100, false, PATCH_MODE_WARN_SIZE},  // not below: equal
        {PATCH_MODE_NONE, 5000 * kMiB, 0, false, PATCH_MODE_WARN_SIZE},   // threshold 0 never
        {PATCH_MODE_WARN_SIZE, 0, 100, false, PATCH_MODE_NONE},           // nothing to download
        {PATCH_MODE_ASK_PLAYER, 500 * kMiB, 100, false, PATCH_MODE_ASK_PLAYER},
        {PATCH_MODE_FROM_TUTORIAL, 50 * kMiB, 100, false, PATCH_MODE_FROM_TUTORIAL},
        {PATCH_MODE_FROM_TUTORIAL, 50 * kMiB, 100, true, PATCH_MODE_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cPatchScene::decidePatchMode(c.mode, c.size, c.threshold, c.finished), c.expected)
            << "mode " << c.mode << " size " << c.size << " threshold " << c.threshold;
}

// Units step by 1024, not 1000, so 1000 and 1023 remain bytes. Bytes print whole and larger units
// with two decimals: 1536 / 1024 gives 1.50KB.
TEST(PatchSceneScreen, SizeTextUsesTheLargestUnitThatKeepsANonZeroValue) {
    EXPECT_EQ(cPatchScene::getSizeText(1536), "1.50KB");
    EXPECT_EQ(cPatchScene::getSizeText(1000), "1000B");
    EXPECT_EQ(cPatchScene::getSizeText(0), "0B");
    EXPECT_EQ(cPatchScene::getSizeText(1023), "1023B");
    EXPECT_EQ(cPatchScene::getSizeText(kMiB), "1.00MB");
    EXPECT_EQ(cPatchScene::getSizeText(3 * 1024 * kMiB), "3.00GB");
    EXPECT_EQ(cPatchScene::getSizeText(5000LL * 1024 * kMiB), "5000.00GB");  // GB is the last unit
}

// The curve runs ahead of the bytes and then slows: the first quarter earns 50 points, the second
// 30 and the third 15.
TEST(PatchSceneScreen, QuartersOfTheBytesShowFiftyEightyAndNinetyFivePercent) {
    const int64_t total = 400 * kMiB;
    EXPECT_EQ(cPatchScene::progressPercent(cPatchScene::progressCurve(total / 4, total), 1), 50);
    EXPECT_EQ(cPatchScene::progressPercent(cPatchScene::progressCurve(total / 2, total), 1), 80);
    EXPECT_EQ(cPatchScene::progressPercent(cPatchScene::progressCurve(total * 3 / 4, total), 1), 95);
}

class PatchSceneScreenFixture : public ::testing::Test {
protected:
    // The resource path is set before create(), so the fixture files are in place while the scene
    // builds. retain() holds the scene for the test body, and TearDown gives that reference back.
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/patchscene/"));
        scene = cPatchScene::create();
        ASSERT_NE(scene, nullptr);
        scene->retain();
    }
    void TearDown() override {
        scene->release();
        testsupport::resetFileUtils();
    }
    cPatchScene* scene = nullptr;
};

TEST_F(PatchSceneScreenFixture, EveryThirdDicePressBeforeThePatchAsksAgain) {
    scene->showLoadingType();  // the dice game, the loading type the scene starts with
    auto* dice = dynamic_cast<PracticeDiceControl*>(scene->getChildByTag(cPatchScene::kDiceControlTag));
    ASSERT_NE(dice, nullptr);
    EXPECT_FALSE(dice->isVisible());  // shown after the delay, fading in
    std::vector<int> asked;
    for (int press = 1; press <= 9; ++press) {
        // A message left from an earlier press would be found again, so it is removed first and a
        // find below belongs to this press alone.
        scene->removeChildByTag(cPatchScene::kAskMessageTag, true);
        dice->pressDice();
        if (scene->getChildByTag(cPatchScene::kAskMessageTag)) asked.push_back(press);
    }
    EXPECT_EQ(asked, std::vector<int>({3, 6, 9}));
    // A second call keeps the one control.
    scene->showLoadingType();
    EXPECT_EQ(dice, scene->getChildByTag(cPatchScene::kDiceControlTag));
}

TEST_F(PatchSceneScreenFixture, TheAskMessageWaitsHiddenThenFadesIn) {
    scene->showAskMessage();
    engine::Node* ask = scene->getChildByTag(cPatchScene::kAskMessageTag);
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(ask->isVisible());
    EXPECT_EQ(ask->getOpacity(), 0);
}

TEST_F(PatchSceneScreenFixture, AThrowKeepsTheGameRunningUntilItsEffectsEnd) {
    PracticeDiceControl* dice = PracticeDiceControl::node();
    ASSERT_NE(dice, nullptr);
    dice->retain();
    auto* presses = new PressRecorder();
    dice->setPressTarget(presses, &PressRecorder::onPress);
    dice->pressDice();
    EXPECT_FALSE(dice->isGameRunning());  // a count only
    EXPECT_EQ(presses->counts, std::vector<int>{1});
    // The button going down starts the game; pressDice() above only raised the count and told the
    // target.
    dice->getDiceBtn()->selected();
    EXPECT_TRUE(dice->isGameRunning());
    dice->enableGame(false);
    EXPECT_TRUE(dice->isGameRunning());  // disabling lets the turn finish
    dice->release();
    presses->release();
}

TEST(PatchSceneTips, ATipRecordGivesItsPictureAndTextKey) {
    // The record must start zeroed: the copies leave out the terminator, so the zero byte after
    // them ends each string. The picture starts at byte 4 and the text key at byte 44.
    stSlideShowLoadingTips record{};
    std::memcpy(record.raw + 4, "tip_01.zqspr", 12);
    std::memcpy(record.raw + 44, "tip_text_01", 11);
    SlideShowTip tip = cSlideShowTips::readTip(record);
    EXPECT_EQ(tip.picture, "tip_01.zqspr");
    EXPECT_EQ(tip.textKey, "tip_text_01");
    // Fields filled to their end stay within them.
    std::memset(record.raw, 'x', sizeof record.raw);
    // With no zero byte left, only the field width of 40 can end each string.
    tip = cSlideShowTips::readTip(record);
    EXPECT_EQ(tip.picture.size(), 40u);
    EXPECT_EQ(tip.textKey.size(), 40u);
}

}  // namespace
