#pragma once
// The conquest map's server messages and their list readers: packed little-endian records,
// read by copy (never by reference into a received buffer).
#include <cstdint>

#include "wire/CCommListMsg.h"
#include "wire/MatchRecords.h"

#pragma pack(push, 1)
// 8077: a player's base camp decided.
struct SScDecidedBaseCamp {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iMaxHp;
    int32_t iCurHp;
    int32_t iEnergy;
    int32_t iAttack;
    ACTIVE_SKILL_INFO stSkill;
};
// 8079: the attack question.
struct SScBaseAttackAsk {
    int32_t iSvrPNum;
    int32_t iWeakPoint;
    int32_t iGuideValue;
    int32_t iTargetRgnNum;
};
// 8080: a base-camp attack's result.
struct SScAttackBaseCampUpdate {
    int32_t iSvrPNum;
    int32_t iDice1;
    int32_t iDice2;
    int32_t iDiceBonus;
    int32_t iAllAttack;
    int32_t iReserved;
    int32_t iNewHp;
    int32_t iTargetRgnNum;
    uint8_t bCardFlag;
    ACTIVE_SKILL_INFO stSkill;
    ACTIVE_SKILL_INFO stSkill2;
};
// 8081: a camp upgraded.
struct SScUpgradeBaseCamp {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iLevel;
    int32_t iMaxHp;
    int32_t iCurHp;
    int32_t iAttack;
    ACTIVE_SKILL_INFO stSkill;
};
// 8082: a line attack's result.
struct SScLineAttackBaseCamp {
    int32_t iSvrPNum;
    int32_t iTargetRgnNum;
    int32_t iReserved;
    int32_t iNewHp;
    ACTIVE_SKILL_INFO stSkill;
};
// 8083: a camp repaired.
struct SScRepairBaseCamp {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iCurHp;
    int32_t iReserved;
    ACTIVE_SKILL_INFO stSkill;
};
// 8084: the bomb target choice offered.
struct SScSetBomberChoose {
    int32_t iSvrPNum;
    uint8_t bFlag;
};
// 8085: a camp's energy recovered.
struct SScRecoveryBaseCampEnergy {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iEnergy;
    int32_t iGained;
};
// 8086: a bomb placed; the two ints are the server's and travel with the record.
struct SScSetBomberUpdateMessage {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iBombCnt;
    int32_t iReserved1;
    int32_t iReserved2;
    uint8_t bFlag;
};
// 8088: the start-square choice offered.
struct SScStartPosChoose {
    int32_t iSvrPNum;
    int32_t iBuildOption;
    int32_t iRepairOption;
};
// 8090: a temporary camp's attack result.
struct SScTempAttackBaseCamp {
    int32_t iSvrPNum;
    int32_t iTempRgnNum;
    int32_t iTargetRgnNum;
    int32_t iReserved;
    int32_t iNewHp;
    ACTIVE_SKILL_INFO stSkill;
};
// 8091: a landmark's attack level.
struct SScUpgradeLandMark {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iLevel;
};
// 8092: a temporary camp taken over.
struct SScBaseCampOwnerChange {
    int32_t iSvrPNum;
    int32_t iRgnNum;
};
// 8093: a temporary camp placed or raised.
struct SScTempBaseCampUpdate {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iLevel;
    int32_t iAttack;
};
// One entry of 8178's list.
struct stChangeStructInfoEntry {
    int32_t iRgnNum;
    int32_t iOwnerFlag;
    int32_t iOwnerSvrPNum;
    uint8_t stStruct[5];
};
#pragma pack(pop)
static_assert(sizeof(SScDecidedBaseCamp) == 56, "8077 is 56 bytes");
static_assert(sizeof(SScBaseAttackAsk) == 16, "8079 is 16 bytes");
static_assert(sizeof(SScAttackBaseCampUpdate) == 97, "8080 is 97 bytes");
static_assert(sizeof(SScUpgradeBaseCamp) == 56, "8081 is 56 bytes");
static_assert(sizeof(SScLineAttackBaseCamp) == 48, "8082 is 48 bytes");
static_assert(sizeof(SScRepairBaseCamp) == 48, "8083 is 48 bytes");
static_assert(sizeof(SScSetBomberChoose) == 5, "8084 is 5 bytes");
static_assert(sizeof(SScRecoveryBaseCampEnergy) == 16, "8085 is 16 bytes");
static_assert(sizeof(SScSetBomberUpdateMessage) == 21, "8086 is 21 bytes");
static_assert(sizeof(SScStartPosChoose) == 12, "8088 is 12 bytes");
static_assert(sizeof(SScTempAttackBaseCamp) == 52, "8090 is 52 bytes");
static_assert(sizeof(SScUpgradeLandMark) == 12, "8091 is 12 bytes");
static_assert(sizeof(SScBaseCampOwnerChange) == 8, "8092 is 8 bytes");
static_assert(sizeof(SScTempBaseCampUpdate) == 16, "8093 is 16 bytes");
static_assert(sizeof(stChangeStructInfoEntry) == 17, "an 8178 entry is 17 bytes");

// 8070 and 8188: an int, the server number and the 89-byte play state.
class CSC_UPDATE_PLAYSTATE {
public:
    static constexpr int kStateBytes = 89;
    static constexpr int kBytes = 8 + kStateBytes;
    // Reads the three parts of a body in order; false when any is missing.
    bool Get(char* body, int length);
    int32_t value = 0;
    int32_t iSvrPNum = -1;
    uint8_t state[kStateBytes] = {};
};

// 8178: a skill's structure changes, a uint32-counted list of 17-byte entries.
class CSC_CHANGE_STRUCT_INFO_LIST : public CCommListMsg32<stChangeStructInfoEntry> {
public:
    using CCommListMsg32<stChangeStructInfoEntry>::Set;
    // Reads the server number, the skill record and the list; false when the body does not
    // hold them (the count is checked against the body before any entry is read).
    bool Get(char* body, int length);
    // Opens the message for sending: header 8178, the server number, the skill record and an
    // empty list that Add() fills.
    bool Set(const int32_t* serverPnum, const ACTIVE_SKILL_INFO* skill);
    int32_t iSvrPNum = -1;
    ACTIVE_SKILL_INFO stSkill{};
};
