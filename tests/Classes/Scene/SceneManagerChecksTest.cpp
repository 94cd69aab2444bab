// The scene manager's change rules as the lobby meets them over the loopback peer: which ids
// need an open connection, and the map kind that a scene outside the match forgets unless a
// room move is under way.
#include <vector>

#include "Lobby/LobbyPanelFixture.h"

namespace {

class SceneManagerChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
    }
};

TEST_F(SceneManagerChecksTest, OnlyTheStartUpAndReconnectScenesGoOnWithoutAConnection) {
    EXPECT_TRUE(scenes->CheckNetworkScoket(SCENE_CLASS_SELECT));
    cNet::sharedClass()->CloseAllSocket(true);
    for (SCENE id : {SCENE_INTRO, SCENE_PATCH, SCENE_LOGIN, SCENE_RECONNECT, SCENE_RESTART})
        EXPECT_TRUE(scenes->CheckNetworkScoket(id)) << id;
    for (SCENE id : {SCENE_LOBBY, SCENE_CHARCREATE, SCENE_CLASS_SELECT, SCENE_ROOM, SCENE_INGAME})
        EXPECT_FALSE(scenes->CheckNetworkScoket(id)) << id;
}

TEST_F(SceneManagerChecksTest, ASceneOutsideTheMatchForgetsTheMapKindUnlessARoomMoveIsUnderWay) {
    for (bool roomMove : {false, true}) {
        scenes->setMapKind(5);
        g->setIsRoomMove(roomMove);
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
        EXPECT_EQ(scenes->getMapKind(), roomMove ? 5 : -1) << roomMove;
        g->setIsRoomMove(false);
        enterLobby();
    }
}

}  // namespace
