#pragma once
// The zombie map's server records, requests and local telegram ids (little-endian, packed).
#include <cstddef>
#include <cstdint>

#include "wire/MatchRecords.h"

namespace zombie {

constexpr int kMapKind = 7;

#pragma pack(push, 1)
// The king's state inside the creation and game-information messages.
struct stZombiKingInfo {
    int32_t iZombiPos, iZombiMaxHP, iZombiCurHP, iGrade, iDashGrade, iDashMaxGage, iDashCurGage;
};
struct SScZombiKingCreate {
    stZombiKingInfo stZombiKing;
    int32_t iMoveWay;  // 1: the first move runs against the square order
    int32_t iEndPos;
};
struct SScZombiKingGradeUp { int32_t iGrade; };
struct SScZombiKingMove { int32_t iStartPos, iEndPos, iMoveType, iMoveWay; };
struct SScTransUser { int32_t iSvrPNum, iTransType; };
struct SScZombikingAttackDice { int32_t iSrvPNum; int32_t iPrvDiceNum[3]; };
struct SScZombikingAttack {
    int32_t iSrvPNum, iDamage, iCurHP;
    int32_t iThrowDiceNum[3];
    int32_t applyAbilityDiceGage, iAttackGrade, bIsDashCancel, iCriticalDamage;
    ACTIVE_SKILL_INFO stSkill;
};
struct SScAllZombiEndGameTurn { int32_t iAllZombiEndGameTurn, iNoticeType; };
struct SScDiceQueueInfo { int32_t iDiceQueueInfo[3]; int32_t iChangeState; };
struct SScSendGameInfoZombimap {
    stZombiKingInfo stZombiKing;
    uint8_t cPlyaerState[4];  // by server player number: 1 zombie
    int32_t iAllZombiEndGameTurn;  // -1: no countdown
};
struct SScDashBeginTarget { int32_t iDashGrade, iDashStartPos, iDashEndPos, iMoveWay; };

struct SCsZombikingAttack { int32_t iSvrPNum; float fDiceGageCount; int32_t iDiceFuncKind; };
struct SCsZombieAck { int32_t iSvrPNum; };  // 6063-6068
// The arguments of the HP gauges' creation telegrams.
struct HpArgs { int32_t hp, maxHp; };
#pragma pack(pop)
static_assert(sizeof(HpArgs) == 8, "two ints");

static_assert(sizeof(stZombiKingInfo) == 28, "stZombiKingInfo is 28 bytes");
static_assert(sizeof(SScZombiKingCreate) == 36, "SScZombiKingCreate is 36 bytes");
static_assert(sizeof(SScZombiKingGradeUp) == 4, "SScZombiKingGradeUp is 4 bytes");
static_assert(sizeof(SScZombiKingMove) == 16, "SScZombiKingMove is 16 bytes");
static_assert(sizeof(SScTransUser) == 8, "SScTransUser is 8 bytes");
static_assert(sizeof(SScZombikingAttackDice) == 16, "SScZombikingAttackDice is 16 bytes");
static_assert(sizeof(ACTIVE_SKILL_INFO) == 32, "ACTIVE_SKILL_INFO is 32 bytes");
static_assert(sizeof(SScZombikingAttack) == 72, "SScZombikingAttack is 72 bytes");
static_assert(offsetof(SScZombikingAttack, stSkill) == 40, "the attack's skill starts at byte 40");
static_assert(sizeof(SScAllZombiEndGameTurn) == 8, "SScAllZombiEndGameTurn is 8 bytes");
static_assert(sizeof(SScDiceQueueInfo) == 16, "SScDiceQueueInfo is 16 bytes");
static_assert(sizeof(SScSendGameInfoZombimap) == 36, "SScSendGameInfoZombimap is 36 bytes");
static_assert(sizeof(SScDashBeginTarget) == 16, "SScDashBeginTarget is 16 bytes");
static_assert(sizeof(SCsZombikingAttack) == 12, "SCsZombikingAttack is 12 bytes");

// Move types and ways of 8096, notice types of 8100, queue changes of 8101.
constexpr int EZMT_NONE_MOVE = 0, EZMT_DASH_MOVE = 1;
constexpr int EZMW_REVARCE_MOVE = 1;
constexpr int EUTT_ZOMBI_TO_HUMAN = 0;
constexpr int EUTT_HUMAN_TO_ZOMBI = 1;
constexpr int EENT_NORMAL = 1, EENT_LAST = 2, EENT_CLEAR = 3, EENT_GAMEEND = 4;
constexpr int EDCS_ZOMBIKING_REMOVE = 2, EDCS_RECONNECT = 3;

// Turn states of 4508 that set the dice-button mode.
constexpr int TURN_STATE_ZOMBIKING_ATTACK = 45;
constexpr int TURN_STATE_JUST_ONE_THROW_DICE = 68, TURN_STATE_JUST_ONE_THROW_DICE_EFFECT = 69;
constexpr int kDiceModeZombieAttack = 5, kDiceModeSingleThrow = 2;

// Telegrams of the map process.
enum MapTel {
    TEL_SEND_ATTACK_DONE_THROW = 399,
    TEL_SEND_ATTACK_DONE_THROW_DONE = 400,
    TEL_SEND_MOVE_EFFECT = 401,
    TEL_SEND_DASH_EFFECT = 402,
    TEL_SEND_GRADE_UP_EFFECT = 403,
    TEL_SEND_TRANS_USER_EFFECT = 404,
    TEL_SEND_GAME_OVER_EFFECT = 405,
    TEL_RECV_KING_CREATE = 406,
    TEL_RECV_KING_GRADE_UP = 407,
    TEL_RECV_DASH_BEGIN_TARGET = 408,
    TEL_RECV_TRANS_USER = 409,
};

// The king's creation waits for the players' entrance: 4000 ms, or 3300 + 500 per player beyond
// the first when that is longer.
inline int kingCreateDelayMs(int presentPlayers) {
    const int grown = 3300 + 500 * (presentPlayers - 1);
    return grown > 4000 ? grown : 4000;
}

}  // namespace zombie
