// The family mission panel's step list as a user meets it: a mission of type 2 lists the first
// day's steps whatever day its play record names, other missions the day of their record.
#include "FamilyMissionFixture.h"
#include "screens/Family/cFamilyNoticePopup.h"

namespace familytest {
namespace {

TEST_F(MissionPanelTest, ATypeTwoMissionListsTheFirstDaysStepsWhateverItsDay) {
    struct Case {
        int type;
        int expectedSteps;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 3}}) {
        SCOPED_TRACE(c.type);
        loadTables({{50, c.type, 0, 1, "tab_m1", 0, nullptr}},
                   {{50, 1, 1, 10, 0}, {50, 1, 2, 10, 0}, {50, 3, 1, 10, 0}, {50, 3, 2, 10, 0}, {50, 3, 3, 10, 0}});
        FAMILY_MISSION_PLAY_INFO record = play(50, 1, 1, 3);
        record.DayNo = 3;
        sendList({record});
        cFamilyMissionPopup* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getStepList(), nullptr);
        EXPECT_EQ(panel->getStepList()->getItemCount(), c.expectedSteps);
        closeMissionPopup();
    }
}

}  // namespace
}  // namespace familytest

namespace familytest {
namespace {

// Closing an expulsion notice clears the family and takes the open mission popup off the family
// missions it no longer has.
TEST_F(MissionPanelTest, ClosingAnExpulsionNoticeTakesTheOpenMissionPopupOffTheFamilyTab) {
    loadTables({{10, 1, 0, 1, "tab_m1", 0, nullptr}}, {{10, 1, 1, 10, 0}});
    sendList({play(10, 1, 1, 3)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* missions = dynamic_cast<cMissionPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    ASSERT_NE(missions, nullptr);
    ASSERT_EQ(missions->getSelectTab(), MISSION_TYPE_FAMILY);
    loadFamilyNotices(2, {FM_STATUS_KICK});
    cFamilyNoticePopup* notice = cFamilyNoticePopup::show(2, FM_STATUS_KICK);
    ASSERT_NE(notice, nullptr);
    cGlobal::sharedClass()->setCompleteScoreRankInfo(true);
    cPopUpManager::sharedClass()->startPopup();
    frames(5, 0.1f);
    ASSERT_NE(notice->getParent(), nullptr);
    EXPECT_TRUE(notice->sendCommand("<btn>ok"));
    const int64_t famId = family->getFamilyInfo().FamID;
    EXPECT_EQ(famId, 0);
    EXPECT_EQ(family->getFamilyMissionInfo(10), nullptr);
    EXPECT_EQ(missions->getFamilyPopupTag(), nullptr);
    EXPECT_NE(missions->getSelectTab(), MISSION_TYPE_FAMILY);
}

}  // namespace
}  // namespace familytest
