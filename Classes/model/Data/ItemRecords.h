/*
 * Lays out the rows of the item list and of the roulette, buff, furniture and tutorial tables,
 * with the codes for item types and grades. The structs are packed to one byte, so fields follow
 * each other without padding and a row can be filled from raw record bytes. Each size check stops
 * the build when an edit changes a row's length. The key rule at the end tells the generic loaders
 * which field of an item row identifies it.
 */
#pragma once
// Records of the item list and the item tables it reaches.
#include <cstdint>

#include "DataFileLoader.h"

// The values have gaps, as between 7 and 22, and each is spelled out, so adding a name does not
// shift the others.
enum ITEM_TYPE {
    ITEM_TYPE_COIN = 0,
    ITEM_TYPE_CHARACTERCARD = 2,
    ITEM_TYPE_DICE = 3,
    ITEM_TYPE_SOCIAL_POINT = 6,
    ITEM_TYPE_GOLD = 7,
    ITEM_TYPE_SKIN = 22,
    ITEM_TYPE_CUBE = 26,
    ITEM_TYPE_MYSTICPOWDER = 27,
    ITEM_TYPE_ROULETTE = 32,
    ITEM_TYPE_PIECE = 38,
    ITEM_TYPE_DIAMILEAGE = 48,
    ITEM_TYPE_CURRENCY = 49,
    ITEM_TYPE_NEWPIECE = 61,
    ITEM_TYPE_SPOINT_EXP = 63,
    ITEM_TYPE_FIX_REWARD_SUBSCRIPTION = 66,
};

// Grades rise from 0 to 5 and can be compared by size. ITEM_GRADE_ANY lies outside that run: it
// compares above S_PLUS and would overrun an array of six grades.
enum ITEM_GRADE {
    ITEM_GRADE_C = 0, ITEM_GRADE_B = 1, ITEM_GRADE_A = 2, ITEM_GRADE_A_PLUS = 3, ITEM_GRADE_S = 4,
    ITEM_GRADE_S_PLUS = 5, ITEM_GRADE_ANY = 100,
};

#pragma pack(push, 1)
// One row of "Data/ItemList.dat".
struct _ITEM_INFO {
    int32_t CONSISTENCY_KEY;
    int32_t itemInfoUID;  // the key
    // A text of 16 characters fills the field and leaves no room for a terminator, so read it with
    // its width.
    char itemNameIndex[16];
    int32_t category;
    int32_t itemType;
    int32_t isOnSale;
    int32_t currencyType;
    int32_t canPresent;
    int32_t durationType;
    int64_t duration;  // must not be negative
    double sellPrice;
    double sellPrice_Sale;
    int32_t sellPrice_SaleRate;
    int32_t saveRate;
    int32_t limitLevel;
    int32_t directBuyPrice;
    int32_t directBuyPrice_Sale;
    int32_t directBuyPrice_SaleRate;
    char itemDescIndex[16];
    int32_t characterType;
    int32_t ProbabilityType;
    int32_t randomBoxIndex;
    char lobbySpr[64];
    char lobbySprMName[64];
    int32_t buyCardType;
    char inGameSpr[64];
    // Holds bytes 320 to 447 of the row. Without it displayOrder would move from byte 448 to 320
    // and every later field would read the wrong data.
    char unusedText[2][64];
    int32_t displayOrder;
    int32_t rewardSPointEXP;
    int32_t isSkin;
    int32_t isDisplayShop;
    int32_t isSkinType;
    int32_t skillStoreIndex;
    int32_t rouletteProbability;
    int32_t isEventSale;
    int32_t isEvolution;
    int32_t minEvolutionGrade;
    int32_t maxEvolutionGrade;
    char EventDescIndex[16];
    int32_t buffCD;
    int32_t iFurnitureID;
    char szBlockMsg[32];
};
static_assert(sizeof(_ITEM_INFO) == 548, "_ITEM_INFO is 548 bytes");
typedef _ITEM_INFO ITEM_INFO;

struct _ITEM_MODIFY_INFO {
    int32_t itemInfoUID;
    int32_t rewardSPointEXP;
};
static_assert(sizeof(_ITEM_MODIFY_INFO) == 8, "_ITEM_MODIFY_INFO is 8 bytes");
typedef _ITEM_MODIFY_INFO ITEM_MODIFY_INFO;

// One roulette reward row; probability becomes a running sum when loaded.
struct ROULETTE_REWARD {
    int32_t index;
    int32_t rewardItem;
    int32_t rewardSkillStoreUID;
    int32_t currencyType;
    int64_t currencyValue;
    char rewardMailNickName[16];
    char rewardMailCONTENT[16];
    int32_t mailboxType;
    int32_t mailBoxKind;
    // Weights of 10, 30 and 60 become 10, 40 and 100, so a row's own weight is its value less that
    // of the row before. Reordering loaded rows breaks this.
    int32_t probability;
};
static_assert(sizeof(ROULETTE_REWARD) == 68, "ROULETTE_REWARD is 68 bytes");

// "Data/BuffTable.dat", keyed by BuffCD.
struct _BUFF_SYSTEM_DATA_INFO {
    int32_t BuffCD;
    char BuffName[64];
    char BuffSlideName[64];
    char BuffContent[64];
    int32_t BuffLevel;
    int32_t BuffEffectType;
    int32_t BuffValueType;  // 1 percent, 3 multiple, other fixed
    int32_t BuffValue;
    int32_t BuffCount;  // uses the buff grants
    int32_t BuffDurationTime;
    int32_t isBuy;
    int32_t nCurrencyType;
    int32_t nCurrencyValue;
    char BuffIcon[64];
    char GameResultBuffIcon[64];
};
static_assert(sizeof(_BUFF_SYSTEM_DATA_INFO) == 360, "_BUFF_SYSTEM_DATA_INFO is 360 bytes");
typedef _BUFF_SYSTEM_DATA_INFO stBUFF_SYSTEM_DATA_INFO;

// "Data/FamilyFurniture.dat", keyed by iFurnitureID.
struct FAMILY_FURNITURE_INFO {
    int32_t iFurnitureID;
    int32_t iFurnitureType;
    char cFurnitureName[16];
    char cFurnitureDist[16];
    char cFurnitureImg[64];
    int32_t iBuffActiveType;
    int32_t iBuffID;
    int32_t iBuffGetTime;
    int32_t iBuffAllGetCnt;
    int32_t iBuffUserGetCnt;
    int32_t iBuffBuyActive;
    // An integer, despite the prefix it shares with the text fields above.
    int32_t cFurnitureBand;
    int32_t iPeriodType;
};
static_assert(sizeof(FAMILY_FURNITURE_INFO) == 136, "FAMILY_FURNITURE_INFO is 136 bytes");

// "Data/tutorial.dat": tutorial reward rows keyed by their first integer.
struct TUTORIAL_REWARD_INFO {
    int32_t tutorialIndex;
    uint8_t reward[124];
};
static_assert(sizeof(TUTORIAL_REWARD_INFO) == 128, "TUTORIAL_REWARD_INFO is 128 bytes");
#pragma pack(pop)

template <>
struct DataKeyRule<_ITEM_INFO> {
    // The key sits at byte 4, behind CONSISTENCY_KEY, so taking the first integer of the row would
    // pick the wrong field.
    static int key(const _ITEM_INFO& r) { return r.itemInfoUID; }
};
