// Sprite, rotation, fade and tint actions run by the engine's action manager on the virtual clock.
#include "NodesFixture.h"

#include "ui/CCZqMenu.h"
#include "ui/CCZqSpriteAction.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"

using namespace nodestest;

namespace {

// Runs play, rotation, fade and tint actions on nodes of a running scene and checks their state
// after a counted number of steps. SetUp keeps the scene in root, and the nodes that run actions
// are placed under it, because the action manager advances only nodes that are running. An action
// with a duration uses its first step just to start, so its time counts from the second step;
// instant actions take effect in the step that reaches them.
class SpriteActionTest : public NodesTest {
protected:
    void SetUp() override {
        // The base fixture is set up before a scene is started on it.
        NodesTest::SetUp();
        root = runScene();
    }
    CCZqSprite* addSprite() {
        CCZqSprite* s = CCZqSprite::spriteWithFile(nodes().c_str());
        root->addChild(s);
        return s;
    }
    engine::Scene* root = nullptr;
};

TEST_F(SpriteActionTest, ATimedPlayHoldsTheSequenceForTheAnimationsLength) {
    CCZqSprite* s = addSprite();
    bool next = false;
    auto* play = CCZqActPlay::actionWithSceneName(s, "walk", true);  // 1.2 s
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->getDuration(), 1.2f);
    s->runAction(engine::Sequence::create(play, engine::CallFunc::create([&] { next = true; }), nullptr));
    step(0.1f, 2);
    EXPECT_EQ(s->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
    EXPECT_TRUE(s->aniIsPlaying());
    // Eleven steps so far, the first of which only started the action: 1.0 of the 1.2 s have
    // passed. Three more make 1.3 s and let the sequence go on.
    step(0.1f, 9);
    EXPECT_FALSE(next);
    step(0.1f, 3);
    EXPECT_TRUE(next);
}

TEST_F(SpriteActionTest, AnUntimedPlayLetsTheNextActionStartAtOnce) {
    CCZqSprite* s = addSprite();
    bool next = false;
    auto* play = CCZqActPlay::actionWithMultiSceneName(s, "main", false);
    EXPECT_EQ(play->getDuration(), 0.0f);
    s->runAction(engine::Sequence::create(play, engine::CallFunc::create([&] { next = true; }), nullptr));
    // With a duration of 0 one step both starts the animation and reaches the callback, while the
    // animation itself plays on.
    step(0.1f);
    EXPECT_TRUE(next);
    EXPECT_EQ(s->aniGetDrawingType(), CCZqSprite::kDrawingTypeMultiScene);
    EXPECT_TRUE(s->aniIsPlaying());
    // Without a sprite no action is made, so a caller has to check before putting it in a
    // sequence.
    EXPECT_EQ(CCZqActPlay::actionWithSceneName(nullptr, "walk", true), nullptr);

    // A sheet play never waits, even when asked for a timed one.
    bool afterSheet = false;
    auto* sheet = CCZqActPlay::actionWithType(s, CCZqSprite::kDrawingTypeSheet, 1, true);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getDuration(), 0.0f);
    s->runAction(
        engine::Sequence::create(sheet, engine::CallFunc::create([&] { afterSheet = true; }), nullptr));
    step(0.1f);
    EXPECT_TRUE(afterSheet);
}

TEST_F(SpriteActionTest, RatioToPausesAndMovesThroughTheAnimation) {
    CCZqSprite* s = addSprite();
    s->setSceneWithName("walk", true);
    ASSERT_TRUE(s->aniIsPlaying());
    s->runAction(CCZqActPlayRatioTo::create(1.0f, 0.5f));
    step(0.25f);  // the first step starts the action
    // The sprite is paused while the action sets its progress, so the action alone moves the
    // animation.
    EXPECT_TRUE(s->aniIsPaused());
    step(0.5f);
    // Half of the action's second has passed, so the ratio is half of the requested 0.5. At the
    // end 0.5 of the 1.2 s animation is 0.6 s.
    EXPECT_NEAR(s->aniGetProgressRatio(), 0.25f, 1e-4);
    step(0.5f);
    EXPECT_NEAR(s->aniGetProgressRatio(), 0.5f, 1e-4);
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.6f, 1e-4);
}

TEST_F(SpriteActionTest, InstantsActOnTheSpriteTheyRunOn) {
    CCZqSprite* s = addSprite();
    s->setSceneWithName("walk", false);
    engine::Node* plain = engine::Node::create();
    root->addChild(plain);
    plain->runAction(CCZqInstPlay::create());  // not a sprite: left alone
    s->runAction(engine::Sequence::create(CCZqInstSetRepeatCount::actionWithRepeat(3), CCZqInstPlay::create(),
                                          nullptr));
    step(0.1f);
    EXPECT_FLOAT_EQ(s->getRepeatCount(), 3.0f);
    EXPECT_TRUE(s->aniIsPlaying());
    s->runAction(CCZqInstPause::create());
    step(0.1f);
    EXPECT_TRUE(s->aniIsPaused());
    s->runAction(CCZqInstResume::action());
    step(0.1f);
    EXPECT_TRUE(s->aniIsPlaying());
    s->runAction(CCZqInstStop::create());
    step(0.1f);
    // Stopping differs from pausing: afterwards the sprite is neither playing nor paused.
    EXPECT_FALSE(s->aniIsPlaying());
    EXPECT_FALSE(s->aniIsPaused());
}

TEST_F(SpriteActionTest, RotationActionsTurnTheRotateNode) {
    CCZqNode* n = CCZqNode::node();
    root->addChild(n);
    n->runAction(CCZqActRotateTo::actionWithDuration(1.0f, ZqVector3(1, 2, 0)));
    step(0.5f);
    // Half of the way to (1, 2, 0), as the step before only started the action.
    step(0.5f);
    EXPECT_NEAR(n->getRadian().x, 0.5f, 1e-5);
    EXPECT_NEAR(n->getRadian().y, 1.0f, 1e-5);
    step(0.5f);
    EXPECT_NEAR(n->getRadian().y, 2.0f, 1e-5);
    // By adds the whole delta on every step.
    n->runAction(CCZqActRotateBy::create(1.0f, ZqVector3(0, 0, 0.5f)));
    // Three steps give 3 * 0.5 = 1.5, although only part of the action's second has passed. The
    // first step counts here too, and the result depends on the number of steps, not on their
    // length.
    step(0.25f, 3);
    EXPECT_NEAR(n->getRadian().z, 1.5f, 1e-5);
    n->runAction(engine::Sequence::create(CCZqInstRotateSetRadian::create(ZqVector3(0, 0, 0)),
                                          CCZqInstRotateSetAxis::actionWithPosition(engine::Vec2(4, 5), true), nullptr));
    step(1.0f, 2);
    EXPECT_EQ(n->getRadian(), ZqVector3(0, 0, 0));
    // Under a projection the node looks from (4, 5), as a twin given that eye does, and a turn
    // then keeps (4, 5) in place.
    CCZqNode* twin = CCZqNode::node();
    twin->setEyePos(4, 5);
    twin->setFovy(60);
    n->setFovy(60);
    // Compares whole matrices, so that the eye set by the action and the one set directly on the
    // twin must give the same view.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(n->getViewProjection().m[i], twin->getViewProjection().m[i], 1e-4) << i;
    n->setRadian(0, 0, 1.5707964f);
    // The twin is not turned, so it shows where (4, 5) lies without a rotation.
    const ZqVector3 pivot = n->getViewProjection().TransformPoint(ZqVector3(4, 5, 0));
    const ZqVector3 still = twin->getViewProjection().TransformPoint(ZqVector3(4, 5, 0));
    EXPECT_NEAR(pivot.x, still.x, 1e-4);
    EXPECT_NEAR(pivot.y, still.y, 1e-4);
}

TEST_F(SpriteActionTest, ARecursiveFadeSkipsMenuItemsButFadesTheirChildren) {
    CCZqNode* top = CCZqNode::node();
    CCZqMenu* menu = CCZqMenu::create();
    engine::MenuItem* item = engine::MenuItem::create();
    engine::Node* label = engine::Node::create();
    root->addChild(top);
    top->addChild(menu);
    menu->addChild(item);
    item->addChild(label);
    top->runAction(CCZqRecurseFadeTo::create(1.0f, 0, false));
    step(0.5f);
    step(0.5f);
    EXPECT_NEAR(top->getOpacity(), 127, 1);
    EXPECT_NEAR(label->getOpacity(), 127, 1);
    // The item itself keeps full opacity, yet the fade goes on through it to the label below.
    EXPECT_EQ(item->getOpacity(), 255);
    // Goes past the end of the second, and the opacity must stop at 0.
    step(0.6f);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(menu->getOpacity(), 0);
}

TEST_F(SpriteActionTest, ARecursiveTintColoursTheSubtree) {
    CCZqNode* top = CCZqNode::node();
    engine::Node* child = engine::Node::create();
    root->addChild(top);
    top->addChild(child);
    auto* tint = CCZqRecurseTintTo::create(1.0f, 0, 100, 200, false);
    // Fixes the starting colour before the action runs, so the tint goes from (200, 100, 0) to (0,
    // 100, 200) whatever colour the nodes had.
    tint->setFromColor(200, 100, 0);
    top->runAction(tint);
    step(0.5f);
    step(1.0f);
    EXPECT_EQ(top->getColor(), engine::Color3B(0, 100, 200));
    EXPECT_EQ(child->getColor(), engine::Color3B(0, 100, 200));
    engine::Color3B out;
    // The tint has run its full second by now, and the search for a tint colour in the subtree
    // reports none.
    EXPECT_FALSE(CCZqRecurseTintTo::getTintColorFromAllNode(top, &out, false));
}

}  // namespace
