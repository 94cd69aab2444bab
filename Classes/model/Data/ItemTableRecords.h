/*
 * Lays out the treasure-mode rows and the containers that hold them once loaded. Four of the row
 * types get a composite key, built by multiplying leading integers by powers of ten and adding
 * them up. Four group types pair a list of rows with the total of their weights, which is what a
 * weighted draw needs, and TreasureTables maps an integer to each kind of group. The structs only
 * store data: whoever fills a group must keep its total in step with its rows.
 */
#pragma once
// Item tables of the item table manager that load with the generic loaders
// The record bodies stay opaque until their family names the fields; each holds the bytes
// of one file record unchanged, so the generic load rules (size, keys, order) apply already.
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"
#include "LeagueTableRecords.h"
#include "MissionTableRecords.h"

#pragma pack(push, 1)
struct TREASURE_CARD_GRADE {
    int32_t cardGrade, cardValue, cardReviveDia, cardWinCurrencyType, cardWinCurrencyValue, cardPerfectWinPer;
};
static_assert(sizeof(TREASURE_CARD_GRADE) == 24, "TREASURE_CARD_GRADE is 24 bytes");
struct TREASURE_PVE_STAGE {
    int32_t difficulty, stageOrWin, stageID;
    // Covers bytes 12 to 47, which puts limitTime at byte 48 and percent at byte 52. Naming fields
    // in here must keep the 36 bytes in total.
    uint8_t body[36];
    int32_t limitTime;
    int32_t percent;
};
static_assert(sizeof(TREASURE_PVE_STAGE) == 56, "TREASURE_PVE_STAGE is 56 bytes");
struct TREASURE_DICE_PROBARBILITY {
    int32_t totalDice, diceID;
    uint8_t body[12];
    int32_t percent;
};
static_assert(sizeof(TREASURE_DICE_PROBARBILITY) == 24, "TREASURE_DICE_PROBARBILITY is 24 bytes");
struct TREASURE_RETRY_PRICE {
    int32_t difficulty, stage, dia;
};
static_assert(sizeof(TREASURE_RETRY_PRICE) == 12, "TREASURE_RETRY_PRICE is 12 bytes");
struct TREASURE_DEFENCE_CARD_CHANCE {
    int32_t groupID, difficulty, currencyType, currencyValue, stockID, skillID, percent;
    char chanceString[16], mailBoxString[16], mailNickName[16];
};
static_assert(sizeof(TREASURE_DEFENCE_CARD_CHANCE) == 76, "TREASURE_DEFENCE_CARD_CHANCE is 76 bytes");
struct TREASURE_ATTACK_REWARD {
    int32_t treasureLevel, stageWin, rewardRate, currencyType1, currencyMinValue1, currencyMaxValue1, currencyType2,
        currencyMinValue2, currencyMaxValue2;
    // Keeps nickName at byte 40; the nine integers before it end at byte 36.
    uint8_t reserved[4];
    char nickName[16];
    char message[16];
};
static_assert(sizeof(TREASURE_ATTACK_REWARD) == 72, "TREASURE_ATTACK_REWARD is 72 bytes");
struct TREASURE_DICE_TIME_RANGE {
    int32_t diceID, second, fixWinCount;
};
static_assert(sizeof(TREASURE_DICE_TIME_RANGE) == 12, "TREASURE_DICE_TIME_RANGE is 12 bytes");
struct TREASURE_DIFFICULY_OPTION {
    int32_t difficulty, fullLevelOnOff;
};
static_assert(sizeof(TREASURE_DIFFICULY_OPTION) == 8, "TREASURE_DIFFICULY_OPTION is 8 bytes");
struct TREASURE_DEFENCE_GOLD_PER_MIN {
    int32_t treasureLevel, goldPerMin;
    char nickname[16], message[16];
};
static_assert(sizeof(TREASURE_DEFENCE_GOLD_PER_MIN) == 40, "TREASURE_DEFENCE_GOLD_PER_MIN is 40 bytes");
struct TREASURE_DEFENCE_WIN_REWARD {
    int32_t defenceWin, stockID;
    char nickname[16], message[16];
};
static_assert(sizeof(TREASURE_DEFENCE_WIN_REWARD) == 40, "TREASURE_DEFENCE_WIN_REWARD is 40 bytes");
#pragma pack(pop)

// Weighted groups of the treasure tables: rows in file order and the sum of their weights.
// Sums are kept in 64 bits so that large weights cannot wrap.
struct TREASURE_PVE_STAGE_PER {
    // Rows of 20, 30 and 50 percent give 100. An empty group leaves 0, so test for that before
    // using the total as a divisor or random range.
    int64_t totalPer = 0;
    std::vector<TREASURE_PVE_STAGE> _treasurePveStageVector;
};
struct TREASURE_DICE_PROBARBILITY_PER {
    int64_t totalPercent = 0;
    std::vector<TREASURE_DICE_PROBARBILITY> _treasureDiceProbarbilityVector;
};
struct TREASURE_DEFENCE_CARD_CHANCE_PER {
    int64_t totalPercent = 0;
    std::vector<TREASURE_DEFENCE_CARD_CHANCE> treasureDefenceCardChanceVector;
};
// The list comes before the total here, the reverse of the three groups above, so a positional
// initializer does not carry over.
struct TREASURE_ATTACK_REWARD_RATE {
    std::vector<TREASURE_ATTACK_REWARD> rewardVec;
    int64_t totalRate = 0;
};
// Look groups up with find: operator[] on a missing key would add an empty group with a total of
// 0.
struct TreasureTables {
    std::map<int, TREASURE_PVE_STAGE_PER> stageGroups;
    std::map<int, TREASURE_DICE_PROBARBILITY_PER> diceGroups;
    std::map<int, TREASURE_DEFENCE_CARD_CHANCE_PER> defenceCardGroups;
    std::map<int, TREASURE_ATTACK_REWARD_RATE> attackRewardGroups;
};

template <>
struct DataKeyRule<TREASURE_PVE_STAGE> {
    // Difficulty 2, stageOrWin 3 and stageID 15 give 2003015. The last two parts must stay within
    // 0 to 999, or different rows share a key: stageID 1000 equals one more stageOrWin. The sum is
    // formed in 64 bits, since a difficulty of 2148 already takes it past the int range. Fields
    // are read by byte offset, so swapping the leading integers would change the keys while the
    // size check still passes.
    static int key(const TREASURE_PVE_STAGE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8))); }
};
template <>
struct DataKeyRule<TREASURE_DICE_PROBARBILITY> {
    // totalDice 4 with diceID 12 gives 4012; a diceID of 1000 or more would run into the next
    // totalDice.
    static int key(const TREASURE_DICE_PROBARBILITY& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_RETRY_PRICE> {
    static int key(const TREASURE_RETRY_PRICE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_ATTACK_REWARD> {
    // The factor is 100 here, not 1000: level 5 with stageWin 3 gives 503, and stageWin 100 would
    // collide with level 6, stageWin 0.
    static int key(const TREASURE_ATTACK_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
