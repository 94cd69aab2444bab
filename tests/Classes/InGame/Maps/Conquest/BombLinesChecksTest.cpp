// The bomb lines of the conquest map in a match: each place's button cutting the wire the
// shuffle put there, and a watcher that cuts nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Maps/Conquest/cBomb.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"

namespace {

using namespace bonustest;

class BombLinesChecks : public Betting {
protected:
    BombLinesChecks() { regions.kinds = {0, 1, 2, 4, 6}; }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/conquest"));
        ZqFileUtils::ClearSearchPath();
        use<cDominianMap>(6);
    }
    cBomb* bomb() const { return game<cBomb>(); }
};

// Each button cuts the wire at its place and sends that wire's colour; a second cut in the
// same guess sends nothing.
TEST_F(BombLinesChecks, AButtonSendsTheColourAtItsPlace) {
    struct Case {
        const char* button;
        int position;
    } cases[] = {{"<btn>Left_Up", 1}, {"<btn>Right_Up", 2}, {"<btn>Left_Down", 3}, {"<btn>Right_Down", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start(kMine);
        cBomb* g = bomb();
        ASSERT_NE(nullptr, g);
        const stLine* line = g->findBombLine(c.position);
        ASSERT_NE(nullptr, line);
        const int expected = line->eChoice;
        command(g, c.button);
        const std::vector<char> bet = sent(3215);
        ASSERT_EQ(sizeof(SCsBettingMacau), bet.size());
        EXPECT_EQ(expected, netclient::readI32(bet, 4));
        EXPECT_EQ(23, netclient::readI32(bet, 8));
        EXPECT_EQ(1, bet[12]);
        EXPECT_EQ(0, bet[13]);
        const int before = count(3215);
        command(g, c.button == cases[0].button ? "<btn>Right_Up" : "<btn>Left_Up");
        EXPECT_EQ(before, count(3215));
    }
}

TEST_F(BombLinesChecks, AWatcherCutsNothing) {
    start(kOther);
    ASSERT_NE(nullptr, bomb());
    const int before = count(3215);
    for (const char* name : {"<btn>Left_Up", "<btn>Right_Up", "<btn>Left_Down", "<btn>Right_Down", "<btn>BtnStop"})
        command(bomb(), name);
    EXPECT_EQ(before, count(3215));
}

}  // namespace
