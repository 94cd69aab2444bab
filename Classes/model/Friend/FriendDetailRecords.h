#pragma once
// A friend's detail record as the server sends it (byte-packed, little-endian). Only the
// fields the client reads are named; the rest is carried as received.
#include <cstddef>
#include <cstdint>

#include "model/Account/PlayerRecords.h"

#pragma pack(push, 1)
struct _FRIEND_DETAIL_INFO {
    int64_t userUID;
    uint8_t reserved8[4];
    char NickName[65];
    char Greeting[513];
    stCHARINFO charInfo;  // the equipped card, its dice and skin
    uint8_t reserved798[16];
    int64_t MaxRankScore;
    int64_t MaxRankScore2;
    int32_t winNum;
    int32_t loseNum;
    OWNED_SKILL_INFO skillSlotinfo[4];
    uint8_t reserved982[4];
    stSOCKET_INFO CardSocketInfo[3];
    int32_t clBestwinConsecutive;
    uint8_t reserved1014[8];
    int32_t popularPoint;
    uint8_t reserved1026[8];
    int64_t familyID;
    uint8_t familyEmblem[8];
};
#pragma pack(pop)
static_assert(sizeof(_FRIEND_DETAIL_INFO) == 1050, "_FRIEND_DETAIL_INFO is 1050 bytes");
static_assert(offsetof(_FRIEND_DETAIL_INFO, charInfo) == 590, "charInfo at 590");
static_assert(offsetof(_FRIEND_DETAIL_INFO, skillSlotinfo) == 838, "lucky items at 838");
static_assert(offsetof(_FRIEND_DETAIL_INFO, CardSocketInfo) == 986, "sockets at 986");
static_assert(offsetof(_FRIEND_DETAIL_INFO, familyID) == 1034, "family id at 1034");
