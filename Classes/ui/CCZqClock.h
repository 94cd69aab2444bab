#pragma once
// The toolkit's time of day (seconds and microseconds), read by the scroll layer's touch
// history and the scroll bar's fade. It follows the system clock unless a source is set, so
// tests tie it to their virtual clock and step both together.
#include <cstdint>
#include <functional>

struct CCZqTimeOfDay {
    int64_t sec = 0;
    int64_t usec = 0;
};

class CCZqClock {
public:
    using Source = std::function<CCZqTimeOfDay()>;

    static CCZqTimeOfDay now();
    // Null goes back to the system clock.
    static void setSource(Source source);
    // A time of day from seconds, rounded to the nearest microsecond.
    static CCZqTimeOfDay fromSeconds(double seconds);
    // Seconds from `from` to `to`: ((µs₁ − µs₀) / 1000 + (s₁ − s₀) × 1000) / 1000.
    static double elapsed(const CCZqTimeOfDay& from, const CCZqTimeOfDay& to);
};
