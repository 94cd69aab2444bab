#pragma once
// Shared pieces of the utility suite: a temporary content root the render library reads
// "Data/…" from, a fresh text table, UTC times and a time-zone switch.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <map>
#include <string>

#include "ui/Text/cStringTable.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace utiltest {

const char* const kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
const char* const kSansBold = testsupport::fixturePath("/fonts/DejaVuSans-Bold.ttf");
const char* const kMono = testsupport::fixturePath("/fonts/DejaVuSansMono.ttf");

class ContentRoot {
public:
    ContentRoot() {
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        ZqFileUtils::SetAppSupportPath(m_dir.path().c_str());
    }
    ~ContentRoot() { testsupport::resetFileUtils(); }
    void put(const std::string& name, const std::string& bytes) const {
        m_dir.write(name, bytes);
        ZqFileUtils::ClearSearchPath();
    }
    const std::string& path() const { return m_dir.path(); }

private:
    testsupport::TempDir m_dir;
};

// A text table holding exactly these texts, purged again at the end of the scope.
class Texts {
public:
    Texts(std::initializer_list<std::pair<const std::string, std::string>> texts = {}) {
        cStringTable::sharedClass()->setEntries(std::map<std::string, std::string>(texts));
    }
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;
    ~Texts() { cStringTable::purgeSharedClass(); }
};

// Seconds since 1970 of a UTC calendar time.
inline int64_t utc(int year, int month, int day, int hour, int minute, int second) {
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return static_cast<int64_t>(timegm(&t));
}

// Sets TZ for the scope and restores it.
class Zone {
public:
    explicit Zone(const char* tz) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

}  // namespace utiltest
