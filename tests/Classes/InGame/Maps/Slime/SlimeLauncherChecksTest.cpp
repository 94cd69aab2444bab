// Checks of the slime launchers as the board shows them: a busy launcher ignores the empty look,
// and raising a square beside a launcher raises the launcher once, across the wrap of square 0.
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

}  // namespace
}  // namespace slimetest
