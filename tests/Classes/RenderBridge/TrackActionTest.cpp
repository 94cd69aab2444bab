// A multi-scene's scene tracks as keyframe actions, and skeletal nodes linked to scene tracks.
#include "NodesFixture.h"

#include "ui/CCZqSpine.h"
#include "engine/ActionInterval.h"

using namespace nodestest;

namespace {

class TrackActionTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        root = runScene();
        sprite = CCZqSprite::spriteMultiSceneWithFile(nodes().c_str(), "moves");
        ASSERT_NE(sprite, nullptr);
        node = CCZqNode::node();
        root->addChild(node);
    }
    engine::Scene* root = nullptr;
    CCZqSprite* sprite = nullptr;
    CCZqNode* node = nullptr;
};

TEST_F(TrackActionTest, ATrackActionReachesItsKeysAtTheirTimes) {
    engine::FiniteTimeAction* action = sprite->getTrackAction(sprite->aniGetTrack("<scene>mover"), false);
    ASSERT_NE(action, nullptr);
    EXPECT_NEAR(action->getDuration(), 1.5f, 1e-5);  // 0.5 s hidden, then 0.4 s and 0.6 s of keys
    node->runAction(action);
    step(0.1f);  // the first frame starts the sequence
    step(0.1f, 2);
    EXPECT_FALSE(node->isVisible());  // hidden until the track starts
    step(0.1f, 3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    step(0.1f, 4);  // 0.9 s: the second key
    EXPECT_NEAR(node->getPositionX(), 50, 1e-2);
    EXPECT_NEAR(node->getOpacity(), 255, 1);
    step(0.1f, 6);  // 1.5 s: the third key
    EXPECT_NEAR(node->getPositionY(), 80, 1e-2);
    EXPECT_NEAR(node->getRotation(), -90, 1e-2);  // the engine turns clockwise
}

TEST_F(TrackActionTest, KeysAreEasedBySineOutAndSineIn) {
    node->runAction(sprite->getTrackAction(sprite->aniGetTrack("<scene>mover"), false));
    step(0.1f);
    step(0.1f, 7);  // 0.7 s: halfway to the second key, eased out
    EXPECT_NEAR(node->getPositionX(), 10 + 40 * std::sin(0.5f * 1.5707964f), 0.05);
    step(0.1f, 5);  // 1.2 s: halfway to the third key, eased in
    EXPECT_NEAR(node->getPositionY(), 20 + 60 * (1 - std::cos(0.5f * 1.5707964f)), 0.05);
}

TEST_F(TrackActionTest, EasesOf59AndMinus59StayLinear) {
    node->runAction(sprite->getTrackAction(sprite->aniGetTrack("<scene>linear"), false));
    step(0.1f);
    step(0.1f, 5);
    EXPECT_NEAR(node->getPositionX(), 50, 0.05);
    step(0.1f, 10);
    EXPECT_NEAR(node->getPositionX(), 50, 0.05);
}

TEST_F(TrackActionTest, RelativeActionsMoveByTheKeysDeltas) {
    node->setPosition(100, 100);
    node->runAction(sprite->getTrackAction(sprite->aniGetTrack("<scene>mover"), true));
    step(0.1f);
    step(0.1f, 15);
    EXPECT_NEAR(node->getPositionX(), 140, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 160, 1e-2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
}

TEST_F(TrackActionTest, TracksWithoutSceneDataGiveNoAction) {
    EXPECT_EQ(sprite->getTrackAction(nullptr, false), nullptr);
    CCZqSprite* s = CCZqSprite::spriteMultiSceneWithFile(spine().c_str(), "linked");
    EXPECT_EQ(s->getTrackAction(s->aniGetTrack("box"), false), nullptr);
}

class SpineLinkTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        sprite = CCZqSprite::spriteMultiSceneWithFile(spine().c_str(), "linked", true);
        ASSERT_NE(sprite, nullptr);
        hero = dynamic_cast<CCZqSpine*>(sprite->getChildByName("<_spine>hero"));
        far = dynamic_cast<CCZqSpine*>(sprite->getChildByName("<_spine>far"));
        orphan = dynamic_cast<CCZqSpine*>(sprite->getChildByName("<_spine>orphan"));
        ASSERT_TRUE(hero && far && orphan);
    }
    void draw() {
        engine::Renderer renderer;
        sprite->draw(&renderer, engine::Mat4::IDENTITY, 0);
        renderer.discard();
    }
    // Where a linked node's skeleton is drawn: the x of its draw command's transform.
    static float x(CCZqSpine* s) {
        engine::Renderer renderer;
        s->draw(&renderer, engine::Mat4::IDENTITY, 0);
        renderer.discard();
        return s->getCustomCommand().getTransform().m[12];
    }

    CCZqSprite* sprite = nullptr;
    CCZqSpine *hero = nullptr, *far = nullptr, *orphan = nullptr;
};

TEST_F(SpineLinkTest, NestedSkeletalTracksLinkToTheLastTrackBeforeThem) {
    EXPECT_EQ(sprite->getChildrenCount(), 3u);
    ASSERT_NE(sprite->FindSpineLinks(1), nullptr);
    EXPECT_EQ(*sprite->FindSpineLinks(1), std::vector<engine::Node*>{hero});
    EXPECT_EQ(*sprite->FindSpineLinks(4), std::vector<engine::Node*>{far});
    EXPECT_EQ(sprite->FindSpineLinks(0), nullptr);  // the orphan came before any plain track
    EXPECT_EQ(hero->getClippingRect(), engine::Rect(0, 10, 40, 40));  // the clip box after it
    EXPECT_EQ(far->getClippingRect(), engine::Rect::ZERO);
    EXPECT_EQ(hero->getPosition(), engine::Vec2(5, 5));
    EXPECT_EQ(hero->getAnimationNo(), 1);
}

TEST_F(SpineLinkTest, TheLengthIsTheLongerOfTheSceneAndItsSkeletonsTimesTheRepeatCount) {
    EXPECT_EQ(sprite->getSpineListLength(), 1000u);  // "walk" outlasts the 600 ms multi-scene
    EXPECT_FLOAT_EQ(sprite->aniGetLength(), 1.0f);
    sprite->setRepeatCount(2);
    EXPECT_FLOAT_EQ(sprite->aniGetLength(), 2.0f);
}

TEST_F(SpineLinkTest, LinkedNodesFollowTheirTracksInsideTheScope) {
    sprite->aniSetCurrentTime(0.5f);
    draw();
    EXPECT_NEAR(x(hero), 50, 1e-3);
    EXPECT_NEAR(x(far), 100, 1e-3);
    sprite->setMultiSceneDrawingTrackScope(0, 3);
    sprite->aniSetCurrentTime(0.8f);
    draw();
    EXPECT_NEAR(x(hero), 80, 1e-3);
    EXPECT_NEAR(x(far), 100, 1e-3);  // track 4 lies outside: its node keeps its transform
}

TEST_F(SpineLinkTest, AWholePeriodOfALoopingSceneShowsTheLastFrame) {
    sprite->aniSetPlayLoop(true);
    sprite->aniSetCurrentTime(2.0f);
    draw();
    EXPECT_NEAR(x(hero), 100, 1e-3);
    sprite->aniSetCurrentTime(2.25f);
    draw();
    EXPECT_NEAR(x(hero), 25, 1e-3);
}

TEST_F(SpineLinkTest, BeforeZeroALoopingSceneHoldsItsLinkedNodesAtTheFirstFrame) {
    sprite->aniSetPlayLoop(true);
    sprite->aniSetCurrentTime(0.0f);
    draw();
    float first = x(hero);
    sprite->aniSetCurrentTime(-0.25f);
    draw();
    EXPECT_NEAR(x(hero), first, 1e-3);
}

TEST_F(SpineLinkTest, OverridesHideReplaceAndColourLinkedNodes) {
    sprite->setColor(engine::Color3B(200, 200, 200));
    XOVERRIDETRACKINFO* o = sprite->aniGetOverrideTrackInfo(1);
    ASSERT_NE(o, nullptr);
    o->byFlags = kOverrideColor;
    o->color = ZqColorB(128, 255, 255, 128);
    sprite->aniSetCurrentTime(0.5f);
    draw();
    EXPECT_EQ(hero->getColor(), engine::Color3B(100, 200, 200));
    EXPECT_EQ(hero->getOpacity(), 128);
    o->byFlags = kOverrideReplace;
    o->nReplaceTrack = 4;  // track 1's links now follow track 4's pose
    draw();
    EXPECT_NEAR(x(hero), 100, 1e-3);
    o->byFlags = kOverrideVisible;
    o->bHidden = 1;
    sprite->aniSetCurrentTime(0.1f);
    draw();
    EXPECT_NEAR(x(hero), 100, 1e-3);  // hidden: untouched
}

TEST_F(SpineLinkTest, PlayingTheSpriteDrivesItsSkeletalChildren) {
    sprite->playAnimation();
    EXPECT_TRUE(hero->aniIsPlaying());
    sprite->pauseAnimation();
    EXPECT_TRUE(hero->aniIsPaused());
    sprite->resumeAnimation();
    EXPECT_TRUE(hero->aniIsPlaying());
    sprite->stopAnimation();
    EXPECT_FALSE(hero->aniIsPlaying());
    EXPECT_FALSE(hero->aniIsPaused());
    sprite->ReplaceSpineLink(orphan, hero);
    EXPECT_EQ(*sprite->FindSpineLinks(1), std::vector<engine::Node*>{orphan});
    sprite->ClearSpineLink();
    EXPECT_EQ(sprite->FindSpineLinks(1), nullptr);
}

}  // namespace
