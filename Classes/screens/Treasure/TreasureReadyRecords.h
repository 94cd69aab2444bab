#pragma once
// The answer to a treasure attack-ready request (message 8106): the duel the server set up.
// Little-endian, no gaps.
#include <cstddef>
#include <cstdint>

#include "wire/PacketRecords.h"

#pragma pack(push, 1)

struct TreasureAttackReadyInfo {
    int32_t isPve;  // 1 PvE, else PvP
    int32_t difficulty;
    TreasureDefInfo defTreasureInfo;
    int32_t diceID;
    int32_t treasureStageInfoID;
    int64_t OtherUserUID;
    char text[68];
};
static_assert(sizeof(TreasureAttackReadyInfo) == 168, "TreasureAttackReadyInfo is 168 bytes");
static_assert(offsetof(TreasureAttackReadyInfo, diceID) == 84, "diceID at 84");
static_assert(offsetof(TreasureAttackReadyInfo, OtherUserUID) == 92, "OtherUserUID at 92");

#pragma pack(pop)
