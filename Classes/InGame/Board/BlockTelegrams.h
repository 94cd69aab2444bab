#pragma once
// The telegram ids a square answers to and the argument record each one carries. A delayed
// telegram keeps its arguments by value in its own record (never a pointer into the poster's
// memory), so the poster may reuse or drop its buffers at once.
#include <cstdint>

#include "InGame/Board/StructInfo.h"

enum BlockTelegram {
    BLOCK_TEL_INIT = 0,
    BLOCK_TEL_IDLE = 176,
    BLOCK_TEL_BUILD_LAND = 177,
    BLOCK_TEL_BUILD_VILLA = 178,
    BLOCK_TEL_BUILD_BUILDING = 179,
    BLOCK_TEL_BUILD_HOTEL = 180,
    BLOCK_TEL_BUILD_LANDMARK = 181,
    BLOCK_TEL_DESTROY_LAND = 182,
    BLOCK_TEL_DESTROY_VILLA = 183,
    BLOCK_TEL_DESTROY_BUILDING = 184,
    BLOCK_TEL_DESTROY_HOTEL = 185,
    BLOCK_TEL_DESTROY_LANDMARK = 186,
    BLOCK_TEL_BUILD_TOWER = 189,
    BLOCK_TEL_DESTROY_TOWER = 190,
    BLOCK_TEL_OPEN_FESTIVAL = 192,
    BLOCK_TEL_OPEN_OLYMPIC = 193,
    BLOCK_TEL_OPEN_BIGFESTIVAL = 194,
    BLOCK_TEL_DELETE_OLYMPIC = 195,
    BLOCK_TEL_DELETE_FESTIVAL_OLYMPIC = 196,
    BLOCK_TEL_SELECT_OLYMPIC = 197,
    BLOCK_TEL_OPEN_ATTACK_INCREASE = 198,
    BLOCK_TEL_OPEN_ATTACK_AND_FESTIVAL = 199,
    BLOCK_TEL_SELECT_FREE_BUILD = 205,
    BLOCK_TEL_DONT_TOUCH_ME = 206,
    BLOCK_TEL_DELETE_EFFECT_ISLAND = 213,
    BLOCK_TEL_EFFECT_TOLLS = 216,
    BLOCK_TEL_SELECT_CHANCECARD_ATTACK = 220,
    BLOCK_TEL_SELECT_CHANCECARD_TRANSFERCITY = 221,
    BLOCK_TEL_SELECT_CHANCECARD_CHANGECITY = 222,
    BLOCK_TEL_SELECT_RGN_CHANGE_SKILL = 223,
    BLOCK_TEL_UPDATE_STRUCT_COLOR = 224,
    BLOCK_TEL_TINT_TO = 228,
    BLOCK_TEL_OPCITY_TO = 229,
    BLOCK_TEL_GAMEOVER_WARNING = 231,
    BLOCK_TEL_ALARM = 233,
    BLOCK_TEL_REFRESH = 235,
    BLOCK_TEL_LANDMARK_NIGHTOPEN = 239,
    BLOCK_TEL_CHANGE_STRUCT_MSG = 243,
    BLOCK_TEL_SPACE_TRAVEL_SELECT = 315,
    BLOCK_TEL_EFFECT_TOUR = 201,
    BLOCK_TEL_BUILD_BASECAMP_BASE = 266,
    BLOCK_TEL_EFFECT_STUNBUBBLE_TRAP = 283,
    BLOCK_TEL_BUILD_NEUTRALITY = 187,
    BLOCK_TEL_DESTROY_NEUTRALITY = 188,
    BLOCK_TEL_EFFECT_TOLLS_UP = 217,
    BLOCK_TEL_MONOPOLY = 225,
    BLOCK_TEL_BASECAMP_HP_CHANGE = 267,
    // ---- marks, decorations and motion ----
    BLOCK_TEL_EASY_RECOM = 238,
    BLOCK_TEL_EFFECT_REPAIR_RECOM = 270,
    BLOCK_TEL_ATTACK_RECOM = 271,
    BLOCK_TEL_EFFECT_STRUCTURE_DECO_CREATE = 286,
    BLOCK_TEL_EFFECT_STRUCTURE_DECO_DESTORY = 287,
    BLOCK_TEL_EFFECT_STRUCTURE_DECO = 288,
};

// Argument records, one per kind of argument list. Their byte layout is this client's own.
struct BlockArgsNone {};
struct BlockArgsColourMode {
    int32_t colour;
    int32_t mode;
};
struct BlockArgsTwoWords {
    int32_t word0;
    int32_t word1;
};
struct BlockArgsOne {
    int32_t value;
};
struct BlockArgsAlarm {
    int32_t alarm;
    int32_t timeMs;
};
struct BlockArgsTolls {
    int32_t payerSlot;
    int32_t unused;
    int64_t paidToll;
    int64_t defaultToll;
};
struct BlockArgsHpChange {
    int32_t hp;
    uint8_t damaged;
    uint8_t healed;
};
struct BlockArgsTint {
    int32_t durationMs;
    uint8_t rgb[4];
};
struct BlockArgsStruct {
    stSTRUCT_INFO info;
};
// A decoration change (telegram 288); the structure name travels in the record.
struct BlockArgsDeco {
    int32_t tag;
    char name[32];
    int32_t scene;
    int32_t colour;
    int32_t mode;
    uint8_t add;
};
