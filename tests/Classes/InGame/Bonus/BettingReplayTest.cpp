// A coin-toss round on the whole road: the loopback peer sends 4712 and 4713 to the match
// scene through the network client, the player's tap on the layout's high button goes out as
// request 3215, and the virtual clock moves the round to its end step.
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cCoinObject.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

class BettingReplay : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    cCoin* coin() const {
        CSceneGame* scene = game();
        return scene ? dynamic_cast<cCoin*>(scene->getChildByFrontBitTag(0x100000)) : nullptr;
    }
    boardtest::RegionTable regions;
};

TEST_F(BettingReplay, TheServersRoundReachesTheCoinAndThePlayersGuessGoesOut) {
    startMatch();
    ASSERT_NE(game()->getMapProcess(), nullptr);
    ASSERT_TRUE(deliver("bonus_coin_start.replay", [&] { return coin() != nullptr; }));
    cCoin* round = coin();
    // The start record's history row: 2 (front) first, then 1 and zeros (back).
    ASSERT_NE(round->getHistoryIcon(0), nullptr);
    EXPECT_STREQ(round->getHistoryIcon(0)->getSceneName(round->getHistoryIcon(0)->aniGetDrawingNo()), "HistoryIcon_Front");
    EXPECT_STREQ(round->getHistoryIcon(1)->getSceneName(round->getHistoryIcon(1)->aniGetDrawingNo()), "HistoryIcon_Back");
    auto* high = dynamic_cast<CCZqMenuItemSprite*>(round->getPopLasvegas()->getControlX("<btn>BtnHigh"));
    ASSERT_NE(high, nullptr);
    ASSERT_TRUE(high->isEnabled());
    high->activate();
    gamepeer::ReplayResult guess = replay("bonus_coin_guess.replay");
    ASSERT_TRUE(guess.ok) << guess.line << " " << guess.message;
    // The won guess has reached the coin when its throw begins.
    cCoinObject* thrown = round->getCoinObj();
    ASSERT_NE(thrown, nullptr);
    ASSERT_TRUE(frameUntil([&] { return coin() && thrown->getNumberOfRunningActions() > 0; }));
    // The coin's end step, 2 s later on the virtual clock: the multiple becomes "Num4".
    engine::Node* multi = round->getPopLasvegas()->getControlX("<_layer>multi");
    for (int ms = 0; ms < 2100; ms += 16) advance(16);
    ASSERT_EQ(multi->getChildren().size(), 1u);
    auto* sign = dynamic_cast<CCZqSprite*>(multi->getChildren().front());
    ASSERT_NE(sign, nullptr);
    EXPECT_STREQ(sign->getMultiSceneName(sign->aniGetDrawingNo()), "Num4");
}

}  // namespace
}  // namespace ingamescene
