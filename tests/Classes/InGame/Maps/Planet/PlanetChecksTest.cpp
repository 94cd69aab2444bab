// The planet map as the server and the player meet it: the popup the turn state takes down.
#include "PlanetFixture.h"

namespace planettest {
namespace {

class PlanetChecks : public Planet {
protected:
    void SetUp() override {
        Planet::SetUp();
        if (HasFatalFailure()) return;
        helper->setNowTurnPNum(0);
    }
};

TEST_F(PlanetChecks, TheTurnStateTakesDownItsPopup) {
    stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, 63);
    Bytes turn;
    turn.i32(kMine).i32(1).i32(30).u8(0).i32(0);
    receive(netid::SC_TURN_STATE, turn);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 63), nullptr);
}

}  // namespace
}  // namespace planettest
