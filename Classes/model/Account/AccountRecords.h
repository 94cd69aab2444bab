#pragma once
// Account records that requests carry whole. Little-endian, packed.
#include <cstdint>

#pragma pack(push, 1)

struct stDECK_INFO {
    int32_t DeckType;          // 0 single deck, 1 dual deck
    int32_t DeckNum;           // single: deck number; dual: slot x 10 + 1 or + 2
    int32_t MainDeck;          // non-zero for the main deck
    int64_t OwnedCardUID;
    int64_t OwnedDiceUID;
    int64_t OwnedSkillUID[4];  // lucky-item slots 0-3
    char DeckName[65];
};
static_assert(sizeof(stDECK_INFO) == 125, "stDECK_INFO is 125 bytes");

struct stRONDEL_JEWEL {
    int32_t JewelID;
    int32_t Quantity;  // in an update: the change to add
};
static_assert(sizeof(stRONDEL_JEWEL) == 8, "stRONDEL_JEWEL is 8 bytes");

// One owned character card or dice as the server sends it.
struct stRONDEL_ITEM {
    int64_t OwnedItemUID;
    int32_t ItemInfoUID;
    int32_t gradeType;  // 0-5
    int64_t shUseDay;   // expiry of a period card; -1 none
    int32_t shUseNum;   // uses left of a count-limited card; -1 none
    int32_t isUsable;
    int32_t Ability[13];
    int32_t EnchantAbility[13];
    int32_t EnchantNum;
    int32_t EnchantExp;  // the card level follows from it
    int32_t MaxEnchantNum;
    int32_t BuffAbilityIndex;
    int64_t BuffAbilityUsableTime;
    int64_t equipedOwnedSkinUID;
    int64_t treasureDieItemLimitTime;
    int64_t treasureDefLimitTime;

    bool IsPeriodItem() const { return !(shUseDay == -1 && shUseNum == -1); }
};
static_assert(sizeof(stRONDEL_ITEM) == 184, "stRONDEL_ITEM is 184 bytes");

#pragma pack(pop)
