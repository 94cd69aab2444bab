// The family mission panel's step list as a user meets it: a mission of type 2 lists the first
// day's steps whatever day its play record names, other missions the day of their record.
#include "FamilyMissionFixture.h"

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
