#pragma once
// The planet map's message records (packed, little-endian), the readers of its two square
// lists, its scene and board tags, square states and sprite files. 20032 and 8169 are read with
// the shared records of WinterFestivalRecords.h.
#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace planet {

constexpr int kMapKind = 15;

// Square states of the planet's choices.
constexpr int kStateNormal = 1;
constexpr int kStateKeepTint = 19;
constexpr int kStateDimmed = 20;
constexpr int kStateRemoteBuild = 38;
constexpr int kStateOrbitChoice = 39;

// Scene and board children (z-order bit / tag).
constexpr int kPopupZ = 0x4000;
constexpr int kTagAlarmFunction = 63;
constexpr int kTagNoticeOpen = 64;
constexpr int kTagFunctionChoice = 72;
constexpr int kTagRemoteBuild = 73;
constexpr int kTagOrbitChoice = 74;
constexpr int kTagDisableNotice = 75;
constexpr int kInfoZ = 0x40000;
constexpr int kTagCityInfo = 45;
constexpr int kTransientZ = 0x80000;
constexpr int kMiniGameZ = 0x100000;

// Alarm bubbles over a piece on the other clients.
constexpr int kAlarmRemoteBuild = 65;
constexpr int kAlarmBonusWait = 81;
constexpr int kAlarmFunctionChoice = 87;
constexpr int kAlarmOrbitChoice = 88;

// The game notice of a square disabled for the move (4710).
constexpr int GAME_NOTIFY_KIND_TARGET_RGN_DISABLE = 35;
// The turn states the planet reads (4508).
constexpr int TURN_STATE_CHARACTER_SELECT = 2;
constexpr int TURN_STATE_DECISION_PLAY_TURN = 3;
constexpr int TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT = 4;
constexpr int kOpeningDelayMs = 3000;

// The bonus-game square.
constexpr int kBonusSquare = 2;

// Board children of the planet.
constexpr int kTagGearFront = 5986, kZGearFront = 2052;
constexpr int kTagGearBack = 5987, kZGearBack = -99;
constexpr int kTagSpecialEffect = 5988;  // + side
constexpr int kTagRemoteBuildMark = 5976;  // + side
constexpr int kTagIslandBack = 5974, kTagIslandFront = 5975;
constexpr int kTagBonusTop = 5576, kTagBonusBottom = 5577;
constexpr int kTagDisableMark = 5993;  // + square
constexpr int kTagSelectFrame = 5060;  // + square
constexpr int kTagSelectKeep = 5057;
constexpr int kTagLock = 5535;  // + square
constexpr int kTagFestival = 5449;  // + square
constexpr int kTagHoleBlack = 5443, kTagHoleWhiteA = 5445, kTagHoleWhiteB = 5447;
constexpr int kTagMagnet = 5277, kTagMagnetBubble = 5318, kTagMagnetFloor = 5359;  // + square

// Board effect states (the front gear's user data).
constexpr int kGearOpening = 1, kGearIdle = 2, kGearLaunch = 3;
// Special-square effect states (the side node's user data).
constexpr int kSpecialActivated = 1, kSpecialIdle = 2, kSpecialWorking = 3;

// How a square moves to its orbit.
enum PLANET_BLOCK_MOVE_ORBIT_TYPE { kMoveOrbitEase = 0, kMoveOrbitLaunch = 1, kMoveOrbitJump = 2 };

constexpr const char* kPlanetFile = "spr/planet.zqspr";
constexpr const char* kLucky2File = "spr/GameEffectBoardLuckyitem2.zqspr";
constexpr const char* kLuckyFile = "spr/GameEffectBoardLuckyitem.zqspr";
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr const char* kBonusFile = "spr/GameWinBonusgame.zqspr";
constexpr const char* kIslandFile = "spr/GameEffectIsland.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectBlockWarning.zqspr";

#pragma pack(push, 1)
// 20033: the orbit change offer; bytes 4-11 are not read.
struct SScChangeOrbitChoice {
    int32_t iSvrPNum;
    int32_t iUnused[2];
};
static_assert(sizeof(SScChangeOrbitChoice) == 12, "the orbit choice record is 12 bytes");

// One entry of 20035.
struct stRGN_DISABLE_INFO {
    int32_t pos;        // the square
    int32_t iDisabled;  // nonzero: to the sub orbit; 0: back to the main orbit
};
static_assert(sizeof(stRGN_DISABLE_INFO) == 8, "an orbit entry is 8 bytes");

// 21018: the orbit answer.
struct stCS_CHANGE_ORBIT_CHOICE {
    int32_t iSvrPNum;
    int32_t bCancel;
    int32_t iRgnNum;
};
static_assert(sizeof(stCS_CHANGE_ORBIT_CHOICE) == 12, "the orbit answer is 12 bytes");

// 6111: the remote-build answer.
struct SCsRemoteBuildChoice {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t bCancel;
};
static_assert(sizeof(SCsRemoteBuildChoice) == 12, "the remote-build answer is 12 bytes");
#pragma pack(pop)

// 20035: a server number, a u16 count and that many entries. Get fails at the first read that
// does not fit; the entries are copied out of the body.
struct CSC_CHANGE_RGN_DISABLE_LIST {
    int32_t iSvrPNum = 0;
    std::vector<stRGN_DISABLE_INFO> entries;
    bool Get(char* data, int length);
};

// 20036: a 12-byte game notice, a u16 count and that many int32 squares.
struct CSC_GAME_NOTI_DISABLE_LIST {
    int32_t iSvrPNum = 0;
    int32_t iGameNotifyKind = 0;
    int32_t iGameNotifyExtra = 0;
    std::vector<int32_t> squares;
    bool Get(char* data, int length);
};

// The small state value a planet board node carries (the gear's and a special square's effect
// state, a magnet's count) in its user data; 0 for a missing node.
inline void setNodeValue(engine::Node* node, int value) {
    if (node) node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}
inline int nodeValue(const engine::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

// Half index of a square (the art covers squares 0-16, mirrored) and its horizontal sign.
inline int halfIndex(int i) { return i < 17 ? i : 32 - i; }
inline float halfSign(int side) { return side == 2 || side == 3 ? -1.0f : 1.0f; }
// Quarter index and the two quarter signs.
int quarterIndex(int i);
float quarterSignX(int i);
float quarterSignY(int i);
// The magnet circle's index.
int circleIndex(int i);

}  // namespace planet
