#pragma once
// Packed records carried by the list messages. Little-endian, no gaps.
#include <cstdint>

#pragma pack(push, 1)

union UNION_INT64 {
    int64_t n64;
    int32_t n32[2];
    unsigned char bytes[8];
};
static_assert(sizeof(UNION_INT64) == 8, "UNION_INT64 is 8 bytes");

// A family master's answer to one join request.
struct stCS_FAM_JOIN_ANS {
    int64_t userUID;
    uint8_t Answer;  // 6 accept (member), 2 reject
};
static_assert(sizeof(stCS_FAM_JOIN_ANS) == 9, "stCS_FAM_JOIN_ANS is 9 bytes");

// A card or dice taken into the treasure mode.
struct TreasureItem {
    int32_t ItemInfoUID;
    int32_t gradeType;
    int64_t OwnedItemUID;
};
static_assert(sizeof(TreasureItem) == 16, "TreasureItem is 16 bytes");

// One user id of the friend observe list, NUL-padded.
struct stOBSERVE_USER_ID {
    char uid[64];
};
static_assert(sizeof(stOBSERVE_USER_ID) == 64, "observe ids are 64 bytes");

#pragma pack(pop)
