#pragma once
// The daily bonus game's records as the server sends them (byte-packed).
#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct BonusGameReward {
    uint8_t IsDirectRecv;
    uint8_t OrderNum;
    uint8_t Index;
    uint8_t rest[2];
};

struct DailyBonusGameInfo {
    int32_t GroupID;
    uint8_t IsEvent;
    int64_t StartTime;
    int64_t ResetTime;
    uint8_t IsGetReward;
    uint8_t IsFirst;
    uint8_t OpenCount;
    uint8_t RemainCount;
    uint8_t BuyCount;
    uint8_t IndexList[4];
    BonusGameReward Rewards[8];

    // Zeroes the record; the card indices and the last two bytes of every reward slot mean
    // "none" as 0xFF.
    void Clear() {
        std::memset(this, 0, sizeof *this);
        std::memset(IndexList, 0xFF, sizeof IndexList);
        for (BonusGameReward& reward : Rewards) std::memset(reward.rest, 0xFF, sizeof reward.rest);
    }
};

struct stSC_DAILY_BONUS_GAME_INFO {
    int32_t result;
    uint8_t InfoType;  // 1: the answer to an asked-for info, which opens the game
    DailyBonusGameInfo info;
};

struct stSC_DAILY_BONUS_GAME_CARD_OPEN {
    int32_t value;
    uint8_t rest[43];
};

struct stSC_DAILY_BONUS_GAME_RESULT {
    int32_t result;
    int32_t GroupID;
    int64_t StartTime;
    int64_t ResetTime;
    uint8_t IsClear;  // the pairs found, 0 to 4; any counts as cleared
    uint8_t RewardList[12];  // 4 x (IsDirectRecv, OrderNum, Index)
};
#pragma pack(pop)
static_assert(sizeof(BonusGameReward) == 5, "BonusGameReward is 5 bytes");
static_assert(sizeof(DailyBonusGameInfo) == 70, "DailyBonusGameInfo is 70 bytes");
static_assert(offsetof(DailyBonusGameInfo, IndexList) == 26, "IndexList at 26");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_INFO, info) == 5, "info at 5");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_RESULT, StartTime) == 8, "StartTime at 8");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_INFO) == 75, "stSC_DAILY_BONUS_GAME_INFO is 75 bytes");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_CARD_OPEN) == 47, "stSC_DAILY_BONUS_GAME_CARD_OPEN is 47 bytes");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_RESULT) == 37, "stSC_DAILY_BONUS_GAME_RESULT is 37 bytes");
