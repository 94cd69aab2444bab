// The turn-order pick driven by the board's telegrams.
#include "TurnPopupFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/CDecisionTurnPopUp.h"

namespace ingamepopup {
namespace {

class TurnOrderChecks : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        match->addChild(board);
    }
    void TearDown() override {
        if (board && board->getParent()) board->removeFromParent();
        TurnPopups::TearDown();
    }
    int shownPicks() const {
        int n = 0;
        for (engine::Node* child : match->getChildren()) {
            if (dynamic_cast<CDecisionTurnPopUp*>(child)) ++n;
        }
        return n;
    }
};

// Two players: the board opens one pick (a second ask replaces it); the other player's confirmed
// pick, given by his client slot, leaves one card, which this client sends at once with its own
// server number; the animation's end takes the pick away.
TEST_F(TurnOrderChecks, TheBoardsTelegramsOpenConfirmAndRemoveThePick) {
    seat(2);
    board->BOARD_POP_DECISION_PLAY_TURN(0, nullptr, 2, 0);
    board->BOARD_POP_DECISION_PLAY_TURN(0, nullptr, 2, 0);
    EXPECT_EQ(shownPicks(), 1);
    board->BOARD_DECIDED_PLAY_TURN(0, nullptr, 1, 0);
    std::vector<char> body = sent(3109);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(netclient::readI32(body, 4), 1);
    EXPECT_EQ(netclient::readI32(body, 8), kServer);
    board->BOARD_DECIDED_PLAY_TURN_ANI_END(0, nullptr);
    EXPECT_EQ(shownPicks(), 0);
}

}  // namespace
}  // namespace ingamepopup
