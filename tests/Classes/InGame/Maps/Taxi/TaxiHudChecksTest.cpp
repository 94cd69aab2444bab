// The taxi map's HUD scene and its popularity effects, named by the HUD's position.

#include <gtest/gtest.h>

#include "screens/InGame/Maps/Taxi/TaxiMapUIHud.h"

namespace ingamescene {
namespace {

TEST(TaxiHudNames, TheHudAndItsPopularityEffectsAreNamedByPosition) {
    TaxiMapUIHud* hud = TaxiMapUIHud::node();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getHudMSceneName(0).str(), "hud_1_taxi");
    EXPECT_EQ(hud->getHudMSceneName(3).str(), "hud_4_taxi");
    EXPECT_EQ(hud->getPopularPointRecvEffect(2).str(), "hud_watch_eft_3_Type_4");
    EXPECT_EQ(hud->getPopularPointBubble(1).str(), "hud_watch_bubble_2_Type_2");
}

}  // namespace
}  // namespace ingamescene
