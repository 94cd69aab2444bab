// The first-entry effect: it ends by a touch or its timer, creates the lobby's content once, waits
// while the connection is down, and gives the button entries their looks.
#include <string>

#include "LobbyNoticeFixture.h"
#include "Scene/Lobby/cLobbyFirstUIEffect.h"
#include "Util/PopupOrders.h"

namespace {

using lobbynotice::LobbyNoticeTest;
using lobbypanel::multi;
using lobbypanel::scene;

std::string lookScene(const std::string& name) {
    std::string layers;
    for (const char* form : {"active_1", "inactive_1", "lock_1"})
        layers += std::string(layers.empty() ? "" : ",") + R"({"name": ")" + form + R"(", "keys": [{"time": 0, "sheet": 0}]})";
    return R"({"name": ")" + name + R"(", "playTime": 500, "layers": [)" + layers + "]}";
}

class LobbyFirstUIEffectTest : public LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        extra.write("spr/lobby_info.zqspr",
                    lobbypanel::file({multi("startBG", {}), multi("start_dummy", {}),
                                      multi("start", {scene("<scene>hiddenshop", "hiddenshop_start"),
                                                      scene("<scene>Shop", "Shop_1_start"),
                                                      scene("<scene>mail", "panel")}),
                                      multi("start_layer", {})},
                                     {}, lookScene("hiddenshop_start") + ", " + lookScene("Shop_1_start")));
    }
    void TearDown() override {
        if (effect) effect->release();
        LobbyNoticeTest::TearDown();
    }
    cLobbyFirstUIEffect* takeEffect() {
        effect = dynamic_cast<cLobbyFirstUIEffect*>(cPopUpManager::sharedClass()->getChildByOrder(popup_order_lobby_init_effect));
        if (effect) effect->retain();
        return effect;
    }
    cLobbyFirstUIEffect* effect = nullptr;
};

TEST_F(LobbyFirstUIEffectTest, ATouchEndsTheEffectAndTheLobbyIsCreatedOnce) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    EXPECT_EQ(lobby->getCreateCount(), 0);
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(lobby->getCreateCount(), 1);
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
    effect->onTouchBegan(nullptr, nullptr);
    frames(30, 0.1f);
    EXPECT_EQ(lobby->getCreateCount(), 1);
}

TEST_F(LobbyFirstUIEffectTest, TheTimerEndsTheEffect) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    EXPECT_FLOAT_EQ(effect->getEffectLength(), 0.5f);
    frames(30, 0.1f);
    EXPECT_EQ(lobby->getCreateCount(), 1);
}

TEST_F(LobbyFirstUIEffectTest, NeitherTimerNorTouchEndsTheEffectWhileTheConnectionIsDown) {
    cNet::sharedClass()->closeGameServerSocket();
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    frames(30, 0.1f);
    effect->onTouchBegan(nullptr, nullptr);
    EXPECT_EQ(lobby->getCreateCount(), 0);
}

TEST_F(LobbyFirstUIEffectTest, ButtonEntriesTakeTheLookOfTheirServiceState) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    // No hidden shop is offered: its entry is inactive; the shop has no check and is active.
    EXPECT_EQ(effect->getButtonLook("<btn>hiddenshop"), cLobbyFirstUIEffect::LOOK_INACTIVE);
    EXPECT_EQ(effect->getButtonLook("<btn>Shop"), cLobbyFirstUIEffect::LOOK_ACTIVE);
    // The mail control shows another scene than its start scene: left as it is.
    EXPECT_EQ(effect->getButtonLook("<btn>Mail"), -1);
    const struct {
        bool unlocked, ready;
        cLobbyFirstUIEffect::ButtonLook look;
    } cases[] = {{true, true, cLobbyFirstUIEffect::LOOK_ACTIVE},
                 {true, false, cLobbyFirstUIEffect::LOOK_INACTIVE},
                 {false, true, cLobbyFirstUIEffect::LOOK_LOCK},
                 {false, false, cLobbyFirstUIEffect::LOOK_LOCK}};
    for (const auto& c : cases) EXPECT_EQ(cLobbyFirstUIEffect::lookFor(c.unlocked, c.ready), c.look);
}

}  // namespace
