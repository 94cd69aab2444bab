/*
 * Fixes the byte layout of the family messages so that a record can be copied to or from a message
 * body as it stands. Packing removes the padding, and the static_asserts stop the build when a
 * size or a checked offset moves. Text sits in fixed char arrays, and the records at the end are
 * plain byte blocks of which only the size matters here.
 */
#pragma once
// Packed records of the family (guild) requests and answers. Bytes the client only carries are
// opaque blocks. Little-endian, no gaps.
#include <cstddef>
#include <cstdint>

#include "Util/Data/InterfaceTableRecords.h"  // stEMBLEM_INFO

#pragma pack(push, 1)

// The family record; requests 6135 and 6140 carry it whole, the answers use the same layout.
struct stFAMILY_INFO {
    int64_t FamID;
    char FamName[33];
    int32_t FamLevel;
    int64_t FamExp;
    // The asserts put this field at 53 and cPlayAreaCD at 73. Of those 20 bytes EmblemUpdateTime
    // takes 8 and PlayTime 4, so stEMBLEM_INFO has to stay 8 bytes long.
    stEMBLEM_INFO EmblemInfo;
    int64_t EmblemUpdateTime;
    int32_t PlayTime;
    uint8_t cPlayAreaCD;
    uint8_t cJoinType;
    int32_t MemberCount;
    int32_t MaxMemberCount;
    // Starts at offset 83 (73 + 1 + 1 + 4 + 4) and its 16 bytes end at 99, where FamMasterUID
    // begins.
    uint8_t carried83[16];
    int64_t FamMasterUID;
    char szMasterNickName[65];
    char Introduce[181];
    char FamNotice[181];
    int64_t Family_RP;
    int32_t FamilyRank;
    int32_t FamilyRankTotCount;
    int32_t FunitureCount;
};
static_assert(sizeof(stFAMILY_INFO) == 554, "stFAMILY_INFO is 554 bytes");
// The total size alone would not show two fields changing places; the offset checks pin the points
// between them.
static_assert(offsetof(stFAMILY_INFO, EmblemInfo) == 53, "EmblemInfo at 53");
static_assert(offsetof(stFAMILY_INFO, cPlayAreaCD) == 73, "cPlayAreaCD at 73");
static_assert(offsetof(stFAMILY_INFO, FamMasterUID) == 99, "FamMasterUID at 99");
static_assert(offsetof(stFAMILY_INFO, Introduce) == 172, "Introduce at 172");
static_assert(offsetof(stFAMILY_INFO, FamNotice) == 353, "FamNotice at 353");
static_assert(offsetof(stFAMILY_INFO, Family_RP) == 534, "Family_RP at 534");

// The values are not consecutive: FM_SEARCH_TIME_3 is 4, so a list index cannot be cast to this
// type. The one-byte base matches cSearchTime.
enum eFM_SEARCH_TIME : uint8_t {
    FM_SEARCH_TIME_ALL = 0,
    FM_SEARCH_TIME_1 = 1,
    FM_SEARCH_TIME_2 = 2,
    FM_SEARCH_TIME_3 = 4,
};

// Four int32_t, three single bytes and the 33-byte name give 16 + 3 + 33 = 52.
struct stCS_FAM_SEARCH {
    int32_t nSearchArea;
    int32_t nMemberCount;
    int32_t nRank;
    int32_t nLastIdx;
    uint8_t cArgument;  // copied from the caller's argument
    uint8_t cSearchTime;
    uint8_t cJoinType;
    char szSearchName[33];
};
static_assert(sizeof(stCS_FAM_SEARCH) == 52, "stCS_FAM_SEARCH is 52 bytes");

enum { MAX_FAMILY_CHAT = 250 };

struct stCS_FAM_CHAT {
    uint8_t ChatKind;
    // One byte more than MAX_FAMILY_CHAT leaves room for the terminating NUL; with ChatKind the
    // record is 1 + 251 = 252 bytes.
    char ChatData[MAX_FAMILY_CHAT + 1];
};
static_assert(sizeof(stCS_FAM_CHAT) == 252, "stCS_FAM_CHAT is 252 bytes");

enum eFAMILY_JOIN_REQUEST_TYPE : int32_t {
    FM_JOIN_REQUEST_TYPE_NORMAL = 0,
    FM_JOIN_REQUEST_TYPE_INVITE = 1,
};

// Records of the family home answers, carried whole to the family screens.
struct stFurniture {
    uint8_t bytes[29];
};
static_assert(sizeof(stFurniture) == 29, "stFurniture is 29 bytes");

struct stSC_FAMILY_RANK_INFO {
    uint8_t bytes[65];
};
static_assert(sizeof(stSC_FAMILY_RANK_INFO) == 65, "stSC_FAMILY_RANK_INFO is 65 bytes");

struct stSC_FAM_MEMBER_GRADE {
    uint8_t bytes[12];
};
static_assert(sizeof(stSC_FAM_MEMBER_GRADE) == 12, "stSC_FAM_MEMBER_GRADE is 12 bytes");

struct stSC_FAM_CHAT_LIST {
    uint8_t bytes[268];
};
static_assert(sizeof(stSC_FAM_CHAT_LIST) == 268, "stSC_FAM_CHAT_LIST is 268 bytes");

struct stGetBuffCount {
    uint8_t bytes[8];
};
static_assert(sizeof(stGetBuffCount) == 8, "stGetBuffCount is 8 bytes");

struct FAMILY_MISSION_PLAY_INFO {
    uint8_t bytes[36];
};
static_assert(sizeof(FAMILY_MISSION_PLAY_INFO) == 36, "FAMILY_MISSION_PLAY_INFO is 36 bytes");

#pragma pack(pop)
