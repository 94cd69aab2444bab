// The terms consent and the notice popups as a player meets them: the consent marks and OK,
// the continuation by mode, and a declined once-a-day notice.
#include <cstdint>
#include <string>

#include "StartupFixture.h"
#include "engine/MenuItem.h"
#include "ui/CCZqPopupEx.h"
#include "support/HeldRef.h"
#include "screens/Popup/cPolicyPopup.h"

namespace {

class PolicyNoticeChecksTest : public startuptest::StartupTest {};

TEST_F(PolicyNoticeChecksTest, OkContinuesToTheLobbyOnceTheTermsAreAccepted) {
    scenes->ChangeScene(SCENE_LOGIN);
    testsupport::finishSceneTransition();
    cPolicyPopup* policy = cPolicyPopup::createPolicyPopup();
    ASSERT_NE(policy, nullptr);
    testsupport::HeldRef held(policy);
    scenes->getCurScene()->addChild(policy);
    policy->StartWebView(0);
    CCZqPopupEx* ui = policy->getUILayer();
    ASSERT_NE(ui, nullptr);
    auto* ok = dynamic_cast<engine::MenuItem*>(ui->getControl("<btn>ok"));
    ASSERT_NE(ok, nullptr);
    // The layout has no mark for the privacy page: it counts as accepted; the terms do not.
    EXPECT_FALSE(ok->isEnabled());
    ui->sendCommand("<btn>ok");
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);

    ui->sendCommand("<btn>check_ok1");
    EXPECT_TRUE(ok->isEnabled());
    ui->sendCommand("<btn>ok");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(policy->getWebView(0), nullptr);
    EXPECT_EQ(policy->getWebView(1), nullptr);
}

TEST_F(PolicyNoticeChecksTest, ADeclinedDailyNoticeStillGoesOnToTheLobby) {
    int64_t now = 1700000000;
    testsupport::AtScopeEnd clock([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    cGlobal::sharedClass()->setDeviceClock([&now] { return now; });
    engine::UserDefault::getInstance()->setStringForKey("daily", "1699990000");
    scenes->ChangeScene(SCENE_LOGIN);
    testsupport::finishSceneTransition();
    EXPECT_EQ(cNoticePopup::createNoticePopup("https://example.test/n", "daily", 1, 7), nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("daily"), "1699990000");
}

}  // namespace
