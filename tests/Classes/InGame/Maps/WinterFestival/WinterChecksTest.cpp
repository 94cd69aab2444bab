// The winter festival map's offers: other players see the chooser's alarm and no popup; the
// chooser's remote-build choice goes with the next turn state like every decision popup.
#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapChoicePopups.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "support/SourcePaths.h"
#include "wire/NetProtocol.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using maptest::ints;

// Puts a real board of kind 16 under recording pieces, so a test can feed in server messages and
// then read the alarms the pieces got and the popups left in the node tree.
class WinterChecks : public maptest::VariantMatch {
protected:
    WinterChecks() { regions.kinds = {0, 16}; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the steps below would run on a half-built match.
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = 16;
        openStageNode();
        searchArt({"/winter", "/board", "/popups"});
        ASSERT_NO_FATAL_FAILURE(useProcess(WinterFestivalMap::node()));
        WinterFestivalMapBoard* made = WinterFestivalMapBoard::createBoard(16);
        ASSERT_NE(made, nullptr);
        ASSERT_NO_FATAL_FAILURE(useBoard(made));
        // The same object useBoard was given, kept under its concrete type for the tests.
        winterBoard = made;
        // The board made its own pieces: the recording ones stand in for them.
        for (int slot = 0; slot < 4; ++slot) CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
    }
    // Keeps call order and repeats, so a comparison checks the sequence too; a piece with no
    // alarms gives an empty list.
    std::vector<long long> alarmsOf(int slot) const {
        std::vector<long long> out;
        for (const moneytest::Call& c : pieces[slot]->named("alarm")) out.push_back(c.a);
        return out;
    }
    WinterFestivalMapBoard* winterBoard = nullptr;
};

TEST_F(WinterChecks, OffersToAnotherPlayerShowOnlyTheirAlarms) {
    // The leading 0 names the other player, whose piece sits in slot 1. This offer and the next
    // differ only in the fourth value: 1 leads to alarm 99, 0 to alarm 76.
    receive(winterid::SC_SPECIAL_CHOICE, ints({0, 2, 5, 1, 0}));
    receive(winterid::SC_SPECIAL_CHOICE, ints({0, 2, 5, 0, 0}));
    receive(winterid::SC_REMOTE_BUILD_CHOICE, ints({0}));
    receive(winterid::SC_TARGET_PLAYER_CHOICE, ints({0, 1}));
    EXPECT_EQ(alarmsOf(1), (std::vector<long long>{99, 76, 65, 98}));
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 73), nullptr);
    EXPECT_EQ(winterBoard->getChildWithZorderTag(0x4000, 74), nullptr);
}

TEST_F(WinterChecks, TheNextTurnStateTakesTheRemoteBuildChoiceDownWithTheOtherDecisionPopups) {
    helper->setNowTurnPNum(0);
    receive(winterid::SC_REMOTE_BUILD_CHOICE, ints({kServer}));
    // Matches by type among the board's direct children only, whatever their tag.
    auto popupOnBoard = [this] {
        for (engine::Node* child : winterBoard->getChildren())
            if (dynamic_cast<WinterFestivalRemoveBuildChoicePopup*>(child)) return true;
        return false;
    };
    // Without this, the last check would also pass if the popup had never opened.
    ASSERT_TRUE(popupOnBoard());
    EXPECT_NE(winterBoard->getChildWithZorderTag(0x4000, 74), nullptr);
    netclient::Bytes turn;
    turn.i32(kServer).i32(5).i32(30).u8(0).i32(0);
    receive(netid::SC_TURN_STATE, turn);
    EXPECT_FALSE(popupOnBoard());
}

}  // namespace
