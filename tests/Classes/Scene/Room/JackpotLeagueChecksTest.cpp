// The jackpot league scene's ways out: a reconnect and the exit button both forget the created
// league room and lead back to the channel selection, the match result it took on entering does
// not outlive the scene, a match whose master is gone ends its matching popup, and the shop opened
// from the league goes back to it.
#include "JackpotLeagueFixture.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "support/ShopFrame.h"

namespace roomtest {
namespace {

class JackpotLeagueChecksTest : public JackpotLeagueSceneTest {
protected:
    cJackpotLeagueScene* enterWithCreatedRoom() {
        run(0, 0, 0);
        makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, kHigh);
        g->setSelectSeedType(kHigh);
        me()->Coin = 100;
        cJackpotLeagueScene* scene = enterLeague();
        if (!scene) return nullptr;
        press(scene, "<btn>start");
        receive(netid::SC_CREATEROOM, {});
        return scene;
    }
};

TEST_F(JackpotLeagueChecksTest, AReconnectForgetsTheCreatedRoomAndLeavesForTheChannelSelection) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    scene->ReconnectBeforeProcess();
    scene->ReconnectAfterProcess();
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}

TEST_F(JackpotLeagueChecksTest, TheExitButtonForgetsTheCreatedRoomAndLeavesForTheChannelSelection) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    press(scene, "<btn>lobbyExit");
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}

TEST_F(JackpotLeagueChecksTest, TheMatchResultIsTakenOnceAndClearedWhenTheSceneEnds) {
    run(1, 0, 0);
    g->setInGameWinFlag(1);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getInGameWinFlag(), 1);
    EXPECT_EQ(g->getInGameWinFlag(), 0);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scene->getInGameWinFlag(), 0);
}

TEST_F(JackpotLeagueChecksTest, AMatchWhoseMasterIsGoneClosesTheMatchingPopupAndReopensTheLeague) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    std::vector<char> refused(4, 0);
    const int32_t code = 1287;  // the room's master could not be found
    std::memcpy(refused.data(), &code, 4);
    receive(netid::SC_RESULT, refused);
    testsupport::finishSceneTransition();
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

TEST_F(JackpotLeagueChecksTest, TheShopOpenedFromTheLeagueGoesBackToTheLeague) {
    run(0, 0, 0);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(cSceneManager::kIndicatorTag));
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    scene->showItemShopPopup(1, 6);
    EXPECT_TRUE(g->getIsRoomMove());
    auto* shop = dynamic_cast<cItemShopTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(156));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->sendCommand("<btn>lobbyBack"));
    frames(5, 0.1f);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(g->getIsRoomMove());
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(156));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

}  // namespace
}  // namespace roomtest
