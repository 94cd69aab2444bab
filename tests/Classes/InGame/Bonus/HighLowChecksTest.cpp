// The high/low games of the space, korea and theme-park maps in a match: the scenes a result
// plays for the server's outcome, when the alien's end step runs, and the watchers' name text.
#include <gtest/gtest.h>

#include <set>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cAlien.h"
#include "screens/InGame/Bonus/cDart.h"
#include "screens/InGame/Bonus/cFootBall.h"
#include "screens/InGame/Maps/Korea/cKoreaMap.h"
#include "screens/InGame/Maps/Space/cSpaceMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace {

using namespace bonustest;

class HighLowChecks : public Betting {
protected:
    HighLowChecks() { regions.kinds = {0, 1, 2, 4}; }
    bool shows(const char* layer, const char* scene) const { return hasChildScene(control(layer), scene); }
};

// Outcome 2 won: the left shot and the left alien cheering; the end step (the aliens' eggs
// back) 1.6 s later. Outcome 1 lost: the left alien falls.
TEST_F(HighLowChecks, TheAlienOfTheChosenSide) {
    use<cSpaceMap>(1);
    start(kMine);
    ASSERT_NE(nullptr, game<cAlien>());
    guess({kMine, true, 2, 1});
    EXPECT_TRUE(shows("<layer>point_move_shot_L", "point_move_shot_01"));
    EXPECT_FALSE(shows("<layer>point_move_shot_R", "point_move_shot_02"));
    EXPECT_TRUE(shows("<layer>alien0", "alien_win_02"));
    EXPECT_TRUE(shows("<layer>alien1", "alien_egg_03"));
    const float end = until([&] { return shows("<layer>alien0", "alien_egg_03"); }, 3.0f);
    EXPECT_NEAR(1.6f, end, 0.05f);
    run(1.0f);
    guess({kMine, false, 1, 2});
    EXPECT_TRUE(shows("<layer>point_move_shot_L", "point_move_shot_01"));
    run(0.5f);
    EXPECT_TRUE(shows("<layer>alien0", "alien_lose_01"));
}

TEST_F(HighLowChecks, TheKickForTheOutcome) {
    use<cKoreaMap>(2);
    struct Case {
        int outcome;
        bool won;
        const char* scene;
    } cases[] = {{1, true, "right_success"}, {1, false, "left_fail"}, {2, true, "left_success"}, {2, false, "right_fail"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        start(kMine);
        ASSERT_NE(nullptr, game<cFootBall>());
        guess({kMine, c.won, c.outcome, 1});
        EXPECT_TRUE(shows("<layer>FootBallPlayer", c.scene));
    }
}

TEST_F(HighLowChecks, AWatcherOfTheKickSeesWhoPlays) {
    use<cKoreaMap>(2);
    start(kOther);
    cFootBall* g = game<cFootBall>();
    ASSERT_NE(nullptr, g);
    ASSERT_NE(nullptr, g->getUserGame());
    EXPECT_TRUE(g->getUserGame()->isVisible());
    EXPECT_EQ("rival plays the bonus game", textOf(g->getUserGame()->getControl("<text>userName")));
}

// Outcome 1 throws one of the white scenes, outcome 2 one of the red ones; all three occur.
TEST_F(HighLowChecks, TheDartHitsTheOutcomesColour) {
    use<cThemeParkMap>(4);
    for (int outcome : {1, 2}) {
        const char* colour = outcome == 1 ? "Result_White_" : "Result_Red_";
        std::set<int> seen;
        for (int i = 0; i < 30 && seen.size() < 3; ++i) {
            start(kMine);
            ASSERT_NE(nullptr, game<cDart>());
            guess({kMine, true, outcome, 1});
            int shown = 0;
            for (int n = 1; n <= 3; ++n)
                if (shows("<layer>FootBallPlayer", (colour + std::to_string(n)).c_str())) shown = n;
            EXPECT_NE(0, shown) << outcome;
            seen.insert(shown);
        }
        EXPECT_EQ(3u, seen.size()) << outcome;
    }
}

}  // namespace
