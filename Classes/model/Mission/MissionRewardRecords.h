#pragma once
// One reward of a mission reward answer (byte-packed).
#include <cstdint>

#pragma pack(push, 1)
struct stREWARD_RESULT_TYPE {
    int32_t stockID;  // the item, 0 or less for none
    int32_t iResultType;
    int32_t CurrencyType;
    int64_t CurrencyValue;
};
#pragma pack(pop)
static_assert(sizeof(stREWARD_RESULT_TYPE) == 20, "stREWARD_RESULT_TYPE is 20 bytes");
constexpr int MAX_MISSION_REWARD_COUNT = 7;
