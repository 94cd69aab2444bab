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

// A dice lucky item taken into the treasure mode.
struct TreasureDiceLuckyItem {
    int64_t ownedSkillUID;
    int32_t SkillUID;
};
static_assert(sizeof(TreasureDiceLuckyItem) == 12, "TreasureDiceLuckyItem is 12 bytes");

// The defence and attack set-ups of the treasure screens; their inner layout is the screens'
// business, the requests carry them unchanged.
struct TreasureDefInfo {
    uint8_t bytes[76];
};
static_assert(sizeof(TreasureDefInfo) == 76, "TreasureDefInfo is 76 bytes");

struct TreasureAttackInfo {
    uint8_t bytes[76];
};
static_assert(sizeof(TreasureAttackInfo) == 76, "TreasureAttackInfo is 76 bytes");

// The daily bonus card game's info request (id 6174).
struct stCS_DAILY_BONUS_GAME_INFO {
    enum eTYPE : uint8_t {
        eTYPE_INFO = 0,
        eTYPE_STARTGAME = 1,
    };
    uint8_t InfoType;
};
static_assert(sizeof(stCS_DAILY_BONUS_GAME_INFO) == 1, "stCS_DAILY_BONUS_GAME_INFO is 1 byte");

// One user id of the friend observe list, NUL-padded.
struct stOBSERVE_USER_ID {
    char uid[64];
};
static_assert(sizeof(stOBSERVE_USER_ID) == 64, "observe ids are 64 bytes");

#pragma pack(pop)
