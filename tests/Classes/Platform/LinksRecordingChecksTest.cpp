// The tracking and screen-recording bridges as the Java side sees them (class, method,
// signature, arguments), and the recording popup's other buttons.
#include <string>

#include "NearbyFixture.h"
#include "screens/Platform/PellaxManager.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "screens/Platform/cRecordPopup.h"

namespace {

using host::javaclass::GATEWAY;
using host::javaclass::SCREEN_RECORDER;
using host::javaclass::TRACKING;

// Each test drives a wrapper or the popup and then reads the recorded Java calls, mostly through
// onlyCall, which demands exactly one call of a method. A test that checks the same method twice
// must therefore clear the calls in between. The wrappers are singletons and are purged before the
// base fixture resets the Java side.
class LinksRecordingChecksTest : public nearbytest::NearbyTest {
protected:
    void TearDown() override {
        ReplayKitWrapper::purgeSharedClass();
        PellaxManager::purgeInstance();
        NearbyTest::TearDown();
    }
    // The one recorded call of a method, checked for class and signature; its arguments.
    std::vector<std::string> onlyCall(const char* klass, const char* method, const char* signature) {
        const auto calls = java->callsOf(method);
        EXPECT_EQ(calls.size(), 1u) << method;
        // Leaves early because calls[0] exists only if there was a call; the failure is already
        // noted above.
        if (calls.size() != 1) return {};
        EXPECT_EQ(calls[0].klass, klass);
        EXPECT_EQ(calls[0].signature, signature);
        return calls[0].args;
    }
};

TEST_F(LinksRecordingChecksTest, TrackingActionsGoToTheTrackingClassByName) {
    PellaxManager::getInstance()->actionLevelComplete();
    // The level action supplies its own fixed name, while the achievement below passes its id
    // through unchanged.
    EXPECT_EQ(onlyCall(TRACKING, "trackAction", "(Ljava/lang/String;)V"), std::vector<std::string>{"LEVELCOMPLETE"});
    java->clearCalls();
    PellaxManager::getInstance()->actionAchievement("ACH_FIRST_WIN");
    EXPECT_EQ(onlyCall(TRACKING, "trackAction", "(Ljava/lang/String;)V"), std::vector<std::string>{"ACH_FIRST_WIN"});
}

TEST_F(LinksRecordingChecksTest, RecorderQuestionsAskTheirJavaMethods) {
    ReplayKitWrapper* rk = ReplayKitWrapper::sharedClass();
    struct Case {
        const char* method;
        // A pointer to member, so one loop can put all three questions to the same wrapper.
        bool (ReplayKitWrapper::*ask)();
    };
    const Case cases[] = {{"IsSupportRecordFunction", &ReplayKitWrapper::isSupportRecordFunction},
                          {"IsRecording", &ReplayKitWrapper::isRecording},
                          {"IsGooglePlayConnected", &ReplayKitWrapper::isLoginGooglePlay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        java->clearCalls();
        java->setBooleanAnswer(c.method, true);
        EXPECT_TRUE((rk->*c.ask)());
        // Checked before the second question, which would raise the count to two.
        onlyCall(SCREEN_RECORDER, c.method, "()Z");
        java->setBooleanAnswer(c.method, false);
        EXPECT_FALSE((rk->*c.ask)());
    }
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    EXPECT_TRUE(rk->isSupportReplayKitFunction());
    java->setBooleanAnswer("IsSupportRecordFunction", false);
    EXPECT_FALSE(rk->isSupportReplayKitFunction());
    // Set back to true, so the false that follows can only come from the missing method.
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    java->setMissing(SCREEN_RECORDER, "IsSupportRecordFunction", true);
    EXPECT_FALSE(rk->isSupportReplayKitFunction());

    java->clearCalls();
    rk->tryGoogleLogin();
    // The list is also empty when onlyCall fails, but then its own checks have already failed the
    // test.
    EXPECT_TRUE(onlyCall(GATEWAY, "reqGoogleLogin", "()V").empty());
}

TEST_F(LinksRecordingChecksTest, ThePopupsOtherButtonsCloseItWithoutRecording) {
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    cRecordPopup* popup = cRecordPopup::open();
    ASSERT_NE(popup, nullptr);
    // Forgets sounds from opening the popup, so the single effect counted below belongs to closing
    // it.
    audio->clear();
    popup->sendCommand("<btn>close");
    // Gives the popup ten frames to close before the lookups by tag.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(callCount("StartRecord"), 0u);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cRecordPopup::kInstantTag));
    EXPECT_EQ(popups->getInstantPopupByTag(cRecordPopup::kInstantTag), nullptr);
}

}  // namespace
