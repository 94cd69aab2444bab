// The claw crane map as the server and the player meet it: the disturb presses that each pull-out
// and each turn change reset, the purchase codesand the taps by square state.
#include "ClawCraneFixture.h"

namespace cranetest {
namespace {

class CraneChecks : public Crane {};

TEST_F(CraneChecks, DisturbPressesStartAgainWithEachPullOutAndEachTurn) {
    for (CClawCraneMapPlayer* piece : cranes) piece->setDisturbPresses(2);
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kRival, {goods(0, 1)}, 7));
    for (CClawCraneMapPlayer* piece : cranes) {
        EXPECT_EQ(piece->getDisturbPresses(), 0);
    }
    for (CClawCraneMapPlayer* piece : cranes) piece->setDisturbPresses(1);
    receive(netid::SC_TURN_CHANGED, ints({kRival, 0, 0, 0}));
    for (CClawCraneMapPlayer* piece : cranes) {
        EXPECT_EQ(piece->getDisturbPresses(), 0);
    }
}

TEST_F(CraneChecks, OnlyASquareOfferedForTheDropAnswersATap) {
    helper->setNowTurnPNum(0);
    blocks[5]->changeState(1);
    blocks[5]->clickBlock();
    blocks[6]->changeState(39);
    blocks[6]->clickBlock();
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE));
    blocks[7]->changeState(38);
    blocks[7]->clickBlock();
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE), 1);
}

}  // namespace
}  // namespace cranetest
