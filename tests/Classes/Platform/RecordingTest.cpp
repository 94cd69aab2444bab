/*
 * Checks the screen recorder wrapper and its popup against a scripted Java side.
 * setBooleanAnswer() decides what a Java method returns, callsOf() gives back the class, signature
 * and arguments of recorded calls, and setMissing() removes a method. Status changes travel the
 * other way, from the native function through the wrapper to a stored callback.
 */
#include "NearbyFixture.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "screens/Platform/cRecordPopup.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

class RecordingTest : public nearbytest::NearbyTest {
protected:
    void TearDown() override {
        NearbyTest::TearDown();
    }
    // A control that is not found reads as disabled, just like one that is switched off.
    bool enabled(cRecordPopup* popup, const char* control) {
        CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(control);
        return button && button->isEnabled();
    }
};

TEST_F(RecordingTest, TheRecorderIsAskedByClassNameAndSignature) {
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    // A boolean method without a scripted answer gives false.
    EXPECT_FALSE(recorder->isSupportRecordFunction());
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    java->setBooleanAnswer("IsRecording", true);
    EXPECT_TRUE(recorder->isSupportRecordFunction());
    EXPECT_TRUE(recorder->isSupportReplayKitFunction());
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_FALSE(recorder->isLoginGooglePlay());
    EXPECT_FALSE(recorder->isBroadcasting());
    EXPECT_FALSE(recorder->isSupportBroadcastFunction());
    recorder->tryGoogleLogin();
    // The entry must be in the string table before startRecord(), which looks up the text and
    // passes it to Java as its one argument.
    cStringTable::sharedClass()->setEntries({{"mg14168", "Recording starts"}});
    recorder->startRecord();
    auto start = java->callsOf("StartRecord");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].klass, host::javaclass::SCREEN_RECORDER);
    EXPECT_EQ(start[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(start[0].args, std::vector<std::string>{"Recording starts"});
    EXPECT_EQ(java->callsOf("reqGoogleLogin")[0].klass, host::javaclass::GATEWAY);
    EXPECT_EQ(java->callsOf("IsRecording")[0].signature, "()Z");
    // A missing method answers false.
    java->setMissing(host::javaclass::SCREEN_RECORDER, "IsRecording", true);
    EXPECT_FALSE(recorder->isRecording());
}

TEST_F(RecordingTest, StatusReachesTheCallbackOnlyOnceStored) {
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    NativeRecordStatusChanged(3);  // nothing stored: nothing happens
    std::vector<int> states;
    recorder->setUpdateStatusFunction([&](int s) { states.push_back(s); });
    NativeRecordStatusChanged(1);
    recorder->onReceiveStatus(2);
    // The 3 sent before a callback existed is not delivered later. The native function and
    // onReceiveStatus() both reach the same callback.
    EXPECT_EQ(states, (std::vector<int>{1, 2}));
}

TEST_F(RecordingTest, ThePopupEnablesWhatTheDeviceCanDo) {
    cRecordPopup* popup = cRecordPopup::open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cRecordPopup::kInstantTag), popup);
    EXPECT_FALSE(enabled(popup, "<btn>recording"));
    EXPECT_FALSE(enabled(popup, "<btn>streaming"));
    // The popup is opened again because the first one keeps the buttons as they were when it was
    // opened.
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    popup = cRecordPopup::open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(enabled(popup, "<btn>recording"));
    EXPECT_FALSE(enabled(popup, "<btn>streaming"));
    // Earlier sounds are dropped so that the one effect counted below belongs to the button press.
    audio->clear();
    popup->sendCommand("<btn>recording");
    EXPECT_EQ(callCount("StartRecord"), 1u);
    EXPECT_EQ(effects().size(), 1u);
    // The popup goes away over some frames, so several ticks run before it is looked up.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(popups->getInstantPopupByTag(cRecordPopup::kInstantTag), nullptr);
}

}  // namespace
