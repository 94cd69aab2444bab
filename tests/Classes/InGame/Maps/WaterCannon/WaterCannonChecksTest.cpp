// The water cannon map as the server and the player meet it: the popups each turn message
// takes down.
#include "WaterCannonFixture.h"

namespace watertest {
namespace {

class WaterChecks : public WaterCannon {
protected:
    void SetUp() override {
        WaterCannon::SetUp();
        if (HasFatalFailure()) return;
        helper->setNowTurnPNum(0);
    }
};

TEST_F(WaterChecks, TurnMessagesTakeDownTheirPopups) {
    for (int tag : {74, 63, 34}) stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, tag);
    Bytes turn;
    turn.i32(kMine).i32(1).i32(30).u8(0).i32(0);
    receive(netid::SC_TURN_STATE, turn);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 74), nullptr);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 63), nullptr);
    EXPECT_NE(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
    receive(netid::SC_TURN_CHANGED, ints({kMine, 0, 0, 0}));
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
}

}  // namespace
}  // namespace watertest
