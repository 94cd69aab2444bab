// The frozen map's throw game on the loopback peer: 4712 makes it through the frozen map
// process, the buttons send 3215, each 4713 plays its throw scene and the end step follows;
// the prize doubles, the third success wins, a stop or a miss ends the game and it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Maps/Frozen/CFrozenBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/Frozen/CFrozenMiniGame.h"
#include "screens/InGame/Maps/Frozen/FrozenRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace bonustest {
namespace {

// The frozen board the frozen map process needs, holding the fixture's HUDs.
class HudFrozenBoard : public CFrozenBoard {
public:
    // Follows the engine's create pattern: the board is autoreleased, so the caller has to add it
    // to a parent before the pool is drained, as SetUp does with stage.
    static HudFrozenBoard* make() {
        auto* made = new HudFrozenBoard();
        made->init();
        made->autorelease();
        return made;
    }
    void putHud(int slot, CUIHud* hud) { m_huds[slot] = hud; }
};

class FrozenThrow : public Betting {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the kinds are already in place
    // when the base SetUp runs.
    FrozenThrow() { regions.kinds = {0, frozen::kMapKind}; }
    void SetUp() override {
        Betting::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked before its objects are used. frozenBoard then stays null, which TearDown tests
        // for.
        if (HasFatalFailure()) return;
        use<CFrozenMap>(frozen::kMapKind);
        frozenBoard = HudFrozenBoard::make();
        for (int slot = 0; slot < 4; ++slot) frozenBoard->putHud(slot, huds[slot]);
        stage->addChild(frozenBoard);
        // The global now names the frozen board instead of the base fixture's board; TearDown
        // points it back before the base teardown runs.
        g_pObjBoard = frozenBoard;
    }
    void TearDown() override {
        // The HUDs belong to the base fixture's set-up, so the frozen board's four slots are
        // emptied before the base teardown.
        if (frozenBoard)
            for (int slot = 0; slot < 4; ++slot) frozenBoard->putHud(slot, nullptr);
        g_pObjBoard = board;
        Betting::TearDown();
    }
    HudFrozenBoard* frozenBoard = nullptr;
    CFrozenMiniGame* throwGame() const { return game<CFrozenMiniGame>(); }
    std::vector<std::string> display() const { return childScenes(control("<layer>LineCatchDisplay")); }
    std::string prize() const { return textOf(control("<_imgNum>prize")); }
    // The end step of a success shows the next multiplier or, at the third, the win layer.
    bool endStepRan() const {
        CFrozenMiniGame* g = throwGame();
        // A game that has already closed counts as past its end step, so a wait on this condition
        // ends instead of reading a missing game.
        if (!g) return true;
        // Num4 or Num8 appears after the first or second success; the third success, a miss and a
        // stop each show a result layer instead.
        engine::Node* multi = control("<_layer>multi");
        return hasChildScene(multi, "Num4") || hasChildScene(multi, "Num8") ||
               g->getResultSprite(CFrozenMiniGame::tagResultWinYou)->isVisible() ||
               g->getResultSprite(CFrozenMiniGame::tagResultLose)->isVisible() ||
               g->getResultSprite(CFrozenMiniGame::tagResultStopWin)->isVisible();
    }
};

TEST_F(FrozenThrow, TheButtonsSendTheThrowOfTheirSideAndOnlyThePlayersDeviceSends) {
    // Four different bytes, so a wrong byte order or offset in the sent body would change the
    // number read back.
    helper->GetPlayerInfo(0)->GetUserInfo()->UNum = 0x01020304;
    struct Case {
        const char* button;
        int kind;
        int use;
    } cases[] = {{"<btn>BtnLeft", CFrozenMiniGame::kBetLeft, 1}, {"<btn>BtnRight", CFrozenMiniGame::kBetRight, 1}};
    for (const Case& c : cases) {
        start(kMine);
        ASSERT_NE(throwGame(), nullptr);
        EXPECT_EQ(throwGame()->getChildByTag(CFrozenMiniGame::tagBackground), throwGame()->getMiniGameBg());
        EXPECT_FALSE(throwGame()->getUserNameLayer()->isVisible());
        ASSERT_TRUE(button(c.button)->isEnabled()) << c.button;
        EXPECT_FALSE(button("<btn>BtnStop")->isEnabled());
        button(c.button)->activate();
        const std::vector<char> body = sent(netid::CS_BETTING_MACAU);
        // Three 4-byte integers fill offsets 0 to 11, the use byte is at 12, and the last integer
        // starts at 14, which gives 14 + 4 = 18 bytes.
        ASSERT_EQ(body.size(), 18u);
        EXPECT_EQ(netclient::readI32(body, 0), 0x01020304);
        EXPECT_EQ(netclient::readI32(body, 4), c.kind) << c.button;
        EXPECT_EQ(netclient::readI32(body, 8), 23);
        EXPECT_EQ(body[12], c.use);
        EXPECT_EQ(netclient::readI32(body, 14), kMine);
        // One press turns off both throw buttons, so the same turn cannot send a second throw
        // through them.
        EXPECT_FALSE(button("<btn>BtnLeft")->isEnabled());
        EXPECT_FALSE(button("<btn>BtnRight")->isEnabled());
    }
    // Another player's game: his name on the user panel, the buttons off, and no command sends.
    start(kOther);
    ASSERT_NE(throwGame(), nullptr);
    EXPECT_TRUE(throwGame()->getUserNameLayer()->isVisible());
    EXPECT_EQ(textOf(throwGame()->getUserNameLayer()->getControl("<text>userName")), "rival");
    EXPECT_FALSE(button("<btn>BtnLeft")->isEnabled());
    // Flushed before counting, so that sends still under way from the cases above are not taken
    // for new ones.
    ASSERT_TRUE(flushed());
    const int before = count(netid::CS_BETTING_MACAU);
    // The commands go straight to the game, past the disabled buttons, so this checks that the
    // game itself refuses to send for another player's turn.
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight", "<btn>BtnStop"}) command(throwGame(), name);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_BETTING_MACAU), before);
}

TEST_F(FrozenThrow, EachThrowPlaysTheSceneOfTheWinningSideAndTheOutcomeThenTheEndStep) {
    struct Case {
        int opened;
        bool won;
        const char* scene;
        float endsAt;  // the 2 s scene + 0.5 s on a success, − 0.5 s on a miss
    } cases[] = {
        {1, true, "right_success_01", 2.5f},
        {1, false, "left_fail_01", 1.5f},
        {2, true, "left_success_01", 2.5f},
        {0, false, "right_fail_01", 1.5f},
    };
    for (const Case& c : cases) {
        start(kMine);
        ASSERT_NE(throwGame(), nullptr);
        // The side shown depends on the outcome as well as on the opened value: 1 gives the right
        // scene on a success but the left one on a miss, and 0 with a miss gives the right.
        EXPECT_EQ(CFrozenMiniGame::throwScene(resultOf({kMine, c.won, c.opened, 1})), c.scene);
        guess({kMine, c.won, c.opened, 1});
        EXPECT_EQ(display(), std::vector<std::string>{c.scene});
        // The wait gives up after 4 s, beyond the latest expected end at 2.5 s, and the tolerance
        // is two and a half frames at 60 frames a second.
        EXPECT_NEAR(until([&] { return endStepRan(); }, 4.0f), c.endsAt, 2.5f / 60) << c.scene;
        if (c.won) {
            // The success scene ends in the next throw's ready loop.
            EXPECT_EQ(display(), std::vector<std::string>{"ready_02"}) << c.scene;
        } else {
            EXPECT_TRUE(throwGame()->getResultSprite(CFrozenMiniGame::tagResultLose)->isVisible()) << c.scene;
        }
    }
}

TEST_F(FrozenThrow, ThePrizeDoublesWithEachSuccessAndTheThirdWinsTheServersSum) {
    start(kMine);
    CFrozenMiniGame* g = throwGame();
    ASSERT_NE(g, nullptr);
    // The game opens showing twice the 2000 stake, 4000; the loop below then expects 8000 after
    // the first success and 16000 after the second.
    EXPECT_EQ(prize(), money(2 * 2000));
    for (int n = 1; n <= 2; ++n) {
        guess({kMine, true, 1, n});
        // Just past the success's end step at 2.5 s, and early enough that the short-lived banner
        // is still up.
        run(2.55f);
        EXPECT_EQ(prize(), money((n == 1 ? 4 : 8) * 2000)) << n;
        EXPECT_TRUE(hasChildScene(g, "Result_WinMini")) << n;
        EXPECT_TRUE(control(n == 1 ? "<scene>1stWin" : "<scene>2ndWin")->isVisible()) << n;
        EXPECT_TRUE(button("<btn>BtnStop")->isEnabled()) << n;
        run(1.0f);
        EXPECT_FALSE(hasChildScene(g, "Result_WinMini")) << "the banner goes after 0.8 s";
    }
    // 987654 is no multiple of 2000, so the win layer can show it only by taking the sum from the
    // result and not by doubling the prize once more.
    guess({kMine, true, 1, 3, false, 987654});
    run(2.55f);
    EXPECT_TRUE(control("<scene>3rdWin")->isVisible());
    CCZqAnimationUILayerEx* win = g->getResultSprite(CFrozenMiniGame::tagResultWinYou);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(textOf(win->getControl("<_imgNum>MoneyWin")), money(987654));
    EXPECT_FALSE(hasChildScene(g, "Result_WinMini"));
    EXPECT_TRUE(childScenes(control("<layer>dTimer")).empty());
    // The win layer's end closes the game: 0.5 s, then the 0.2 s of scaling.
    run(1.5f + 0.5f + 0.3f);
    EXPECT_EQ(throwGame(), nullptr);
    // The board's flag has to drop with the game, or the board would still report a bonus game
    // running.
    EXPECT_FALSE(frozenBoard->getBonusGameFlag());
}

// Stopping is offered once a throw has succeeded. The press sends the stop kind in the same
// message as a throw, and the reply's stop flag leads to the stop layer instead of another throw
// scene.
TEST_F(FrozenThrow, AStopAfterASuccessShowsTheStopWinWithTheServersGain) {
    start(kMine);
    guess({kMine, true, 2, 1});
    run(2.55f);
    button("<btn>BtnStop")->activate();
    EXPECT_EQ(netclient::readI32(sent(netid::CS_BETTING_MACAU), 4), CFrozenMiniGame::kBetStop);
    guess({kMine, true, 2, 1, true, 4321});
    // Two frames are enough, since a stop has no 2 s scene to wait for.
    run(2.0f / 60);
    CCZqAnimationUILayerEx* stop = throwGame()->getResultSprite(CFrozenMiniGame::tagResultStopWin);
    ASSERT_TRUE(stop->isVisible());
    EXPECT_EQ(textOf(stop->getControl("<_imgNum>MoneyWin")), money(4321));
    // The running prize, 8000 after one success, is replaced by the gain in the reply.
    EXPECT_EQ(prize(), money(4321));
}

TEST_F(FrozenThrow, TheTimerArtCoversTheLastNineSecondsOfTheTurn) {
    // With less than nine seconds left the timer art appears at once, already advanced by the time
    // missed: 9 - 5 = 4 s.
    huds[0]->setLeft(5.0f);
    start(kMine);
    std::vector<engine::Node*> bars = control("<layer>dTimer")->getChildren();
    // Fatal on purpose, because the next line reads the first element.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FLOAT_EQ(dynamic_cast<CCZqSprite*>(bars[0])->aniGetCurrentTime(), 4.0f);
    huds[0]->setLeft(30.0f);
    start(kMine);
    // With more than nine seconds left the art waits for the difference: 30 - 9 = 21 s.
    EXPECT_FLOAT_EQ(throwGame()->getTimerDelay(), 21.0f);
    // The two runs bracket that delay: nothing at 20.9 s, the bar at 21.1 s.
    run(20.9f);
    EXPECT_TRUE(childScenes(control("<layer>dTimer")).empty());
    run(0.2f);
    ASSERT_EQ(control("<layer>dTimer")->getChildren().size(), 1u);
    EXPECT_NE(control("<layer>dTimer")->getChildByTag(CFrozenMiniGame::tagTimerBar), nullptr);
    // A throw takes the timer away.
    button("<btn>BtnLeft")->activate();
    EXPECT_TRUE(childScenes(control("<layer>dTimer")).empty());
}

}  // namespace
}  // namespace bonustest
