// The pinball of the adventure map in a match: the hole choice sent with the stake, the ball
// path a result plays, a watcher's buttons, and the end report only the playing client sends.
#include <gtest/gtest.h>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cPinball.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"

namespace {

using namespace bonustest;

class PinballChecks : public Betting {
protected:
    PinballChecks() {
        regions.kinds = {0, 1, 2, 4, 5};
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) options[static_cast<size_t>(117 + i)] = 500 * (i + 1);
        };
    }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cAdventureMap>(5);
    }
};

TEST_F(PinballChecks, BallPaths) {
    struct Case {
        int path;
        const char* scene;
    } cases[] = {{1, "X4_Ball_01"}, {5, "X4_Ball_05"}, {6, "X2_Ball_01"}, {7, "X2_Ball_02"},
                 {15, "X2_Ball_10"}, {16, "X8_Ball_01"}, {20, "X8_Ball_05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.scene, cPinball::ballScene(c.path)) << c.path;
    }
}

// Each hole button sends its kind with the stake in force; the stake buttons choose 119..117.
TEST_F(PinballChecks, HoleButtonsSendTheirKind) {
    struct Case {
        const char* stake;
        const char* hole;
        int kind, stakeId;
    } cases[] = {{nullptr, "<btn>Btn_x2", 1, 118}, {"<btn>BtnBet1", "<btn>Btn_x4", 0, 119}, {"<btn>BtnBet3", "<btn>Btn_x8", 2, 117}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole);
        start(kMine);
        cPinball* g = game<cPinball>();
        ASSERT_NE(nullptr, g);
        if (c.stake) command(g, c.stake);
        command(g, c.hole);
        const std::vector<char> bet = sent(3215);
        ASSERT_EQ(sizeof(SCsBettingMacau), bet.size());
        EXPECT_EQ(c.kind, netclient::readI32(bet, 4));
        EXPECT_EQ(c.stakeId, netclient::readI32(bet, 8));
        EXPECT_EQ(1, bet[12]);
        EXPECT_EQ(0, bet[13]);
        EXPECT_EQ(kMine, netclient::readI32(bet, 14));
    }
}

// The played game closes after its result and reports once with 6040; a watcher sends nothing.
TEST_F(PinballChecks, OnlyThePlayerReportsTheEnd) {
    struct Case {
        int server;
        int reports;
    } cases[] = {{kMine, 1}, {kOther, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const int bets = count(3215), reports = count(6040);
        start(c.server);
        cPinball* g = game<cPinball>();
        ASSERT_NE(nullptr, g);
        if (c.server != kMine) {
            command(g, "<btn>Btn_x2");
            EXPECT_EQ(bets, count(3215));
        }
        Guess shot{c.server, true, 7, 1};
        shot.stake = 118;
        guess(shot);
        EXPECT_TRUE(hasChildScene(g->getMiniGameBg(), "X2_Ball_02"));
        EXPECT_GE(until([&] { return game<cPinball>() == nullptr; }, 30.0f), 0.0f);
        EXPECT_EQ(reports + c.reports, count(6040));
        if (c.reports) {
            const std::vector<char> report = sent(6040);
            ASSERT_EQ(4u, report.size());
            EXPECT_EQ(kMine, netclient::readI32(report, 0));
        }
    }
}

}  // namespace
