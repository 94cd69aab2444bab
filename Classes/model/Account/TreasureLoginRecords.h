/*
 * Fixes the byte layout of the treasure login block: the attacker record comes first, the defender
 * record follows, and together they make one 540-byte block. Nothing here converts or checks a
 * value, so a field means something only through its position. The static asserts stop the build
 * when a field is added or resized, but two neighbouring fields of equal size can be swapped
 * without tripping them.
 */
#pragma once
// The treasure mode's login data as the server sends it (message 8105): the player as attacker
// and as defender. Little-endian, no gaps.
#include <cstddef>
#include <cstdint>

#include "wire/PacketRecords.h"
#include "TreasureDefine.h"

#pragma pack(push, 1)

struct TreasureAttUser {
    int32_t pveClearDifficulty;
    int32_t pveResetTime;
    int32_t pveNextPveStage;
    int32_t pveBonusStage;
    int32_t pvePauseTime;
    int32_t pveDayCount;
    int32_t pveDiceID;
    int32_t pveSelectTreasureStageInfoID;
    TreasureDefInfo pveSelectTreasureDefInfo;
    int32_t pveTodayDifficulty;
    int32_t pveChangeDiceCount;
    int32_t pveTodayClearDifficulty[3];
    int32_t pvpResetTime;
    int32_t pvpDayCount;
    int32_t pvpWinCount;
    int32_t pvpConWinCount;
    int32_t pvploseCount;
    int32_t pvpPauseTime;
    int64_t pvpSearchResetTime;
    int32_t pvpSearchCount;
    // Starts at byte 164, not a multiple of 8. With the usual 8-byte alignment the compiler would
    // insert 4 bytes here and shift all that follows, so the one-byte packing must stay.
    int64_t pvpSelectUserUID;
    char pvpSelectStrNickName[68];
    int32_t pvpSelectDbConnectID;
    int32_t pvpDiceID;
    int32_t pvpSelectTreasureStageInfoID;
    TreasureDefInfo pvpSelectTreasureDefInfo;
    int32_t pvpTodayDifficulty;
    int32_t pvpChangeDiceCount;
    int32_t pvpSelectPieceUID[3];
};
static_assert(sizeof(TreasureAttUser) == 348, "TreasureAttUser is 348 bytes");
static_assert(offsetof(TreasureAttUser, pvpDayCount) == 132, "pvpDayCount at 132");
static_assert(offsetof(TreasureAttUser, pvpSelectTreasureDefInfo) == 252, "pvpSelectTreasureDefInfo at 252");

struct TreasureDefUser {
    int64_t defUserUID;
    char strNickName[68];
    int32_t dbConnectID;
    int32_t difficulty;  // 1-3, 0 none registered
    int32_t loseCount;
    int32_t winCount;
    int32_t joinCount;
    int64_t defRegistTime;
    int64_t defRewardTime;  // when the defence ends and its reward may be taken
    int32_t defRewardFlag;  // 1 a defence is registered and running
    // Begins at 116 and fills the remaining 76 bytes of the 192; a change to TreasureDefInfo's
    // size also moves fields in the attacker record, which embeds it twice.
    TreasureDefInfo pvpSelectTreasureDefInfo;
};
static_assert(sizeof(TreasureDefUser) == 192, "TreasureDefUser is 192 bytes");
static_assert(offsetof(TreasureDefUser, defRewardTime) == 104, "defRewardTime at 104");
static_assert(offsetof(TreasureDefUser, pvpSelectTreasureDefInfo) == 116, "pvpSelectTreasureDefInfo at 116");

struct TREASURE_LOGIN_INFO {
    TreasureAttUser treasureAttUser;
    TreasureDefUser treasureDefUser;
};
static_assert(sizeof(TREASURE_LOGIN_INFO) == 540, "TREASURE_LOGIN_INFO is 540 bytes");
// The attacker record's 348 bytes plus 104 inside the defender record give 452.
static_assert(offsetof(TREASURE_LOGIN_INFO, treasureDefUser) + offsetof(TreasureDefUser, defRewardTime) == 452,
              "the defence end time sits at 452");

// The owned ids of the items registered in the player's defence.
struct TreasureDefItem_Game {
    int64_t defOwnedItemUID[3];
    int64_t defDiceOwnedItemUID;
    int64_t defOwnedSkillUID;
};
static_assert(sizeof(TreasureDefItem_Game) == 40, "TreasureDefItem_Game is 40 bytes");

#pragma pack(pop)
