#pragma once
// One row of the achievement table as the data file holds it.
#include <cstring>

#include "model/Data/RewardTableRecords.h"

namespace achievementtest {

inline ACHIEVEMENT_INFO row(int kind, int count, int point, const char* aosKey, const char* action) {
    ACHIEVEMENT_INFO r;
    std::memset(&r, 0, sizeof r);
    r.kind = kind;
    r.count = count;
    r.point = point;
    std::strncpy(r.aosKey, aosKey, sizeof r.aosKey - 1);
    std::strncpy(r.action, action, sizeof r.action - 1);
    return r;
}

}  // namespace achievementtest
