// The temple map's line catch on the whole message road (4712 and 4713 to the temple map
// process, request 3215 out): the buttons of the playing and the watching client, the timer
// bar and countdown, the line animation a result plays and when its end step runs, the
// multiplier, prize and results, and the close.
#include <gtest/gtest.h>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Maps/Temple/cLineCatch.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace {

using namespace bonustest;

class LineCatch : public Betting {
protected:
    LineCatch() { regions.kinds.push_back(8); }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cTempleMap>(8);
    }
    cLineCatch* lineCatch() const { return game<cLineCatch>(); }
    engine::Node* line() const { return control("<layer>LineCatchDisplay"); }
    bool shows(const char* name) const { return hasChildScene(line(), name); }
    bool visible(const char* name) const { return control(name) && control(name)->isVisible(); }
    bool enabled(const char* name) const { return button(name) && button(name)->isEnabled(); }
};

TEST_F(LineCatch, ThePlayingClientBetsOnASideAndWatchersCannot) {
    start(kMine);
    ASSERT_NE(lineCatch(), nullptr);
    EXPECT_TRUE(shows("start"));
    for (const char* side : {"<btn>BtnLeft", "<btn>BtnRight"}) {
        EXPECT_TRUE(visible(side));
        EXPECT_TRUE(enabled(side));
    }
    EXPECT_TRUE(visible("<btn>BtnStop"));
    EXPECT_FALSE(enabled("<btn>BtnStop"));  // no bet won yet
    EXPECT_FALSE(lineCatch()->getUserGame()->isVisible());
    run(1.1f);
    EXPECT_TRUE(shows("ready_01"));
    button("<btn>BtnLeft")->activate();
    const std::vector<char> bet = sent(3215);
    ASSERT_EQ(bet.size(), sizeof(SCsBettingMacau));
    EXPECT_EQ(netclient::readI32(bet, 4), cLineCatch::kChoiceLeft);
    EXPECT_EQ(bet[12], 1);
    EXPECT_FALSE(visible("<btn>BtnLeft"));
    EXPECT_FALSE(enabled("<btn>BtnBet1"));

    // Another player's game: no side buttons, the name shown, and no tap goes out.
    start(kOther);
    ASSERT_NE(lineCatch(), nullptr);
    EXPECT_FALSE(visible("<btn>BtnLeft"));
    EXPECT_FALSE(visible("<btn>BtnStop"));
    EXPECT_TRUE(lineCatch()->getUserGame()->isVisible());
    for (const char* stake : {"<btn>BtnBet1", "<btn>BtnBet2", "<btn>BtnBet3"}) EXPECT_FALSE(enabled(stake));
    const int before = count(3215);
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight", "<btn>BtnStop"}) command(lineCatch(), name);
    EXPECT_EQ(count(3215), before);
    // The watcher's side buttons take their disabled look with the result.
    guess({kOther, true, 1, 1});
    EXPECT_FALSE(enabled("<btn>BtnLeft"));
    EXPECT_FALSE(enabled("<btn>BtnRight"));
}

TEST_F(LineCatch, TimerBarFollowsTheTurnTimeLeft) {
    struct Case {
        float left;
        float barAfter;  // -1: no bar
        float advanced;
    } cases[] = {{9.0f, -1, 0}, {5.0f, 0, 4.0f}, {15.0f, 6.0f, 0}};
    for (const Case& c : cases) {
        huds[0]->setLeft(c.left);
        start(kMine);
        engine::Node* bar = control("<layer>dTimer");
        ASSERT_NE(bar, nullptr);
        if (c.barAfter < 0) {
            run(7.0f);
            EXPECT_EQ(bar->getChildrenCount(), 0u) << c.left;
            continue;
        }
        if (c.barAfter > 0) {
            run(c.barAfter - 0.1f);
            EXPECT_EQ(bar->getChildrenCount(), 0u) << c.left;
            run(0.2f);
        }
        auto* shown = dynamic_cast<CCZqSprite*>(bar->getChildByTag(cLineCatch::kTimerBarTag));
        ASSERT_NE(shown, nullptr) << c.left;
        if (c.advanced > 0) { EXPECT_NEAR(shown->aniGetCurrentTime(), c.advanced, 0.05f); }
    }
}

TEST_F(LineCatch, CountdownStepsEveryTwoSecondsFromNine) {
    start(kMine);
    run(1.9f);
    EXPECT_NE(textOf(control("<_imgNum>timer")), "9");
    run(0.2f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), "9");
    run(2.0f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), "8");
}

TEST_F(LineCatch, AWonBetShowsItsLineThenOffersTheNextBetAndTheStop) {
    start(kMine);
    button("<btn>BtnRight")->activate();
    guess({kMine, true, 1, 1, false, 0, 23});
    EXPECT_TRUE(shows("right_success_01"));
    EXPECT_FALSE(enabled("<btn>BtnStop"));
    // The end step 1 s before the 2 s line ends: the multiplier, the doubled prize, the buttons.
    EXPECT_NEAR(until([&] { return hasChildScene(control("<_layer>multi"), "Num4"); }, 3.0f), 1.0f, 1.5f / 60);
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(4 * kStake[1]));
    EXPECT_TRUE(enabled("<btn>BtnStop"));
    EXPECT_TRUE(enabled("<btn>BtnLeft"));
    run(1.1f);
    EXPECT_TRUE(shows("ready_02"));
    // The outcome picks the line: side 1 lost is caught left.
    struct Case {
        int side;
        bool won;
        const char* scene;
    } cases[] = {{1, false, "left_fail_02"}, {2, true, "left_success_02"}, {2, false, "right_fail_02"}};
    for (const Case& c : cases) {
        start(kMine);
        guess({kMine, c.won, c.side, 2});
        EXPECT_TRUE(shows(c.scene)) << c.scene;
    }
}

TEST_F(LineCatch, AWonThirdBetEndsWithTheWinAndTheGameClosesOnce) {
    start(kMine);
    guess({kMine, true, 1, 3, false, 32000, 23});
    run(1.05f);
    ASSERT_NE(lineCatch(), nullptr);
    CCZqAnimationUILayerEx* win = lineCatch()->getResultWinYou();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(textOf(win->getControl("<_imgNum>MoneyWin")), money(32000));
    EXPECT_TRUE(board->getBonusGameFlag());
    // The 1.5 s result, then 0.5 s and the two scalings of 0.1 s.
    run(1.5f);
    EXPECT_FALSE(board->getBonusGameFlag());
    EXPECT_NE(lineCatch(), nullptr);
    run(0.75f);
    EXPECT_EQ(lineCatch(), nullptr);
}

TEST_F(LineCatch, StopKeepsTheMoneyAndALostBetShowsTheLoss) {
    start(kMine);
    guess({kMine, true, 1, 1});
    run(1.05f);
    button("<btn>BtnStop")->activate();
    const std::vector<char> stop = sent(3215);
    EXPECT_EQ(netclient::readI32(stop, 4), 0);  // kind 0
    EXPECT_EQ(stop[12], 0);                      // use flag 0
    guess({kMine, false, 0, 1, true, 4000});
    run(0.05f);
    EXPECT_TRUE(lineCatch()->getResultStopWin()->isVisible());
    EXPECT_EQ(textOf(lineCatch()->getResultStopWin()->getControl("<_imgNum>MoneyWin")), money(4000));

    start(kMine);
    guess({kMine, false, 2, 1});
    EXPECT_TRUE(shows("right_fail_01"));
    run(1.55f);  // 0.5 s before the line ends
    ASSERT_NE(lineCatch(), nullptr);
    EXPECT_TRUE(lineCatch()->getResultLose()->isVisible());
    EXPECT_FALSE(lineCatch()->getResultStopWin()->isVisible());
}

TEST_F(LineCatch, EndStepDelayOfALineAnimation) {
    struct Case {
        float length;
        bool won;
        float delay;
    } cases[] = {{2.0f, true, 1.0f}, {2.0f, false, 1.5f}, {-1.0f, true, 3.0f}, {-1.0f, false, 3.5f}, {0.5f, true, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(cLineCatch::endStepDelay(c.length, c.won), c.delay) << c.length;
}

}  // namespace
