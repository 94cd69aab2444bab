// The slime map as the server and the player meet it: the popups the turn messages take down.
#include "SlimeFixture.h"

namespace slimetest {
namespace {

// Hangs four popups on the slime board and the stage node, then sends two turn messages and checks
// which popups each one removes. The turn is given to slot 0, this device's player, before each
// test.
class SlimeChecks : public Slime {
protected:
    void SetUp() override {
        Slime::SetUp();
        if (HasFatalFailure()) return;
        helper->setNowTurnPNum(0);
    }
};

TEST_F(SlimeChecks, TurnMessagesTakeDownTheirPopups) {
    slimeBoard->addChildWithZorderTag(engine::Node::create(), 0x800, 72);
    slimeBoard->addChildWithZorderTag(engine::Node::create(), 0x4000, 75);
    stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, 63);
    // This one must outlive SC_TURN_STATE and go only with SC_TURN_CHANGED, so it is checked
    // between the two messages.
    stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, 34);
    Bytes turn;
    turn.i32(kMine).i32(1).i32(30).u8(0).i32(0);
    receive(netid::SC_TURN_STATE, turn);
    EXPECT_EQ(slimeBoard->getChildWithZorderTag(0x800, 72), nullptr);
    EXPECT_EQ(slimeBoard->getChildWithZorderTag(0x4000, 75), nullptr);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 63), nullptr);
    EXPECT_NE(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
    receive(netid::SC_TURN_CHANGED, ints({kMine, 0, 0, 0}));
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
}

}  // namespace
}  // namespace slimetest
