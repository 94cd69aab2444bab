// The family member row: the own family's marks (clover, online, cheer, watch) that another
// family's member does not get, the cheer that waits for its time, the review server without
// cheer, the grade icon and text, the detail request from the row's own source, the join
// selection and the sort choice.
#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cSendCheerUpPointFamilyPopup.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "model/Account/SocialRecords.h"

namespace familytest {
namespace {

// Map packs that are all present or all missing.
class FixedPacks : public MapResPackSource {
public:
    // One flag answers for every map number, and a test may flip it between two presses, because
    // the source is asked again at each press.
    bool missing = false;
    bool isNeedMapDownload(int) override { return missing; }
    uint64_t getNeedMapResourceCapacity(int, uint64_t*, bool) override { return 0; }
};

// Rows are built from scene files written before each test, so a test only has to supply the
// member data and then call row(). Members come from the search list, the member map or the join
// wait list, depending on the test and the row type.
class FamilyMemberRowTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        writeRowLayouts();
        dir.write("spr/watch_result_ui.zqspr",
                  file({multi("pop_like", {scene("<btn>likeBtn", "panel", 20, 10), scene("<btn>likeBtn_buy", "panel", 60, 10),
                                           text("<_text>likeBtnText_buy", 30), scene("<btn>noBtn", "panel", 100, 10),
                                           text("<text>Q_like_01", 50), text("<text>Q_like_02", 70), text("<text>point", 90)}),
                        multi("pop_watch", {text("<text>Q_watch"), scene("<btn>watchBtn"), scene("<btn>noBtn")}),
                        multi("pop_map_download", {text("<text>Q_download"), text("<text>more_map", 40), scene("<btn>yesBtn"),
                                                   text("<_text>yesBtnText", 70), scene("<btn>noBtn"),
                                                   scene("<scene>percent"), text("<_text>percent", 100)})}));
        ZqFileUtils::ClearSearchPath();
        // The cheer popup and the watch popup both take their question from this key, with
        // ##NickName## replaced by the member's name. The watch test therefore overwrites it with
        // its own wording.
        cStringTable::sharedClass()->setText("v62_1034", "cheer ##NickName##?");
        cStringTable::sharedClass()->setText("v64_1044", "Member");
        cStringTable::sharedClass()->setText("v62_1027", "##Current## watching");
    }
    // The row types share the five common controls and differ in what is added to a copy of them.
    // A control that a test looks up must be listed here for its row type, or the check has
    // nothing to find.
    void writeRowLayouts() {
        const std::vector<std::string> common = {layer("<layer>MyPhoto", 10), layer("<layer>emblem", 30),
                                                 text("<text>MyID", 50), layer("<layer>membergrade", 70),
                                                 scene("<btn>slot", "panel", 100, 10)};
        std::vector<std::string> mine = common;
        for (const std::string& c : {scene("<scene>connect"), scene("<btn>watch", "panel", 20, 30), text("<_text>watch", 90),
                                     scene("<btn>send", "panel", 40, 30), scene("<scene>user_off"), scene("<scene>user_on"),
                                     scene("<btn>like", "panel", 60, 30), scene("<btn>like_d", "panel", 80, 30),
                                     text("<_text>like", 110), text("<_text>like_d", 130)})
            mine.push_back(c);
        std::vector<std::string> manage = common;
        for (const std::string& c : {text("<text>time", 90), scene("<btn>change_grade", "panel", 20, 30), text("<_text>change_grade", 110)})
            manage.push_back(c);
        std::vector<std::string> wait = common;
        for (const std::string& c : {text("<text>time", 90), scene("<btn>check_on", "panel", 20, 30), scene("<btn>check_off", "panel", 40, 30)})
            wait.push_back(c);
        // Each scene name stands for one row type, except the heart scene of the cheer effect and
        // the sort popup. The search row and the own row use the common controls unchanged.
        std::vector<std::string> scenes = {
            multi("family_member_list", mine), multi("family_member_list_my", common),
            multi("family_manage_member_list", manage), multi("join_family_member_list", wait),
            multi("find_family_member_list", common), multi("listbar_watch_eft_like", {scene("<scene>heart")}),
            multi("array_sort", {scene("<btn>sort1", "panel", 20, 10), scene("<btn>sort2", "panel", 60, 10),
                                 scene("<btn>sort3", "panel", 100, 10), scene("<btn>close", "panel", 150, 10)})};
        // Four grade icons are written, which matches the grade test: grades 0 and 3 get a child
        // in the grade layer, grade 4 gets none.
        dir.write("spr/Family_main.zqspr",
                  file(scenes, {"grade_master", "grade_sub_master", "grade_superb_member", "grade_normal"}));
        ZqFileUtils::ClearSearchPath();
    }
    // The pack source is a global pointer to an object local to one test, and bTest belongs to the
    // shared server record. Both are put back here so that the next test starts without them, and
    // before the base class takes its own state down.
    void TearDown() override {
        mapres::setPackSource(nullptr);
        if (auto* server = g->getGameServerInfo()) server->bTest = 0;
        FamilyTest::TearDown();
    }
    // Adds the member to the search list only, not to the member map. The returned pointer is the
    // list's own entry and not the local record, so a later change through it, such as a new cheer
    // time, is seen by the row.
    cFamilyMemberInfo* searched(int64_t uid, int64_t famId, bool online) {
        stFAMILY_MEMBER_INFO m = member(uid, FM_STATUS_MEMBER, 3, "Mina");
        m.FamID = famId;
        m.isOnline = online ? 1 : 0;
        // This connection number comes back in the detail request: the slot test for a searched
        // member expects 4 in its first field.
        m.DBConnectID = 4;
        family->getSearchMemberList()->push_back(cFamilyMemberInfo(m));
        return family->getSearchMember(uid);
    }
    // The row joins the lobby so that frames() reaches its timed updates. EXPECT is used because
    // gtest's ASSERT macros need a function that returns void. Data the first display depends on
    // must be in place before this call, since the row is filled during init.
    cFamilyMemberListBar* row(int type, int64_t uid, bool own = false) {
        cFamilyMemberListBar* bar = cFamilyMemberListBar::node();
        EXPECT_TRUE(bar && bar->initFamilyMemberListBar(type, uid, own));
        if (bar) lobby->addChild(bar);
        return bar;
    }
};

TEST_F(FamilyMemberRowTest, AnotherFamilysMemberShowsNoCloverCheerOrOnlineMark) {
    enterLobby();
    joinFamily(0);
    // Both members are online and differ only in uid and family number. 70 counts as the player's
    // own family and 99 as another, so a difference between the rows comes from the family alone.
    searched(41, 70, true);
    searched(42, 99, true);
    cFamilyMemberListBar* own = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    cFamilyMemberListBar* other = row(FAMILY_MEMBER_LIST_MY_FAMILY, 42);
    EXPECT_EQ(textIn(own, "<text>MyID"), "Mina");
    EXPECT_TRUE(shown(own, "<btn>send"));
    EXPECT_TRUE(shown(own, "<scene>user_on"));
    EXPECT_FALSE(shown(own, "<scene>user_off"));
    EXPECT_TRUE(shown(own, "<btn>like"));
    // Even the offline mark stays hidden: for another family's member the row shows neither state,
    // rather than treating the member as offline.
    for (const char* c : {"<btn>send", "<scene>user_on", "<scene>user_off", "<btn>like", "<btn>like_d", "<btn>watch"})
        EXPECT_FALSE(shown(other, c)) << c;
}

TEST_F(FamilyMemberRowTest, AWatchableGameShowsTheWatchButtonInsteadOfTheClover) {
    enterLobby();
    joinFamily(0);
    searched(41, 70, true);
    // The record starts zeroed, and these fields are written by byte offset: group at 0, channel
    // at 4, watchers at 28, four bytes each. A change to the struct's layout has to be followed
    // here.
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    const int32_t group = 2, channel = 3, watchers = 6;
    std::memcpy(reinterpret_cast<char*>(&game) + 0, &group, 4);
    std::memcpy(reinterpret_cast<char*>(&game) + 4, &channel, 4);
    std::memcpy(reinterpret_cast<char*>(&game) + 28, &watchers, 4);
    game.iRoomNum = 5;
    // The uid ties the game to the row: member 41 is watched because the record carries 41. The
    // record is added before the row is built, so the first display already has the watch button.
    game.i64UserUID = 41;
    g->addObserveGameInfo(game);
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    EXPECT_TRUE(shown(bar, "<btn>watch"));
    EXPECT_TRUE(shown(bar, "<scene>connect"));
    // The 6 written at offset 28 replaces ##Current## in the text v62_1027.
    EXPECT_EQ(textIn(bar, "<_text>watch"), "6 watching");
    EXPECT_FALSE(shown(bar, "<btn>send"));
}

TEST_F(FamilyMemberRowTest, TheWatchButtonAsksToWatchOrFirstOffersTheMissingMap) {
    enterLobby();
    joinFamily(0);
    searched(41, 70, true);
    family->addMember(member(41, FM_STATUS_MEMBER, 3, "Mina"));
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    const int32_t group = 2, channel = 3, map = 4;
    std::memcpy(reinterpret_cast<char*>(&game) + 0, &group, 4);
    std::memcpy(reinterpret_cast<char*>(&game) + 4, &channel, 4);
    // The map number sits at offset 12. Its value does not affect the outcome, since FixedPacks
    // ignores the number it is asked about.
    std::memcpy(reinterpret_cast<char*>(&game) + 12, &map, 4);
    game.iRoomNum = 5;
    game.i64UserUID = 41;
    g->addObserveGameInfo(game);
    FixedPacks packs;
    mapres::setPackSource(&packs);
    cStringTable::sharedClass()->setText("v62_1034", "watch ##NickName##?");
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The first round has the map and must open only the watch question, the second lacks it and
    // must open only the download offer. The same row serves both rounds, so the map check has to
    // happen at the press and not when the row is built.
    for (bool missing : {false, true}) {
        packs.missing = missing;
        ASSERT_TRUE(bar->sendCommand("<btn>watch"));
        auto* ask = dynamic_cast<cObserveGameEnterRoomPopup*>(popups->getInstantPopupByTag(cObserveGameEnterRoomPopup::kTag));
        auto* download = dynamic_cast<cObserveGameMapDownloadPopup*>(popups->getInstantPopupByTag(cObserveGameMapDownloadPopup::kTag));
        EXPECT_EQ(ask != nullptr, !missing);
        EXPECT_EQ(download != nullptr, missing);
        if (ask) { EXPECT_EQ(textIn(ask, "<text>Q_watch"), "watch Mina?"); }
        // Both tags are cleared after each round, otherwise the next lookup could find the popup
        // of the round before.
        popups->removeInstantPopupByTag(cObserveGameEnterRoomPopup::kTag);
        popups->removeInstantPopupByTag(cObserveGameMapDownloadPopup::kTag);
    }
    // Without the game record the button opens nothing.
    g->clearObserveGameInfo();
    // The command still returns true: the row knows the button and handles it, even though no
    // popup follows.
    ASSERT_TRUE(bar->sendCommand("<btn>watch"));
    EXPECT_EQ(popups->getInstantPopupByTag(cObserveGameMapDownloadPopup::kTag), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cObserveGameEnterRoomPopup::kTag), nullptr);
}

TEST_F(FamilyMemberRowTest, TheCheerWaitsForItsTimeAndTheReviewServerShowsNone) {
    enterLobby();
    joinFamily(0);
    cFamilyMemberInfo* m = searched(41, 70, true);
    m->setPopularPoint(1200);
    // The cheer is blocked until 30 seconds from now. Time and points are set before the row is
    // built, so it starts with the waiting button and the points grouped as 1,200.
    m->setCheerupPointSendTime(g->getServerTime() + 30);
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    EXPECT_TRUE(shown(bar, "<btn>like_d"));
    EXPECT_FALSE(shown(bar, "<btn>like"));
    EXPECT_EQ(textIn(bar, "<_text>like_d"), "1,200");
    // The clock and the frames advance together, one for the time compared and one for the row's
    // updates. After 29 seconds one is left and the waiting button stays; two more make 31, past
    // the limit of 30, and the buttons swap.
    clock += 29;
    frames(29, 1.0f);
    EXPECT_TRUE(shown(bar, "<btn>like_d"));
    clock += 2;
    frames(2, 1.0f);
    EXPECT_TRUE(shown(bar, "<btn>like"));
    EXPECT_FALSE(shown(bar, "<btn>like_d"));

    // The wait is already over here, so a normal server would show the cheer button. A new row is
    // built after the switch, and TearDown sets the value back.
    g->getGameServerInfo()->bTest = 1;
    cFamilyMemberListBar* review = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    EXPECT_FALSE(shown(review, "<btn>like"));
    EXPECT_FALSE(shown(review, "<btn>like_d"));
}

TEST_F(FamilyMemberRowTest, TheCheerEffectPlaysOnceAndThenTheButtonShowsTheNewWait) {
    enterLobby();
    joinFamily(0);
    cFamilyMemberInfo* m = searched(41, 70, true);
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    ASSERT_TRUE(shown(bar, "<btn>like"));
    // A cheer was sent (answer 8211): the member waits again; the effect is 0.5 s long.
    m->setCheerupPointSendTime(g->getServerTime() + 100);
    // The effect is observed through the child count: it adds one child to the row while it plays
    // and must take it away again at its end.
    const size_t plain = bar->getChildrenCount();
    bar->playCheerAni();
    EXPECT_EQ(bar->getChildrenCount(), plain + 1);
    // Four frames of 0.1 s reach 0.4 s, short of the effect's 0.5 s. The two frames after the next
    // check bring it to 0.6 s, when the effect is gone and the new wait shows.
    frames(4, 0.1f);
    EXPECT_TRUE(shown(bar, "<btn>like"));  // the old state while the effect plays
    frames(2, 0.1f);
    EXPECT_EQ(bar->getChildrenCount(), plain);
    EXPECT_TRUE(shown(bar, "<btn>like_d"));
}

TEST_F(FamilyMemberRowTest, GradesShowTheirIconAndTextAndTheSlotAsksTheMemberMap) {
    enterLobby();
    joinFamily(0);
    // 0 and 3 are the ends of the range that has icons, and 4 is the first grade beyond it. The
    // uids become 50, 53 and 54, so each grade has its own member.
    for (const int grade : {0, 3, 4}) {
        family->addMember(member(50 + grade, FM_STATUS_MEMBER, static_cast<uint8_t>(grade), "Ola"));
        family->getMember(50 + grade)->getFamilyMemberInfo().DBConnectID = 8;
        cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MANAGE, 50 + grade);
        EXPECT_EQ(bar->getControl("<layer>membergrade")->getChildrenCount(), grade <= 3 ? 1u : 0u) << grade;
        if (grade == 4) { EXPECT_EQ(textIn(bar, "<_text>change_grade"), "Member"); }
    }
    // The member tab's row finds its member in the member map (the search list has none).
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MANAGE, 53);
    // Drops what was sent earlier, so that the comparison below sees only the messages caused by
    // this press.
    clearSent();
    EXPECT_TRUE(bar->sendCommand("<btn>slot"));
    std::vector<char> ask;
    // The request is 12 bytes: the connection number 8 as four bytes, then the uid 53 as eight
    // bytes from offset 4.
    put(ask, 0, int32_t{8});
    put(ask, 4, int64_t{53});
    EXPECT_EQ(sent(2908), (std::vector<std::vector<char>>{ask}));
    // No detail request for a member without a connection.
    family->getMember(53)->getFamilyMemberInfo().DBConnectID = 0;
    clearSent();
    // The row is the same one as before, so the connection number is read at the press. Zero stops
    // the request even though the row was built while it was 8.
    bar->sendCommand("<btn>slot");
    EXPECT_TRUE(sent(2908).empty());
    // In the player's own row the grade button exists but is disabled, so players cannot change
    // their own grade from it.
    EXPECT_FALSE(row(FAMILY_MEMBER_LIST_MANAGE, kMe, true)->getControlAsCCZqMenuItemSprite("<btn>change_grade")->isEnabled());
}

TEST_F(FamilyMemberRowTest, TheCheerButtonAsksForAFreeCheerUpOfTheMember) {
    enterLobby();
    joinFamily(0);
    stFAMILY_MEMBER_INFO mina = member(41, FM_STATUS_MEMBER, 3, "Mina");
    // The member map holds connection 6 for Mina while the search list entry holds 4. The message
    // expected below carries 6, so the cheer takes its connection from the member map.
    mina.DBConnectID = 6;
    family->addMember(mina);
    searched(41, 70, true);
    // With free cheer-ups left the popup offers the plain button and hides the buying one.
    me()->GiftCheerUpPoint = 2;
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_MY_FAMILY, 41);
    EXPECT_TRUE(bar->sendCommand("<btn>like"));
    auto* cheer = dynamic_cast<cSendCheerUpPointFamilyPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cSendCheerUpPointFamilyPopup::kTag));
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(textIn(cheer, "<text>Q_like_01"), "cheer Mina?");
    EXPECT_TRUE(shown(cheer, "<btn>likeBtn"));
    EXPECT_FALSE(shown(cheer, "<btn>likeBtn_buy"));
    clearSent();
    EXPECT_TRUE(cheer->sendCommand("<btn>likeBtn"));
    std::vector<char> expected;
    // The message is 82 bytes: 12 at offset 0, the connection at 4, the uid at 8, a 65-byte text
    // field from 16 to 80 and one last byte at 81.
    put(expected, 0, int32_t{12});
    put(expected, 4, int32_t{6});
    put(expected, 8, int64_t{41});
    expected.resize(16 + 65);
    // The uid is repeated as text. No terminator is copied, because resize has already filled the
    // whole field with zeros.
    std::memcpy(expected.data() + 16, "41", 2);
    expected.push_back(0);  // a free cheer-up
    EXPECT_EQ(sent(6126), (std::vector<std::vector<char>>{expected}));
}

TEST_F(FamilyMemberRowTest, AJoinRequestRowTogglesItsSelection) {
    enterLobby();
    joinFamily(0);
    stFAMILY_MEMBER_INFO applicant = member(60, FM_STATUS_JOIN_REQUEST, 3, "New");
    // Applicants live in their own map keyed by uid, so the key must equal the record's uid for
    // the row to find the entry.
    family->getJoinWaitUserList()[60] = cFamilyMemberInfo(applicant);
    cFamilyMemberListBar* bar = row(FAMILY_MEMBER_LIST_JOIN_WAIT, 60);
    EXPECT_FALSE(bar->isSelected());
    EXPECT_TRUE(shown(bar, "<btn>check_off"));
    // The visible button shows the present state and a press turns it round: check_off selects the
    // row and check_on clears it again.
    EXPECT_TRUE(bar->sendCommand("<btn>check_off"));
    EXPECT_TRUE(bar->isSelected());
    EXPECT_TRUE(shown(bar, "<btn>check_on"));
    EXPECT_FALSE(shown(bar, "<btn>check_off"));
    EXPECT_TRUE(bar->sendCommand("<btn>check_on"));
    EXPECT_FALSE(bar->isSelected());
}

TEST_F(FamilyMemberRowTest, TheSortChoiceMarksItsButtonsAndIgnoresTheSelectedType) {
    enterLobby();
    cFamilyMemberSortPopup* sort = cFamilyMemberSortPopup::node();
    // The popup starts with the ranking order as the current one, so sort2, which stands for it,
    // is disabled and the others can be pressed.
    ASSERT_TRUE(sort->initPopup(false, FAMILY_MEMBER_SORT_RANKING_POINT));
    auto enabled = [&](const char* b) { return sort->getControlAsCCZqMenuItemSprite(b)->isEnabled(); };
    EXPECT_TRUE(enabled("<btn>sort1"));
    EXPECT_FALSE(enabled("<btn>sort2"));
    cMyFamilyPopup* mine = cMyFamilyPopup::node();
    // The family popup is put into the scene under its tag before any choice is made, so that the
    // sort popup's choice has a receiver.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(mine, cMyFamilyPopup::kTag, true);
    mine->setMemberSortType(FAMILY_MEMBER_SORT_RANKING_POINT);
    // sendCommand reaches the handler although the button is disabled, so this tests the popup's
    // own handling of a type that is already chosen.
    EXPECT_TRUE(sort->sendCommand("<btn>sort2"));
    EXPECT_EQ(sort->getSortType(), FAMILY_MEMBER_SORT_RANKING_POINT);
    EXPECT_TRUE(sort->sendCommand("<btn>sort3"));
    EXPECT_EQ(sort->getSortType(), FAMILY_MEMBER_SORT_POPULAR_POINT);
    EXPECT_FALSE(enabled("<btn>sort3"));
    EXPECT_TRUE(enabled("<btn>sort2"));
    // The family popup took the order: the sort popup it opens next marks it.
    mine->OnCommand(nullptr, const_cast<char*>("<btn>range"));
    auto* again = dynamic_cast<cFamilyMemberSortPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMemberSortPopup::kTag));
    ASSERT_NE(again, nullptr);
    // This popup is newly built by the family popup, so its marks come from the order stored there
    // and not from the first sort popup.
    EXPECT_FALSE(again->getControlAsCCZqMenuItemSprite("<btn>sort3")->isEnabled());
    EXPECT_TRUE(again->getControlAsCCZqMenuItemSprite("<btn>sort2")->isEnabled());
}


// A row of a searched family's member asks for that member's details from the search list.
TEST_F(FamilyMemberRowTest, ASearchedMembersSlotAsksForItsDetails) {
    enterLobby();
    joinFamily(0);
    // Member 42 is in the search list only, so both the uid and connection 4 in the request must
    // come from there.
    searched(42, 99, true);
    cFamilyMemberListBar* other = row(FAMILY_MEMBER_LIST_MY_FAMILY, 42);
    clearSent();
    EXPECT_TRUE(other->sendCommand("<btn>slot"));
    std::vector<char> ask;
    put(ask, 0, int32_t{4});
    put(ask, 4, int64_t{42});
    EXPECT_EQ(sent(2908), (std::vector<std::vector<char>>{ask}));
}

}  // namespace
}  // namespace familytest
