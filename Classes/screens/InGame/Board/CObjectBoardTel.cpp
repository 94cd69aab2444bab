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
}  // namespace

void CObjectBoard::copyText(char (&out)[kBoardTextBytes], const char* text) {
    std::memset(out, 0, sizeof(out));
    if (!text) return;
    const size_t length = strnlen(text, sizeof(out) - 1);
    std::memcpy(out, text, length);
}

void CObjectBoard::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case BOARD_TEL_SET_STARTINFO: {
        BoardArgs_SET_STARTINFO r{};
        if (argsOf(tel, &r)) BOARD_SET_STARTINFO(0, from, r.start != 0);
        return;
    }
    case BOARD_TEL_DEFAULT_FOCUS: return BOARD_DEFAULT_FOCUS(0, from);
    case BOARD_TEL_BLOCK_FOCUS: {
        BoardArgs_BLOCK_FOCUS r{};
        if (argsOf(tel, &r)) BOARD_BLOCK_FOCUS(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_PLAY_MONEY: {
        BoardArgs_PLAY_MONEY r{};
        if (argsOf(tel, &r)) BOARD_PLAY_MONEY(0, from, r.has_view ? &r.view : nullptr);
        return;
    }
    case BOARD_TEL_FLYING_MONEY: {
        BoardArgs_FLYING_MONEY r{};
        if (argsOf(tel, &r)) BOARD_FLYING_MONEY(0, from, r.payer, r.receiver, r.kind);
        return;
    }
    case BOARD_TEL_FLY_MONEY_END: return BOARD_FLY_MONEY_END(0, from);
    case BOARD_TEL_TOTAL_PLAY_MONEY: {
        BoardArgs_TOTAL_PLAY_MONEY r{};
        if (argsOf(tel, &r)) BOARD_TOTAL_PLAY_MONEY(0, from, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr, r.destinationMoney);
        return;
    }
    case BOARD_TEL_TOTAL_SRC_FLYING_MONEY: {
        BoardArgs_TOTAL_SRC_FLYING_MONEY r{};
        if (argsOf(tel, &r)) BOARD_TOTAL_SRC_FLYING_MONEY(0, from, r.info, r.has_sourceMoney ? r.sourceMoney : nullptr);
        return;
    }
    case BOARD_TEL_TOTAL_DST_FLYING_MONEY: {
        BoardArgs_TOTAL_DST_FLYING_MONEY r{};
        if (argsOf(tel, &r)) BOARD_TOTAL_DST_FLYING_MONEY(0, from, r.info, r.destinationMoney);
        return;
    }
    case BOARD_TEL_TOTAL_PLAY_USER_MONEY_UPDATE: {
        BoardArgs_TOTAL_PLAY_USER_MONEY_UPDATE r{};
        if (argsOf(tel, &r)) BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(0, from, r.info);
        return;
    }
    case BOARD_TEL_PLAYER_FLOOR_MONEY_UPDATE: {
        BoardArgs_PLAYER_FLOOR_MONEY_UPDATE r{};
        if (argsOf(tel, &r)) BOARD_PLAYER_FLOOR_MONEY_UPDATE(0, from, r.slot);
        return;
    }
    case BOARD_TEL_POP_CHANCECARDS_CHOICE: {
        BoardArgs_POP_CHANCECARDS_CHOICE r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARDS_CHOICE(0, from, r.has_cards ? r.cards : nullptr, r.count);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_LOOTING: {
        BoardArgs_POP_CHANCECARD_LOOTING r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_LOOTING(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_INIT_POSITION_DICE: {
        BoardArgs_INIT_POSITION_DICE r{};
        if (argsOf(tel, &r)) BOARD_INIT_POSITION_DICE(0, from, r.slot);
        return;
    }
    case BOARD_TEL_INVISIBLE_DICE_BTN: return BOARD_INVISIBLE_DICE_BTN(0, from);
    case BOARD_TEL_VISIBLE_DICE_BTN: {
        BoardArgs_VISIBLE_DICE_BTN r{};
        if (argsOf(tel, &r)) BOARD_VISIBLE_DICE_BTN(0, from, r.serverSlot);
        return;
    }
    case BOARD_TEL_DICE_THROW: {
        BoardArgs_DICE_THROW r{};
        if (argsOf(tel, &r)) BOARD_DICE_THROW(0, from, r.first, r.second, r.kind, r.cardDice != 0);
        return;
    }
    case BOARD_TEL_DICE_THROW_DONE: return BOARD_DICE_THROW_DONE(0, from);
    case BOARD_TEL_MUST_SELL_FOR_TOLL_CLICK: {
        BoardArgs_MUST_SELL_FOR_TOLL_CLICK r{};
        if (argsOf(tel, &r)) BOARD_MUST_SELL_FOR_TOLL_CLICK(0, from, r.amount);
        return;
    }
    case BOARD_TEL_POP_DECISION_PLAY_TURN: {
        BoardArgs_POP_DECISION_PLAY_TURN r{};
        if (argsOf(tel, &r)) BOARD_POP_DECISION_PLAY_TURN(0, from, r.a, r.b);
        return;
    }
    case BOARD_TEL_DECIDED_PLAY_TURN: {
        BoardArgs_DECIDED_PLAY_TURN r{};
        if (argsOf(tel, &r)) BOARD_DECIDED_PLAY_TURN(0, from, r.a, r.b);
        return;
    }
    case BOARD_TEL_DECIDED_PLAY_TURN_ANI: return BOARD_DECIDED_PLAY_TURN_ANI(0, from);
    case BOARD_TEL_DECIDED_PLAY_TURN_ANI_END: return BOARD_DECIDED_PLAY_TURN_ANI_END(0, from);
    case BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT: return BOARD_SHOW_HIDDEN_TICKET_EFFECT(0, from);
    case BOARD_TEL_ARRIVAL_MARK: {
        BoardArgs_ARRIVAL_MARK r{};
        if (argsOf(tel, &r)) BOARD_ARRIVAL_MARK(0, from, r.a, r.b, r.c, r.mark);
        return;
    }
    case BOARD_TEL_CHANGE_TURN: {
        BoardArgs_CHANGE_TURN r{};
        if (argsOf(tel, &r)) BOARD_CHANGE_TURN(0, from, r.slot, r.value);
        return;
    }
    case BOARD_TEL_STOP_TIMER: return BOARD_STOP_TIMER(0, from);
    case BOARD_TEL_USE_HUD_RANKING: {
        BoardArgs_USE_HUD_RANKING r{};
        if (argsOf(tel, &r)) BOARD_USE_HUD_RANKING(0, from, r.slot, r.on != 0);
        return;
    }
    case BOARD_TEL_CHANGE_HUD_MONEY: {
        BoardArgs_CHANGE_HUD_MONEY r{};
        if (argsOf(tel, &r)) BOARD_CHANGE_HUD_MONEY(0, from, r.slot);
        return;
    }
    case BOARD_TEL_READY_TRANSFERCITY: return BOARD_READY_TRANSFERCITY(0, from);
    case BOARD_TEL_HUD_CLICK: {
        BoardArgs_HUD_CLICK r{};
        if (argsOf(tel, &r)) BOARD_HUD_CLICK(0, from, r.a, r.b);
        return;
    }
    case BOARD_TEL_HUD_LUCKY_EFFECT: {
        BoardArgs_HUD_LUCKY_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_HUD_LUCKY_EFFECT(0, from, r.slot, r.skill, r.value < 1 ? 1 : r.value);
        return;
    }
    case BOARD_TEL_HUD_GROW_LUCKY_EFFECT: {
        BoardArgs_HUD_GROW_LUCKY_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_HUD_GROW_LUCKY_EFFECT(0, from, r.a, r.b, r.c, r.d, r.e);
        return;
    }
    case BOARD_TEL_HUD_DUAL_CONTROL_NEXT_TURN: {
        BoardArgs_HUD_DUAL_CONTROL_NEXT_TURN r{};
        if (argsOf(tel, &r)) BOARD_HUD_DUAL_CONTROL_NEXT_TURN(0, from, r.slot);
        return;
    }
    case BOARD_TEL_CHANGE_MONEY_HUD_EFFECT: {
        BoardArgs_CHANGE_MONEY_HUD_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_CHANGE_MONEY_HUD_EFFECT(0, from, r.in != 0, r.corner, r.amount, r.money);
        return;
    }
    case BOARD_TEL_FLYMONEY_AMOUNT: {
        BoardArgs_FLYMONEY_AMOUNT r{};
        if (argsOf(tel, &r)) BOARD_FLYMONEY_AMOUNT(0, from, r.amount, 1.5f);
        return;
    }
    case BOARD_TEL_CITY_DEED_PAPER_EFFECT: {
        BoardArgs_CITY_DEED_PAPER_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_CITY_DEED_PAPER_EFFECT(0, from, r.a, r.b, r.c, r.d);
        return;
    }
    case BOARD_TEL_USE_DICE_FUNC: {
        BoardArgs_USE_DICE_FUNC r{};
        if (argsOf(tel, &r)) BOARD_USE_DICE_FUNC(0, from, r.kind, r.serverSlot);
        return;
    }
    case BOARD_TEL_ARRIVAL_POSISTION: {
        BoardArgs_ARRIVAL_POSISTION r{};
        if (argsOf(tel, &r)) BOARD_ARRIVAL_POSISTION(0, from, r.a != 0, r.b, r.c != 0, r.d != 0, static_cast<SKILL_TYPE>(0));
        return;
    }
    case BOARD_TEL_BOSS_REGEN_UPDATE: {
        BoardArgs_BOSS_REGEN_UPDATE r{};
        if (argsOf(tel, &r)) BOARD_BOSS_REGEN_UPDATE(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_BOSS_APPEAR_PROCESS: {
        BoardArgs_BOSS_APPEAR_PROCESS r{};
        if (argsOf(tel, &r)) BOARD_BOSS_APPEAR_PROCESS(0, from, r.a, r.b, r.c, r.d);
        return;
    }
    case BOARD_TEL_BOSS_MAGICAL_CIRCLE_GENERATE: {
        BoardArgs_BOSS_MAGICAL_CIRCLE_GENERATE r{};
        if (argsOf(tel, &r)) BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(0, from, r.a);
        return;
    }
    case BOARD_TEL_BOSS_MAGICAL_CIRCLE_LINK_EFFECT: return BOARD_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(0, from);
    case BOARD_TEL_BOSS_DESTROY_ALL_TOWER: {
        BoardArgs_BOSS_DESTROY_ALL_TOWER r{};
        if (argsOf(tel, &r)) BOARD_BOSS_DESTROY_ALL_TOWER(0, from, r.square);
        return;
    }
    case BOARD_TEL_BOSS_WARNING_NOTICE: {
        BoardArgs_BOSS_WARNING_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_BOSS_WARNING_NOTICE(0, from, r.a, r.b);
        return;
    }
    case BOARD_TEL_BOSS_DESCRIPTION_ATTACK_SPOT: {
        BoardArgs_BOSS_DESCRIPTION_ATTACK_SPOT r{};
        if (argsOf(tel, &r)) BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(0, from, r.a);
        return;
    }
    case BOARD_TEL_BOSS_VISIBLE_DICE_BTN: {
        BoardArgs_BOSS_VISIBLE_DICE_BTN r{};
        if (argsOf(tel, &r)) BOARD_BOSS_VISIBLE_DICE_BTN(0, from, r.serverSlot);
        return;
    }
    case BOARD_TEL_BOSS_INVISIBLE_DICE_BTN: return BOARD_BOSS_INVISIBLE_DICE_BTN(0, from);
    case BOARD_TEL_BOSS_DICE_THROW: {
        BoardArgs_BOSS_DICE_THROW r{};
        if (argsOf(tel, &r)) BOARD_BOSS_DICE_THROW(0, from, r.first, r.second, r.kind, r.a != 0, r.b != 0);
        return;
    }
    case BOARD_TEL_BOSS_DICE_THROW_DONE: return BOARD_BOSS_DICE_THROW_DONE(0, from);
    case BOARD_TEL_BOSS_ATTACK_CAST_EFFECT: {
        BoardArgs_BOSS_ATTACK_CAST_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_BOSS_ATTACK_CAST_EFFECT(0, from, r.a, r.b, r.c, r.d != 0);
        return;
    }
    case BOARD_TEL_BOSS_ATTACK_EFFECT: {
        BoardArgs_BOSS_ATTACK_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_BOSS_ATTACK_EFFECT(0, from, r.a, r.b, r.c, r.d != 0);
        return;
    }
    case BOARD_TEL_BOSS_WEAKPOINT_DELETE: return BOARD_BOSS_WEAKPOINT_DELETE(0, from);
    case BOARD_TEL_HUD_DEMAGE_EFFECT: {
        BoardArgs_HUD_DEMAGE_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_HUD_DEMAGE_EFFECT(0, from, r.a, r.b, r.c != 0);
        return;
    }
    case BOARD_TEL_HUD_ALERT_MESSAGE: {
        BoardArgs_HUD_ALERT_MESSAGE r{};
        if (argsOf(tel, &r)) BOARD_HUD_ALERT_MESSAGE(0, from, r.a, r.message);
        return;
    }
    case BOARD_TEL_POP_SELECT_TOWER_NOTICE: return BOARD_POP_SELECT_TOWER_NOTICE(0, from);
    case BOARD_TEL_POP_DELETE_TOWER_NOTICE: return BOARD_POP_DELETE_TOWER_NOTICE(0, from);
    case BOARD_TEL_BASE_DICE_THROW: {
        BoardArgs_BASE_DICE_THROW r{};
        if (argsOf(tel, &r)) BOARD_BASE_DICE_THROW(0, from, r.first, r.second, r.kind, r.a != 0, r.b != 0);
        return;
    }
    case BOARD_TEL_BASE_DICE_THROW_DONE: return BOARD_BASE_DICE_THROW_DONE(0, from);
    case BOARD_TEL_ATTACK_SHAKE: {
        BoardArgs_ATTACK_SHAKE r{};
        if (argsOf(tel, &r)) BOARD_ATTACK_SHAKE(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_STRUCT_ASK: {
        BoardArgs_POP_STRUCT_ASK r{};
        if (argsOf(tel, &r)) BOARD_POP_STRUCT_ASK(0, from, r.a, r.b, r.c, r.d);
        return;
    }
    case BOARD_TEL_POP_CHATTING: return BOARD_POP_CHATTING(0, from);
    case BOARD_TEL_POP_CHATTING_WARNING_MYTURN: return BOARD_POP_CHATTING_WARNING_MYTURN(0, from);
    case BOARD_TEL_POP_CHATTING_WARNING_ATTACK: return BOARD_POP_CHATTING_WARNING_ATTACK(0, from);
    case BOARD_TEL_POP_EMOTICON: return BOARD_POP_EMOTICON(0, from);
    case BOARD_TEL_POP_TAX: {
        BoardArgs_POP_TAX r{};
        if (argsOf(tel, &r)) BOARD_POP_TAX(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_POP_TAKE_OVER: {
        BoardArgs_POP_TAKE_OVER r{};
        if (argsOf(tel, &r)) BOARD_POP_TAKE_OVER(0, from, r.a, r.b, r.c, r.d, r.e, r.f, r.g);
        return;
    }
    case BOARD_TEL_POP_ATTACK_DEFENCE: {
        BoardArgs_POP_ATTACK_DEFENCE r{};
        if (argsOf(tel, &r)) BOARD_POP_ATTACK_DEFENCE(0, from, r.a, r.b, r.c, r.d);
        return;
    }
    case BOARD_TEL_POP_TOLL_DEFENCE: {
        BoardArgs_POP_TOLL_DEFENCE r{};
        if (argsOf(tel, &r)) BOARD_POP_TOLL_DEFENCE(0, from, r.a, r.b, r.c, r.d);
        return;
    }
    case BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE: return BOARD_POP_SELECT_FREEBUILD_NOTICE(0, from);
    case BOARD_TEL_POP_BANKRUPTCY: {
        BoardArgs_POP_BANKRUPTCY r{};
        if (argsOf(tel, &r)) BOARD_POP_BANKRUPTCY(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_POP_BANKLOANS: {
        BoardArgs_POP_BANKLOANS r{};
        if (argsOf(tel, &r)) BOARD_POP_BANKLOANS(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE: return BOARD_POP_ISLAND_CHARGE_CHOOSE(0, from);
    case BOARD_TEL_POP_NOTICE: {
        BoardArgs_POP_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_POP_NOTICE(0, from, r.key);
        return;
    }
    case BOARD_TEL_POP_NOTICE1: {
        BoardArgs_POP_NOTICE1 r{};
        if (argsOf(tel, &r)) BOARD_POP_NOTICE1(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_POP_CHANGE_RULE_NOTICE: {
        BoardArgs_POP_CHANGE_RULE_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANGE_RULE_NOTICE(0, from, r.key);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_NOTICE: {
        BoardArgs_POP_CHANCECARD_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_NOTICE(0, from, r.key);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT: {
        BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, from, r.a, r.b);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER: {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE: {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE: return BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(0, from);
    case BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE: {
        BoardArgs_POP_SELECT_OLYMPIC_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_POP_SELECT_OLYMPIC_NOTICE(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_DELETE_OLYMPIC_NOTICE: return BOARD_POP_DELETE_OLYMPIC_NOTICE(0, from);
    case BOARD_TEL_POP_MUST_SELL_FOR_TOLL: {
        BoardArgs_POP_MUST_SELL_FOR_TOLL r{};
        if (argsOf(tel, &r)) BOARD_POP_MUST_SELL_FOR_TOLL(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_POP_CHANCECARD_OPEN: {
        BoardArgs_POP_CHANCECARD_OPEN r{};
        if (argsOf(tel, &r)) BOARD_POP_CHANCECARD_OPEN(0, from, r.a, r.b, r.c != 0);
        return;
    }
    case BOARD_TEL_POP_CITY_INFO: {
        BoardArgs_POP_CITY_INFO r{};
        if (argsOf(tel, &r)) BOARD_POP_CITY_INFO(0, from, r.square);
        return;
    }
    case BOARD_TEL_POP_BLACKHOLE_INFO: return BOARD_POP_BLACKHOLE_INFO(0, from);
    case BOARD_TEL_POP_QUIT: return BOARD_POP_QUIT(0, from);
    case BOARD_TEL_SELECT_TOUR_NOTICE: {
        BoardArgs_SELECT_TOUR_NOTICE r{};
        if (argsOf(tel, &r)) BOARD_SELECT_TOUR_NOTICE(0, from, r.a);
        return;
    }
    case BOARD_TEL_DELETE_TOUR_NOTICE: return BOARD_DELETE_TOUR_NOTICE(0, from);
    case BOARD_TEL_SELECT_BLACKHOLE_NOTICE: return BOARD_SELECT_BLACKHOLE_NOTICE(0, from);
    case BOARD_TEL_DELETE_BLACKHOLE_NOTICE: return BOARD_DELETE_BLACKHOLE_NOTICE(0, from);
    case BOARD_TEL_POP_ARRIVE_TOUR_BLOCK: return BOARD_POP_ARRIVE_TOUR_BLOCK(0, from);
    case BOARD_TEL_SELECT_POPUP_ARRIVAL_GATE: return BOARD_SELECT_POPUP_ARRIVAL_GATE(0, from);
    case BOARD_TEL_DELETE_POPUP_ARRIVAL_GATE: return BOARD_DELETE_POPUP_ARRIVAL_GATE(0, from);
    case BOARD_TEL_GATE_LINE: {
        BoardArgs_GATE_LINE r{};
        if (argsOf(tel, &r)) BOARD_GATE_LINE(0, from, r.a, r.b, r.c != 0);
        return;
    }
    case BOARD_TEL_PARADE_CAR_COME_OUT: {
        BoardArgs_PARADE_CAR_COME_OUT r{};
        if (argsOf(tel, &r)) BOARD_PARADE_CAR_COME_OUT(0, from, r.a);
        return;
    }
    case BOARD_TEL_PARADE_CAR_MOVE: {
        BoardArgs_PARADE_CAR_MOVE r{};
        if (argsOf(tel, &r)) BOARD_PARADE_CAR_MOVE(0, from, r.a);
        return;
    }
    case BOARD_TEL_BEFORE_OPENNIGHT: return BOARD_BEFORE_OPENNIGHT(0, from);
    case BOARD_TEL_OPENNIGHT: {
        BoardArgs_OPENNIGHT r{};
        if (argsOf(tel, &r)) BOARD_OPENNIGHT(0, from, r.a != 0, r.b != 0);
        return;
    }
    case BOARD_TEL_POP_LINE_WANT_MOVE: {
        BoardArgs_POP_LINE_WANT_MOVE r{};
        if (argsOf(tel, &r)) BOARD_POP_LINE_WANT_MOVE(0, from, r.a != 0);
        return;
    }
    case BOARD_TEL_POP_MOVE_SPECIALRGN_CHOICE: return BOARD_POP_MOVE_SPECIALRGN_CHOICE(0, from);
    case BOARD_TEL_POP_FORCE_LANDMARK_CHOICE: return BOARD_POP_FORCE_LANDMARK_CHOICE(0, from);
    case BOARD_TEL_POP_SHADOW_FORCEMOVE_CHOICE: return BOARD_POP_SHADOW_FORCEMOVE_CHOICE(0, from);
    case BOARD_TEL_PRIVATE_AIRPLANE_MARK: {
        BoardArgs_PRIVATE_AIRPLANE_MARK r{};
        if (argsOf(tel, &r)) BOARD_PRIVATE_AIRPLANE_MARK(0, from, r.a, r.b, r.c);
        return;
    }
    case BOARD_TEL_TRAVEL_MYLAND_MOVE_CHOICE: {
        BoardArgs_TRAVEL_MYLAND_MOVE_CHOICE r{};
        if (argsOf(tel, &r)) BOARD_TRAVEL_MYLAND_MOVE_CHOICE(0, from, r.a);
        return;
    }
    case BOARD_TEL_START_BLACKHOLE_EFFECT: {
        BoardArgs_START_BLACKHOLE_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_START_BLACKHOLE_EFFECT(0, from, r.a);
        return;
    }
    case BOARD_TEL_START_WHITEHOLE_EFFECT: {
        BoardArgs_START_WHITEHOLE_EFFECT r{};
        if (argsOf(tel, &r)) BOARD_START_WHITEHOLE_EFFECT(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_AUTOPLAY: return BOARD_POP_AUTOPLAY(0, from);
    case BOARD_TEL_POP_DEL_AUTOPLAY: return BOARD_POP_DEL_AUTOPLAY(0, from);
    case BOARD_TEL_CHANGE_PANNEL_GAINMONEY: return BOARD_CHANGE_PANNEL_GAINMONEY(0, from);
    case BOARD_TEL_CHANGE_PANNEL_TURN: return BOARD_CHANGE_PANNEL_TURN(0, from);
    case BOARD_TEL_CHANGE_PANNEL_TIME: return BOARD_CHANGE_PANNEL_TIME(0, from);
    case BOARD_TEL_DICE_RANGE_WANT_MOVE: {
        BoardArgs_DICE_RANGE_WANT_MOVE r{};
        if (argsOf(tel, &r)) BOARD_DICE_RANGE_WANT_MOVE(0, from, r.a, r.b, r.c != 0, r.d);
        return;
    }
    case BOARD_TEL_STRATEGIC_WITHDRAWAL: {
        BoardArgs_STRATEGIC_WITHDRAWAL r{};
        if (argsOf(tel, &r)) BOARD_STRATEGIC_WITHDRAWAL(0, from, r.a);
        return;
    }
    case BOARD_TEL_POP_FREE_MOVE_POPUP: return BOARD_POP_FREE_MOVE_POPUP(0, from);
    case BOARD_TEL_ACTIVE_RGN_PROTECTION_PLAYER: {
        BoardArgs_ACTIVE_RGN_PROTECTION_PLAYER r{};
        if (argsOf(tel, &r)) BOARD_ACTIVE_RGN_PROTECTION_PLAYER(0, from, r.a, r.b);
        return;
    }
    default: return;
    }
}

