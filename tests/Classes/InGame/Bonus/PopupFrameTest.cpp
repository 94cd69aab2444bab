// The popup frame of the newer betting games: created as a map process of a popup-kind map
// creates it, fed the records, its buttons found in its layout; the start and ready scenes, the
// result scenes by outcome and count, the end effects, the piece's return and the close.
#include "BettingFixture.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace bonustest {
namespace {

// Checks the popup frame by building it directly and handing it result records, without a server
// message in between. open(int) creates the popup and puts it on the stage, result() feeds it an
// outcome, and the tests follow the scenes, the end layers and the piece's return recorded by the
// fixture. The popup takes itself off the stage when a game ends, so closing is observed through
// the stage's tag and not through the kept pointer.
class PopupFrame : public Betting {
protected:
    // The map process's pattern: node, initMiniGame, then the record and the scene.
    cMiniGameBase* open(int server) {
        cMiniGameBase* made = cMiniGameBase::node();
        EXPECT_NE(made, nullptr);
        // A failed step gives null after the expectation, which is why the tests wrap the call in
        // an ASSERT.
        if (!made || !made->initMiniGame()) return nullptr;
        const std::vector<char> body = startBody(server, {2, 0, 0, 0, 0, 2});
        SScBettingMacau record{};
        // The start body is copied byte for byte into the record, so it must hold at least sizeof
        // record bytes.
        std::memcpy(&record, body.data(), sizeof record);
        made->setMiniGameData(&record);
        stageNode->addChildWithZorderTag(made, kMiniGame, 0);
        // A plain pointer without a retain: the stage holds the popup, so this must not be used
        // once the popup has closed.
        popup = made;
        return made;
    }
    void result(const Guess& g) {
        const SScBettingMacauResult r = resultOf(g);
        popup->SetBettingResult(&r);
    }
    engine::Node* playLayer() const { return popup->getControl("<layer>LineCatchDisplay"); }
    CCZqMenuItemSprite* button(const char* name) const {
        return dynamic_cast<CCZqMenuItemSprite*>(popup->getControl(name));
    }
    // This overload asks the stage and never touches the popup pointer, so it can be polled across
    // the close.
    bool open() const { return stageNode->getChildByFrontBitTag(kMiniGame) != nullptr; }
    std::vector<long long> returns(int slot) const {
        std::vector<long long> kinds;
        // The first argument of each recorded "minigame_out" call is the kind of the return: 1
        // after a full win or a stop, 0 after a loss or a turn change. An empty list means that
        // the piece has not come back.
        for (const moneytest::Call& c : returning[slot]->named("minigame_out")) kinds.push_back(c.a);
        return kinds;
    }

    cMiniGameBase* popup = nullptr;
};

TEST_F(PopupFrame, TheStartSceneHandsOverToTheFirstReadyScene) {
    ASSERT_NE(open(kMine), nullptr);
    EXPECT_EQ(shownName(playLayer()->getChildByTag(cMiniGameBase::kTagStart)), "start");
    EXPECT_TRUE(button("<btn>BtnLeft")->isEnabled());
    // Stopping is possible only after a won guess, so this button starts disabled while the
    // choices are live.
    EXPECT_FALSE(button("<btn>BtnStop")->isEnabled());
    // In the history given by open(), the 2 in the first place draws Front and the 0 in the second
    // draws Back.
    EXPECT_EQ(shownName(popup->getHistoryIcon(0)), "HistoryIcon_Front");
    EXPECT_EQ(shownName(popup->getHistoryIcon(1)), "HistoryIcon_Back");
    EXPECT_FALSE(popup->getChildByTag(cMiniGameBase::kTagUserGame)->isVisible());
    const float ready = until([&] { return playLayer()->getChildByTag(cMiniGameBase::kTagReady) != nullptr; }, 2.0f);
    EXPECT_NEAR(ready, 1.0f, 1.5f / 60);
    // A list of exactly one scene also shows that the start scene was taken away when the ready
    // scene came.
    EXPECT_EQ(childScenes(playLayer()), std::vector<std::string>{"ready_01"});
}

TEST_F(PopupFrame, TheResultSceneIsNamedFromTheOutcomeTheGuessAndTheCount) {
    ASSERT_NE(open(kMine), nullptr);
    struct Case {
        int outcome;
        bool won;
        int count;
        const char* scene;
    };
    // The first number is the guess, 1 for right and 2 for left, and a lost guess shows the
    // opposite side. So guess 1 lost gives "left_fail" and guess 2 lost "right_fail"; the count
    // follows in two digits.
    for (const Case& c : {Case{1, true, 1, "right_success_01"}, Case{1, false, 0, "left_fail_00"},
                          Case{2, true, 2, "left_success_02"}, Case{2, false, 1, "right_fail_01"}})
        EXPECT_EQ(std::string(popup->getStrResultMultiScene(c.outcome, c.won, c.count).c_str()), c.scene);
}

TEST_F(PopupFrame, AWonFirstGuessPlaysItsSceneThenTheSecondReadyWithThePrizeFourTimesTheStake) {
    huds[0]->setLeft(20);
    ASSERT_NE(open(kMine), nullptr);
    // The start scene lasts 1 s, so the first ready scene is on when the result arrives.
    run(1.05f);
    result({kMine, true, 1, 1, false, 0, 23});
    EXPECT_EQ(childScenes(playLayer()), std::vector<std::string>{"right_success_01"});
    // The end of the guess 1 s before the 2 s scene ends.
    const float end = until([&] { return popup->getChildByTag(cMiniGameBase::kTagResultWinMini) != nullptr; }, 2.0f);
    // The win layer overlaps the last second of the scene rather than following it.
    EXPECT_NEAR(end, 1.0f, 1.5f / 60);
    // Option 23 is the middle stake, kStake[1], and the next prize on offer is four times that.
    EXPECT_EQ(textOf(popup->getControl("<_imgNum>prize")), money(4 * kStake[1]));
    EXPECT_EQ(childScenes(popup->getControl("<_layer>multi")), std::vector<std::string>{"Num4"});
    // The first win is what makes stopping possible.
    EXPECT_TRUE(button("<btn>BtnStop")->isEnabled());
    // This passes the end of the 2 s scene. The game goes on with the second ready scene and the
    // popup stays open.
    run(1.05f);
    EXPECT_EQ(childScenes(playLayer()), std::vector<std::string>{"ready_02"});
    EXPECT_TRUE(open());
}

TEST_F(PopupFrame, ALostGuessEndsWithTheLossThenThePieceComesBackAndThePopupCloses) {
    ASSERT_NE(open(kMine), nullptr);
    run(1.05f);
    result({kMine, false, 2, 1, false, 0, 23});
    EXPECT_EQ(childScenes(playLayer()), std::vector<std::string>{"right_fail_01"});
    const float lose = until([&] { return popup->getChildByTag(cMiniGameBase::kTagResultLose) != nullptr; }, 2.0f);
    // A loss comes half a second later in the scene than a win, at 1.5 s instead of 1 s.
    EXPECT_NEAR(lose, 1.5f, 1.5f / 60);
    // The piece must wait for the loss layer to end; a return at this point would be too early.
    EXPECT_TRUE(returns(0).empty());
    EXPECT_GT(until([&] { return !open(); }, 2.0f), 0.9f);  // at the end of the 1 s loss
    EXPECT_EQ(returns(0), std::vector<long long>{0});
    EXPECT_FALSE(board->getBonusGameFlag());
}

TEST_F(PopupFrame, AStopSkipsTheAnimationAndShowsThePrizeThenThePieceReturnsWithKindOne) {
    ASSERT_NE(open(kMine), nullptr);
    run(1.05f);
    result({kMine, true, 0, 1, true, 777000, 23});
    // With the stop flag set no result scene is played, so the ready scene is still there.
    EXPECT_EQ(childScenes(playLayer()), std::vector<std::string>{"ready_01"});
    // Two frames are enough for the prize layer, since there is no animation to wait for.
    run(2.0f / 60);
    auto* stopWin = dynamic_cast<CCZqAnimationUILayerEx*>(popup->getChildByTag(cMiniGameBase::kTagResultStopWin));
    ASSERT_NE(stopWin, nullptr);
    EXPECT_EQ(textOf(stopWin->getControl("<_imgNum>MoneyWin")), money(777000));
    // The gain from the record replaces the offered prize in the frame as well as in the layer.
    EXPECT_EQ(textOf(popup->getControl("<_imgNum>prize")), money(777000));
    const float closed = until([&] { return !open(); }, 2.0f);
    EXPECT_NEAR(closed, 1.5f, 2.5f / 60);
    EXPECT_EQ(returns(0), std::vector<long long>{1});
}

TEST_F(PopupFrame, TheThirdWinShowsTheFullPrizeAndReturnsThePieceWithKindOne) {
    ASSERT_NE(open(kMine), nullptr);
    run(1.05f);
    // A count of 3 ends the game as a full win, with the prize taken from the record's gain of
    // 999.
    result({kMine, true, 2, 3, false, 999, 23});
    run(1.05f);
    auto* winYou = dynamic_cast<CCZqAnimationUILayerEx*>(popup->getChildByTag(cMiniGameBase::kTagResultWinYou));
    ASSERT_NE(winYou, nullptr);
    EXPECT_EQ(textOf(winYou->getControl("<_imgNum>MoneyWin")), money(999));
    // until() gives -1 when its limit passes, so a value above zero proves that the popup closed
    // in time.
    EXPECT_GT(until([&] { return !open(); }, 2.0f), 0);
    EXPECT_EQ(returns(0), std::vector<long long>{1});
}

TEST_F(PopupFrame, LeftSendsKindTwoAndRightKindOne) {
    struct Case {
        const char* name;
        int kind;
        uint8_t use;
    };
    // Stop is the odd one: kind 0 with a use byte of 0, where both choices send 1.
    for (const Case& c : {Case{"<btn>BtnLeft", 2, 1}, Case{"<btn>BtnRight", 1, 1}, Case{"<btn>BtnStop", 0, 0}}) {
        ASSERT_NE(open(kMine), nullptr);
        // Called directly because the stop button is still disabled in a new game and a touch
        // would not reach it.
        popup->OnCommand(nullptr, const_cast<char*>(c.name));
        const std::vector<char> body = sent(3215);
        EXPECT_EQ(netclient::readI32(body, 0), kUNum) << c.name;
        // The fields are read by byte offset: player number at 0, kind at 4, stake option at 8,
        // two single bytes at 12 and 13, then the server number at 14, which is not aligned to
        // four bytes.
        EXPECT_EQ(netclient::readI32(body, 4), c.kind) << c.name;
        EXPECT_EQ(netclient::readI32(body, 8), 23) << c.name;
        EXPECT_EQ(static_cast<uint8_t>(body[12]), c.use) << c.name;
        EXPECT_EQ(body[13], 0) << c.name;
        EXPECT_EQ(netclient::readI32(body, 14), kMine) << c.name;
        // After any of the three the choices are off, so a second bet cannot be pressed.
        EXPECT_FALSE(button("<btn>BtnLeft")->isEnabled());
        // Each case needs a popup that has not bet yet, so this one is closed before the next is
        // opened.
        popup->CloseRemoveFromParent();
    }
}

TEST_F(PopupFrame, AWatcherSendsNothingAndSeesBothChoicesGreyedOnAResult) {
    ASSERT_NE(open(kOther), nullptr);
    auto* names = dynamic_cast<CCZqAnimationUILayerEx*>(popup->getChildByTag(cMiniGameBase::kTagUserGame));
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->isVisible());
    // The player's name is put into a sentence, unlike the bare name the pinball shows.
    EXPECT_EQ(textOf(names->getControl("<text>userName")), "rival plays the bonus game");
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight", "<btn>BtnStop"})
        popup->OnCommand(nullptr, const_cast<char*>(name));
    // The commands skip the disabled buttons, so the silence comes from the game's own check of
    // who is playing.
    EXPECT_TRUE(nothingSent(3215));
    result({kOther, true, 1, 1});
    EXPECT_EQ(shownName(button("<btn>BtnLeft")->getDisabledSprite()), "BtnLeft_d");
    EXPECT_EQ(shownName(button("<btn>BtnRight")->getDisabledSprite()), "BtnRight_d");
    run(1.05f);
    EXPECT_FALSE(button("<btn>BtnLeft")->isEnabled());  // the win gives a watcher no buttons
}

TEST_F(PopupFrame, TheTimerBarStartsWhenTheReadySceneComes) {
    struct Case {
        float leftAtReady;
        float startsAfterReady;  // -1: no bar
        float playedFrom;
    };
    // The bar covers the last 9 s of the turn. With 15 s left it waits 15 - 9 = 6 s and plays from
    // 0; with 3 s left it starts at once, 9 - 3 = 6 s in; with none left it never starts.
    for (const Case& c : {Case{3, 0, 6}, Case{15, 6, 0}, Case{0, -1, 0}}) {
        ASSERT_NE(open(kMine), nullptr);
        huds[0]->setLeft(c.leftAtReady);
        ASSERT_GT(until([&] { return playLayer()->getChildByTag(cMiniGameBase::kTagReady) != nullptr; }, 2.0f), 0);
        engine::Node* timer = popup->getControl("<layer>dTimer");
        // The limit of 7 s is longer than the longest expected wait of 6 s, so -1 really means
        // that no bar came.
        const float at = until([&] { return timer->getChildByTag(cMiniGameBase::kTagTimerBar) != nullptr; }, 7.0f);
        if (c.startsAfterReady < 0) {
            EXPECT_EQ(at, -1) << c.leftAtReady;
        } else {
            EXPECT_NEAR(at, c.startsAfterReady, 1.5f / 60) << c.leftAtReady;
            auto* bar = dynamic_cast<CCZqSprite*>(timer->getChildByTag(cMiniGameBase::kTagTimerBar));
            EXPECT_NEAR(bar->aniGetCurrentTime(), c.playedFrom, 0.05f) << c.leftAtReady;
        }
        popup->CloseRemoveFromParent();
    }
}

TEST_F(PopupFrame, TheTurnChangeBringsThePieceBackAndClosesTheGame) {
    ASSERT_NE(open(kMine), nullptr);
    receive(4511, Bytes().i32(kOther).i32(20).i32(1000).i32(0));
    // No frame is run in between: the game closes while the record is being handled.
    EXPECT_FALSE(open());
    EXPECT_EQ(returns(0), std::vector<long long>{0});
}

}  // namespace
}  // namespace bonustest
