/*
 * Holds the numbers and byte layouts that the temple's board, squares, pieces and HUD must agree
 * on. Telegram ids select the handler in a receiver's OnMessage, square states select what a
 * square does on entry or on a tap, and the packed records give the messages their exact size.
 */
#pragma once
// The temple map's rule constants, the records of its own messages and requests, and the
// telegram ids of its map process, board, squares and pieces.
#include <cstdint>

#include "model/Data/PosType.h"

namespace temple {

constexpr int kMapKind = 8;
constexpr int NONE_LAND_UP = -1;
constexpr int MAX_LAND_UP_OR_BUILD_UP_RANGE = 16;
constexpr int TURN_STATE_LAND_UP_OR_BUILD_CHOICE = 54;
constexpr int TURN_STATE_LAND_UP_DOWN_EFFECT = 56;
constexpr int GKType_Hermes = 32;
constexpr int GKUSE_STATE_LANDUP = 2;
constexpr int MoveType_Hermes = 5;
constexpr int Type_Temple_Choice_Land_Up_Range = 184;
constexpr int Type_Temple_Choice_Build_Up_Range = 185;
constexpr int Type_Temple_Land_Up_Ok_Turn = 186;
constexpr int Type_Temple_Start_Change_Turn = 187;
constexpr int Type_Temple_Land_Up_Hermas_Plus_Percent = 188;

// The land-up-or-build-up answers.
enum ChoiceType { ETCT_CANCLE = 0, ETCT_LAND_UP = 1, ETCT_BUILD_UP = 2 };
// The rule-change kinds of 8140.
enum ChangeRuleType { ETCRT_LAND_UP_POSSIBLE = 0, ETCRT_START_CHANGE = 1 };

// Square states of the temple on top of the base's 1 (normal) and 20 (dimmed).
constexpr int kStateNormal = 1;
constexpr int kStateDimmed = 20;
// In this state a tap sends the square's index with ETCT_LAND_UP; in state 39 it sends
// ETCT_BUILD_UP.
constexpr int kStateLandUpChoice = 38;
constexpr int kStateBuildUpChoice = 39;
// Entering 41 or 42 starts the movement, so cTempleBlock sets them through applyRise and
// applyFall, which also keep the z-orders and the drawn flag in step.
constexpr int kStateRising = 41;
constexpr int kStateFalling = 42;

// Alarm kinds over the pieces.
constexpr int kAlarmChoice = 52;
constexpr int kAlarmHermes = 53;
constexpr int kAlarmBonus = 81;

// Popup kinds (tags) and layers.
constexpr int kLayerTurnPopup = 0x4000;
constexpr int kLayerInfo = 0x40000;
constexpr int kLayerEmoticon = 0x80000;
constexpr int kLayerBonus = 0x100000;
constexpr int kTagChoicePopup = 72;
constexpr int kNoticeLandUp = 73;
// The tap on a square removes this notice by the pair kLayerTurnPopup and 74, so it has to be
// added under the same pair.
constexpr int kNoticeBuildUp = 74;
constexpr int kTagHermesPopup = 40;
constexpr int kTagCityInfo = 45;
constexpr int kTagCenterBack = -99;

// Map process telegrams.
constexpr int TEL_SEND_CHOICE = 364;
constexpr int TEL_SEND_SELECT_RGN = 365;
constexpr int TEL_SEND_LAND_UP_DOWN_EFFECT = 366;
constexpr int TEL_RECV_CHOICE = 367;
constexpr int TEL_RECV_LAND_UP_POSSIBLE = 372;
// Square telegrams.
constexpr int TEL_BLOCK_LAND_UP = 350;
// cTempleBlock::OnMessage tests its own ids before it hands a telegram to the base. A new square
// id must therefore differ from the ids the base handles, or it would hide one of them.
constexpr int TEL_BLOCK_LAND_DOWN = 351;
constexpr int TEL_BLOCK_LAND_UP_EFFECT = 352;
constexpr int TEL_BLOCK_LAND_DOWN_EFFECT = 353;
constexpr int TEL_BLOCK_CREATE_GARGOYLE = 354;
constexpr int TEL_BLOCK_START_RULE_EFFECT = 355;
constexpr int TEL_BLOCK_REMOTE_BUILD_EFFECT = 357;
// Board telegrams.
constexpr int TEL_BOARD_SELECT_LAND_UP_EFFECT = 358;
constexpr int TEL_BOARD_GARGOYLE_EFFECT = 359;
constexpr int TEL_BOARD_POSSIBLE_UI_EFFECT = 360;
constexpr int TEL_BOARD_NOTICE_POPUP = 361;
constexpr int TEL_BOARD_LAND_PASS_USE_CARD = 362;
constexpr int TEL_BOARD_SHAKE = 363;
constexpr int TEL_BOARD_POSSIBLE_EFFECT = 373;
// Piece telegrams.
constexpr int TEL_PLAYER_CRASH_EFFECT = 368;
constexpr int TEL_PLAYER_HERMES_ICON = 369;
constexpr int TEL_PLAYER_HERMES_EFFECT = 370;

// Offsets into the full game state (4308) and the square state change (4605).
constexpr int kGameInfoBytes = 4356;
// With 40 squares of 108 bytes from byte 28 on, the squares end at 28 + 40 * 108 = 4348. That
// leaves 8 of the 4356 bytes, the size of SScSendGameInfoTempleMap.
constexpr int kGameInfoSquares = 40;
constexpr int kGameInfoFirstSquare = 28;
constexpr int kStructBytes = 108;
constexpr int kLandUpOffset = 74;

#pragma pack(push, 1)
// The records are packed to one byte, so field order and width are the message layout. Reordering,
// widening or inserting a field moves what follows it, and the asserts catch a changed size but
// not a swap of two equal fields.
struct SScLandUpOrBuildUpChoice {
    int32_t iSvrPNum;
    int32_t iDiceDoubleFlag;
    int32_t iLandUpRange;
    int32_t iBuildUpRange;
    int32_t iRemoteBuildWay;
    int32_t iLandUpPossible;
};
static_assert(sizeof(SScLandUpOrBuildUpChoice) == 24, "the land-up-or-build-up offer is 24 bytes");

struct SScChangeRule {
    int32_t iSvrPNum;
    int32_t iChangeRuleType;
};
static_assert(sizeof(SScChangeRule) == 8, "the rule change is 8 bytes");

struct SScOriginalMovePos {
    int32_t iSvrPNum;
    int32_t iMovePos;
};
static_assert(sizeof(SScOriginalMovePos) == 8, "the aimed move position is 8 bytes");

struct SScSendGameInfoTempleMap {
    int32_t iLandUpPossible;
    int32_t iStartChangeOpen;
};
static_assert(sizeof(SScSendGameInfoTempleMap) == 8, "the temple game state is 8 bytes");

struct SScRgnPosChoice {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScRgnPosChoice) == 4, "the square question is 4 bytes");

// Five 4-byte fields, one byte and one 8-byte field give 20 + 1 + 8 = 29. tPassMoney therefore
// starts at the unaligned offset 21; with usual 8-byte alignment it would move to 24 and the size
// would grow to 32.
struct SScKeepChanceCardUseChoose {
    int32_t iAttackPNum;
    int32_t iSvrPNum;
    int32_t iChanceCardNo;
    int32_t attackerChanceCardNo;
    int32_t iRgnNum;
    uint8_t cState;
    int64_t tPassMoney;
};
static_assert(sizeof(SScKeepChanceCardUseChoose) == 29, "the kept-card question is 29 bytes");

struct SCsLandUpOrBuildUpChoice {
    int32_t iSvrPNum;
    int32_t iChoiceType;
};
static_assert(sizeof(SCsLandUpOrBuildUpChoice) == 8, "the land-up-or-build-up answer is 8 bytes");

struct SCsRgnPosChoice {
    int32_t iSvrPNum;
    int32_t iRgnPos;
    int32_t iChoiceType;
};
static_assert(sizeof(SCsRgnPosChoice) == 12, "the square answer is 12 bytes");

struct SCsLandUpDownEffect {
    int32_t iSvrPNum;
};
static_assert(sizeof(SCsLandUpDownEffect) == 4, "the land-up-down acknowledgement is 4 bytes");
#pragma pack(pop)

}  // namespace temple
