#pragma once
// Records of the board and region tables.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "DataFileLoader.h"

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

// Map-variant rule records: flat arrays of signed 32-bit values, stored as read.
#pragma pack(push, 1)
struct stBossAttInfo { int32_t iValue[10]; };                // value 0: square of the adventure board
struct BOSS_DICE { int32_t iDiceValue; int32_t iWeight; int32_t iAddDamagePer; };
struct stUserAttInfo { int32_t iValue[4]; };                 // 1 attack kind, 2 grade/level/count, 3 attack
struct stBaseCampInfo { int32_t iValue[11]; };               // value 2: group × 10000 + n
struct BASECAMP_DICE { int32_t iDiceValue; int32_t iWeight; int32_t iAddDamagePer; };
struct stStructRecovery { int32_t iKey; int32_t iStructRecovery; int32_t iLandMarkRecovery; };
struct _STRUCT_ATTACK { int32_t iKey; int32_t iStructAttack; int32_t iLandMarkAttack[3]; };
struct _BOMBER_ATTACK { int32_t iLevel; int32_t iAttack; };
struct _TOUR_SHIELD { int32_t iKey; int32_t iReduce; };
struct USER_ATT_DOMI { int32_t iValue[4]; };
struct stZombiOption { int32_t iValue[6]; };
struct stZombiKingInfo { int32_t iValue[11]; };              // value 0: zombie kind
struct stZombiAttackMulti { int32_t iValue[6]; };
struct stHumanWinOption { int32_t iValue[3]; };
struct stZombiDashOption { int32_t iValue[11]; };
struct ZOMBI_PLUS_DAMAGE { int32_t iKey; int32_t iDamage; };
struct stTempleDownLandCondition { int32_t iValue[2]; };
struct stRipoffPrices { int32_t iKey; int32_t iPrice; };
// One row of "Data/CraneProbability.dat": a goods kind and value, the flag that keeps it out of
// the doll choice, its weight per board side 1-4, the text keys for the pulling player, the
// others and the opponents' warning, and a sound file name ("-1" for none).
struct stCraneProbability {
    int32_t iGachaType;
    int32_t iValue;
    int32_t bExclusion;
    int32_t iLineWeight[4];
    char szMyTextKey[16];
    char szOtherTextKey[16];
    char szWarningTextKey[16];
    char szSoundName[72];
};
struct stCraneOption { int32_t iValue[4]; };
struct stPullOutType { int32_t iValue[10]; };                // value 0: pull-out type id
struct stFlyingItemInfo { int32_t iValue[13]; };             // values 2 and 3 form the key
#pragma pack(pop)
static_assert(sizeof(stBossAttInfo) == 40, "boss attack rows are 40 bytes");
static_assert(sizeof(BOSS_DICE) == 12, "BOSS_DICE is 12 bytes");
static_assert(sizeof(stUserAttInfo) == 16, "user attack rows are 16 bytes");
static_assert(sizeof(stBaseCampInfo) == 44, "base camp rows are 44 bytes");
static_assert(sizeof(BASECAMP_DICE) == 12, "BASECAMP_DICE is 12 bytes");
static_assert(sizeof(stStructRecovery) == 12, "structure recovery rows are 12 bytes");
static_assert(sizeof(_STRUCT_ATTACK) == 20, "_STRUCT_ATTACK is 20 bytes");
static_assert(sizeof(_BOMBER_ATTACK) == 8, "_BOMBER_ATTACK is 8 bytes");
static_assert(sizeof(_TOUR_SHIELD) == 8, "_TOUR_SHIELD is 8 bytes");
static_assert(sizeof(USER_ATT_DOMI) == 16, "USER_ATT_DOMI is 16 bytes");
static_assert(sizeof(stZombiOption) == 24, "zombie option rows are 24 bytes");
static_assert(sizeof(stZombiKingInfo) == 44, "stZombiKingInfo is 44 bytes");
static_assert(sizeof(stZombiAttackMulti) == 24, "zombie attack rows are 24 bytes");
static_assert(sizeof(stHumanWinOption) == 12, "human-win rows are 12 bytes");
static_assert(sizeof(stZombiDashOption) == 44, "dash rows are 44 bytes");
static_assert(sizeof(ZOMBI_PLUS_DAMAGE) == 8, "ZOMBI_PLUS_DAMAGE is 8 bytes");
static_assert(sizeof(stTempleDownLandCondition) == 8, "temple rows are 8 bytes");
static_assert(sizeof(stRipoffPrices) == 8, "stRipoffPrices is 8 bytes");
static_assert(sizeof(stCraneProbability) == 148, "stCraneProbability is 148 bytes");
static_assert(offsetof(stCraneProbability, szMyTextKey) == 28, "the crane text keys start at byte 28");
static_assert(offsetof(stCraneProbability, szSoundName) == 76, "the crane sound name starts at byte 76");
static_assert(sizeof(stCraneOption) == 16, "crane option rows are 16 bytes");
static_assert(sizeof(stPullOutType) == 40, "stPullOutType is 40 bytes");
static_assert(sizeof(stFlyingItemInfo) == 52, "stFlyingItemInfo is 52 bytes");

template <>
struct DataKeyRule<USER_ATT_DOMI> {
    static int key(const USER_ATT_DOMI& r) { return datafile::compositeKey(static_cast<int64_t>(r.iValue[2]) * 1000 + r.iValue[1]); }
};
template <>
struct DataKeyRule<stFlyingItemInfo> {
    static int key(const stFlyingItemInfo& r) { return datafile::compositeKey(static_cast<int64_t>(r.iValue[2]) * 1000 + r.iValue[3]); }
};

constexpr int RGN_ZOMBI_OPTION_COUNT = 4;
constexpr int RGN_ZOMBI_COUNT = 3;
constexpr int RGN_HUMAN_WIN_COUNT = 4;
constexpr int RGN_ZOMBI_DASH_COUNT = 4;
constexpr int RGN_TEMPLE_CONDITION_COUNT = 3;
constexpr int RGN_CRANE_OPTION_COUNT = 17;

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
    RGN_FILE_BOSSDICE = 15,
    RGN_FILE_USERATT = 16,
    RGN_FILE_BASECAMP = 17,
    RGN_FILE_BASECAMPDICE = 18,
    RGN_FILE_STRUCTRECOVERY = 19,
    RGN_FILE_STRUCTATTACK = 20,
    RGN_FILE_BOMBERATTACK = 21,
    RGN_FILE_TOURSHIELD = 22,
    RGN_FILE_USERATTDOMI = 23,
    RGN_FILE_ZOMBIOPTION = 24,
    RGN_FILE_ZOMBI = 25,
    RGN_FILE_ZOMBIATTACKMULTI = 26,
    RGN_FILE_HUMANWINOPTION = 27,
    RGN_FILE_ZOMBIDASHOPTION = 28,
    RGN_FILE_ZOMBIPLUSDAMAGE = 29,
    RGN_FILE_HIDDENCARDGKPRO = 30,
    RGN_FILE_TEMPLEDOWNLAND = 31,
    RGN_FILE_FROZENRIPOFF = 33,
    RGN_FILE_CRANEPROBABILITY = 36,
    RGN_FILE_CRANEOPTION = 37,
    RGN_FILE_CRANEPULLOUTTYPE = 38,
    RGN_FILE_FLYINGITEMINFO = 41,
    RGN_FILE_COUNT = 45,
};
