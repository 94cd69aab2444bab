// Checks of an animation layer as a result screen meets it: it plays on entering, stops on
// leaving, and plays and ends again when asked.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "ui/CCZqAnimationUILayer.h"

namespace {

// Steps one timed layer through its whole life on the virtual clock: waiting outside the scene,
// playing on entry, frozen once removed, then replayed on request. The owner collects the node
// handed over at each end, so the size of its list is the number of finished plays.
class AnimationUILayerChecksTest : public uitest::UITest {};

TEST_F(AnimationUILayerChecksTest, PlaysOnEnterStopsOnExitAndEndsAgainWhenReplayed) {
    engine::Scene* scene = runScene();
    CCZqAnimationUILayer* layer = CCZqAnimationUILayer::simpleUI(uitest::uiFile().c_str(), "anim", true);
    ASSERT_NE(layer, nullptr);
    uitest::Owner owner;
    layer->playEndTarget(&owner, &uitest::Owner::onNode);
    // Holds the layer while it has no parent; the matching release comes once the scene has it.
    layer->retain();
    step(0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 0.0f) << "the clock waits for the scene";
    scene->addChild(layer);
    layer->release();
    step(0.5f, 2);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.0f);
    layer->retain();
    layer->removeFromParent();
    step(0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.0f);
    scene->addChild(layer);
    layer->release();
    step(0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.0f) << "leaving the scene stopped the play";
    layer->playAnimation();
    // Five steps make 2.5 s, past the 2 s length, so the clock rests at 2.0 with one end reported.
    step(0.5f, 5);
    ASSERT_EQ(owner.seen.size(), 1u);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 2.0f);
    layer->playAnimation();
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 0.0f);
    step(0.5f, 5);
    EXPECT_EQ(owner.seen.size(), 2u);
    EXPECT_EQ(owner.seen[1], layer);
}

}  // namespace
