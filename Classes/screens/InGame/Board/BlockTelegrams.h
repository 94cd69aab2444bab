/*
 * Numbers the messages a board square handles and defines the plain structs their arguments travel
 * in. The ids are spread over three enums by kind of effect but form one number range, with no
 * value used twice among them. The argument structs are named for their shape, so several ids can
 * share one, such as BlockArgsOne or BlockArgsTwoWords. The exception is SScSetBomberUpdate, a
 * packed record whose bytes have to match what the server sends.
 */
#pragma once
// The telegram ids a square answers to and the argument record each one carries. A delayed
// telegram keeps its arguments by value in its own record (never a pointer into the poster's
// memory), so the poster may reuse or drop its buffers at once.
#include <cstdint>

#include "wire/StructInfo.h"

// Each value is written out and the list is not in numeric order. An enumerator added without a
// value takes the previous one plus one: after BLOCK_TEL_BUILD_LANDMARK (181) that gives 182,
// which BLOCK_TEL_DESTROY_LAND already has.
enum BlockTelegram {
    BLOCK_TEL_INIT = 0,
    BLOCK_TEL_IDLE = 176,
    // The five build ids and the five destroy ids run in the same order, so a destroy id is its
    // build id plus 5: building 179, destroyed by 184. Tower and neutrality do not follow this;
    // their destroy id is the build id plus 1.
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
    // From here the numbers go back into gaps left above, so look for a free id by value and not
    // by position.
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
// The words have no fixed meaning; the telegram id decides how they are read, so poster and
// handler must agree on their order.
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
    // Fills the first eight bytes together with payerSlot, so paidToll starts at offset 8 with no
    // hidden padding.
    int32_t unused;
    int64_t paidToll;
    int64_t defaultToll;
};
// Damage and healing have a flag each, apart from the hp value, so a change can be sent with
// neither set.
struct BlockArgsHpChange {
    int32_t hp;
    uint8_t damaged;
    uint8_t healed;
};
struct BlockArgsTint {
    int32_t durationMs;
    // Four bytes, although the name lists three channels; with the duration they make an 8-byte
    // record.
    uint8_t rgb[4];
};
struct BlockArgsStruct {
    stSTRUCT_INFO info;
};
// A decoration change (telegram 288); the structure name travels in the record.
struct BlockArgsDeco {
    int32_t tag;
    // Space for 31 bytes of text and the terminating NUL. The array is part of the record, so the
    // name needs no separate lifetime.
    char name[32];
    int32_t scene;
    int32_t colour;
    int32_t mode;
    uint8_t add;
};

// ==== square effects: word pops, panels, one-shot marks, overlays, bombs and warnings ====
enum BlockEffectTelegram {
    // The compiler accepts equal values in different enums, so a new id has to be checked against
    // all three telegram enums. 214, for instance, looks free here but belongs to
    // BLOCK_TEL_EFFECT_SALARY.
    BLOCK_TEL_EFFECT_REWARD_TOLL_DOUBLE = 191,
    BLOCK_TEL_EFFECT_ATTACK_INCREASE = 200,
    BLOCK_TEL_EFFECT_WAITING_TOUR = 202,
    BLOCK_TEL_EFFECT_START_TOUR = 203,
    BLOCK_TEL_DELETE_EFFECT_START_TOUR = 204,
    BLOCK_TEL_EFFECT_BLOCK_FIREWORKS = 207,
    BLOCK_TEL_EFFECT_OLYMPIC_BLOCK = 208,
    BLOCK_TEL_EFFECT_END_OLYMPIC = 209,
    BLOCK_TEL_DELETE_EFFECT_OLYMPIC = 210,
    BLOCK_TEL_EFFECT_OLYMPIC = 211,
    BLOCK_TEL_EFFECT_ISLAND = 212,
    BLOCK_TEL_EFFECT_CHANCECARD_ICON = 215,
    BLOCK_TEL_EFFECT_TOLLS_FIREWORK = 218,
    BLOCK_TEL_EFFECT_FESTIVAL = 219,
    BLOCK_TEL_MONOPOLY_TEXT = 226,
    BLOCK_TEL_DELETE_MONOPOLY = 227,
    BLOCK_TEL_EFFECT_ODD_EVEN = 230,
    BLOCK_TEL_EARTHQUAKE_BOUNCE = 232,
    BLOCK_TEL_DELETE_ALARM = 234,
    BLOCK_TEL_RECOM = 236,
    BLOCK_TEL_INCOMING_BOSS_METEO = 240,
    BLOCK_TEL_INCOMING_BOSS_SANDSTORM = 241,
    BLOCK_TEL_EFFECT_BOSS_ATTACK = 242,
    BLOCK_TEL_EFFECT_DEFENCE_BUFF = 262,
    BLOCK_TEL_EFFECT_BOMB = 263,
    BLOCK_TEL_EFFECT_BASECAMP_DEFENCE_BUFF = 264,
    BLOCK_TEL_EFFECT_BOMB_FIRE_EFFECT = 265,
    BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_START = 306,
    BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_END = 307,
    BLOCK_TEL_EFFECT_START_RANDOM_TAKE_OVER = 308,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP = 310,
    BLOCK_TEL_EFFECT_TOLL_MULTI_STEAL_LOCK = 311,
    BLOCK_TEL_EFFECT_START_GAMBLERS_HIDDEN_TICKET = 319,
    BLOCK_TEL_EFFECT_END_GAMBLERS_HIDDEN_TICKET = 320,
};
// The bomb update the server sends for a square (SScSetBomberUpdate).
#pragma pack(push, 1)
struct SScSetBomberUpdate {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iBombCnt;
    uint8_t bClear;
};
#pragma pack(pop)
// Three 4-byte integers and one byte. Without the packing the compiler would pad the struct to 16
// bytes and it would no longer match the message size.
static_assert(sizeof(SScSetBomberUpdate) == 13, "the bomb update is 13 bytes");
struct BlockArgsThreeWords {
    int32_t word0;
    int32_t word1;
    int32_t word2;
};
// Two 4-byte integers precede the double, so damage starts at offset 8. It is the only
// floating-point value among these argument records.
struct BlockArgsBombFire {
    int32_t defence;
    int32_t attack;
    double damage;
    int32_t kind;
};

// ==== lucky-item, event and attack marks on the square ====
#include "wire/MatchRecords.h"
enum BlockLuckyTelegram {
    // These ids fill gaps in the same range as the two enums above, so the uniqueness rule covers
    // them too.
    BLOCK_TEL_EFFECT_SALARY = 214,
    BLOCK_TEL_LUCKY_EFFECT = 237,
    BLOCK_TEL_BASECAMP_DAMAGE_HP_CHANGE = 268,
    BLOCK_TEL_BASECAMP_DESTROY_GUIDE = 269,
    BLOCK_TEL_MAGNET_SHOW_EFFECT = 272,
    BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT = 273,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START = 274,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END = 275,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW = 276,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE = 277,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START = 280,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END = 281,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET = 282,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_EMERGENCY_CALL = 285,
    BLOCK_TEL_EFFECT_VICTORY_RUSH_UP = 297,
    BLOCK_TEL_EFFECT_VICTORY_RUSH_DOWN = 298,
    BLOCK_TEL_EFFECT_LUCKY_ITEM_NOT_FOR_SALE = 309,
};
// The magnet kinds of a map function (install, active, remove).
enum MapFunctionMagnetType {
    // These are argument values and not telegram ids, so their 0 does not clash with
    // BLOCK_TEL_INIT.
    MapFunctionMagnet_Install = 0,
    MapFunctionMagnet_Active = 1,
    MapFunctionMagnet_Remove = 2,
};
// The 8-byte amount comes first and the two 4-byte fields fill the next eight bytes, 16 in all.
// The amount is as wide as the money fields of SScUserMoneyState, so a salary is not cut on the
// way.
struct BlockArgsSalary {
    int64_t amount;
    int32_t payerSlot;
    int32_t spare;
};
// Carries the whole skill record beside the slot and a 64-bit amount, so a delayed effect does not
// depend on the message that brought the skill.
struct BlockArgsLuckyEffect {
    int32_t slot;
    ACTIVE_SKILL_INFO skill;
    int64_t amount;
};
