// The stay-reconnect state as the lobby and the network client read it: the popup alone does
// not make it, the global switch must be on too.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Reconnect/cReConnectScene.h"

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

}  // namespace
