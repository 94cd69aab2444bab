// The match indicator and a shown invitation: asking for the indicator closes the invitation
// popup whether or not the indicator was already up; hiding the indicator leaves it alone.
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Social/cSNSManager.h"
#include "screens/Friend/cFriendInvitePopup.h"

namespace {

using overlaytest::Overlays;

constexpr int64_t kInviter = (1LL << 40) + 7;

class OverlaysChecksTest : public Overlays {
protected:
    // An invitation from a messenger friend, shown on the lobby.
    cFriendInvitePopup* showInvitation() {
        cGlobal* global = cGlobal::sharedClass();
        global->setFriendInvite(true);
        global->setFriendInviteUID(kInviter);
        global->setFriendInviteType(0);
        scenes->BuildFriendInvite(true, 0);
        return dynamic_cast<cFriendInvitePopup*>(instant(266));
    }
};

TEST_F(OverlaysChecksTest, ShowingTheMatchIndicatorClosesTheInvitation) {
    auto* info = new cFriendInfo;
    info->setUID("f7");
    info->setUserUID(kInviter);
    info->setName("Ada");
    info->setFriendType(FRIEND_TYPE_SNS);
    (*cSNSManager::getInstance()->getFriendMap())["f7"] = info;
    enter(SCENE_LOBBY);

    ASSERT_NE(showInvitation(), nullptr);
    scenes->BuildIndicatorPopup(false);
    EXPECT_NE(instant(266), nullptr);  // hiding an absent indicator keeps the invitation
    scenes->BuildIndicatorPopup(true);
    EXPECT_NE(instant(518), nullptr);
    EXPECT_EQ(instant(266), nullptr);
    // With the indicator already up, a second request closes a new invitation too.
    ASSERT_NE(showInvitation(), nullptr);
    scenes->BuildIndicatorPopup(true);
    EXPECT_EQ(instant(266), nullptr);
    scenes->BuildIndicatorPopup(false);
    EXPECT_EQ(instant(518), nullptr);
}

}  // namespace
