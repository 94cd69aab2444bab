// The alien, penalty-kick and dart games on their maps, driven by 4712 and 4713: which
// animation a guess plays, when the end step follows, and what each game shows differently.
#include <cstdlib>
#include <set>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cAlien.h"
#include "screens/InGame/Bonus/cDart.h"
#include "screens/InGame/Bonus/cFootBall.h"
#include "screens/InGame/Maps/Korea/cKoreaMap.h"
#include "screens/InGame/Maps/Space/cSpaceMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace bonustest {
namespace {

// Each test here puts one of three maps up, starts a game on it, sends a guess and then steps
// frames until the scene or banner it waits for appears. Timings are therefore counted from the
// guess, in frames of 1/60 s.
class HighLow : public Betting {
protected:
    // Kinds 1 and 2 pick the space and korea maps; any other value falls through to the theme
    // park, which is registered as kind 4.
    void useMap(int kind) {
        if (kind == 1) use<cSpaceMap>(1);
        else if (kind == 2) use<cKoreaMap>(2);
        else use<cThemeParkMap>(4);
    }
    // The end step of a won first guess shows "Num4"; that of a lost one starts the close.
    bool endStepRan() {
        // With no game open this is false, so a lost guess has to be noticed while the closing
        // game is still on the board: the bonus flag clears when the close begins, before the game
        // leaves.
        cMiniGame* g = game();
        return g && (hasChildScene(control("<_layer>multi"), "Num4") || !board->getBonusGameFlag());
    }
};

TEST_F(HighLow, EachGameRunsItsEndStepWhenItsAnimationAllows) {
    struct Case {
        const char* what;
        int kind;
        int outcome;
        bool won;
        float endsAt;
    };
    // The kick lasts 3 s, so a win ends at 3 - 1 = 2.0 and a loss at 3 - 0.5 = 2.5. The alien's
    // win adds 0.4 s of shot to 1.2 s of cheer, which comes to the same 1.6 s as its loss.
    const Case cases[] = {
        {"alien, a shot and a cheer", 1, 2, true, 0.4f + 1.2f},
        {"alien, a shot and a fall", 1, 1, false, 1.6f},
        {"penalty kick won: 1 s before the 3 s kick ends", 2, 1, true, 2.0f},
        {"penalty kick lost: 0.5 s before", 2, 2, false, 2.5f},
        {"dart won", 4, 1, true, 2.0f},
        {"dart lost", 4, 2, false, 2.5f},
    };
    for (const Case& c : cases) {
        useMap(c.kind);
        start(kMine);
        // A win is sent as the first one, count 1, because endStepRan() looks for "Num4"; a second
        // win would show "Num8" and never match.
        guess({kMine, c.won, c.outcome, c.won ? 1 : 0});
        // until() gives -1 when the condition never holds, so an end step that fails to run also
        // fails this check. The 4 s limit leaves room beyond the slowest case, 2.5 s.
        EXPECT_NEAR(until([&] { return endStepRan(); }, 4.0f), c.endsAt, 1.5f / 60) << c.what;
    }
}

TEST_F(HighLow, TheAlienOfTheChosenSideTakesTheShot) {
    struct Case {
        int outcome;
        bool won;
        const char* shotLayer;
        const char* shot;
        const char* alienLayer;
        const char* pose;
    };
    // The side shot at is the player's guess, not the outcome: a win means both agree, a loss
    // means the other side was chosen. Outcome 1 lost is thus a guess of 2, the left alien, just
    // like outcome 2 won.
    const Case cases[] = {
        {2, true, "<layer>point_move_shot_L", "point_move_shot_01", "<layer>alien0", "alien_win_02"},
        {1, false, "<layer>point_move_shot_L", "point_move_shot_01", "<layer>alien0", "alien_lose_01"},
        {1, true, "<layer>point_move_shot_R", "point_move_shot_02", "<layer>alien1", "alien_win_02"},
        {2, false, "<layer>point_move_shot_R", "point_move_shot_02", "<layer>alien1", "alien_lose_01"},
    };
    use<cSpaceMap>(1);
    for (const Case& c : cases) {
        start(kMine);
        ASSERT_NE(game<cAlien>(), nullptr);
        // Comparing the whole list, not just looking for the egg, also catches a pose left over
        // from the previous case.
        EXPECT_EQ(childScenes(control("<layer>alien0")), std::vector<std::string>{"alien_egg_03"});
        guess({kMine, c.won, c.outcome, c.won ? 1 : 0});
        EXPECT_EQ(childScenes(control(c.shotLayer)), std::vector<std::string>{c.shot}) << c.outcome << c.won;
        run(0.45f);  // the pose starts once the shot has flown; the shot has removed itself
        EXPECT_EQ(childScenes(control(c.alienLayer)), std::vector<std::string>{c.pose}) << c.outcome << c.won;
        EXPECT_TRUE(childScenes(control(c.shotLayer)).empty()) << c.outcome << c.won;
    }
}

TEST_F(HighLow, AStoppedAlienGameShowsThePrizeAtOnce) {
    use<cSpaceMap>(1);
    start(kMine);
    // The stop flag decides here: won is false and the outcome is 0, yet the prize of 5000 has to
    // be shown and no shot fired.
    guess({kMine, false, 0, 1, true, 5000, 23});
    EXPECT_TRUE(childScenes(control("<layer>point_move_shot_L")).empty());
    // Two frames are far less than the 1.6 s an alien animation takes, so a prize that waited for
    // one would fail.
    run(2.0f / 60);
    ASSERT_TRUE(game<cAlien>()->getResultStopWin()->isVisible());
    EXPECT_EQ(textOf(game<cAlien>()->getResultStopWin()->getControl("<_imgNum>MoneyWin")), money(5000));
}

TEST_F(HighLow, TheKickerIsBackHalfASecondBeforeAWonKickEnds) {
    use<cKoreaMap>(2);
    start(kMine);
    EXPECT_EQ(childScenes(control("<layer>FootBallPlayer")), std::vector<std::string>{"ready"});
    guess({kMine, true, 1, 1});
    engine::Node* player = control("<layer>FootBallPlayer");
    // The order matters: the ready pose comes after the kick, which is why back() below picks it.
    EXPECT_EQ(childScenes(player), (std::vector<std::string>{"right_success", "ready"}));
    engine::Node* ready = player->getChildren().back();
    EXPECT_FALSE(ready->isVisible());
    const float back = until([&] { return ready->isVisible(); }, 3.0f);
    EXPECT_NEAR(back, 2.5f, 2.5f / 60);  // an action's step lands on the frame after its time
    // This brings the clock to about 3.05 s, by when the pose must be fully opaque. The next 0.5 s
    // reaches 3.55 s, just past the kick's removal at 3.5 s.
    run(0.55f);
    EXPECT_EQ(ready->getOpacity(), 255);
    // The kick removes itself half a second after its end.
    run(0.5f);
    EXPECT_EQ(childScenes(player), std::vector<std::string>{"ready"});
}

TEST_F(HighLow, TheKickSceneFollowsTheOutcomeAndTheGuess) {
    struct Case {
        int outcome;
        bool won;
        const char* scene;
    };
    for (const Case& c : {Case{1, true, "right_success"}, Case{1, false, "left_fail"}, Case{2, true, "left_success"},
                          Case{2, false, "right_fail"}}) {
        // kickScene() is static, so the mapping is checked without a game. The scene names the
        // side kicked to: the outcome's side on a win, the opposite one on a loss.
        EXPECT_STREQ(cFootBall::kickScene(c.outcome, c.won), c.scene);
    }
    use<cKoreaMap>(2);
    start(kMine);
    guess({kMine, false, 2, 0});
    // After a loss the kick stands alone; unlike a win, no ready pose is queued behind it.
    EXPECT_EQ(childScenes(control("<layer>FootBallPlayer")), std::vector<std::string>{"right_fail"});
    run(2.55f);
    EXPECT_TRUE(hasChildScene(game(), "Result_Lose"));
}

TEST_F(HighLow, WatchersOfThePenaltyKickReadWhoPlaysInTheText) {
    use<cKoreaMap>(2);
    start(kOther);
    CCZqAnimationUILayerEx* names = game<cFootBall>()->getUserGame();
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->isVisible());
    EXPECT_EQ(textOf(names->getControl("<text>userName")), "rival plays the bonus game");
    // A nickname with format characters stays text.
    std::strcpy(helper->GetPlayerInfo(1)->GetUserInfo()->NickName, "%s%n");
    // A new game is started after the renaming so that its text is made from the new nickname.
    start(kOther);
    EXPECT_EQ(textOf(game<cFootBall>()->getUserGame()->getControl("<text>userName")), "%s%n plays the bonus game");
    // The other games show the plain name; the player's own game hides the layer.
    use<cThemeParkMap>(4);
    start(kOther);
    EXPECT_EQ(textOf(game<cDart>()->getUserGame()->getControl("<text>userName")), "%s%n");
    start(kMine);
    EXPECT_FALSE(game<cDart>()->getUserGame()->isVisible());
}

TEST_F(HighLow, TheDartHitsWhiteForOutcomeOneAndRedOtherwiseWithEveryThrowInTurn) {
    use<cThemeParkMap>(4);
    // A fixed seed makes draws from the drand48 family repeat from run to run.
    srand48(11);
    for (int outcome : {1, 2}) {
        std::set<std::string> seen;
        for (int n = 0; n < 24; ++n) {
            start(kMine);
            guess({kMine, true, outcome, 1});
            const std::vector<std::string> shown = childScenes(control("<layer>FootBallPlayer"));
            ASSERT_FALSE(shown.empty());
            seen.insert(shown.front());
        }
        const std::string colour = outcome == 1 ? "White" : "Red";
        // Set equality asks for two things at once: all three throws of the colour turned up
        // within 24 games, and none of the other colour did.
        EXPECT_EQ(seen, (std::set<std::string>{"Result_" + colour + "_1", "Result_" + colour + "_2",
                                               "Result_" + colour + "_3"}));
    }
}

TEST_F(HighLow, TheDartsWinBannerStaysOnThePopupForOnePointSixSeconds) {
    use<cThemeParkMap>(4);
    start(kMine);
    cDart* dart = game<cDart>();
    ASSERT_NE(dart, nullptr);
    // The result layers live on the background popup.
    EXPECT_EQ(dart->getResultLose()->getParent(), dart->getPopLasvegas());
    guess({kMine, true, 1, 1});
    // The limit of 2.5 s covers the won dart's end step at 2.0 s. Requiring more than 0 rejects
    // both -1, never shown, and a banner already there at the guess.
    ASSERT_GT(until([&] { return dart->getPopLasvegas()->getChildByTag(cDart::kWinMiniTag) != nullptr; }, 2.5f), 0);
    engine::Node* banner = dart->getPopLasvegas()->getChildByTag(cDart::kWinMiniTag);
    EXPECT_EQ(shownName(banner), "Result_WinMini");
    // The banner is looked up by tag on each check instead of through the pointer above, which may
    // dangle once the popup has dropped the node.
    const float gone = until([&] { return dart->getPopLasvegas()->getChildByTag(cDart::kWinMiniTag) == nullptr; }, 2.0f);
    EXPECT_NEAR(gone, 1.6f, 2.5f / 60);
}

TEST_F(HighLow, ThePenaltyKicksWinBannerComesToFullOpacityThenGoes) {
    use<cKoreaMap>(2);
    start(kMine);
    guess({kMine, true, 1, 1});
    // Just past the won kick's end step at 2.0 s, which brings the banner.
    run(2.05f);
    engine::Node* banner = nullptr;
    for (engine::Node* child : game()->getChildren())
        if (shownName(child) == "Result_WinMini" && dynamic_cast<CCZqSpriteACT*>(child)) banner = child;
    ASSERT_NE(banner, nullptr);
    // Dimming the banner by hand proves that its own running action drives the opacity to 255; one
    // merely left alone would still read 100.
    banner->setOpacity(100);
    run(0.75f);
    EXPECT_EQ(banner->getOpacity(), 255);
}

}  // namespace
}  // namespace bonustest
