/*
 * Runs engine actions on a node of a running scene, advancing the frames by hand, and checks the
 * state they leave: position, scale, rotation, colour, visibility and the callbacks fired. An
 * action's first tick starts it at time zero, so most tests spend one step before they count time.
 * They then step somewhat past the duration where the end state matters, so that rounding in the
 * summed frame times cannot leave an action one frame short.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// Gives each test a fresh node inside a running scene. Both matter: an action on a node outside
// the running scene does not advance.
class ActionTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, EasedSequenceEndsExactlyAtTargetWithRightRemainingTime) {
    node->setPosition(10, 20);
    // From (10, 20) the first move ends at (110, 70), the delay holds it there, and the relative
    // move takes 10 off x, giving (100, 70). The parts last 0.5 + 0.25 + 0.25 = 1 second.
    auto* seq = Sequence::create(EaseSineOut::create(MoveTo::create(0.5f, Vec2(110, 70))), DelayTime::create(0.25f),
                                 EaseBackInOut::create(MoveBy::create(0.25f, Vec2(-10, 0))), nullptr);
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.0f);
    node->runAction(seq);
    step(0.02f);  // the first tick takes no time
    // 25 frames of 0.02 make 0.5 seconds, the boundary between the first move and the delay, so
    // half the sequence is left and x stands at 110.
    step(0.02f, 25);
    EXPECT_NEAR(seq->getElapsed(), 0.5f, 1e-4f);
    EXPECT_NEAR(seq->getRemaining(), 0.5f, 1e-4f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    step(0.02f, 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(100, 70)) << "exactly, not within rounding";
}

// Every curve maps the ends exactly, so eased moves finish on their target.
TEST_F(ActionTest, EveryEaseEndsOnItsTarget) {
    // Factories rather than finished actions, so that each curve wraps a new MoveTo in its own
    // turn of the loop.
    std::vector<std::function<ActionInterval*(ActionInterval*)>> eases = {
        [](ActionInterval* a) { return EaseSineIn::create(a); },
        [](ActionInterval* a) { return EaseSineInOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialIn::create(a); },
        [](ActionInterval* a) { return EaseExponentialOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
        [](ActionInterval* a) { return EaseIn::create(a, 3); },
        [](ActionInterval* a) { return EaseOut::create(a, 3); },
        [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); },
        [](ActionInterval* a) { return EaseBackIn::create(a); },
        [](ActionInterval* a) { return EaseBackOut::create(a); },
        [](ActionInterval* a) { return EaseElasticIn::create(a); },
        [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
        [](ActionInterval* a) { return EaseElasticInOut::create(a); },
        [](ActionInterval* a) { return EaseBounceIn::create(a); },
        [](ActionInterval* a) { return EaseBounceOut::create(a); },
        [](ActionInterval* a) { return EaseBounceInOut::create(a); },
    };
    for (std::size_t i = 0; i < eases.size(); ++i) {
        // MoveTo starts from wherever the node is; without the reset, later curves would start on
        // the target and prove nothing.
        node->setPosition(0, 0);
        node->runAction(eases[i](MoveTo::create(0.3f, Vec2(37, -11))));
        // The first step takes no time and the other five make 0.35 seconds. As 0.07 does not
        // divide 0.3, the last frame overshoots and the action must still stop exactly on the
        // target.
        step(0.07f, 6);
        EXPECT_EQ(node->getPosition(), Vec2(37, -11)) << "ease #" << i;
    }
    // Out-curves rise faster than linear at the start.
    auto* out = EaseExponentialOut::create(DelayTime::create(1));
    EXPECT_GT(out->ease(0.1f), 0.1f);
    EXPECT_LT(EaseSineIn::create(DelayTime::create(1))->ease(0.1f), 0.1f);
}

TEST_F(ActionTest, InstantPartsFireOnceEvenWhenAFrameSkipsThem) {
    std::vector<std::string> log;
    auto call = [&](const char* s) { return CallFunc::create([&log, s] { log.push_back(s); }); };
    node->runAction(Sequence::create(call("a"), DelayTime::create(0.1f), call("b"), call("c"), DelayTime::create(0.1f),
                                     call("d"), nullptr));
    // The tick at time zero already fires "a", since it stands before the first delay.
    step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    step(1.0f);  // past everything in one frame
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    // More frames after the end must not fire a callback again.
    step(0.02f, 3);
    EXPECT_EQ(log.size(), 4u);
}

// A loop of instant parts takes no time, so it runs once per frame, not twice.
TEST_F(ActionTest, ZeroDurationLoopRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)));
    // The first tick counts here too, as the body needs no time to pass: four steps, four calls.
    step(0.02f, 4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForever) {
    int calls = 0;
    // Three rounds of 0.1 seconds end at 0.3 and the spawn ends with its longer part at 0.4, so
    // the 0.5 seconds stepped below cover both.
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    node->runAction(Spawn::create(ScaleTo::create(0.2f, 2), RotateBy::create(0.4f, 90), nullptr));
    step(0.02f);
    step(0.02f, 25);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);

    int loops = 0;
    auto* forever = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++loops; }), nullptr));
    forever->setTag(7);
    node->runAction(forever);
    step(0.02f);
    // 50 frames of 0.02 make one second, ten rounds of 0.1.
    step(0.02f, 50);
    EXPECT_EQ(loops, 10);
    EXPECT_EQ(node->getActionByTag(7), forever);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

// Moves running at once must each add their own change to the current position; if each wrote its
// start plus its offset, the last would wipe out the others. Here x gets 100 + 10, and y gets 40
// because the jump comes back down to its base line.
TEST_F(ActionTest, RelativeMovesCombine) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 40)));
    node->runAction(JumpBy::create(0.5f, Vec2(10, 0), 30, 2));
    step(0.02f);
    step(0.02f, 30);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3f);
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndTintFadeReachTheirEnds) {
    node->setRotation(350);
    node->runAction(RotateTo::create(0.2f, 10));
    node->setOpacity(200);
    node->runAction(FadeOut::create(0.2f));
    node->runAction(TintTo::create(0.2f, 10, 20, 30));
    step(0.02f);
    step(0.05f);
    EXPECT_GT(node->getRotation(), 350) << "turns forwards through 360, not back";
    step(0.05f, 4);
    // The short way is 20 degrees forwards, from 350 to 370. The remainder by 360 gives 10 whether
    // or not the angle is wrapped at the end.
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 10, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
}

TEST_F(ActionTest, BlinkRestoresVisibilityAndVisibilityInstants) {
    node->runAction(Blink::create(0.5f, 5));
    step(0.02f);
    bool sawHidden = false;
    for (int i = 0; i < 30; ++i) {
        step(0.02f);
        // Gathers over the frames whether the node was ever hidden, since the final state alone
        // cannot show that it blinked.
        sawHidden |= !node->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    EXPECT_TRUE(node->isVisible());
    // Three instants pass in a single step: hidden, placed, then toggled back to visible.
    node->runAction(Sequence::create(Hide::create(), Place::create(Vec2(3, 4)), ToggleVisibility::create(), nullptr));
    step(0.02f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

TEST_F(ActionTest, RemoveSelfInASequenceRemovesTheNodeSafely) {
    // Removal drops the scene's hold on the node; this reference keeps it alive for the checks
    // below, and the release at the end balances it.
    node->retain();
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.04f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; }), nullptr));
    step(0.02f, 5);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(after, 0) << "clean-up stopped the rest of the sequence";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(ActionTest, CallbackStoppingAllActionsOfItsNodeIsSafe) {
    int later = 0;
    // The callback stops the very sequence that is running it, so the manager must cope with an
    // action removed during its own update.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++later; }), nullptr));
    // One second long, so it would still be running after three short steps; a count of zero shows
    // that the callback stopped it too.
    node->runAction(DelayTime::create(1));
    step(0.02f, 3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsPaused) {
    Node* off = Node::create();
    // No parent holds this node yet, so the test keeps its own reference until the end.
    off->retain();
    off->runAction(MoveBy::create(0.1f, Vec2(5, 0)));
    step(0.05f, 4);
    EXPECT_EQ(off->getPositionX(), 0) << "a node outside the running scene does not animate";
    scene->addChild(off);
    step(0.05f, 4);
    EXPECT_FLOAT_EQ(off->getPositionX(), 5);
    off->removeFromParent();
    off->release();
}

TEST_F(ActionTest, ReversesAndClones) {
    node->setPosition(0, 0);
    auto* move = MoveBy::create(0.1f, Vec2(10, 5));
    auto* seq = Sequence::create(move, ScaleBy::create(0.1f, 2), nullptr);
    // Runs forwards and then backwards for 0.4 seconds: x goes 0, 10, 0 and the scale 1, 2, 1.
    node->runAction(Sequence::create(seq->clone(), seq->reverse(), nullptr));
    step(0.02f);
    step(0.05f, 10);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4f);
    EXPECT_NEAR(node->getScaleX(), 1, 1e-5f);
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr) << "absolute moves have no reverse";
    // At four times the speed the one-second move takes 0.25 seconds, which is the five steps of
    // 0.05 after the first tick.
    auto* speed = Speed::create(MoveBy::create(1, Vec2(100, 0)), 4);
    node->runAction(speed);
    step(0.02f);
    step(0.05f, 5);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3f);
}

TEST_F(ActionTest, TargetedActionMovesTheOtherNode) {
    Node* other = Node::create();
    scene->addChild(other);
    // The action runs on one node's list but changes the other, so the node that runs it must stay
    // where it was.
    node->runAction(TargetedAction::create(other, MoveBy::create(0.1f, Vec2(0, 9))));
    step(0.02f);
    step(0.05f, 3);
    EXPECT_FLOAT_EQ(other->getPositionY(), 9);
    EXPECT_EQ(node->getPositionY(), 0);
}

}  // namespace
