// The terms consent, the notice and the guide popups as a player meets them: the consent OK,
// its continuation by mode, a declined once-a-day notice and the video guides' questions.
#include <cstdint>
#include <string>

#include "StartupFixture.h"
#include "engine/MenuItem.h"
#include "ui/CCZqPopupEx.h"
#include "support/HeldRef.h"
#include "screens/Popup/cGuidePopup.h"
#include "screens/Popup/cPolicyPopup.h"

namespace {

// Follows the consent, notice and guide popups from a player's command to the scene or web address
// it leads to. The policy and notice tests move to the login scene first, because the fixture
// starts in the lobby and arriving there would otherwise prove nothing. The guide test works
// through a question box that is a child of the guide popup, and reads the opened address from the
// recorded Java calls. Scene changes need finishSceneTransition() before the current scene is
// checked.
class PolicyNoticeChecksTest : public startuptest::StartupTest {};

TEST_F(PolicyNoticeChecksTest, OkContinuesToTheLobbyOnceTheTermsAreAccepted) {
    scenes->ChangeScene(SCENE_LOGIN);
    testsupport::finishSceneTransition();
    cPolicyPopup* policy = cPolicyPopup::createPolicyPopup();
    ASSERT_NE(policy, nullptr);
    // OK takes the popup down, so this reference keeps it valid for the getWebView() checks at the
    // end.
    testsupport::HeldRef held(policy);
    scenes->getCurScene()->addChild(policy);
    policy->StartWebView(0);
    CCZqPopupEx* ui = policy->getUILayer();
    ASSERT_NE(ui, nullptr);
    auto* ok = dynamic_cast<engine::MenuItem*>(ui->getControl("<btn>ok"));
    ASSERT_NE(ok, nullptr);
    // The layout has no mark for the privacy page: it counts as accepted; the terms do not.
    EXPECT_FALSE(ok->isEnabled());
    // The terms are still unaccepted, so the same command that later continues must leave the
    // login scene current here.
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
    // Saved 10000 seconds before the test's clock, well inside the 86400 for which a checked
    // notice stays hidden.
    engine::UserDefault::getInstance()->setStringForKey("daily", "1699990000");
    scenes->ChangeScene(SCENE_LOGIN);
    testsupport::finishSceneTransition();
    // No popup is created, so no close button can continue to the lobby; the create call itself
    // has to start that change.
    EXPECT_EQ(cNoticePopup::createNoticePopup("https://example.test/n", "daily", 1, 7), nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // A hidden notice keeps its saved time, so a refused showing does not lengthen or shorten the
    // wait.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("daily"), "1699990000");
}

}  // namespace

namespace {

class GuidePopupChecksTest : public startuptest::StartupTest {
protected:
    // The question the guide popup shows over itself.
    engine::Node* question() const {
        // Looked up afresh on every call, because answering removes the box and a kept pointer
        // would go stale. It gives null when either the guide or its question is absent.
        engine::Node* guide = scenes->getCurScene()->getChildByTag(cSceneManager::kGuidePopupTag);
        return guide ? guide->getChildByTag(cGuidePopup::kQuestionTag) : nullptr;
    }
};

TEST_F(GuidePopupChecksTest, EachVideoGuideAsksThenOpensTheAddressOfItsText) {
    // The addresses come from the string table, so the entries are put in place before the guide
    // is created. Three different values show that no button opens another's page.
    cStringTable::sharedClass()->setEntries({{"gs1427", "https://v.invalid/beginner"},
                                             {"gs1428", "https://v.invalid/intermediate"},
                                             {"gs1429", "https://v.invalid/advanced"}});
    scenes->CreateGuidePopup();
    auto* guide = dynamic_cast<cGuidePopup*>(scenes->getCurScene()->getChildByTag(cSceneManager::kGuidePopupTag));
    ASSERT_NE(guide, nullptr);
    struct Case { const char* button; const char* address; };
    for (const Case& c : {Case{"<btn>beginner", "https://v.invalid/beginner"},
                          Case{"<btn>intermediate", "https://v.invalid/intermediate"},
                          Case{"<btn>advanced", "https://v.invalid/advanced"}}) {
        // Cleared for each button, so the empty list after No and the single call after Yes belong
        // to this case alone.
        host::JavaStaticCalls::instance()->clearCalls();
        std::string press = c.button;
        guide->OnCommand(guide, &press[0]);
        auto* box = dynamic_cast<CCZqUILayer*>(question());
        ASSERT_NE(box, nullptr) << c.button;
        // "No" only removes the question.
        ASSERT_TRUE(box->sendCommand("<btn>noBtn")) << c.button;
        // The check for the removed box comes after one frame.
        tick();
        EXPECT_EQ(question(), nullptr) << c.button;
        EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("UrlLink").empty()) << c.button;

        // The same command must ask again after a No, so the refusal is not remembered.
        guide->OnCommand(guide, &press[0]);
        // The first box is gone by now, so the pointer is fetched again before Yes is sent to it.
        box = dynamic_cast<CCZqUILayer*>(question());
        ASSERT_NE(box, nullptr) << c.button;
        ASSERT_TRUE(box->sendCommand("<btn>yesBtn")) << c.button;
        tick();
        EXPECT_EQ(question(), nullptr) << c.button;
        const auto opened = host::JavaStaticCalls::instance()->callsOf("UrlLink");
        ASSERT_EQ(opened.size(), 1u) << c.button;
        EXPECT_EQ(opened[0].args[0], c.address);
    }
}

}  // namespace
