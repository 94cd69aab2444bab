// The temple map's game information as the server sends it: only the value 1 makes land up
// possible.
#include "TempleFixture.h"

namespace templetest {
namespace {

class TempleMapChecks : public Temple {};

TEST_F(TempleMapChecks, LandUpPossibleFlagIsSetOnlyByTheValueOne) {
    receive(netid::SC_GAME_INFO_TEMPLE_MAP, ints({1, 0}));
    EXPECT_TRUE(templeBoard->getLandUpPossible());
    receive(netid::SC_GAME_INFO_TEMPLE_MAP, ints({2, 0}));
    EXPECT_FALSE(templeBoard->getLandUpPossible());
}

}  // namespace
}  // namespace templetest
