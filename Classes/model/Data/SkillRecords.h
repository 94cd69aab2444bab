/*
 * Lays out the rows of the lucky-item tables as packed, fixed-width structs, then gives a few
 * looser structs for holding rows after loading. Packing to one byte removes padding, so member
 * order and sizes are the file layout, and the static_assert after a record stops the build when a
 * changed member alters its size. A swap of two members of equal size passes that check and still
 * misreads the file. The held forms after the pop use normal alignment and may own vectors, so
 * file bytes must not be copied over them.
 */
#pragma once
// Records of the lucky-item (skill) tables.
#include <cstdint>
#include <vector>

#include "DataFileLoader.h"

// Skill types are plain numbers of the skill tables (1 to 2000 in use).
enum SKILL_TYPE : int32_t { SKILL_TYPE_NONE = 0, SKILL_TYPE_MAX = 2001 };

#pragma pack(push, 1)
struct _SKILL_TYPE_INFO {
    int32_t skillType;  // key, not negative
    int32_t values[4];
    int32_t typeGroup;
};
static_assert(sizeof(_SKILL_TYPE_INFO) == 24, "_SKILL_TYPE_INFO is 24 bytes");

// The key is unsigned here but signed in _SKILL_TYPE_INFO. Comparing the two converts the signed
// one, so -1 would become 4294967295.
struct stSKILL_TYPE {
    uint32_t skill_type;  // key
    int32_t isUse;
    uint32_t chk_prev_type;  // at most 100
    int32_t chk_prev_val;
    int32_t ac1_val;
    int32_t ac2_val;
};
static_assert(sizeof(stSKILL_TYPE) == 24, "stSKILL_TYPE is 24 bytes");

// Has no size check of its own; a change shows up in _SKILL_UID_INFO, where two of these take 24
// of the 324 bytes.
struct SKILL_EFFECT {
    int32_t skillType;
    int32_t skillValue;
    int32_t SkillValue_Max;
};

struct _SKILL_UID_INFO {
    int32_t skillUID;  // key
    SKILL_EFFECT effect[2];
    int32_t SkillLink_Type;  // 1, 3 or 4: only the first effect counts
    int32_t MaxEnchantNum;
    int32_t skillKind;
    int32_t resellCurrencyType;
    int32_t resellPrice;
    int32_t itemGrade;
    // The type does not promise a terminating zero: text that fills all 64 bytes has none, so
    // reads need a length bound.
    char itemSprFile[64];
    char itemSceneName[32];
    int32_t itemGroup;
    int32_t privateGroupID;
    int32_t skillactivecount_Min;
    int32_t skillactivecount_Max;
    int32_t mixResultUID;
    // The mark for none is -1 here, while luckyItemUID in PRIVATE_LUCKY_ITEM_ENTRY uses 0, so one
    // test does not fit both.
    int32_t growSkillType;  // -1 none
    int32_t growApplyTurn;
    int32_t growValue;
    int32_t treasureType;
    int32_t effectDrawType;
    char alertNum[16];
    int32_t shareType;
    int32_t IsURFSkill;
    int32_t isEvolution;
    int32_t evolutionResultUID;
    // Fills the row up to its fixed size: the fields before it take 220 bytes, and 220 + 104 =
    // 324. A new four-byte field in front of it must shrink it to 100.
    uint8_t unused[104];
};
static_assert(sizeof(_SKILL_UID_INFO) == 324, "_SKILL_UID_INFO is 324 bytes");
typedef _SKILL_UID_INFO SKILL_UID_INFO;

struct _SKILL_STORE_INFO {
    int32_t storeIndex;  // key
    int32_t sellPrice;
    int32_t currencyType;
    int32_t probabilityIndex;
    int32_t skillUID;
    int32_t isOnSale;
    int32_t buffTime;
    int32_t itemCount;
    int32_t LuckyMileageType;
    char szBlockMsg[32];
};
static_assert(sizeof(_SKILL_STORE_INFO) == 68, "_SKILL_STORE_INFO is 68 bytes");
typedef _SKILL_STORE_INFO SKILL_STORE_INFO;

struct CARD_ITEMGRADE_TO_SKILL_INFO {
    int32_t characterType;
    int32_t gradeType;  // 0-5
    int32_t limitLevel;
    int32_t skillStoreIndex;
};
static_assert(sizeof(CARD_ITEMGRADE_TO_SKILL_INFO) == 16, "CARD_ITEMGRADE_TO_SKILL_INFO is 16 bytes");

struct _SKILL_SLOT_INFO {
    int32_t gradeType;
    int32_t limitCardLevel;
};
static_assert(sizeof(_SKILL_SLOT_INFO) == 8, "_SKILL_SLOT_INFO is 8 bytes");
typedef _SKILL_SLOT_INFO SKILL_SLOT_INFO;

struct _SKILL_ENCHANT_RATE_INFO {
    int32_t rate[6];
};
static_assert(sizeof(_SKILL_ENCHANT_RATE_INFO) == 24, "_SKILL_ENCHANT_RATE_INFO is 24 bytes");

struct _SKILL_ENCHANT_PRICE_INFO {
    // Levels start at 1 and the array at 0, so level 1 is price[0] and level 7 is price[6].
    int32_t price[7];  // levels 1-7
};
static_assert(sizeof(_SKILL_ENCHANT_PRICE_INFO) == 28, "_SKILL_ENCHANT_PRICE_INFO is 28 bytes");

struct SKILL_ENCHANT_MATERIALE_INFO {
    int32_t iSkillUID;
    int32_t iEnchantMaterialType;  // 1 or 2
    int32_t material[5];
    int32_t onoff;
};
static_assert(sizeof(SKILL_ENCHANT_MATERIALE_INFO) == 32, "SKILL_ENCHANT_MATERIALE_INFO is 32 bytes");

struct SKILL_MIX_PRICE_INFO {
    int32_t baseSkillGrade;
    int32_t baseSkillUpgrade;
    int32_t sourSkillGrade;
    int32_t sourSkillUpgrade;
    int32_t currencyType;
    // Sits at offset 20, after five four-byte fields, which is not a multiple of 8. Natural
    // eight-byte alignment would move it to 24 and break the 32-byte row, so this record depends
    // on the packing.
    int64_t currencyValue;
    int32_t resultGrade;
};
static_assert(sizeof(SKILL_MIX_PRICE_INFO) == 32, "SKILL_MIX_PRICE_INFO is 32 bytes");

struct EVENT_SKILL_ENCHANT_SOURCE_INFO {
    int32_t Activation;
    int32_t Source_1;
    int32_t Source_2;
    char ResultImgStr[64];
    int32_t ResultGroup;
};
static_assert(sizeof(EVENT_SKILL_ENCHANT_SOURCE_INFO) == 80, "EVENT_SKILL_ENCHANT_SOURCE_INFO is 80 bytes");

struct EVENT_SKILL_ENCHANT_RESULT_INFO {
    int32_t ResultRate;
    int32_t Result;
    char szBlockMsg[32];
};
static_assert(sizeof(EVENT_SKILL_ENCHANT_RESULT_INFO) == 40, "EVENT_SKILL_ENCHANT_RESULT_INFO is 40 bytes");

// One file row joins both halves: the source takes bytes 0 to 79 and the result bytes 80 to 119.
struct EVENT_SKILL_ENCHANT_ROW {
    EVENT_SKILL_ENCHANT_SOURCE_INFO source;
    EVENT_SKILL_ENCHANT_RESULT_INFO result;
};
static_assert(sizeof(EVENT_SKILL_ENCHANT_ROW) == 120, "event enchant rows are 120 bytes");

struct _SKILL_SUB_ABILITY_INFO {
    int32_t skillType;
    int32_t skillValue;
    int32_t subRate;
    int32_t nDisplayOrder;
    int32_t nEventTag;
};
static_assert(sizeof(_SKILL_SUB_ABILITY_INFO) == 20, "_SKILL_SUB_ABILITY_INFO is 20 bytes");

struct ONLY_READY_EVENT_FIXED_SUB_ABILITY {
    int32_t skillUID;
    int32_t activate;
    int32_t skillType;
    int32_t skillValue;
};
static_assert(sizeof(ONLY_READY_EVENT_FIXED_SUB_ABILITY) == 16, "ONLY_READY_EVENT_FIXED_SUB_ABILITY is 16 bytes");

struct PRIVATE_CLASS_FILE_INFO {
    int32_t iPrivateGroupID;
    int32_t iLuckyItemGradeType;  // 0-5
    int32_t iItemInfoUID;
    int32_t iItemGradeType;
    int32_t iManangerSkillUID;
    char cPrivateLuckyItemKind[16];
    char cAcquireWay[16];
    int32_t iExchangeLuckyItemUID;
};
static_assert(sizeof(PRIVATE_CLASS_FILE_INFO) == 56, "PRIVATE_CLASS_FILE_INFO is 56 bytes");

struct _SKILL_PROBABILITY_MERGED_READ {
    int32_t prob_group;
    int32_t skillUID;
    int32_t rateValue;
};
static_assert(sizeof(_SKILL_PROBABILITY_MERGED_READ) == 12, "_SKILL_PROBABILITY_MERGED_READ is 12 bytes");
#pragma pack(pop)

// Held forms.
struct EVENT_SKILL_ENCHANT_RESULT_GROUP_INFO {
    int TotalRate = 0;
    std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO> List;
};
// Has no default values, unlike the entry below, so a local declared without braces holds
// indeterminate numbers.
struct EVENT_FIXED_SUB_ABILITY {
    int skillType;
    int skillValue;
};
struct PRIVATE_LUCKY_ITEM_ENTRY {
    int privateGroupID = 0;
    // The index is the grade itself, 0 to 5, so a grade must be range-checked before it is used
    // here.
    int luckyItemUID[6] = {0, 0, 0, 0, 0, 0};  // by lucky-item grade, 0 = none
};
struct SKILL_PROBABILITY_ENTRY {
    int skillUID;
    int value;
};
