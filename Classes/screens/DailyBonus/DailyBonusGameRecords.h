#pragma once
// The daily bonus game's records as the server sends them (byte-packed).
#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
// One card of the board.
struct BonusGameCard {
    uint8_t IsOpen;        // face up now
    uint8_t IsBeforeOpen;  // has been seen face up before
    uint8_t IsComplete;    // part of a found pair
    uint8_t OrderNum;      // which of the four prizes, 0 to 3; the two cards of a pair share it
    uint8_t Index;         // the prize row within that prize
};

struct DailyBonusGameInfo {
    int32_t GroupID;
    uint8_t IsEvent;
    int64_t StartTime;
    int64_t ResetTime;  // when the next game can start
    uint8_t IsGetReward;
    uint8_t IsFirst;
    uint8_t OpenCount;
    uint8_t RemainCount;
    uint8_t BuyCount;
    uint8_t IndexList[4];
    BonusGameCard CardList[8];

    // Zeroes the record; the indices and the prize of every card mean "none" as 0xFF.
    void Clear() {
        std::memset(this, 0, sizeof *this);
        std::memset(IndexList, 0xFF, sizeof IndexList);
        for (BonusGameCard& card : CardList) card.OrderNum = card.Index = 0xFF;
    }
};

struct stSC_DAILY_BONUS_GAME_INFO {
    int32_t result;    // RC_SUCCESS when the information is valid
    uint8_t InfoType;  // 1: the answer to an asked-for info, which opens the game
    DailyBonusGameInfo info;
};

struct stSC_DAILY_BONUS_GAME_CARD_OPEN {
    int32_t value;
    uint8_t CardIndex;  // the card just opened
    uint8_t RemainCount;
    uint8_t OpenState;  // 1: this card was the second of an attempt
    BonusGameCard CardList[8];
};

struct BonusGameReward {
    uint8_t IsDirectRecv;  // went straight to the player rather than to the mailbox
    uint8_t OrderNum;
    uint8_t Index;
};

struct stSC_DAILY_BONUS_GAME_RESULT {
    int32_t result;
    int32_t GroupID;
    int64_t StartTime;
    int64_t ResetTime;
    uint8_t RewardCount;  // pairs found, 0 to 4
    BonusGameReward RewardList[4];

    // A fresh record: all zero but the prizes of the four rewards, which are 0xFF.
    void Clear() {
        std::memset(this, 0, sizeof *this);
        for (BonusGameReward& reward : RewardList) reward.OrderNum = reward.Index = 0xFF;
    }
};
#pragma pack(pop)
static_assert(sizeof(BonusGameCard) == 5, "BonusGameCard is 5 bytes");
static_assert(sizeof(BonusGameReward) == 3, "BonusGameReward is 3 bytes");
static_assert(sizeof(DailyBonusGameInfo) == 70, "DailyBonusGameInfo is 70 bytes");
static_assert(offsetof(DailyBonusGameInfo, IndexList) == 26, "IndexList at 26");
static_assert(offsetof(DailyBonusGameInfo, CardList) == 30, "CardList at 30");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_INFO, info) == 5, "info at 5");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_CARD_OPEN, CardList) == 7, "CardList at 7");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_RESULT, StartTime) == 8, "StartTime at 8");
static_assert(offsetof(stSC_DAILY_BONUS_GAME_RESULT, RewardList) == 25, "RewardList at 25");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_INFO) == 75, "stSC_DAILY_BONUS_GAME_INFO is 75 bytes");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_CARD_OPEN) == 47, "stSC_DAILY_BONUS_GAME_CARD_OPEN is 47 bytes");
static_assert(sizeof(stSC_DAILY_BONUS_GAME_RESULT) == 37, "stSC_DAILY_BONUS_GAME_RESULT is 37 bytes");
