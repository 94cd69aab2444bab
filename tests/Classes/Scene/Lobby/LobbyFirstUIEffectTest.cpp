// The first-entry effect: it ends by a touch or its timer, creates the lobby's content once, waits
// while the connection is down, and gives the button entries their looks.
#include <string>

#include "LobbyNoticeFixture.h"
#include "screens/Lobby/cLobbyFirstUIEffect.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "zqrender/XSprAniData.h"
#include "model/Account/cGlobal.h"
#include "model/Mission/cMissionManager.h"
#include "model/PopupOrders.h"
#include "engine/ActionManager.h"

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
    // The form a button of the effect's animation shows: the one of its look layers left
    // visible ("active", "inactive", "lock"), "" when none or all are.
    std::string shownLook(const char* control) const {
        auto* animation = dynamic_cast<CCZqUILayer*>(effect->getChildByTag(cLobbyFirstUIEffect::kAnimationTag));
        auto* sprite = animation ? dynamic_cast<CCZqSprite*>(animation->getControl(control)) : nullptr;
        if (!sprite) return "";
        std::string shown;
        for (const char* form : {"active", "inactive", "lock"}) {
            XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo((std::string(form) + "_1").c_str());
            if (!info) return "";
            if (!info->bHidden) shown += form;
        }
        return shown;
    }
    // How often the lobby's content was created: each creation asks for the friends' login
    // info first (3228).
    size_t created() { return sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(); }
    cLobbyFirstUIEffect* effect = nullptr;
};

TEST_F(LobbyFirstUIEffectTest, ATouchEndsTheEffectAndTheLobbyIsCreatedOnce) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    EXPECT_EQ(created(), 0u);
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(created(), 1u);
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
    effect->onTouchBegan(nullptr, nullptr);
    frames(30, 0.1f);
    EXPECT_EQ(created(), 1u);
    // A later entry builds the content at once, without the effect.
    lobby->OnEndScene();
    lobby->OnStartScene();
    EXPECT_EQ(created(), 2u);
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
}

TEST_F(LobbyFirstUIEffectTest, TheTimerEndsTheEffect) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    frames(9, 0.05f);
    EXPECT_EQ(created(), 0u) << "the animation runs 0.5 s";
    frames(6, 0.05f);  // its end, and the request's way to the server
    EXPECT_EQ(created(), 1u);
    frames(30, 0.1f);
    EXPECT_EQ(created(), 1u);
}

TEST_F(LobbyFirstUIEffectTest, NeitherTimerNorTouchEndsTheEffectWhileTheConnectionIsDown) {
    cNet::sharedClass()->closeGameServerSocket();
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    frames(30, 0.1f);
    effect->onTouchBegan(nullptr, nullptr);
    // Still the effect's dummy background: the lobby's content was not created.
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG), nullptr);
}

TEST_F(LobbyFirstUIEffectTest, ButtonEntriesTakeTheLookOfTheirServiceState) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    // No hidden shop is offered: its entry is inactive; the shop has no check and is active.
    EXPECT_EQ(shownLook("<scene>hiddenshop"), "inactive");
    EXPECT_EQ(shownLook("<scene>Shop"), "active");
    // The mail control shows another scene than its start scene: left as it is.
    EXPECT_EQ(shownLook("<scene>mail"), "");
    const struct {
        bool unlocked, ready;
        cLobbyFirstUIEffect::ButtonLook look;
    } cases[] = {{true, true, cLobbyFirstUIEffect::LOOK_ACTIVE},
                 {true, false, cLobbyFirstUIEffect::LOOK_INACTIVE},
                 {false, true, cLobbyFirstUIEffect::LOOK_LOCK},
                 {false, false, cLobbyFirstUIEffect::LOOK_LOCK}};
    for (const auto& c : cases) EXPECT_EQ(cLobbyFirstUIEffect::lookFor(c.unlocked, c.ready), c.look);
}

TEST_F(LobbyFirstUIEffectTest, MissionMarksShowOnlyWhileAMissionWaitsForItsReward) {
    enterLobby();
    ASSERT_NE(takeEffect(), nullptr);
    auto marks = [this](CCZqSprite*& reward, CCZqSprite*& mark) {
        CCZqLayer* holder = CCZqLayer::node();
        lobby->addChild(holder);
        effect->SetMainEffectRightBtn(holder);
        ASSERT_FALSE(holder->getChildren().empty());
        auto* ui = dynamic_cast<CCZqUILayer*>(holder->getChildren().front());
        ASSERT_NE(ui, nullptr);
        reward = dynamic_cast<CCZqSprite*>(ui->getControl("<scene>mission_reward"));
        mark = dynamic_cast<CCZqSprite*>(ui->getControl("<_scene>new_mission"));
        ASSERT_NE(reward, nullptr);
        ASSERT_NE(mark, nullptr);
    };
    CCZqSprite* reward = nullptr;
    CCZqSprite* mark = nullptr;
    marks(reward, mark);
    EXPECT_FALSE(reward->isVisible());
    EXPECT_FALSE(mark->isVisible());

    cMissionManager* missions = cMissionManager::sharedClass();
    missions->setUserAttendKind(0);
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 100000001;
    e.Mission = 7;
    e.START_DATETIME = now - 10;
    e.END_DATETIME = now + 10;
    e.CONDITION[0] = 1;
    e.CONDITION_OPTION[0] = 1;
    ASSERT_TRUE(missions->checkInsert(&e));
    _EVENT_USER_INFO_CL u{};
    u.EVENT_SEQ = 100000001;
    u.Mission = 7;
    u.ACCOMPLISH[0] = 1;
    u.MAX_REWARD_COUNT = 1;
    ASSERT_TRUE(missions->checkUesrInfo(&u));
    missions->update();
    ASSERT_EQ(missions->getCompletedCount(), 1);
    marks(reward, mark);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(reward->getOpacity(), 255);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->aniGetPlayLoop());
    // The reward bubble fades out after two seconds (stepped on its own action manager, so the
    // effect's own timer does not end it first).
    engine::ActionManager* actions = reward->getActionManager();
    for (int i = 0; i < 19; ++i) actions->update(0.1f);
    EXPECT_EQ(reward->getOpacity(), 255);
    for (int i = 0; i < 6; ++i) actions->update(0.1f);
    EXPECT_EQ(reward->getOpacity(), 0);
}

}  // namespace
