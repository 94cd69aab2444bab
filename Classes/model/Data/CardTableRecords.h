#pragma once
// Records of the character card tables: abilities and levels, creation and skin weights, card
// buffs, and the enchant, mix, upgrade and special-enchant tables that price a card's growth.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "DataFileLoader.h"

constexpr int kAbilityCount = 13;  // the ability slots shared by cards, dice, skins and jewels
constexpr int kCardGradeCount = 6;

// A fixed underlying type: a rate type that comes from a caller or a message may be out of range,
// and the enchant look-ups refuse it rather than holding a value the type cannot have.
enum eEnchantRateType : int {
    eEnchantRateType_Normal = 0,     // material of the same character
    eEnchantRateType_Different = 1,  // material of another character
};

#pragma pack(push, 1)
// "Data/GetCardAbility_<grade>.dat", keyed by characterType.
struct CARD_ABILITY_INFO {
    int32_t characterType;
    int32_t baseAbility[kAbilityCount];  // at level 1
    int32_t topAbility[kAbilityCount];   // at the top level
    int32_t abilitySkill;                // the S+ skill
    int32_t specialSkill;
    int32_t maxEnchantLevel;  // also the number of experience thresholds
    int32_t expTableIndex;
    char cardBack[16];
    char cardHologramFile[64];
    char cardHologramFront[16];
    char cardHologramBack[32];
    int32_t cardProperty;
    char cardCaption[16];  // "0" means none
    int32_t enchatDifferentCharacterLimitLevel;
    int32_t enchatDifferentCharacterProbabilityTableIndex;
    int32_t mixExtendSocket;  // > 0: counts as grade index 1 when used as enchant material
    int32_t mixMaterialIndex;
};
static_assert(sizeof(CARD_ABILITY_INFO) == 288, "CARD_ABILITY_INFO is 288 bytes");
static_assert(offsetof(CARD_ABILITY_INFO, cardProperty) == 252, "cardProperty at 252");
static_assert(offsetof(CARD_ABILITY_INFO, mixMaterialIndex) == 284, "mixMaterialIndex at 284");

// "Data/FirstCreateCardInfo.dat".
struct _FIRST_CREATE_CARD_INFO {
    int32_t itemInfoUID;
    int32_t itemInfoUID_Dice;
    int32_t characterType;
    int32_t gradeType;
    int32_t skillUID1;
    int32_t skillUID2;
    char skillDesc1[16];
    char skillDesc2[16];
    char recommand[16];
};
static_assert(sizeof(_FIRST_CREATE_CARD_INFO) == 72, "_FIRST_CREATE_CARD_INFO is 72 bytes");
typedef _FIRST_CREATE_CARD_INFO FIRST_CREATE_CARD_INFO;

struct CHARACTER_SKIN_RATE {
    int32_t characterType;
    int32_t createType;
    int32_t rate[kCardGradeCount];
};
static_assert(sizeof(CHARACTER_SKIN_RATE) == 32, "CHARACTER_SKIN_RATE is 32 bytes");

// One row of "Data/GetCardSkin.dat": a group key and its weights.
struct CHARACTER_SKIN_GROUP_ROW {
    int32_t groupKey;
    CHARACTER_SKIN_RATE rate;
};
static_assert(sizeof(CHARACTER_SKIN_GROUP_ROW) == 36, "CHARACTER_SKIN_GROUP_ROW is 36 bytes");

// One row of "Data/GetCardProbability.dat"; held with running sums and their total.
struct CREATE_CARD_PROBABILITY_ROW {
    int32_t key;
    int32_t value;
    int32_t rate[kCardGradeCount];
};
static_assert(sizeof(CREATE_CARD_PROBABILITY_ROW) == 32, "CREATE_CARD_PROBABILITY_ROW is 32 bytes");

struct CARD_LEVEL_RATE_ROW {
    int32_t key;
    int32_t rate[30];
};
static_assert(sizeof(CARD_LEVEL_RATE_ROW) == 124, "CARD_LEVEL_RATE_ROW is 124 bytes");

struct ABILITY_LEVEL {
    int32_t Level;  // minimum card level
    int32_t Value;
};

// "Data/BuffAbilityIndex.dat": kinds 0-12 carry an ability value, kind 13 a granted skill id.
struct BUFF_ABILITY_INFO {
    int32_t index;
    ABILITY_LEVEL ability[14];
};
static_assert(sizeof(BUFF_ABILITY_INFO) == 116, "BUFF_ABILITY_INFO is 116 bytes");

// "Data/CardMixLuckyPrice.dat", keyed by nMixType.
struct MIX_CARD_PRICE {
    int32_t nMixType;
    int32_t price[kCardGradeCount];
};
static_assert(sizeof(MIX_CARD_PRICE) == 28, "MIX_CARD_PRICE is 28 bytes");

// One row of "Data/CardMixRate.dat".
struct CARD_MIX_RATE_ROW {
    int32_t sumMixPoint;
    int32_t rate[kCardGradeCount];
};
static_assert(sizeof(CARD_MIX_RATE_ROW) == 28, "CARD_MIX_RATE_ROW is 28 bytes");

struct CREATE_CARD_RATE {
    int32_t sumMixPoint;
    int32_t rate[kCardGradeCount];
    int32_t rateSum;
};
static_assert(sizeof(CREATE_CARD_RATE) == 32, "CREATE_CARD_RATE is 32 bytes");

// "Data/CardUpgrade.dat".
struct _CARD_UPGRADE_INFO {
    int32_t cardGrade;
    int32_t cardLevel;
    int32_t probAbilityIndex;
    int32_t currencyType;
    int64_t currencyValue;
    int32_t resultGrade;
};
static_assert(sizeof(_CARD_UPGRADE_INFO) == 28, "_CARD_UPGRADE_INFO is 28 bytes");
typedef _CARD_UPGRADE_INFO CARD_UPGRADE_INFO;

// "Data/ClassEnchant.dat".
struct CLASS_ENCHANT_INFO {
    int32_t iItemInfoUID;
    int32_t iItemGradeType;
    int32_t iMat1_ItemUID, iMat1_GradeType;
    int32_t iMat2_ItemUID, iMat2_GradeType;
    int32_t iMat3_ItemUID, iMat3_GradeType;
    int32_t iMat4_ItemUID, iMat4_GradeType;
    int32_t iMat5_ItemUID, iMat5_GradeType;
    int32_t iUse;
};
static_assert(sizeof(CLASS_ENCHANT_INFO) == 52, "CLASS_ENCHANT_INFO is 52 bytes");

struct EVENT_CLASS_ENCHANT_SOURCE_INFO {
    int32_t Activation;
    int32_t Source_1;
    int32_t Grade_1;
    int32_t Source_2;
    int32_t Grade_2;
    char ResultImgStr[64];
    int32_t ResultGroup;
};
static_assert(sizeof(EVENT_CLASS_ENCHANT_SOURCE_INFO) == 88, "EVENT_CLASS_ENCHANT_SOURCE_INFO is 88 bytes");

struct EVENT_CLASS_ENCHANT_RESULT_INFO {
    int32_t ResultRate;
    int32_t Result;
    int32_t ResultGrade;
};
static_assert(sizeof(EVENT_CLASS_ENCHANT_RESULT_INFO) == 12, "EVENT_CLASS_ENCHANT_RESULT_INFO is 12 bytes");

// One row of "Data/ClassEnchant_SP.dat".
struct EVENT_CLASS_ENCHANT_ROW {
    EVENT_CLASS_ENCHANT_SOURCE_INFO source;
    EVENT_CLASS_ENCHANT_RESULT_INFO result;
};
static_assert(sizeof(EVENT_CLASS_ENCHANT_ROW) == 100, "EVENT_CLASS_ENCHANT_ROW is 100 bytes");
#pragma pack(pop)

struct CREATE_CARD_PROBABILITY {
    int32_t key;
    int32_t value;
    int32_t rate[kCardGradeCount];  // running sums
    int32_t rateSum;
};

struct CARD_LEVEL_RATE {
    int32_t rate[30];  // running sums
    int32_t rateSum;
};

struct EVENT_CLASS_ENCHANT_RESULT_GROUP {
    int32_t TotalRate = 0;
    std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO> results;
};

// The character card tables held by the item table manager.
struct CardTables {
    std::map<int, CARD_ABILITY_INFO> ability[kCardGradeCount];  // per grade, by characterType
    std::map<int, std::vector<int32_t>> expTables;              // table number -> thresholds
    std::vector<_FIRST_CREATE_CARD_INFO> firstCards;
    std::map<int, std::vector<CHARACTER_SKIN_RATE>> skinGroups;
    std::vector<CHARACTER_SKIN_RATE> skinMix;  // running sums per column
    int32_t skinMixTotal[kCardGradeCount] = {};
    std::map<int, CREATE_CARD_PROBABILITY> createProbability;
    std::map<int, CARD_LEVEL_RATE> levelRate[kCardGradeCount];
    double abilityCorrect[kAbilityCount] = {};
    std::map<int, BUFF_ABILITY_INFO> buffAbility;
};

struct CardEnchantTables {
    int32_t mixPoint[kCardGradeCount] = {};
    int32_t defaultExp[2][kCardGradeCount] = {};
    int32_t expRatio[2][kCardGradeCount + 1] = {};  // six ratios and the divisor enchantMaxRatio
    int32_t enchantPrice[kCardGradeCount] = {};
    int32_t gradeDiff[18] = {};  // three apply rates, then five rows of three
    int32_t gradeDiffSum[5] = {};
    int32_t enchantCount[18] = {};
    int32_t enchantApplyRate[2] = {};
    std::map<int, MIX_CARD_PRICE> mixPrice;
    std::vector<CREATE_CARD_RATE> mixRate;
    std::vector<CREATE_CARD_RATE> mixRateLucky;
    std::vector<_CARD_UPGRADE_INFO> upgrades;
    std::vector<CLASS_ENCHANT_INFO> classEnchantRows;
    std::map<int, std::set<int>> specialEnchant;  // card key -> material keys
    std::vector<EVENT_CLASS_ENCHANT_SOURCE_INFO> classEnchantSources;
    std::map<int, EVENT_CLASS_ENCHANT_RESULT_GROUP> classEnchantResults;
};
