#pragma once
// One player's line of a match result (byte-packed, little-endian). Only the leading fields are
// named; the rest is carried as received.
#include <cstddef>
#include <cstdint>

#include "Util/Account/PlayerRecords.h"

#pragma pack(push, 1)
struct GAMEOVERUSERINFO {
    int64_t userUID;  // 0 marks an empty row
    char NickName[65];
    uint8_t ServPNum;
    uint8_t MyRank;
    uint8_t cTeamNo;
    stCHARINFO stCharInfo;
    int32_t iWinNum;
    int32_t iLooseNum;
    uint8_t rest[506];
};
#pragma pack(pop)
static_assert(sizeof(GAMEOVERUSERINFO) == 798, "GAMEOVERUSERINFO is 798 bytes");
static_assert(offsetof(GAMEOVERUSERINFO, stCharInfo) == 76, "stCharInfo at 76");
static_assert(offsetof(GAMEOVERUSERINFO, iWinNum) == 284, "iWinNum at 284");
