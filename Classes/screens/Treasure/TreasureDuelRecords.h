#pragma once
// The treasure duel's wire records: the outcome of an attack (message 8107), the rest times a
// revive gave back (message 8114), and the card slots of an attack or defence set. Little-endian,
// no gaps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wire/MatchRecords.h"
#include "wire/PacketRecords.h"
#include "TreasureDefenceRecords.h"

#pragma pack(push, 1)

struct TreasureAttackStartInfo {
    enum { LOSE = 0, WIN = 1, DRAW = 2 };
    static constexpr int kRewardCount = 6;
    TreasureAttackInfo treasureAttackInfo;
    TreasureDefInfo SelectTreasureDefInfo;
    int32_t diceID;
    int32_t treasureStageInfoID;
    int32_t win[3];
    int32_t bonusStage;
    int32_t nextStageID;
    int32_t dayCountAdd;
    int32_t pveClearDifficulty;
    int32_t rewardNum;
    TREASURE_REWARD treasureReward[kRewardCount];

    // At least two rounds won.
    bool IsAttackWin() const { return (win[0] == WIN) + (win[1] == WIN) + (win[2] == WIN) >= 2; }
    bool IsPerfectWin() const { return win[0] == WIN && win[1] == WIN && win[2] == WIN; }
};
static_assert(sizeof(TreasureAttackStartInfo) == 312, "TreasureAttackStartInfo is 312 bytes");
static_assert(offsetof(TreasureAttackStartInfo, win) == 160, "win at 160");
static_assert(offsetof(TreasureAttackStartInfo, rewardNum) == 188, "rewardNum at 188");
static_assert(offsetof(TreasureAttackStartInfo, treasureReward) == 192, "treasureReward at 192");

// The new rest times of one revived card or dice.
struct TreasureReviveItem {
    int64_t OwnedItemUID;
    int64_t treasureDieItemLimitTime;
    int64_t treasureDefLimitTime;
};
static_assert(sizeof(TreasureReviveItem) == 24, "TreasureReviveItem is 24 bytes");

#pragma pack(pop)

// Card i (0-2) and the dice of an attack or defence set (three cards, then the dice, then the
// lucky item); an index out of range reads as empty.
TreasureItem TreasureSetCard(const uint8_t (&set)[76], int i);
void SetTreasureSetCard(uint8_t (&set)[76], int i, const TreasureItem& card);
TreasureItem TreasureSetDice(const uint8_t (&set)[76]);
void SetTreasureSetDice(uint8_t (&set)[76], const TreasureItem& dice);
void SetTreasureSetLuckyItem(uint8_t (&set)[76], const TreasureDiceLuckyItem& lucky);

// Message 8107: an int32 not read, the outcome, the lucky item that acted, then the player's PvP
// plays today (A), wins (B), an int32 not read and the winning streak (D).
struct CSC_TREASURE_ATTACK_START {
    TreasureAttackStartInfo info{};
    ACTIVE_SKILL_INFO skill{};
    int32_t dayCount = 0, winCount = 0, conWinCount = 0;
    static constexpr size_t kSize = 4 + sizeof(TreasureAttackStartInfo) + sizeof(ACTIVE_SKILL_INFO) + 16;
    // False, with nothing taken, when the body is short. `rewardNum` comes back within 0-6.
    bool Get(const char* body, int length);
};

// Message 8114: int32 kind (1 a retry), uint32 count, then count revived items.
struct CSC_TREASURE_REVIVE {
    int32_t kind = 0;
    std::vector<TreasureReviveItem> items;
    static constexpr size_t kHead = 8;
    // False, with nothing taken, when the count needs more than the body holds.
    bool Get(const char* body, int length);
};
