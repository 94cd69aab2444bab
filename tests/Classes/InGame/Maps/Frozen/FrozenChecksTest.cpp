// The frozen map as the server and the player meet it: the offers another player gets, the
// observer, the rip-off lookup, the ice choice's reach, the remote-build check, the landing
// effects' offset and a refused speed table.
#include "FrozenFixture.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace frozentest {
namespace {

// These tests feed server messages through receive or call the lookups directly, then read the
// pieces' alarms, the tagged popups and the squares' states.
class FrozenChecks : public Frozen {};

// Makes it player 0's turn with the piece on square 10, so the expected squares are counted from
// 10.
class FrozenOwnTurnChecks : public Frozen {
protected:
    void SetUp() override {
        Frozen::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below could use pieces that were never made.
        if (HasFatalFailure()) return;
        helper->setNowTurnPNum(0);
        frozenPieces[0]->setCurBlockNum(10);
    }
};

// A choice offered to the rival raises an alarm on the rival's piece and opens nothing on this
// device. The second value of the region choice selects the alarm, 64 for 0 and 70 for 1, and only
// the notify messages give a duration.
TEST_F(FrozenChecks, OffersToAnotherPlayerShowOnlyTheirAlarms) {
    const struct {
        int id;
        std::vector<int32_t> body;
        int alarm;
        int ms;
    } cases[] = {
        {netid::SC_FROZEN_FUNCTION_CHOICE, {kRival, 2, 2, 0, 0}, 63, 0},
        {netid::SC_FROZEN_RGN_CHOICE, {kRival, 0}, 64, 0},
        {netid::SC_FROZEN_RGN_CHOICE, {kRival, 1}, 70, 0},
        {netid::SC_FROZEN_REMOTE_BUILD_CHOICE, {kRival}, 65, 0},
        {netid::SC_BROKEN_FROZEN_ROAD, {0, kRival}, 67, 0},
        {netid::SC_GAME_NOTIFY, {kRival, 27, 0}, 66, 4000},
        {netid::SC_GAME_NOTIFY, {kRival, 28, 0}, 68, 4000},
    };
    for (const auto& c : cases) {
        // Clearing first keeps an alarm from the previous case from passing for this one.
        frozenPieces[1]->alarms.clear();
        receive(c.id, ints(c.body));
        EXPECT_EQ(frozenPieces[1]->lastAlarm(), c.alarm) << c.id;
        EXPECT_EQ(frozenPieces[1]->lastAlarmMs(), c.ms) << c.id;
        EXPECT_EQ(sceneChild(frozen::kTagFunctionChoice), nullptr) << c.id;
        EXPECT_EQ(boardChild(frozen::kTagInstallIce), nullptr) << c.id;
        EXPECT_EQ(boardChild(frozen::kTagRemoteBuild), nullptr) << c.id;
        EXPECT_EQ(boardChild(frozen::kTagRemoveIce), nullptr) << c.id;
    }
    frozenPieces[1]->alarms.clear();
    // A notify code with no alarm of its own must raise none, which reads as -1.
    receive(netid::SC_GAME_NOTIFY, ints({kRival, 999, 0}));
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), -1);
}

// The offer names this device's own player, so only the observer flag can hold the popup back.
TEST_F(FrozenChecks, ObserverNeverSeesAChoice) {
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 3, 0, 0}));
    EXPECT_EQ(sceneChild(frozen::kTagFunctionChoice), nullptr);
    // The flag sits in a shared object, so it is put back; EXPECT does not leave the test early,
    // and this line is reached even when the check fails.
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

TEST_F(FrozenChecks, RipoffPercentageIsTheFirstRecordOfTheCount) {
    CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    ASSERT_NE(rgn, nullptr);
    EXPECT_EQ(rgn->GetRipoffPrices(1), 10);
    EXPECT_EQ(rgn->GetRipoffPrices(8), 80);
    // A count without a record gives 0 instead of the nearest entry.
    EXPECT_EQ(rgn->GetRipoffPrices(7), 0);
}

TEST_F(FrozenOwnTurnChecks, ZeroRangeStillReachesOneSquareEachWay) {
    EXPECT_TRUE(frozenBoard->FrozenUp(0, 0, CFrozenBoard::FROZEN_BLOCKUP_ALWAYS));
    EXPECT_EQ(inState(39), std::vector<int>({9, 10, 11}));
}

TEST_F(FrozenOwnTurnChecks, RemoteBuildCheckLeavesEveryStateAsItWas) {
    blocks[11]->changeState(1);
    // Square 3 lies outside the 8 to 12 that a range of 2 reaches from 10, so it would reveal a
    // pass that dims the whole board.
    blocks[3]->changeState(39);
    EXPECT_TRUE(frozenBoard->BuildUp(2, 2, true));
    EXPECT_EQ(blocks[3]->getState(), 39);
    EXPECT_EQ(inState(38).size(), 0u);
}

// The lowering is 100 at 16 and loses 35 for each step away on either side: 65 at 15 and 17, 30 at
// 18. Three steps would give -5, which is held at 0.
TEST(FrozenPieceRules, LandingEffectsMoveDownNearTheMiddleOfTheBoard) {
    EXPECT_EQ(CFrozenPlayer::landingLowering(8, 16), 100.0f);
    EXPECT_EQ(CFrozenPlayer::landingLowering(8, 15), 65.0f);
    EXPECT_EQ(CFrozenPlayer::landingLowering(8, 17), 65.0f);
    EXPECT_EQ(CFrozenPlayer::landingLowering(8, 18), 30.0f);
    EXPECT_EQ(CFrozenPlayer::landingLowering(8, 13), 0.0f);
}

// The loader must accept the file's length before it touches the stored table, because a refused
// file has to leave the earlier records in place.
TEST_F(FrozenChecks, SpeedTableOfABrokenLengthIsRefusedAndTheOldTableStays) {
    const std::vector<_stFrozenMoveInfo> kept = {{1, 9, 1, 2, 3, 4, 5, 6}};
    cDataFileManager::sharedClass()->setFrozenMoveInfo(kept);
    // A length of 33 bytes does not split into whole records.
    std::string bytes(33, '\1');
    ASSERT_TRUE(dir.write("FrozenMoveInfo.dat", bytes));
    EXPECT_FALSE(cDataFileManager::sharedClass()->LoadFrozenMoveInfo(dir.file("FrozenMoveInfo.dat").c_str()));
    ASSERT_EQ(cDataFileManager::sharedClass()->getFrozenMoveInfo().size(), 1u);
    // The start speed of 2 comes from the kept record, so the content survived and not just the
    // count.
    EXPECT_EQ(cDataFileManager::sharedClass()->getFrozenMoveInfo()[0].fStartSpeed, 2.0f);
    ASSERT_TRUE(dir.write("Empty.dat", ""));
    // An empty file is refused too, not read as a table with no records.
    EXPECT_FALSE(cDataFileManager::sharedClass()->LoadFrozenMoveInfo(dir.file("Empty.dat").c_str()));
    EXPECT_EQ(cDataFileManager::sharedClass()->getFrozenMoveInfo().size(), 1u);
}

}  // namespace
}  // namespace frozentest
