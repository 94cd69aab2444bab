// The family management popup: its tabs behind their permits, the member tab's lists (members in
// grade order, earliest first; every applicant oldest first), the join answers and their member
// limit, the grade change and expulsion with their rank rules, the permission grid and its
// request, and the rename popup's check before ok.
#include "FamilyFixture.h"
#include "FamilyManageLayouts.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqTextFieldEx.h"
#include "screens/Family/cFamilyChangeNamePopup.h"
#include "screens/Family/cFamilyCurrencyPopups.h"
#include "screens/Family/cFamilyEmblemSetting.h"
#include "screens/Family/cFamilyInfoManageTabUI.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "screens/Family/cFamilyPickerPopups.h"
#include "screens/Family/cFamilyUiChangeEffect.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberGradeChangePopup.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cFamilyPermissionSettingPopup.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/cBadFilter.h"
#include "engine/Event.h"

namespace familytest {
namespace {

// Adds the management layouts and message texts to the family fixture. The tests follow one
// pattern: enterLobby(), joinFamily() with a grade and permit words, rows through the helpers,
// then the popup, whose buttons are pressed with sendCommand() and whose requests are read with
// sent().
class FamilyManageTest : public ManageHelpers<FamilyTest> {
protected:
    void SetUp() override {
        // The base goes first: the steps after it use its temp directory and the string table.
        ManageHelpers::SetUp();
        writeManageLayouts();
        // Texts with ##marks## let a test see which values were filled in. Keys left out here
        // appear as themselves, which is why many tests expect a body such as "v64_1315".
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1327", "##JoinMemberCount##/##JoinMemberMax## waiting"},
                 {"v62_1300", "##NowMember##/##MaxMember##"},
                 {"v64_1041", "Master"}, {"v64_1042", "Vice"}, {"v64_1043", "Special"}, {"v64_1044", "Member"},
                 {"v64_1045", "hand master to ##FamilyChangeMemberName##?"},
                 {"v64_1046", "##FamilyChangeMemberName##: ##FamilyNowMemberGrade## to ##FamilyChangeMemberGrade##?"},
                 {"v62_1424", "expel ##FamilyChangeMemberName##?"},
                 {"v62_1384", "rename to ##FamilyName##?"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }

    // Also called in the middle of a test: those that change an option with setGroups() write the
    // layouts again afterwards, before they open a popup.
    void writeManageLayouts() {
        ManageLayouts manage = manageLayouts(yesNoBoxTracks());
        std::vector<std::string> multis = {multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                                           multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)})};
        multis.insert(multis.end(), manage.multis.begin(), manage.multis.end());
        // The pickers, the help and the panel change effect that the info tab opens.
        std::vector<std::string> times;
        for (const char* c : {"<btn>all", "<btn>morning", "<btn>day", "<btn>night", "<scene>all", "<scene>morning",
                              "<scene>day", "<scene>night", "<btn>ok", "<btn>cancel", "<btn>close"})
            times.push_back(button(c));
        multis.push_back(multi("pop_playtime", times));
        multis.push_back(multi("pop_help", {button("<btn>ok"), button("<btn>close")}));
        // The "end" script track finishes the effect, so a test must run a few frames before the
        // swapped panels are back in place.
        multis.push_back(multi("UiChangeEffect", {layer("<_layer>in", 10), layer("<_layer>out", 30), button("<btn>empty"),
                                                  R"({"name": "end", "kind": "script", "script": {"text": "", "rect": [0, 1, 1, 0], "delay": 200}})"}));
        // The file is written first and the search path cleared second; the Data files written by
        // later tests follow the same order.
        dir.write("spr/Family_main.zqspr", file(multis, manage.scenes));
        ZqFileUtils::ClearSearchPath();
    }

    // The management popup on the given tab, as the family home opens it.
    cFamilyManageTabPopup* openManage(int tab) {
        cFamilyManageTabPopup* popup = cFamilyManageTabPopup::node();
        // EXPECT rather than ASSERT, since gtest's fatal assertions work only in functions that
        // return void. A null popup is therefore returned by hand, and callers assert on the
        // result.
        EXPECT_TRUE(popup && popup->initFamilyManageTabPopup(tab));
        if (!popup) return nullptr;
        EXPECT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cFamilyManageTabPopup::kTag, true), -1);
        return popup;
    }
    // Looks the popup up by its tag instead of keeping a pointer, so it gives null once the popup
    // is closed.
    cFamilyMemberManageTabUI* memberTab() {
        auto* popup = dynamic_cast<cFamilyManageTabPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag));
        return popup ? popup->getFamilyMemberManageTabUI() : nullptr;
    }
    // The shown notice's body, or "<none>".
    static std::string notice() { return bodyOf(box(cFamilyMessageBox::kNoticeTag)); }
    // Every permit for the three lower grades.
    static std::vector<int32_t> allPermits() { return {-2, 0xFE, 0xFE, 0xFE}; }
};

TEST_F(FamilyManageTest, MembersListInGradeOrderEarliestFirstAndEveryApplicantOldestFirst) {
    enterLobby();
    // With -1 the player is not yet a row of the list; he is added below with a join time of his
    // own, so that he takes part in the sorting.
    joinFamily(-1, allPermits());
    addMember(11, 3, 400);  // t4
    addMember(12, 0, 100);  // t1
    addMember(13, 1, 200);  // t2
    addMember(kMe, 3, 300); // t3, the player
    addApplicant(21, 50);
    addApplicant(22, 50);  // the same second as 21
    // The lowest uid with the latest time: a sort by uid would put 20 first, the sort by time puts
    // it last.
    addApplicant(20, 70);
    addApplicant(kMe, 10);  // the player never answers his own request
    // Feeds the "4/30" below through the text "##NowMember##/##MaxMember##".
    setCounts(4, 30);
    ASSERT_NE(openManage(FAMILY_MANAGE_TAB_MEMBER), nullptr);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    // Grade decides first: 12 (grade 0), then 13 (grade 1). The player and 11 share grade 3, so
    // the earlier join time, 300 against 400, puts the player ahead.
    EXPECT_EQ(uids(tab->getMemberList()), (std::vector<int64_t>{12, 13, kMe, 11}));
    // 21 and 22 have the same second and must both survive, in the order they were added. The
    // player's own request is the oldest of all and would lead the list if it were not left out.
    EXPECT_EQ(uids(tab->getJoinWaitList()), (std::vector<int64_t>{21, 22, 20}));
    EXPECT_EQ(textIn(tab, "<text>num02"), "4/30");
    EXPECT_FALSE(shown(tab, "<text>none_wait_user"));
    // Applicants are listed but none is selected, so there is nobody to accept yet.
    EXPECT_FALSE(enabled(tab, "<btn>join_accept"));
    EXPECT_FALSE(shown(tab, "<btn>btn_sorting01"));
}

TEST_F(FamilyManageTest, AMemberRowShowsItsMemberOnceTheListScrollsToIt) {
    enterLobby();
    joinFamily(-1, allPermits());
    std::vector<std::string> nicks;
    for (int i = 0; i < 40; ++i) nicks.push_back("m" + std::to_string(i));
    // Equal grades and rising join times make the sorted position equal to i, so row 35 must be
    // "m35" with uid 135.
    for (int i = 0; i < 40; ++i) addMember(100 + i, 3, 1000 + i, nicks[static_cast<size_t>(i)].c_str());
    setCounts(40, 50);
    ASSERT_NE(openManage(FAMILY_MANAGE_TAB_MEMBER), nullptr);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    CCZqScrollLayer* list = tab->getMemberList();
    ASSERT_EQ(list->getItemCount(), 40);
    // Fetches the row anew at each call and gives null when the item is not a member row.
    auto row = [&](int i) { return dynamic_cast<cFamilyMemberListBar*>(list->getItemByIndex(i)); };
    ASSERT_NE(row(35), nullptr);
    EXPECT_EQ(textIn(row(0), "<text>MyID"), "m0");
    // A row of the last line (the layout's list holds five a line) keeps its place below the
    // view and is drawn once the list reaches it.
    EXPECT_EQ(textIn(row(35), "<text>MyID"), "<none>");
    // A row not drawn yet already has its full size, so the list's length and the places of the
    // rows do not shift when it is filled.
    EXPECT_EQ(row(35)->getContentSize(), row(0)->getContentSize());
    // Brings the last line into view. Rows 35 to 39 form the eighth line at five a line.
    list->setScrollPos(1);
    EXPECT_EQ(textIn(row(35), "<text>MyID"), "m35");
    EXPECT_EQ(uids(list).back(), 139);
}

TEST_F(FamilyManageTest, AcceptingPastTheMemberLimitIsRefusedAndOneAcceptedApplicantIsSent) {
    enterLobby();
    joinFamily(1, allPermits());
    addApplicant(21, 50);
    addApplicant(22, 60);
    // One place left. Two chosen applicants would make 31 of 30, so the whole answer is refused;
    // one makes exactly 30 and passes.
    setCounts(29, 30);
    ASSERT_NE(openManage(FAMILY_MANAGE_TAB_MEMBER), nullptr);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    clearSent();
    // Both rows chosen through their own checks.
    for (int64_t uid : {21, 22}) {
        cFamilyMemberListBar* row = cFamilyMemberListBar::GetMemberListBarAtScrollLayer(tab->getJoinWaitList(), uid);
        ASSERT_NE(row, nullptr);
        // A check is a pair of buttons named after the state they show: pressing check_off selects
        // the row, pressing check_on clears it again.
        EXPECT_TRUE(row->sendCommand("<btn>check_off"));
        EXPECT_TRUE(row->isSelected());
    }
    EXPECT_TRUE(enabled(tab, "<btn>join_accept"));
    EXPECT_TRUE(tab->sendCommand("<btn>join_accept"));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v64_1382");
    // The refusal comes before the question, so no confirm box opens and nothing is sent.
    EXPECT_EQ(box(cFamilyMemberManageTabUI::kTagAcceptConfirm), nullptr);
    EXPECT_TRUE(sent(6138).empty());
    // The refusal is closed and given three frames to go before the next attempt.
    box(cFamilyManager::kTagGeneral)->sendCommand("<btn>ok");
    frames(3, 0.1f);
    cFamilyMemberListBar::GetMemberListBarAtScrollLayer(tab->getJoinWaitList(), 22)->sendCommand("<btn>check_on");
    EXPECT_TRUE(tab->sendCommand("<btn>join_accept"));
    cFamilyMessageBox* ask = box(cFamilyMemberManageTabUI::kTagAcceptConfirm);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(bodyOf(ask), "v62_1413");
    EXPECT_TRUE(ask->sendCommand("<btn>ok"));
    const auto bodies = sent(6138);
    ASSERT_EQ(bodies.size(), 1u);
    // The packed body, 19 bytes: the family id in 8 bytes, a 16-bit 1 at offset 8, the applicant's
    // uid at 10 and one byte at 18. A padded struct would place the uid elsewhere and fail the
    // comparison.
    std::vector<char> expected;
    put<int64_t>(expected, 0, 70);
    put<uint16_t>(expected, 8, 1);
    put<int64_t>(expected, 10, 21);
    put<uint8_t>(expected, 18, 6);
    EXPECT_EQ(bodies[0], expected);
}

TEST_F(FamilyManageTest, RejectingWithNothingSelectedSendsNothingAndAnsweredRowsMoveOnce) {
    enterLobby();
    joinFamily(0);
    addApplicant(21, 50);
    ASSERT_NE(openManage(FAMILY_MANAGE_TAB_MEMBER), nullptr);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    clearSent();
    // The question opens even with no row selected; the empty selection takes effect at ok, where
    // no request goes out.
    EXPECT_TRUE(tab->sendCommand("<btn>join_reject"));
    ASSERT_NE(box(cFamilyMemberManageTabUI::kTagRejectConfirm), nullptr);
    box(cFamilyMemberManageTabUI::kTagRejectConfirm)->sendCommand("<btn>ok");
    EXPECT_TRUE(sent(6138).empty());
    // The answer: 21 became a member; a repeated answer adds no second row.
    addMember(21, 3, 900);
    for (int i = 0; i < 2; ++i) tab->updateJoinOrRejectMember(stSC_FAM_JOIN_ANS{21, FM_STATUS_MEMBER});
    // The answered row goes ahead of those already shown: 21 with grade 3 stands before the player
    // with grade 0, so the grade order of the first fill is not applied here.
    EXPECT_EQ(uids(tab->getMemberList()), (std::vector<int64_t>{21, kMe}));
    EXPECT_TRUE(uids(tab->getJoinWaitList()).empty());
    EXPECT_TRUE(shown(tab, "<text>none_wait_user"));
    // Takes away the row of 21 and leaves the other rows as they are.
    tab->updateKickMember(21);
    EXPECT_EQ(uids(tab->getMemberList()), (std::vector<int64_t>{kMe}));
}

TEST_F(FamilyManageTest, TabsAndJoinButtonsNeedTheirPermits) {
    enterLobby();
    // Grade 3 with four empty words: neither the other tab nor the join buttons are permitted. The
    // popup itself still opens on the member tab.
    joinFamily(3, {0, 0, 0, 0});
    addApplicant(21, 50);
    cFamilyManageTabPopup* popup = openManage(FAMILY_MANAGE_TAB_MEMBER);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getTabLayer(FAMILY_MANAGE_TAB_MEMBER)->sendCommand("<btn>tab1"));
    EXPECT_EQ(notice(), "v64_1315");
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    // The next check expects the same text, so this notice has to go first; otherwise it would
    // satisfy that check by itself.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMessageBox::kNoticeTag);
    EXPECT_TRUE(tab->sendCommand("<btn>all_check_off"));
    EXPECT_EQ(notice(), "v64_1315");
    EXPECT_FALSE(cFamilyMemberListBar::GetMemberListBarAtScrollLayer(tab->getJoinWaitList(), 21)->isSelected());
    // Hiding a tab button is separate from its permit: the button disappears from the layer of the
    // member tab.
    popup->visibleTabBtn(FAMILY_MANAGE_TAB_MEMBER, false);
    EXPECT_FALSE(shown(popup->getTabLayer(FAMILY_MANAGE_TAB_MEMBER), "<btn>tab1"));
}

TEST_F(FamilyManageTest, GradeChangesAndExpulsionNeedThePermitAndAHigherGrade) {
    enterLobby();
    struct Case {
        uint8_t myGrade;
        std::vector<int32_t> permits;
        uint8_t theirGrade;
        const char* kickNotice;
    };
    const int32_t kickOnly = 1 << FM_PERMIT_KICK;
    // A smaller number is a higher grade. Case 1 has the permit but meets an equal, 1 against 1.
    // Case 2 lacks the permit and is also an equal; the permit's notice wins, so that rule is
    // checked first. Case 3, 1 against 2 with the permit, passes.
    for (const Case& c : std::vector<Case>{{1, {0, kickOnly, 0, 0}, 1, "v64_1399"},
                                           {3, {0, 0, 0, 0}, 3, "v64_1053"},
                                           {1, {0, kickOnly, 0, 0}, 2, "<none>"}}) {
        joinFamily(c.myGrade, c.permits);
        addMember(41, c.theirGrade, 100, "Mina");
        cFamilyMemberGradeChangePopup* popup = cFamilyMemberGradeChangePopup::show(41);
        ASSERT_NE(popup, nullptr);
        // Clears a notice left by the case before, so that notice() reads the one raised by this
        // kick.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMessageBox::kNoticeTag);
        EXPECT_TRUE(popup->sendCommand("<btn>member_kick"));
        // The casts print the grades as numbers; a uint8_t would go to the stream as a character.
        EXPECT_EQ(notice(), c.kickNotice) << int(c.myGrade) << " " << int(c.theirGrade);
        // Notice and question exclude each other: the confirm box must be there exactly when no
        // notice is expected.
        EXPECT_EQ(box(cFamilyMemberGradeChangePopup::kTagKickConfirm) != nullptr, std::string(c.kickNotice) == "<none>");
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMemberGradeChangePopup::kTagKickConfirm);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag);
        // The next case adds 41 again with another grade, so the old entry has to go first.
        family->removeMember(41);
    }
}

TEST_F(FamilyManageTest, TheMasterHandsOverHisGradeAndExpelsWithTheirRequests) {
    enterLobby();
    joinFamily(0);
    addMember(41, 2, 100, "Mina");
    // The member row's grade button opens the popup; the own row only tells.
    ASSERT_NE(openManage(FAMILY_MANAGE_TAB_MEMBER), nullptr);
    CCZqScrollLayer* members = memberTab()->getMemberList();
    // Pressed on the player's own row: a notice appears, and the lookup below makes sure that no
    // grade popup opened behind it.
    EXPECT_TRUE(cFamilyMemberListBar::GetMemberListBarAtScrollLayer(members, kMe)->sendCommand("<btn>change_grade"));
    EXPECT_EQ(notice(), "v64_1324");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag), nullptr);
    EXPECT_TRUE(cFamilyMemberListBar::GetMemberListBarAtScrollLayer(members, 41)->sendCommand("<btn>change_grade"));
    auto* popup = dynamic_cast<cFamilyMemberGradeChangePopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup, "<text>member_name"), "v64_1051");
    // The popup opens with the member's present grade, 2, checked. As long as that choice stands,
    // ok has nothing to send and is disabled.
    EXPECT_TRUE(shown(popup, "<btn>check_on_02"));
    EXPECT_FALSE(enabled(popup, "<btn>ok"));
    EXPECT_TRUE(popup->sendCommand("<btn>check_off_00"));
    EXPECT_TRUE(shown(popup, "<btn>check_on_00"));
    // The checks exclude each other: choosing grade 0 clears grade 2.
    EXPECT_FALSE(shown(popup, "<btn>check_on_02"));
    EXPECT_TRUE(enabled(popup, "<btn>ok"));
    clearSent();
    EXPECT_TRUE(popup->sendCommand("<btn>ok"));
    cFamilyMessageBox* ask = box(cFamilyMemberGradeChangePopup::kTagGradeConfirm);
    ASSERT_NE(ask, nullptr);
    // Giving grade 0 away has its own question, v64_1045, without the two grade names that other
    // changes use.
    EXPECT_EQ(bodyOf(ask), "hand master to Mina?");
    EXPECT_TRUE(ask->sendCommand("<btn>ok"));
    const auto grades = sent(6145);
    ASSERT_EQ(grades.size(), 1u);
    // The packed body, 20 bytes: family id at 0, the member's uid at 8 and the new grade as 32
    // bits at 16.
    std::vector<char> expected;
    put<int64_t>(expected, 0, 70);
    put<int64_t>(expected, 8, 41);
    put<int32_t>(expected, 16, 0);
    EXPECT_EQ(grades[0], expected);
    EXPECT_EQ(notice(), "v64_1381");
    // Half a second for the first popup to leave before the same tag is used again.
    frames(5, 0.1f);
    // Another grade names both grades; then the expulsion.
    popup = cFamilyMemberGradeChangePopup::show(41);
    ASSERT_NE(popup, nullptr);
    popup->sendCommand("<btn>check_off_01");
    popup->sendCommand("<btn>ok");
    // The old grade still reads as Special, because the request was only sent and no answer has
    // changed member 41. Choosing check_off_01 names Vice as the new one.
    EXPECT_EQ(bodyOf(box(cFamilyMemberGradeChangePopup::kTagGradeConfirm)), "Mina: Special to Vice?");
    // Declining sends nothing; the last line of the test counts the grade requests again and still
    // finds one.
    box(cFamilyMemberGradeChangePopup::kTagGradeConfirm)->sendCommand("<btn>no");
    EXPECT_TRUE(popup->sendCommand("<btn>member_kick"));
    ASSERT_NE(box(cFamilyMemberGradeChangePopup::kTagKickConfirm), nullptr);
    EXPECT_EQ(bodyOf(box(cFamilyMemberGradeChangePopup::kTagKickConfirm)), "expel Mina?");
    box(cFamilyMemberGradeChangePopup::kTagKickConfirm)->sendCommand("<btn>ok");
    const auto kicks = sent(6139);
    ASSERT_EQ(kicks.size(), 1u);
    // The uid comes first in this body, where the grade request carries the family id.
    EXPECT_EQ(read<int64_t>(kicks[0], 0), 41);
    EXPECT_EQ(sent(6145).size(), 1u);
}

TEST_F(FamilyManageTest, PermitIconsFillTheSlotsOfEachGradeInBitOrder) {
    enterLobby();
    // Grade 1 has permits 2 and 5, grade 2 none, grade 3 all seven. The icons are packed to the
    // left: two permits fill slots 1 and 2 whatever their bit numbers.
    joinFamily(0, {-2, (1 << 2) | (1 << 5), 0, 0xFE});
    addMember(41, 3, 100);
    cFamilyMemberGradeChangePopup* popup = cFamilyMemberGradeChangePopup::show(41);
    ASSERT_NE(popup, nullptr);
    // Tells an empty slot ("") from a filled one ("icon"), with "?" for a child of another type.
    // It does not say which icon is drawn.
    auto iconIn = [&](int grade, int slot) -> std::string {
        engine::Node* holder = popup->getControl(gridName("<layer>icon_permit_%02d-%02d", grade, slot).c_str());
        if (!holder || holder->getChildrenCount() == 0) return "";
        auto* sprite = dynamic_cast<CCZqSprite*>(holder->getChildren().front());
        return sprite ? "icon" : "?";
    };
    EXPECT_EQ(iconIn(1, 1), "icon");
    EXPECT_EQ(iconIn(1, 2), "icon");
    EXPECT_EQ(iconIn(1, 3), "");
    EXPECT_EQ(iconIn(2, 1), "icon");  // the no-permit icon
    EXPECT_EQ(iconIn(2, 2), "");
    EXPECT_EQ(iconIn(3, 7), "icon");
    // A family answer with other words redraws the icons.
    stFAMILY_INFO info = family->getFamilyInfo();
    // Grade 3 drops from seven permits to none. Slot 1 would still hold the no-permit icon, as it
    // does for grade 2, so slot 2 is the one that shows the change.
    info.Permit[3] = 0;
    family->setFamilyInfo(info);
    // The popup is told to redraw after the manager has the new record, in that order, since it
    // takes its words from there.
    popup->updatePermitArray();
    EXPECT_EQ(iconIn(3, 2), "");
}

TEST_F(FamilyManageTest, ThePermissionGridTagsItsChecksAndSendsTheFourWords) {
    enterLobby();
    joinFamily(0, {-2, 0, 1 << 5, 0});
    addMember(41, 3, 100);
    cFamilyPermissionSettingPopup* grid = cFamilyPermissionSettingPopup::show();
    ASSERT_NE(grid, nullptr);
    // The tag packs both numbers as grade * 10000 + permit: grade 2 and permit 5 give 20005.
    EXPECT_EQ(grid->getControl("<btn>check_on_02-05")->getTag(), 20005);
    EXPECT_TRUE(shown(grid, "<btn>check_on_02-05"));
    EXPECT_FALSE(shown(grid, "<btn>check_off_02-05"));
    EXPECT_TRUE(shown(grid, "<btn>check_off_01-03"));
    // Opened on the family's own words, the grid has no difference to send, so ok stays disabled
    // until a check changes.
    EXPECT_FALSE(enabled(grid, "<btn>ok"));
    EXPECT_TRUE(grid->sendCommand("<btn>check_off_01-03"));
    EXPECT_TRUE(shown(grid, "<btn>check_on_01-03"));
    // Pressing check_on clears a permit. The grid now differs from the family's words in two
    // places: grade 1 gains permit 3 and grade 2 loses permit 5.
    EXPECT_TRUE(grid->sendCommand("<btn>check_on_02-05"));
    EXPECT_TRUE(enabled(grid, "<btn>ok"));
    clearSent();
    EXPECT_TRUE(grid->sendCommand("<btn>ok"));
    auto bodies = sent(6144);
    ASSERT_EQ(bodies.size(), 1u);
    // Four 32-bit words, one for each grade from 0 to 3, with nothing before them.
    ASSERT_EQ(bodies[0].size(), 16u);
    EXPECT_EQ(read<int32_t>(bodies[0], 0), -2);
    // The master's word goes out as the family had it; only the words of the lower grades were
    // edited.
    EXPECT_EQ(read<int32_t>(bodies[0], 4), 1 << 3);
    EXPECT_EQ(read<int32_t>(bodies[0], 8), 0);
    EXPECT_EQ(notice(), "v62_1296");
    // Disabled as soon as the request is sent, before an answer arrives, so the same words cannot
    // go out twice.
    EXPECT_FALSE(enabled(grid, "<btn>ok"));
    // Cancel returns to the family's words.
    grid->sendCommand("<btn>cancel");
    EXPECT_TRUE(shown(grid, "<btn>check_on_02-05"));
    // The back key closes the grid (once the notice over it is gone).
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMessageBox::kNoticeTag);
    engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    // Called directly instead of through the dispatcher; the stopped event shows that the popup
    // kept the key for itself.
    grid->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &key);
    EXPECT_TRUE(key.isStopped());
    EXPECT_TRUE(grid->getIsClosingPopup());
}

TEST_F(FamilyManageTest, TheDefaultButtonSendsTheTablesFourWordsWithTheMastersOwn) {
    enterLobby();
    joinFamily(0, {-2, 0, 0, 0});
    // Rights 1 and 7 for rank 1, right 2 for rank 3: byte i is right i / 4 of rank i mod 4.
    std::string permits(28, '\0');
    // The row counts rights from 0 while the bits count from 1: row 0 is right 1 (byte 1), row 6
    // is right 7 (byte 25), row 1 is right 2 (byte 7).
    permits[0 * 4 + 1] = 1;
    permits[6 * 4 + 1] = 1;
    permits[1 * 4 + 3] = 1;
    dir.write("Data/FamilyPermit.dat", permits);
    ZqFileUtils::ClearSearchPath();
    // The table must be loaded before default is pressed, which takes the checks from it and not
    // from the family's words.
    ASSERT_TRUE(items.LoadFamilyPermit("Data/FamilyPermit.dat"));
    cFamilyPermissionSettingPopup* grid = cFamilyPermissionSettingPopup::show();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->sendCommand("<btn>default"));
    EXPECT_TRUE(shown(grid, "<btn>check_on_01-07"));
    clearSent();
    grid->sendCommand("<btn>ok");
    auto bodies = sent(6144);
    ASSERT_EQ(bodies.size(), 1u);
    // The table gives rank 0 no rights, yet its word goes out with the lower 31 bits set, and not
    // as the -2 that the family holds.
    EXPECT_EQ(read<int32_t>(bodies[0], 0), 2147483647);
    // Bits 1 and 7, 2 + 128 = 130. Rank 2 has no right in the table and sends 0; rank 3 sends bit
    // 2, which is 4.
    EXPECT_EQ(read<int32_t>(bodies[0], 4), (1 << 1) | (1 << 7));
    EXPECT_EQ(read<int32_t>(bodies[0], 8), 0);
    EXPECT_EQ(read<int32_t>(bodies[0], 12), 1 << 2);
}

TEST_F(FamilyManageTest, TheKickTooltipGivesThePenaltyInHoursAtLeastOne) {
    enterLobby();
    cStringTable::sharedClass()->setText("v64_1036", "wait ##LeaveUnderDay## h");
    joinFamily(0);
    // The option is in minutes: 180 / 60 gives 3 hours, while 30 / 60 would round down to 0 and is
    // raised to 1.
    for (const auto& c : std::vector<std::pair<int64_t, std::string>>{{180, "wait 3 h"}, {30, "wait 1 h"}}) {
        setGroups({{1, OPT_FAMILY_KickPenaltyTime, c.first}});
        writeManageLayouts();
        cFamilyPermissionSettingPopup* grid = cFamilyPermissionSettingPopup::show();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->sendCommand("<btn>question_mark_03"));
        engine::Node* bubble = grid->getControl("<_layer>bubble_pop_03");
        // The tooltip hangs under the holder layer with its own tag, so it is looked for there and
        // not in the popup manager.
        auto* tip = dynamic_cast<CCZqUILayer*>(bubble->getChildByTag(cFamilyPermissionSettingPopup::kTooltipTag));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(textIn(tip, "<_text>entitle_txt_01"), c.second);
        // Closed so that the next pass builds a new grid after the option has changed.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyPermissionSettingPopup::kTag);
    }
}

TEST_F(FamilyManageTest, TheRenameNeedsAFreshCheckAfterEveryChange) {
    enterLobby();
    CCZqUILayer::s_defaultFontName = kTestFont;  // the text field's own label
    joinFamily(0);
    cFamilyChangeNamePopup* rename = cFamilyChangeNamePopup::show();
    ASSERT_NE(rename, nullptr);
    auto* field = rename->getControlAsCCZqTextFieldEx("<input>name");
    ASSERT_NE(field, nullptr);
    field->setString("Bears");
    clearSent();
    EXPECT_TRUE(rename->sendCommand("<btn>overlap_check"));
    // The check sends the name from the start of the body; the string built from data() ends at
    // the first zero byte.
    const auto checks = sent(6132);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(std::string(checks[0].data()), "Bears");
    // Sending the check is not enough. ok waits for the answer, which setUniqueName(true) plays
    // here.
    EXPECT_FALSE(enabled(rename, "<btn>ok"));
    rename->setUniqueName(true);
    EXPECT_TRUE(enabled(rename, "<btn>ok"));
    // One more letter makes the confirmed name a different one, so the check is lost and has to be
    // made again.
    field->setString("Bearsx");
    EXPECT_FALSE(enabled(rename, "<btn>ok"));
    rename->setUniqueName(true);
    EXPECT_TRUE(rename->sendCommand("<btn>ok"));  // the option price is 0: a yes/no box
    cFamilyMessageBox* ask = box(cFamilyChangeNamePopup::kTagConfirm);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(bodyOf(ask), "rename to Bearsx?");
    EXPECT_TRUE(ask->sendCommand("<btn>ok"));
    const auto names = sent(6141);
    ASSERT_EQ(names.size(), 1u);
    // A fixed 33 bytes however short the name is.
    ASSERT_EQ(names[0].size(), 33u);
    EXPECT_EQ(std::string(names[0].data()), "Bearsx");
}

// Reuses the management fixture for the info tab. Each test starts from received(), opens the tab
// on it with openInfo() and looks at what differs afterwards, since the tab compares its edited
// values with the record it received.
class FamilyInfoManageTest : public FamilyManageTest {
protected:
    // The own family 70 as received: the player is its master and only member.
    stFAMILY_INFO received() {
        stFAMILY_INFO info{};
        info.FamID = 70;
        std::snprintf(info.FamName, sizeof info.FamName, "%s", "Bears");
        info.EmblemInfo = stEMBLEM_INFO{{1, 2, 3, 4}};
        info.PlayTime = 5;
        info.cPlayAreaCD = 2;
        info.cJoinType = 0;
        info.MemberCount = 1;
        info.MaxMemberCount = 30;
        for (int i = 0; i < 4; ++i) info.Permit[i] = 0xFE;
        info.FamMasterUID = kMe;
        std::snprintf(info.FamNotice, sizeof info.FamNotice, "%s", "hello");
        std::snprintf(info.Introduce, sizeof info.Introduce, "%s", "we roll");
        info.Family_RP = 1234;
        return info;
    }
    // joinFamily() goes first and setFamilyInfo() then replaces the family's record with the given
    // one. The popup opens last, so the tab is built from that record.
    cFamilyInfoManageTabUI* openInfo(const stFAMILY_INFO& info) {
        joinFamily(0);
        family->setFamilyInfo(info);
        cFamilyManageTabPopup* popup = openManage(FAMILY_MANAGE_TAB_INFO);
        return popup ? popup->getFamilyInfoManageTabUI() : nullptr;
    }
};

TEST_F(FamilyInfoManageTest, TheDissolvePenaltyReadsInDaysOrInHoursOfAtLeastOne) {
    enterLobby();
    cStringTable::sharedClass()->setText("v62_1319", "##LeaveDayCount## days");
    cStringTable::sharedClass()->setText("v65_1002", "##LeaveUnderDay## hours");
    // Minutes again. 2880 / 1440 is 2 full days. 1439 is one minute short of a day and turns to
    // hours: 1439 / 60 gives 23, the rest dropped. 30 gives 0 hours and is raised to 1.
    for (const auto& c : std::vector<std::pair<int64_t, std::string>>{{2880, "2 days"}, {1439, "23 hours"}, {30, "1 hours"}}) {
        setGroups({{1, OPT_FAMILY_LeavePenaltyTime, c.first}});
        writeManageLayouts();
        cFamilyInfoManageTabUI* tab = openInfo(received());
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->sendCommand("<btn>close_family"));
        EXPECT_EQ(bodyOf(box(cFamilyInfoManageTabUI::kTagDestroyCheck)), c.second) << c.first;
        // Both popups are closed, so the next pass opens new ones after its own option is set.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyInfoManageTabUI::kTagDestroyCheck);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManageTabPopup::kTag);
    }
}

TEST_F(FamilyInfoManageTest, OnlyASoleMasterDissolvesAndOnlyAfterTwoQuestions) {
    enterLobby();
    stFAMILY_INFO others = received();
    // With a second member the master gets a refusal instead of the question. It uses the same box
    // tag, so the text tells the two apart, and the box must be removed before the next try.
    others.MemberCount = 2;
    cFamilyInfoManageTabUI* tab = openInfo(others);
    ASSERT_NE(tab, nullptr);
    clearSent();
    tab->sendCommand("<btn>close_family");
    EXPECT_EQ(bodyOf(box(cFamilyInfoManageTabUI::kTagDestroyCheck)), "v64_1101");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyInfoManageTabUI::kTagDestroyCheck);
    // The open tab takes the new record with its single member; it need not be opened again.
    tab->updateFamilyInfo(received());
    tab->sendCommand("<btn>close_family");
    ASSERT_NE(box(cFamilyInfoManageTabUI::kTagDestroyCheck), nullptr);
    box(cFamilyInfoManageTabUI::kTagDestroyCheck)->sendCommand("<btn>ok");
    cFamilyMessageBox* again = box(cFamilyInfoManageTabUI::kTagDestroyFamily);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bodyOf(again), "v62_1344");
    // The first ok leads only to the second question. The request goes out with the ok of that
    // one.
    EXPECT_TRUE(sent(6143).empty());
    again->sendCommand("<btn>ok");
    EXPECT_EQ(sent(6143).size(), 1u);
}

TEST_F(FamilyInfoManageTest, ApplyingOnlyTheJoinTypeSendsTheReceivedRecordButItsByte) {
    enterLobby();
    // Kept unchanged as the reference for the request's bytes and, further down, for the answer.
    const stFAMILY_INFO before = received();
    cFamilyInfoManageTabUI* tab = openInfo(before);
    ASSERT_NE(tab, nullptr);
    CCZqUILayer* option = tab->getOptionUI();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(shown(option, "<scene>check1"));
    // Join type 0 is the first option: its mark shows and its button is disabled, since choosing
    // it again would change nothing.
    EXPECT_FALSE(enabled(option, "<btn>check1"));
    EXPECT_FALSE(enabled(tab, "<btn>family_make"));
    EXPECT_EQ(textIn(tab->getInfoUI(), "<text>name"), "Bears");
    EXPECT_TRUE(option->sendCommand("<btn>check2"));
    EXPECT_TRUE(shown(option, "<scene>check2"));
    EXPECT_TRUE(enabled(tab, "<btn>family_make"));
    // An emblem picked but not confirmed has its own request: the info request keeps the old one.
    tab->onCallbackChangeEmblem(stEMBLEM_INFO{{9, 9, 9, 9}});
    clearSent();
    EXPECT_TRUE(tab->sendCommand("<btn>family_make"));
    const auto bodies = sent(6140);
    ASSERT_EQ(bodies.size(), 1u);
    // The body is the record itself, byte for byte, so a change to the layout of stFAMILY_INFO
    // changes the request too.
    ASSERT_EQ(bodies[0].size(), sizeof(stFAMILY_INFO));
    std::vector<char> expected(reinterpret_cast<const char*>(&before), reinterpret_cast<const char*>(&before) + sizeof before);
    // Every other byte must equal the received record. If the emblem picked above had slipped in,
    // the comparison would fail as well.
    expected[74] = 1;  // cJoinType
    EXPECT_EQ(bodies[0], expected);
    EXPECT_EQ(notice(), "v62_1418");
    // The answer's record becomes the received copy.
    stFAMILY_INFO after = before;
    // The answer matches what was edited, so no difference is left and the apply button is
    // disabled again.
    after.cJoinType = 1;
    tab->updateFamilyInfo(after);
    EXPECT_FALSE(enabled(tab, "<btn>family_make"));
}

TEST_F(FamilyInfoManageTest, TheNoticeIsMaskedByTheWordFilterAndCutTo180Bytes) {
    enterLobby();
    CCZqUILayer::s_defaultFontName = kTestFont;  // the text fields' own labels
    std::string words;
    // An entry in this file is a 32-bit length followed by that many bytes, here 3 and "BAD".
    // Loaded with LETTERCASE_UPPER, it also catches the small letters typed below.
    const int32_t length = 3;
    words.append(reinterpret_cast<const char*>(&length), 4);
    words += "BAD";
    dir.write("Data/Badfilter.dat", words);
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(g->getBadFilter()->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    cFamilyInfoManageTabUI* tab = openInfo(received());
    ASSERT_NE(tab, nullptr);
    // This local hides the fixture's notice() for the rest of the test.
    auto* notice = dynamic_cast<CCZqTextFieldEx*>(tab->getInfoUI()->getControl("<input>arlam"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "hello");
    notice->setString("so bad");
    // The changed notice alone is enough to enable the apply button, before the introduction is
    // touched.
    EXPECT_TRUE(enabled(tab, "<btn>family_make"));
    auto* intro = dynamic_cast<CCZqTextFieldEx*>(tab->getInfoUI()->getControl("<input>introduce"));
    ASSERT_NE(intro, nullptr);
    // Sixty four-byte characters (the field's limit) are 240 bytes: 45 whole ones are kept.
    std::string faces;
    for (int i = 0; i < 60; ++i) faces += "\xF0\x9F\x98\x80";
    intro->setString(faces);
    // The field still shows the typed word; the request carries the masked text.
    EXPECT_EQ(notice->getString(), "so bad");
    clearSent();
    EXPECT_TRUE(tab->sendCommand("<btn>family_make"));
    const auto bodies = sent(6140);
    ASSERT_EQ(bodies.size(), 1u);
    // Read by its offset in the record and up to the first zero byte. Three letters become three
    // asterisks, so the length does not change.
    EXPECT_EQ(std::string(bodies[0].data() + offsetof(stFAMILY_INFO, FamNotice)), "so ***");
    // 180 / 4 = 45, so the cut falls between two characters here and none is split.
    EXPECT_EQ(std::string(bodies[0].data() + offsetof(stFAMILY_INFO, Introduce)), faces.substr(0, 180));
}

TEST_F(FamilyInfoManageTest, AFirstEmblemNeedsNoFeeAndALaterOneGoesThroughThePayPopup) {
    enterLobby();
    setGroups({{1, OPT_FAMILY_ReEmblemCurrencyType, CURRENCY_MONEY}, {1, OPT_FAMILY_ReEmblemCurrencyValue, 700}});
    writeManageLayouts();
    // No money at all, so the pass with a fee of 700 must end at the popup for missing currency.
    me()->tUserMoney = 0;
    // Differs from the received emblem {1, 2, 3, 4} in the first part; an equal one would return
    // to the panel without a question.
    const stEMBLEM_INFO picked{{9, 2, 3, 4}};
    // EmblemUpdateTime selects the path: 0 means the emblem was never changed and costs nothing,
    // any of the later times asks for the fee.
    for (const int64_t updated : {0LL, 1600000000LL}) {
        stFAMILY_INFO info = received();
        info.EmblemUpdateTime = updated;
        cFamilyInfoManageTabUI* tab = openInfo(info);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->sendCommand("<btn>emblem_edit"));
        frames(3, 0.1f);  // the editor rides in the change effect until it ends
        EXPECT_EQ(tab->getState(), cFamilyInfoManageTabUI::STATE_EMBLEM);
        EXPECT_TRUE(shown(tab, "<btn>back"));
        cFamilyEmblemSetting* editor = tab->getEmblemUI();
        ASSERT_NE(editor, nullptr);
        tab->onCallbackChangeEmblem(picked);  // a part picked in the editor
        // The tab and the editor hold the picked emblem separately, so the test gives it to both.
        editor->updateEmblem(picked, false);
        clearSent();
        EXPECT_TRUE(editor->sendCommand("<btn>ok"));
        if (updated == 0) {
            cFamilyMessageBox* ask = box(cFamilyInfoManageTabUI::kTagEmblemConfirm);
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(bodyOf(ask), "v62_1260");
            EXPECT_TRUE(ask->sendCommand("<btn>ok"));
            const auto bodies = sent(6142);
            ASSERT_EQ(bodies.size(), 1u);
            // Four 16-bit parts with the low byte first: 9, 2, 3, 4 become 9 0 2 0 3 0 4 0.
            EXPECT_EQ(bodies[0], (std::vector<char>{9, 0, 2, 0, 3, 0, 4, 0}));
            // The tab goes back to the info panel on sending, without waiting for the answer.
            EXPECT_EQ(tab->getState(), cFamilyInfoManageTabUI::STATE_INFO);
        } else {
            auto* pay = dynamic_cast<cFamilyUseCurrencyPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyUseCurrencyPopup::kTag));
            ASSERT_NE(pay, nullptr);
            CCZqSprite* icon = pay->getControlAsCCZqSprite("<_scene>icon_currency");
            ASSERT_NE(icon, nullptr);
            // The layout of the icon is an empty multi, so its name is what shows that the money
            // type was chosen over cash.
            EXPECT_STREQ(icon->getMultiSceneName(icon->aniGetDrawingNo()), "icon_Money");
            EXPECT_EQ(textIn(pay, "<_text>price"), "700");
            EXPECT_TRUE(pay->sendCommand("<btn>ok"));  // the player holds nothing
            EXPECT_TRUE(sent(6142).empty());
            EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyNeedCurrencyPopup::kTag), nullptr);
            // Without a payment the editor stays open and the picked emblem is not lost.
            EXPECT_EQ(tab->getState(), cFamilyInfoManageTabUI::STATE_EMBLEM);
        }
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyNeedCurrencyPopup::kTag);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManageTabPopup::kTag);
        frames(3, 0.1f);
    }
}

TEST_F(FamilyInfoManageTest, PickingTheSavedEmblemAgainReturnsWithoutARequest) {
    enterLobby();
    cFamilyInfoManageTabUI* tab = openInfo(received());
    ASSERT_NE(tab, nullptr);
    auto* manage = dynamic_cast<cFamilyManageTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag));
    tab->sendCommand("<btn>emblem_edit");
    frames(3, 0.1f);  // the editor rides in the change effect until it ends
    // The other tab's button is hidden while the editor is open and comes back with the info
    // panel.
    EXPECT_FALSE(shown(manage->getTabLayer(FAMILY_MANAGE_TAB_INFO), "<btn>tab2"));
    clearSent();
    // Nothing was picked, so the editor still holds the saved emblem. ok then works like back: no
    // question and no request.
    EXPECT_TRUE(tab->getEmblemUI()->sendCommand("<btn>ok"));
    EXPECT_EQ(tab->getState(), cFamilyInfoManageTabUI::STATE_INFO);
    EXPECT_TRUE(shown(manage->getTabLayer(FAMILY_MANAGE_TAB_INFO), "<btn>tab2"));
    EXPECT_EQ(box(cFamilyInfoManageTabUI::kTagEmblemConfirm), nullptr);
    EXPECT_TRUE(sent(6142).empty());
}

// The info panel's question mark opens the options help, its first plus the play-time picker whose
// new choice becomes the edited play time (and can be applied); the emblem editor comes and goes
// through the panel change effect, the panel shown next riding in.
TEST_F(FamilyInfoManageTest, ThePlusAndQuestionButtonsAndTheChangeEffectBetweenThePanels) {
    enterLobby();
    cFamilyInfoManageTabUI* tab = openInfo(received());
    ASSERT_NE(tab, nullptr);
    CCZqUILayerEx* info = tab->getInfoUI();
    ASSERT_NE(info, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    EXPECT_TRUE(info->sendCommand("<btn>question_mark"));
    EXPECT_NE(dynamic_cast<cFamilyOptionInfoHelpPopup*>(popups->getInstantPopupByTag(cFamilyOptionInfoHelpPopup::kTag)), nullptr);
    popups->removeInstantPopupByTag(cFamilyOptionInfoHelpPopup::kTag);

    std::vector<stFamilyPlayTime> times;
    // The values are bits: morning 1, day 2, night 4, and 7 for all of them together. The received
    // play time of 5 is therefore morning and night.
    for (const auto& row : std::vector<std::pair<int, const char*>>{{7, "all"}, {1, "morning"}, {2, "day"}, {4, "night"}}) {
        stFamilyPlayTime t{};
        t.value = row.first;
        std::snprintf(t.name, sizeof t.name, "%s", row.second);
        times.push_back(t);
    }
    writeRecords("Data/FamilyPlayTime.dat", times);
    // Loaded before the picker opens, which needs these records for its choices.
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyPlayTime("Data/FamilyPlayTime.dat"));
    EXPECT_TRUE(info->sendCommand("<btn>plus1"));
    auto* picker = dynamic_cast<cFamilyPlayTimePopup*>(popups->getInstantPopupByTag(cFamilyPlayTimePopup::kTag));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(timesChecked(picker), 5) << "opens on the edited play time";
    EXPECT_FALSE(shown(picker, "<scene>all"));
    // Opening the picker changes nothing by itself; the edited time still equals the received one.
    EXPECT_FALSE(enabled(tab, "<btn>family_make"));
    // Adds bit 2 to the 5 that is already checked, which gives 7.
    ASSERT_TRUE(picker->sendCommand("<btn>day"));
    ASSERT_TRUE(picker->sendCommand("<btn>ok"));
    frames(3, 0.1f);
    // The picker opens again on the picked time; it differs from the received one, so the change
    // can be sent.
    EXPECT_TRUE(info->sendCommand("<btn>plus1"));
    picker = dynamic_cast<cFamilyPlayTimePopup*>(popups->getInstantPopupByTag(cFamilyPlayTimePopup::kTag));
    ASSERT_NE(picker, nullptr);
    // 7 comes from the tab's edited play time, as the first picker was closed; it differs from the
    // received 5, which enables the apply button below.
    EXPECT_EQ(timesChecked(picker), 7);
    popups->removeInstantPopupByTag(cFamilyPlayTimePopup::kTag);
    frames(3, 0.1f);
    EXPECT_TRUE(enabled(tab, "<btn>family_make"));

    cFamilyEmblemSetting* editor = tab->getEmblemUI();
    ASSERT_NE(editor, nullptr);
    // Remembered before the change effect takes the panel away, to check that it comes back to the
    // same parent.
    engine::Node* home = info->getParent();
    ASSERT_TRUE(tab->sendCommand("<btn>emblem_edit"));
    auto* effect = dynamic_cast<cFamilyUiChangeEffect*>(popups->getInstantPopupByTag(cFamilyUiChangeEffect::kTag));
    ASSERT_NE(effect, nullptr);
    // During the effect both panels hang under its layers: the one to be shown under "in", the one
    // leaving under "out".
    EXPECT_EQ(editor->getParent(), effect->getControl("<_layer>in"));
    EXPECT_EQ(info->getParent(), effect->getControl("<_layer>out"));
    // The effect ends within these frames, removes itself and hands the panels back. Visibility
    // then decides which one is seen, as both have a parent.
    frames(10, 0.1f);
    EXPECT_EQ(popups->getInstantPopupByTag(cFamilyUiChangeEffect::kTag), nullptr);
    EXPECT_EQ(info->getParent(), home);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(info->isVisible());
    ASSERT_TRUE(tab->sendCommand("<btn>back"));
    effect = dynamic_cast<cFamilyUiChangeEffect*>(popups->getInstantPopupByTag(cFamilyUiChangeEffect::kTag));
    ASSERT_NE(effect, nullptr);
    // The way back swaps the roles: the info panel now rides in.
    EXPECT_EQ(info->getParent(), effect->getControl("<_layer>in"));
    frames(3, 0.1f);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(FamilyInfoManageTest, TheBackKeyLeavesTheEmblemEditorFirstAndThenTheManagementPopup) {
    enterLobby();
    // The flag is static and outlives the test, so its old value is stored before it is set and
    // put back at the end.
    testsupport::ScopedRestore<bool> keypad{CCZqPopup::s_bKeypad_allPopupEnabled};
    CCZqPopup::s_bKeypad_allPopupEnabled = true;
    cFamilyInfoManageTabUI* tab = openInfo(received());
    ASSERT_NE(tab, nullptr);
    tab->sendCommand("<btn>emblem_edit");
    frames(3, 0.1f);  // the editor rides in the change effect until it ends
    clearSent();
    // The first key only leaves the editor; the popup has to be still open. The second, with the
    // info panel in front, closes the popup. No event is passed, so the handler must do without
    // one.
    tab->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(tab->getState(), cFamilyInfoManageTabUI::STATE_INFO);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag), nullptr);
    tab->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag), nullptr);
    // Leaving the editor by key is a cancel and must not send an emblem.
    EXPECT_TRUE(sent(6142).empty());
}

}  // namespace
}  // namespace familytest
