// Leaving the treasure defence lobby while a defence runs stops its gold count and forgets the
// cards it showed.
#include "TreasureDefendLobbyFixture.h"

namespace {
using namespace treasurehub;

class TreasureDefendLobbyChecksTest : public TreasureDefendLobbyTest {};

TEST_F(TreasureDefendLobbyChecksTest, LeavingARunningDefenceStopsItsCountAndForgetsItsCards) {
    for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 5);
    registered(now - 50 * 60, now - 50 * 60 + 120 * 60);
    enter(SCENE_TREASUREPVPDEFEND);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_CHECK, checkBody()));
    ASSERT_TRUE(defend->isScheduled(&cTreasurePvpDefendLobby::ScheduleDefendTime));
    ASSERT_FALSE(enabled(defend->getBgLayer(), "<btn>cardslot1"));
    enter(SCENE_LOBBY);
    EXPECT_FALSE(defend->isScheduled(&cTreasurePvpDefendLobby::ScheduleDefendTime));
    EXPECT_EQ(defend->getDefendCardItem2(), nullptr);
}

}  // namespace
