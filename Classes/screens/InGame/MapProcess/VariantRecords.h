#pragma once
// Records of the basic map variants' own messages.
#include <cstdint>

#include "wire/MatchRecords.h"

#pragma pack(push, 1)
// 4608: who chooses where to travel, the free-travel skill and the kind of the travel.
struct SScSpaceTravelChoose {
    int32_t iSvrPNum;
    ACTIVE_SKILL_INFO stSkillFreeSpaceTravel;
    int32_t iTravelType;
};
static_assert(sizeof(SScSpaceTravelChoose) == 40, "the travel choice record is 40 bytes");

// 4613: a take-over between two players.
struct SScTakeOver {
    int32_t iSvrPNum;
    int32_t iOtherSvrPNum;
    int32_t reserved[2];
};
static_assert(sizeof(SScTakeOver) == 16, "the take-over record is 16 bytes");
#pragma pack(pop)
