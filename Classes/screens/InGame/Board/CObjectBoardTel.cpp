// The board's telegrams: every handler posts its own id with its arguments copied by value into
// the telegram's record when it has a delay; OnMessage reads the record back and calls the same
// handler at once. Most handlers only record or forward what the screens they drive act on.
#include <cstring>

#include "CObjectBoard.h"
#include "screens/InGame/Framework/TelegramRoutes.h"

namespace {
using Routes = TelegramRoutes<CObjectBoard>;

// BOARD_ROUTE(NAME, the handler's arguments read from the record r of type BoardArgs_NAME).
#define BOARD_ROUTE(NAME, ...) \
    TELEGRAM_ROUTE(CObjectBoard, BoardArgs_##NAME, BOARD_TEL_##NAME, BOARD_##NAME, __VA_ARGS__)
// Turns a delivered board telegram back into the handler call that posted it. A row of kRoutes
// ties a telegram id to its record type and to the expressions that rebuild the handler's
// arguments, and OnMessage gives that table to the shared dispatcher. The macros paste one NAME
// into the id, the handler and, where there are arguments, the record type, so the three must be
// spelled alike. copyText serves the records that carry text, placing it inside the record so that
// it does not depend on the caller's string while the telegram waits.
#define BOARD_ROUTE_NO_ARGS(NAME) TELEGRAM_ROUTE_NO_ARGS(CObjectBoard, BOARD_TEL_##NAME, BOARD_##NAME)

// The expressions in a row must follow the handler's parameter order after delay and sender; two
// swapped integers would still compile. Flags travel as bytes and come back as bool through != 0.
// A has_ field records whether the caller passed a pointer at all, so null arrives as null rather
// than as an empty record. &r.view points into the record, so a handler must not keep it after the
// call. Some values are settled here: HUD_LUCKY_EFFECT raises 0 to 1, FLYMONEY_AMOUNT passes 1.5f,
// and ARRIVAL_POSISTION passes skill 0 because its record has no field for it.
const Routes::Route kRoutes[] = {
    BOARD_ROUTE(SET_STARTINFO, r.start != 0),
    BOARD_ROUTE_NO_ARGS(DEFAULT_FOCUS),
    BOARD_ROUTE(BLOCK_FOCUS, r.a, r.b, r.c),
    BOARD_ROUTE(PLAY_MONEY, r.has_view ? &r.view : nullptr),
    BOARD_ROUTE(FLYING_MONEY, r.payer, r.receiver, r.kind),
    BOARD_ROUTE_NO_ARGS(FLY_MONEY_END),
    BOARD_ROUTE(TOTAL_PLAY_MONEY, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr, r.destinationMoney),
    BOARD_ROUTE(TOTAL_SRC_FLYING_MONEY, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr),
    BOARD_ROUTE(TOTAL_DST_FLYING_MONEY, r.info, r.destinationMoney),
    BOARD_ROUTE(TOTAL_PLAY_USER_MONEY_UPDATE, r.info),
    BOARD_ROUTE(PLAYER_FLOOR_MONEY_UPDATE, r.slot),
    BOARD_ROUTE(POP_CHANCECARDS_CHOICE, r.has_cards ? r.cards : nullptr, r.count),
    BOARD_ROUTE(POP_CHANCECARD_LOOTING, r.a, r.b, r.c),
    BOARD_ROUTE(INIT_POSITION_DICE, r.slot),
    BOARD_ROUTE_NO_ARGS(INVISIBLE_DICE_BTN),
    BOARD_ROUTE(VISIBLE_DICE_BTN, r.serverSlot),
    BOARD_ROUTE(DICE_THROW, r.first, r.second, r.kind, r.cardDice != 0),
    BOARD_ROUTE_NO_ARGS(DICE_THROW_DONE),
    BOARD_ROUTE(MUST_SELL_FOR_TOLL_CLICK, r.amount),
    BOARD_ROUTE(POP_DECISION_PLAY_TURN, r.a, r.b),
    BOARD_ROUTE(DECIDED_PLAY_TURN, r.a, r.b),
    BOARD_ROUTE_NO_ARGS(DECIDED_PLAY_TURN_ANI),
    BOARD_ROUTE_NO_ARGS(DECIDED_PLAY_TURN_ANI_END),
    BOARD_ROUTE_NO_ARGS(SHOW_HIDDEN_TICKET_EFFECT),
    BOARD_ROUTE(ARRIVAL_MARK, r.a, r.b, r.c, r.mark),
    BOARD_ROUTE(CHANGE_TURN, r.slot, r.value),
    BOARD_ROUTE_NO_ARGS(STOP_TIMER),
    BOARD_ROUTE(USE_HUD_RANKING, r.slot, r.on != 0),
    BOARD_ROUTE(CHANGE_HUD_MONEY, r.slot),
    BOARD_ROUTE_NO_ARGS(READY_TRANSFERCITY),
    BOARD_ROUTE(HUD_CLICK, r.a, r.b),
    BOARD_ROUTE(HUD_LUCKY_EFFECT, r.slot, r.skill, r.value < 1 ? 1 : r.value),
    BOARD_ROUTE(HUD_GROW_LUCKY_EFFECT, r.a, r.b, r.c, r.d, r.e),
    BOARD_ROUTE(HUD_DUAL_CONTROL_NEXT_TURN, r.slot),
    BOARD_ROUTE(CHANGE_MONEY_HUD_EFFECT, r.in != 0, r.corner, r.amount, r.money),
    BOARD_ROUTE(FLYMONEY_AMOUNT, r.amount, 1.5f),
    BOARD_ROUTE(CITY_DEED_PAPER_EFFECT, r.a, r.b, r.c, r.d),
    BOARD_ROUTE(USE_DICE_FUNC, r.kind, r.serverSlot),
    BOARD_ROUTE(ARRIVAL_POSISTION, r.a != 0, r.b, r.c != 0, r.d != 0, static_cast<SKILL_TYPE>(0)),
    BOARD_ROUTE(BOSS_REGEN_UPDATE, r.a, r.b, r.c),
    BOARD_ROUTE(BOSS_APPEAR_PROCESS, r.a, r.b, r.c, r.d),
    BOARD_ROUTE(BOSS_MAGICAL_CIRCLE_GENERATE, r.a),
    BOARD_ROUTE_NO_ARGS(BOSS_MAGICAL_CIRCLE_LINK_EFFECT),
    BOARD_ROUTE(BOSS_DESTROY_ALL_TOWER, r.square),
    BOARD_ROUTE(BOSS_WARNING_NOTICE, r.a, r.b),
    BOARD_ROUTE(BOSS_DESCRIPTION_ATTACK_SPOT, r.a),
    BOARD_ROUTE(BOSS_VISIBLE_DICE_BTN, r.serverSlot),
    BOARD_ROUTE_NO_ARGS(BOSS_INVISIBLE_DICE_BTN),
    BOARD_ROUTE(BOSS_DICE_THROW, r.first, r.second, r.kind, r.a != 0, r.b != 0),
    BOARD_ROUTE_NO_ARGS(BOSS_DICE_THROW_DONE),
    BOARD_ROUTE(BOSS_ATTACK_CAST_EFFECT, r.a, r.b, r.c, r.d != 0),
    BOARD_ROUTE(BOSS_ATTACK_EFFECT, r.a, r.b, r.c, r.d != 0),
    BOARD_ROUTE_NO_ARGS(BOSS_WEAKPOINT_DELETE),
    BOARD_ROUTE(HUD_DEMAGE_EFFECT, r.a, r.b, r.c != 0),
    BOARD_ROUTE(HUD_ALERT_MESSAGE, r.a, r.message),
    BOARD_ROUTE_NO_ARGS(POP_SELECT_TOWER_NOTICE),
    BOARD_ROUTE_NO_ARGS(POP_DELETE_TOWER_NOTICE),
    BOARD_ROUTE(BASE_DICE_THROW, r.first, r.second, r.kind, r.a != 0, r.b != 0),
    BOARD_ROUTE_NO_ARGS(BASE_DICE_THROW_DONE),
    BOARD_ROUTE(ATTACK_SHAKE, r.a),
    BOARD_ROUTE(POP_STRUCT_ASK, r.a, r.b, r.c, r.d),
    BOARD_ROUTE_NO_ARGS(POP_CHATTING),
    BOARD_ROUTE_NO_ARGS(POP_CHATTING_WARNING_MYTURN),
    BOARD_ROUTE_NO_ARGS(POP_CHATTING_WARNING_ATTACK),
    BOARD_ROUTE_NO_ARGS(POP_EMOTICON),
    BOARD_ROUTE(POP_TAX, r.a, r.b, r.c),
    BOARD_ROUTE(POP_TAKE_OVER, r.a, r.b, r.c, r.d, r.e, r.f, r.g),
    BOARD_ROUTE(POP_ATTACK_DEFENCE, r.a, r.b, r.c, r.d),
    BOARD_ROUTE(POP_TOLL_DEFENCE, r.a, r.b, r.c, r.d),
    BOARD_ROUTE_NO_ARGS(POP_SELECT_FREEBUILD_NOTICE),
    BOARD_ROUTE(POP_BANKRUPTCY, r.a, r.b, r.c),
    BOARD_ROUTE(POP_BANKLOANS, r.a, r.b, r.c),
    BOARD_ROUTE_NO_ARGS(POP_ISLAND_CHARGE_CHOOSE),
    BOARD_ROUTE(POP_NOTICE, r.key),
    BOARD_ROUTE(POP_NOTICE1, r.a, r.b, r.c),
    BOARD_ROUTE(POP_CHANGE_RULE_NOTICE, r.key),
    BOARD_ROUTE(POP_CHANCECARD_NOTICE, r.key),
    BOARD_ROUTE(POP_CHANCECARD_NOTICE_BLOCK_SELECT, r.a, r.b),
    BOARD_ROUTE(POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, r.a),
    BOARD_ROUTE(POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, r.a),
    BOARD_ROUTE_NO_ARGS(POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE),
    BOARD_ROUTE(POP_SELECT_OLYMPIC_NOTICE, r.a),
    BOARD_ROUTE_NO_ARGS(POP_DELETE_OLYMPIC_NOTICE),
    BOARD_ROUTE(POP_MUST_SELL_FOR_TOLL, r.a, r.b, r.c),
    BOARD_ROUTE(POP_CHANCECARD_OPEN, r.a, r.b, r.c != 0),
    BOARD_ROUTE(POP_CITY_INFO, r.square),
    BOARD_ROUTE_NO_ARGS(POP_BLACKHOLE_INFO),
    BOARD_ROUTE_NO_ARGS(POP_QUIT),
    BOARD_ROUTE(SELECT_TOUR_NOTICE, r.a),
    BOARD_ROUTE_NO_ARGS(DELETE_TOUR_NOTICE),
    BOARD_ROUTE_NO_ARGS(SELECT_BLACKHOLE_NOTICE),
    BOARD_ROUTE_NO_ARGS(DELETE_BLACKHOLE_NOTICE),
    BOARD_ROUTE_NO_ARGS(POP_ARRIVE_TOUR_BLOCK),
    BOARD_ROUTE_NO_ARGS(SELECT_POPUP_ARRIVAL_GATE),
    BOARD_ROUTE_NO_ARGS(DELETE_POPUP_ARRIVAL_GATE),
    BOARD_ROUTE(GATE_LINE, r.a, r.b, r.c != 0),
    BOARD_ROUTE(PARADE_CAR_COME_OUT, r.a),
    BOARD_ROUTE(PARADE_CAR_MOVE, r.a),
    BOARD_ROUTE_NO_ARGS(BEFORE_OPENNIGHT),
    BOARD_ROUTE(OPENNIGHT, r.a != 0, r.b != 0),
    BOARD_ROUTE(POP_LINE_WANT_MOVE, r.a != 0),
    BOARD_ROUTE_NO_ARGS(POP_MOVE_SPECIALRGN_CHOICE),
    BOARD_ROUTE_NO_ARGS(POP_FORCE_LANDMARK_CHOICE),
    BOARD_ROUTE_NO_ARGS(POP_SHADOW_FORCEMOVE_CHOICE),
    BOARD_ROUTE(PRIVATE_AIRPLANE_MARK, r.a, r.b, r.c),
    BOARD_ROUTE(TRAVEL_MYLAND_MOVE_CHOICE, r.a),
    BOARD_ROUTE(START_BLACKHOLE_EFFECT, r.a),
    BOARD_ROUTE(START_WHITEHOLE_EFFECT, r.a),
    BOARD_ROUTE_NO_ARGS(POP_AUTOPLAY),
    BOARD_ROUTE_NO_ARGS(POP_DEL_AUTOPLAY),
    BOARD_ROUTE_NO_ARGS(CHANGE_PANNEL_GAINMONEY),
    BOARD_ROUTE_NO_ARGS(CHANGE_PANNEL_TURN),
    BOARD_ROUTE_NO_ARGS(CHANGE_PANNEL_TIME),
    BOARD_ROUTE(DICE_RANGE_WANT_MOVE, r.a, r.b, r.c != 0, r.d),
    BOARD_ROUTE(STRATEGIC_WITHDRAWAL, r.a),
    BOARD_ROUTE_NO_ARGS(POP_FREE_MOVE_POPUP),
    BOARD_ROUTE(ACTIVE_RGN_PROTECTION_PLAYER, r.a, r.b),
};
#undef BOARD_ROUTE
#undef BOARD_ROUTE_NO_ARGS
}  // namespace

// Takes the destination as a reference to the whole array, so sizeof(out) is kBoardTextBytes; with
// a plain char pointer it would be the size of the pointer, and both the clearing and the limit
// would be wrong. A null text leaves an empty string.
void CObjectBoard::copyText(char (&out)[kBoardTextBytes], const char* text) {
    // Clearing the full array supplies the terminating zero, which the copy below does not write,
    // and leaves no leftover bytes behind a short text when the record is copied.
    std::memset(out, 0, sizeof(out));
    if (!text) return;
    // Stops at the text's end or one byte short of the array, so the last byte stays zero. Five
    // bytes of text are copied as five; a text longer than the array is cut to its size less one.
    const size_t length = strnlen(text, sizeof(out) - 1);
    std::memcpy(out, text, length);
}

// A delayed handler needs a row in kRoutes to be called back from here. Handlers that post
// nothing, such as BOARD_PARADE_CAR_ARRIVAL, need none.
void CObjectBoard::OnMessage(defaulTel* tel) {
    Routes::dispatch(kRoutes, *this, tel, "CObjectBoard");
}
