/*
 * Numbers the messages the board handles and defines the structs that carry their arguments. An id
 * and its record are tied by name: BOARD_TEL_X goes with BoardArgs_X, odd spellings included, and
 * an id without such a struct, like BOARD_TEL_STOP_TIMER, has no argument list of its own here.
 * Records hold their data in place, with arrays of fixed size. A view or array that the sender may
 * leave out is paired with a has_ byte, since a member held by value cannot be null.
 */
#pragma once
// The telegram ids the board answers to and the argument record each one carries. A delayed
// telegram keeps its arguments by value in its own record: texts are copied (bounded), the
// records and arrays a caller hands over by address are copied whole, so the caller may reuse
// or drop its buffers at once. Their byte layout is this client's own.
#include <cstdint>

#include "BoardRecords.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "wire/MatchRecords.h"

// A forward declaration is enough, because BoardArgs_ARRIVAL_MARK holds just a pointer to it.
class CCZqSpriteACT;

// The values are explicit and have gaps, for example between 80 and 83. An enumerator added
// without a value takes the previous one plus one, which in the dense stretches is already in use.
enum BoardTelegram {
    BOARD_TEL_SET_STARTINFO = 58,
    BOARD_TEL_DEFAULT_FOCUS = 59,
    BOARD_TEL_BLOCK_FOCUS = 60,
    BOARD_TEL_PLAY_MONEY = 61,
    BOARD_TEL_FLYING_MONEY = 62,
    BOARD_TEL_FLY_MONEY_END = 63,
    BOARD_TEL_TOTAL_PLAY_MONEY = 64,
    BOARD_TEL_TOTAL_SRC_FLYING_MONEY = 65,
    BOARD_TEL_TOTAL_DST_FLYING_MONEY = 66,
    BOARD_TEL_TOTAL_PLAY_USER_MONEY_UPDATE = 67,
    BOARD_TEL_PLAYER_FLOOR_MONEY_UPDATE = 68,
    BOARD_TEL_POP_CHANCECARDS_CHOICE = 69,
    BOARD_TEL_POP_CHANCECARD_LOOTING = 70,
    BOARD_TEL_INIT_POSITION_DICE = 71,
    BOARD_TEL_INVISIBLE_DICE_BTN = 72,
    BOARD_TEL_VISIBLE_DICE_BTN = 73,
    // The throw has a record with the dice; the matching DONE id has none. The boss pair (113,
    // 114) and the base pair (122, 123) are built the same way.
    BOARD_TEL_DICE_THROW = 74,
    BOARD_TEL_DICE_THROW_DONE = 75,
    BOARD_TEL_MUST_SELL_FOR_TOLL_CLICK = 76,
    BOARD_TEL_POP_DECISION_PLAY_TURN = 77,
    BOARD_TEL_DECIDED_PLAY_TURN = 78,
    BOARD_TEL_DECIDED_PLAY_TURN_ANI = 79,
    BOARD_TEL_DECIDED_PLAY_TURN_ANI_END = 80,
    BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT = 83,
    BOARD_TEL_ARRIVAL_MARK = 84,
    BOARD_TEL_CHANGE_TURN = 85,
    BOARD_TEL_STOP_TIMER = 86,
    BOARD_TEL_USE_HUD_RANKING = 87,
    BOARD_TEL_CHANGE_HUD_MONEY = 88,
    BOARD_TEL_READY_TRANSFERCITY = 89,
    BOARD_TEL_HUD_CLICK = 90,
    BOARD_TEL_HUD_LUCKY_EFFECT = 91,
    BOARD_TEL_HUD_GROW_LUCKY_EFFECT = 92,
    BOARD_TEL_HUD_DUAL_CONTROL_NEXT_TURN = 93,
    BOARD_TEL_CHANGE_MONEY_HUD_EFFECT = 97,
    BOARD_TEL_FLYMONEY_AMOUNT = 98,
    BOARD_TEL_CITY_DEED_PAPER_EFFECT = 99,
    BOARD_TEL_USE_DICE_FUNC = 100,
    // The spelling is repeated in BoardArgs_ARRIVAL_POSISTION, so a rename has to change both.
    BOARD_TEL_ARRIVAL_POSISTION = 101,
    BOARD_TEL_BOSS_REGEN_UPDATE = 104,
    BOARD_TEL_BOSS_APPEAR_PROCESS = 105,
    BOARD_TEL_BOSS_MAGICAL_CIRCLE_GENERATE = 106,
    BOARD_TEL_BOSS_MAGICAL_CIRCLE_LINK_EFFECT = 107,
    BOARD_TEL_BOSS_DESTROY_ALL_TOWER = 108,
    BOARD_TEL_BOSS_WARNING_NOTICE = 109,
    BOARD_TEL_BOSS_DESCRIPTION_ATTACK_SPOT = 110,
    BOARD_TEL_BOSS_VISIBLE_DICE_BTN = 111,
    BOARD_TEL_BOSS_INVISIBLE_DICE_BTN = 112,
    BOARD_TEL_BOSS_DICE_THROW = 113,
    BOARD_TEL_BOSS_DICE_THROW_DONE = 114,
    BOARD_TEL_BOSS_ATTACK_CAST_EFFECT = 115,
    BOARD_TEL_BOSS_ATTACK_EFFECT = 116,
    BOARD_TEL_BOSS_WEAKPOINT_DELETE = 117,
    BOARD_TEL_HUD_DEMAGE_EFFECT = 118,
    BOARD_TEL_HUD_ALERT_MESSAGE = 119,
    BOARD_TEL_POP_SELECT_TOWER_NOTICE = 120,
    BOARD_TEL_POP_DELETE_TOWER_NOTICE = 121,
    BOARD_TEL_BASE_DICE_THROW = 122,
    BOARD_TEL_BASE_DICE_THROW_DONE = 123,
    BOARD_TEL_ATTACK_SHAKE = 124,
    BOARD_TEL_POP_STRUCT_ASK = 125,
    BOARD_TEL_POP_CHATTING = 126,
    BOARD_TEL_POP_CHATTING_WARNING_MYTURN = 127,
    BOARD_TEL_POP_CHATTING_WARNING_ATTACK = 128,
    BOARD_TEL_POP_EMOTICON = 129,
    BOARD_TEL_POP_TAX = 130,
    BOARD_TEL_POP_TAKE_OVER = 131,
    BOARD_TEL_POP_ATTACK_DEFENCE = 133,
    BOARD_TEL_POP_TOLL_DEFENCE = 134,
    BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE = 135,
    BOARD_TEL_POP_BANKRUPTCY = 136,
    BOARD_TEL_POP_BANKLOANS = 137,
    BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE = 138,
    BOARD_TEL_POP_NOTICE = 139,
    BOARD_TEL_POP_NOTICE1 = 140,
    BOARD_TEL_POP_CHANGE_RULE_NOTICE = 141,
    BOARD_TEL_POP_CHANCECARD_NOTICE = 142,
    BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT = 143,
    BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER = 144,
    BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE = 145,
    BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE = 146,
    BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE = 147,
    BOARD_TEL_POP_DELETE_OLYMPIC_NOTICE = 148,
    BOARD_TEL_POP_MUST_SELL_FOR_TOLL = 149,
    BOARD_TEL_POP_CHANCECARD_OPEN = 150,
    BOARD_TEL_POP_CITY_INFO = 151,
    BOARD_TEL_POP_BLACKHOLE_INFO = 152,
    BOARD_TEL_POP_QUIT = 153,
    BOARD_TEL_SELECT_TOUR_NOTICE = 154,
    BOARD_TEL_DELETE_TOUR_NOTICE = 155,
    BOARD_TEL_SELECT_BLACKHOLE_NOTICE = 156,
    BOARD_TEL_DELETE_BLACKHOLE_NOTICE = 157,
    BOARD_TEL_POP_ARRIVE_TOUR_BLOCK = 158,
    BOARD_TEL_SELECT_POPUP_ARRIVAL_GATE = 159,
    BOARD_TEL_DELETE_POPUP_ARRIVAL_GATE = 160,
    BOARD_TEL_GATE_LINE = 161,
    BOARD_TEL_PARADE_CAR_COME_OUT = 162,
    BOARD_TEL_PARADE_CAR_MOVE = 163,
    BOARD_TEL_BEFORE_OPENNIGHT = 165,
    BOARD_TEL_OPENNIGHT = 166,
    BOARD_TEL_POP_LINE_WANT_MOVE = 167,
    BOARD_TEL_POP_MOVE_SPECIALRGN_CHOICE = 168,
    BOARD_TEL_POP_FORCE_LANDMARK_CHOICE = 169,
    BOARD_TEL_POP_SHADOW_FORCEMOVE_CHOICE = 170,
    BOARD_TEL_PRIVATE_AIRPLANE_MARK = 171,
    BOARD_TEL_TRAVEL_MYLAND_MOVE_CHOICE = 173,
    BOARD_TEL_START_BLACKHOLE_EFFECT = 174,
    BOARD_TEL_START_WHITEHOLE_EFFECT = 175,
    // From here the numbers fall among those of the square telegrams, between 243 and 262 there.
    // No value is shared between the two headers now, so look in both before taking a new one.
    BOARD_TEL_POP_AUTOPLAY = 247,
    BOARD_TEL_POP_DEL_AUTOPLAY = 248,
    BOARD_TEL_CHANGE_PANNEL_GAINMONEY = 249,
    BOARD_TEL_CHANGE_PANNEL_TURN = 250,
    BOARD_TEL_CHANGE_PANNEL_TIME = 251,
    BOARD_TEL_DICE_RANGE_WANT_MOVE = 299,
    BOARD_TEL_STRATEGIC_WITHDRAWAL = 300,
    BOARD_TEL_POP_FREE_MOVE_POPUP = 313,
    BOARD_TEL_ACTIVE_RGN_PROTECTION_PLAYER = 347,
};

// Bytes kept of a text argument (the terminating NUL included); longer texts are cut.
constexpr int kBoardTextBytes = 512;
// Source entries of a many-to-one money change; chance cards offered in one choice.
constexpr int kBoardSourceCount = 4;
// Sizes the card array inside BoardArgs_POP_CHANCECARDS_CHOICE, so raising it makes that record
// larger.
constexpr int kBoardChanceCards = 3;

// For telegrams without arguments, so that they too have a record type.
struct BoardArgsNone {};
struct BoardArgs_SET_STARTINFO {
    uint8_t start;
};
struct BoardArgs_BLOCK_FOCUS {
    int32_t a;
    int32_t b;
    int32_t c;
};
struct BoardArgs_PLAY_MONEY {
    SScPlayMoneyView view;
    // Zero means no view was supplied and the contents of view are not to be used.
    uint8_t has_view;
};
struct BoardArgs_FLYING_MONEY {
    int32_t payer;
    int32_t receiver;
    int32_t kind;
};
// Holds what the two flight records below need between them: the source amounts, as in
// BoardArgs_TOTAL_SRC_FLYING_MONEY, and the destination amount, as in
// BoardArgs_TOTAL_DST_FLYING_MONEY. A change to the shared fields has to be made in all of them.
struct BoardArgs_TOTAL_PLAY_MONEY {
    SScTotalPlayMoneyInfo info;
    // Has as many entries as info.stSrc: kBoardSourceCount and SScTotalPlayMoneyInfo::kSources are
    // both 4 and have to stay equal for the indexes to match.
    long long sourceMoney[kBoardSourceCount];
    uint8_t has_sourceMoney;
    int64_t destinationMoney;
};
// The source half of a many-to-one change. It repeats the full info, so it can be handled without
// the record of the telegram that started the change.
struct BoardArgs_TOTAL_SRC_FLYING_MONEY {
    SScTotalPlayMoneyInfo info;
    long long sourceMoney[kBoardSourceCount];
    uint8_t has_sourceMoney;
};
// The destination half. The amount is a single value held in place, so it needs no has_ byte.
struct BoardArgs_TOTAL_DST_FLYING_MONEY {
    SScTotalPlayMoneyInfo info;
    int64_t destinationMoney;
};
struct BoardArgs_TOTAL_PLAY_USER_MONEY_UPDATE {
    SScTotalPlayMoneyInfo info;
};
struct BoardArgs_PLAYER_FLOOR_MONEY_UPDATE {
    int32_t slot;
};
struct BoardArgs_POP_CHANCECARDS_CHOICE {
    int32_t cards[kBoardChanceCards];
    uint8_t has_cards;
    // Must not exceed kBoardChanceCards, as cards has just three places; has_cards tells whether
    // the array was given at all.
    int32_t count;
};
struct BoardArgs_POP_CHANCECARD_LOOTING {
    int32_t a;
    int32_t b;
    int32_t c;
};
struct BoardArgs_INIT_POSITION_DICE {
    int32_t slot;
};
// The field is serverSlot here but slot in BoardArgs_INIT_POSITION_DICE, so check which of the two
// a value is before passing it from one record to the other.
struct BoardArgs_VISIBLE_DICE_BTN {
    int32_t serverSlot;
};
// The dice are kept apart, not summed: 3 and 3 or 2 and 4 both make 6, yet the record still tells
// them apart.
struct BoardArgs_DICE_THROW {
    int32_t first;
    int32_t second;
    int32_t kind;
    uint8_t cardDice;
};
struct BoardArgs_MUST_SELL_FOR_TOLL_CLICK {
    int64_t amount;
};
struct BoardArgs_POP_DECISION_PLAY_TURN {
    int32_t a;
    int32_t b;
};
struct BoardArgs_DECIDED_PLAY_TURN {
    int32_t a;
    int32_t b;
};
struct BoardArgs_ARRIVAL_MARK {
    int32_t a;
    int32_t b;
    int32_t c;
    // The address is copied, not the sprite, and copying the record retains nothing. Something
    // else has to keep the sprite alive until the telegram has been handled.
    CCZqSpriteACT* mark;
};
struct BoardArgs_CHANGE_TURN {
    int32_t slot;
    int64_t value;
};
struct BoardArgs_USE_HUD_RANKING {
    int32_t slot;
    uint8_t on;
};
struct BoardArgs_CHANGE_HUD_MONEY {
    int32_t slot;
};
struct BoardArgs_HUD_CLICK {
    int32_t a;
    int32_t b;
};
struct BoardArgs_HUD_LUCKY_EFFECT {
    int32_t slot;
    ACTIVE_SKILL_INFO skill;
    // 32 bits wide, unlike the 64-bit amount in BlockArgsLuckyEffect, so it cannot hold more than
    // 2,147,483,647.
    int32_t value;
};
struct BoardArgs_HUD_GROW_LUCKY_EFFECT {
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    int32_t e;
};
struct BoardArgs_HUD_DUAL_CONTROL_NEXT_TURN {
    int32_t slot;
};
// Both sums are 64-bit like the money fields in BoardRecords.h; a narrower type would cut large
// balances.
struct BoardArgs_CHANGE_MONEY_HUD_EFFECT {
    uint8_t in;
    int32_t corner;
    int64_t amount;
    int64_t money;
};
struct BoardArgs_FLYMONEY_AMOUNT {
    int64_t amount;
    float lifetime;
};
struct BoardArgs_CITY_DEED_PAPER_EFFECT {
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
};
struct BoardArgs_USE_DICE_FUNC {
    int32_t kind;
    int32_t serverSlot;
};
struct BoardArgs_ARRIVAL_POSISTION {
    uint8_t a;
    int32_t b;
    uint8_t c;
    uint8_t d;
};
struct BoardArgs_BOSS_REGEN_UPDATE {
    int32_t a;
    int32_t b;
    int32_t c;
};
struct BoardArgs_BOSS_APPEAR_PROCESS {
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
};
struct BoardArgs_BOSS_MAGICAL_CIRCLE_GENERATE {
    int32_t a;
};
struct BoardArgs_BOSS_DESTROY_ALL_TOWER {
    int32_t square;
};
struct BoardArgs_BOSS_WARNING_NOTICE {
    int32_t a;
    int32_t b;
};
struct BoardArgs_BOSS_DESCRIPTION_ATTACK_SPOT {
    int32_t a;
};
struct BoardArgs_BOSS_VISIBLE_DICE_BTN {
    int32_t serverSlot;
};
// Has the same layout as BoardArgs_BASE_DICE_THROW but is a type of its own, so a field added for
// one throw does not reach the other. BoardArgs_DICE_THROW differs from both, with one trailing
// byte in place of two.
struct BoardArgs_BOSS_DICE_THROW {
    int32_t first;
    int32_t second;
    int32_t kind;
    uint8_t a;
    uint8_t b;
};
struct BoardArgs_BOSS_ATTACK_CAST_EFFECT {
    int32_t a;
    int32_t b;
    int32_t c;
    uint8_t d;
};
struct BoardArgs_BOSS_ATTACK_EFFECT {
    int32_t a;
    int32_t b;
    int32_t c;
    uint8_t d;
};
struct BoardArgs_HUD_DEMAGE_EFFECT {
    int32_t a;
    int32_t b;
    uint8_t c;
};
struct BoardArgs_HUD_ALERT_MESSAGE {
    int32_t a;
    // The limit counts bytes and includes the NUL: a 600-byte text keeps its first 511 bytes. The
    // array has this size even for a short message.
    char message[kBoardTextBytes];
};
struct BoardArgs_BASE_DICE_THROW {
    int32_t first;
    int32_t second;
    int32_t kind;
    uint8_t a;
    uint8_t b;
};
struct BoardArgs_ATTACK_SHAKE {
    int32_t a;
};
struct BoardArgs_POP_STRUCT_ASK {
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
};
struct BoardArgs_POP_TAX {
    int64_t a;
    int64_t b;
    int64_t c;
};
// The 64-bit g follows three 32-bit fields, so where such integers are aligned to eight bytes
// there is a gap before it. Fill the record by member name and not by computed offsets.
struct BoardArgs_POP_TAKE_OVER {
    int64_t a;
    int64_t b;
    int64_t c;
    int32_t d;
    int32_t e;
    int32_t f;
    int64_t g;
};
struct BoardArgs_POP_ATTACK_DEFENCE {
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
};
struct BoardArgs_POP_TOLL_DEFENCE {
    int32_t a;
    int32_t b;
    int32_t c;
    int64_t d;
};
struct BoardArgs_POP_BANKRUPTCY {
    int32_t a;
    int64_t b;
    int32_t c;
};
// Same field types as BoardArgs_POP_BANKRUPTCY, but tied to its own id (137 against 136), so the
// two can change separately.
struct BoardArgs_POP_BANKLOANS {
    int32_t a;
    int64_t b;
    int32_t c;
};
// The text is copied into the record, so the caller's string may be gone by the time the notice is
// shown.
struct BoardArgs_POP_NOTICE {
    char key[kBoardTextBytes];
};
// Each text has its own 512 bytes, 1536 in all, so cutting a long one takes nothing from the
// others.
struct BoardArgs_POP_NOTICE1 {
    char a[kBoardTextBytes];
    char b[kBoardTextBytes];
    char c[kBoardTextBytes];
};
struct BoardArgs_POP_CHANGE_RULE_NOTICE {
    char key[kBoardTextBytes];
};
// Identical in layout to the other single-key notices; the separate type keeps the
// one-record-per-id naming.
struct BoardArgs_POP_CHANCECARD_NOTICE {
    char key[kBoardTextBytes];
};
struct BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT {
    int32_t a;
    int32_t b;
};
// The transfer and exchange notices each have their own record, while the id that deletes them,
// 146, has none.
struct BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER {
    int32_t a;
};
struct BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE {
    int32_t a;
};
struct BoardArgs_POP_SELECT_OLYMPIC_NOTICE {
    int32_t a;
};
// Differs from BoardArgs_MUST_SELL_FOR_TOLL_CLICK, which belongs to id 76 and carries a single
// amount.
struct BoardArgs_POP_MUST_SELL_FOR_TOLL {
    int32_t a;
    int64_t b;
    int32_t c;
};
struct BoardArgs_POP_CHANCECARD_OPEN {
    int32_t a;
    int32_t b;
    uint8_t c;
};
struct BoardArgs_POP_CITY_INFO {
    int32_t square;
};
struct BoardArgs_SELECT_TOUR_NOTICE {
    int32_t a;
};
struct BoardArgs_GATE_LINE {
    int32_t a;
    int32_t b;
    uint8_t c;
};
struct BoardArgs_PARADE_CAR_COME_OUT {
    int32_t a;
};
struct BoardArgs_PARADE_CAR_MOVE {
    int32_t a;
};
struct BoardArgs_OPENNIGHT {
    uint8_t a;
    uint8_t b;
};
struct BoardArgs_POP_LINE_WANT_MOVE {
    uint8_t a;
};
struct BoardArgs_PRIVATE_AIRPLANE_MARK {
    int32_t a;
    int32_t b;
    int32_t c;
};
struct BoardArgs_TRAVEL_MYLAND_MOVE_CHOICE {
    int32_t a;
};
struct BoardArgs_START_BLACKHOLE_EFFECT {
    int32_t a;
};
struct BoardArgs_START_WHITEHOLE_EFFECT {
    int32_t a;
};
// The single byte c sits between 32-bit fields, so padding follows it and d normally starts at
// offset 12. As with the other records, the size is not the plain sum of the fields.
struct BoardArgs_DICE_RANGE_WANT_MOVE {
    int32_t a;
    int32_t b;
    uint8_t c;
    int32_t d;
};
struct BoardArgs_STRATEGIC_WITHDRAWAL {
    int32_t a;
};
// Belongs to id 347, the highest in the enum and well apart from its neighbour at 313.
struct BoardArgs_ACTIVE_RGN_PROTECTION_PLAYER {
    int32_t a;
    int32_t b;
};
