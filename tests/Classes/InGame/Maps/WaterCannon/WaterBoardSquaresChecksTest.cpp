// Checks of the water cannon board's remote-build marking, the jet's dimming in a choice and the
// pieces' waterline test as a player meets them.
#include <gtest/gtest.h>

#include <vector>

#include "WaterCannonFixture.h"

namespace watertest {
namespace {

class WaterBoardChecks : public WaterCannon {
protected:
    WaterBoardChecks() {
        auto base = regions.edit;
        regions.edit = [base](std::vector<stRgnInfo>& squares) {
            base(squares);
            squares[3].iPosType = PosType_Tax;
            squares[5].iPosType = PosType_Temple;
            squares[6].iPosType = PosType_Macau;
        };
    }
    void jet(int side, int start, int end) {
        waterBoard->setCannonInfo(side, watercannon::stWaterCannonInfo{kCannons[side], start, end, 1});
    }
    void runFor(int64_t ms) { runTo(nowMs, ms); }
};

// A square of a type outside the listed nine (tax) may take a remote build; a temple or a Macau
// square never, and is dimmed; an enemy's square or a landmark is no target.
TEST_F(WaterBoardChecks, RemoteBuildTargetsByTypeAndOwner) {
    EXPECT_TRUE(waterBoard->BuildUpBlockStateChange(3, false));
    EXPECT_EQ(blocks[3]->getState(), 38);
    for (int square : {5, 6}) {
        EXPECT_FALSE(waterBoard->BuildUpBlockStateChange(square, false)) << square;
        EXPECT_EQ(blocks[square]->getState(), 20) << square;
    }
    own(9, kRival, false);
    EXPECT_FALSE(waterBoard->BuildUpBlockStateChange(9, true));
    own(10, kMine, false);
    EXPECT_TRUE(waterBoard->BuildUpBlockStateChange(10, true));
    own(10, kMine, true);
    EXPECT_FALSE(waterBoard->BuildUpBlockStateChange(10, true));
}

// A square entering a choice state other than 1 and 20 dims its side's jet to opacity 75.
TEST_F(WaterBoardChecks, ChoiceStateDimsTheJet) {
    jet(0, 5, 7);
    blocks[kCannons[0]]->BLOCK_WATERCANNON_INSTALL(0, nullptr, true);
    engine::Node* line = waterBoard->getChildByTag(5986);
    ASSERT_NE(line, nullptr);
    blocks[6]->changeState(20);
    EXPECT_NE(line->getOpacity(), 75);
    blocks[6]->changeState(39);
    EXPECT_EQ(line->getOpacity(), 75);
}

// The waterline: a piece before the jet's end on the jet's side counts, one past it does not; a
// corner is tested against the side its index belongs to.
TEST_F(WaterBoardChecks, WaterlineTestsTheEndOfTheJetBySide) {
    jet(0, 5, 6);
    struct Case { int square; bool on; };
    for (const Case c : {Case{2, true}, Case{6, true}, Case{7, false}, Case{8, false}, Case{0, true}}) {
        waterPieces[1]->setCurBlockNum(c.square);
        EXPECT_EQ(waterPieces[1]->PlayerOnWaterLine(), c.on) << c.square;
    }
    jet(1, 9, 11);
    waterPieces[1]->setCurBlockNum(8);
    EXPECT_TRUE(waterPieces[1]->PlayerOnWaterLine());
}

}  // namespace
}  // namespace watertest
