/*
 * Fixes the byte layout of file records for the treasure, world tour, mission, champion and
 * related tables, and chooses which bytes form a record's map key. One-byte packing and the
 * static_assert after each record tie the type to its size in the file, so a field that changes
 * the size stops the build instead of shifting every later row. The DataKeyRule specialisations
 * read by byte offset through readAt, not by member name, so moving a key field means changing its
 * offset there too. The group types pair rows with the sum of their weights.
 */
#pragma once
// Item tables of the item table manager that load with the generic loaders
// The record bodies stay opaque until their family names the fields; each holds the bytes
// of one file record unchanged, so the generic load rules (size, keys, order) apply already.
#include <cstdint>
#include <map>
#include <vector>

#include "Util/Data/DataFileLoader.h"

#pragma pack(push, 1)
// Under the one-byte packing this type has alignment 1, so the address of a member need not be a
// multiple of 4. Read members by value rather than through an int32_t pointer.
struct TREASURE_CARD_GRADE {
    int32_t cardGrade, cardValue, cardReviveDia, cardWinCurrencyType, cardWinCurrencyValue, cardPerfectWinPer;
};
static_assert(sizeof(TREASURE_CARD_GRADE) == 24, "TREASURE_CARD_GRADE is 24 bytes");
// body covers bytes 12 to 47, which puts limitTime at 48 and percent at 52. Naming a field inside
// it means shrinking body by the same number of bytes.
struct TREASURE_PVE_STAGE {
    int32_t difficulty, stageOrWin, stageID;
    uint8_t body[36];
    int32_t limitTime;
    int32_t percent;
};
static_assert(sizeof(TREASURE_PVE_STAGE) == 56, "TREASURE_PVE_STAGE is 56 bytes");
// body covers bytes 8 to 19 and holds percent at offset 20.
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
// The three texts are fixed 16-byte fields taken as they stand in the file. A text that fills all
// 16 bytes has no terminator, so limit reads to 16 characters.
struct TREASURE_DEFENCE_CARD_CHANCE {
    int32_t groupID, difficulty, currencyType, currencyValue, stockID, skillID, percent;
    char chanceString[16], mailBoxString[16], mailNickName[16];
};
static_assert(sizeof(TREASURE_DEFENCE_CARD_CHANCE) == 76, "TREASURE_DEFENCE_CARD_CHANCE is 76 bytes");
// reserved covers bytes 36 to 39, so nickName starts at 40 and message at 56.
struct TREASURE_ATTACK_REWARD {
    int32_t treasureLevel, stageWin, rewardRate, currencyType1, currencyMinValue1, currencyMaxValue1, currencyType2,
        currencyMinValue2, currencyMaxValue2;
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
// For types that have only a raw array, read values with datafile::readAt and an offset, as the
// key rules below do.
struct _WORLD_TOUR_CONTINENT { uint8_t raw[65]; };
static_assert(sizeof(_WORLD_TOUR_CONTINENT) == 65, "_WORLD_TOUR_CONTINENT is 65 bytes");
struct _WORLD_TOUR_REGION { uint8_t raw[185]; };
static_assert(sizeof(_WORLD_TOUR_REGION) == 185, "_WORLD_TOUR_REGION is 185 bytes");
struct MAP_EVENT_INFO { uint8_t raw[136]; };
static_assert(sizeof(MAP_EVENT_INFO) == 136, "MAP_EVENT_INFO is 136 bytes");
struct MAP_ROTATION_OPEN_TIME { uint8_t raw[20]; };
static_assert(sizeof(MAP_ROTATION_OPEN_TIME) == 20, "MAP_ROTATION_OPEN_TIME is 20 bytes");
struct _NATIONAL_FLAG { uint8_t raw[36]; };
static_assert(sizeof(_NATIONAL_FLAG) == 36, "_NATIONAL_FLAG is 36 bytes");
struct _MISSION { uint8_t raw[409]; };
static_assert(sizeof(_MISSION) == 409, "_MISSION is 409 bytes");
struct _MISSION_ITEM { uint8_t raw[230]; };
static_assert(sizeof(_MISSION_ITEM) == 230, "_MISSION_ITEM is 230 bytes");
struct _MISSION_REWARD { uint8_t raw[224]; };
static_assert(sizeof(_MISSION_REWARD) == 224, "_MISSION_REWARD is 224 bytes");
struct stFAMILY_MISSION_REWARD { uint8_t raw[46]; };
static_assert(sizeof(stFAMILY_MISSION_REWARD) == 46, "stFAMILY_MISSION_REWARD is 46 bytes");
struct CHAMPION_INFO { uint8_t raw[108]; };
static_assert(sizeof(CHAMPION_INFO) == 108, "CHAMPION_INFO is 108 bytes");
struct JACKPOT_CHAMPION_INFO { uint8_t raw[116]; };
static_assert(sizeof(JACKPOT_CHAMPION_INFO) == 116, "JACKPOT_CHAMPION_INFO is 116 bytes");
struct CHAMPION_MATCH_SCORE_MODIFIER { uint8_t raw[12]; };
static_assert(sizeof(CHAMPION_MATCH_SCORE_MODIFIER) == 12, "CHAMPION_MATCH_SCORE_MODIFIER is 12 bytes");
struct CHAMPION_SEASON { uint8_t raw[24]; };
static_assert(sizeof(CHAMPION_SEASON) == 24, "CHAMPION_SEASON is 24 bytes");
struct JACKPOT_CHAMPION_SEASON { uint8_t raw[28]; };
static_assert(sizeof(JACKPOT_CHAMPION_SEASON) == 28, "JACKPOT_CHAMPION_SEASON is 28 bytes");
struct JACKPOT_ATTENDANCE_FEE { uint8_t raw[28]; };
static_assert(sizeof(JACKPOT_ATTENDANCE_FEE) == 28, "JACKPOT_ATTENDANCE_FEE is 28 bytes");
struct JACKPOT_RANKING_REWARD { uint8_t raw[68]; };
static_assert(sizeof(JACKPOT_RANKING_REWARD) == 68, "JACKPOT_RANKING_REWARD is 68 bytes");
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
struct _CONWIN_MODE_EVENT { uint8_t raw[12]; };
static_assert(sizeof(_CONWIN_MODE_EVENT) == 12, "_CONWIN_MODE_EVENT is 12 bytes");
// reserved covers bytes 16 to 31 and keeps the four text codes at 32, 48, 64 and 80.
struct _CONWIN_MODE_CP_REWARD {
    int32_t finishType, addWinCp, addMvpCp, addLoseCp;
    uint8_t reserved[16];
    char nickNameCode_Solo[16], messageCode_Solo[16], nickNameCode_Team[16], messageCode_Team[16];
};
static_assert(sizeof(_CONWIN_MODE_CP_REWARD) == 96, "_CONWIN_MODE_CP_REWARD is 96 bytes");
struct _CONWIN_MODE_STOCK_REWARD { uint8_t raw[188]; };
static_assert(sizeof(_CONWIN_MODE_STOCK_REWARD) == 188, "_CONWIN_MODE_STOCK_REWARD is 188 bytes");
struct stFAMILY_MISSION_LEVEL { uint8_t raw[8]; };
static_assert(sizeof(stFAMILY_MISSION_LEVEL) == 8, "stFAMILY_MISSION_LEVEL is 8 bytes");
struct stFAMILY_MISSION_MEMBER_POINT { uint8_t raw[8]; };
static_assert(sizeof(stFAMILY_MISSION_MEMBER_POINT) == 8, "stFAMILY_MISSION_MEMBER_POINT is 8 bytes");
struct Interactive_TutorialGroup_OriData { uint8_t raw[12]; };
static_assert(sizeof(Interactive_TutorialGroup_OriData) == 12, "Interactive_TutorialGroup_OriData is 12 bytes");
struct LimitEquipInfo { uint8_t raw[44]; };
static_assert(sizeof(LimitEquipInfo) == 44, "LimitEquipInfo is 44 bytes");
#pragma pack(pop)

// Weighted groups of the treasure tables: rows in file order and the sum of their weights.
// Sums are kept in 64 bits so that large weights cannot wrap.
struct TREASURE_PVE_STAGE_PER {
    // Nothing links the total to the vector, so code that adds a row must add its weight as well:
    // rows weighing 20, 30 and 50 need a total of 100.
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
// The vector comes before the total here, the reverse of the three groups above, so positional
// brace initialisers cannot be copied between them.
struct TREASURE_ATTACK_REWARD_RATE {
    std::vector<TREASURE_ATTACK_REWARD> rewardVec;
    int64_t totalRate = 0;
};
// Use find to read a group. operator[] on an unknown id inserts an empty group whose total is 0.
struct TreasureTables {
    std::map<int, TREASURE_PVE_STAGE_PER> stageGroups;
    std::map<int, TREASURE_DICE_PROBARBILITY_PER> diceGroups;
    std::map<int, TREASURE_DEFENCE_CARD_CHANCE_PER> defenceCardGroups;
    std::map<int, TREASURE_ATTACK_REWARD_RATE> attackRewardGroups;
};

// An explicit specialisation must be declared before anything instantiates the general DataKeyRule
// for the same record, so keep these next to the record types.
template <>
struct DataKeyRule<TREASURE_PVE_STAGE> {
    // Difficulty 2, stageOrWin 1 and stageID 15 give 2001015. The sum is built in 64 bits because
    // 2148 * 1000000 already exceeds an int. Keys stay distinct while the two lower parts are
    // within 0 to 999.
    static int key(const TREASURE_PVE_STAGE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8))); }
};
template <>
struct DataKeyRule<TREASURE_DICE_PROBARBILITY> {
    // totalDice 7 with diceID 3 gives 7003.
    static int key(const TREASURE_DICE_PROBARBILITY& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_RETRY_PRICE> {
    static int key(const TREASURE_RETRY_PRICE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_ATTACK_REWARD> {
    // Level 5 with stageWin 3 gives 503. The factor leaves two digits for stageWin: 100 at level 5
    // would give 600, the same as 0 at level 6.
    static int key(const TREASURE_ATTACK_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<_WORLD_TOUR_REGION> {
    static int key(const _WORLD_TOUR_REGION& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<MAP_EVENT_INFO> {
    // The key starts at byte 4 and leaves out the first four bytes. Values 1, 2, 3 and 4 at
    // offsets 4, 8, 12 and 16 give 1020304.
    static int key(const MAP_EVENT_INFO& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 1000000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8)) * 10000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 12)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 16))); }
};
template <>
struct DataKeyRule<_MISSION_ITEM> {
    // The two lower parts are single bytes, here at offsets 4 and 5. Values 12, 3 and 4 give
    // 120304; a byte can reach 255, but keys are distinct only while both stay below 100.
    static int key(const _MISSION_ITEM& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10000 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 4)) * 100 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 5))); }
};
template <>
struct DataKeyRule<stFAMILY_MISSION_REWARD> {
    static int key(const stFAMILY_MISSION_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10000 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 4)) * 100 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 5))); }
};
template <>
struct DataKeyRule<CHAMPION_MATCH_SCORE_MODIFIER> {
    // A single field is the key, the int32_t at byte 4, not the one at the start of the record.
    static int key(const CHAMPION_MATCH_SCORE_MODIFIER& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
