// Checks of the planet board's remote-build eligibility by square type and owner, and of the
// landmark refresh delay by orbit.
#include <gtest/gtest.h>

#include <vector>

#include "PlanetFixture.h"

namespace planettest {
namespace {

class PlanetBoardChecks : public Planet {
protected:
    PlanetBoardChecks() {
        auto base = regions.edit;
        regions.edit = [base](std::vector<stRgnInfo>& squares) {
            base(squares);
            squares[1].iPosType = PosType_Tour;
            squares[2].iPosType = PosType_Beach;
            squares[3].iPosType = PosType_GoldenKey;
            squares[5].iPosType = PosType_Macau;
            squares[6].iPosType = PosType_Temple;
            squares[9].iPosType = PosType_Tax;
            squares[10].iPosType = PosType_Laboratory;
        };
    }
};

// Types 1-7, 9, 20 and 26 never take a remote build; tax, laboratory and land squares do unless
// an enemy owns them or a landmark stands there.
TEST_F(PlanetBoardChecks, RemoteBuildEligibilityByTypeAndOwner) {
    struct Case { int square; bool eligible; };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false},
                         Case{5, false}, Case{6, false}, Case{8, false}, Case{16, false}, Case{24, false},
                         Case{9, true}, Case{10, true}, Case{11, true}}) {
        blocks[c.square]->changeState(1);
        EXPECT_EQ(planetBoard->BuildUpBlockStateChange(c.square, false), c.eligible) << c.square;
        EXPECT_EQ(blocks[c.square]->getState() == 38, c.eligible) << c.square;
    }
    own(11, kRival, false);
    EXPECT_FALSE(planetBoard->BuildUpBlockStateChange(11, true));
    own(13, kMine, false);
    EXPECT_TRUE(planetBoard->BuildUpBlockStateChange(13, true));
    own(13, kMine, true);
    EXPECT_FALSE(planetBoard->BuildUpBlockStateChange(13, true));
}

// The landmark refresh waits 100 ms on the main orbit and none on the sub orbit.
TEST_F(PlanetBoardChecks, LandmarkRefreshDelayByOrbit) {
    EXPECT_EQ(blocks[9]->GetRefreshLandMarkDelay(), 100);
    blocks[9]->setOnSubOrbit(true);
    EXPECT_EQ(blocks[9]->GetRefreshLandMarkDelay(), 0);
}

}  // namespace
}  // namespace planettest
