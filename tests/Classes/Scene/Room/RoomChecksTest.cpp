// The room's team start rule and the dual deck popup's skill-slot values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RoomSceneFixture.h"
#include "screens/Room/cDualDeckPopup.h"

namespace {

using roomtest::RoomSceneTest;

class RoomChecks : public RoomSceneTest {};

TEST_F(RoomChecks, AFullTeamRoomWithThreeOnOneTeamCannotStart) {
    makeRoom(true, 1, 4, 4);
    readyAll();
    setTeams({1, 1, 1, 2});
    EXPECT_FALSE(cRoomScene::checkAllReady());
    setTeams({1, 1, 2, 2});
    EXPECT_TRUE(cRoomScene::checkAllReady());
}

TEST_F(RoomChecks, SkillSlotValuesRoundTripAndCutTheirFields) {
    const int64_t v = cDualDeckPopup::makeSkillSlotInfoBit(40012, 3, 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(v), 40012);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(v), 3);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(v), 2);
    EXPECT_EQ(v, (int64_t{40012} << 32) | (3 << 8) | 2);
    const int64_t cut = cDualDeckPopup::makeSkillSlotInfoBit(7, 0x101, 0x102);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(cut), 1);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(cut), 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(cut), 7);
}

}  // namespace
