#pragma once
// The alarm table for tests: each listed alarm drawn as the scene "bubble" of "alarm.zqspr"
// (the figure-effects fixture has it), with no title or body text.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace alarmtest {

// Loads the alarms into the data-file manager; false when the table is refused. The table is read
// from a root of its own, which resets the search paths.
inline bool loadAlarms(const std::vector<int32_t>& ids) {
    std::vector<stAlarmInfo> rows;
    for (int32_t id : ids) {
        stAlarmInfo a{};
        std::memcpy(a.raw + 4, &id, 4);
        std::memcpy(a.raw + 8, "alarm.zqspr", 11);
        std::memcpy(a.raw + 72, "bubble", 6);
        std::memcpy(a.raw + 136, "-1", 2);
        std::memcpy(a.raw + 152, "-1", 2);
        rows.push_back(a);
    }
    datatest::ContentRoot root;
    root.putRecords("Data/AlarmInfo.dat", rows);
    return cDataFileManager::sharedClass()->LoadAlarmInfo("Data/AlarmInfo.dat");
}

}  // namespace alarmtest
