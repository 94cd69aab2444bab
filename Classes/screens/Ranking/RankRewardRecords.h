#pragma once
// Last week's ranking rewards as the server reports them (byte-packed).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct RESULT_TOTAL_REWARD_INFO {
    uint8_t bSuccess;         // a friend ranking reward was given
    uint8_t bAllRankSuccess;  // an all-user ranking reward was given
    int32_t nItemUID;
    int32_t nBoxType;
    int32_t nTotalPlay;
    int64_t nPlayRewardGold;
    int32_t nRank;
    int32_t nCurrencyType;
    int64_t nCurrencyValue;
    int32_t nItemUID1;
    int32_t nItemUID2;  // lucky-item store entry
};

struct RESULT_REWARD_INFO {
    uint8_t bSuccess;
    int32_t nItemUID;
    int32_t nBoxType;
    int32_t nTotalPlay;
    int64_t nPlayRewardGold;
};
#pragma pack(pop)
static_assert(sizeof(RESULT_TOTAL_REWARD_INFO) == 46, "RESULT_TOTAL_REWARD_INFO is 46 bytes");
static_assert(offsetof(RESULT_TOTAL_REWARD_INFO, nPlayRewardGold) == 14, "nPlayRewardGold at 14");
static_assert(offsetof(RESULT_TOTAL_REWARD_INFO, nRank) == 22, "nRank at 22");
static_assert(offsetof(RESULT_TOTAL_REWARD_INFO, nItemUID2) == 42, "nItemUID2 at 42");
static_assert(sizeof(RESULT_REWARD_INFO) == 21, "RESULT_REWARD_INFO is 21 bytes");
static_assert(offsetof(RESULT_REWARD_INFO, nPlayRewardGold) == 13, "nPlayRewardGold at 13");
