/*
 * Gives each telegram to a board piece a number and, for those that carry data, a plain record of
 * arguments. A record goes with the id of the same name: PlayerArgs_MOVE belongs to
 * PLAYER_TEL_MOVE. Ids without a record of their own, such as PLAYER_TEL_REFRESH, carry nothing
 * that is declared here. The records have no constructors or default values, so a sender has to
 * fill in all the fields itself.
 */
#pragma once
// The telegram ids a piece answers to and the argument record each one carries (by value; the
// byte layout is this client's own).
#include <cstdint>

#include "BoardRecords.h"

// The values are written out and have gaps, so a new id must be checked against the whole list.
// The compiler accepts two enumerators with the same number, and a receiver could then not tell
// the two telegrams apart.
enum PlayerTelegram {
    PLAYER_TEL_MOVE = 2,
    PLAYER_TEL_GATE_MOVE = 3,
    PLAYER_TEL_FORCEMOVE = 4,
    PLAYER_TEL_ALARM = 5,
    PLAYER_TEL_DELETE_ALARM = 6,
    PLAYER_TEL_ISLAND_ALARM = 7,
    PLAYER_TEL_ESCAPE_ISLAND_ALARM = 8,
    PLAYER_TEL_DEACTIVE = 10,
    PLAYER_TEL_ACTIVE = 11,
    PLAYER_TEL_ADD_RIPOFF_PRICE_EFFECT = 12,
    PLAYER_TEL_DEL_RIPOFF_PRICE_EFFECT = 13,
    PLAYER_TEL_START_FLAG_BUFF_EFFECT = 14,
    PLAYER_TEL_IDLE_FLAG_BUFF_EFFECT = 15,
    PLAYER_TEL_END_FLAG_BUFF_EFFECT = 16,
    PLAYER_TEL_ADD_MOVE_REVERSE_EFFECT = 17,
    PLAYER_TEL_DEL_MOVE_REVERSE_EFFECT = 18,
    PLAYER_TEL_ADD_MOVEX2_EFFECT = 19,
    PLAYER_TEL_DEL_MOVEX2_EFFECT = 20,
    PLAYER_TEL_ACTIVITY_IDLE = 21,
    PLAYER_TEL_ACTIVITY_SUCCESS = 22,
    PLAYER_TEL_ACTIVITY_FAIL = 23,
    PLAYER_TEL_ACTIVITY_DICE = 24,
    PLAYER_TEL_ACTIVITY_WIN = 25,
    PLAYER_TEL_ACTIVITY_LOSE = 26,
    PLAYER_TEL_REFRESH = 27,
    PLAYER_TEL_EFFECT_SKILL_ITEM = 28,
    PLAYER_TEL_FADE_ACTION = 29,
    PLAYER_TEL_ADD_STUN_BUBBLE_EFFECT = 30,
    PLAYER_TEL_END_STUN_BUBBLE_EFFECT = 31,
    PLAYER_TEL_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION = 32,
    PLAYER_TEL_ADVENTURE_LEVELUP_ALARM = 33,
    PLAYER_TEL_ATTACK_ALARM = 34,
    PLAYER_TEL_ALARM_MOVE_SPECIALRGN_CHOICE = 35,
    PLAYER_TEL_BANKRUPT = 245,
    PLAYER_TEL_BANKRUPT_END = 246,
    PLAYER_TEL_ADD_JACKKNIFE_EX_EX_EFFECT = 278,
    PLAYER_TEL_DEL_JACKKNIFE_EX_EX_EFFECT = 279,
    PLAYER_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET = 284,
    PLAYER_TEL_EFFECT_LUCKY_ITEM_PASS_USER_PUSH = 289,
    PLAYER_TEL_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION = 290,
    PLAYER_TEL_EFFECT_USER_COLLISION = 291,
    PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ADD = 292,
    PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_DEL = 293,
    PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ACTION = 294,
    PLAYER_TEL_EFFECT_MINIGAME_IN = 295,
    PLAYER_TEL_EFFECT_MINIGAME_OUT = 296,
    PLAYER_TEL_EMOTICON_PLAY = 301,
    PLAYER_TEL_MAIONETTE_EFFECT_START = 302,
    PLAYER_TEL_MAIONETTE_EFFECT_MOVING = 303,
    PLAYER_TEL_MAIONETTE_EFFECT_END = 304,
    PLAYER_TEL_EFFECT_TOLL_ADD_MULTI = 305,
    PLAYER_TEL_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET = 318,
    PLAYER_TEL_MOTION_PLAY = 1044,
    PLAYER_TEL_MOTION_STOP = 1045,
    PLAYER_TEL_NOT_BE_DRAGGED = 1050,
    // Stands last but fills the gap between 8 and 10, so 9 is not free.
    PLAYER_TEL_READY_SALARY_MONEY = 9,
};

// An empty struct still has a size of 1 in C++, so code that copies records by sizeof moves one
// byte here, not zero.
struct PlayerArgsNone {};
// The one-byte flag is followed by a four-byte field, so with usual alignment three padding bytes
// follow it: reverse sits at offset 8, extra at 12, and the record takes 16 bytes.
struct PlayerArgs_MOVE {
    int32_t destination;
    int32_t moveType;
    uint8_t reverse;
    int32_t extra;
};
struct PlayerArgs_GATE_MOVE {
    int32_t destination;
    int32_t gate;
};
struct PlayerArgs_FORCEMOVE {
    int32_t destination;
    int32_t forceType;
};
struct PlayerArgs_ALARM {
    int32_t alarm;
    int32_t durationMs;
};
struct PlayerArgs_ISLAND_ALARM {
    int32_t turns;
};
struct PlayerArgs_ESCAPE_ISLAND_ALARM {
    uint8_t cardBuff;
};
struct PlayerArgs_EFFECT_SKILL_ITEM {
    int32_t skillType;
    int32_t value;
};
struct PlayerArgs_ADD_STUN_BUBBLE_EFFECT {
    int32_t square;
};
struct PlayerArgs_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION {
    int32_t square;
};
struct PlayerArgs_ADVENTURE_LEVELUP_ALARM {
    int32_t level;
    int32_t gain;
};
// Carries both ends of the change, so the difference can be worked out from the record alone.
struct PlayerArgs_ATTACK_ALARM {
    int32_t oldValue;
    int32_t newValue;
};
// The flag comes last, so the padding falls at the end: 9 bytes of fields normally take up 12.
struct PlayerArgs_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET {
    int32_t owner;
    int32_t kind;
    uint8_t backward;
};
struct PlayerArgs_EFFECT_LUCKY_ITEM_PASS_USER_PUSH {
    int32_t destination;
};
struct PlayerArgs_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION {
    int32_t value;
};
struct PlayerArgs_EFFECT_MINIGAME_OUT {
    int32_t kind;
};
struct PlayerArgs_EMOTICON_PLAY {
    int32_t skillType;
};
struct PlayerArgs_EFFECT_TOLL_ADD_MULTI {
    int32_t percent;
};
struct PlayerArgs_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET {
    int32_t value;
    int32_t target;
};
// The whole money state of a salary, copied at posting.
struct PlayerArgs_READY_SALARY_MONEY {
    // Held by value, which is why the full type from BoardRecords.h is needed and a forward
    // declaration would not do.
    SScUserMoneyState state;
};

// ==== the alarm deletion's force flag ====
struct PlayerArgs_DELETE_ALARM {
    uint8_t force;
};
