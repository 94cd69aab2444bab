#pragma once
// The time rules of the common attendance events, apart from the lobby so that they can be
// stepped with any clock. Times are server seconds; zone shifts are whole hours of the server
// zone, applied in 64 bits.
#include <cstdint>

namespace attendtimes {

// The reminder ids run 112 + day; no event cancels more than this many of them.
constexpr int kReminderBaseId = 112;
constexpr int kMaxReminders = 100;
constexpr int kReminderHour = 9;

inline int64_t zoneShift(int zoneHours) { return static_cast<int64_t>(zoneHours) * 3600; }

// Whether two server times fall on different calendar days of the server zone.
bool differentZoneDays(int64_t a, int64_t b, int zoneHours);

// The seconds from now until the next reminder at 09:00:00 zone time: today's when it is still
// ahead and the player can attend today, else tomorrow's.
int64_t reminderDelay(int64_t now, int zoneHours, bool canAttendToday);

// The close of an event from the player's own end (byUser) and the event's end (byEvent).
int64_t closeTime(int64_t byUser, int64_t byEvent);

// The seconds left until a zone-shifted close time (0 when it has passed).
int64_t closeRemaining(int64_t shiftedClose, int64_t now, int zoneHours);

// The number of reminder ids an event of that many days cancels (clamped to 0..kMaxReminders).
int reminderCount(int maxAttendCount);

}  // namespace attendtimes
