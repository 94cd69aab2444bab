// The weekly attendance popup for a group the reward table lacks: the dates still show, no count
// is stamped and the delayed stamp of the newest count finds none to play.
#include <string>

#include "LobbyPanelFixture.h"
#include "screens/Attendance/cWeekAttendanceEvent.h"
#include "ui/Text/cStringTable.h"

namespace {

class WeekAttendanceChecksTest : public lobbypanel::LobbyPanelTest {};

TEST_F(WeekAttendanceChecksTest, AGroupWithoutRewardsShowsTheDatesAndNoStamp) {
    using lobbypanel::file;
    using lobbypanel::layer;
    using lobbypanel::multi;
    using lobbypanel::scene;
    using lobbypanel::text;
    dir.write("spr/pop_daily_bonus.zqspr",
              file({multi("LoginBonus2", {text("<text>date2"), text("<text>date3", 40), layer("<layer>reward1", 70),
                                          text("<text>reward1", 100), layer("<layer>stamp1", 130),
                                          scene("<btn>ok")})},
                   {"LoginBonusEffect1"}));
    cStringTable::sharedClass()->setText("s3951", "%d days left");
    stAttendanceEvent record{};
    record.attendGroupId = 999;  // no reward group: only the dates
    record.attendCount = 2;
    record.leftResetDay = 4;
    record.attendResetDate = kNow + 4 * 86400;
    cWeekAttendanceEvent* pop = cWeekAttendanceEvent::node();
    ASSERT_NE(pop, nullptr);
    pop->InitPop(record);
    ASSERT_NE(pop->getControlAsCCZqFont("<text>date2"), nullptr);
    EXPECT_STREQ(pop->getControlAsCCZqFont("<text>date2")->getText().c_str(), "4 days left");
    ASSERT_NE(pop->getControl("<layer>stamp1"), nullptr);
    EXPECT_EQ(pop->getControl("<layer>stamp1")->getChildrenCount(), 0u);
    EXPECT_EQ(pop->getSprLastStamp(), nullptr);
    pop->playStampingEffect(cWeekAttendanceEvent::kStampDelay);
    EXPECT_EQ(pop->getSprLastStamp(), nullptr);
}

}  // namespace
