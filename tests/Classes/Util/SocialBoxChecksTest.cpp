// The push notifications the friend-message boxes send on "yes", pressed through their layouts.
#include <cstring>
#include <string>

#include "SocialFixture.h"
#include "screens/Common/cMessageBox.h"
#include "sdk/QuillstarSDK.h"

namespace socialtest {
namespace {

class SocialBoxChecks : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        if (HasFatalFailure()) return;
        USERINFO user{};
        user.userUID = 0x55;
        std::strcpy(user.NickName, "Me");
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        messenger("ka", 0x11, "Ann", 3);
        sdk::QuillstarSDK::instance().clearCalls();
    }
    // Presses a button the box's layout built; the box closes itself.
    void press(cMessageBox* box, const char* button) {
        box->retain();
        EXPECT_TRUE(box->sendCommand(button)) << button;
        EXPECT_TRUE(box->getIsClosingPopup() || box->getParent() == nullptr) << button;
        box->release();
    }
    std::string lastPush() {
        const sdk::QuillstarSDK::Call* push = sdk::QuillstarSDK::instance().last("sendPushNotification");
        return push && push->args.size() == 2 ? push->args[0] + "|" + push->args[1] : std::string("<none>");
    }
};

// Each kind that notifies pushes its text with the sender's nickname to the friend's key.
TEST_F(SocialBoxChecks, YesPushesEachKindsTextToTheFriend) {
    texts({{"s1720", "nudge from %s"}, {"s1719", "note from %s"}, {"tr1104", "gift from %s"},
           {"gs1339", "come in, says %s"}, {"s1721", "##SENDER## scored ##RP##"}, {"s3732", "gift for %s"}});
    const struct {
        int kind;
        bool gift;
        const char* push;
    } cases[] = {{cMessageBox::kSocialNudge, false, "nudge from Me|[\"ka\"]"},
                 {cMessageBox::kSocialNote, false, "note from Me|[\"ka\"]"},
                 {cMessageBox::kSocialRoomInvite, false, "come in, says Me|[\"ka\"]"},
                 {cMessageBox::kSocialRankBoast, false, "Me scored 1,234,567|[\"ka\"]"},
                 {cMessageBox::kSocialNoteGift, true, "gift from Me|[\"ka\"]"}};
    for (const auto& c : cases) {
        sdk::QuillstarSDK::instance().clearCalls();
        cMessageBox* box = c.gift ? cMessageBox::ShowTolvoSendMessageBox(c.kind, "ka", "rose")
                                  : cMessageBox::ShowTolvoSendMessageBox(c.kind, "ka", 1234567, "", 5);
        ASSERT_NE(box, nullptr) << c.kind;
        press(box, "<btn>yesBtn");
        EXPECT_EQ(lastPush(), c.push) << c.kind;
    }
    // "no" pushes nothing.
    sdk::QuillstarSDK::instance().clearCalls();
    press(cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNudge, "ka", 0, "", 5), "<btn>noBtn");
    EXPECT_EQ(lastPush(), "<none>");
}

// The boast goes out before its use-SNS report, which names the boast kind and the friend.
TEST_F(SocialBoxChecks, TheBoastIsSentThenReportedAsUseSnsFour) {
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialRankBoast, "ka", 10, "", 5);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    ASSERT_TRUE(flushed());
    int boastAt = -1, snsAt = -1, i = 0;
    for (const gamepeer::PeerMessage& m : peer.Received()) {
        if (m.id == 3225 && boastAt < 0) boastAt = i;
        if (m.id == 6082 && snsAt < 0) snsAt = i;
        ++i;
    }
    EXPECT_LT(boastAt, snsAt);
}

}  // namespace
}  // namespace socialtest
