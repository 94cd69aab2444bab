#pragma once
// Records of the dice, skin and jewel tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "CardTableRecords.h"
#include "DataFileLoader.h"

constexpr int kDiceEnchantLevels = 9;   // enchant levels 0-8 carry a price
constexpr int kDiceAbilityLevels = 10;  // ability levels 1-10

#pragma pack(push, 1)
// "Data/DiceEnchantInfo.dat".
struct DICE_ENCHANT_INFO {
    int32_t itemInfoUID;
    int32_t enchantPrice[kDiceEnchantLevels];
    int32_t enchantResellPrice[kDiceEnchantLevels];
    int32_t abilityFileIndex;
    int32_t resellPriceRate;         // percent of the sell price paid back
    int32_t resellPriceRateUpgrade;  // percent of the enchant resell values paid back
};
static_assert(sizeof(DICE_ENCHANT_INFO) == 88, "DICE_ENCHANT_INFO is 88 bytes");
static_assert(offsetof(DICE_ENCHANT_INFO, abilityFileIndex) == 76, "abilityFileIndex at 76");

// "Data/DiceAbility_all.dat", keyed by ablity_Group × 100 + ablity_level.
struct DICE_ABILITY_ALL {
    int32_t ablity_Group;
    int32_t ablity_level;  // 1-10
    int32_t ability[kAbilityCount];
};
static_assert(sizeof(DICE_ABILITY_ALL) == 60, "DICE_ABILITY_ALL is 60 bytes");

struct SKIN_INFO {
    int32_t itemInfoUID;
    int32_t baseItemInfoUID;
    int32_t abilityFileIndex;
    int32_t displayorder;
    int32_t displayNew;
    char cardBGSpr[64];
    char ilustBGSpr[64];
    char hologramFrontSpr[64];
    char hologramBackSpr[64];
    char skinNum[64];
    char skinNum2[64];
    char skinOutLine[64];
    int32_t skinType;
};
static_assert(sizeof(SKIN_INFO) == 472, "SKIN_INFO is 472 bytes");

// Jewel grades (JEWEL_INFO::grade); grades above JEWEL_HIGH are unique jewels.
enum JEWEL_GRADE {
    JEWEL_LOW = 0,
    JEWEL_MID = 1,
    JEWEL_HIGH = 2,
    JEWEL_BEST = 3,
};

// "Data/JewelInfo.dat", keyed by JewelID.
struct JEWEL_INFO {
    int32_t GroupID;
    int32_t JewelID;
    int32_t CurrencyType;
    int32_t CurrencyValue;
    int32_t ability[kAbilityCount];
    int32_t IsAlphaSkill;
    int32_t SkillType;
    int32_t SkillValue;
    int32_t UnequipCurrencyType;
    int32_t UnequipCurrencyValue;
    int32_t ResellCurrencyType;
    int32_t ResellCurrencyValue;
    int32_t grade;
};
static_assert(sizeof(JEWEL_INFO) == 100, "JEWEL_INFO is 100 bytes");
static_assert(offsetof(JEWEL_INFO, IsAlphaSkill) == 68, "IsAlphaSkill at 68");

// "Data/jeweltrade.dat": one row per trade box (1-3), its fields in the order the trade reads them.
struct JEWEL_TRADE_INFO {
    int32_t key;           // the box index
    int32_t jewelGrade;    // the grade of the jewels the box accepts
    int32_t jewelCount;    // how many jewels of that grade it takes
    int32_t boxItemID;     // the item id of the box received
    char classTextKey[20]; // the text key of the box's class name
};
static_assert(sizeof(JEWEL_TRADE_INFO) == 36, "JEWEL_TRADE_INFO is 36 bytes");

// "Data/jewelboxprobability.dat".
struct JewelProbabilityInfo {
    int32_t boxKey;
    int32_t reward;
    int32_t weight;
};
static_assert(sizeof(JewelProbabilityInfo) == 12, "JewelProbabilityInfo is 12 bytes");
#pragma pack(pop)

template <>
struct DataKeyRule<DICE_ABILITY_ALL> {
    static int key(const DICE_ABILITY_ALL& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.ablity_Group) * 100 + r.ablity_level);
    }
};
template <>
struct DataKeyRule<JEWEL_INFO> {
    static int key(const JEWEL_INFO& r) { return r.JewelID; }
};

struct DICE_INTEGRATION_INFO {
    DICE_ENCHANT_INFO enchantInfo;
    int32_t abilityInfo[kDiceAbilityLevels][kAbilityCount];  // index 0-9 = ability levels 1-10
};

struct SKIN_INTEGRATION_INFO {
    SKIN_INFO skinInfo;
    int32_t ability[kAbilityCount];
};

struct DiceJewelTables {
    std::map<int, DICE_INTEGRATION_INFO> dice;
    std::map<int, SKIN_INTEGRATION_INFO> skins;
    std::map<int, JEWEL_INFO> jewels;
    std::map<int, JEWEL_TRADE_INFO> jewelTrades;
    std::vector<JewelProbabilityInfo> jewelBoxRows;
    std::map<int, std::vector<JewelProbabilityInfo>> jewelBoxes;
};
