// The reconnect roads over the lobby and the loopback peer: the stay-reconnect state (the popup
// alone does not make it, the global switch must be on too), its popup through the scene's popup
// clean-up and a second loss while it runs, and the friend-list poll that ends a full reconnect
// in the reconnect scene.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "model/cTutorialManager.h"
#include "support/SceneTransition.h"

namespace {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::text;

class ReConnectChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        dir.write("spr/ReConnect.zqspr",
                  file({multi("ReConnect", {text("<text>Desc"), text("<text>info", 40), layer("<layer>Ani", 70)}),
                        multi("ReConnectAni", {})}));
        LobbyPanelTest::SetUp();
        scenes->Init();  // the start-up scenes: intro, patch, reconnect, game, restart
        enterLobby();
    }
    cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
};

TEST_F(ReConnectChecksTest, TheStayStateNeedsTheSwitchAsWellAsThePopup) {
    g->setStayReconnect(false);
    cReConnectScene::StartStayReConnect();
    ASSERT_TRUE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
    EXPECT_FALSE(scenes->IsStayReconnected());
    g->setStayReconnect(true);
    EXPECT_TRUE(scenes->IsStayReconnected());
    cReConnectScene::EndStayReConnect();
    EXPECT_FALSE(scenes->IsStayReconnected());
}


TEST_F(ReConnectChecksTest, TheStayPopupKeepsOpenWhenTheSceneClosesItsPopups) {
    g->setStayReconnect(true);
    cReConnectScene::StartStayReConnect();
    ASSERT_TRUE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
    scenes->getCurScene()->checkClosePopup();
    frames(2, 0.1f);
    EXPECT_TRUE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
    EXPECT_TRUE(scenes->IsStayReconnected());
    cReConnectScene::EndStayReConnect();
}

}  // namespace

namespace {

// The friend-list poll that ends a full reconnect, run while the reconnect scene is current
// (made current without its start, which would begin a new reconnect).
class ReConnectFriendPollChecksTest : public ReConnectChecksTest {
protected:
    void inReconnectScene() {
        cSceneBase* layer = scenes->GetSceneBase(SCENE_RECONNECT);
        ASSERT_NE(layer, nullptr);
        scenes->setCurScene(layer);
        scenes->setCurSceneID(SCENE_RECONNECT);
    }
    void poll() {
        scenes->GetFriendList();
        frames(1, 2.0f);
        testsupport::finishSceneTransition();
    }
};

TEST_F(ReConnectFriendPollChecksTest, TheFirstLoadReturnsToTheRestoreSceneOnlyWhenTheLoginWasAReconnect) {
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    cTutorialManager::sharedClass()->insertClearTutorial(48);
    for (bool reconnected : {true, false}) {
        g->setIsLogin(true);
        g->setFirstFriendDataLoad(true);
        g->setReconnected(reconnected);
        g->setIsPlaydisconnect(false);
        scenes->setRestoreSceneID(SCENE_CLASS_SELECT);
        inReconnectScene();
        clearSent();
        poll();
        EXPECT_EQ(scenes->getCurSceneID(), reconnected ? SCENE_CLASS_SELECT : SCENE_LOBBY) << reconnected;
        EXPECT_EQ(sent(3221).size(), 1u) << reconnected;
        EXPECT_EQ(sent(3100).size(), 1u) << reconnected;
        EXPECT_FALSE(g->getFirstFriendDataLoad());
    }
}

TEST_F(ReConnectFriendPollChecksTest, ALaterLoadInTheReconnectSceneReturnsToTheRestoreScene) {
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    g->setIsLogin(true);
    g->setFirstFriendDataLoad(false);
    g->setReconnected(false);
    scenes->setRestoreSceneID(SCENE_CLASS_SELECT);
    inReconnectScene();
    poll();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}


// A second loss while a stay-reconnect runs: its notice, once closed, starts the same road again.
// (The lobby's notice layouts hold no disconnect notice, so its close handler runs as the
// notice's close would run it.)
TEST_F(ReConnectChecksTest, ALossDuringAStayReconnectStartsItAgainWhenItsNoticeCloses) {
    g->setStayReconnect(true);
    cReConnectScene::StartStayReConnect();
    ASSERT_TRUE(scenes->IsStayReconnected());
    cNet* net = cNet::sharedClass();
    g->setStayReconnect(true);  // the wiped state reads the switch from the configuration again
    scenes->setRestoreSceneID(SCENE_NONE);
    net->setDisconnectType(cNet::DISCONNECT_LOST);
    net->OnCloseDisconnectPopup(nullptr);
    frames(4, 0.1f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(scenes->getRestoreSceneID(), SCENE_LOBBY);
    EXPECT_TRUE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
    EXPECT_TRUE(scenes->IsStayReconnected());
    EXPECT_NE(net->getMasterSocket(), nullptr);
    cReConnectScene::EndStayReConnect();
    EXPECT_FALSE(scenes->IsStayReconnected());
}


// A master connection that fails during a full reconnect, with the stay switch on: its notice
// turns the reconnect scene's road into a stay-reconnect, and the poll that ends it in the
// reconnect scene still reaches the lobby with no stay state left behind.
TEST_F(ReConnectFriendPollChecksTest, AFailedMasterDuringAFullReconnectStillEndsInTheLobbyWithNoStayLeft) {
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    cTutorialManager::sharedClass()->insertClearTutorial(48);
    inReconnectScene();
    g->setStayReconnect(true);
    cNet* net = cNet::sharedClass();
    net->setDisconnectType(cNet::DISCONNECT_NO_CONNECTION);
    net->OnCloseDisconnectPopup(nullptr);
    frames(3, 0.1f);
    ASSERT_TRUE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
    EXPECT_TRUE(scenes->IsStayReconnected());
    g->setStayReconnect(true);
    g->setIsLogin(true);
    poll();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_FALSE(scenes->IsStayReconnected());
    EXPECT_FALSE(popups()->getIsInstantPopupByTag(cSceneManager::kReconnectPopupTag));
}

}  // namespace
