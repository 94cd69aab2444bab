// The control map as the server and the player meet it: the centres' flag, the chooser mark,
// a watcher's selection popup and the bonus game's start.
#include "ControlFixture.h"
#include "screens/InGame/Maps/Control/cControlMiniGame.h"
#include "screens/InGame/Popup/CUIPopUp.h"

namespace controltest {
namespace {

// Adds nothing to the fixture; it names this suite and is the base of the two below.
class ControlMapChecks : public Control {};

// The flag 2 is not zero and still leaves the centres inactive. The ask then puts no square into
// state 38 and is answered with the chooser's own square.
TEST_F(ControlMapChecks, CentresAreActiveOnlyForTheFlagOneAndInactiveCentresAnswerAtOnce) {
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({2}));
    EXPECT_FALSE(process->getIsControlCenterActive());
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 5}));
    EXPECT_TRUE(squaresInState(38).empty());
    EXPECT_EQ(sent(netid::CS_POS_CHANGE_SELECT), ints({kMine, kPieceSquares[0], 0}));
}

// Both messages carry the chooser's server number in their second field. It is kept as a player
// slot: kRival gives 1, kMine gives 0, and -1 means that nobody is choosing.
TEST_F(ControlMapChecks, ChooserMarksComeFromTheirMessagesAndTheTurnChangeClearsThem) {
    receive(netid::SC_FORCE_LANDMARK_BUILD_CHOICE, ints({7, kRival}));
    EXPECT_EQ(process->getChoosingPNum(), 1);
    receive(netid::SC_MOVE_SPECIAL_RGN_CHOICE, ints({0, kMine}));
    EXPECT_EQ(process->getChoosingPNum(), 0);
    receive(netid::SC_TURN_CHANGED, {});
    EXPECT_EQ(process->getChoosingPNum(), -1);
}


class ControlPopupChecks : public ControlMapChecks {};

// The chooser is the rival, so this client only watches. Closing must still bring all 32 squares
// back to state 1.
TEST_F(ControlPopupChecks, ClosingAWatchersSelectionSendsNothingButResetsTheSquares) {
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({1}));
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kRival, 2}));
    auto* popup = dynamic_cast<CUIPopUp*>(scenePopup(0x8000, 74));
    ASSERT_NE(popup, nullptr);
    popup->sendCommand("<btn>closeBtn");
    EXPECT_TRUE(nothingSent(netid::CS_POS_CHANGE_SELECT));
    EXPECT_EQ(squaresInState(1).size(), 32u);
}


class ControlAnimalChecks : public ControlMapChecks {
protected:
    void SetUp() override {
        ControlMapChecks::SetUp();
        if (HasFatalFailure()) return;
        searchArt({"/animalgame", "/control", "/oddeven", "/popups"});
    }
    // Null when no popup is there or when it is of another type.
    cControlMiniGame* game() const { return dynamic_cast<cControlMiniGame*>(scenePopup(0x100000, 0)); }
    void start(int server) {
        Bytes b;
        b.i32(server).i32(1).i32(2).i32(3).i32(4).i32(0).i32(2).zeros(12);
        receive(netid::SC_BETTING_MACAU, b);
    }
};

// The unseen start comes first, since a game made by the visible one would still be found by the
// lookup.
TEST_F(ControlAnimalChecks, BonusStartMakesTheAnimalGameUnlessTheMatchRunsUnseen) {
    stageNode->invisible = true;
    start(kMine);
    EXPECT_EQ(game(), nullptr);
    stageNode->invisible = false;
    start(kMine);
    EXPECT_NE(game(), nullptr);
}

}  // namespace
}  // namespace controltest
