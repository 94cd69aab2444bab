/*
 * Supplies the time from a replaceable source or the system clock, and does the arithmetic on it.
 */
#include "CCZqClock.h"

#include <sys/time.h>

#include <cmath>
#include <utility>

namespace {
CCZqClock::Source& source() {
    static CCZqClock::Source s;
    return s;
}
}  // namespace

CCZqTimeOfDay CCZqClock::now() {
    if (source()) return source()();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return CCZqTimeOfDay{static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

void CCZqClock::setSource(Source s) { source() = std::move(s); }

CCZqTimeOfDay CCZqClock::fromSeconds(double seconds) {
    const int64_t total = static_cast<int64_t>(std::llround(seconds * 1e6));
    int64_t sec = total / 1000000, usec = total % 1000000;
    // Keeps usec within 0 to 999999 for negative times: -0.25 s becomes sec -1, usec 750000.
    if (usec < 0) usec += 1000000, --sec;
    return CCZqTimeOfDay{sec, usec};
}

double CCZqClock::elapsed(const CCZqTimeOfDay& from, const CCZqTimeOfDay& to) {
    // The microsecond part may be negative: from 1.9 s to 2.1 s is (-800 + 1000) / 1000 = 0.2.
    return (static_cast<double>(to.usec - from.usec) / 1000.0 + static_cast<double>(to.sec - from.sec) * 1000.0) /
           1000.0;
}
