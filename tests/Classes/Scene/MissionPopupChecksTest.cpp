// The mission popup over the lobby and the new piece-store mark of the lobby's top bar: the mark
// is off while the popup is open and comes back when the popup goes.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/PlayerRecords.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "ui/CCZqUILayer.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class LobbyLayer : public cSceneBase {
public:
    static LobbyLayer* make() {
        auto* layer = new LobbyLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }

private:
    LobbyLayer() : cSceneBase(SCENE_LOBBY) {}
};

class MissionPopupChecksTest : public ::testing::Test {
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/scenebase"));
        engine::Director::getInstance();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->AddScene(LobbyLayer::make());
        cGlobal::sharedClass()->setIsLogin(true);
        USERINFO user{};
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        scenes->ChangeScene(SCENE_LOBBY);
        for (int i = 0; i < 40 && scenes->getIsSceneTransition(); ++i) frame(0.05f);
        lobby = scenes->getCurScene();
        ASSERT_NE(lobby, nullptr);
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        lobby->BuildBaseUI("lobbyBg_2", "infor");
        ASSERT_NE(lobby->getInfor(), nullptr);
    }
    void TearDown() override {
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    bool storeMarkShown() const { return lobby->getInfor()->getChildByTag(0) != nullptr; }

    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    cSceneManager* scenes = nullptr;
    cSceneBase* lobby = nullptr;
};

TEST_F(MissionPopupChecksTest, TheStoreMarkIsOffWhileTheMissionPopupIsOpen) {
    lobby->SetNewPieceStoreOpenUI(false);
    ASSERT_TRUE(storeMarkShown());
    cMissionPopup* popup = cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 572, true), 0);
    frame(0.1f);
    EXPECT_FALSE(storeMarkShown());
    cPopUpManager::sharedClass()->removeInstantPopupByTag(572);
    for (int i = 0; i < 10; ++i) frame(0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(572), nullptr);
    EXPECT_TRUE(storeMarkShown());
}

}  // namespace
