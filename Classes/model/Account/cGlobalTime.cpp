// The server clock, the zone deviation and the once-a-day gates of cGlobal. Every time is
// held in 64 bits, so nothing wraps in 2038.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "cGlobal.h"

int64_t cGlobal::deviceNow() const {
    if (m_deviceClock) return m_deviceClock();
    return static_cast<int64_t>(time(nullptr));
}

int64_t cGlobal::getServerTime() const { return deviceNow() + m_ServerTimeDiff; }

int64_t cGlobal::getNowTime_t() const { return getServerTime() + static_cast<int64_t>(m_ServerTimeZone) * 3600; }

tm* cGlobal::zoneCalendar(int64_t seconds, tm* out) {
    time_t t = static_cast<time_t>(seconds);
    if (!gmtime_r(&t, out)) *out = tm{};
    return out;
}

tm* cGlobal::getNowTime() { return zoneCalendar(getNowTime_t(), &m_nowTime); }

void cGlobal::calcTimeZoneDeviation() {
    time_t now = static_cast<time_t>(deviceNow());
    tzset();
    tm utc{};
    tm local{};
    gmtime_r(&now, &utc);
    localtime_r(&now, &local);
    // Both read back as local time: the difference is minus the device's offset east of UTC.
    double diff = difftime(mktime(&utc), mktime(&local));
    double d = -(diff + static_cast<double>(m_ServerTimeZone) * 3600.0 + static_cast<double>(m_ServerTimeDiff));
    // A server time far from the device's (any 64-bit value may arrive) keeps the day count
    // inside what the calendar field holds.
    constexpr double kLimit = 1e9 * 86400.0;
    d = std::clamp(d, -kLimit, kLimit);
    double days = std::trunc(d / 86400.0);
    d -= days * 86400.0;
    double hours = std::trunc(d / 3600.0);
    d -= hours * 3600.0;
    double minutes = std::trunc(d / 60.0);
    d -= minutes * 60.0;
    m_TimeZoneDeviationTime = tm{};
    m_TimeZoneDeviationTime.tm_mday = static_cast<int>(days);
    m_TimeZoneDeviationTime.tm_hour = static_cast<int>(hours);
    m_TimeZoneDeviationTime.tm_min = static_cast<int>(minutes);
    m_TimeZoneDeviationTime.tm_sec = static_cast<int>(d);
}

int64_t cGlobal::getZoneLocalTime_t() const {
    const tm& dev = m_TimeZoneDeviationTime;
    return getServerTime() - (static_cast<int64_t>(dev.tm_mday) * 86400 + static_cast<int64_t>(dev.tm_hour) * 3600 +
                              static_cast<int64_t>(dev.tm_min) * 60);
}

tm* cGlobal::getZoneLocalTime() { return zoneCalendar(getZoneLocalTime_t(), &m_zoneLocalTime); }

void cGlobal::LocalHourChangeServerHour(int& startHour, int& endHour, int) const {
    auto wrap = [](int h) {
        if (h > 23) return h - 24;
        if (h < 0) return h + 24;
        return h;
    };
    startHour = wrap(startHour + m_TimeZoneDeviationTime.tm_hour);
    endHour = wrap(endHour + m_TimeZoneDeviationTime.tm_hour);
}

// The deviation is added in epoch seconds, so seconds carry into minutes, minutes into hours
// and hours into the date.
tm cGlobal::getLocalTimeChangeServerTime(tm t) const {
    const tm& dev = m_TimeZoneDeviationTime;
    tm fields = t;
    fields.tm_isdst = 0;
    int64_t seconds = static_cast<int64_t>(timegm(&fields));
    seconds += static_cast<int64_t>(dev.tm_hour) * 3600 + static_cast<int64_t>(dev.tm_min) * 60 + dev.tm_sec;
    tm out{};
    zoneCalendar(seconds, &out);
    return out;
}

void cGlobal::SaveCheckTime(const char* key, bool reset) {
    if (!key || !m_pSettings) return;
    m_pSettings->setString(key, reset ? std::string("0") : std::to_string(getCurTimeSeconds()));
    m_pSettings->flush();
}

bool cGlobal::CheckOpenTime(const char* key) {
    if (!key || !m_pSettings) return true;
    std::string stored = m_pSettings->getString(key);
    if (stored.empty()) return true;
    long long then = std::strtoll(stored.c_str(), nullptr, 10);
    if (static_cast<long long>(getCurTimeSeconds()) - then <= 86400) return false;
    m_pSettings->setString(key, std::string());
    m_pSettings->flush();
    return true;
}

bool cGlobal::checkDayOneOpenTime(const char* key) const {
    if (!key || !m_pSettings) return true;
    std::string stored = m_pSettings->getString(key);
    if (stored.empty()) return true;
    tm today{};
    zoneCalendar(getNowTime_t(), &today);
    tm then{};
    zoneCalendar(static_cast<int64_t>(std::strtoll(stored.c_str(), nullptr, 10)), &then);
    if (then.tm_year != today.tm_year) return then.tm_year < today.tm_year;
    if (then.tm_mon != today.tm_mon) return then.tm_mon < today.tm_mon;
    return then.tm_mday < today.tm_mday;
}
