// The jackpot league scene's ways out: a reconnect and the exit button both forget the created
// league room and lead back to the channel selection, and the match result it took on entering
// does not outlive the scene.
#include "JackpotLeagueFixture.h"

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

}  // namespace
}  // namespace roomtest
