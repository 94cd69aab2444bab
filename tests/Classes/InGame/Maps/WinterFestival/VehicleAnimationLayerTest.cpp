// The vehicles' animation layer: only controls in use are shown, each inside its track's play
// window and in the track's pose, with the key's opacity and none for a marked sprite; the play
// speed scales the layer's clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "ui/CCZqSprite.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class VehicleLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/winter"));
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        layer = VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "probe");
        ASSERT_NE(layer, nullptr);
        stage->addChild(layer);
        helmet = layer->getControl("<scene>helmet1_1");
        tcv = layer->getControl("<scene>tcv1_1");
        ASSERT_NE(helmet, nullptr);
        ASSERT_NE(tcv, nullptr);
        helmet->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    void TearDown() override { engine::Director::destroyInstance(); }
    // Steps the layer's clock to t seconds from where it stands.
    void stepTo(float seconds) { layer->update(seconds - layer->aniGetCurrentTime()); }

    engine::Scene* stage = nullptr;
    VehicleAnimationLayer* layer = nullptr;
    engine::Node* helmet = nullptr;
    engine::Node* tcv = nullptr;
};

TEST_F(VehicleLayerTest, AControlInUseShowsOnlyInsideItsTracksWindow) {
    layer->useControl("<scene>helmet1_1");
    EXPECT_NE(layer->getControl("<scene>helmet1_1"), nullptr);
    struct Case {
        float at;
        bool shown;
    };
    for (const Case& c : {Case{0.1f, false}, Case{0.3f, true}, Case{0.59f, true}, Case{0.7f, false}}) {
        stepTo(c.at);
        EXPECT_EQ(helmet->isVisible(), c.shown) << "at " << c.at << " s";
    }
}

TEST_F(VehicleLayerTest, AControlInUseTakesTheTracksPose) {
    layer->useControl("<scene>helmet1_1");
    stepTo(0.4f);  // halfway along the key: (30, 40), 20 degrees, alpha 0.75
    EXPECT_NEAR(helmet->getPosition().x, 30.0f, 0.5f);
    EXPECT_NEAR(helmet->getPosition().y, 40.0f, 0.5f);
    EXPECT_NEAR(helmet->getRotation(), -20.0f, 0.5f);
    EXPECT_NEAR(helmet->getOpacity(), 191, 1);
}

// A looping layer whose track has several keys comes back to earlier keys in each cycle: the
// pose must not depend on the frames it went through, so it matches a layer sent straight to
// the same moment.
TEST(VehicleLayer, ALoopingLayerTakesTheSamePoseAtTheSameMomentOfEachCycle) {
    ZqFileUtils::AddSearchPath(testsupport::fixturePath("/nodes"));
    engine::Director::destroyInstance();
    engine::Scene* stage = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(stage);
    // "moves": a mover shown from 500 ms with keys at 0, 400 and 1000 ms of its track; the
    // multi-scene lasts 1.5 s.
    auto makeLayer = [stage]() -> VehicleAnimationLayer* {
        VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI("nodes.zqspr", "moves");
        if (!layer) return nullptr;
        stage->addChild(layer);
        layer->aniSetPlayLoop(true);
        layer->useControl("<scene>mover");
        return layer;
    };
    VehicleAnimationLayer* layer = makeLayer();
    ASSERT_NE(layer, nullptr);
    engine::Node* mover = layer->getControl("<scene>mover");
    ASSERT_NE(mover, nullptr);
    engine::Vec2 lastPosition = mover->getPosition();
    int moves = 0;
    // Between the first keys, between the last ones, then back between the first ones in the
    // next cycles.
    for (float at : {0.6f, 1.2f, 1.45f, 2.25f, 2.9f, 3.6f}) {
        layer->update(at - layer->aniGetCurrentTime());
        const float now = layer->aniGetCurrentTime();
        VehicleAnimationLayer* fresh = makeLayer();
        ASSERT_NE(fresh, nullptr);
        fresh->update(now);
        engine::Node* freshMover = fresh->getControl("<scene>mover");
        ASSERT_NE(freshMover, nullptr);
        EXPECT_TRUE(mover->isVisible()) << "at " << now << " s";
        EXPECT_EQ(mover->getPosition(), freshMover->getPosition()) << "at " << now << " s";
        EXPECT_EQ(mover->getRotation(), freshMover->getRotation()) << "at " << now << " s";
        EXPECT_EQ(mover->getOpacity(), freshMover->getOpacity()) << "at " << now << " s";
        if (mover->getPosition() != lastPosition) ++moves;
        lastPosition = mover->getPosition();
        fresh->removeFromParent();
    }
    EXPECT_EQ(moves, 6) << "every step lands on another point of the track";
    engine::Director::destroyInstance();
}

TEST_F(VehicleLayerTest, AMarkedSpriteIsDrawnTransparentWhileTheOthersKeepTheKeysOpacity) {
    layer->useControl("<scene>helmet1_1");
    layer->useControl("<scene>tcv1_1");
    tcv->setUserData(reinterpret_cast<void*>(VehicleAnimationLayer::kTransparentUserData));
    stepTo(0.4f);
    EXPECT_TRUE(tcv->isVisible());
    EXPECT_EQ(tcv->getOpacity(), 0);
    EXPECT_NEAR(helmet->getOpacity(), 191, 1);
    tcv->setUserData(nullptr);
    stepTo(0.45f);
    EXPECT_EQ(tcv->getOpacity(), 255);
}

TEST_F(VehicleLayerTest, ControlsOutOfUseStayHiddenAndUnusingOneNotInUseChangesNothing) {
    EXPECT_NE(layer->getControl("<scene>tcv1_1"), nullptr) << "a built layout has every control in use";
    layer->unuseControl("<scene>tcv1_1");
    EXPECT_FALSE(tcv->isVisible());
    EXPECT_EQ(layer->getControl("<scene>tcv1_1"), nullptr) << "a control out of use is not looked up";
    stepTo(0.3f);
    EXPECT_EQ(layer->getControl("<scene>tcv1_1"), nullptr);
    const engine::Vec2 before = tcv->getPosition();
    tcv->setVisible(true);
    layer->unuseControl("<scene>tcv1_1");
    EXPECT_TRUE(tcv->isVisible()) << "a control not in use is left alone";
    stepTo(0.5f);
    EXPECT_EQ(tcv->getPosition(), before) << "a control out of use does not follow its track";

    layer->useControl("<scene>tcv1_1");
    layer->unuseControl("<scene>tcv1_1");
    EXPECT_FALSE(tcv->isVisible());
    EXPECT_EQ(layer->getControl("<scene>tcv1_1"), nullptr);
    layer->useControl("<scene>no_such_control");
    EXPECT_EQ(layer->getControl("<scene>no_such_control"), nullptr);
}

TEST_F(VehicleLayerTest, TheSpeedScalesTheClock) {
    layer->useControl("<scene>helmet1_1");
    layer->aniSetSpeed(0.5f);
    layer->update(0.6f);  // 0.3 s of the animation
    EXPECT_NEAR(layer->aniGetCurrentTime(), 0.3f, 1e-4f);
    EXPECT_TRUE(helmet->isVisible());
}

TEST_F(VehicleLayerTest, AVolatileLayerGoesAfterItsLastFrame) {
    layer->setVolatilize(true);
    layer->retain();
    layer->update(1.0f);
    EXPECT_EQ(layer->getParent(), stage) << "removed a moment after its end";
    for (int frame = 0; frame < 3; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST(VehicleLayer, AMissingSceneBuildsNoLayer) {
    ZqFileUtils::AddSearchPath(testsupport::fixturePath("/winter"));
    EXPECT_EQ(VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "no_such_scene"), nullptr);
    EXPECT_EQ(VehicleAnimationLayer::createGameUI(nullptr, "probe"), nullptr);
}

}  // namespace
