/*
 * Stateless helpers for property flags, random draws and packed dates; out-of-range input gets a
 * fallback value, not an error.
 */
#include "Util/GameRuleUtil.h"

#include <cstdlib>
#include <ctime>

bool IsStructBuild(const stSTRUCT_INFO& s, int kind) {
    if (kind < 0 || kind > 4) return false;
    return s.stStruct[kind] == 1;
}

int GetBigRandomValue(int a, int b) {
    if (a >= b) return a;
    // Subtracting as doubles keeps b - a from overflowing int; a = 1, b = 6, r = 0.5 gives 1 + 2 =
    // 3.
    const double r = static_cast<double>(lrand48()) / 2147483647.0;
    return a + static_cast<int>(r * (static_cast<double>(b) - static_cast<double>(a)));
}

int64_t timeValueToEpoch(int64_t value) {
    if (value < 10000000000000LL || value > 99999999999999LL) return 0;
    struct tm t = {};
    t.tm_sec = static_cast<int>(value % 100);
    t.tm_min = static_cast<int>(value / 100 % 100);
    t.tm_hour = static_cast<int>(value / 10000 % 100);
    t.tm_mday = static_cast<int>(value / 1000000 % 100);
    // struct tm counts months from 0 and years from 1900.
    t.tm_mon = static_cast<int>(value / 100000000 % 100) - 1;
    t.tm_year = static_cast<int>(value / 10000000000LL) - 1900;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}
