#pragma once
// The treasure defence lobby's answers: a registration (8108) and a reward (8111), whose count
// of reward records is checked against the body before any is read.
#include <cstddef>
#include <cstdint>
#include <map>

#include "wire/MatchRecords.h"
#include "wire/PacketRecords.h"

#pragma pack(push, 1)

struct TreasureDefRegInfo {
    char strNickName[68];
    int32_t dbConnectID;
    int32_t difficulty;
    int64_t defRegistTime;
    int64_t defRewardTime;
    int32_t defRewardFlag;
    TreasureDefInfo treasureDefInfo;
};
static_assert(sizeof(TreasureDefRegInfo) == 172, "TreasureDefRegInfo is 172 bytes");
static_assert(offsetof(TreasureDefRegInfo, treasureDefInfo) == 96, "treasureDefInfo at 96");

struct TREASURE_REWARD {
    int32_t chanceReward;
    int32_t currencyType;
    int32_t currencyValue;
    int32_t stockId;
    int32_t skillStoreId;
};
static_assert(sizeof(TREASURE_REWARD) == 20, "TREASURE_REWARD is 20 bytes");

#pragma pack(pop)

// Message 8111: int32 wins, the defence set, int32 flag, the active skill, u32 count, then count
// rewards.
struct CSC_TREASURE_DEF_REWARD {
    int32_t winCount = 0;
    TreasureDefInfo defInfo{};
    int32_t flag = 0;
    ACTIVE_SKILL_INFO skill{};
    std::map<int, TREASURE_REWARD> rewards;  // by index; a repeated index keeps the first

    static constexpr size_t kHead = 4 + sizeof(TreasureDefInfo) + 4 + sizeof(ACTIVE_SKILL_INFO) + 4;
    // False, with nothing taken, when a part is missing or the count needs more than the body.
    bool Get(const char* body, int length);
};
