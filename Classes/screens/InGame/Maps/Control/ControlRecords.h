#pragma once
// Message bodies of the control map (map kind 9): the server's asks and answers about the control
// centres and the requests the choosing player sends back. Packed, little-endian; every field an
// int32 unless it says otherwise. The control dice records 8148 and 8149 share their layout with
// the winter festival's vehicle dice (WinterFestivalRecords.h).
#include <cstddef>
#include <cstdint>

#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"

namespace control {

constexpr int kMapKind = 9;
constexpr int kPosTypeControlCenter = 21;
constexpr int kNotifyPassMoneyX2NotEnoughCity = 26;  // GAME_NOTIFY_KIND_PASSMONEYX2_NOT_ENOUGH_CITY
constexpr int kCardPassMoneyX2 = 34;                 // GKType_Choice_PassMoneyX2

}  // namespace control

#pragma pack(push, 1)

// ---- requests ----

// 6095: the function chosen on a control centre (1 position change, 2 magic build, 0 closed).
struct SCsControlFunctionChoice {
    int32_t iSvrPNum;
    int32_t iChoiceType;
};
static_assert(sizeof(SCsControlFunctionChoice) == 8, "the function choice is 8 bytes");

// 6096: where the magic-build gauge stopped (0..100).
struct SCsRandBuildGaugeSelectDone {
    int32_t iSvrPNum;
    int32_t iGaugeNum;
};
static_assert(sizeof(SCsRandBuildGaugeSelectDone) == 8, "the gauge answer is 8 bytes");

// 6097: the magic build's animation has run.
struct SCsRandomBuildEffect {
    int32_t iSvrPNum;
};
static_assert(sizeof(SCsRandomBuildEffect) == 4, "the build effect answer is 4 bytes");

// 6098: the square of the pieces to move, or a cancel.
struct SCsPosChangeSelect {
    int32_t iSvrPNum;
    int32_t iTargetPos;
    int32_t bIsCancel;  // 0 or 1
};
static_assert(sizeof(SCsPosChangeSelect) == 12, "the position change answer is 12 bytes");

// 6101 and 6102: the square of a forced landmark or of a pass money x2 (square 0 without card
// use: cancelled).
struct SCsControlCardChoiceDone {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t bIsCardUse;
};
static_assert(sizeof(SCsControlCardChoiceDone) == 12, "a card square answer is 12 bytes");
using SCsForceLandMarkBuildChoiceDone = SCsControlCardChoiceDone;
using SCsMyLandPassMoneyX2ChoiceDone = SCsControlCardChoiceDone;

// ---- server messages ----

// 8144: a player on a control centre chooses a function.
struct SScAskControlFunctionChoice {
    int32_t iSvrPNum;
    int32_t iBuildRate[3];
    int32_t iControlCenterActive;
    int32_t iDiceDoubleFlag;
};
static_assert(sizeof(SScAskControlFunctionChoice) == 24, "the function ask is 24 bytes");

// 8145: the chooser presses the magic-build gauge.
struct SScAskRandBuildGaugeSelect {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScAskRandBuildGaugeSelect) == 4, "the gauge ask is 4 bytes");

// 8146: what the magic build put up.
struct SScRandomBuildSelectDone {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t bIsFail;
    int32_t iGaugeNum;
};
static_assert(sizeof(SScRandomBuildSelectDone) == 16, "the build result is 16 bytes");

// 8147: the chooser picks the square of the pieces to move, within a range.
struct SScAskPosChangeSelect {
    int32_t iSvrPNum;
    int32_t iSelectRange;
};
static_assert(sizeof(SScAskPosChangeSelect) == 8, "the position change ask is 8 bytes");

// 8150: a forced landmark card (the map process only notes the chooser).
struct SScForceLandMarkBuildChoice {
    int32_t iGKNum;
    int32_t iSvrPNum;
};
static_assert(sizeof(SScForceLandMarkBuildChoice) == 8, "the forced landmark ask is 8 bytes");

// 8151: a pass money x2 card.
struct SScAskMyLandPassMoneyX2Choice {
    int32_t iSvrPNum;
    int32_t iGKNum;
};
static_assert(sizeof(SScAskMyLandPassMoneyX2Choice) == 8, "the pass money ask is 8 bytes");

// 8152: a piece loses its forced-move mark; bIsClose ends the forced move.
struct SScRemoveForceMoveEffect {
    int32_t iRemovePNum;
    int32_t bIsClose;
};
static_assert(sizeof(SScRemoveForceMoveEffect) == 8, "the mark removal is 8 bytes");

// 8153: whether the control centres are active.
struct SScSendGameInfoControlMap {
    int32_t bIsControlCenterActive;
};
static_assert(sizeof(SScSendGameInfoControlMap) == 4, "the control info is 4 bytes");

// 8070: an odd/even item bought during the match (also read by the zombie map).
// | off | type | meaning |
// | 0 | i32 | not used here |
// | 4 | i32 | the buyer's server player number |
// | 8 | u8[3] | not used here |
struct CSC_BUY_INGAME_ODDEVEN_ITEM {
    int32_t iValue;
    int32_t iSvrPNum;
    uint8_t cFlags[3];
    // Reads the body; false (the record zeroed) when any field is missing.
    bool Get(const char* body, int length);
};
static_assert(sizeof(CSC_BUY_INGAME_ODDEVEN_ITEM) == 11, "the odd/even purchase answer is 11 bytes");

#pragma pack(pop)
