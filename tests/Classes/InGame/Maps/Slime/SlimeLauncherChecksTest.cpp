// Checks of the slime launchers and pieces as the board shows them: a busy launcher ignores the
// empty look, raising a square beside a launcher raises it once across the wrap of square 0, and
// the king-slime flag of a piece lasts one move end.
#include <gtest/gtest.h>

#include <vector>

#include "SlimeFixture.h"

namespace slimetest {
namespace {

class SlimeLauncherChecks : public Slime {
protected:
    SlimeLauncherChecks() {
        auto base = regions.edit;
        regions.edit = [base](std::vector<stRgnInfo>& squares) {
            base(squares);
            squares[31].iPosType = PosType_FlyingCenter;
            squares[31].cOwnClass = 0;
        };
    }
};

// A launcher with its loading look keeps it when the empty launcher is asked for.
TEST_F(SlimeLauncherChecks, ALoadingLauncherIgnoresTheEmptyLook) {
    CSlimeBlock* launcher = blocks[kLaunchers[0]];  // side 0
    launcher->BLOCK_SLIME_THROW_INIT(0, nullptr, 1, 1);
    ASSERT_NE(boardChild(5979), nullptr);
    launcher->BLOCK_SLIME_LAUNCHER_INIT(0, nullptr);
    EXPECT_EQ(boardChild(5974), nullptr);
    EXPECT_NE(boardChild(5979), nullptr);
}

// Raising the square after a launcher raises the launcher; a second neighbour's raise leaves it;
// square 0's previous neighbour is square 31.
TEST_F(SlimeLauncherChecks, ANeighboursRaiseLiftsTheLauncherOnce) {
    EXPECT_EQ(blocks[4]->getUpCount(), 0);
    blocks[5]->blockUp(true, false);
    EXPECT_EQ(blocks[4]->getUpCount(), 1);
    blocks[3]->blockUp(true, false);
    EXPECT_EQ(blocks[4]->getUpCount(), 1) << "already up";
    blocks[6]->blockUp(true, false);
    EXPECT_EQ(blocks[4]->getUpCount(), 1) << "not a neighbour";

    EXPECT_EQ(blocks[31]->getUpCount(), 0);
    blocks[0]->blockUp(true, false);
    EXPECT_EQ(blocks[31]->getUpCount(), 1);
}

// The king-slime flag lasts one move end: a mark under the piece is cleared, and a later end on a
// marked square leaves the mark; so does an end on a square without the mark.
TEST_F(SlimeLauncherChecks, TheKingSlimeFlagLastsOneMoveEnd) {
    CSlimePlayer* piece = slimePieces[1];
    blocks[9]->setSlimeLevel(slime::kMarkKingSlime);
    piece->setCurBlockNum(9);
    piece->setKingSlime(true);
    piece->moveEnd(nullptr);
    EXPECT_NE(blocks[9]->getSlimeLevel(), slime::kMarkKingSlime);
    blocks[9]->setSlimeLevel(slime::kMarkKingSlime);
    piece->moveEnd(nullptr);
    EXPECT_EQ(blocks[9]->getSlimeLevel(), slime::kMarkKingSlime) << "the flag was cleared";

    piece->setCurBlockNum(10);
    piece->setKingSlime(true);
    piece->moveEnd(nullptr);
    piece->setCurBlockNum(9);
    piece->moveEnd(nullptr);
    EXPECT_EQ(blocks[9]->getSlimeLevel(), slime::kMarkKingSlime) << "cleared on the unmarked square";
}

}  // namespace
}  // namespace slimetest
