// The friend invite panel as a user meets it in the family home: a full family's invite shows
// its refusal, and the detail answer of a listed friend opens that friend's detail popup.
#include <string>
#include <vector>

#include "FamilyHomeFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cMyFriendFamilyInviteSlot.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Friend/cFriendDetail.h"
#include "wire/NetProtocol.h"

namespace familytest {
namespace {

// Layout data, a family member and an open home scene must be in place before the panel is opened,
// so the test drives real button commands and a received message instead of calling the popups
// directly.
class FamilyInviteChecksTest : public FamilyHomeFixture {
protected:
    // The base set-up runs first because the directory and string table used here belong to the
    // fixture. The sprite file carries the home, message box and toast layouts along with the
    // panel's own, since this test opens them all.
    void SetUp() override {
        FamilyHomeFixture::SetUp();
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("home", {layer("<layer>home", 0)}), multi("infoPop_family", {}),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                        multi("family_friend_invite", {lobbypanel::scroll("<scroll>list"), scene("<btn>close", "panel", 150, 10),
                                                       scene("<btn>allsend", "panel", 20, 10)}),
                        multi("family_friend_invite_list",
                              {layer("<layer>emblem_family", 10), layer("<layer>emblem", 30), layer("<layer>rank", 50),
                               layer("<layer>MyPhoto", 70), text("<text>MyID", 90), scene("<btn>invite", "panel", 150, 10),
                               scene("<btn>mySlot", "panel", 60, 10)})}));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("v66_1158", "the family is full");
    }
    // Uses EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns
    // a value. A null panel is passed back and the caller has to assert on it.
    cFamilyFriendInvitePopup* openPanel() {
        cFamilyFriendInvitePopup* panel = cFamilyFriendInvitePopup::node();
        EXPECT_TRUE(panel && panel->initFriendInvitePopup());
        if (panel) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(panel, cFamilyFriendInvitePopup::kTag, true);
        return panel;
    }
};

TEST_F(FamilyInviteChecksTest, AFullFamilysInviteShowsItsRefusalAndADetailAnswerOpensTheFriendsDetail) {
    enterLobby();
    joinFamily(0);
    cFriendInfo* friendInfo = addFriend(200);
    friendInfo->setDBConnectID(5);
    enterOwnHome();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
    cFamilyFriendInvitePopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* row = dynamic_cast<cMyFriendFamilyInviteSlot*>(panel->getScrollLayer()->getItemByTag(0));
    ASSERT_NE(row, nullptr);

    // Edits a local copy and writes it back. Changing the copy alone would leave the manager's
    // counts as they were. With 30 of 30 members the family has no place left.
    stFAMILY_INFO info = family->getFamilyInfo();
    info.MemberCount = 30;
    info.MaxMemberCount = 30;
    family->setFamilyInfo(info);
    // Drops what entering the home sent, so the empty 6162 list below speaks for the button press
    // alone.
    clearSent();
    ASSERT_TRUE(row->sendCommand("<btn>invite"));
    EXPECT_TRUE(sent(6162).empty());
    // The refusal is found by its order, 79, and the cast also proves that it is a message box.
    auto* refusal = dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getChildByOrder(79));
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getBodyText(), "the family is full");

    _FRIEND_DETAIL_INFO detail{};
    // This uid must match the friend added above, because the popup is later expected to hold that
    // same friend object and not merely an equal one.
    detail.userUID = 200;
    detail.charInfo.itemInfoUID = 7;
    // The message body is four zero bytes followed by the raw bytes of the record.
    std::string body(4, '\0');
    body.append(reinterpret_cast<const char*>(&detail), sizeof detail);
    receive(netid::SC_FRIEND_DETAIL, std::vector<char>(body.begin(), body.end()));
    auto* popup = dynamic_cast<cFriendDetail*>(cPopUpManager::sharedClass()->getInstantPopupByTag(223));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), FRIEND_DETAIL_FAMILY);
    EXPECT_EQ(popup->getFriendInfo(), friendInfo);
}

}  // namespace
}  // namespace familytest
