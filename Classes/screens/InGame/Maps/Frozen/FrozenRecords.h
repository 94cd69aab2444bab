#pragma once
// The frozen map's wire records (packed, little-endian), its choice and road kinds, the square
// states of its choices and the telegram ids of its map process, board and squares.
#include <cstdint>

#include "screens/InGame/MapProcess/MapProcessRecords.h"

namespace frozen {

constexpr int kMapKind = 10;

// The function a player chooses on a frozen centre (request 6109).
enum FROZEN_FUNCTION_TYPE { EFFT_CANCLE = 0, EFFT_FROZEN_INSTALL = 1, EFFT_REMOTE_BUILD = 2 };
// How a frozen road came to be (message 8170).
enum FROZEN_ROAD_STATE_TYPE { EFRST_NONE = 0, EFRST_START_RAND_CREATE = 1, EFRST_MOVE_REMOVE = 2 };
// Game notices of this map (message 4710).
constexpr int GAME_NOTIFY_KIND_NOT_MOVE_FROZEN_ROAD = 27;
constexpr int GAME_NOTIFY_KIND_EMPTY_FROZEN_ROAD = 28;
constexpr int MAX_NEW_FROZEN_ROAD_COUNT = 32;
// Option 199 of option table 0: the default ice install count.
constexpr int Type_Frozen_Road_Install_Count = 199;

// Square states of the choices.
constexpr int kStateNormal = 1;
constexpr int kStateDimmed = 20;
constexpr int kStateRemoteBuild = 38;
constexpr int kStateInstallIce = 39;
constexpr int kStateRemoveIce = 40;

// Scene children (z-order / tag) of the map's popups.
constexpr int kPopupZ = 0x4000;
constexpr int kTagFunctionChoice = 72;
constexpr int kTagRemoteBuild = 73;
constexpr int kTagInstallIce = 74;
constexpr int kTagInstallNotice = 75;
constexpr int kTagRemoveIce = 76;
constexpr int kMiniGameZ = 0x100000;

// Alarm bubbles over the acting player's piece on the other clients.
constexpr int kAlarmFunctionChoice = 63;
constexpr int kAlarmInstallIce = 64;
constexpr int kAlarmRemoteBuild = 65;
constexpr int kAlarmNotMoveRoad = 66;
constexpr int kAlarmRemoveIce = 67;
constexpr int kAlarmEmptyRoad = 68;
constexpr int kAlarmInstallBrokenIce = 70;
constexpr int kNoticeAlarmMs = 4000;

constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr const char* kRoadFile = "spr/frozenroad.zqspr";
constexpr const char* kEffectFile = "spr/GameEffectFrozen.zqspr";
constexpr const char* kEffectUIFile = "spr/m10/GameEffectFrozen.zqspr";
constexpr const char* kSelectFile = "spr/Block_Select.zqspr";

#pragma pack(push, 1)
struct SScFunctionChoice {
    int32_t iSvrPNum;
    int32_t iBuildUpRange;
    int32_t iFrozenRange;
    int32_t iDiceDoubleFlag;
    int32_t iBrokenFrozenRoadFlag;
};
struct SScFrozenRgnChoice {
    int32_t iSvrPNum;
    int32_t iBrokenFrozenRoadFlag;
};
struct SScFrozenRoadState {
    int32_t iSvrPNum;
    int32_t iStartRgnNum;
    int32_t iEndRgnNum;
    int32_t iFrozenState;
    int32_t iFrozenType;
    int32_t bReverse;
};
struct SScFrozenInitInfo {
    int32_t iFrozenInstallCount;
};
struct SScNewFrozenRoadInfo {
    int32_t iSvrPNum;
    int32_t stNewFrozenRoads[MAX_NEW_FROZEN_ROAD_COUNT];
};
struct SScBrokenFrozenRoad {
    int32_t iUnused;
    int32_t iSvrPNum;
};
struct SCsFunctionChoice {
    int32_t iSvrPNum;
    int32_t iChoiceType;
};
struct SCsFrozenRgnChoice {
    int32_t iSvrPNum;
    int32_t iFrozenPos;
    int32_t iStop;
};
struct SCsRemoteBuildChoice {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iCancel;
};
struct SCsBrokenFrozenRoad {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t bIsCardUse;
};
#pragma pack(pop)
static_assert(sizeof(SScFunctionChoice) == 20, "SScFunctionChoice is 20 bytes");
static_assert(sizeof(SScFrozenRgnChoice) == 8, "SScFrozenRgnChoice is 8 bytes");
static_assert(sizeof(SScFrozenRoadState) == 24, "SScFrozenRoadState is 24 bytes");
static_assert(sizeof(SScFrozenInitInfo) == 4, "SScFrozenInitInfo is 4 bytes");
static_assert(sizeof(SScNewFrozenRoadInfo) == 132, "SScNewFrozenRoadInfo is 132 bytes");
static_assert(sizeof(SScBrokenFrozenRoad) == 8, "SScBrokenFrozenRoad is 8 bytes");
static_assert(sizeof(SCsFunctionChoice) == 8, "SCsFunctionChoice is 8 bytes");
static_assert(sizeof(SCsFrozenRgnChoice) == 12, "SCsFrozenRgnChoice is 12 bytes");
static_assert(sizeof(SCsRemoteBuildChoice) == 12, "SCsRemoteBuildChoice is 12 bytes");
static_assert(sizeof(SCsBrokenFrozenRoad) == 12, "SCsBrokenFrozenRoad is 12 bytes");

// The record of a telegram that carries no arguments.
struct NoArgs {
    int32_t unused = 0;
};

}  // namespace frozen
