/*
 * Computes calendar days, reminder delays and closing times from the seconds passed in, without
 * reading a clock or keeping state.
 */
#include "CommonAttendTimes.h"

#include <ctime>

#include "engine/Log.h"

namespace attendtimes {
namespace {
// Expects seconds already moved by the zone shift. Reading them as UTC keeps the device's own time
// zone out of the result.
tm zoneCalendar(int64_t seconds) {
    tm out{};
    const time_t t = static_cast<time_t>(seconds);
    if (!gmtime_r(&t, &out)) out = tm{};
    return out;
}
}  // namespace

bool differentZoneDays(int64_t a, int64_t b, int zoneHours) {
    const tm x = zoneCalendar(a + zoneShift(zoneHours));
    const tm y = zoneCalendar(b + zoneShift(zoneHours));
    return x.tm_year != y.tm_year || x.tm_mon != y.tm_mon || x.tm_mday != y.tm_mday;
}

int64_t reminderDelay(int64_t now, int zoneHours, bool canAttendToday) {
    const tm local = zoneCalendar(now + zoneShift(zoneHours));
    // 33 is 24 + 9, the hours to 09:00 tomorrow. At 10:15:30 this gives 23 hours, less 15 minutes
    // and 30 seconds: 81870 seconds.
    int64_t hours = 33 - local.tm_hour;
    if (local.tm_hour < kReminderHour && canAttendToday) hours = kReminderHour - local.tm_hour;
    return hours * 3600 - static_cast<int64_t>(local.tm_min) * 60 - local.tm_sec;
}

int64_t closeTime(int64_t byUser, int64_t byEvent) {
    // Zero or less means that end is not set, so the other one counts; with neither set the result
    // is 0.
    if (byUser <= 0) return byEvent >= 0 ? byEvent : 0;
    if (byEvent <= 0) return byUser;
    return byUser < byEvent ? byUser : byEvent;
}

int64_t closeRemaining(int64_t shiftedClose, int64_t now, int zoneHours) {
    // The close time already contains the zone shift, so only now is shifted.
    const int64_t left = shiftedClose - (now + zoneShift(zoneHours));
    return left > 0 ? left : 0;
}

int reminderCount(int maxAttendCount) {
    if (maxAttendCount > kMaxReminders) {
        engine::log("attendance: %d days exceed the %d reminder ids; only those are cancelled", maxAttendCount,
             kMaxReminders);
        return kMaxReminders;
    }
    return maxAttendCount > 0 ? maxAttendCount : 0;
}

}  // namespace attendtimes
