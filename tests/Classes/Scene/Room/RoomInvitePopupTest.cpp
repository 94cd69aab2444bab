/*
 * These tests drive the friend invite popup and the two ticket popups by sending them the commands
 * of their buttons, then check what reached the peer and what the layers show. The invite popup
 * swaps its content by tab, either a friend list or the nearby search area, and limits how often a
 * tab asks the server for login states. Friends come from the shared friend map, so a test fills
 * it before opening the popup.
 */
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/ShortRangeCommunications.h"
#include "RoomFixture.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Room/cFriendPlayTicketPopup.h"
#include "screens/Room/cPlayTicketInfoPopup.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "model/Account/cFriendInfo.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"

namespace roomtest {
namespace {

// Message ids that sent() uses to pick the popup's requests out of everything the peer received.
constexpr int kAskLoginFriends = 3228;
constexpr int kAskLoginBookmarks = 3229;
constexpr int kFamilyMembers = 6134;

class RoomInvitePopupTest : public RoomTest {
protected:
    void TearDown() override {
        RoomTest::TearDown();
    }
    // The new object is handed to the shared friend map and is not deleted here. The key is the
    // uid in decimal, so each call in a test needs a different uid; a repeated one would replace
    // the earlier entry. The type is tested as a bit, so a friend of both types gets the bookmark
    // record as well.
    cFriendInfo* addFriend(int64_t uid, emFRIEND_TYPE type) {
        auto* f = new cFriendInfo();
        f->setUserUID(uid);
        f->setUID(std::to_string(uid));
        f->setFriendType(type);
        f->setIsFriend(true);
        if (type & FRIEND_TYPE_BOOKMARK) {  // bookmarked both ways: the room's bookmark list shows it
            BookMarkFriendInfo mark{};
            mark.friendUserUID = uid;
            mark.friendType = 4;
            std::snprintf(mark.snsUID, sizeof mark.snsUID, "%lld", static_cast<long long>(uid));
            f->setBookMarkInfo(mark);
        }
        (*cSNSManager::getInstance()->getFriendMap())[std::to_string(uid)] = f;
        return f;
    }
    // Null while no friend list is open, as on the nearby tab. Fetch it again after each tab
    // change instead of keeping the pointer.
    static cFriendListScene* list(cRoomFriendListPopup* popup) {
        return dynamic_cast<cFriendListScene*>(popup->getChildByTag(cRoomFriendListPopup::kFriendListTag));
    }
    // The popup marks the open tab by disabling its button. A missing control, or one that is not
    // a menu item, also counts as not enabled.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        return item && item->isEnabled();
    }
};

TEST_F(RoomInvitePopupTest, EachTabAsksForLoginStatesAtMostOncePerTenSeconds) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::open(0);
    ASSERT_NE(popup, nullptr);
    // Drops whatever entering the room and opening the popup have sent, so the counts below start
    // at zero.
    clearSent();
    popup->sendCommand("<btn>flist_tab1");
    popup->sendCommand("<btn>flist_tab1");
    EXPECT_EQ(sent(kAskLoginFriends).size(), 1u);
    EXPECT_TRUE(popup->getFriendLoginResetTimer());
    popup->sendCommand("<btn>flist_tab2");
    // The bookmark tab asks although the friend tab's wait is still running, so each of the two
    // has its own limit.
    EXPECT_EQ(sent(kAskLoginBookmarks).size(), 1u);
    // Nine seconds after the first request the tab still stays silent. The one further second
    // below completes the ten and ends the wait, and the next press sends request number two.
    frames(9, 1.0f);
    popup->sendCommand("<btn>flist_tab1");
    EXPECT_EQ(sent(kAskLoginFriends).size(), 1u);
    frames(1, 1.0f);
    EXPECT_FALSE(popup->getFriendLoginResetTimer());
    popup->sendCommand("<btn>flist_tab1");
    EXPECT_EQ(sent(kAskLoginFriends).size(), 2u);
}

TEST_F(RoomInvitePopupTest, TheFamilyTabAsksOnlyForAMember) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::open(0);
    ASSERT_NE(popup, nullptr);
    clearSent();
    popup->sendCommand("<btn>flist_tab4");
    EXPECT_TRUE(sent(kFamilyMembers).empty());
    // A press that sent nothing must not start the wait either, or the first real request after
    // joining a family would be held back.
    EXPECT_FALSE(popup->getFamilyFriendLoginResetTimer());
    // Tab kinds count from zero, so the fourth tab is 3. The tab opens even though nothing was
    // asked.
    EXPECT_EQ(popup->gettabKind(), 3);
    USER_FAMILY_INFO own{};
    own.FamID = 4242;
    own.FamStatus = 6;
    cFamilyManager::sharedClass()->setUserInfo(own);
    popup->sendCommand("<btn>flist_tab4");
    popup->sendCommand("<btn>flist_tab4");
    auto bodies = sent(kFamilyMembers);
    ASSERT_EQ(bodies.size(), 1u);
    // The request body begins with the family id as eight bytes.
    EXPECT_EQ(read<int64_t>(bodies[0], 0), 4242);
}

TEST_F(RoomInvitePopupTest, TheTabsListTheirFriendsAndMarkTheOpenTab) {
    // One friend of each type. The first tab should list 1 and 3, the second 2 and 3, so both
    // counts are 2 although the rows differ.
    addFriend(1, FRIEND_TYPE_SNS);
    addFriend(2, FRIEND_TYPE_BOOKMARK);
    addFriend(3, FRIEND_TYPE_BOTH);
    cRoomFriendListPopup* popup = cRoomFriendListPopup::open(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(list(popup), nullptr);
    EXPECT_EQ(list(popup)->getListKind(), 4);
    EXPECT_EQ(list(popup)->getFriendListCount(), 2);
    EXPECT_FALSE(enabled(popup, "<btn>flist_tab1"));
    EXPECT_TRUE(enabled(popup, "<btn>flist_tab2"));
    popup->sendCommand("<btn>flist_tab2");
    ASSERT_NE(list(popup), nullptr);
    EXPECT_EQ(list(popup)->getListKind(), 9);
    EXPECT_EQ(list(popup)->getFriendListCount(), 2);
    EXPECT_TRUE(enabled(popup, "<btn>flist_tab1"));
    EXPECT_FALSE(enabled(popup, "<btn>flist_tab2"));
    EXPECT_EQ(popup->gettabKind(), 1);
    // The room's friend lookup finds the rows of the open list.
    EXPECT_NE(cUtil::GetFriendInfoFromRoom(int64_t{2}), nullptr);
    // Friend 1 is still in the friend map but has no row in the bookmark list, which shows that
    // the lookup goes by the open list.
    EXPECT_EQ(cUtil::GetFriendInfoFromRoom(int64_t{1}), nullptr);
}

TEST_F(RoomInvitePopupTest, WithoutBluetoothTheNearbyTabIsHidden) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::node();
    ASSERT_NE(popup, nullptr);
    // The layout does contain this button, so false here means hidden and not missing.
    EXPECT_FALSE(visible(popup, "<btn>flist_tab3"));
    EXPECT_TRUE(visible(popup, "<btn>flist_tab4"));
}

TEST_F(RoomInvitePopupTest, TheNearbyTabShowsTheSearchAreaAndLeavingForgetsIt) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::open(0);
    ASSERT_NE(popup, nullptr);
    // The command is sent directly, so the tab opens even where its button is hidden.
    popup->sendCommand("<btn>flist_tab3");
    CCZqUILayer* area = popup->getBluetoothLayer();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(popup->gettabKind(), 2);
    EXPECT_EQ(list(popup), nullptr);
    EXPECT_TRUE(visible(area, "<btn>Bluetooth_search"));
    EXPECT_FALSE(visible(area, "<btn>Bluetooth_btn_reset"));
    EXPECT_EQ(label(area, "<text>Bluetooth_text2"), "gs3047");
    EXPECT_EQ(area->getControl("<layer>Bluetooth_area")->getChildByTag(3) != nullptr, true);
    popup->onBluetoothStart();
    EXPECT_FALSE(visible(area, "<btn>Bluetooth_search"));
    EXPECT_EQ(label(area, "<text>Bluetooth_text"), "gs3036");
    EXPECT_TRUE(area->getControl("<layer>Bluetooth_area")->getChildByTag(3)->isVisible());
    // 75 seconds are one minute and 15 seconds, put through the "gs3045" format that the fixture
    // sets.
    popup->updateBluetoothRemainSec(75);
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "01:15");
    popup->onBluetoothStop();  // nothing found
    EXPECT_TRUE(visible(area, "<btn>Bluetooth_search"));
    EXPECT_EQ(label(area, "<text>Bluetooth_text2"), "gs3048");
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "");
    popup->sendCommand("<btn>flist_tab1");
    EXPECT_EQ(popup->getBluetoothLayer(), nullptr);
    // Off the nearby tab the search callbacks change nothing.
    popup->onBluetoothStart();
    popup->updateBluetoothRemainSec(60);
    EXPECT_EQ(popup->getBluetoothLayer(), nullptr);  // no search area comes back
}

TEST_F(RoomInvitePopupTest, TheTicketPopupShowsTheButtonOfItsKind) {
    struct Case {
        eFRIEND_PLAY_TICKET_POPUP kind;
        bool start, ready;
    } cases[] = {{eFRIEND_PLAY_TICKET_POPUP_START, true, false},
                 {eFRIEND_PLAY_TICKET_POPUP_READY, false, true},
                 {static_cast<eFRIEND_PLAY_TICKET_POPUP>(7), true, true}};
    // Each case builds a new popup, so a button hidden by one kind cannot influence the next. The
    // value 7 is neither of the two named kinds and leaves both buttons as the layout has them.
    for (const Case& c : cases) {
        cFriendPlayTicketPopup* popup = cFriendPlayTicketPopup::node();
        ASSERT_NE(popup, nullptr);
        popup->InitFriendPlayTicketPopup(c.kind);
        EXPECT_EQ(visible(popup, "<btn>start"), c.start);
        EXPECT_EQ(visible(popup, "<scene>start"), c.start);
        EXPECT_EQ(visible(popup, "<btn>ready"), c.ready);
    }
}

TEST_F(RoomInvitePopupTest, ATicketLayoutLackingAControlIsLeftAsItIs) {
    testsupport::TempDir other;
    other.write("spr/room.zqspr",
                file({multi("playtiket_pop", {scene("<btn>start"), scene("<scene>start")})}));
    // The fixture's folder is removed from the search first; otherwise its complete room layout
    // could be found instead of this one, which has no ready button.
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::AddSearchPath(other.path().c_str());
    ZqFileUtils::ClearSearchPath();
    cFriendPlayTicketPopup* popup = cFriendPlayTicketPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getControl("<btn>ready"), nullptr);
    // Hidden beforehand as a marker. The two checks at the end expect the button still hidden and
    // the scene still visible, so a partial update of either control would show.
    popup->getControl("<btn>start")->setVisible(false);
    popup->InitFriendPlayTicketPopup(eFRIEND_PLAY_TICKET_POPUP_READY);
    EXPECT_FALSE(visible(popup, "<btn>start"));
    EXPECT_TRUE(visible(popup, "<scene>start"));
}

TEST_F(RoomInvitePopupTest, TheTicketInfoPopupClosesOnlyOnItsCloseButton) {
    cPlayTicketInfoPopup* popup = cPlayTicketInfoPopup::node();
    ASSERT_NE(popup, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 354, true);
    // The layout has this button too, so the popup stays open because of the command's name and
    // not because the control is missing.
    popup->sendCommand("<btn>other");
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->sendCommand("<btn>closeBtn");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace
}  // namespace roomtest
