#pragma once
// The water cannon map's wire records (packed, little-endian), the cannon record of each board
// side, the square states of its choices, its scene and board tags and its sprite files.
#include <cstdint>

#include "screens/InGame/MapProcess/MapProcessRecords.h"

namespace watercannon {

constexpr int kMapKind = 12;
constexpr int MAX_WATER_CANNON_COUNT = 4;
constexpr int kMaxSquare = 31;

// The function a player chooses on a cannon centre (request 21006).
enum CANNON_FUNCTION_TYPE { ECFT_CANCEL = 0, ECFT_WATER_CANNON = 1, ECFT_REMOTE_BUILD = 2 };
// Game notice of this map (message 4710): no cannon could be made active.
constexpr int GAME_NOTIFY_KIND_EMPTY_ACTIVE_WATERCANNON = 30;

// Square states of the choices.
constexpr int kStateNormal = 1;
constexpr int kStateDimmed = 20;
constexpr int kStateRemoteBuild = 38;
constexpr int kStateJetTarget = 39;
constexpr int kStateRemoteCannon = 40;

// Scene and board children (z-order / tag) of the map's popups.
constexpr int kPopupZ = 0x4000;
constexpr int kTagSceneCover = 34;
constexpr int kTagAlarmFunction = 63;
constexpr int kTagFunctionChoice = 72;
constexpr int kTagRemoteBuild = 73;
constexpr int kTagInstall = 74;
constexpr int kTagRemoteCannon = 75;
constexpr int kMiniGameZ = 0x100000;

// Alarm bubbles over the acting player's piece on the other clients.
constexpr int kAlarmFunctionChoice = 63;
constexpr int kAlarmRemoteBuild = 65;
constexpr int kAlarmCannon = 74;

// Board children of the cannons.
constexpr int kTagGearStop = 5974, kTagGearIdle = 5975, kTagGearStart = 5976, kTagGearWork = 5977;
constexpr int kTagFrameLeft = 5978;   // idle, start, work, end: 5978-5981
constexpr int kTagFrameRight = 5982;  // idle, start, work, end: 5982-5985
constexpr int kTagJet = 5986;         // + side: the jet's start and idle animation
constexpr int kTagJetEnd = 5991;      // + side: the jet's end animation
constexpr int kTagCentreFirst = 5996; // + side, step 5: the twelve cannon-centre effects
constexpr int kTagReady = 6001;       // + side: the idle middle layer the ready animation sits over
constexpr int kTagArrow = 6056;       // + side: the range arrow
constexpr int kTagIslandBack = 6061, kTagIslandFront = 6062;
constexpr int kTagBonusBoard = 5576;
constexpr int kTagRemoteBuildEffect = 5710;

constexpr const char* kWaterFile = "spr/waterline.zqspr";
constexpr const char* kIconFile = "spr/waterlineIcon.zqspr";
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

#pragma pack(push, 1)
struct stWaterCannonInfo {
    int32_t iRgnNum;
    int32_t iStartPos;
    int32_t iEndPos;
    int32_t iCannonType;
};
struct SScCannonFunctionChoice {
    int32_t iSvrPNum;
    int32_t iBuildUpRange;
    int32_t iCannonRange;
    int32_t iDiceDoubleFlag;
    int32_t bWaterCannonActive;
};
struct SScCannonAttackRange {
    int32_t iSvrPNum;
    int32_t bRemote;
    int32_t iRgnNum;
};
struct SScCannonAttackRangeDone {
    int32_t iSvrPNum;
    stWaterCannonInfo CannonInfo[MAX_WATER_CANNON_COUNT];
};
struct SScSendGameInfoWaterCannonMap {
    int32_t bWaterCannonActive;
    stWaterCannonInfo CannonInfo[MAX_WATER_CANNON_COUNT];
};
struct SScRemoteCannonChoice {
    int32_t iSvrPNum;
};
struct SScWaterCannonActivePossible {
    int32_t iUnused;
    int32_t iValue;
};
#pragma pack(pop)
static_assert(sizeof(stWaterCannonInfo) == 16, "stWaterCannonInfo is 16 bytes");
static_assert(sizeof(SScCannonFunctionChoice) == 20, "SScCannonFunctionChoice is 20 bytes");
static_assert(sizeof(SScCannonAttackRange) == 12, "SScCannonAttackRange is 12 bytes");
static_assert(sizeof(SScCannonAttackRangeDone) == 68, "SScCannonAttackRangeDone is 68 bytes");
static_assert(sizeof(SScSendGameInfoWaterCannonMap) == 68, "SScSendGameInfoWaterCannonMap is 68 bytes");
static_assert(sizeof(SScRemoteCannonChoice) == 4, "SScRemoteCannonChoice is 4 bytes");
static_assert(sizeof(SScWaterCannonActivePossible) == 8, "SScWaterCannonActivePossible is 8 bytes");

// A record with every field -1 except the cannon type 0: the side has no cannon and no jet.
inline stWaterCannonInfo emptyCannon() { return stWaterCannonInfo{-1, -1, -1, 0}; }

struct NoArgs {
    int32_t unused = 0;
};

}  // namespace watercannon
