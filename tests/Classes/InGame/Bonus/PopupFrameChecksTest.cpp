// The popup betting frame in a match: the bet requests its buttons send, the stake in force,
// the result scene names, a watcher's buttons and the end of a stopped game.
#include <gtest/gtest.h>

#include "BettingFixture.h"

namespace {

using namespace bonustest;

class PopupFrameChecks : public Betting {
protected:
    cMiniGameBase* open(int server) {
        cMiniGameBase* g = cMiniGameBase::node();
        EXPECT_NE(nullptr, g);
        if (!g) return nullptr;
        EXPECT_TRUE(g->initMiniGame());
        SScBettingMacau record{};
        record.iSvrPNum = server;
        g->setMiniGameData(&record);
        stageNode->addChildWithZorderTag(g, kMiniGame, kMiniGame);
        return g;
    }
    static void press(cMiniGameBase* g, const char* name) { g->OnCommand(nullptr, const_cast<char*>(name)); }
};

TEST_F(PopupFrameChecks, ResultSceneNames) {
    cMiniGameBase* g = open(kMine);
    ASSERT_NE(nullptr, g);
    EXPECT_STREQ("right_success_01", g->getStrResultMultiScene(1, true, 1).c_str());
    EXPECT_STREQ("left_fail_02", g->getStrResultMultiScene(1, false, 2).c_str());
    EXPECT_STREQ("left_success_03", g->getStrResultMultiScene(2, true, 3).c_str());
    EXPECT_STREQ("right_fail_01", g->getStrResultMultiScene(2, false, 1).c_str());
    EXPECT_STREQ("right_fail_01", g->getStrResultMultiScene(0, false, 1).c_str());
}

// Left is kind 2, right kind 1, stop kind 0 without use; the stake buttons choose 24, 23, 22.
TEST_F(PopupFrameChecks, ButtonsSendTheBetWithTheStakeInForce) {
    cMiniGameBase* g = open(kMine);
    ASSERT_NE(nullptr, g);
    struct Case {
        const char* stake;
        const char* choice;
        int kind, stakeId, use;
    } cases[] = {
        {nullptr, "<btn>BtnLeft", 2, 23, 1},
        {"<btn>BtnBet1", "<btn>BtnRight", 1, 24, 1},
        {"<btn>BtnBet3", "<btn>BtnStop", 0, 22, 0},
        {"<btn>BtnBet2", "<btn>BtnLeft", 2, 23, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        if (c.stake) press(g, c.stake);
        press(g, c.choice);
        const std::vector<char> bet = sent(3215);
        ASSERT_EQ(sizeof(SCsBettingMacau), bet.size());
        const int myNum = helper->GetPlayerInfo(0)->GetUserInfo()->UNum;
        EXPECT_EQ(myNum, netclient::readI32(bet, 0));
        EXPECT_EQ(c.kind, netclient::readI32(bet, 4));
        EXPECT_EQ(c.stakeId, netclient::readI32(bet, 8));
        EXPECT_EQ(c.use, bet[12]);
        EXPECT_EQ(0, bet[13]);
        EXPECT_EQ(kMine, netclient::readI32(bet, 14));
    }
}

// A watcher's buttons send nothing, and its choice buttons take their disabled look with a result.
TEST_F(PopupFrameChecks, AWatcherSendsNothing) {
    cMiniGameBase* g = open(kOther);
    ASSERT_NE(nullptr, g);
    const int before = count(3215);
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight", "<btn>BtnStop"}) press(g, name);
    EXPECT_EQ(before, count(3215));
    const SScBettingMacauResult result = resultOf({kOther, true, 1, 1});
    g->SetBettingResult(&result);
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight"}) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(g->getControl(name));
        ASSERT_NE(nullptr, button) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }
}

// A stop skips the animation: "Result_StopWin" shows the gain, and at its end the piece comes
// back with kind 1 and the popup closes.
TEST_F(PopupFrameChecks, AStopShowsTheGainAndReturnsThePiece) {
    cMiniGameBase* g = open(kMine);
    ASSERT_NE(nullptr, g);
    g->retain();
    Guess stop{kMine, true, 1, 2, true, 8000};
    const SScBettingMacauResult result = resultOf(stop);
    g->SetBettingResult(&result);
    run(0.1f);
    engine::Node* end = g->getChildByTag(54);
    ASSERT_NE(nullptr, end);
    auto* layer = dynamic_cast<CCZqUILayer*>(end);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(money(8000), textOf(layer->getControl("<_imgNum>MoneyWin")));
    EXPECT_GT(until([&] { return !returning[0]->named("minigame_out").empty(); }, 10), 0);
    ASSERT_EQ(1u, returning[0]->named("minigame_out").size());
    EXPECT_EQ(1, returning[0]->named("minigame_out")[0].a);
    run(0.2f);
    EXPECT_EQ(nullptr, g->getParent());
    g->release();
}

}  // namespace
