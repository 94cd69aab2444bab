#pragma once
// The slime map's rule constants, wire records (packed, little-endian), square states, scene and
// board tags and sprite files.
#include <cstdint>
#include <string>

#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "model/Data/RgnRecords.h"

namespace slime {

constexpr int kMapKind = 13;

// The item a slime carries.
enum FLYING_TYPE {
    FLYING_TYPE_NONE = 0,
    FLYING_TYPE_BUILD_LANDMARK = 1,  // value: the property kind (0-3 land to hotel, 4 landmark)
    FLYING_TYPE_KINGSLIME = 2,
    FLYING_TYPE_PWERFULMAGNET = 3,
    FLYING_TYPE_BLACKHOLE = 4,
    FLYING_TYPE_PAINT_BOLL = 5,
    FLYING_TYPE_TRAVLE_MOVE = 6,
    FLYING_TYPE_DESERTEDISLAND_MOVE = 7,
    FLYING_TYPE_MAX = 8,
};
// What the function choice offers.
enum FLYING_POPUP_TYPE { FLYING_POPUP_TYPE_NORMAL = 0, FLYING_POPUP_TYPE_BUILD_ONLY = 1, FLYING_POPUP_TYPE_ITEM_ONLY = 2 };
// The answer to the function choice.
enum FLYING_FUNC { FLYING_FUNC_BUILD = 0, FLYING_FUNC_ATTACK = 1 };
enum FLYINT_ATC_TYPE { FLYINT_ATC_TYPE_NONE = 0, FLYINT_ATC_TYPE_INSTANTLY = 1, FLYINT_ATC_TYPE_TRAP = 2 };
constexpr int MAX_FLYING_SLIME_COUNT = 4;
constexpr int TURN_STATE_FLYING_FUNCTION_CHOICE = 92;
constexpr int TURN_STATE_FLYING_ATTACK = 93;
constexpr int TURN_STATE_FLYING_EFFECT = 94;
constexpr int kBonusSquare = 2;
constexpr int kMarkKingSlime = 2;

// Square states.
constexpr int kStateNormal = 1;
constexpr int kStateNotTarget = 20;
constexpr int kStateRemoteBuild = 30;
constexpr int kStatePreviewGrey = 31;
constexpr int kStateBeyondKing = 32;
constexpr int kStateTarget = 38;

// Scene and board children (z-order / tag).
constexpr int kPopupZ = 0x4000;
constexpr int kMiniGameZ = 0x100000;
constexpr int kTagRuleNotice = 30;
constexpr int kTagTurnCover = 34;
constexpr int kTagAlarm = 63;
constexpr int kTagBoardPanel = 72;  // with z-order 0x800 on the board at a turn start
constexpr int kTagFunctionChoice = 73;
constexpr int kTagBuildChoice = 74;
constexpr int kTagAttackChoice = 75;
constexpr int kTagWarning = 76;
constexpr int kBoardPanelZ = 0x800;
constexpr int kBalloonZ = 4096;

// Alarm bubbles over the acting player's piece on the other clients.
constexpr int kAlarmFunctionChoice = 63;
constexpr int kAlarmAiming = 65;
constexpr int kAlarmNoChoice = 84;

// Board children of a launcher: tag base + side.
constexpr int kTagCatapult = 5974, kTagLoading = 5979, kTagIdle = 5984, kTagBalloon = 5989, kTagEquip = 5994,
              kTagCancel = 5999, kTagUse = 6004, kTagOpening = 6009, kTagBuildEffect = 6014,
              kTagTourPass = 6072, kTagTourStart = 6077;
// Fixed board children.
constexpr int kTagThrow = 6019, kTagFlyingSlime = 6020, kTagHit = 6021, kTagPaintSplash = 6026;
constexpr int kTagIslandBack = 6028, kTagIslandFront = 6029;
constexpr int kTagItemMarker = 6030;  // + item type
constexpr int kTagSlimePaintAlarm = 6039;  // + square
constexpr int kTagBonusTop = 5576, kTagBonusBottom = 5577;
constexpr int kTagMomentStop = 5483;  // + square
constexpr int kFlyingSlimeZ = 3109;

constexpr const char* kSlimeFile = "spr/flyslime.zqspr";
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr const char* kMapNoticeFile = "spr/m13/pop_notice.zqspr";
constexpr const char* kBoardFile = "spr/GameBoardBlock.zqspr";
constexpr const char* kDebuffFile = "spr/GameEffectDebuff.zqspr";
constexpr const char* kBonusFile = "spr/GameWinBonusgame.zqspr";
constexpr const char* kSelectFile = "spr/Block_Select.zqspr";
constexpr const char* kSettingKey = "SlimeItemInfoPopup";

// The "SlimeItemInfoPopup" setting of the engine's settings store (true: no item balloons).
bool itemInfoHidden();
void setItemInfoHidden(bool hidden);
// The text of a flying item record's NUL-terminated text key at offset 20 (the name) or 36
// (the description), each at most 16 bytes; the key itself when the table lacks it.
std::string flyingItemText(const stFlyingItemInfo& record, int offset);

#pragma pack(push, 1)
struct SScFlyingFunctionChoice {
    int32_t iSvrPNum;
    int32_t iItemType;
    int32_t iValue;
    int32_t iDiceDoubleFlag;
    int32_t iPopupType;
};
static_assert(sizeof(SScFlyingFunctionChoice) == 20, "SScFlyingFunctionChoice is 20 bytes");

struct SScFlyingChoice {
    int32_t iSvrPNum;
    int32_t iChoiceStartPos;
    int32_t iChoiceEndPos;
    int32_t iDiceDoubleFlag;
    int32_t iItemType;
    int32_t iValue;
};
static_assert(sizeof(SScFlyingChoice) == 24, "SScFlyingChoice is 24 bytes");

struct SScFlyingEffect {
    int32_t iSvrPNum;
    int32_t iRgnNum;
};
static_assert(sizeof(SScFlyingEffect) == 8, "SScFlyingEffect is 8 bytes");

struct SScFlyingItemInstall {
    int32_t iSvrPNum;
    int32_t iItemType;
    int32_t iRgnNum;
    int32_t iActRange;
};
static_assert(sizeof(SScFlyingItemInstall) == 16, "SScFlyingItemInstall is 16 bytes");

struct SScFlyingItemDelete {
    int32_t iSvrPNum;
    int32_t iItemType;
    int32_t iRgnNum;
    int32_t iActRange;
    int32_t bTarpActive;  // nonzero: the trap went off
};
static_assert(sizeof(SScFlyingItemDelete) == 20, "SScFlyingItemDelete is 20 bytes");

struct stFlyingRgnInfo {
    int32_t iRgnNum;
    int32_t iItemType;
    int32_t iAttackType;
    int32_t iRangeValue;
};
static_assert(sizeof(stFlyingRgnInfo) == 16, "stFlyingRgnInfo is 16 bytes");

// 20009: only the integer at offset 4 is read.
struct SScFlyingRuleNotice {
    int32_t iValue[6];
};
static_assert(sizeof(SScFlyingRuleNotice) == 24, "SScFlyingRuleNotice is 24 bytes");

// 4704: the square at 8, the new structure (owner at 13, cells at 17) and the flag at 120.
constexpr int kMomentStopBody = 124;
constexpr int kMomentStopSquareAt = 8, kMomentStopStructAt = 12, kMomentStopFlagAt = 120;
#pragma pack(pop)

}  // namespace slime
