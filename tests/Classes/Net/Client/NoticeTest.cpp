/*
 * Checks what the player sees when the connection is lost or cannot be made, and where closing the
 * notice leads. A test provokes a notice by dropping the loopback peer, by sending or connecting
 * with no server there, or by calling ShowMessageBoxDisconnect directly. It then reads the popup,
 * closes it where the outcome matters, and moves the clock on, because the scene change or
 * stay-reconnect comes only after a short delay. Stay-reconnects are counted by a replacement
 * navigator, which must be installed before the notice is closed.
 */
#include "NetClientFixture.h"
#include "screens/Platform/cVkWebView.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/Scene/cLayerLinks.h"
#include "support/SceneTransition.h"

namespace netclient {
namespace {

// The app's navigator, except that a stay-reconnect is counted instead of run.
class CountingStays : public cSceneManagerNavigator {
public:
    bool StartStayReConnect() override {
        ++stays;
        return true;
    }
    int stays = 0;
};

class DisconnectNotice : public NetClient {
protected:
    void TearDown() override {
        // countStays hands the navigator the address of a member that dies with the fixture, so
        // the links are connected anew first, whether or not the test used it.
        cLayerLinks::Connect();
        NetClient::TearDown();
    }
    // Returns the count of stay-reconnects started from now on.
    int& countStays() {
        // The result is a reference to the live counter, so a test reads later stays through it
        // without asking again.
        cSceneNavigator::set(&counting);
        return counting.stays;
    }
    CountingStays counting;
    void advance(float seconds) {
        // Small steps let delayed actions fire between frames. A remainder, even one left by
        // rounding, runs as a full step, so 0.2 s takes at least four frames.
        for (float left = seconds; left > 0; left -= 0.05f) frame(0.05f);
    }
    void loseConnection() {
        connectGame();
        peer.CloseClient();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(frameUntil([&] { return !net->checkServerScoket(); }));
    }
};

TEST_F(DisconnectNotice, LossInTheLoginSceneRestartsTheFlowAtTheIntro) {
    scenes->ChangeScene(SCENE_LOGIN);
    testsupport::finishSceneTransition();
    // Set beforehand so that the false below shows the loss itself cleared the login.
    cGlobal::sharedClass()->setIsLogin(true);
    loseConnection();
    EXPECT_FALSE(cGlobal::sharedClass()->getIsLogin());
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_LOST);
    EXPECT_EQ(notice()->getSceneName(), "server_notice2");  // the status reads 2 (Wi-Fi)
    EXPECT_EQ(notice()->getTitle(), "[s1977]");
    EXPECT_EQ(scene(SCENE_LOGIN)->disconnects, 1);
    notice()->closePopup();
    EXPECT_EQ(notice(), nullptr);
    // Closing removes the popup at once, but the scene change waits: still login here, intro after
    // 0.2 s.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
    advance(0.2f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
}

TEST_F(DisconnectNotice, ClosingDecidesBetweenReconnectAndRestart) {
    const struct {
        SCENE from;
        int kind;
        bool stayAllowed;
        bool tutorial;
        SCENE expected;
        // Permission to stay is not enough by itself. The intro restarts, a running tutorial goes
        // through the reconnect scene and the time-out limit returns to the intro, all with it
        // granted. Without it, a lost connection leads to the reconnect scene but a missing one to
        // the intro.
        bool stay;  // the stay-reconnect starts after 0.1 s
    } cases[] = {
        {SCENE_INTRO, cNet::DISCONNECT_LOST, true, false, SCENE_RESTART, false},
        {SCENE_LOBBY, cNet::DISCONNECT_LOST, false, false, SCENE_RECONNECT, false},
        {SCENE_LOBBY, cNet::DISCONNECT_FORCE_CLOSE, true, true, SCENE_RECONNECT, false},
        {SCENE_LOBBY, cNet::DISCONNECT_ROOM_TIMEOUT, true, false, SCENE_LOBBY, true},
        {SCENE_LOBBY, cNet::DISCONNECT_NO_CONNECTION, false, false, SCENE_INTRO, false},
        {SCENE_LOBBY, cNet::DISCONNECT_NO_CONNECTION, true, false, SCENE_LOBBY, true},
        {SCENE_LOBBY, cNet::DISCONNECT_TIMEOUT_LIMIT, true, false, SCENE_INTRO, false},
    };
    int& stays = countStays();
    for (const auto& c : cases) {
        scenes->ChangeScene(c.from);
        testsupport::finishSceneTransition();
        cGlobal::sharedClass()->setStayReconnect(c.stayAllowed);
        cTutorialManager::sharedClass()->setTutorialRunning(c.tutorial);
        // The counter runs on across the cases, so each one compares against its own start.
        int staysBefore = stays;
        net->ShowMessageBoxDisconnect(c.kind, 0, std::string(), std::string());
        ASSERT_NE(notice(), nullptr) << c.from << "/" << c.kind;
        notice()->closePopup();
        advance(0.2f);
        EXPECT_EQ(scenes->getCurSceneID(), c.expected) << c.from << "/" << c.kind;
        EXPECT_EQ(stays - staysBefore, c.stay ? 1 : 0) << c.from << "/" << c.kind;
        // The scene to return to is checked only for the two outcomes that come back to it.
        if (c.expected == SCENE_RECONNECT || c.stay) {
            EXPECT_EQ(scenes->getRestoreSceneID(), c.from);
        }
    }
}

TEST_F(DisconnectNotice, InTheMatchTheNoticeTakesTheFrontBitTag) {
    int& stays = countStays();
    cGlobal::sharedClass()->setStayReconnect(true);
    scenes->ChangeScene(SCENE_INGAME);
    testsupport::finishSceneTransition();
    loseConnection();
    cSceneBase* match = scenes->getCurScene();
    // In the match the notice is a child of the scene itself, not an instant popup, which is why
    // notice() finds nothing below.
    auto* shown = dynamic_cast<cNetNoticePopup*>(match->getChildByTag(cNet::kMatchNoticeTag));
    ASSERT_NE(shown, nullptr);
    // Drawn above the board and the HUDs (z-orders 2048 and up), where the player can press it.
    EXPECT_EQ(shown->getLocalZOrder(), cNet::kMatchNoticeTag);
    EXPECT_EQ(notice(), nullptr);
    shown->closePopup();
    EXPECT_EQ(scenes->getRestoreSceneID(), SCENE_INGAME);
    // The game socket is dropped as soon as the notice closes, while the stay-reconnect starts
    // later: 0 stays here, 1 after 0.2 s.
    EXPECT_EQ(net->getGameSocket(), nullptr);
    EXPECT_EQ(stays, 0);
    advance(0.2f);
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAME);
}

TEST_F(DisconnectNotice, TheNoticeRemovesTheWebViewsUnderTheScene) {
    cSceneBase* lobby = scenes->getCurScene();
    engine::Node* holder = engine::Node::create();
    lobby->addChild(holder);
    // One web view sits two levels down and the other directly under the scene, so the removal has
    // to search the whole tree. The plain node beside the first must survive.
    holder->addChild(CCZqWebViewLayer::createWebViewLayer("about:blank", engine::Rect(0, 0, 10, 10)));
    lobby->addChild(cVkWebView::create());
    engine::Node* other = engine::Node::create();
    holder->addChild(other);
    net->ShowMessageBoxDisconnect(cNet::DISCONNECT_FORCE_CLOSE, 0, std::string(), std::string());
    EXPECT_EQ(holder->getChildren().size(), 1u);  // only the plain node is left
    EXPECT_EQ(holder->getChildren().front(), other);
    for (engine::Node* child : lobby->getChildren()) EXPECT_EQ(dynamic_cast<cVkWebView*>(child), nullptr);
}

TEST_F(DisconnectNotice, KindsChooseTheirTexts) {
    const struct {
        int kind;
        int code;
        const char* scene;
        const char* title;
        const char* body;
    } cases[] = {
        {cNet::DISCONNECT_NO_CONNECTION, 0, "server_notice1", "[s2120]", "[s2121]"},
        {cNet::DISCONNECT_FORCE_CLOSE, 0, "server_notice2", "[s2001]", "[s2002]"},
        {cNet::DISCONNECT_ROOM_TIMEOUT, 0, "server_notice2", "[sc1097]", "[s1976]"},
        {cNet::DISCONNECT_MATCH_ERROR, 77, "server_notice2", "[s1975]", "code 77"},
        {cNet::DISCONNECT_MAINTENANCE, 0, "server_maintenance", "[s1960]", "[s1976]"},
        {20, 0, "server_notice2", "[s1975]", "[s1976]"},
    };
    for (const auto& c : cases) {
        net->ShowMessageBoxDisconnect(c.kind, c.code, std::string(), std::string());
        ASSERT_NE(notice(), nullptr) << c.kind;
        EXPECT_EQ(notice()->getSceneName(), c.scene) << c.kind;
        EXPECT_EQ(notice()->getTitle(), c.title) << c.kind;
        EXPECT_EQ(notice()->getBody(), c.body) << c.kind;
    }
    // On Wi-Fi the same kind gives "server_notice2" and "[s1977]", as the login test shows; on
    // mobile both the layout and the title change. SetUp puts the status back to Wi-Fi for the
    // next test.
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    net->ShowMessageBoxDisconnect(cNet::DISCONNECT_LOST, 0, std::string(), std::string());
    EXPECT_EQ(notice()->getSceneName(), "server_notice1");
    EXPECT_EQ(notice()->getTitle(), "[s1975]");
}

TEST_F(DisconnectNotice, RequestWithoutAGameConnectionShowsKindOneUnlessStayReconnecting) {
    // No test step has connected the game socket, so this flag alone decides whether the request
    // raises a notice.
    scenes->setStayReconnected(true);
    send(3000);
    EXPECT_EQ(notice(), nullptr);
    scenes->setStayReconnected(false);
    send(3000);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_NO_CONNECTION);
}

TEST_F(DisconnectNotice, FailedConnectShowsKindOneOrTheMaintenanceNotice) {
    // Listening and then stopping yields a port number on which nothing answers, so the connect
    // fails.
    gamepeer::GamePeer closed;
    ASSERT_TRUE(closed.Listen());
    unsigned short port = closed.Port();
    closed.Stop();
    // With this flag up, the failed connect is reported as maintenance, and the message set here
    // replaces the general body "[s1976]".
    cGlobal::sharedClass()->setIsServerMaintenanceQA(true);
    cGlobal::sharedClass()->setServerMaintenanceMessage("Back soon");
    net->setMasterIP("127.0.0.1");
    net->setMasterPort(port);
    net->connectToMaster();
    ASSERT_TRUE(frameUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(net->getDisconnectType(), cNet::DISCONNECT_MAINTENANCE);
    EXPECT_EQ(notice()->getBody(), "Back soon");
}

}  // namespace
}  // namespace netclient
