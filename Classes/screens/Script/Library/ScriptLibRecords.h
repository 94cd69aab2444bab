#pragma once
// The server records the script library's turn and board functions make up themselves.
// Packed, little-endian, laid out as the server sends them; every size is checked.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "wire/MatchRecords.h"

#pragma pack(push, 1)

// 4515: a piece moved by force.
struct SScForceMovePlayer {
    int32_t iSvrPNum;
    int32_t iNewPos;
    int32_t iType;
};
static_assert(sizeof(SScForceMovePlayer) == 12, "SScForceMovePlayer is 12 bytes");

// 4619: where the olympic is held.
struct SScOlympicChoose {
    int32_t iSvrPNum;
    int32_t iOlympicCount;
    ACTIVE_SKILL_INFO stSkill;
};
static_assert(sizeof(SScOlympicChoose) == 40, "SScOlympicChoose is 40 bytes");

// 4708: a player's chance-card state.
struct stGKState {
    uint8_t cRipoffPricesTurn;
    uint8_t cAccidentTurn;
    ACTIVE_SKILL_INFO stSkillRipOff;
    uint8_t cMoveReverse;
    uint8_t cReverseType;
    uint8_t cMoveX2;
    uint8_t cMoveChanceCard;
    uint8_t cMoveStart;
    uint8_t bJackKnife_Buff;
    uint8_t bPassUserPush_Buff;
    uint8_t cPassUserPushBuffState;
};
struct SScSendGKState {
    int32_t iSvrPNum;
    ::stGKState stGKState;  // qualified: the member takes the type's name
};
static_assert(sizeof(SScSendGKState) == 46, "SScSendGKState is 46 bytes");
static_assert(offsetof(SScSendGKState, stGKState) + offsetof(stGKState, bJackKnife_Buff) == 43,
              "jack-knife at 43");

// 4618: a monopoly group switched.
struct SScMonopoly {
    int32_t iMGNum;
    uint8_t bMonopoly;
};
static_assert(sizeof(SScMonopoly) == 5, "SScMonopoly is 5 bytes");

// 4722: a black hole to place.
struct SScBlackHoleChoose {
    int32_t iSvrPNum;
    int32_t iCrateType;
    int32_t iWhiteHollPos;
    ACTIVE_SKILL_INFO stSkill;
};
static_assert(sizeof(SScBlackHoleChoose) == 44, "SScBlackHoleChoose is 44 bytes");

// 7004, 7005: the parade car appears on or moves to a square.
struct SScThemeparkParadeCarPos {
    int32_t iBlockPos;
};
static_assert(sizeof(SScThemeparkParadeCarPos) == 4, "the parade car record is 4 bytes");

// 7006: the parade car arrived; one int per player, 1 for the one it reached.
struct SScThemeparkParadeCarArrival {
    uint8_t bReserved;
    int32_t iPlayer[4];
};
static_assert(sizeof(SScThemeparkParadeCarArrival) == 17, "SScThemeparkParadeCarArrival is 17 bytes");

// 7007: a player picks the arrival gate.
struct SScThemeparkGateSelect {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScThemeparkGateSelect) == 4, "SScThemeparkGateSelect is 4 bytes");

// 7008: the gate a piece goes through.
struct SScThemeparkGateNoti {
    int32_t iCurPos;
    int32_t iGatePos;
};
static_assert(sizeof(SScThemeparkGateNoti) == 8, "SScThemeparkGateNoti is 8 bytes");

// 8032: a powerful magnet arrived.
struct SScPowerfulMagnetArrival {
    uint8_t bReserved;
    int32_t iReserved[4];
    int32_t iSrvPnum;
    int32_t iActiveRgnNum;
    ACTIVE_SKILL_INFO stSkill;
    int32_t iMagnetRangeValue;
    int32_t bCrane;
    int32_t bFlyingTrap;
};
static_assert(sizeof(SScPowerfulMagnetArrival) == 69, "SScPowerfulMagnetArrival is 69 bytes");

// 8033: a skill's effect on a target.
struct SScSkillEffect {
    int32_t iSvrPNum;
    int32_t iTargetPNum;
    int32_t iTargetRgnNum;
    ACTIVE_SKILL_INFO stSkill;
    float fDelaySec;
    int32_t iApplyValue;
};
static_assert(sizeof(SScSkillEffect) == 52, "SScSkillEffect is 52 bytes");

#pragma pack(pop)

namespace scriptrecords {

// A record of zero bytes.
template <typename T>
T zeroed() {
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    return record;
}

inline ACTIVE_SKILL_INFO clearedSkill() {
    ACTIVE_SKILL_INFO skill;
    skill.Clear();
    return skill;
}

}  // namespace scriptrecords
