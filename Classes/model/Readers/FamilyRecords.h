#pragma once
// Packed records of the family (guild) requests and answers. Bytes the client only carries are
// opaque blocks. Little-endian, no gaps.
#include <cstddef>
#include <cstdint>

#include "model/Data/InterfaceTableRecords.h"  // stEMBLEM_INFO

#pragma pack(push, 1)

// The family record; requests 6135 and 6140 carry it whole, the answers use the same layout.
struct stFAMILY_INFO {
    int64_t FamID;
    char FamName[33];
    int32_t FamLevel;
    int64_t FamExp;
    stEMBLEM_INFO EmblemInfo;
    int64_t EmblemUpdateTime;
    int32_t PlayTime;
    uint8_t cPlayAreaCD;
    uint8_t cJoinType;
    int32_t MemberCount;
    int32_t MaxMemberCount;
    int32_t Permit[4];  // permission word of grades 0..3; -1 = the grade has no rights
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
static_assert(offsetof(stFAMILY_INFO, EmblemInfo) == 53, "EmblemInfo at 53");
static_assert(offsetof(stFAMILY_INFO, cPlayAreaCD) == 73, "cPlayAreaCD at 73");
static_assert(offsetof(stFAMILY_INFO, MemberCount) == 75, "MemberCount at 75");
static_assert(offsetof(stFAMILY_INFO, Permit) == 83, "Permit at 83");
static_assert(offsetof(stFAMILY_INFO, FamMasterUID) == 99, "FamMasterUID at 99");
static_assert(offsetof(stFAMILY_INFO, Introduce) == 172, "Introduce at 172");
static_assert(offsetof(stFAMILY_INFO, FamNotice) == 353, "FamNotice at 353");
static_assert(offsetof(stFAMILY_INFO, Family_RP) == 534, "Family_RP at 534");

enum eFM_SEARCH_TIME : uint8_t {
    FM_SEARCH_TIME_ALL = 0,
    FM_SEARCH_TIME_1 = 1,
    FM_SEARCH_TIME_2 = 2,
    FM_SEARCH_TIME_3 = 4,
};

struct stCS_FAM_SEARCH {
    int32_t nSearchArea;
    int32_t nMemberCount;
    int32_t nRank;
    int32_t nLastIdx;
    uint8_t cSearchType;   // search kind: FAM_SEARCH_TYPE_RANKING 0, FAM_SEARCH_TYPE_RANDOM 1
    int8_t cSearchTime;  // play-time filter; -1 = any
    uint8_t cJoinType;
    char szSearchName[33];
};
static_assert(sizeof(stCS_FAM_SEARCH) == 52, "stCS_FAM_SEARCH is 52 bytes");
static_assert(offsetof(stCS_FAM_SEARCH, cSearchType) == 16, "cSearchType at 16");
static_assert(offsetof(stCS_FAM_SEARCH, szSearchName) == 19, "szSearchName at 19");

enum eFAM_SEARCH_TYPE : int32_t {
    FAM_SEARCH_TYPE_RANKING = 0,
    FAM_SEARCH_TYPE_RANDOM = 1,
};

enum { MAX_FAMILY_CHAT = 250 };

struct stCS_FAM_CHAT {
    uint8_t ChatKind;
    char ChatData[MAX_FAMILY_CHAT + 1];
};
static_assert(sizeof(stCS_FAM_CHAT) == 252, "stCS_FAM_CHAT is 252 bytes");

// What a family info request (6133) asks for, and the kinds of the answers (8221) the server
// sends after a change.
enum eFAM_INFO_REQUEST_TYPE : int32_t {
    eFAM_INFO_REQUEST_TYPE_NONE = 0,
    eFAM_INFO_REQUEST_TYPE_POPUP = 1,
    eFAM_INFO_REQUEST_TYPE_RANK = 2,
    eFAM_INFO_REQUEST_TYPE_INFO = 3,
    eFAM_INFO_RESPONSE_TYPE_NAME = 4,
    eFAM_INFO_RESPONSE_TYPE_EMBLEM = 5,
    eFAM_INFO_RESPONSE_TYPE_PERMIT = 6,
    eFAM_INFO_RESPONSE_TYPE_INFO = 7,
};

enum eFAMILY_JOIN_REQUEST_TYPE : int32_t {
    FM_JOIN_REQUEST_TYPE_NORMAL = 0,
    FM_JOIN_REQUEST_TYPE_INVITE = 1,
};

// One owned furniture piece (furniture list and change answers).
struct stFurniture {
    int32_t iFurnitureID;
    int32_t iBuffID;
    int32_t iBuffStartTime;
    int32_t iBuffEndTime;  // server seconds
    int32_t iBuffActiveType;
    int32_t iBuffAllGetCnt;  // buffs taken by the whole family
    int32_t iPeriodType;
    uint8_t bInstallHome;  // placed in the home (read as != 0)
};
static_assert(sizeof(stFurniture) == 29, "stFurniture is 29 bytes");

struct FAMILY_RANK_INFO {
    int64_t FamID;
    int32_t FamilyRank;
    int64_t FamilyRankScore;
    int32_t FamilyRankTotCount;
};
static_assert(sizeof(FAMILY_RANK_INFO) == 24, "FAMILY_RANK_INFO is 24 bytes");

struct stSC_FAMILY_RANK_INFO {
    FAMILY_RANK_INFO info;
    stEMBLEM_INFO EmblemInfo;
    char FamName[33];
};
static_assert(sizeof(stSC_FAMILY_RANK_INFO) == 65, "stSC_FAMILY_RANK_INFO is 65 bytes");
static_assert(offsetof(stSC_FAMILY_RANK_INFO, EmblemInfo) == 24, "EmblemInfo at 24");
static_assert(offsetof(stSC_FAMILY_RANK_INFO, FamName) == 32, "FamName at 32");

// A member's new grade (list 8254).
struct stSC_FAM_MEMBER_GRADE {
    int64_t userUID;
    int32_t MemberGrade;  // 0 master, 1 vice master, 2 special, 3 normal
};
static_assert(sizeof(stSC_FAM_MEMBER_GRADE) == 12, "stSC_FAM_MEMBER_GRADE is 12 bytes");

// The master's answer to one user's join request (list 8227).
struct stSC_FAM_JOIN_ANS {
    int64_t userUID;
    int32_t result;  // 6 accepted; any other value not accepted
};
static_assert(sizeof(stSC_FAM_JOIN_ANS) == 12, "stSC_FAM_JOIN_ANS is 12 bytes");

// One record of the family chat list (message 8235).
struct stSC_FAM_CHAT_LIST {
    int64_t chatDT;  // milliseconds
    int64_t userUID;
    uint8_t ChatKind;
    char ChatData[MAX_FAMILY_CHAT + 1];
};
static_assert(sizeof(stSC_FAM_CHAT_LIST) == 268, "stSC_FAM_CHAT_LIST is 268 bytes");
static_assert(offsetof(stSC_FAM_CHAT_LIST, ChatData) == 17, "ChatData at 17");

struct stGetBuffCount {
    int32_t iFurnitureID;
    int32_t iGetBuffCount;  // buffs of this furniture taken by the user
};
static_assert(sizeof(stGetBuffCount) == 8, "stGetBuffCount is 8 bytes");

// The server's play state of one family mission.
struct FAMILY_MISSION_PLAY_INFO {
    int32_t MissionCD;
    uint8_t DayNo;
    uint8_t SeqNo;
    uint8_t Level;
    int32_t Accomplish;
    uint8_t PlayStatus;  // 1 in progress, 2 step complete, 3 rewarded, 4 deleted
    int64_t ExpireTime;
    int64_t AccrueRing;
    int32_t NowStep;
    int32_t LastStepKey;
};
static_assert(sizeof(FAMILY_MISSION_PLAY_INFO) == 36, "FAMILY_MISSION_PLAY_INFO is 36 bytes");
static_assert(offsetof(FAMILY_MISSION_PLAY_INFO, Accomplish) == 7, "Accomplish at 7");
static_assert(offsetof(FAMILY_MISSION_PLAY_INFO, PlayStatus) == 11, "PlayStatus at 11");
static_assert(offsetof(FAMILY_MISSION_PLAY_INFO, ExpireTime) == 12, "ExpireTime at 12");
static_assert(offsetof(FAMILY_MISSION_PLAY_INFO, LastStepKey) == 32, "LastStepKey at 32");

// A player present in the family home.
struct stFAM_HOME_PLAYER_INFO {
    int64_t userUID;
    int32_t itemInfoUID;
    int32_t slotIndex;
    int16_t pos_X;
    int16_t pos_Y;
    int32_t ColorIndex;  // -1 = none
};
static_assert(sizeof(stFAM_HOME_PLAYER_INFO) == 24, "stFAM_HOME_PLAYER_INFO is 24 bytes");

#pragma pack(pop)
