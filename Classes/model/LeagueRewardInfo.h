#pragma once
// A league reward as the reward screens keep it, copied from a champion-league reward row.
#include <cstdint>

struct stLeagueRewardInfo {
    int32_t rewardType;
    int32_t winConditionMin;
    int32_t winConditionMax;
    int32_t rewardStockID[3];
    int32_t skillUID;
    int32_t displayIcon;
};
static_assert(sizeof(stLeagueRewardInfo) == 32, "stLeagueRewardInfo is eight int32");

// Which seat of a deck an emblem is drawn for.
enum EDECK_LOW_TYPE { EDECKLOW_NORMAL = 0, EDECKLOW_DUAL_LEFT = 1, EDECKLOW_DUAL_RIGHT = 2, EDECKLOW_MAX = 3 };
