#pragma once
// Whether an event-store entry may be taken for free now, or how long until it may.
#include <cstdint>
#include <string>

class CCZqUILayerEx;

class cFreeBuy {
public:
    enum { kNone = 0, kAvailable = 1, kWaiting = 2 };
    cFreeBuy() = default;
    virtual ~cFreeBuy() = default;
    cFreeBuy(const cFreeBuy&) = default;
    cFreeBuy& operator=(const cFreeBuy&) = default;
    void clear() { *this = cFreeBuy(); }

    // From the buy-count record of seq; without one (and recordsOnly false) a never-bought entry of
    // that item with a free-buy time counts as available.
    static cFreeBuy getFreeBuy(int64_t seq, bool recordsOnly, int itemId);
    // The waiting time in the slot's "<text>event" ("v61_gs0003" with two-digit hours, minutes
    // and seconds); the text is returned.
    std::string updateNextTimeLayer(CCZqUILayerEx* slot) const;

    int32_t state = kNone;
    int64_t seq = 0;
    int32_t remaining = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};
