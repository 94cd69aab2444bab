// The family data manager as the family screens read it: the invite countdown's step, the
// searched members of the selected family, the online count, and the grade keys.
#include <string>
#include <vector>

#include "Classes/Scene/Family/FamilyFixture.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "support/SceneBodies.h"

namespace {

// The derived class adds no state of its own. It only gives these tests a separate suite name,
// while family, clock, member() and joinFamily() still come from the shared fixture.
class FamilyManagerChecksTest : public familytest::FamilyTest {};

// The countdown is not clamped during a step: 1.5 goes to 0.5 and then to -0.5, and only the next
// call, which finds a value below zero, settles it at 0. Code that asks whether the wait is over
// must therefore accept a negative value as well as zero.
TEST_F(FamilyManagerChecksTest, InviteCountdownStopsAtZeroAfterOneStepBelow) {
    cFamilyMemberInfo m;
    m.setInviteRemainTime(1.5f);
    m.updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(m.getInviteRemainTime(), 0.5f);
    m.updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(m.getInviteRemainTime(), -0.5f);
    m.updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(m.getInviteRemainTime(), 0.0f);
    m.updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(m.getInviteRemainTime(), 0.0f);
}

TEST_F(FamilyManagerChecksTest, SearchedMembersBelongToTheSelectedFamily) {
    family->clearSearchFamilyList();
    family->clearSearchMemberList();
    EXPECT_FALSE(family->checkSelectedSearchMemberList());
    stFAMILY_INFO a{};
    a.FamID = 70;
    stFAMILY_INFO b{};
    b.FamID = 80;
    family->addSearchFamilyInfo(a);
    family->addSearchFamilyInfo(b);
    // Zero means no selection, so the first listed family, 70, stands in for it.
    family->setSearchSelectFamilyID(0);
    EXPECT_FALSE(family->checkSelectedSearchMemberList());  // no members yet
    family->addSearchMemberInfo(member(5, FM_STATUS_MEMBER));  // of family 70, the first listed
    EXPECT_TRUE(family->checkSelectedSearchMemberList());
    // Changing the selection leaves the member list as it was. Its one member belongs to family
    // 70, so it no longer matches the selected 80.
    family->setSearchSelectFamilyID(80);
    EXPECT_FALSE(family->checkSelectedSearchMemberList());
    // Family 90 is not listed. The lookup gives null instead of falling back to the first family,
    // and the member check has to cope with that null.
    family->setSearchSelectFamilyID(90);
    EXPECT_EQ(family->getSelectedSearchFamilyInfo(), nullptr);
    EXPECT_FALSE(family->checkSelectedSearchMemberList());
}

TEST_F(FamilyManagerChecksTest, OnlineCountAndGradeKeys) {
    joinFamily(0);
    stFAMILY_MEMBER_INFO on = member(6);
    on.isOnline = 1;
    family->addMember(on);
    family->addMember(member(7));
    stFAMILY_MEMBER_INFO flag = member(8);
    flag.isOnline = 9;
    family->addMember(flag);
    EXPECT_EQ(family->getOnlineMemberCount(), 2);
    // The own record added by joinFamily counts too: it and members 6, 7 and 8 make 4.
    EXPECT_EQ(testsupport::val(family->getFamilyInfo().MemberCount), 4);
    struct Case {
        int grade;
        const char* key;
    };
    // Grades past the table and negative ones share the key of grade 3, so the lookup must never
    // index by an unchecked grade.
    for (const Case& c : std::vector<Case>{{0, "v64_1041"}, {1, "v64_1042"}, {2, "v64_1043"}, {3, "v64_1044"},
                                           {4, "v64_1044"}, {-1, "v64_1044"}})
        EXPECT_STREQ(cFamilyManager::getStringMemberGrade(c.grade), c.key) << c.grade;
}

// A game invite or watch-game post during its cool-down names the minutes left, at least one.
TEST_F(FamilyManagerChecksTest, CoolDownNoticeNamesTheMinutesLeft) {
    enterLobby();
    cStringTable::sharedClass()->setText("v64_1098", "wait ##InviteCoolTime## min");
    cDataFileManager::sharedClass()->setClientOption(300, 87);
    cDataFileManager::sharedClass()->setClientOption(120, 86);
    family->updateFamilyChatGameInviteLimitTime();
    family->updateFamilyChatGameObserveLimitTime();
    auto notice = [](bool observe) {
        // A box left from the previous call would otherwise be read as this call's answer.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(277);
        EXPECT_FALSE(observe ? cFamilyManager::sharedClass()->checkFamilyChatGameObserveLimitTime()
                             : cFamilyManager::sharedClass()->checkFamilyChatGameInviteLimitTime());
        auto* box = dynamic_cast<CCZqResizablePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(277));
        return box ? std::string(box->getBodyTextControl()->getText().c_str()) : std::string("<none>");
    };
    clock += 30;
    // Minutes are rounded down: 120 - 30 = 90 s gives 1, and 300 - 30 = 270 s gives 4, not 5.
    EXPECT_EQ(notice(true), "wait 1 min");   // 90 s left
    EXPECT_EQ(notice(false), "wait 4 min");  // 270 s left
    clock += 239;
    // After 269 s, 300 - 269 = 31 s holds no whole minute, so the floor of one applies and the
    // text never says 0.
    EXPECT_EQ(notice(false), "wait 1 min");  // 31 s left
}

}  // namespace
