// The board's telegrams: every handler posts its own id with its arguments copied by value into
// the telegram's record when it has a delay; OnMessage reads the record back and calls the same
// handler at once. Most handlers only record or forward what the screens they drive act on.
#include <cstring>

#include "CObjectBoard.h"
#include "engine/Log.h"

namespace {
template <class Args>
bool argsOf(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectBoard: telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}

// One replay per telegram: the record read back from the telegram, then the handler at once.
using Replay = void (*)(CObjectBoard& board, const defaulTel* tel, CStateMachine* from);

void replay_SET_STARTINFO(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_SET_STARTINFO r{};
    if (argsOf(tel, &r)) board.BOARD_SET_STARTINFO(0, from, r.start != 0);
}
void replay_DEFAULT_FOCUS(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DEFAULT_FOCUS(0, from);
}
void replay_BLOCK_FOCUS(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BLOCK_FOCUS r{};
    if (argsOf(tel, &r)) board.BOARD_BLOCK_FOCUS(0, from, r.a, r.b, r.c);
}
void replay_PLAY_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_PLAY_MONEY r{};
    if (argsOf(tel, &r)) board.BOARD_PLAY_MONEY(0, from, r.has_view ? &r.view : nullptr);
}
void replay_FLYING_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_FLYING_MONEY r{};
    if (argsOf(tel, &r)) board.BOARD_FLYING_MONEY(0, from, r.payer, r.receiver, r.kind);
}
void replay_FLY_MONEY_END(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_FLY_MONEY_END(0, from);
}
void replay_TOTAL_PLAY_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_TOTAL_PLAY_MONEY r{};
    if (argsOf(tel, &r))
        board.BOARD_TOTAL_PLAY_MONEY(0, from, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr,
                                     r.destinationMoney);
}
void replay_TOTAL_SRC_FLYING_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_TOTAL_SRC_FLYING_MONEY r{};
    if (argsOf(tel, &r))
        board.BOARD_TOTAL_SRC_FLYING_MONEY(0, from, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr);
}
void replay_TOTAL_DST_FLYING_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_TOTAL_DST_FLYING_MONEY r{};
    if (argsOf(tel, &r)) board.BOARD_TOTAL_DST_FLYING_MONEY(0, from, r.info, r.destinationMoney);
}
void replay_TOTAL_PLAY_USER_MONEY_UPDATE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_TOTAL_PLAY_USER_MONEY_UPDATE r{};
    if (argsOf(tel, &r)) board.BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(0, from, r.info);
}
void replay_PLAYER_FLOOR_MONEY_UPDATE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_PLAYER_FLOOR_MONEY_UPDATE r{};
    if (argsOf(tel, &r)) board.BOARD_PLAYER_FLOOR_MONEY_UPDATE(0, from, r.slot);
}
void replay_POP_CHANCECARDS_CHOICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CHANCECARDS_CHOICE r{};
    if (argsOf(tel, &r))
        board.BOARD_POP_CHANCECARDS_CHOICE(0, from, r.has_cards ? r.cards : nullptr, r.count);
}
void replay_POP_CHANCECARD_LOOTING(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_LOOTING r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_LOOTING(0, from, r.a, r.b, r.c);
}
void replay_INIT_POSITION_DICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_INIT_POSITION_DICE r{};
    if (argsOf(tel, &r)) board.BOARD_INIT_POSITION_DICE(0, from, r.slot);
}
void replay_INVISIBLE_DICE_BTN(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_INVISIBLE_DICE_BTN(0, from);
}
void replay_VISIBLE_DICE_BTN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_VISIBLE_DICE_BTN r{};
    if (argsOf(tel, &r)) board.BOARD_VISIBLE_DICE_BTN(0, from, r.serverSlot);
}
void replay_DICE_THROW(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_DICE_THROW r{};
    if (argsOf(tel, &r)) board.BOARD_DICE_THROW(0, from, r.first, r.second, r.kind, r.cardDice != 0);
}
void replay_DICE_THROW_DONE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DICE_THROW_DONE(0, from);
}
void replay_MUST_SELL_FOR_TOLL_CLICK(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_MUST_SELL_FOR_TOLL_CLICK r{};
    if (argsOf(tel, &r)) board.BOARD_MUST_SELL_FOR_TOLL_CLICK(0, from, r.amount);
}
void replay_POP_DECISION_PLAY_TURN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_DECISION_PLAY_TURN r{};
    if (argsOf(tel, &r)) board.BOARD_POP_DECISION_PLAY_TURN(0, from, r.a, r.b);
}
void replay_DECIDED_PLAY_TURN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_DECIDED_PLAY_TURN r{};
    if (argsOf(tel, &r)) board.BOARD_DECIDED_PLAY_TURN(0, from, r.a, r.b);
}
void replay_DECIDED_PLAY_TURN_ANI(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DECIDED_PLAY_TURN_ANI(0, from);
}
void replay_DECIDED_PLAY_TURN_ANI_END(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DECIDED_PLAY_TURN_ANI_END(0, from);
}
void replay_SHOW_HIDDEN_TICKET_EFFECT(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_SHOW_HIDDEN_TICKET_EFFECT(0, from);
}
void replay_ARRIVAL_MARK(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_ARRIVAL_MARK r{};
    if (argsOf(tel, &r)) board.BOARD_ARRIVAL_MARK(0, from, r.a, r.b, r.c, r.mark);
}
void replay_CHANGE_TURN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_CHANGE_TURN r{};
    if (argsOf(tel, &r)) board.BOARD_CHANGE_TURN(0, from, r.slot, r.value);
}
void replay_STOP_TIMER(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_STOP_TIMER(0, from);
}
void replay_USE_HUD_RANKING(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_USE_HUD_RANKING r{};
    if (argsOf(tel, &r)) board.BOARD_USE_HUD_RANKING(0, from, r.slot, r.on != 0);
}
void replay_CHANGE_HUD_MONEY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_CHANGE_HUD_MONEY r{};
    if (argsOf(tel, &r)) board.BOARD_CHANGE_HUD_MONEY(0, from, r.slot);
}
void replay_READY_TRANSFERCITY(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_READY_TRANSFERCITY(0, from);
}
void replay_HUD_CLICK(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_CLICK r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_CLICK(0, from, r.a, r.b);
}
void replay_HUD_LUCKY_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_LUCKY_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_LUCKY_EFFECT(0, from, r.slot, r.skill, r.value < 1 ? 1 : r.value);
}
void replay_HUD_GROW_LUCKY_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_GROW_LUCKY_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_GROW_LUCKY_EFFECT(0, from, r.a, r.b, r.c, r.d, r.e);
}
void replay_HUD_DUAL_CONTROL_NEXT_TURN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_DUAL_CONTROL_NEXT_TURN r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_DUAL_CONTROL_NEXT_TURN(0, from, r.slot);
}
void replay_CHANGE_MONEY_HUD_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_CHANGE_MONEY_HUD_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_CHANGE_MONEY_HUD_EFFECT(0, from, r.in != 0, r.corner, r.amount, r.money);
}
void replay_FLYMONEY_AMOUNT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_FLYMONEY_AMOUNT r{};
    if (argsOf(tel, &r)) board.BOARD_FLYMONEY_AMOUNT(0, from, r.amount, 1.5f);
}
void replay_CITY_DEED_PAPER_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_CITY_DEED_PAPER_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_CITY_DEED_PAPER_EFFECT(0, from, r.a, r.b, r.c, r.d);
}
void replay_USE_DICE_FUNC(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_USE_DICE_FUNC r{};
    if (argsOf(tel, &r)) board.BOARD_USE_DICE_FUNC(0, from, r.kind, r.serverSlot);
}
void replay_ARRIVAL_POSISTION(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_ARRIVAL_POSISTION r{};
    if (argsOf(tel, &r))
        board.BOARD_ARRIVAL_POSISTION(0, from, r.a != 0, r.b, r.c != 0, r.d != 0, static_cast<SKILL_TYPE>(0));
}
void replay_BOSS_REGEN_UPDATE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_REGEN_UPDATE r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_REGEN_UPDATE(0, from, r.a, r.b, r.c);
}
void replay_BOSS_APPEAR_PROCESS(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_APPEAR_PROCESS r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_APPEAR_PROCESS(0, from, r.a, r.b, r.c, r.d);
}
void replay_BOSS_MAGICAL_CIRCLE_GENERATE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_MAGICAL_CIRCLE_GENERATE r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(0, from, r.a);
}
void replay_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(0, from);
}
void replay_BOSS_DESTROY_ALL_TOWER(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_DESTROY_ALL_TOWER r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_DESTROY_ALL_TOWER(0, from, r.square);
}
void replay_BOSS_WARNING_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_WARNING_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_WARNING_NOTICE(0, from, r.a, r.b);
}
void replay_BOSS_DESCRIPTION_ATTACK_SPOT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_DESCRIPTION_ATTACK_SPOT r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(0, from, r.a);
}
void replay_BOSS_VISIBLE_DICE_BTN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_VISIBLE_DICE_BTN r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_VISIBLE_DICE_BTN(0, from, r.serverSlot);
}
void replay_BOSS_INVISIBLE_DICE_BTN(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BOSS_INVISIBLE_DICE_BTN(0, from);
}
void replay_BOSS_DICE_THROW(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_DICE_THROW r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_DICE_THROW(0, from, r.first, r.second, r.kind, r.a != 0, r.b != 0);
}
void replay_BOSS_DICE_THROW_DONE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BOSS_DICE_THROW_DONE(0, from);
}
void replay_BOSS_ATTACK_CAST_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_ATTACK_CAST_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_ATTACK_CAST_EFFECT(0, from, r.a, r.b, r.c, r.d != 0);
}
void replay_BOSS_ATTACK_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BOSS_ATTACK_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_BOSS_ATTACK_EFFECT(0, from, r.a, r.b, r.c, r.d != 0);
}
void replay_BOSS_WEAKPOINT_DELETE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BOSS_WEAKPOINT_DELETE(0, from);
}
void replay_HUD_DEMAGE_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_DEMAGE_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_DEMAGE_EFFECT(0, from, r.a, r.b, r.c != 0);
}
void replay_HUD_ALERT_MESSAGE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_HUD_ALERT_MESSAGE r{};
    if (argsOf(tel, &r)) board.BOARD_HUD_ALERT_MESSAGE(0, from, r.a, r.message);
}
void replay_POP_SELECT_TOWER_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_SELECT_TOWER_NOTICE(0, from);
}
void replay_POP_DELETE_TOWER_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_DELETE_TOWER_NOTICE(0, from);
}
void replay_BASE_DICE_THROW(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_BASE_DICE_THROW r{};
    if (argsOf(tel, &r)) board.BOARD_BASE_DICE_THROW(0, from, r.first, r.second, r.kind, r.a != 0, r.b != 0);
}
void replay_BASE_DICE_THROW_DONE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BASE_DICE_THROW_DONE(0, from);
}
void replay_ATTACK_SHAKE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_ATTACK_SHAKE r{};
    if (argsOf(tel, &r)) board.BOARD_ATTACK_SHAKE(0, from, r.a);
}
void replay_POP_STRUCT_ASK(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_STRUCT_ASK r{};
    if (argsOf(tel, &r)) board.BOARD_POP_STRUCT_ASK(0, from, r.a, r.b, r.c, r.d);
}
void replay_POP_CHATTING(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_CHATTING(0, from);
}
void replay_POP_CHATTING_WARNING_MYTURN(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_CHATTING_WARNING_MYTURN(0, from);
}
void replay_POP_CHATTING_WARNING_ATTACK(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_CHATTING_WARNING_ATTACK(0, from);
}
void replay_POP_EMOTICON(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_EMOTICON(0, from);
}
void replay_POP_TAX(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_TAX r{};
    if (argsOf(tel, &r)) board.BOARD_POP_TAX(0, from, r.a, r.b, r.c);
}
void replay_POP_TAKE_OVER(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_TAKE_OVER r{};
    if (argsOf(tel, &r)) board.BOARD_POP_TAKE_OVER(0, from, r.a, r.b, r.c, r.d, r.e, r.f, r.g);
}
void replay_POP_ATTACK_DEFENCE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_ATTACK_DEFENCE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_ATTACK_DEFENCE(0, from, r.a, r.b, r.c, r.d);
}
void replay_POP_TOLL_DEFENCE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_TOLL_DEFENCE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_TOLL_DEFENCE(0, from, r.a, r.b, r.c, r.d);
}
void replay_POP_SELECT_FREEBUILD_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_SELECT_FREEBUILD_NOTICE(0, from);
}
void replay_POP_BANKRUPTCY(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_BANKRUPTCY r{};
    if (argsOf(tel, &r)) board.BOARD_POP_BANKRUPTCY(0, from, r.a, r.b, r.c);
}
void replay_POP_BANKLOANS(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_BANKLOANS r{};
    if (argsOf(tel, &r)) board.BOARD_POP_BANKLOANS(0, from, r.a, r.b, r.c);
}
void replay_POP_ISLAND_CHARGE_CHOOSE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_ISLAND_CHARGE_CHOOSE(0, from);
}
void replay_POP_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_NOTICE(0, from, r.key);
}
void replay_POP_NOTICE1(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_NOTICE1 r{};
    if (argsOf(tel, &r)) board.BOARD_POP_NOTICE1(0, from, r.a, r.b, r.c);
}
void replay_POP_CHANGE_RULE_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CHANGE_RULE_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANGE_RULE_NOTICE(0, from, r.key);
}
void replay_POP_CHANCECARD_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_NOTICE(0, from, r.key);
}
void replay_POP_CHANCECARD_NOTICE_BLOCK_SELECT(CObjectBoard& board, const defaulTel* tel,
                                               CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, from, r.a, r.b);
}
void replay_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(CObjectBoard& board, const defaulTel* tel,
                                                         CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, from, r.a);
}
void replay_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(CObjectBoard& board, const defaulTel* tel,
                                                         CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, from, r.a);
}
void replay_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(CObjectBoard& board, const defaulTel*,
                                                    CStateMachine* from) {
    board.BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(0, from);
}
void replay_POP_SELECT_OLYMPIC_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_SELECT_OLYMPIC_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_SELECT_OLYMPIC_NOTICE(0, from, r.a);
}
void replay_POP_DELETE_OLYMPIC_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_DELETE_OLYMPIC_NOTICE(0, from);
}
void replay_POP_MUST_SELL_FOR_TOLL(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_MUST_SELL_FOR_TOLL r{};
    if (argsOf(tel, &r)) board.BOARD_POP_MUST_SELL_FOR_TOLL(0, from, r.a, r.b, r.c);
}
void replay_POP_CHANCECARD_OPEN(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CHANCECARD_OPEN r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CHANCECARD_OPEN(0, from, r.a, r.b, r.c != 0);
}
void replay_POP_CITY_INFO(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_CITY_INFO r{};
    if (argsOf(tel, &r)) board.BOARD_POP_CITY_INFO(0, from, r.square);
}
void replay_POP_BLACKHOLE_INFO(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_BLACKHOLE_INFO(0, from);
}
void replay_POP_QUIT(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_QUIT(0, from);
}
void replay_SELECT_TOUR_NOTICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_SELECT_TOUR_NOTICE r{};
    if (argsOf(tel, &r)) board.BOARD_SELECT_TOUR_NOTICE(0, from, r.a);
}
void replay_DELETE_TOUR_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DELETE_TOUR_NOTICE(0, from);
}
void replay_SELECT_BLACKHOLE_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_SELECT_BLACKHOLE_NOTICE(0, from);
}
void replay_DELETE_BLACKHOLE_NOTICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DELETE_BLACKHOLE_NOTICE(0, from);
}
void replay_POP_ARRIVE_TOUR_BLOCK(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_ARRIVE_TOUR_BLOCK(0, from);
}
void replay_SELECT_POPUP_ARRIVAL_GATE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_SELECT_POPUP_ARRIVAL_GATE(0, from);
}
void replay_DELETE_POPUP_ARRIVAL_GATE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_DELETE_POPUP_ARRIVAL_GATE(0, from);
}
void replay_GATE_LINE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_GATE_LINE r{};
    if (argsOf(tel, &r)) board.BOARD_GATE_LINE(0, from, r.a, r.b, r.c != 0);
}
void replay_PARADE_CAR_COME_OUT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_PARADE_CAR_COME_OUT r{};
    if (argsOf(tel, &r)) board.BOARD_PARADE_CAR_COME_OUT(0, from, r.a);
}
void replay_PARADE_CAR_MOVE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_PARADE_CAR_MOVE r{};
    if (argsOf(tel, &r)) board.BOARD_PARADE_CAR_MOVE(0, from, r.a);
}
void replay_BEFORE_OPENNIGHT(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_BEFORE_OPENNIGHT(0, from);
}
void replay_OPENNIGHT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_OPENNIGHT r{};
    if (argsOf(tel, &r)) board.BOARD_OPENNIGHT(0, from, r.a != 0, r.b != 0);
}
void replay_POP_LINE_WANT_MOVE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_POP_LINE_WANT_MOVE r{};
    if (argsOf(tel, &r)) board.BOARD_POP_LINE_WANT_MOVE(0, from, r.a != 0);
}
void replay_POP_MOVE_SPECIALRGN_CHOICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_MOVE_SPECIALRGN_CHOICE(0, from);
}
void replay_POP_FORCE_LANDMARK_CHOICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_FORCE_LANDMARK_CHOICE(0, from);
}
void replay_POP_SHADOW_FORCEMOVE_CHOICE(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_SHADOW_FORCEMOVE_CHOICE(0, from);
}
void replay_PRIVATE_AIRPLANE_MARK(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_PRIVATE_AIRPLANE_MARK r{};
    if (argsOf(tel, &r)) board.BOARD_PRIVATE_AIRPLANE_MARK(0, from, r.a, r.b, r.c);
}
void replay_TRAVEL_MYLAND_MOVE_CHOICE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_TRAVEL_MYLAND_MOVE_CHOICE r{};
    if (argsOf(tel, &r)) board.BOARD_TRAVEL_MYLAND_MOVE_CHOICE(0, from, r.a);
}
void replay_START_BLACKHOLE_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_START_BLACKHOLE_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_START_BLACKHOLE_EFFECT(0, from, r.a);
}
void replay_START_WHITEHOLE_EFFECT(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_START_WHITEHOLE_EFFECT r{};
    if (argsOf(tel, &r)) board.BOARD_START_WHITEHOLE_EFFECT(0, from, r.a);
}
void replay_POP_AUTOPLAY(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_AUTOPLAY(0, from);
}
void replay_POP_DEL_AUTOPLAY(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_DEL_AUTOPLAY(0, from);
}
void replay_CHANGE_PANNEL_GAINMONEY(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_CHANGE_PANNEL_GAINMONEY(0, from);
}
void replay_CHANGE_PANNEL_TURN(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_CHANGE_PANNEL_TURN(0, from);
}
void replay_CHANGE_PANNEL_TIME(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_CHANGE_PANNEL_TIME(0, from);
}
void replay_DICE_RANGE_WANT_MOVE(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_DICE_RANGE_WANT_MOVE r{};
    if (argsOf(tel, &r)) board.BOARD_DICE_RANGE_WANT_MOVE(0, from, r.a, r.b, r.c != 0, r.d);
}
void replay_STRATEGIC_WITHDRAWAL(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_STRATEGIC_WITHDRAWAL r{};
    if (argsOf(tel, &r)) board.BOARD_STRATEGIC_WITHDRAWAL(0, from, r.a);
}
void replay_POP_FREE_MOVE_POPUP(CObjectBoard& board, const defaulTel*, CStateMachine* from) {
    board.BOARD_POP_FREE_MOVE_POPUP(0, from);
}
void replay_ACTIVE_RGN_PROTECTION_PLAYER(CObjectBoard& board, const defaulTel* tel, CStateMachine* from) {
    BoardArgs_ACTIVE_RGN_PROTECTION_PLAYER r{};
    if (argsOf(tel, &r)) board.BOARD_ACTIVE_RGN_PROTECTION_PLAYER(0, from, r.a, r.b);
}

struct TelRoute {
    int id;
    Replay replay;
};

constexpr TelRoute kRoutes[] = {
    {BOARD_TEL_SET_STARTINFO, &replay_SET_STARTINFO},
    {BOARD_TEL_DEFAULT_FOCUS, &replay_DEFAULT_FOCUS},
    {BOARD_TEL_BLOCK_FOCUS, &replay_BLOCK_FOCUS},
    {BOARD_TEL_PLAY_MONEY, &replay_PLAY_MONEY},
    {BOARD_TEL_FLYING_MONEY, &replay_FLYING_MONEY},
    {BOARD_TEL_FLY_MONEY_END, &replay_FLY_MONEY_END},
    {BOARD_TEL_TOTAL_PLAY_MONEY, &replay_TOTAL_PLAY_MONEY},
    {BOARD_TEL_TOTAL_SRC_FLYING_MONEY, &replay_TOTAL_SRC_FLYING_MONEY},
    {BOARD_TEL_TOTAL_DST_FLYING_MONEY, &replay_TOTAL_DST_FLYING_MONEY},
    {BOARD_TEL_TOTAL_PLAY_USER_MONEY_UPDATE, &replay_TOTAL_PLAY_USER_MONEY_UPDATE},
    {BOARD_TEL_PLAYER_FLOOR_MONEY_UPDATE, &replay_PLAYER_FLOOR_MONEY_UPDATE},
    {BOARD_TEL_POP_CHANCECARDS_CHOICE, &replay_POP_CHANCECARDS_CHOICE},
    {BOARD_TEL_POP_CHANCECARD_LOOTING, &replay_POP_CHANCECARD_LOOTING},
    {BOARD_TEL_INIT_POSITION_DICE, &replay_INIT_POSITION_DICE},
    {BOARD_TEL_INVISIBLE_DICE_BTN, &replay_INVISIBLE_DICE_BTN},
    {BOARD_TEL_VISIBLE_DICE_BTN, &replay_VISIBLE_DICE_BTN},
    {BOARD_TEL_DICE_THROW, &replay_DICE_THROW},
    {BOARD_TEL_DICE_THROW_DONE, &replay_DICE_THROW_DONE},
    {BOARD_TEL_MUST_SELL_FOR_TOLL_CLICK, &replay_MUST_SELL_FOR_TOLL_CLICK},
    {BOARD_TEL_POP_DECISION_PLAY_TURN, &replay_POP_DECISION_PLAY_TURN},
    {BOARD_TEL_DECIDED_PLAY_TURN, &replay_DECIDED_PLAY_TURN},
    {BOARD_TEL_DECIDED_PLAY_TURN_ANI, &replay_DECIDED_PLAY_TURN_ANI},
    {BOARD_TEL_DECIDED_PLAY_TURN_ANI_END, &replay_DECIDED_PLAY_TURN_ANI_END},
    {BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT, &replay_SHOW_HIDDEN_TICKET_EFFECT},
    {BOARD_TEL_ARRIVAL_MARK, &replay_ARRIVAL_MARK},
    {BOARD_TEL_CHANGE_TURN, &replay_CHANGE_TURN},
    {BOARD_TEL_STOP_TIMER, &replay_STOP_TIMER},
    {BOARD_TEL_USE_HUD_RANKING, &replay_USE_HUD_RANKING},
    {BOARD_TEL_CHANGE_HUD_MONEY, &replay_CHANGE_HUD_MONEY},
    {BOARD_TEL_READY_TRANSFERCITY, &replay_READY_TRANSFERCITY},
    {BOARD_TEL_HUD_CLICK, &replay_HUD_CLICK},
    {BOARD_TEL_HUD_LUCKY_EFFECT, &replay_HUD_LUCKY_EFFECT},
    {BOARD_TEL_HUD_GROW_LUCKY_EFFECT, &replay_HUD_GROW_LUCKY_EFFECT},
    {BOARD_TEL_HUD_DUAL_CONTROL_NEXT_TURN, &replay_HUD_DUAL_CONTROL_NEXT_TURN},
    {BOARD_TEL_CHANGE_MONEY_HUD_EFFECT, &replay_CHANGE_MONEY_HUD_EFFECT},
    {BOARD_TEL_FLYMONEY_AMOUNT, &replay_FLYMONEY_AMOUNT},
    {BOARD_TEL_CITY_DEED_PAPER_EFFECT, &replay_CITY_DEED_PAPER_EFFECT},
    {BOARD_TEL_USE_DICE_FUNC, &replay_USE_DICE_FUNC},
    {BOARD_TEL_ARRIVAL_POSISTION, &replay_ARRIVAL_POSISTION},
    {BOARD_TEL_BOSS_REGEN_UPDATE, &replay_BOSS_REGEN_UPDATE},
    {BOARD_TEL_BOSS_APPEAR_PROCESS, &replay_BOSS_APPEAR_PROCESS},
    {BOARD_TEL_BOSS_MAGICAL_CIRCLE_GENERATE, &replay_BOSS_MAGICAL_CIRCLE_GENERATE},
    {BOARD_TEL_BOSS_MAGICAL_CIRCLE_LINK_EFFECT, &replay_BOSS_MAGICAL_CIRCLE_LINK_EFFECT},
    {BOARD_TEL_BOSS_DESTROY_ALL_TOWER, &replay_BOSS_DESTROY_ALL_TOWER},
    {BOARD_TEL_BOSS_WARNING_NOTICE, &replay_BOSS_WARNING_NOTICE},
    {BOARD_TEL_BOSS_DESCRIPTION_ATTACK_SPOT, &replay_BOSS_DESCRIPTION_ATTACK_SPOT},
    {BOARD_TEL_BOSS_VISIBLE_DICE_BTN, &replay_BOSS_VISIBLE_DICE_BTN},
    {BOARD_TEL_BOSS_INVISIBLE_DICE_BTN, &replay_BOSS_INVISIBLE_DICE_BTN},
    {BOARD_TEL_BOSS_DICE_THROW, &replay_BOSS_DICE_THROW},
    {BOARD_TEL_BOSS_DICE_THROW_DONE, &replay_BOSS_DICE_THROW_DONE},
    {BOARD_TEL_BOSS_ATTACK_CAST_EFFECT, &replay_BOSS_ATTACK_CAST_EFFECT},
    {BOARD_TEL_BOSS_ATTACK_EFFECT, &replay_BOSS_ATTACK_EFFECT},
    {BOARD_TEL_BOSS_WEAKPOINT_DELETE, &replay_BOSS_WEAKPOINT_DELETE},
    {BOARD_TEL_HUD_DEMAGE_EFFECT, &replay_HUD_DEMAGE_EFFECT},
    {BOARD_TEL_HUD_ALERT_MESSAGE, &replay_HUD_ALERT_MESSAGE},
    {BOARD_TEL_POP_SELECT_TOWER_NOTICE, &replay_POP_SELECT_TOWER_NOTICE},
    {BOARD_TEL_POP_DELETE_TOWER_NOTICE, &replay_POP_DELETE_TOWER_NOTICE},
    {BOARD_TEL_BASE_DICE_THROW, &replay_BASE_DICE_THROW},
    {BOARD_TEL_BASE_DICE_THROW_DONE, &replay_BASE_DICE_THROW_DONE},
    {BOARD_TEL_ATTACK_SHAKE, &replay_ATTACK_SHAKE},
    {BOARD_TEL_POP_STRUCT_ASK, &replay_POP_STRUCT_ASK},
    {BOARD_TEL_POP_CHATTING, &replay_POP_CHATTING},
    {BOARD_TEL_POP_CHATTING_WARNING_MYTURN, &replay_POP_CHATTING_WARNING_MYTURN},
    {BOARD_TEL_POP_CHATTING_WARNING_ATTACK, &replay_POP_CHATTING_WARNING_ATTACK},
    {BOARD_TEL_POP_EMOTICON, &replay_POP_EMOTICON},
    {BOARD_TEL_POP_TAX, &replay_POP_TAX},
    {BOARD_TEL_POP_TAKE_OVER, &replay_POP_TAKE_OVER},
    {BOARD_TEL_POP_ATTACK_DEFENCE, &replay_POP_ATTACK_DEFENCE},
    {BOARD_TEL_POP_TOLL_DEFENCE, &replay_POP_TOLL_DEFENCE},
    {BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE, &replay_POP_SELECT_FREEBUILD_NOTICE},
    {BOARD_TEL_POP_BANKRUPTCY, &replay_POP_BANKRUPTCY},
    {BOARD_TEL_POP_BANKLOANS, &replay_POP_BANKLOANS},
    {BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE, &replay_POP_ISLAND_CHARGE_CHOOSE},
    {BOARD_TEL_POP_NOTICE, &replay_POP_NOTICE},
    {BOARD_TEL_POP_NOTICE1, &replay_POP_NOTICE1},
    {BOARD_TEL_POP_CHANGE_RULE_NOTICE, &replay_POP_CHANGE_RULE_NOTICE},
    {BOARD_TEL_POP_CHANCECARD_NOTICE, &replay_POP_CHANCECARD_NOTICE},
    {BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT, &replay_POP_CHANCECARD_NOTICE_BLOCK_SELECT},
    {BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER,
     &replay_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER},
    {BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE,
     &replay_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE},
    {BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE, &replay_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE},
    {BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE, &replay_POP_SELECT_OLYMPIC_NOTICE},
    {BOARD_TEL_POP_DELETE_OLYMPIC_NOTICE, &replay_POP_DELETE_OLYMPIC_NOTICE},
    {BOARD_TEL_POP_MUST_SELL_FOR_TOLL, &replay_POP_MUST_SELL_FOR_TOLL},
    {BOARD_TEL_POP_CHANCECARD_OPEN, &replay_POP_CHANCECARD_OPEN},
    {BOARD_TEL_POP_CITY_INFO, &replay_POP_CITY_INFO},
    {BOARD_TEL_POP_BLACKHOLE_INFO, &replay_POP_BLACKHOLE_INFO},
    {BOARD_TEL_POP_QUIT, &replay_POP_QUIT},
    {BOARD_TEL_SELECT_TOUR_NOTICE, &replay_SELECT_TOUR_NOTICE},
    {BOARD_TEL_DELETE_TOUR_NOTICE, &replay_DELETE_TOUR_NOTICE},
    {BOARD_TEL_SELECT_BLACKHOLE_NOTICE, &replay_SELECT_BLACKHOLE_NOTICE},
    {BOARD_TEL_DELETE_BLACKHOLE_NOTICE, &replay_DELETE_BLACKHOLE_NOTICE},
    {BOARD_TEL_POP_ARRIVE_TOUR_BLOCK, &replay_POP_ARRIVE_TOUR_BLOCK},
    {BOARD_TEL_SELECT_POPUP_ARRIVAL_GATE, &replay_SELECT_POPUP_ARRIVAL_GATE},
    {BOARD_TEL_DELETE_POPUP_ARRIVAL_GATE, &replay_DELETE_POPUP_ARRIVAL_GATE},
    {BOARD_TEL_GATE_LINE, &replay_GATE_LINE},
    {BOARD_TEL_PARADE_CAR_COME_OUT, &replay_PARADE_CAR_COME_OUT},
    {BOARD_TEL_PARADE_CAR_MOVE, &replay_PARADE_CAR_MOVE},
    {BOARD_TEL_BEFORE_OPENNIGHT, &replay_BEFORE_OPENNIGHT},
    {BOARD_TEL_OPENNIGHT, &replay_OPENNIGHT},
    {BOARD_TEL_POP_LINE_WANT_MOVE, &replay_POP_LINE_WANT_MOVE},
    {BOARD_TEL_POP_MOVE_SPECIALRGN_CHOICE, &replay_POP_MOVE_SPECIALRGN_CHOICE},
    {BOARD_TEL_POP_FORCE_LANDMARK_CHOICE, &replay_POP_FORCE_LANDMARK_CHOICE},
    {BOARD_TEL_POP_SHADOW_FORCEMOVE_CHOICE, &replay_POP_SHADOW_FORCEMOVE_CHOICE},
    {BOARD_TEL_PRIVATE_AIRPLANE_MARK, &replay_PRIVATE_AIRPLANE_MARK},
    {BOARD_TEL_TRAVEL_MYLAND_MOVE_CHOICE, &replay_TRAVEL_MYLAND_MOVE_CHOICE},
    {BOARD_TEL_START_BLACKHOLE_EFFECT, &replay_START_BLACKHOLE_EFFECT},
    {BOARD_TEL_START_WHITEHOLE_EFFECT, &replay_START_WHITEHOLE_EFFECT},
    {BOARD_TEL_POP_AUTOPLAY, &replay_POP_AUTOPLAY},
    {BOARD_TEL_POP_DEL_AUTOPLAY, &replay_POP_DEL_AUTOPLAY},
    {BOARD_TEL_CHANGE_PANNEL_GAINMONEY, &replay_CHANGE_PANNEL_GAINMONEY},
    {BOARD_TEL_CHANGE_PANNEL_TURN, &replay_CHANGE_PANNEL_TURN},
    {BOARD_TEL_CHANGE_PANNEL_TIME, &replay_CHANGE_PANNEL_TIME},
    {BOARD_TEL_DICE_RANGE_WANT_MOVE, &replay_DICE_RANGE_WANT_MOVE},
    {BOARD_TEL_STRATEGIC_WITHDRAWAL, &replay_STRATEGIC_WITHDRAWAL},
    {BOARD_TEL_POP_FREE_MOVE_POPUP, &replay_POP_FREE_MOVE_POPUP},
    {BOARD_TEL_ACTIVE_RGN_PROTECTION_PLAYER, &replay_ACTIVE_RGN_PROTECTION_PLAYER},
};
}  // namespace

void CObjectBoard::copyText(char (&out)[kBoardTextBytes], const char* text) {
    std::memset(out, 0, sizeof(out));
    if (!text) return;
    const size_t length = strnlen(text, sizeof(out) - 1);
    std::memcpy(out, text, length);
}

void CObjectBoard::OnMessage(defaulTel* tel) {
    if (!tel) return;
    for (const TelRoute& route : kRoutes)
        if (route.id == tel->msgId) return route.replay(*this, tel, tel->sender);
}
