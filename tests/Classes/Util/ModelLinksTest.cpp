// The model reaches the script system, the publisher SDK and the screens' popups through its own
// interfaces: neutral until the start-up's wiring, the screens' objects after it.
#include <gtest/gtest.h>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Script/CScriptMgr.h"
#include "shell/SceneID.h"
#include "model/cLoginScreen.h"
#include "model/cOutGameScript.h"
#include "model/cPopupScreens.h"
#include "model/cPlatformBridge.h"
#include "model/cTutorialManager.h"
#include "support/LayerLinks.h"

namespace {

class ModelLinks : public ::testing::Test {
protected:
    void SetUp() override {
        CScriptMgr::purgeSharedClass();
        KaroQuillstarSManager::purgeSharedClass();
        cTutorialManager::purgeSharedClass();
        // An out-game guide script is in use.
        CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    }
    void TearDown() override {
        cTutorialManager::purgeSharedClass();
        KaroQuillstarSManager::purgeSharedClass();
        CScriptMgr::purgeSharedClass();
    }
};

TEST_F(ModelLinks, WithoutTheWiringTheModelSeesNoScriptNoSdkAndNoPopups) {
    EXPECT_FALSE(cOutGameScript::get().GetUseOutGameScript());
    EXPECT_FALSE(cOutGameScript::get().getIsOutGameLayer());
    EXPECT_FALSE(cOutGameScript::get().IsScriptLayer());
    // No tutorial runs and, seen from the model, no script either.
    EXPECT_FALSE(cTutorialManager::sharedClass()->CheckReconnectMoveLobby());

    const std::string before = KaroQuillstarSManager::sharedClass()->getLanguage();
    cPlatformBridge::get().setLanguage(before == "tr_TR" ? "ar" : "tr");
    EXPECT_EQ(KaroQuillstarSManager::sharedClass()->getLanguage(), before);
    EXPECT_EQ(cPlatformBridge::get().getDeviceKey(), "");

    cPopupScreens& screens = cPopupScreens::get();
    EXPECT_EQ(screens.LimitSeedPopup(2, 0, false), nullptr);
    EXPECT_EQ(screens.getSceneID(nullptr), SCENE_NONE);
    EXPECT_FALSE(screens.RemoveAllGiftInfoScene(nullptr));
    EXPECT_FALSE(screens.IsLobbyLayerShown(nullptr));
    cLoginScreen::get().UpdateConnect(cLoginScreen::kConnectingStateFriendLimit);  // no login scene, nothing to do
}

TEST_F(ModelLinks, WithTheWiringTheModelAsksTheScreensObjects) {
    testsupport::LayerLinks links;
    EXPECT_TRUE(cOutGameScript::get().GetUseOutGameScript());
    EXPECT_TRUE(cTutorialManager::sharedClass()->CheckReconnectMoveLobby());
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    EXPECT_FALSE(cTutorialManager::sharedClass()->CheckReconnectMoveLobby());

    cPlatformBridge::get().setLanguage("tr");
    EXPECT_EQ(KaroQuillstarSManager::sharedClass()->getLanguage(), "tr_TR");

    // Nodes that are no scene or popup of the screens get the neutral answers here too.
    cPopupScreens& screens = cPopupScreens::get();
    EXPECT_EQ(screens.getSceneID(nullptr), SCENE_NONE);
    EXPECT_FALSE(screens.RemoveAllGiftInfoScene(nullptr));
    EXPECT_FALSE(screens.IsLobbyLayerShown(nullptr));
}

}  // namespace
