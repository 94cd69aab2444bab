// The champion league scene's ways out: a reconnect and the exit button forget the created league
// room and lead back to the channel selection; leaving the scene drops its match result and the
// pending flag of the one-time reward.
#include "ChampionLeagueFixture.h"

namespace roomtest {
namespace {

class ChampionLeagueChecksTest : public ChampionLeagueSceneTest {
protected:
    cChampionLeagueScene* enterWithCreatedRoom() {
        cChampionLeagueScene* scene = enterLeague();
        if (!scene) return nullptr;
        makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, 6);
        receive(netid::SC_CREATEROOM, {});
        return scene;
    }
};

TEST_F(ChampionLeagueChecksTest, AReconnectOrTheExitButtonForgetsTheCreatedRoomAndLeavesForTheChannelSelection) {
    for (bool reconnect : {true, false}) {
        cChampionLeagueScene* scene = enterWithCreatedRoom();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_CHAMPION));
        if (reconnect) {
            scene->ReconnectBeforeProcess();
            scene->ReconnectAfterProcess();
        } else {
            press(scene, "<btn>lobbyExit");
        }
        testsupport::finishSceneTransition();
        EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_CHAMPION)) << reconnect;
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT) << reconnect;
    }
}

TEST_F(ChampionLeagueChecksTest, LeavingTheSceneDropsItsMatchResultAndTheOneTimeRewardsPendingFlag) {
    g->setInGameWinFlag(1);
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getInGameWinFlag(), 1);
    EXPECT_EQ(g->getInGameWinFlag(), 0);
    BaseRewardInfo* once = cLeagueManager::sharedClass()->getRewardInfo(LEAGUE_SEASON_CHAMPION, 2);
    ASSERT_NE(once, nullptr);
    once->resultPending = 1;
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scene->getInGameWinFlag(), 0);
    EXPECT_EQ(cLeagueManager::sharedClass()->getRewardInfo(LEAGUE_SEASON_CHAMPION, 2)->resultPending, 0);
}

}  // namespace
}  // namespace roomtest
