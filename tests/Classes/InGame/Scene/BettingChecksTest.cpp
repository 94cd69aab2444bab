// The betting mini-game of the world map in a running match: a game that leaves the match scene
// gives the board its colour back at once.
#include <gtest/gtest.h>

#include "RegionSceneGame.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using BettingChecks = RegionSceneGame;

TEST_F(BettingChecks, AGameClosedByTheTurnChangeGivesTheBoardItsColourAtOnce) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
    startMatch();
    steps("send 4712 i32:0 i32:2 i32:1 @40\nframe 2\n");
    ASSERT_NE(nullptr, game()->getChildByFrontBitTag(0x100000)) << logs.text();
    for (int i = 0; i < 40; ++i) advance(16);
    ASSERT_LT(g_pObjBoard->getColor().r, 255);  // dimmed while the game runs
    steps("send 4511 i32:1 i32:15 i32:900 i32:0\nframe 1\n");
    EXPECT_EQ(nullptr, game()->getChildByFrontBitTag(0x100000));
    EXPECT_EQ(255, g_pObjBoard->getColor().r);
    EXPECT_EQ(255, g_pObjBoard->getColor().g);
}

}  // namespace
}  // namespace ingamescene
