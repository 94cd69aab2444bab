// Checks of a sprite played again after its end, as effect screens replay their animations.
#include <gtest/gtest.h>

#include "NodesFixture.h"
#include "ui/CCZqSprite.h"

namespace {

// Plays a 1.2 s sprite scene to its end and starts it again, first from the test body and then
// from inside the end callback. The callback object counts the ends, while time comes from the
// fixture's frame steps, so the sprite joins the running scene before any step.
class SpriteChecksTest : public nodestest::NodesTest {};

class Replayer : public engine::Ref {
public:
    void onEnd(engine::Node* node) {
        ++ends;
        if (replay) static_cast<CCZqSprite*>(node)->playAnimation();
    }
    int ends = 0;
    bool replay = false;
};

TEST_F(SpriteChecksTest, ANodePlayedAgainAfterItsEndRunsAndEndsAgain) {
    engine::Scene* scene = runScene();
    for (bool pauseOnEnd : {true, false}) {
        CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(nodes().c_str(), "walk");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        Replayer replayer;
        sprite->playEndTarget(&replayer, &Replayer::onEnd);
        sprite->aniSetPauseOnEnd(pauseOnEnd);
        sprite->playAnimation();
        // Thirteen steps of 0.1 s make 1.3 s, just past the 1.2 s scene, so exactly one end is
        // due.
        step(0.1f, 13);
        ASSERT_EQ(replayer.ends, 1) << pauseOnEnd;
        EXPECT_FALSE(sprite->aniIsPlaying());
        EXPECT_EQ(sprite->aniIsPaused(), pauseOnEnd);
        sprite->playAnimation();
        EXPECT_TRUE(sprite->aniIsPlaying()) << pauseOnEnd;
        EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 0.0f);
        step(0.1f, 13);
        EXPECT_EQ(replayer.ends, 2) << pauseOnEnd;
        // The callback target lives only for one pass of the loop, so the node leaves the tree
        // before it goes.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteChecksTest, AnEndTargetThatReplaysKeepsTheNodeCycling) {
    engine::Scene* scene = runScene();
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(nodes().c_str(), "walk");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    Replayer replayer;
    replayer.replay = true;
    sprite->playEndTarget(&replayer, &Replayer::onEnd);
    sprite->playAnimation();
    // Three runs of twelve steps use 36; the 37th starts a fourth run, so the node still plays.
    step(0.1f, 37);
    EXPECT_EQ(replayer.ends, 3);
    EXPECT_TRUE(sprite->aniIsPlaying());
}

}  // namespace
