// The layer frame of the betting games on the world map's coin toss, driven by 4712 and 4713
// through the map process: the bet request, who may send it, the stake choice, the timer bar,
// the history row, the prize after each guess and the end of the game.
#include "BettingFixture.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cCoinObject.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace bonustest {
namespace {

class LayerFrame : public Betting {
protected:
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cWorldMap>(0);
    }
};

TEST_F(LayerFrame, HighSendsTheEighteenBytesOfTheGuessAndStopSendsKindZero) {
    helper->GetPlayerInfo(0)->GetUserInfo()->UNum = 0x01020304;
    start(kMine);
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(shownStake(), 23);  // the middle stake, affordable
    ASSERT_TRUE(button("<btn>BtnHigh")->isEnabled());
    button("<btn>BtnHigh")->activate();
    const std::vector<char> expected = {4, 3, 2, 1, 2, 0, 0, 0, 23, 0, 0, 0, 1, 0, 2, 0, 0, 0};
    EXPECT_EQ(sent(3215), expected);
    // The request record lays the same bytes out.
    const SCsBettingMacau request{0x01020304, BETTING_KIND_HIGH, 23, 1, 0, kMine};
    const char* bytes = reinterpret_cast<const char*>(&request);
    EXPECT_EQ(std::vector<char>(bytes, bytes + sizeof request), expected);
    EXPECT_FALSE(button("<btn>BtnHigh")->isEnabled());
    EXPECT_FALSE(button("<btn>BtnBet1")->isEnabled());

    // A won guess lets the player stop: kind 0, use flag 0.
    guess({kMine, true, BETTING_KIND_HIGH, 1});
    run(2.1f);
    ASSERT_TRUE(button("<btn>BtnStop")->isEnabled());
    button("<btn>BtnStop")->activate();
    const std::vector<char> stop = sent(3215);
    EXPECT_EQ(netclient::readI32(stop, 4), 0);
    EXPECT_EQ(stop[12], 0);
}

TEST_F(LayerFrame, OnlyTheClientThatPlaysSendsAGuess) {
    struct Case {
        const char* what;
        int server;
        bool watching;
    };
    // The buttons are off on both; the commands come in as a script or a late tap would.
    for (const Case& c : {Case{"another player's game", kOther, false}, Case{"an observed game", kMine, true}}) {
        cGlobal::sharedClass()->setWatchingObserveGame(c.watching);
        start(c.server);
        ASSERT_NE(game(), nullptr) << c.what;
        EXPECT_FALSE(button("<btn>BtnHigh")->isEnabled()) << c.what;
        for (const char* name : {"<btn>BtnHigh", "<btn>BtnLow", "<btn>BtnStop"}) command(game(), name);
        EXPECT_TRUE(nothingSent(3215)) << c.what;
    }
}

TEST_F(LayerFrame, TheStakeWrapsIntoItsRangeAndAnUnaffordableStakeIsRefused) {
    start(kMine);
    cMiniGame* g = game();
    ASSERT_NE(g, nullptr);
    struct Case {
        int asked;
        int64_t money;
        int stake;
    };
    const Case cases[] = {
        {25, 1000000, 22}, {5, 1000000, 24}, {24, 1000000, 24},
        {23, 1999, 24},  // option 23 is 2000: the stake in force stays
        {22, 1000, 22},  // exactly affordable
    };
    for (const Case& c : cases) {
        setMoney(0, c.money);
        g->UpdateBattingMoney(c.asked);
        EXPECT_EQ(shownStake(), c.stake) << c.asked << " with " << c.money;
    }
    // The chosen stake button looks pressed with the lit digits; the others answer the player.
    EXPECT_FALSE(button("<btn>BtnBet3")->isEnabled());
    EXPECT_TRUE(button("<btn>BtnBet1")->isEnabled());
    EXPECT_EQ(dynamic_cast<cImgNumber*>(control("<_imgNum>bet3"))->getMultiSceneName(), ZqString("num"));
    EXPECT_EQ(dynamic_cast<cImgNumber*>(control("<_imgNum>bet1"))->getMultiSceneName(), ZqString("numOff"));
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(2 * kStake[0]));
}

TEST_F(LayerFrame, APlayerShortOfTheMiddleStakeStartsOnTheLowestAndCannotRaiseIt) {
    setMoney(0, 1500);  // below options 23 and 24, not below 22
    start(kMine);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(shownStake(), 22);
    command(game(), "<btn>BtnBet1");
    EXPECT_EQ(shownStake(), 22);
    // A guess goes out with the stake in force.
    button("<btn>BtnHigh")->activate();
    EXPECT_EQ(netclient::readI32(sent(3215), 8), 22);
}

TEST_F(LayerFrame, TheTimerBarFollowsThePlayersTurnTime) {
    struct Case {
        float left;
        float startsAt;   // -1: no bar
        float playedFrom;
    };
    for (const Case& c : {Case{20, 11, 0}, Case{5, 0, 4}, Case{0, -1, 0}, Case{-3, -1, 0}}) {
        huds[0]->setLeft(c.left);
        start(kMine);
        engine::Node* bar = control("<layer>dTimer");
        ASSERT_NE(bar, nullptr);
        const float at = until([&] { return !bar->getChildren().empty(); }, 12.5f);
        if (c.startsAt < 0) {
            EXPECT_EQ(at, -1) << c.left;
            continue;
        }
        EXPECT_NEAR(at, c.startsAt, 1.5f / 60) << c.left;
        auto* sprite = dynamic_cast<CCZqSprite*>(bar->getChildren().front());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(shownName(sprite), "BgTimer");
        EXPECT_NEAR(sprite->aniGetCurrentTime(), c.playedFrom, 0.05f) << c.left;
    }
}

TEST_F(LayerFrame, TheCountdownStepsEveryTwoSeconds) {
    start(kMine);
    run(2.05f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), "9");
    run(4.0f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), "7");
}

TEST_F(LayerFrame, TheHistoryRowShowsFrontForTwoAndBackOtherwise26Apart) {
    start(kMine, {2, 1, 2, 0, 0, 0});
    const char* expected[6] = {"HistoryIcon_Front", "HistoryIcon_Back", "HistoryIcon_Front",
                               "HistoryIcon_Back",  "HistoryIcon_Back", "HistoryIcon_Back"};
    for (int i = 0; i < 6; ++i) {
        CCZqSpriteACT* icon = game()->getHistoryIcon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(shownName(icon), expected[i]) << i;
        EXPECT_FLOAT_EQ(icon->getPositionY(), 26.0f * i) << i;
        EXPECT_EQ(icon->getParent(), control("<_layer>beforeCard"));
    }
}

TEST_F(LayerFrame, AWonGuessRaisesThePrizeAndTheMultipleAndGivesThePlayerTheButtonsBack) {
    start(kMine);
    // The server's stake (22, value 1000) is followed.
    guess({kMine, true, BETTING_KIND_HIGH, 2, false, 0, 22});
    EXPECT_EQ(shownStake(), 22);
    run(2.05f);  // the coin's end step
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(8000));
    EXPECT_EQ(childScenes(control("<_layer>multi")), std::vector<std::string>{"Num8"});
    EXPECT_TRUE(hasChildScene(game(), "Result_WinMini"));
    for (const char* name : {"<btn>BtnHigh", "<btn>BtnLow", "<btn>BtnStop"}) EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(control("<scene>2ndWin")->isVisible());
    // The banner goes 0.8 s after it came.
    run(0.85f);
    EXPECT_FALSE(hasChildScene(game(), "Result_WinMini"));
}

TEST_F(LayerFrame, AWatcherGetsNoButtonsBackButSeesWhichOneWasPressed) {
    start(kOther);
    guess({kOther, true, BETTING_KIND_HIGH, 1});
    auto disabledImage = [&](const char* name) { return shownName(button(name)->getDisabledSprite()); };
    EXPECT_EQ(disabledImage("<btn>BtnHigh"), "BtnHigh_s");
    EXPECT_EQ(disabledImage("<btn>BtnLow"), "BtnLow_d");
    run(1.55f);
    EXPECT_EQ(disabledImage("<btn>BtnHigh"), "BtnHigh_d");
    run(0.6f);
    EXPECT_FALSE(button("<btn>BtnHigh")->isEnabled());
    EXPECT_FALSE(button("<btn>BtnStop")->isEnabled());
}

TEST_F(LayerFrame, AStopShowsThePrizeWithoutAThrowAndTheGameClosesAfterItsBanner) {
    start(kMine);
    ASSERT_TRUE(board->getBonusGameFlag());
    cCoin* coin = game<cCoin>();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->getCoinObj(), nullptr);
    const engine::Vec2 before = coin->getCoinObj()->getPosition();
    guess({kMine, true, 0, 1, true, 123456789, 23});
    run(2.0f / 60);
    EXPECT_EQ(coin->getCoinObj()->getPosition(), before);
    CCZqAnimationUILayerEx* stopWin = coin->getResultStopWin();
    ASSERT_NE(stopWin, nullptr);
    EXPECT_TRUE(stopWin->isVisible());
    EXPECT_EQ(textOf(stopWin->getControl("<_imgNum>MoneyWin")), money(123456789));
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(123456789));
    // The banner's end (1.5 s), then 2 s and the shrink: the game leaves, the flag is clear.
    const float gone = until([&] { return game() == nullptr; }, 5.0f);
    EXPECT_NEAR(gone, 1.5f + 2.0f + 0.3f, 0.1f);
    EXPECT_FALSE(board->getBonusGameFlag());
}

TEST_F(LayerFrame, TheThirdWinShowsTheFullPrizeAndACardAbilityItsEffectForOnePointFourSeconds) {
    start(kMine);
    guess({kMine, true, BETTING_KIND_LOW, 3, false, 64000, 23, 0, 0, true});
    run(2.05f);
    cCoin* coin = game<cCoin>();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->getResultWinYou()->isVisible());
    EXPECT_EQ(textOf(coin->getResultWinYou()->getControl("<_imgNum>MoneyWin")), money(64000));
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(64000));
    EXPECT_TRUE(control("<scene>3rdWin")->isVisible());
    engine::Node* buff = control("<layer>cardbuff");
    ASSERT_EQ(buff->getChildren().size(), 1u);
    EXPECT_GT(until([&] { return buff->getChildren().empty(); }, 2.0f), 1.3f);
    // The win banner's end closes the game.
    EXPECT_GT(until([&] { return game() == nullptr; }, 4.0f), 0);
}

TEST_F(LayerFrame, ALostGuessPlaysTheLossAndCloses) {
    start(kMine);
    guess({kMine, false, BETTING_KIND_LOW, 0, false, 0, 23});
    run(2.05f);
    EXPECT_TRUE(hasChildScene(game(), "Result_Lose"));
    EXPECT_FALSE(board->getBonusGameFlag());  // the close has begun
    EXPECT_GT(until([&] { return game() == nullptr; }, 3.0f), 2.0f);
    // Leaving, the board was tinted back to white.
    run(0.1f);
    EXPECT_EQ(board->getColor(), engine::Color3B::WHITE);
}

TEST_F(LayerFrame, AResultDuringTheInvisibleReplayRemovesTheGameAndWhitensTheBoard) {
    start(kMine);
    run(0.5f);
    ASSERT_NE(board->getColor(), engine::Color3B::WHITE);  // tinted for the game
    stageNode->invisible = true;
    guess({kMine, true, BETTING_KIND_HIGH, 1});
    EXPECT_EQ(game(), nullptr);
    run(0.45f);
    EXPECT_EQ(board->getColor(), engine::Color3B::WHITE);
}

// Both 4713 roads (the base's and the basic map's) keep the waiting alarm while the player
// goes on, and remove it once the guess ended the game.
TEST_F(LayerFrame, TheWaitingAlarmGoesWhenTheGuessEndsTheGameOnBothRoads) {
    struct Case {
        bool won;
        int count;
        bool stop;
        bool ends;
    };
    const Case cases[] = {{true, 1, false, false}, {true, 2, false, false}, {true, 3, false, true},
                          {false, 0, false, true}, {true, 1, true, true},   {false, 1, true, true}};
    for (bool basicMap : {false, true}) {
        if (basicMap) use<cWorldMap>(0);
        else use<cMapBase>(0);
        for (const Case& c : cases) {
            returning[1]->showAlarm(81);
            guess({kOther, c.won, BETTING_KIND_HIGH, c.count, c.stop});
            EXPECT_EQ(returning[1]->getCurrentAlarm() != 81, c.ends)
                << (basicMap ? "basic map" : "base") << " won " << c.won << " count " << c.count << " stop " << c.stop;
        }
    }
}

TEST_F(LayerFrame, AGameStillOpenAtTheTurnChangeCloses) {
    start(kMine);
    ASSERT_NE(game(), nullptr);
    receive(4511, Bytes().i32(kOther).i32(20).i32(1000).i32(0));
    EXPECT_EQ(game(), nullptr);
    run(0.1f);
    EXPECT_EQ(board->getColor(), engine::Color3B::WHITE);
}

TEST_F(LayerFrame, ALuckyItemOnAWonGuessShowsItsBannerUnlessItsWordAtSixteenIsTwo) {
    struct Case {
        int uid;
        int active;
        bool banner;
    };
    for (const Case& c : {Case{7, 0, true}, Case{7, 2, false}, Case{0, 0, false}}) {
        board->calls.clear();
        start(kMine);
        guess({kMine, true, BETTING_KIND_HIGH, 1, false, 0, 23, c.uid, c.active});
        // The match's HUD banner of a lucky item that acted, from the map process.
        EXPECT_EQ(board->named("lucky").size(), c.uid > 0 ? 1u : 0u) << c.uid;
        EXPECT_EQ(bettingSkillBanner(resultOf({kMine, true, 2, 1, false, 0, 23, c.uid, c.active}).stSkill), c.banner);
    }
}

}  // namespace
}  // namespace bonustest
