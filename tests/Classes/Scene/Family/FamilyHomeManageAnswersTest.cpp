// The family home's answers reaching the open management popup through the message road: join
// answers, members added and kicked, grades, the family record by kind with the grade popup's
// permit icons, and the rename popup's name check with the paid rename's notice.
#include "FamilyHomeFixture.h"
#include "FamilyManageLayouts.h"
#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqTextFieldEx.h"
#include "screens/Family/Home/FamilyHomeLists.h"
#include "screens/Family/cFamilyChangeNamePopup.h"
#include "screens/Family/cFamilyEmblemSetting.h"
#include "screens/Family/cFamilyInfoManageTabUI.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberGradeChangePopup.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "model/Data/OptionGroupCodes.h"

namespace familytest {
namespace {

// Sends server answers as raw message bodies through receive and checks what the open management,
// grade, rename and emblem popups then draw. Most tests enter the lobby, join the family, enter
// the own home and open a popup before the answer arrives, because the checks compare a popup
// already on screen before and after it. The helpers find the popup by its tag, build message
// bodies and pick out controls. The family manager's record, the string table and the popup
// manager are shared state, so tests that loop over cases take their popups down before the next
// round.
class FamilyHomeManageAnswersTest : public ManageHelpers<FamilyHomeFixture> {
protected:
    // The box, toast and management layouts go into one sprite file before a test opens a popup.
    // Text is set just for the count and grade labels, for example "##NowMember##/##MaxMember##"
    // with 2 and 30 reads "2/30". The notices have no text here, so the tests recognise a notice
    // by its bare key, such as "v62_1185".
    void SetUp() override {
        ManageHelpers::SetUp();
        ManageLayouts manage = manageLayouts(yesNoBoxTracks());
        std::vector<std::string> multis = {multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                                           multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)})};
        multis.insert(multis.end(), manage.multis.begin(), manage.multis.end());
        dir.write("spr/Family_main.zqspr", file(multis, manage.scenes));
        ZqFileUtils::ClearSearchPath();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1327", "##JoinMemberCount##/##JoinMemberMax## waiting"}, {"v62_1300", "##NowMember##/##MaxMember##"},
                 {"v64_1041", "Master"}, {"v64_1042", "Vice"}, {"v64_1043", "Special"}, {"v64_1044", "Member"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }

    // The own home with the management popup opened on the tab the way the manage menu opens it.
    cFamilyManageTabPopup* homeWithManage(int tab, std::vector<int32_t> permits = {0, 0, 0, 0}) {
        // The permits have to be in the joined record before the popup is built. The default of
        // four zeros gives no grade a permit, so permit icons start out empty.
        enterLobby();
        joinFamily(0, permits);
        enterOwnHome();
        home()->ShowFamilyManagePopup(tab);
        return manage();
    }
    // The grade popup of a new normal member: the place of the second permit icon of the normal
    // grade, or null.
    engine::Node* normalGradeIconSlot() {
        // The member has to exist before the popup is asked for by that id. The returned node
        // belongs to the popup, so it is good only while the popup stays open.
        addMember(41, FM_GRADE_NORMAL, 100);
        cFamilyMemberGradeChangePopup* grades = cFamilyMemberGradeChangePopup::show(41);
        return grades ? grades->getControl("<layer>icon_permit_03-02") : nullptr;
    }
    // Null when nothing is open under the tag or when something of another type is, so callers
    // assert on it first.
    static cFamilyManageTabPopup* manage() {
        return dynamic_cast<cFamilyManageTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag));
    }
    // Asks for the popup anew on each call and passes its null on, so a missing popup fails an
    // assertion and not a dereference.
    static cFamilyMemberManageTabUI* memberTab() {
        cFamilyManageTabPopup* popup = manage();
        return popup ? popup->getFamilyMemberManageTabUI() : nullptr;
    }
    // The caller calls Set on the message first, then the rows are added in order. The copy starts
    // at byte 16 of the buffer and runs to the total size, because receive is given the message id
    // separately and wants the body alone.
    template <class Msg, class T>
    static std::vector<char> listBody(Msg& msg, const std::vector<T>& rows) {
        for (const T& r : rows) msg.Add(&r);
        return std::vector<char>(msg.GetBuffer() + 16, msg.GetBuffer() + msg.GetTotalSize());
    }
    // The body has an int32 at 0, the kind at 4 and the whole family record at 8. The kind decides
    // which popups react, so tests send the same record under different kinds.
    static std::vector<char> infoAnswer(int32_t kind, const stFAMILY_INFO& info) {
        std::vector<char> body;
        put(body, 0, int32_t{31});
        put(body, 4, kind);
        put(body, 8, info);
        return body;
    }
};

// One mask for each of the four grades, with every bit but the sign bit set, so any permit tested
// as 1 << n for n from 0 to 30 is granted.
const std::vector<int32_t> kAllPermits(4, 0x7fffffff);

// Three applicants cover the three outcomes: 21 is accepted and moves to the member list, 22 is
// answered with another status and leaves the waiting list without becoming a member, and 23 is
// not answered and stays. The member count goes from 1 to 2 and one applicant is left waiting.
TEST_F(FamilyHomeManageAnswersTest, JoinAnswersMoveTheRowsAndRefreshCountsAndTheAnswerButtons) {
    enterLobby();
    joinFamily(0, kAllPermits);
    addApplicant(21, 50);
    addApplicant(22, 60);
    addApplicant(23, 70);
    setCounts(1, 30);
    enterOwnHome();
    home()->ShowFamilyManagePopup(FAMILY_MANAGE_TAB_MEMBER);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    // Ticking the row of 22 is what enables the accept button. Without this the later checks for
    // disabled buttons would pass without proving anything.
    cFamilyMemberListBar::GetMemberListBarAtScrollLayer(tab->getJoinWaitList(), 22)->sendCommand("<btn>check_off");
    ASSERT_TRUE(enabled(tab, "<btn>join_accept"));

    // The server counted the accepted member before answering; 23 stays waiting.
    setCounts(2, 30);
    CSC_FAM_JOIN_ANS_LIST answers;
    // 70 is the own family's id.
    answers.Set(70);
    receive(netid::CSC_FAM_JOIN_ANS_LIST, listBody(answers, std::vector<stSC_FAM_JOIN_ANS>{{21, FM_STATUS_MEMBER}, {22, 2}}));
    EXPECT_EQ(uids(tab->getMemberList()), (std::vector<int64_t>{21, kMe}));
    EXPECT_EQ(uids(tab->getJoinWaitList()), (std::vector<int64_t>{23}));
    EXPECT_EQ(textIn(tab, "<text>num02"), "2/30");
    // Just the part up to the slash is compared, since the waiting maximum is not set by this
    // test.
    EXPECT_EQ(textIn(tab, "<text>num01").substr(0, 2), "1/");
    EXPECT_FALSE(enabled(tab, "<btn>join_accept"));  // the chosen applicant was answered
    EXPECT_FALSE(enabled(tab, "<btn>join_reject"));
    EXPECT_EQ(bodyOf(box(cFamilyMessageBox::kNoticeTag)), "v62_1185");
}

// User 31 is already in the waiting list and 32 is unknown, so the add list has to move one and
// insert the other. The kick of 31 must then leave 32 and the own row in place.
TEST_F(FamilyHomeManageAnswersTest, AddedMembersEnterTheMemberTabOnceAndAKickTakesOnlyItsRow) {
    ASSERT_NE(homeWithManage(FAMILY_MANAGE_TAB_MEMBER, kAllPermits), nullptr);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    addApplicant(31, 40);
    // The applicant came after the popup was opened, so the waiting list is redrawn to give 31 a
    // row that the answer can take away.
    tab->updateJoinWaitUserList();
    setCounts(3, 30);
    stFAMILY_MEMBER_INFO joined = member(31, FM_STATUS_MEMBER, 3, "n");
    joined.JoinResultDT = 500;
    stFAMILY_MEMBER_INFO other = member(32, FM_STATUS_MEMBER, 3, "o");
    other.JoinResultDT = 400;
    CSC_FAM_MEMBER_ADD_LIST added;
    added.Set();
    receive(netid::CSC_FAM_MEMBER_ADD_LIST, listBody(added, std::vector<stFAMILY_MEMBER_INFO>{joined, other}));
    std::vector<int64_t> rows = uids(tab->getMemberList());
    // The check is about who is listed and that nobody is listed twice, so the order of the rows
    // is taken out of it.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int64_t>{31, 32, kMe}));
    EXPECT_TRUE(uids(tab->getJoinWaitList()).empty());
    const int counted = tab->getFamilyInfo().MemberCount;
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(textIn(tab, "<text>num02"), "3/30");

    setCounts(2, 30);
    // The body is 12 bytes, an int32 at 0 and the kicked user's int64 id at 4.
    receive(netid::SC_FAM_KICK, [] {
        std::vector<char> body;
        put(body, 0, int32_t{31});
        put(body, 4, int64_t{31});
        return body;
    }());
    rows = uids(tab->getMemberList());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int64_t>{32, kMe}));
    // The member leaves the family manager too, not just the drawn list.
    EXPECT_EQ(family->getMember(31), nullptr);
    EXPECT_EQ(bodyOf(box(cFamilyMessageBox::kNoticeTag)), "v62_1368");
}

// The row is fetched before the answer and the same pointer is read after it, so the label has to
// change on the existing row. The grade goes from "Member" to "Vice" in the manager's record and
// in the row.
TEST_F(FamilyHomeManageAnswersTest, AGradeAnswerRelabelsTheMembersRowInTheMemberTab) {
    enterLobby();
    joinFamily(0, kAllPermits);
    addMember(41, FM_GRADE_NORMAL, 100);
    enterOwnHome();
    home()->ShowFamilyManagePopup(FAMILY_MANAGE_TAB_MEMBER);
    cFamilyMemberManageTabUI* tab = memberTab();
    ASSERT_NE(tab, nullptr);
    cFamilyMemberListBar* row = cFamilyMemberListBar::GetMemberListBarAtScrollLayer(tab->getMemberList(), 41);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textIn(row, "<_text>change_grade"), "Member");
    CSC_FAM_MEMBER_GRADE_LIST grades;
    grades.Set();
    receive(netid::CSC_FAM_MEMBER_GRADE_LIST,
            listBody(grades, std::vector<stSC_FAM_MEMBER_GRADE>{{41, FM_GRADE_VICE_MASTER}}));
    EXPECT_EQ(family->getMember(41)->getFamilyMemberInfo().MemberGrade, FM_GRADE_VICE_MASTER);
    EXPECT_EQ(textIn(row, "<_text>change_grade"), "Vice");
}

// The permit kind must reach the info tab, the member tab and the grade popup, while the rank kind
// must leave all three as they were drawn. Each round builds its popups again from a record
// without permits.
TEST_F(FamilyHomeManageAnswersTest, AnOwnFamilyRecordRefreshesBothTabsAndTheGradePopupsPermitIcons) {
    struct Case {
        int32_t kind;
        bool refreshes;
    };
    for (const Case& c : std::vector<Case>{{eFAM_INFO_RESPONSE_TYPE_PERMIT, true}, {eFAM_INFO_REQUEST_TYPE_RANK, false}}) {
        cFamilyManageTabPopup* popup = homeWithManage(FAMILY_MANAGE_TAB_INFO);
        ASSERT_NE(popup, nullptr);
        cFamilyInfoManageTabUI* info = popup->getFamilyInfoManageTabUI();
        ASSERT_NE(info, nullptr);
        engine::Node* normalSlots = normalGradeIconSlot();
        ASSERT_NE(normalSlots, nullptr);
        EXPECT_EQ(normalSlots->getChildrenCount(), 0u);
        const std::string before = textIn(info->getInfoUI(), "<text>name");

        stFAMILY_INFO changed = family->getFamilyInfo();
        std::snprintf(changed.FamName, sizeof changed.FamName, "%s", "Renamed");
        // Each permit is one bit of the grade's mask. Two bits are set because the watched place
        // is the second one: its child count goes from 0 to 1 when the icons are redrawn.
        changed.Permit[FM_GRADE_NORMAL] = (1 << FM_PERMIT_INVITE) | (1 << FM_PERMIT_KICK);
        changed.MemberCount = 7;
        changed.MaxMemberCount = 30;
        receive(netid::SC_FAM_INFO, infoAnswer(c.kind, changed));
        EXPECT_EQ(normalSlots->getChildrenCount(), c.refreshes ? 1u : 0u) << c.kind;
        // The info tab draws the record it took.
        EXPECT_EQ(textIn(info->getInfoUI(), "<text>name"), c.refreshes ? std::string("Renamed") : before) << c.kind;

        // The member tab takes the record and its counts too.
        popup->updateTab(FAMILY_MANAGE_TAB_MEMBER);
        ASSERT_NE(memberTab(), nullptr);
        const std::string shownBefore = textIn(memberTab(), "<text>num02");
        // The count moves on from 7 to 8 so that a second answer, arriving with the member tab
        // open, shows in the label as "8/30".
        changed.MemberCount = 8;
        receive(netid::SC_FAM_INFO, infoAnswer(c.kind, changed));
        EXPECT_EQ(textIn(memberTab(), "<text>num02"), c.refreshes ? "8/30" : shownBefore) << c.kind;
        // Both popups are closed before leaving, so the next round's lookups by tag find the new
        // ones.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManageTabPopup::kTag);
        leave();
    }
}

// Another family's record leaves the own family's grade popup alone; the family card answer
// (kind 1) still redraws its permit icons from the own record.
TEST_F(FamilyHomeManageAnswersTest, AnotherFamilysRecordRefreshesTheGradePopupOnlyForTheFamilyCard) {
    struct Case {
        int32_t kind;
        bool refreshes;
    };
    for (const Case& c : std::vector<Case>{{eFAM_INFO_RESPONSE_TYPE_PERMIT, false}, {eFAM_INFO_REQUEST_TYPE_POPUP, true}}) {
        enterLobby();
        joinFamily(0);
        enterOwnHome();
        engine::Node* normalSlots = normalGradeIconSlot();
        ASSERT_NE(normalSlots, nullptr);
        ASSERT_EQ(normalSlots->getChildrenCount(), 0u);
        // The own record gains two permits the popup has not drawn yet.
        stFAMILY_INFO own = family->getFamilyInfo();
        own.Permit[FM_GRADE_NORMAL] = (1 << FM_PERMIT_INVITE) | (1 << FM_PERMIT_KICK);
        // The record is changed directly, without a message, so the open popup still shows no icon
        // and a later redraw can be seen.
        family->setFamilyInfo(own);
        stFAMILY_INFO other = own;
        other.FamID = own.FamID + 1;
        std::snprintf(other.FamName, sizeof other.FamName, "%s", "Others");
        receive(netid::SC_FAM_INFO, infoAnswer(c.kind, other));
        EXPECT_EQ(normalSlots->getChildrenCount(), c.refreshes ? 1u : 0u) << c.kind;
        // Whatever the kind, the other family's record must not overwrite the own one.
        EXPECT_NE(std::string(family->getFamilyInfo().FamName), "Others") << c.kind;
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        leave();
    }
}

TEST_F(FamilyHomeManageAnswersTest, TheNameCheckAnswerEnablesTheRenameOnlyForAFreeName) {
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    std::vector<char> taken;
    put(taken, 0, int64_t{71});
    receive(netid::SC_FAM_CHECK_NAME, taken);  // no rename popup: nothing shown
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);

    cFamilyChangeNamePopup* rename = cFamilyChangeNamePopup::show();
    ASSERT_NE(rename, nullptr);
    struct Case {
        int64_t holder;
        bool free;
        const char* body;
    };
    // The answer carries the id of the family holding the name. Only -1 frees the button here: 71
    // is a holder, and 0 counts as taken as well.
    for (const Case& c : std::vector<Case>{{-1, true, "v62_1219"}, {71, false, "v62_1220"}, {0, false, "v62_1220"}}) {
        std::vector<char> body;
        put(body, 0, c.holder);
        receive(netid::SC_FAM_CHECK_NAME, body);
        EXPECT_EQ(enabled(rename, "<btn>ok"), c.free) << c.holder;
        EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), c.body) << c.holder;
        EXPECT_EQ(titleOf(box(cFamilyManager::kTagGeneral)), "v62_1252") << c.holder;
        // Closing the box each round makes sure the next round reads its own box, and that the
        // short answer after the loop starts with none open.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    }
    receive(netid::SC_FAM_CHECK_NAME, std::vector<char>(7, 0));  // short: dropped
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
}

// Confirming the payment sends the request and sets a notice mark. The next record of the name
// kind shows the notice and uses the mark up, so an equal record after it shows nothing.
TEST_F(FamilyHomeManageAnswersTest, APaidRenameIsAnnouncedByTheNextFamilyRecordOnce) {
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    CCZqUILayer::s_defaultFontName = kTestFont;  // the text field's own label
    cFamilyChangeNamePopup* rename = cFamilyChangeNamePopup::show();
    ASSERT_NE(rename, nullptr);
    ASSERT_NE(rename->getControlAsCCZqTextFieldEx("<input>name"), nullptr);
    rename->getControlAsCCZqTextFieldEx("<input>name")->setString("Owlets");
    rename->onCallbackConfirm(true);  // the pay popup found the fee
    EXPECT_EQ(sent(6141).size(), 1u);
    EXPECT_TRUE(family->getNameChangeNotice());
    // The record goes back with its name unchanged, so the notice depends on the mark and the kind
    // and not on a difference in the name.
    stFAMILY_INFO renamed = family->getFamilyInfo();
    receive(netid::SC_FAM_INFO, infoAnswer(eFAM_INFO_RESPONSE_TYPE_NAME, renamed));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v64_1426");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    receive(netid::SC_FAM_INFO, infoAnswer(eFAM_INFO_RESPONSE_TYPE_NAME, renamed));
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
}

TEST_F(FamilyHomeManageAnswersTest, AnEmblemChangeIsAnnouncedByTheOwnEmblemAnswerOnce) {
    // The price, 700 in money, is set before the popup opens and the editor is used.
    setGroups({{1, OPT_FAMILY_ReEmblemCurrencyType, CURRENCY_MONEY}, {1, OPT_FAMILY_ReEmblemCurrencyValue, 700}});
    cFamilyManageTabPopup* popup = homeWithManage(FAMILY_MANAGE_TAB_INFO);
    ASSERT_NE(popup, nullptr);
    cFamilyInfoManageTabUI* tab = popup->getFamilyInfoManageTabUI();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->sendCommand("<btn>emblem_edit"));
    cFamilyEmblemSetting* editor = tab->getEmblemUI();
    ASSERT_NE(editor, nullptr);
    const stEMBLEM_INFO picked{{9, 2, 3, 4}};
    // The tab and the editor are both given the pick before the editor's ok is pressed.
    tab->onCallbackChangeEmblem(picked);
    editor->updateEmblem(picked, false);
    ASSERT_TRUE(editor->sendCommand("<btn>ok"));
    ASSERT_NE(box(cFamilyInfoManageTabUI::kTagEmblemConfirm), nullptr);
    // The editor's ok has just raised the confirm box. Clearing here makes the one request counted
    // below come from the box's own ok.
    clearSent();
    ASSERT_TRUE(box(cFamilyInfoManageTabUI::kTagEmblemConfirm)->sendCommand("<btn>ok"));
    EXPECT_EQ(sent(6142).size(), 1u);
    EXPECT_TRUE(family->getEmblemChangeNotice());

    stFAMILY_INFO changed = family->getFamilyInfo();
    changed.EmblemInfo = picked;
    // This record already carries the new emblem, yet its kind neither shows the notice nor uses
    // the mark up, so the emblem answer that follows can still announce it.
    receive(netid::SC_FAM_INFO, infoAnswer(eFAM_INFO_RESPONSE_TYPE_INFO, changed));  // another kind: not yet
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
    receive(netid::SC_FAM_INFO, infoAnswer(eFAM_INFO_RESPONSE_TYPE_EMBLEM, changed));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1414");
    EXPECT_EQ(titleOf(box(cFamilyManager::kTagGeneral)), "v62_1415");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    receive(netid::SC_FAM_INFO, infoAnswer(eFAM_INFO_RESPONSE_TYPE_EMBLEM, changed));
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
}

}  // namespace
}  // namespace familytest
