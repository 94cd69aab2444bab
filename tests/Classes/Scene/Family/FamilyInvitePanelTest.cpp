// The family invite panel: friends built 15 rows at a time as the list reaches its end, the
// invite offer of 85 bytes with its send record, the local refusal of a full family, and the
// detail request of a row.
#include "FamilyFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cMyFriendFamilyInviteSlot.h"

namespace familytest {
namespace {

// Rows are identified by their position tag, from 0 upwards, so paging can be checked by comparing
// tag lists. The helpers build the panel, read those tags and set how full the family is.
class FamilyInvitePanelTest : public FamilyTest {
protected:
    // The two layouts are the panel with its scroll list and the row that is repeated in it. The
    // row needs each control the tests press or read, such as the emblem holder and the invite
    // button.
    void SetUp() override {
        FamilyTest::SetUp();
        dir.write("spr/Family_main.zqspr",
                  file({multi("family_friend_invite", {lobbypanel::scroll("<scroll>list"), scene("<btn>close", "panel", 150, 10),
                                                       scene("<btn>allsend", "panel", 20, 10)}),
                        multi("family_friend_invite_list",
                              {layer("<layer>emblem_family", 10), layer("<layer>emblem", 30), layer("<layer>rank", 50),
                               layer("<layer>MyPhoto", 70), text("<text>MyID", 90), scene("<btn>invite", "panel", 150, 10),
                               scene("<btn>mySlot", "panel", 60, 10)})}));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("v66_1158", "the family is full");
    }
    // Reports a failed creation without stopping, as a function with a return value cannot use
    // ASSERT, so callers check the pointer before using it.
    cFamilyFriendInvitePopup* openPanel() {
        cFamilyFriendInvitePopup* panel = cFamilyFriendInvitePopup::node();
        EXPECT_TRUE(panel && panel->initFriendInvitePopup());
        if (panel) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(panel, cFamilyFriendInvitePopup::kTag, true);
        return panel;
    }
    // Probes tags 0 to 63 and returns those that have a row, in rising order. The largest list
    // here has 31 rows, so it fits; a test with more than 64 friends would need a higher bound.
    static std::vector<int> tags(CCZqScrollLayer* list) {
        std::vector<int> out;
        for (int i = 0; i < 64; ++i)
            if (list->getItemByTag(i)) out.push_back(i);
        return out;
    }
    // The end is exclusive: range(0, 15) gives 0 to 14, which is fifteen tags.
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i < last; ++i) out.push_back(i);
        return out;
    }
    // Reads the whole record, changes the two counts and stores it again, so the family's id and
    // other fields survive.
    void setFamilySize(int count, int limit) {
        stFAMILY_INFO info = family->getFamilyInfo();
        info.MemberCount = count;
        info.MaxMemberCount = limit;
        family->setFamilyInfo(info);
    }
};

// 31 friends are two full pages and one left over: 15 rows at opening, 30 after the first scroll
// to the end, 31 after the second. The third scroll finds nobody left and must not add a row
// twice.
TEST_F(FamilyInvitePanelTest, FriendsAreBuiltFifteenRowsAtATimeAsTheListReachesItsEnd) {
    enterLobby();
    joinFamily(0);
    for (int i = 0; i < 31; ++i) addFriend(100 + i);
    cFamilyFriendInvitePopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    CCZqScrollLayer* list = panel->getScrollLayer();
    EXPECT_EQ(tags(list), range(0, 15));
    panel->scrollLayerScrolling(false, false);  // not at the end: nothing more
    EXPECT_EQ(list->getItemCount(), 15);
    panel->scrollLayerScrolling(false, true);
    EXPECT_EQ(tags(list), range(0, 30));
    panel->scrollLayerScrolling(false, true);
    EXPECT_EQ(tags(list), range(0, 31));
    panel->scrollLayerScrolling(false, true);
    EXPECT_EQ(list->getItemCount(), 31) << "all 31 friends, and no more";
    // The close button carries the number 783 in its user data pointer, so it is compared as an
    // integer cast to a pointer and never dereferenced.
    EXPECT_EQ(panel->getControl("<btn>close")->getUserData(), reinterpret_cast<void*>(intptr_t{783}));
}

// Both friends get the same emblem record and differ in family id, 44 against none set, which
// shows that the id decides whether the emblem is drawn.
TEST_F(FamilyInvitePanelTest, AFriendRowShowsTheFriendsFamilyEmblemOnlyForAFriendInAFamily) {
    enterLobby();
    joinFamily(0);
    cFriendInfo* inFamily = addFriend(300);
    inFamily->setName("Ann");
    inFamily->setFamID(44);
    stEMBLEM_INFO emblem{};
    emblem.part[0] = 3;
    emblem.part[3] = 2;
    inFamily->setFamilyEmblemInfo(emblem);
    cFriendInfo* alone = addFriend(301);
    alone->setFamilyEmblemInfo(emblem);  // no family: the emblem record is not drawn
    cFamilyFriendInvitePopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Row order is not assumed: each row is matched to its friend through getFriendInfo.
    for (int i = 0; i < 2; ++i) {
        auto* row = dynamic_cast<cMyFriendFamilyInviteSlot*>(panel->getScrollLayer()->getItemByTag(i));
        ASSERT_NE(row, nullptr);
        engine::Node* holder = row->getControl("<layer>emblem_family");
        ASSERT_NE(holder, nullptr);
        // Stays null unless the holder has exactly one child and that child is an emblem, so a
        // doubled emblem fails as well as a missing one.
        auto* drawn = holder->getChildrenCount() == 1 ? dynamic_cast<cFamilyEmblem*>(holder->getChildren().at(0)) : nullptr;
        if (row->getFriendInfo() == inFamily) {
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->getEmblem().part[0], 3);
            EXPECT_EQ(drawn->getEmblem().part[3], 2);
            EXPECT_EQ(textIn(row, "<text>MyID"), "Ann");
        } else {
            EXPECT_EQ(holder->getChildrenCount(), 0u);
        }
    }
}

// The same row is pressed twice, first with 30 of 30 members and then with 29 of 30, so the member
// count alone accounts for the difference between no offer and one offer.
TEST_F(FamilyInvitePanelTest, AnInviteOffersTheFamilyUnlessItIsFull) {
    setGroups({{1, 5, 60}});  // a sent invite is kept for 60 s
    enterLobby();
    joinFamily(0);
    cFriendInfo* friendInfo = addFriend(200);
    friendInfo->setDBConnectID(5);
    cFamilyFriendInvitePopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* row = dynamic_cast<cMyFriendFamilyInviteSlot*>(panel->getScrollLayer()->getItemByTag(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFriendInfo(), friendInfo);

    setFamilySize(30, 30);
    // Clears the record so that messages from entering and joining cannot be mistaken for the
    // row's.
    clearSent();
    EXPECT_TRUE(row->sendCommand("<btn>invite"));
    EXPECT_TRUE(sent(6162).empty());

    setFamilySize(29, 30);
    EXPECT_TRUE(row->sendCommand("<btn>invite"));
    const std::vector<std::vector<char>> offers = sent(6162);
    ASSERT_EQ(offers.size(), 1u);
    // The offer holds the sender's uid at 0, the friend's connect id at 8, the friend's uid at 12
    // and a text field from 20. 85 less 20 leaves 65 bytes for the text, which is read up to its
    // first zero byte.
    ASSERT_EQ(offers[0].size(), 85u);
    EXPECT_EQ(read<int64_t>(offers[0], 0), kMe);
    EXPECT_EQ(read<int32_t>(offers[0], 8), 5);
    EXPECT_EQ(read<int64_t>(offers[0], 12), 200);
    EXPECT_EQ(std::string(offers[0].data() + 20), "200");
    // Sending also has to leave a record for this uid.
    EXPECT_TRUE(family->CheckFamilySendInviteUser(200));

    clearSent();
    EXPECT_TRUE(row->sendCommand("<btn>mySlot"));
    // The detail request is twelve bytes: connect id 5 in the first four, then uid 200.
    std::vector<char> ask;
    put(ask, 0, int32_t{5});
    put(ask, 4, int64_t{200});
    EXPECT_EQ(sent(2908), (std::vector<std::vector<char>>{ask}));
}

}  // namespace
}  // namespace familytest
