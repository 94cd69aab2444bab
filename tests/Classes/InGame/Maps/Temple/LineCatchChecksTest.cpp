// The line catch of the temple map in a match: the line animation each result plays.
#include <gtest/gtest.h>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Maps/Temple/cLineCatch.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"

namespace {

using namespace bonustest;

// Starts a line catch for each row of a result table, feeds it that result through guess, and
// looks for the expected child scene under the display control.
class LineCatchChecks : public Betting {
protected:
    // Runs before SetUp, so kind 8 is already listed when Betting::SetUp executes.
    LineCatchChecks() { regions.kinds.push_back(8); }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cTempleMap>(8);
    }
    bool shows(const char* name) const { return hasChildScene(control("<layer>LineCatchDisplay"), name); }
};

// A won bet plays its own side (1 right, 2 left), a lost one the opposite, and count gives the
// suffix: side 1 lost at count 2 is left_fail_02. Side 0 lost plays right.
TEST_F(LineCatchChecks, TheLineAnimationOfEachResult) {
    struct Case {
        int side;
        bool won;
        int count;
        const char* scene;
    } cases[] = {{1, true, 1, "right_success_01"}, {1, false, 2, "left_fail_02"}, {2, true, 2, "left_success_02"},
                 {2, false, 3, "right_fail_03"}, {0, false, 1, "right_fail_01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        start(kMine);
        ASSERT_NE(nullptr, game<cLineCatch>());
        guess({kMine, c.won, c.side, c.count});
        EXPECT_TRUE(shows(c.scene));
    }
}

}  // namespace
