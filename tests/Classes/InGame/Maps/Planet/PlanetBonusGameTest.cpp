// The planet betting game: 4712 opens it after the bonus square's opening, the own client gets
// the left/right buttons, each 4713 plays the stage's result named from the earlier picks, the
// next stage's ready animation carries the picks' suffix, and a result animation shorter than
// its lead still brings the end display (at once) instead of stalling the game.
#include <gtest/gtest.h>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Maps/Planet/CPlanetMiniGame.h"
#include "PlanetFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using namespace planettest;
using namespace planet;

// Packets go in through receive and the game is then read back from the scene node, so packet
// decoding and the stage logic are exercised together.
class PlanetBonusGameTest : public Planet {
protected:
    // Starts a game for this device's player. The clock has to pass the 0.8 s opening before the
    // game is looked up; the result is null when no such child exists, so callers assert on it
    // first.
    CPlanetMiniGame* open() {
        Bytes start;
        start.i32(kMine).i32(1).i32(2).i32(1).i32(2).i32(2).i32(1).zeros(12);
        receive(netid::SC_BETTING_MACAU, start);
        runFor(900);  // the bonus square's 0.8 s opening
        return dynamic_cast<CPlanetMiniGame*>(stageNode->getChildWithZorderTag(kMiniGameZ, 0));
    }
    // Stage is narrowed to one byte, while the pick stays a full integer: 1 for left, 2 for right.
    void result(int stage, int pick, bool won) {
        Bytes r;
        r.i32(kMine).u8(won ? 1 : 0).u8(0).i32(0).u8(static_cast<uint8_t>(stage)).i32(23).i32(pick).u8(0).i64(0).zeros(32).i32(0);
        receive(netid::SC_BETTING_MACAU_RESULT, r);
    }
    // Names the scene of the last child in the animation layer, or gives an empty string when
    // there is no layer, no child or no sprite.
    std::string playing(CPlanetMiniGame* game) {
        CCZqLayer* layer = game->getAniPlayLayer();
        if (!layer || layer->getChildren().empty()) return "";
        return sceneOf(dynamic_cast<CCZqSprite*>(layer->getChildren().back()));
    }
};

// Only the first pick goes through a button; stages two and three are driven by their result
// packets alone.
TEST_F(PlanetBonusGameTest, PicksLeftRightLeftPlayTheirStagesAndAShortLastResultStillEnds) {
    CPlanetMiniGame* game = open();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getReadyButtons(), nullptr);
    EXPECT_TRUE(game->getReadyButtons()->isVisible());
    EXPECT_TRUE(game->getReadyButtons()->getControlAsCCZqMenuItemSprite("<btn>BtnLeft")->isEnabled());
    game->OnCommand(nullptr, const_cast<char*>("<btn>BtnLeft"));
    EXPECT_EQ(sent(netid::CS_BETTING_MACAU).size() > 0, true);
    result(1, 1, true);
    EXPECT_EQ(playing(game), "L1_success_01");
    runFor(1600);
    EXPECT_EQ(playing(game), "ready_02_L");
    result(2, 2, true);
    EXPECT_EQ(playing(game), "R2_success_01");
    runFor(1600);
    EXPECT_EQ(playing(game), "ready_03_LR");
    EXPECT_EQ(game->GetReadyMutliSceneName(3), "_LR");
    result(3, 1, true);
    EXPECT_EQ(playing(game), "L3_success_02");
    // The 0.5 s result leads its end display by 1 s: the display comes at once.
    runFor(50);
    EXPECT_NE(game->getResultLayer()->getChildByTag(cMiniGameBase::kTagResultWinYou), nullptr);
}

// Equal first picks give the letter R, different ones L. The number is 2 for pick 1 or 1 for pick
// 2, plus 2 when the first pick was 2: picks 2, 1, 2 give L and 1 + 2, hence L3_success_03.
TEST_F(PlanetBonusGameTest, TheThirdStageIsNamedFromBothEarlierPicks) {
    struct Case { int p1, p2, pick; bool won; const char* name; };
    for (const Case& c : {Case{1, 1, 1, true, "R3_success_02"}, Case{1, 1, 2, false, "R3_fail_01"},
                          Case{1, 2, 2, true, "L3_success_01"}, Case{2, 1, 1, false, "L3_fail_04"},
                          Case{2, 1, 2, true, "L3_success_03"}, Case{2, 2, 1, true, "R3_success_04"},
                          Case{2, 2, 2, false, "R3_fail_03"}}) {
        // Each case takes a new game, because the earlier picks are kept in the game and would
        // carry over.
        CPlanetMiniGame* game = CPlanetMiniGame::node();
        ASSERT_NE(game, nullptr);
        stageNode->addChild(game);
        for (int stage = 1; stage <= 2; ++stage) {
            SScBettingMacauResult r{};
            r.iSvrPNum = kMine;
            r.bSucceedFlag = 1;
            r.cBettingCount = static_cast<uint8_t>(stage);
            r.iBettingMoneyType = 23;
            r.iBettingKind = stage == 1 ? c.p1 : c.p2;
            game->SetBettingResult(&r);
        }
        // The third pick is passed as an argument; only the first two were recorded through
        // SetBettingResult.
        EXPECT_STREQ(game->getStrResultMultiScene(c.pick, c.won, 3).c_str(), c.name) << c.p1 << c.p2 << c.pick;
        stageNode->removeChild(game, true);
    }
}

TEST_F(PlanetBonusGameTest, AnotherPlayersGameShowsTheCoverAndSendsNothing) {
    Bytes start;
    start.i32(kRival).zeros(36);
    receive(netid::SC_BETTING_MACAU, start);
    runFor(900);
    auto* game = dynamic_cast<CPlanetMiniGame*>(stageNode->getChildWithZorderTag(kMiniGameZ, 0));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->getChildByTag(cMiniGameBase::kTagUserGame)->isVisible());
    game->EnableSelectBtn(game, true);
    EXPECT_FALSE(game->getReadyButtons()->getControlAsCCZqMenuItemSprite("<btn>BtnLeft")->isEnabled());
    // Calling the handler directly bypasses the disabled button, so this checks that the handler
    // itself refuses to send.
    game->OnCommand(nullptr, const_cast<char*>("<btn>BtnRight"));
    EXPECT_TRUE(nothingSent(netid::CS_BETTING_MACAU));
}

}  // namespace
