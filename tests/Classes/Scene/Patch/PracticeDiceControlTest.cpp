/*
 * Tests the practice dice game from its number rules up to whole turns. The rule tests call the
 * static functions that turn a gauge position into a total and a total into two faces. The fixture
 * puts a control in a running scene, with both random seeds fixed, and plays turns by sending the
 * roll button its press, release and click. Time passes only when a test runs director frames, so
 * each check falls at a chosen moment of the throw.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Patch/PracticeDiceControl.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// The patch scene's side of the control: the throw counts it is told.
class PressRecorder : public engine::Ref {
public:
    void onPress(int count) { counts.push_back(count); }
    std::vector<int> counts;
};

TEST(PracticeDiceRules, TheGaugeGivesTwoAtTheEndsAndTwelveAtTheTop) {
    struct Case {
        float r;
        int total;
    } cases[] = {{0.0f, 2}, {0.1f, 4}, {0.25f, 7}, {0.5f, 12}, {0.75f, 7}, {0.9f, 4}, {1.0f, 2}, {-0.2f, 2}};
    for (const Case& c : cases) EXPECT_EQ(PracticeDiceControl::TotalForGauge(c.r), c.total) << c.r;
}

// Twelve and two can each be split in one way only, so they need no seed.
TEST(PracticeDiceRules, TheTotalSplitsIntoTwoFaces) {
    int faces[2];
    PracticeDiceControl::SplitFaces(12, faces);
    EXPECT_EQ(faces[0], 6);
    EXPECT_EQ(faces[1], 6);
    PracticeDiceControl::SplitFaces(2, faces);
    EXPECT_EQ(faces[0], 1);
    EXPECT_EQ(faces[1], 1);
    // Over many seeds a seven takes every face on each die, always adding up.
    std::set<int> first, second;
    // Seven is the one total in which each face from 1 to 6 has a partner, so both sets can reach
    // six entries.
    for (long long seed = 0; seed < 1000; ++seed) {
        PracticeDiceControl::SetRandomSeed(seed * 7);
        PracticeDiceControl::SplitFaces(7, faces);
        ASSERT_EQ(faces[0] + faces[1], 7) << seed;
        ASSERT_GE(faces[0], 1);
        ASSERT_LE(faces[0], 6);
        first.insert(faces[0]);
        second.insert(faces[1]);
    }
    // The seed is static and would otherwise carry over into later tests.
    PracticeDiceControl::SetRandomSeed(-1);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(second.size(), 6u);
}

class PracticeDiceTest : public ::testing::Test {
protected:
    // Search paths and seeds are set before the control is built. The zero-length frame lets the
    // director handle the new scene without moving time on, and only then is the control added to
    // it.
    void SetUp() override {
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/patchscene/"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        PracticeDiceControl::SetRandomSeed(11);
        cDiceObject::SetRandomSeed(3);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
        control = PracticeDiceControl::node();
        ASSERT_NE(control, nullptr);
        scene->addChild(control);
        control->setPressTarget(presses, &PressRecorder::onPress);
    }
    // Seeds and search paths are shared by the whole process, so they are reset here for the tests
    // that follow.
    void TearDown() override {
        presses->release();
        PracticeDiceControl::SetRandomSeed(-1);
        cDiceObject::SetRandomSeed(-1);
        ZqFileUtils::RemoveAllSearchPaths();
        testsupport::resetFileUtils();
    }
    // gtest builds a new fixture object for each test, so the counts start empty each time.
    // TearDown releases the recorder.
    PressRecorder* presses = new PressRecorder();
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Advances in frames of 0.05 seconds, so 0.4 is about eight frames. Rounding in the float sum
    // can add a frame, which is why waits should not be cut to the exact end of an effect.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) director()->mainLoop(0.05f);
    }
    // Press, release at gauge progress r (0.25 throws 7, 0.1 throws 4) and the button's click.
    void throwAt(int target, float r) {
        control->setTargetNumber(target);
        CCZqMenuItemSprite* roll = control->getDiceBtn();
        roll->selected();
        // The progress is set after the press, which starts the swing, and before the release. No
        // frame runs in between, so the throw uses exactly r.
        control->getDiceGauge()->aniSetProgressRatio(r);
        roll->unselected();
        roll->activate();
        EXPECT_TRUE(control->isGameRunning());
        run(0.05f);
    }
    // The multi-scene the result effect under "<layer>diceNum" draws ("number_N", then "end_N").
    std::string resultScene() const {
        engine::Node* place = control->getControl("<layer>diceNum");
        auto* effect = place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(PracticeDiceControl::kTagResultEffect)) : nullptr;
        if (!effect || effect->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene) return "<none>";
        const char* name = effect->getMultiSceneName(effect->aniGetDrawingNo());
        return name ? name : "<none>";
    }
    engine::Scene* scene = nullptr;
    PracticeDiceControl* control = nullptr;
};

TEST_F(PracticeDiceTest, BuildsItsLayoutFromTheFile) {
    CCZqMenuItemSprite* roll = control->getDiceBtn();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->getTag(), PracticeDiceControl::kTagRollButton);
    EXPECT_EQ(roll->getParent()->getTag(), PracticeDiceControl::kTagMenu);
    CCZqSprite* gauge = control->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    // One swing lasts ten times "gage_delay" (100 ms): the one-second animation plays at speed 1.
    EXPECT_FLOAT_EQ(gauge->aniGetSpeed(), 1.0f);
    ASSERT_NE(control->getDiceGaugeEffect(), nullptr);
    EXPECT_FALSE(control->getDiceGaugeEffect()->isVisible());
    ASSERT_NE(control->getDiceGaugeBG(), nullptr);
    ASSERT_NE(control->getDiceNumUI(), nullptr);
    EXPECT_NE(control->getDie(0), nullptr);
    EXPECT_NE(control->getDie(1), nullptr);
    // Before the first turn the dice, the gauge effect and the combo display exist but are hidden,
    // while the hint is shown.
    EXPECT_FALSE(control->getDie(0)->isVisible());
    EXPECT_FALSE(control->getControl("<scene>Hit")->isVisible());
    EXPECT_TRUE(control->getControl("<scene>infoBg")->isVisible());
    EXPECT_FALSE(control->isGameRunning());
}

TEST_F(PracticeDiceTest, ATurnLightsTheTargetAndAPressAndReleaseThrowsTheGaugesTotal) {
    control->playDiceGame();
    CCZqUILayerEx* numbers = control->getDiceNumUI();
    // The target is the one number lit.
    int target = 0;
    // This loop keeps the last lit number, and 0 means that none was lit. The loop after it proves
    // that no other number is lit and that each "off" picture is the opposite of its "on" picture.
    for (int n = 2; n <= 12; ++n)
        if (numbers->getControl(("<scene>" + std::to_string(n) + "_on").c_str())->isVisible()) target = n;
    ASSERT_GE(target, 2);
    ASSERT_LE(target, 12);
    for (int n = 2; n <= 12; ++n) {
        const std::string on = "<scene>" + std::to_string(n) + "_on";
        const std::string off = "<scene>" + std::to_string(n) + "_off";
        EXPECT_EQ(numbers->getControl(on.c_str())->isVisible(), n == target) << n;
        EXPECT_EQ(numbers->getControl(off.c_str())->isVisible(), n != target) << n;
    }
    CCZqMenuItemSprite* roll = control->getDiceBtn();
    engine::Node* pressedButton = nullptr;
    std::string drawnAtEnd;
    // The result is read inside the callback because the effect goes on from "number_N" to
    // "end_N", so a look after the frames have run could find the wrong scene. The captured locals
    // are filled during run() below.
    control->setThrowEndCallback([&](engine::Node* button) {
        pressedButton = button;
        drawnAtEnd = resultScene();
    });

    roll->selected();  // the button goes down: the gauge swings, the hint goes
    EXPECT_TRUE(control->isGameRunning());
    EXPECT_TRUE(control->getDiceGauge()->isVisible());
    EXPECT_FALSE(control->getDiceGaugeBG()->isVisible());
    run(0.3f);
    EXPECT_FALSE(control->getControl("<scene>infoBg")->isVisible());
    control->getDiceGauge()->aniSetProgressRatio(0.5f);  // released at the top of the swing
    roll->unselected();
    roll->activate();
    EXPECT_TRUE(control->isGameRunning());
    // The button is locked from the click until the throw has ended, so a second throw cannot
    // start over the first.
    EXPECT_FALSE(roll->isEnabled());
    EXPECT_TRUE(control->getDiceGaugeEffect()->isVisible());
    run(0.4f);  // the release effect, then the throw
    EXPECT_TRUE(control->getDie(0)->isVisible());
    run(3.0f);
    // The total drawn as the throw ends is the top of the swing's: two sixes.
    EXPECT_EQ(drawnAtEnd, "number_12");
    EXPECT_EQ(pressedButton, roll);
    // Press, release and click together count as one press.
    EXPECT_EQ(presses->counts, std::vector<int>{1});
    EXPECT_FALSE(control->isGameRunning());
    EXPECT_TRUE(roll->isEnabled());  // the next turn
}

TEST_F(PracticeDiceTest, TwoExactHitsShowTheComboAndANearMissResetsIt) {
    // Progress 0.25 throws 7, which is the target: the first exact hit.
    throwAt(7, 0.25f);
    run(3.0f);
    EXPECT_FALSE(control->getControl("<scene>Hit")->isVisible()) << "one hit is no combo yet";
    throwAt(4, 0.1f);
    // The wait ends while the result is still showing. The longer wait afterwards lets the turn
    // finish before the next press.
    run(1.75f);  // the release effect and the roll are over, the result shows
    EXPECT_TRUE(control->getControl("<scene>Hit")->isVisible()) << "the second exact hit in a row shows the combo";
    run(3.0f);
    // The gauge throws 7 again but the target is 6. Being one off lights "hit_1" and ends the run
    // of exact hits.
    throwAt(6, 0.25f);
    run(1.75f);
    EXPECT_FALSE(control->getControl("<scene>Hit")->isVisible()) << "the near miss resets the combo";
    engine::Node* hit = control->getControl("<layer>hit")->getChildByTag(PracticeDiceControl::kTagHitPanel);
    ASSERT_NE(hit, nullptr);
    auto* panel = dynamic_cast<CCZqUILayer*>(hit);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getControl("<scene>hit_1")->isVisible());
    EXPECT_FALSE(panel->getControl("<scene>hit_2")->isVisible());
    EXPECT_FALSE(panel->getControl("<scene>hit_0")->isVisible());
    // Totals outside 2 to 12 throw nothing.
    run(3.0f);
    // throwDice is called directly here, since the gauge cannot give a total above 12.
    control->throwDice(13);
    EXPECT_FALSE(control->isGameRunning());
}

TEST_F(PracticeDiceTest, DisablingDuringARollFinishesItAndStartsNoTurn) {
    throwAt(3, 0.25f);
    run(0.4f);
    // Disabling takes effect at the end of the turn: the throw and its count are kept, and only
    // the turn that would follow is held back.
    control->enableGame(false);
    EXPECT_TRUE(control->isGameRunning());  // the roll goes on
    run(3.0f);
    EXPECT_FALSE(control->isGameRunning());
    EXPECT_EQ(presses->counts, std::vector<int>{1});
    EXPECT_FALSE(control->getDiceBtn()->isEnabled());  // no new turn
    // Enabled again while idle: a turn starts at once.
    control->enableGame(true);
    EXPECT_TRUE(control->getDiceBtn()->isEnabled());
}

}  // namespace
