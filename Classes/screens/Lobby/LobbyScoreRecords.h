#pragma once
// One user's weekly score record as the ranking messages carry it (byte-packed).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct UserScoreInfo {
    int32_t DBConnectID;
    int32_t level;
    int64_t userUID;
    int64_t currentScore;
    int64_t lastWeekScore;
    int64_t updateDateTime;
    uint8_t playLastWeek;
    uint8_t bQuiescence;
    uint8_t OPTION[3];  // social-point refusal, hidden login state, invitation refusal
    char snsUID[65];
    int32_t nMyPic;
    int32_t nationalFlag;
    int32_t ConsecutiveWin;
    int32_t clConsecutiveWin;
    int32_t WeeklyPopularPoint;
    int64_t FamID;
    uint8_t familyEmblem[8];
};
#pragma pack(pop)
static_assert(sizeof(UserScoreInfo) == 146, "UserScoreInfo is 146 bytes");
static_assert(offsetof(UserScoreInfo, snsUID) == 45, "snsUID at 45");
static_assert(offsetof(UserScoreInfo, WeeklyPopularPoint) == 126, "WeeklyPopularPoint at 126");
