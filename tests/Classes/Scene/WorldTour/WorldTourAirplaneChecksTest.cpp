// The airplane of a trip inside one continent: its take-off ends in flight with the route drawn on
// the detail map, and the state "none" takes the route away again.
#include "WorldTourSceneFixture.h"

#include "screens/WorldTour/cWorldTourAirplane.h"

namespace worldtourtest {
namespace {

using WorldTourAirplaneChecksTest = WorldTourScene;

TEST_F(WorldTourAirplaneChecksTest, TheTakeOffEndsInFlightWithTheRouteOnTheDetailMapAndNoneRemovesIt) {
    showTour();
    records(1, {record(101, 3)});
    screen->ChangeToDetailMap(1);
    frames(40, 0.1f);  // the clouds play out and the detail map comes in
    ASSERT_NE(screen->GetWorldTourDetailMap(), nullptr);
    trip(101, 102, 1, now + 600);
    cWorldTourAirplane* plane = screen->GetAirplane();
    ASSERT_NE(plane, nullptr);
    ASSERT_EQ(plane->getState(), WORLD_TOUR_AIRPLANE_TAKEOFF);
    EXPECT_EQ(cWorldTourAirplane::CheckAirplaneMoveType(), 1);
    cWorldTourDetailMap* detail = screen->GetWorldTourDetailMap();
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(plane->getChildByTag(20000), nullptr);
    for (int i = 0; i < 100 && plane->getState() == WORLD_TOUR_AIRPLANE_TAKEOFF; ++i) frames(1, 0.1f);
    EXPECT_EQ(plane->getState(), WORLD_TOUR_AIRPLANE_FLIGHT);
    EXPECT_NE(detail->getChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap), nullptr);
    EXPECT_NE(plane->getChildByTag(20000), nullptr);

    // A kept state is only stored.
    plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_LANDING, true);
    EXPECT_EQ(plane->getState(), WORLD_TOUR_AIRPLANE_LANDING);
    EXPECT_TRUE(plane->getKeep());
    EXPECT_NE(detail->getChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap), nullptr);

    plane->SetAirplaneState(WORLD_TOUR_AIRPLANE_NONE, false);
    EXPECT_EQ(plane->getChildByTag(20000), nullptr);
    EXPECT_EQ(detail->getChildByTag(tagWORLDTOUR_AIRPLANE_LINE_PATH_cWorldTourMapDetailMap), nullptr);
}

}  // namespace
}  // namespace worldtourtest
