// The bobsleigh drawn on the headless surface at a run's first frame: the sled's own track is
// drawn in the driver's colour, and without a driver in its own colours.
#include <gtest/gtest.h>

#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The fixture's dots are filled (200, 220, 255); a colour multiplies them.
constexpr int kFill[3] = {200, 220, 255};

class WinterDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        surface.view()->setDesignResolutionSize(200, 100, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(200, 100));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        surface.tearDown();
    }

    testsupport::DrawingSurface surface{200, 100, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(WinterDrawing, TheSledsTrackIsDrawnInTheDriversColour) {
    if (!surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    WinterFestivalMapVehicleObject* sled = WinterFestivalMapVehicleObject::createVehicle();
    ASSERT_NE(sled, nullptr);
    sled->setPosition(engine::Vec2(100, 50));
    scene->addChild(sled);
    VehicleAnimationLayer* run = VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "bobsleigh_run1_03");
    ASSERT_NE(run, nullptr);
    sled->setVehicleLayer(run);
    // A point of the sled's track that no helmet covers.
    const int x = 85, y = 35;
    struct Case {
        int driverColour;
        int r, g, b;
    } cases[] = {{-1, kFill[0], kFill[1], kFill[2]}, {1, 0, 0, 0}};
    const uint8_t* blue = CObjectPlayer::kFigureTint[1];
    cases[1].r = kFill[0] * blue[0] / 255;
    cases[1].g = kFill[1] * blue[1] / 255;
    cases[1].b = kFill[2] * blue[2] / 255;
    for (const Case& c : cases) {
        sled->setDriverColour(c.driverColour);
        sled->VEHICLE_UPDATE_HELMET(0, nullptr, -1);
        engine::Image frame;
        ASSERT_TRUE(surface.drawFrame(scene, &frame));
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(frame, x, y, rgba);
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b)) << "driver colour " << c.driverColour;
    }
    scene->release();
}

}  // namespace
