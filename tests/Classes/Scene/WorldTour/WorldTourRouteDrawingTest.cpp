// The dotted route as drawn: its dots stand evenly between the trip's two points.
#include "WorldTourTablesFixture.h"

#include "ui/CCZqSprite.h"
#include "screens/WorldTour/cWorldTourAirplane.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace worldtourtest {
namespace {

// Draws the route into a 200 by 100 surface bound to the director and reads back its pixels.
// Without a GL context SetUp stops early and the test skips itself.
class RouteDrawing : public WorldTourTables {
protected:
    void SetUp() override {
        WorldTourTables::SetUp();
        if (!surface.setUp()) return;
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/worldtour"));
    }
    void TearDown() override {
        surface.tearDown();
        testsupport::restoreFileRoots();
        WorldTourTables::TearDown();
    }
    testsupport::DrawingSurface surface{200, 100, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
};

TEST_F(RouteDrawing, FiveDotsStandEvenlyBetweenTheTwoRegions) {
    if (!surface.view()) GTEST_SKIP() << "no GL context";
    // 90 points apart with 20-point dots: ⌊90 / 20⌋ + 1 = 5 dots at 20, 42.5, 65, 87.5 and 110.
    regions[0].XPos = 20;
    regions[0].YPos = 50;
    regions[1].XPos = 110;
    regions[1].YPos = 50;
    putTables();
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKEOFF, now + 600);
    engine::Node* route = cWorldTourAirplane::DrawAirplaneLinePath();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->getChildrenCount(), 5u);
    for (engine::Node* dot : route->getChildren()) {
        // The dots start transparent and appear by delayed actions. Stopping these and setting
        // full opacity lets the one drawn frame show all five.
        dot->stopAllActions();
        dot->setOpacity(255);
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(route);
    engine::Image image;
    ASSERT_TRUE(surface.drawFrame(scene, &image));
    const std::string png = dir.file("route.png");
    // Pixels 42 and 88 stand for the centres at 42.5 and 87.5.
    for (int x : {20, 42, 65, 88, 110}) EXPECT_TRUE(testsupport::frameColorAt(image, x, 50, 255, 200, 0, png)) << x;
    // The dots reach 10 points to each side, which leaves gaps of 2.5: the first ends at 30 and
    // the second begins at 32.5, so 31 is background. 130 lies beyond the last dot, which ends at
    // 120.
    for (int x : {31, 54, 76, 99, 130}) EXPECT_TRUE(testsupport::frameColorAt(image, x, 50, 0, 0, 0, png)) << x;
    // 20 points off the route's height, outside the middle dot's reach of 10.
    EXPECT_TRUE(testsupport::frameColorAt(image, 65, 70, 0, 0, 0, png));
    scene->removeAllChildren();
}

}  // namespace
}  // namespace worldtourtest
