// The family manager: permissions by grade, members and join-waiting users, its texts, the join
// flow, the status notice file, sent invites, clovers, the home entry gap, the search record,
// the master's warning push and the character colour.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "FamilyFixture.h"
#include "wire/SocialRequests.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/cFamilyButtonLayer.h"
#include "screens/Family/cFamilyEnterScene.h"
#include "screens/Family/cFamilyNoticePopup.h"
#include "model/Data/ClientTableRecords.h"

namespace familytest {
namespace {

// The grade picks which of the four words is consulted. A master passes with any permit as long as
// the word is not -1, while grade 2 needs the permit's own bit: 8 has only bit 3 set, so kick
// passes and invite fails. A word of -1 refuses even though all its bits are set, as the normal
// member's row shows.
TEST_F(FamilyTest, PermitsFollowTheOwnGradeAndItsWord) {
    struct Case {
        const char* what;
        int grade;  // -1: no own member record
        std::vector<int32_t> words;
        eFAMILY_PERMIT permit;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"master with word -1", 0, {-1, 0, 0, 0}, FM_PERMIT_INVITE, false},
        {"master with word 0, invite", 0, {0, 0, 0, 0}, FM_PERMIT_INVITE, true},
        {"master with word 0, grades", 0, {0, 0, 0, 0}, FM_PERMIT_GRADE, true},
        {"special with bit 3, kick", 2, {0, 0, 8, 0}, FM_PERMIT_KICK, true},
        {"special with bit 3, invite", 2, {0, 0, 8, 0}, FM_PERMIT_INVITE, false},
        {"normal with word -1", 3, {0, 0, 0, -1}, FM_PERMIT_KICK, false},
        {"grade past the table", 4, {0, 0, 0, 0}, FM_PERMIT_INVITE, false},
        {"no own record", -1, {0, 0, 0, 0}, FM_PERMIT_INVITE, false},
    };
    for (const Case& c : cases) {
        // The manager is reset for each row, so the row without an own record does not inherit the
        // member that an earlier row added.
        family->init();
        joinFamily(c.grade, c.words);
        EXPECT_EQ(family->checkPermit(c.permit), c.allowed) << c.what;
    }
    // Every permit of a master with a usable word.
    family->init();
    joinFamily(0, {0, 0, 0, 0});
    // The loop counts upward through the enum, so it covers a new permit only if its value lies
    // between invite and grade.
    for (int p = FM_PERMIT_INVITE; p <= FM_PERMIT_GRADE; ++p) EXPECT_TRUE(family->checkPermit(p)) << p;
}

// A grade 3 member with a zero word is refused in three ways that differ only in what is shown: no
// box for the silent furniture check, an OK box for the normal one, and a yes/no box for the ring.
// Callers can rely on the return value alone.
TEST_F(FamilyTest, CheckNonPermissionRefusesWithItsBoxOnlyWhereItShouldSpeak) {
    enterLobby();
    joinFamily(3, {0, 0, 0, 0});
    EXPECT_FALSE(family->CheckNonPermission(ePermission_FurnitureSilent));
    EXPECT_EQ(box(cFamilyManager::kTagPermission), nullptr);
    EXPECT_FALSE(family->CheckNonPermission(ePermission_Furniture));
    ASSERT_NE(box(cFamilyManager::kTagPermission), nullptr);
    EXPECT_EQ(box(cFamilyManager::kTagPermission)->getType(), cFamilyMessageBox::TYPE_OK);
    // Both refusals use the same tag, so the OK box is closed first; otherwise the ring check
    // below could find the old box.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(cFamilyManager::kTagPermission, true);
    EXPECT_FALSE(family->CheckNonPermission(ePermission_Ring));
    ASSERT_NE(box(cFamilyManager::kTagPermission), nullptr);
    EXPECT_EQ(box(cFamilyManager::kTagPermission)->getType(), cFamilyMessageBox::TYPE_YESNO);
    // Kind 7 passes although this member's word grants nothing, so not every kind passed here is
    // tied to a permit.
    EXPECT_TRUE(family->CheckNonPermission(7));
}

TEST_F(FamilyTest, MemberListsSortByStatusAndKeepTheClientSideFields) {
    joinFamily(-1);
    const std::vector<stFAMILY_MEMBER_INFO> records = {member(11, 6), member(12, 1), member(13, 3)};
    // Status 6 lands among the members, status 1 among the waiting users, and status 3 in neither
    // list. There is no own record, so MemberCount becomes 1 for member 11 alone.
    family->addMemberList(records.data(), static_cast<int>(records.size()));
    EXPECT_EQ(family->getMemberList()->size(), 1u);
    EXPECT_NE(family->getMember(11), nullptr);
    ASSERT_NE(family->getJoinWaitUser(12), nullptr);
    EXPECT_EQ(family->getJoinWaitUserCount(), 1);
    EXPECT_EQ(family->getMember(13), nullptr);
    EXPECT_EQ(family->getJoinWaitUser(13), nullptr);
    EXPECT_EQ(+family->getFamilyInfo().MemberCount, 1);

    // The member keeps this address rather than a copy, as the comparison further down shows, so
    // the local has to outlive every use of the member.
    FRIEND_OBSERVE_GAME_INFO_RESULT observe{};
    cFamilyMemberInfo* first = family->getMember(11);
    first->setPopularPoint(40);
    first->setObserveInfo(&observe);
    first->setInviteRemainTime(2.5f);
    first->setCheerupPointSendTime(900);
    ASSERT_TRUE(family->setInviteInfo(11));
    // The same uid arrives with a new grade and name. The fields set just above are not part of
    // the server record, so an update that built a fresh member would lose them.
    stFAMILY_MEMBER_INFO again = member(11, 6, 2, "Ann");
    family->addMember(again);
    cFamilyMemberInfo* replaced = family->getMember(11);
    // The equal address proves that the member was updated in place. Replacing the object would
    // leave the invite pointer dangling.
    EXPECT_EQ(replaced, family->getInviteInfo());  // the answered invite still points at it
    EXPECT_EQ(replaced->getFamilyMemberInfo().MemberGrade, 2);
    EXPECT_EQ(replaced->getPopularPoint(), 40);
    EXPECT_EQ(replaced->getObserveInfo(), &observe);
    EXPECT_FLOAT_EQ(replaced->getInviteRemainTime(), 2.5f);
    replaced->setCheerupPointSendTime(800);  // earlier: kept at 900
    EXPECT_EQ(replaced->getCheerupPointSendTime(), 900);

    family->addMember(member(14));
    EXPECT_EQ(+family->getFamilyInfo().MemberCount, 2);
    // Removal has to drop the invite pointer as well, since it refers to the member being removed.
    family->removeMember(11);
    EXPECT_EQ(+family->getFamilyInfo().MemberCount, 1);
    EXPECT_EQ(family->getInviteInfo(), nullptr);
    EXPECT_FALSE(family->setInviteInfo(99));
    stFAMILY_MEMBER_INFO waiting = member(12, 1);
    // The record handed over still carries the waiting status 1, so the accept step itself makes
    // 12 a member instead of sorting it by status. With 14 already present the count rises from 1
    // to 2.
    family->acceptJoinWaitUser(&waiting);
    EXPECT_NE(family->getMember(12), nullptr);
    EXPECT_EQ(+family->getFamilyInfo().MemberCount, 2);
}

// Units are rounded down but a minute is the least shown: 59 s gives 1 min, and 1805 s gives 30
// min. The day text holds through 30 days and 23 hours, still shown as 30 d, and from 31 days a
// fixed text takes over.
TEST_F(FamilyTest, LastLoginTextsCountMinutesHoursAndDays) {
    struct Case {
        int64_t ago;
        const char* shown;
    };
    const std::vector<Case> cases = {{59, "1 min"},     {30 * 60 + 5, "30 min"}, {5 * 3600, "5 h"},
                                     {30 * 86400 + 23 * 3600, "30 d"}, {31 * 86400, "long ago"}};
    for (const Case& c : cases) EXPECT_EQ(family->getStringLastLoginTime(clock - c.ago), c.shown) << c.ago;
}

TEST_F(FamilyTest, TheRejoinPenaltyCountsDaysOrHoursAndTheJoinFlowRefusesAtItsTag) {
    enterLobby();
    // The third number is a penalty in minutes: 60 applies after a kick and 3 * 24 * 60 = 4320
    // after leaving.
    setGroups({{1, 7, 60}, {1, 8, 3 * 24 * 60}});
    USER_FAMILY_INFO own{};
    own.FamStatus = FM_STATUS_KICK;
    own.FamLeaveDT = clock - 30 * 60;  // kicked 30 min ago, a 60 min penalty
    family->setUserInfo(own);
    // Of the 60 minutes 30 are left, which is shown as 1 hour rather than 0.
    EXPECT_EQ(family->getFamStateReJoinTimeNotiString("v62_1171", "v65_1003"), "wait 1 hours");
    own.FamStatus = FM_STATUS_LEAVE;
    family->setUserInfo(own);
    // The same leave time now meets the longer penalty: 4320 - 30 = 4290 minutes is just under 3
    // days, and whole days are shown, so the text says 2.
    EXPECT_EQ(family->getFamStateReJoinTimeNotiString("v62_1171", "v65_1003"), "wait 2 days");
    EXPECT_FALSE(family->checkReJoinLimitTime());

    stFAMILY_INFO target{};
    target.FamID = 80;
    std::snprintf(target.FamName, sizeof target.FamName, "%s", "Owls");
    clearSent();
    family->sendFamilyJoin(0, &target);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "wait 2 days");

    // The next refusal speaks at the same tag, so the penalty box is closed before the full family
    // is tried.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(cFamilyManager::kTagGeneral, true);
    // Clearing both status and leave time lifts the penalty, which leaves the 30 of 30 members as
    // the reason for the refusal.
    own.FamStatus = FM_STATUS_NONE;
    own.FamLeaveDT = 0;
    family->setUserInfo(own);
    target.MemberCount = 30;
    target.MaxMemberCount = 30;
    family->sendFamilyJoin(0, &target);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "full");
    EXPECT_EQ(titleOf(box(cFamilyManager::kTagGeneral)), "join title");
    // The sent list was cleared before the first attempt, so this covers both refusals.
    EXPECT_TRUE(sent(6136).empty());
}

TEST_F(FamilyTest, AJoinGoesOutOnlyFromTheConfirmationsOk) {
    enterLobby();
    setGroups({});
    stFAMILY_INFO target{};
    target.FamID = 80;
    target.MaxMemberCount = 30;
    std::snprintf(target.FamName, sizeof target.FamName, "%s", "Owls");
    clearSent();
    // The refusal comes first and the confirmation second. One request after both passes shows
    // that pressing no sent nothing and left no state that stops a later join.
    for (const char* button : {"<btn>no", "<btn>ok"}) {
        family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_INVITE, &target);
        cFamilyMessageBox* confirm = box(cFamilyManager::kTagJoinConfirm);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(bodyOf(confirm), "join Owls?");
        // Checked before the button is pressed: opening the confirmation must not send, and on the
        // second pass this also proves that the earlier no stayed silent.
        EXPECT_TRUE(sent(6136).empty());
        EXPECT_TRUE(confirm->sendCommand(button));
        EXPECT_EQ(box(cFamilyManager::kTagJoinConfirm), nullptr) << button;
    }
    const auto joins = sent(6136);
    ASSERT_EQ(joins.size(), 1u);
    // The body starts with the family id as 8 bytes, followed at offset 8 by the 4-byte request
    // type.
    EXPECT_EQ(read<int64_t>(joins[0], 0), 80);
    EXPECT_EQ(read<int32_t>(joins[0], 8), FM_JOIN_REQUEST_TYPE_INVITE);
    EXPECT_EQ(family->getJoinRequestFamilyName(), "Owls");
}

// A file that cannot be opened gives an empty string, so a missing record shows up as a text
// mismatch. Binary mode keeps the bytes as they were written.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(FamilyTest, TheStatusFileRecordsTheFirstChangeAndALaterLoginShowsItsNoticeOnce) {
    enterLobby();
    stFamilyNotice row{};
    row.eKind = 1;
    row.id = FM_STATUS_KICK;
    // These 8 bytes are copied without a terminator, which works because the row was zeroed. The
    // body key starts at offset 16 of the same area.
    std::memcpy(row.rest, "nt_title", 8);
    std::memcpy(row.rest + 16, "nt_body", 7);
    writeRecords("Data/FamilyNotice.dat", std::vector<stFamilyNotice>{row});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyNotice("Data/FamilyNotice.dat"));
    auto state = [](int status, int64_t changed, uint32_t kind) {
        USER_FAMILY_INFO info{};
        info.FamStatus = status;
        info.FamStatusDT = changed;
        info.eKind = kind;
        std::vector<char> body;
        put(body, 0, info);
        return body;
    };
    const std::string path = family->getFamilyStatusFilePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.find(std::to_string(kMe)), std::string::npos);  // the uid is masked
    // With no record on disk the first login has nothing to compare against, so it stores its
    // change time and stays silent.
    receive(8238, state(FM_STATUS_MEMBER, 1234567, USER_FAMILY_KIND_LOGIN));
    EXPECT_FALSE(cPopUpManager::sharedClass()->isShowOrderPopup(cFamilyNoticePopup::kOrder));
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 0);
    EXPECT_EQ(fileText(path), "1234567");

    // The time differs from the stored 1234567, so a notice is queued. The file is written only
    // once the notice is shown, so a notice that never appears is not marked as seen.
    receive(8238, state(FM_STATUS_KICK, 1234999, USER_FAMILY_KIND_LOGIN));
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 1);
    frames(5, 0.1f);  // the queue shows the notice, which records the change
    EXPECT_EQ(fileText(path), "1234999");
    // The change time equals the stored one, so the same kick is not announced at the next login.
    receive(8238, state(FM_STATUS_KICK, 1234999, USER_FAMILY_KIND_LOGIN));
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 0);

    // A file that holds no number reads as no record; the next change is recorded again.
    { std::ofstream(path, std::ios::binary) << "garbage"; }
    EXPECT_EQ(family->loadFamilyStatusChangeTime(), 0);
}

TEST_F(FamilyTest, SentInvitesArePurgedOnceTheirResendTimeHasPassed) {
    // The 60 is the time in seconds for which a sent invite blocks another to the same user.
    setGroups({{1, 5, 60}});
    joinFamily(0);
    family->AddFamilySendInviteUser(600);
    EXPECT_TRUE(family->CheckFamilySendInviteUser(600));
    EXPECT_FALSE(family->isSendableInviteFamily(600));
    EXPECT_TRUE(family->isSendableInviteFamily(601));
    // One second past the 60 is enough for the entry to go, and the user can be invited again.
    clock += 61;
    EXPECT_FALSE(family->CheckFamilySendInviteUser(600));
    EXPECT_TRUE(family->isSendableInviteFamily(600));
    // The in-match invite also needs the invite permit.
    EXPECT_TRUE(family->IsSendableFakeFamilyInvite(5));
    family->AddFakeFamilyInviteUser(5);
    EXPECT_FALSE(family->IsSendableFakeFamilyInvite(5));
    // The reset removes the own member and with it the permit. Id 6 was never invited, so the
    // refusal can only come from the missing permit.
    family->init();
    EXPECT_FALSE(family->IsSendableFakeFamilyInvite(6));
}

// The three members differ in a single field each, so every refusal has one cause: 22 rejects
// clovers, 23 has no connection id, and 99 is not a member at all.
TEST_F(FamilyTest, ACloverGoesToAReachableMemberWhoTakesThem) {
    joinFamily(-1);
    stFAMILY_MEMBER_INFO reachable = member(21);
    reachable.DBConnectID = 7;
    stFAMILY_MEMBER_INFO refusing = reachable;
    refusing.userUID = 22;
    refusing.isSPointRejectFlag = 9;
    stFAMILY_MEMBER_INFO away = reachable;
    away.userUID = 23;
    away.DBConnectID = 0;
    for (const auto& m : {reachable, refusing, away}) family->addMember(m);
    clearSent();
    EXPECT_FALSE(family->sendFamilyClover(22));
    EXPECT_FALSE(family->sendFamilyClover(23));
    EXPECT_FALSE(family->sendFamilyClover(99));
    EXPECT_TRUE(family->sendFamilyClover(21));
    const auto sends = sent(2910);
    // Four calls produced one request, so the three that returned false sent nothing.
    ASSERT_EQ(sends.size(), 1u);
    const std::vector<char>& body = sends[0];
    ASSERT_GE(body.size(), sizeof(SEND_SPOINT_INFO));
    // The gift is read from the end of the body, so the test does not depend on how much comes
    // before it.
    const SEND_SPOINT_INFO gift = read<SEND_SPOINT_INFO>(body, body.size() - sizeof(SEND_SPOINT_INFO));
    EXPECT_EQ(+gift._recvDBConnectID, 7);
    EXPECT_EQ(+gift._recvUserUID, 21);
    EXPECT_EQ(+gift._cloverType, 2);
}

// Entry is allowed before any leave was recorded. After one, the gap is 1000 ms with its end
// included: at 999 it is refused, at 1000 it is open.
TEST_F(FamilyTest, TheHomeMayBeEnteredAgainOnlyAfterItsGap) {
    EXPECT_TRUE(family->checkFamilyHomeConsecutiveEnterTime());
    family->updateFamilyHomeLeaveTime();  // the next entry 1 s later
    msClock += 999;
    EXPECT_FALSE(family->checkFamilyHomeConsecutiveEnterTime());
    msClock += 1;
    EXPECT_TRUE(family->checkFamilyHomeConsecutiveEnterTime());
    // A negative gap is accepted as a setting and blocks nothing, so entry is possible at the very
    // moment of leaving.
    family->setFamilyHomeConsecutiveEnterLimitTime(-5);
    family->updateFamilyHomeLeaveTime();
    EXPECT_TRUE(family->checkFamilyHomeConsecutiveEnterTime());
}

TEST_F(FamilyTest, TheSearchRecordCarriesItsKindAndASignedPlayTime) {
    // The 5 set here comes back as the member count of the random search record.
    setGroups({{1, 53, 5}});
    const stCS_FAM_SEARCH random = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    EXPECT_EQ(random.cSearchType, FAM_SEARCH_TYPE_RANDOM);
    EXPECT_EQ(random.cJoinType, 1);
    EXPECT_EQ(random.cSearchTime, -1);  // no play-time table: every time
    EXPECT_EQ(+random.nMemberCount, 5);
    EXPECT_EQ(+random.nRank, 100);
    stCS_FAM_SEARCH search = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANKING);
    EXPECT_EQ(search.cSearchType, 0);
    EXPECT_EQ(+search.nRank, 0);
    search.cSearchTime = -1;
    search.nSearchArea = -1;
    std::snprintf(search.szSearchName, sizeof search.szSearchName, "%s", "fox");
    clearSent();
    family->sendFamilySearch(search);
    EXPECT_EQ(family->getSearchPlayTimeFilter(), -1);
    EXPECT_EQ(family->getSearchPlayRegionFilter(), -1);
    EXPECT_EQ(family->getSearchFamilyNameFilter(), "fox");
    const auto bodies = sent(6131);
    ASSERT_EQ(bodies.size(), 1u);
    // Plain char may be unsigned on some platforms, so the byte is cast before comparing with -1.
    // The play time sits at offset 17, right after the search type at 16.
    EXPECT_EQ(static_cast<int8_t>(bodies[0][17]), -1);
    EXPECT_EQ(bodies[0][16], 0);
    // A name filling the field without an end loses the character that does not fit.
    std::memset(search.szSearchName, 'a', 31);
    // The 31 letters and this two-byte character take all 33 bytes and leave no room for a
    // terminator. Dropping just the last byte would leave half a UTF-8 sequence, so the whole
    // character goes and two zero bytes remain.
    std::memcpy(search.szSearchName + 31, "\xC3\xA9", 2);
    clearSent();
    family->sendFamilySearch(search);
    const auto cut = sent(6131);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(std::string(cut[0].data() + 19, 33), std::string(31, 'a') + std::string(2, '\0'));
    EXPECT_EQ(family->getSearchFamilyNameFilter(), std::string(31, 'a'));
    // A selection that is not in the list finds nothing; no selection takes the first family.
    stFAMILY_INFO a{};
    a.FamID = 5;
    family->addSearchFamilyInfo(a);
    EXPECT_EQ(family->getSelectedSearchFamilyInfo()->FamID, 5);
    family->setSearchSelectFamilyID(6);
    EXPECT_EQ(family->getSelectedSearchFamilyInfo(), nullptr);
}

// Who is master is decided by FamMasterUID, not by the grade. The member joins with grade 3 and
// keeps it; writing the own uid into the family record is the only change between the call that
// schedules nothing and the one that schedules a push.
TEST_F(FamilyTest, OnlyTheMasterSchedulesTheWarningPush) {
    std::multimap<int, _ClientPush> pushes;
    _ClientPush row{};
    std::memcpy(row.raw + 4, "warn", 4);
    std::memcpy(row.raw + 20, "go", 2);
    const int32_t on = 1;
    // The record is a raw byte area, so the number is copied in bytewise rather than written
    // through a cast pointer.
    std::memcpy(row.raw + 36, &on, sizeof on);
    pushes.emplace(110, row);
    cDataFileManager::sharedClass()->setClientPush(pushes);
    // This option becomes the delay of the notification in seconds.
    cDataFileManager::sharedClass()->setClientOption(3600, 95);
    joinFamily(3);
    family->sendClientPushMasterVenWarningTime();
    EXPECT_TRUE(java->getNotifications().empty());
    stFAMILY_INFO info = family->getFamilyInfo();
    info.FamMasterUID = kMe;
    family->setFamilyInfo(info);
    family->sendClientPushMasterVenWarningTime();
    ASSERT_EQ(java->getNotifications().size(), 1u);
    EXPECT_EQ(java->getNotifications()[0].delaySeconds, 3600);
}

TEST_F(FamilyTest, AHomePlayerWithoutAColourAsksForOneOfSix) {
    // A fixed seed makes the draw repeatable. The checks below still only demand a value from 0 to
    // 5, so they do not depend on the generator's sequence.
    srand48(7);
    stFAM_HOME_PLAYER_INFO me{};
    me.userUID = kMe;
    me.ColorIndex = -1;
    family->enterPlayerAtHome(me);
    me.ColorIndex = 3;
    // If this second entry replaced the first, the player would already have colour 3 and no
    // request would be needed.
    family->enterPlayerAtHome(me);  // the first entry stays
    clearSent();
    family->assignPlayerColorForRandom();
    const auto asks = sent(6149);
    ASSERT_EQ(asks.size(), 1u);
    const int32_t colour = read<int32_t>(asks[0], 0);
    EXPECT_GE(colour, 0);
    EXPECT_LT(colour, 6);
    family->readFamilyNoticePopup(2);
    EXPECT_EQ(sent(6153).size(), 1u);
}

TEST_F(FamilyTest, ClearingAfterLeavingKeepsTheOwnStateInvitesAndClovers) {
    setGroups({{1, 5, 60}});  // a sent invite is kept for 60 s
    joinFamily(0);
    family->addMember(member(11));
    stFamInviteInfo invite{};
    invite.FamID = 3;
    family->replaceFamilyInviteListData(invite);
    family->AddFamilySendInviteUser(600);
    auto* clover = new cSendSocialPointInfo();
    _SendSPointTable sendRow{};
    sendRow.recvUserUID = 11;
    clover->SetInfo(&sendRow);
    // The test keeps only the raw pointer for comparison and never deletes the object itself.
    // After init() the manager no longer returns it, so it must not be used past that point.
    family->setSendSocialPointInfo(clover);
    stFAMILY_INFO found{};
    found.FamID = 90;
    family->addSearchFamilyInfo(found);
    family->addSearchMemberInfo(member(12));
    family->clearFamilyManager();
    EXPECT_EQ(family->getSendSocialPointInfo(11), clover);
    EXPECT_EQ(family->getSearchFamilyListCount(), 0);
    // The search lists are filled again so that the checks after init() test that call's own
    // clearing and not what clearFamilyManager() already did.
    family->addSearchFamilyInfo(found);
    family->addSearchMemberInfo(member(12));
    EXPECT_TRUE(family->getMemberList()->empty());
    EXPECT_EQ(+family->getFamilyInfo().FamID, 0);
    // The family record is gone, yet the id is still 70, because it is kept with the own user
    // state, apart from that record.
    EXPECT_EQ(family->getFamID(), 70);
    EXPECT_EQ(family->getFamilyStatus(), FM_STATUS_MEMBER);
    EXPECT_EQ(family->getRecvInviteList()->size(), 1u);
    EXPECT_TRUE(family->CheckFamilySendInviteUser(600));
    // A full reset also drops what leaving a family keeps: the own status, the sent invites and
    // the clovers.
    family->init();
    EXPECT_EQ(family->getFamilyStatus(), 0);
    EXPECT_FALSE(family->CheckFamilySendInviteUser(600));
    EXPECT_EQ(family->getSendSocialPointInfo(11), nullptr);
    EXPECT_EQ(family->getSearchFamilyListCount(), 0);
    EXPECT_TRUE(family->getSearchMemberList()->empty());
}

}  // namespace
}  // namespace familytest

namespace familytest {
namespace {

TEST_F(FamilyTest, TheInviteMarkOfTheEnterSceneFollowsTheUnseenInvites) {
    enterLobby();
    scenes->ChangeScene(SCENE_FAMILY_ENTER);
    // The transition has to finish before the current scene is fetched, as the cast and the
    // lookups of its controls need the enter scene itself.
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
    auto* enter = dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene());
    ASSERT_NE(enter, nullptr);
    CCZqUILayer* buttons = enter->getButtonLayer();
    ASSERT_NE(buttons, nullptr);
    CCZqMenuItemSprite* invite = buttons->getControlAsCCZqMenuItemSprite("<btn>family_invite");
    CCZqSprite* mark = buttons->getControlAsCCZqSprite("<_scene>new");
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(mark, nullptr);

    // With no invites at all, both the button and its mark are off. The two are tested separately
    // because they follow different rules below.
    family->RefreshFamilyInviteBubble();
    EXPECT_FALSE(invite->isEnabled());
    EXPECT_FALSE(mark->isVisible());
    stFamInviteInfo one{};
    one.FamID = 8;
    one.EndDateTime = clock + 600;
    family->replaceFamilyInviteListData(one);
    family->RefreshFamilyInviteBubble();
    EXPECT_TRUE(invite->isEnabled());
    EXPECT_TRUE(mark->isVisible());
    // Seen up to its expiry: the invite stays answerable, the mark goes.
    family->RecordLastInviteExpireTime();
    EXPECT_EQ(family->getRecordInviteTime(), clock + 600);
    family->RefreshFamilyInviteBubble();
    EXPECT_TRUE(invite->isEnabled());
    EXPECT_FALSE(mark->isVisible());
    // Expired invites leave the button off.
    clock += 601;
    // The clock is now 1 s past the end time of the only invite. The list was not touched, so the
    // refresh has to compare end times and not just count entries.
    family->RefreshFamilyInviteBubble();
    EXPECT_FALSE(invite->isEnabled());
}

}  // namespace
}  // namespace familytest

namespace familytest {
namespace {

TEST_F(FamilyTest, SearchedMembersSortWatchableFirstThenByTheChosenOrder) {
    joinFamily(-1);
    FRIEND_OBSERVE_GAME_INFO_RESULT watching{};
    const int32_t group = 2, channel = 3;
    watching.iGroupNum = group;
    watching.iChannelNum = channel;
    FRIEND_OBSERVE_GAME_INFO_RESULT lobbyOnly{};  // group and channel 0: not watchable
    struct Row {
        int64_t uid;
        int64_t joined;
        int64_t rp;
        int64_t popular;
        FRIEND_OBSERVE_GAME_INFO_RESULT* observe;
    };
    const std::vector<Row> rows = {{1, 30, 5, 9, nullptr}, {2, 10, 7, 1, &lobbyOnly}, {3, 20, 1, 4, &watching},
                                   {4, 40, 9, 8, &watching}};
    for (const Row& r : rows) {
        stFAMILY_MEMBER_INFO m = member(r.uid);
        m.FamID = 80;  // another family: nothing is taken from the own members
        m.JoinResultDT = r.joined;
        m.RP = r.rp;
        family->addSearchMemberInfo(m);
        // Popularity and watch state are not in the record, so they are set on the stored member
        // after it was added.
        cFamilyMemberInfo* searched = family->getSearchMember(r.uid);
        searched->setPopularPoint(r.popular);
        searched->setObserveInfo(r.observe);
    }
    auto order = [&](int type) {
        std::vector<int64_t> uids;
        for (cFamilyMemberInfo* m : family->getSortedMember(type)) uids.push_back(m->getFamilyMemberInfo().userUID);
        return uids;
    };
    // Watchable members 3 and 4 lead in every order, and the chosen order applies inside each
    // part. By join time, earliest first, that is 20 and 40, then 10 and 30.
    EXPECT_EQ(order(FAMILY_MEMBER_SORT_REGISTRATION), (std::vector<int64_t>{3, 4, 2, 1}));
    // Ranking points run from high to low: 9 and 1 among the watchable, then 7 and 5.
    EXPECT_EQ(order(FAMILY_MEMBER_SORT_RANKING_POINT), (std::vector<int64_t>{4, 3, 2, 1}));
    // Popularity also runs downward: 8 and 4, then 9 and 1. Member 1 has the highest value of all
    // and still comes third, since being watchable outranks it.
    EXPECT_EQ(order(FAMILY_MEMBER_SORT_POPULAR_POINT), (std::vector<int64_t>{4, 3, 1, 2}));
    EXPECT_EQ(order(9), (std::vector<int64_t>{3, 4, 1, 2}));  // unknown: list order in each part
    family->removeSearchMember(3);
    EXPECT_EQ(family->getSearchMember(3), nullptr);
    EXPECT_EQ(family->getSearchMemberList()->size(), 3u);
    // The weekly reset clears the searched members' points.
    family->renewWeek();
    EXPECT_EQ(family->getSearchMember(4)->getPopularPoint(), 0);
    EXPECT_EQ(+family->getSearchMember(4)->getFamilyMemberInfo().RP, 0);
}

TEST_F(FamilyTest, FamilyNamesAreTrimmedAndNeedTwoCharacters) {
    enterLobby();
    struct Case {
        std::string in;
        bool valid;
        std::string out;
    };
    const std::vector<Case> cases = {{"  Owls ", true, "Owls"}, {" O ", false, "O"}, {"\xED\x95\x9C\xED\x95\x9C", true,
                                                                                     "\xED\x95\x9C\xED\x95\x9C"},
                                     {"   ", false, ""}};
    // The name is trimmed in place even when it is refused, so callers get the shortened text back
    // either way. A single O fails after trimming, while two three-byte characters pass.
    for (const Case& c : cases) {
        std::string name = c.in;
        // The previous row's box is closed first, as the last check expects a box exactly when
        // this row is refused.
        cPopUpManager::sharedClass()->instantPopupCloseByTag(cFamilyManager::kTagGeneral, true);
        EXPECT_EQ(family->MakeValidFamilyName(name), c.valid) << c.in;
        EXPECT_EQ(name, c.out);
        EXPECT_EQ(box(cFamilyManager::kTagGeneral) != nullptr, !c.valid) << c.in;
    }
    // This check is stricter than the one above: it takes letters, digits and spaces, but refuses
    // punctuation and also the Korean text that MakeValidFamilyName accepts.
    EXPECT_TRUE(cFamilyManager::checkFamilySting("Owls 42"));
    EXPECT_FALSE(cFamilyManager::checkFamilySting("Owls!"));
    EXPECT_FALSE(cFamilyManager::checkFamilySting("\xED\x95\x9C"));
}

}  // namespace
}  // namespace familytest

namespace familytest {
namespace {

TEST_F(FamilyTest, AFamilyNotificationQueuesItsNoticeForTheRightSceneAndIsReadWhenShown) {
    enterLobby();
    std::vector<stFamilyNotice> rows;
    for (int id : {FM_STATUS_KICK, FM_STATUS_MEMBER}) {
        stFamilyNotice row{};
        row.eKind = 2;
        row.id = id;
        std::memcpy(row.rest, "nt_title", 8);
        std::memcpy(row.rest + 16, "nt_body", 7);
        rows.push_back(row);
    }
    writeRecords("Data/FamilyNotice.dat", rows);
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyNotice("Data/FamilyNotice.dat"));
    cStringTable::sharedClass()->setText("nt_body", "welcome to ##FamilyName##");
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The notification body is a single 4-byte value, which is matched against the id of the
    // notice rows.
    auto notify = [&](int32_t value) {
        std::vector<char> body;
        put(body, 0, value);
        receive(8237, body);
    };
    // Away from the home a kick waits for the lobby; the next notice replaces a waiting one.
    scenes->setCurSceneID(SCENE_CUBE);
    notify(FM_STATUS_KICK);
    EXPECT_EQ(popups->getSceneOrderPopupCount(SCENE_LOBBY), 1);
    // The count stays at 1 after a repeat, so a burst of notifications cannot pile up popups for
    // the player to close in the lobby.
    notify(FM_STATUS_KICK);
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 1);
    notify(77);  // no row: nothing
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 1);
    // A join seen in the lobby shows at once, and showing it tells the server it was read.
    scenes->setCurSceneID(SCENE_LOBBY);
    joinFamily(-1);
    // The family gets a name because the body text has a place for it; the rest of the record is
    // kept as joinFamily set it.
    stFAMILY_INFO named = family->getFamilyInfo();
    std::snprintf(named.FamName, sizeof named.FamName, "%s", "Owls");
    family->setFamilyInfo(named);
    clearSent();
    notify(FM_STATUS_MEMBER);
    // The kick is still waiting at this point, and the join notice takes its place instead of
    // queueing behind it.
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 1);
    // The queue needs a few frames to bring the notice up, and the read message is tied to that
    // showing, so it is counted only afterwards.
    frames(5, 0.1f);
    EXPECT_EQ(sent(6153).size(), 1u);
}

}  // namespace
}  // namespace familytest
