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

#pragma pack(pop)
