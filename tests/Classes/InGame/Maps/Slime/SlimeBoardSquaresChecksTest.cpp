// Checks of the slime board's throw-target rules of the building items and the other items, and
// of the structure level a square reports.
#include <gtest/gtest.h>

#include <vector>

#include "SlimeFixture.h"

namespace slimetest {
namespace {

class SlimeBoardChecks : public Slime {};

// Each item's rule over the range 5..10 (launcher 4): squares 6 the rival's, 7 a landmark of
// mine, 8 the island, 9 mine.
TEST_F(SlimeBoardChecks, ThrowTargetsFollowTheItemsRule) {
    own(6, kRival, false);
    own(7, kMine, true);
    own(9, kMine, false);
    struct Case { const char* what; int start, end, type, value; std::vector<int> targets; };
    const Case cases[] = {
        {"build", 5, 10, 1, 2, {5, 10}},
        {"landmark", 5, 10, 1, 4, {5, 6, 9, 10}},
        {"other build value", 5, 10, 1, 6, {}},
        {"default", 30, 2, 7, 0, {0, 1, 2, 30, 31}},
    };
    for (const Case& c : cases) {
        // A building item of no known value offers nothing and is answered as not aimable.
        const bool aimable = !c.targets.empty();
        EXPECT_EQ(slimeBoard->ThrowBlockUp(c.start, c.end, kLaunchers[0], kMine, c.type, c.value), aimable) << c.what;
        EXPECT_EQ(inState(38), c.targets) << c.what;
        EXPECT_EQ(inState(20).size(), 32 - c.targets.size()) << c.what;
    }
}

// The structure level: 0 unowned, a landmark 5, else the built kinds among land, villa, building
// and hotel; -1 for a square off the board.
TEST_F(SlimeBoardChecks, BuildingCountOfASquare) {
    EXPECT_EQ(slimeBoard->buildingCount(5), 0);
    EXPECT_EQ(slimeBoard->buildingCount(32), -1);
    EXPECT_EQ(slimeBoard->buildingCount(-1), -1);
    own(6, kRival, true);
    EXPECT_EQ(slimeBoard->buildingCount(6), 5);
    stSTRUCT_INFO info = blocks[9]->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kRival;
    info.stStruct[0] = 1;
    info.stStruct[1] = 1;
    info.stStruct[3] = 1;
    blocks[9]->setStructInfo(info);
    EXPECT_EQ(slimeBoard->buildingCount(9), 3);
}

}  // namespace
}  // namespace slimetest
