// Checks of the winter festival map's pieces, result and snowball game names as a player meets
// them: the debuff flags take off only their own effects, a normal finish has its own bonus icon, and the snow stacks and throw scenes follow the
// direction.
#include <gtest/gtest.h>

#include <string>

#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapMiniGame.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPopups.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "engine/Node.h"

namespace {

// The push-buff flag alone takes off the push effects and leaves the ice block of a stun.
TEST(WinterPieceChecks, OnlyTheFlaggedDebuffsAreTakenOff) {
    WinterFestivalMapPlayer* piece = WinterFestivalMapPlayer::node();
    ASSERT_NE(piece, nullptr);
    piece->retain();
    for (int tag : {1003, 1004, 1007, 1008, 1012, 1013}) piece->addChild(engine::Node::create(), 5, tag);
    piece->removeDebuffEffect();
    EXPECT_EQ(piece->getChildren().size(), 6u) << "no flag, nothing taken off";
    piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffPush);
    piece->removeDebuffEffect();
    EXPECT_EQ(piece->getChildByTag(1007), nullptr);
    EXPECT_EQ(piece->getChildByTag(1008), nullptr);
    for (int tag : {1003, 1004, 1012, 1013}) EXPECT_NE(piece->getChildByTag(tag), nullptr) << tag;
    piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffStun);
    piece->removeDebuffEffect();
    for (int tag : {1003, 1004, 1012, 1013}) EXPECT_EQ(piece->getChildByTag(tag), nullptr) << tag;
    piece->release();
}

// A normal finish shows "bonus_icon_finish_0"; other finishes the base result's icon.
TEST(WinterResultChecks, NormalFinishHasItsOwnBonusIcon) {
    WinterFestivalMapResult* result = WinterFestivalMapResult::node();
    ASSERT_NE(result, nullptr);
    result->retain();
    EXPECT_EQ(result->getMonopolyMultiSceneName(FinishType_Normal), "bonus_icon_finish_0");
    const std::string other = result->getMonopolyMultiSceneName(static_cast<EFinishType>(1));
    EXPECT_NE(other, "bonus_icon_finish_0");
    EXPECT_NE(other, "bonus_icon_finish_1");
    result->release();
}

// Snow stacks of one or two hits by direction (1 up, 2 middle, any other down); none for three;
// the throw scene by direction, hit and count.
TEST(SnowballChecks, StackAndThrowNamesFollowTheDirection) {
    using G = WinterFestivalMapMiniGame;
    EXPECT_EQ(G::GetStrSnowResource(1, 1), "snow_up_1");
    EXPECT_EQ(G::GetStrSnowResource(2, 2), "snow_middle_2");
    EXPECT_EQ(G::GetStrSnowResource(3, 1), "snow_down_1");
    EXPECT_EQ(G::GetStrSnowResource(0, 2), "snow_down_2");
    EXPECT_EQ(G::GetStrSnowResource(1, 3), "");
    EXPECT_EQ(G::GetStrSnowResource(1, 0), "");
    EXPECT_EQ(G::GetStrSnowMultiScene(1, 2), "up_2_stack");
    EXPECT_EQ(G::GetStrSnowMultiScene(2, 1), "middle_1_stack");
    EXPECT_EQ(G::GetStrSnowMultiScene(7, 1), "down_1_stack");
    EXPECT_EQ(G::GetStrSnowMultiScene(2, 3), "");
    EXPECT_EQ(G::getResultScene(1, true, 1), "up_success_01");
    EXPECT_EQ(G::getResultScene(3, false, 2), "down_fail_02");
    EXPECT_EQ(G::getResultScene(0, true, 3), "middle_success_03");
}

}  // namespace
