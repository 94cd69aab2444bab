#pragma once
// Message bodies of the winter festival map. 20032, 20040, 4600 and 8169 reach several variant
// maps with the same layout; those maps read them with these records and readRecord.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "wire/MatchRecords.h"
#include "engine/Log.h"

// Message ids of the variant maps' records that the shared protocol table does not list.
namespace winterid {
constexpr int SC_FORCE_MOVE_SELECT_PLAYER = 4600;
constexpr int SC_ATTACK_THROW_DICE = 8148;
constexpr int SC_ATTACK_THROW_DICE_DONE = 8149;
constexpr int SC_REMOTE_BUILD_CHOICE = 8169;
constexpr int SC_SPECIAL_CHOICE = 20032;
constexpr int SC_BOBSLEIGH_INFO = 20039;
constexpr int SC_TARGET_PLAYER_CHOICE = 20040;
constexpr int CS_BOBSLEIGH_MOVE_EFFECT_DONE = 21024;
}  // namespace winterid

// The force-move types of 4600.
enum NoTurnForceMoveType {
    NoTurn_ForceMoveType_Normal = 0,
    NoTurn_ForceMoveType_Push = 1,
    NoTurn_ForceMoveType_BobsleighMove = 2,
    NoTurn_ForceMoveType_Taxi_Driver_No_GetOut = 3,
    NoTurn_ForceMoveType_Taxi_Driver_GetOut = 4,
};

#pragma pack(push, 1)
// 20032: the player may build up nearby land or use the map's special function.
struct stSC_SPECIAL_CHOICE {
    int32_t iSvrPNum;
    int32_t iBuildUpRange;        // squares forward and backward
    int32_t iSpecialRange;        // the special function's range (the planet map's orbit range)
    int32_t bUseSpecialFunction;  // non-zero: the special function is offered
    int32_t iDiceDoubleFlag;      // non-zero: the dice-double variant of the choice
};
static_assert(sizeof(stSC_SPECIAL_CHOICE) == 20, "the special choice record is 20 bytes");
static_assert(offsetof(stSC_SPECIAL_CHOICE, iDiceDoubleFlag) == 16, "the dice-double flag is last");

// 20040: the player chooses a target player.
struct stSC_TARGET_PLAYER_CHOICE {
    int32_t iSvrPNum;
    int32_t iChoiceType;  // the map's kind of target choice
};
static_assert(sizeof(stSC_TARGET_PLAYER_CHOICE) == 8, "the target choice record is 8 bytes");

// 4600: pieces moved outside a turn; one destination per server player number (-1 = stays).
struct SScForceMoveSelectPlayer {
    int32_t iSvrPNum;
    int32_t iNewPos[4];
    int32_t iMoveType;  // NoTurnForceMoveType
    ACTIVE_SKILL_INFO stSkill;
};
static_assert(sizeof(SScForceMoveSelectPlayer) == 56, "the force-move record is 56 bytes");
static_assert(offsetof(SScForceMoveSelectPlayer, iMoveType) == 20, "the move type follows the destinations");

// One lever of a board side.
struct stWinterSpecialItemInfo {
    int32_t iUseFlag;  // 0: the lever is not in use
};
static_assert(sizeof(stWinterSpecialItemInfo) == 4, "a lever's state is 4 bytes");

// 20039: the levers in use and, after a reconnection, who rides the bobsleigh from where.
struct stSC_BOBSLEIGH_INFO {
    stWinterSpecialItemInfo m_SpecialItemInfo[4];  // board side 0..3
    int32_t iBoardingPNum[4];                      // boarding square per server number, -1 = not aboard
    int32_t bReconnect;
    int32_t iBobsleightMaster;  // the driver's server number
};
static_assert(sizeof(stSC_BOBSLEIGH_INFO) == 40, "the bobsleigh record is 40 bytes");
static_assert(offsetof(stSC_BOBSLEIGH_INFO, iBobsleightMaster) == 36, "the driver is last");

// 8148: the driver's vehicle dice turn starts.
struct stSC_ATTACK_THROW_DICE {
    int32_t iSvrPNum;
    int32_t iChoiceTargetPos;
    int32_t iSelectPlayerPNum[4];
    int32_t bDribble;  // non-zero: the driver, already aboard, throws once more
};
static_assert(sizeof(stSC_ATTACK_THROW_DICE) == 28, "the vehicle dice turn record is 28 bytes");

// 8149: the vehicle dice the server threw.
struct stSC_ATTACK_THROW_DICE_DONE {
    int32_t iSvrPNum;
    int32_t iThrowDiceNum[3];
    int32_t applyAbilityDiceGage;
    ACTIVE_SKILL_INFO stSkill;
};
static_assert(sizeof(stSC_ATTACK_THROW_DICE_DONE) == 52, "the vehicle dice result record is 52 bytes");
static_assert(offsetof(stSC_ATTACK_THROW_DICE_DONE, stSkill) == 20, "the skill follows the gauge flag");

// 21024: the bobsleigh's run has been shown.
struct stCS_BOBSLEIGH_MOVE_EFFECT_DONE {
    int32_t iSvrPNum;
};
static_assert(sizeof(stCS_BOBSLEIGH_MOVE_EFFECT_DONE) == 4, "the run acknowledgement is 4 bytes");
#pragma pack(pop)

// Copies a record out of a message body. A missing or short body gives one log line, leaves
// *out zeroed and answers false.
template <class T>
bool readRecord(const char* body, int length, T* out, const char* what) {
    if (!out) return false;
    std::memset(static_cast<void*>(out), 0, sizeof(T));
    if (!body) {
        engine::log("%s: no body; ignored", what);
        return false;
    }
    if (length < 0 || static_cast<size_t>(length) < sizeof(T)) {
        engine::log("%s: body of %d bytes, %d expected; ignored", what, length, static_cast<int>(sizeof(T)));
        return false;
    }
    std::memcpy(static_cast<void*>(out), body, sizeof(T));
    return true;
}
