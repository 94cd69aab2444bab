#pragma once
// The betting mini-game records: the start (4712), one guess's result (4713) and the bet
// request (3215). Little-endian and packed, read and written at these sizes.
#include <cstddef>
#include <cstdint>

#include "wire/MatchRecords.h"

constexpr int MAX_MACAU_OPEN_CARD_NUM = 6;
constexpr int MAX_MACAU_EXTRA_VALUE_CNT = 3;
constexpr int BETTING_KIND_LOW = 1;
constexpr int BETTING_KIND_HIGH = 2;
constexpr int BETTING_MAX_WINS = 3;

#pragma pack(push, 1)
// Message 4712: the playing player and the history row.
struct SScBettingMacau {
    int32_t iSvrPNum;                                     // server player number (0-3) of the player
    int32_t iOpenCard[MAX_MACAU_OPEN_CARD_NUM];           // history: 2 front icon, anything else back
    int32_t iMacauRewardKey[MAX_MACAU_EXTRA_VALUE_CNT];  // carried, not read
};
static_assert(sizeof(SScBettingMacau) == 40, "the betting start record is 40 bytes");
static_assert(offsetof(SScBettingMacau, iMacauRewardKey) == 28, "the reward keys follow the history");

// Message 4713: one guess.
struct SScBettingMacauResult {
    int32_t iSvrPNum;
    uint8_t bSucceedFlag;          // 1: the guess was right
    uint8_t applyAbilityMacauWin;  // 1: a card ability helped (card-buff effect)
    int32_t iOpenedCardNum;        // the drawn outcome: 1 low, 2 high
    uint8_t cBettingCount;         // after a won guess, the number of won guesses (1-3)
    int32_t iBettingMoneyType;     // stake id in force
    int32_t iBettingKind;          // the kind the player chose
    uint8_t bStopFlag;             // 1: the player stopped and takes the prize
    int64_t tGainMoney;            // the prize shown at the end
    ACTIVE_SKILL_INFO stSkill;     // a lucky item that acted on this guess
    int32_t iMacauExtraInfo;       // carried, not read
};
static_assert(sizeof(SScBettingMacauResult) == 64, "the betting result record is 64 bytes");
static_assert(offsetof(SScBettingMacauResult, iOpenedCardNum) == 6, "the outcome at byte 6");
static_assert(offsetof(SScBettingMacauResult, cBettingCount) == 10, "the win count at byte 10");
static_assert(offsetof(SScBettingMacauResult, bStopFlag) == 19, "the stop flag at byte 19");
static_assert(offsetof(SScBettingMacauResult, tGainMoney) == 20, "the prize at byte 20");
static_assert(offsetof(SScBettingMacauResult, stSkill) == 28, "the skill at byte 28");

// Request 3215: the player's guess or stop.
struct SCsBettingMacau {
    int32_t iUserNum;           // the player's UNum
    int32_t iBettingKind;       // 1 low, 2 high, 0 with stop
    int32_t iBettingMoneyType;  // stake id in force
    uint8_t bUseFlag;           // 1 bet, 0 stop
    uint8_t bGetReward;         // 0 from the layer games
    int32_t iSvrPNum;           // server player number of the playing player
};
static_assert(sizeof(SCsBettingMacau) == 18, "the bet request is 18 bytes");
static_assert(offsetof(SCsBettingMacau, iSvrPNum) == 14, "the player at byte 14");
#pragma pack(pop)

// The one end rule of a guess, for the games and both map-process paths: the player stopped,
// or lost, or won the third time.
inline bool bettingEnded(const SScBettingMacauResult& result) {
    const uint8_t stop = result.bStopFlag, won = result.bSucceedFlag, count = result.cBettingCount;
    return stop != 0 || won == 0 || count == BETTING_MAX_WINS;
}

// The skill's banner shows when one acted and its word at byte 16 of the record is not 2.
inline bool bettingSkillBanner(const ACTIVE_SKILL_INFO& skill) {
    const int32_t uid = skill.iSkillUID, active = skill.iActiveType;
    return uid > 0 && active != 2;
}
