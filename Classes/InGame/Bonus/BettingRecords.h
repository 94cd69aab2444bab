#pragma once
// The betting mini-game records of the basic maps (4712 and 4713), read as received.
#include <cstdint>

#pragma pack(push, 1)
struct SScBettingMacau {
    int32_t iSvrPNum;  // the player who bets
    uint8_t game[36];  // the mini-game's own part
};
static_assert(sizeof(SScBettingMacau) == 40, "the betting record is 40 bytes");

struct SScBettingMacauResult {
    int32_t iSvrPNum;
    uint8_t bWin;
    uint8_t reserved5[5];
    uint8_t cResult;  // 3 ends the round
    uint8_t reserved11[8];
    uint8_t bEnd;
    uint8_t game[44];
};
static_assert(sizeof(SScBettingMacauResult) == 64, "the betting result record is 64 bytes");
#pragma pack(pop)
