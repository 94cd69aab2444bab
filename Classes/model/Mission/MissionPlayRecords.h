#pragma once
// One family mission play record as the family messages carry it (19 bytes, packed).
#include <cstdint>

#pragma pack(push, 1)
struct MISSION_PLAY_INFO {
    int32_t MissionCD;
    uint8_t DayNo;
    uint8_t SeqNo;
    int32_t Accomplish;
    uint8_t PlayStatus;  // 1, 2 in play (2 completed, waiting), 3 finished, 4 deleted
    int64_t ExpireTime;  // server seconds
};
#pragma pack(pop)
static_assert(sizeof(MISSION_PLAY_INFO) == 19, "MISSION_PLAY_INFO is 19 bytes");

constexpr int MISSION_PLAY_STATUS_FINISHED = 3;
constexpr int MISSION_PLAY_STATUS_DELETED = 4;
