#pragma once
// Records of the board and region tables.
#include <cstdint>
#include <vector>

#include "Util/Data/DataFileLoader.h"

constexpr int RGN_MAP_KIND_COUNT = 18;   // map kinds 0-17
constexpr int RGN_SEED_COUNT = 7;
constexpr int RGN_MAX_SQUARES = 40;
constexpr int RGN_PROPERTY_KINDS = 5;
constexpr int RGN_GOLDENKEY_COUNT = 44;
constexpr int RGN_TURNSTATE_COUNT = 118;

enum eRGN_PRICE { RGN_PRICE_CON = 0, RGN_PRICE_SELL = 1, RGN_PRICE_TOLL = 2, RGN_PRICE_TAKE = 3 };

#pragma pack(push, 1)
// One square as stored in the region files.
struct stRgnInfo {
    int32_t iReserved;
    char szName[16];      // text-table key
    uint8_t cColorGroup;  // squares with the same value form one group
    int32_t iPosType;     // PosType
    uint8_t cOwnClass;    // 0 cannot be owned, 1 tourist spot or beach, other: a city
    uint8_t cReserved;
    int64_t i64Price[RGN_PROPERTY_KINDS][4];  // per property kind: construction, sale, toll, take-over
    uint8_t cReserved2[2];
};
static_assert(sizeof(stRgnInfo) == 189, "stRgnInfo is 189 bytes");

struct stTOUR_BEACH_PRICE_RATIO {
    int32_t iRatio[3];  // percent after the toll was paid once, twice, three or more times
};
static_assert(sizeof(stTOUR_BEACH_PRICE_RATIO) == 12, "stTOUR_BEACH_PRICE_RATIO is 12 bytes");

struct stGoldenKeyInfo {
    int32_t iType;  // equals the record's position
    int8_t cCollect;
    int32_t iGrade;  // 0 gold, 1 silver, 2 bronze
    uint8_t cReserved[8];
    int32_t iUseKind;  // 0 used at once, 1 or 2 kept
    uint8_t cReserved2[18];
};
static_assert(sizeof(stGoldenKeyInfo) == 39, "stGoldenKeyInfo is 39 bytes");

struct stTurnStateInfo {
    int32_t iValue;
    int8_t cValue;
};
static_assert(sizeof(stTurnStateInfo) == 5, "stTurnStateInfo is 5 bytes");

struct stFreeChargeInfo {
    int32_t iValue[4];
    int32_t iFreeChargeInterval;  // minutes in the file, milliseconds after loading
    int32_t iValue2[2];
};
static_assert(sizeof(stFreeChargeInfo) == 28, "stFreeChargeInfo is 28 bytes");

struct stLevelTableInfo {
    int32_t iExp;  // experience at which the level begins
    int32_t iRewardIcon;
    int32_t iRewardCount;
    uint8_t cReward[44];
    uint8_t cStoreGoodsReward[30];
};
static_assert(sizeof(stLevelTableInfo) == 86, "stLevelTableInfo is 86 bytes");

// Boss skills: group class 1 reward, 0 counter.
struct BOSS_SKILL {
    int32_t iValue0;
    int32_t iBossID;
    int32_t iSkillType;
    int32_t iGroupClass;
    int32_t iPercent;
    int32_t iValue5;
    int32_t iWeight;
};
static_assert(sizeof(BOSS_SKILL) == 28, "BOSS_SKILL is 28 bytes");
#pragma pack(pop)

struct BOSS_SKILL_GROUP {
    int iBossID = 0;
    int iWeightSum = 0;
    std::vector<BOSS_SKILL> vSkill;
};

// One map kind: its squares scaled per seed and the derived square indexes.
struct stMapRgnInfo {
    int32_t iLineBlockCount;  // squares per side: 8, 9 or 10
    int64_t i64BlockCount;    // 32, 36 or 40
    stRgnInfo stBlock[RGN_SEED_COUNT][RGN_MAX_SQUARES];
    int32_t iStartPos;
    int32_t iMacauPos;
    int32_t iIslandPos;
    int32_t iEventPos;
    int32_t iTaxPos;
    int32_t iTravelPos;
    int32_t iBokbulbokPos[2];
    int32_t iGatePos[4];
    int32_t iGoldenKeyPos[4];
};

// Positions of the file names that LoadRgnInfo takes.
enum eRGN_FILE {
    RGN_FILE_RGNINFO = 0,
    RGN_FILE_TOURPRICE = 1,
    RGN_FILE_BEACHPRICE = 2,
    RGN_FILE_GOLDENKEY = 3,
    RGN_FILE_TURNSTATE = 4,
    RGN_FILE_FREETICKET = 9,
    RGN_FILE_PLAYERLV = 10,
    RGN_FILE_WAITINGROOM_RATIO = 12,
    RGN_FILE_BOSSATT = 13,
    RGN_FILE_BOSSSKILL = 14,
    RGN_FILE_COUNT = 45,
};
