// The animation UI layer on the virtual clock: the timeline time, play windows of controls,
// keyframe poses, repeat and pause on end, looping and move control.
#include "UIFixture.h"

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqSprite.h"

using namespace uitest;

namespace {

class AnimationUILayerTest : public UITest {
protected:
    void onEnd(engine::Node*) {}
};

class EndCounter : public engine::Ref {
public:
    void onEnd(engine::Node* node) {
        ++ends;
        endTime = static_cast<CCZqAnimationUILayer*>(node)->aniGetCurrentTime();
    }
    int ends = 0;
    float endTime = -1;
};

TEST_F(AnimationUILayerTest, TimelineTimeWrapsWithTheLastFrameAtExactMultiples) {
    EXPECT_EQ(CCZqAnimationUILayer::timelineMs(2.0f, 2000), 2000u);
    EXPECT_EQ(CCZqAnimationUILayer::timelineMs(2.5f, 2000), 500u);
    EXPECT_EQ(CCZqAnimationUILayer::timelineMs(4.0f, 2000), 2000u);
    EXPECT_EQ(CCZqAnimationUILayer::timelineMs(0.0f, 2000), 0u);
    EXPECT_EQ(CCZqAnimationUILayer::timelineMs(2.5f, 0), 2500u);
}

TEST_F(AnimationUILayerTest, ControlsShowOnlyInsideTheirWindowAndFollowTheirKeys) {
    CCZqAnimationUILayer* layer = CCZqAnimationUILayer::simpleUI(uiFile().c_str(), "anim", false);
    ASSERT_NE(layer, nullptr);
    CCZqSprite* blink = layer->getControlAsCCZqSprite("<scene>blink");
    CCZqSprite* mover = layer->getControlAsCCZqSprite("<scene>mover");
    ASSERT_NE(blink, nullptr);
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(layer->aniGetLength(), 2.0f);

    layer->aniSetCurrentTime(0.4f);
    EXPECT_FALSE(blink->isVisible());
    layer->aniSetCurrentTime(0.9f);
    EXPECT_FALSE(blink->isVisible());

    // At 650 ms the window 500–800 shows the sprite 150 ms into its scene.
    layer->aniSetCurrentTime(0.0f);
    layer->playAnimation();
    ASSERT_TRUE(layer->isPlaying());
    layer->update(0.65f);
    EXPECT_TRUE(blink->isVisible());
    EXPECT_NEAR(blink->aniGetCurrentTime(), 0.15f, 1e-4);
    // The mover is halfway along its keys: x from 0 to 100 over 2 s.
    EXPECT_NEAR(mover->getPosition().x, 32.5f, 0.01);
    EXPECT_NEAR(mover->getPosition().y, 100, 0.01);
    EXPECT_EQ(mover->getOpacity(), 255);
}

TEST_F(AnimationUILayerTest, RepeatWithPauseOnEndStopsAtTwiceTheLengthAndReportsOnce) {
    engine::Scene* scene = runScene();
    CCZqAnimationUILayer* layer = CCZqAnimationUILayer::simpleUI(uiFile().c_str(), "anim", true);
    ASSERT_NE(layer, nullptr);
    EndCounter counter;
    layer->playEndTarget(&counter, &EndCounter::onEnd);
    layer->setRepeatCount(2);
    scene->addChild(layer);
    EXPECT_TRUE(layer->isPlaying());
    step(0.25f, 20);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_FLOAT_EQ(counter.endTime, 4.0f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 4.0f);
    EXPECT_FALSE(layer->isPlaying());

    // With play loop on the end is never reported and the clock keeps going.
    CCZqAnimationUILayer* looping = CCZqAnimationUILayer::simpleUI(uiFile().c_str(), "anim", true);
    EndCounter loops;
    looping->playEndTarget(&loops, &EndCounter::onEnd);
    looping->aniSetPlayLoop(true);
    scene->addChild(looping);
    step(0.5f, 10);
    EXPECT_EQ(loops.ends, 0);
    EXPECT_GT(looping->aniGetCurrentTime(), 4.9f);

    // Leaving the scene always stops it.
    looping->retain();
    looping->removeFromParentAndCleanup(true);
    EXPECT_FALSE(looping->isPlaying());
    looping->release();
}

TEST_F(AnimationUILayerTest, WithoutPauseOnEndThePlayStopsAndMoveControlKeepsTheOffset) {
    CCZqAnimationUILayer* layer = CCZqAnimationUILayer::simpleUI(uiFile().c_str(), "anim", false);
    ASSERT_NE(layer, nullptr);
    layer->aniSetPauseOnEnd(false);
    layer->setEnableMoveCtrl(true);
    layer->playAnimation();
    CCZqSprite* mover = layer->getControlAsCCZqSprite("<scene>mover");
    layer->update(0.5f);
    const engine::Vec2 at500 = mover->getPosition();
    EXPECT_NEAR(at500.x, 25, 0.01);
    mover->setPosition(at500.x + 20, at500.y);  // the game moves it
    layer->update(0.5f);
    EXPECT_NEAR(mover->getPosition().x, 50 + 20, 0.01);
    layer->update(0.5f);
    EXPECT_NEAR(mover->getPosition().x, 75 + 20, 0.01);
    layer->update(0.6f);
    EXPECT_FALSE(layer->isPlaying());
}

}  // namespace
