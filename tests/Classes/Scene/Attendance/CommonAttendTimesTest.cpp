// The attendance time rules: reminders at 09:00 zone time, same-day checks in the server zone,
// the close from the player's and the event's end, and the clamp of the reminder ids.
#include <gtest/gtest.h>

#include "screens/Attendance/CommonAttendTimes.h"

namespace {

// 2023-11-14 00:00:00 UTC.
constexpr int64_t kMidnightUtc = 1699920000;
constexpr int64_t at(int h, int m, int s) { return kMidnightUtc + h * 3600 + m * 60 + s; }

TEST(CommonAttendTimesTest, RemindersFallOnNineOClockZoneTime) {
    const struct {
        int64_t now;
        int zone;
        bool canAttend;
        int64_t delay;
    } cases[] = {
        {at(8, 30, 0), 0, true, 1800},       // before attending: today's 09:00
        {at(8, 30, 0), 0, false, 88200},     // attended already: tomorrow's
        {at(10, 15, 20), 0, true, 81880},    // past nine: tomorrow's
        {at(9, 0, 0), 0, true, 86400},       // nine itself counts as past
        {at(0, 0, 0), 0, true, 32400},
        {at(23, 30, 0), 9, true, 1800},      // 08:30 in a zone nine hours ahead
        {at(3, 0, 0), -5, false, 39600},     // 22:00 the day before in zone -5
    };
    for (const auto& c : cases)
        EXPECT_EQ(attendtimes::reminderDelay(c.now, c.zone, c.canAttend), c.delay) << c.now << " zone " << c.zone;
}

TEST(CommonAttendTimesTest, CalendarDaysAreTakenInTheServerZone) {
    EXPECT_FALSE(attendtimes::differentZoneDays(at(0, 0, 1), at(23, 59, 59), 0));
    EXPECT_TRUE(attendtimes::differentZoneDays(at(23, 59, 59), at(23, 59, 59) + 1, 0));
    // 14:59 and 15:01 UTC straddle midnight of a zone nine hours ahead.
    EXPECT_FALSE(attendtimes::differentZoneDays(at(14, 59, 0), at(15, 1, 0), 0));
    EXPECT_TRUE(attendtimes::differentZoneDays(at(14, 59, 0), at(15, 1, 0), 9));
    // Same day, month and year of another year differ.
    EXPECT_TRUE(attendtimes::differentZoneDays(at(12, 0, 0), at(12, 0, 0) + 365LL * 86400, 0));
}

TEST(CommonAttendTimesTest, TheCloseIsTheEarlierOfTheTwoEndsThatAreSet) {
    const struct {
        int64_t user, event, close;
    } cases[] = {
        {0, 500, 500}, {-1, 0, 0}, {0, -3, 0}, {700, 0, 700}, {700, -1, 700},
        {700, 500, 500}, {500, 700, 500}, {600, 600, 600},
        {4102444800LL * 2, 4102444800LL, 4102444800LL},  // beyond 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(attendtimes::closeTime(c.user, c.event), c.close) << c.user << " " << c.event;
}

TEST(CommonAttendTimesTest, RemainingTimeIsNeverNegativeAndCountsTheZoneShift) {
    EXPECT_EQ(attendtimes::closeRemaining(1000 + 3 * 3600, 900, 3), 100);
    EXPECT_EQ(attendtimes::closeRemaining(1000, 1000, 0), 0);
    EXPECT_EQ(attendtimes::closeRemaining(1000, 2000, 0), 0);
    // A shift of many hours stays in 64 bits.
    EXPECT_EQ(attendtimes::closeRemaining(int64_t{1} << 40, 0, 100), (int64_t{1} << 40) - 360000);
}

TEST(CommonAttendTimesTest, TheReminderIdsCancelledAreClampedToAHundred) {
    EXPECT_EQ(attendtimes::reminderCount(7), 7);
    EXPECT_EQ(attendtimes::reminderCount(100), 100);
    EXPECT_EQ(attendtimes::reminderCount(101), 100);
    EXPECT_EQ(attendtimes::reminderCount(1 << 30), 100);
    EXPECT_EQ(attendtimes::reminderCount(0), 0);
    EXPECT_EQ(attendtimes::reminderCount(-4), 0);
}

}  // namespace
