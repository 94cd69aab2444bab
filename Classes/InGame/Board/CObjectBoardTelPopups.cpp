// The board's telegram handlers, part two (popups, notices and board effects): each posts its own id with its arguments copied by
// value when it has a delay; the work of most comes with the screens they drive.
#include <cstring>

#include "InGame/Board/CObjectBoard.h"

void CObjectBoard::BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_POP_STRUCT_ASK r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_STRUCT_ASK, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHATTING(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_CHATTING, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_CHATTING_WARNING_MYTURN, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_CHATTING_WARNING_ATTACK, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_EMOTICON(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_EMOTICON, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_TAX(int delayMs, CStateMachine* sender, long long a, long long b, long long c) {
    if (delayMs > 0) {
        BoardArgs_POP_TAX r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_TAX, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c, int d, int e, int f, long long g) {
    if (delayMs > 0) {
        BoardArgs_POP_TAKE_OVER r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        r.e = e;
        r.f = f;
        r.g = g;
        return post(delayMs, sender, BOARD_TEL_POP_TAKE_OVER, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)e;
    (void)f;
    (void)g;
    (void)sender;
}

void CObjectBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_POP_ATTACK_DEFENCE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_ATTACK_DEFENCE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) {
    if (delayMs > 0) {
        BoardArgs_POP_TOLL_DEFENCE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_TOLL_DEFENCE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_BANKRUPTCY r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_BANKRUPTCY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_BANKLOANS r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_BANKLOANS, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_NOTICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)key;
    (void)sender;
}

void CObjectBoard::BOARD_POP_NOTICE1(int delayMs, CStateMachine* sender, const char* a, const char* b, const char* c) {
    if (delayMs > 0) {
        BoardArgs_POP_NOTICE1 r{};
        copyText(r.a, a);
        copyText(r.b, b);
        copyText(r.c, c);
        return post(delayMs, sender, BOARD_TEL_POP_NOTICE1, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANGE_RULE_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANGE_RULE_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_CHANGE_RULE_NOTICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)key;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)key;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_POP_SELECT_OLYMPIC_NOTICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_DELETE_OLYMPIC_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_MUST_SELL_FOR_TOLL r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_MUST_SELL_FOR_TOLL, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_OPEN r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_OPEN, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_POP_CITY_INFO(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        BoardArgs_POP_CITY_INFO r{};
        r.square = square;
        return post(delayMs, sender, BOARD_TEL_POP_CITY_INFO, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)square;
    (void)sender;
}

void CObjectBoard::BOARD_POP_BLACKHOLE_INFO(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_BLACKHOLE_INFO, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_QUIT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_QUIT, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_SELECT_TOUR_NOTICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_SELECT_TOUR_NOTICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_DELETE_TOUR_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_DELETE_TOUR_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_SELECT_BLACKHOLE_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_DELETE_BLACKHOLE_NOTICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_ARRIVE_TOUR_BLOCK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_ARRIVE_TOUR_BLOCK, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_SELECT_POPUP_ARRIVAL_GATE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_DELETE_POPUP_ARRIVAL_GATE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_GATE_LINE(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_GATE_LINE r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_GATE_LINE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_PARADE_CAR_COME_OUT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_PARADE_CAR_COME_OUT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_PARADE_CAR_COME_OUT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_PARADE_CAR_MOVE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_PARADE_CAR_MOVE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_PARADE_CAR_MOVE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_BEFORE_OPENNIGHT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_BEFORE_OPENNIGHT, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_OPENNIGHT(int delayMs, CStateMachine* sender, bool a, bool b) {
    if (delayMs > 0) {
        BoardArgs_OPENNIGHT r{};
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        r.b = static_cast<uint8_t>(b ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_OPENNIGHT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)sender;
}

void CObjectBoard::BOARD_POP_LINE_WANT_MOVE(int delayMs, CStateMachine* sender, bool a) {
    if (delayMs > 0) {
        BoardArgs_POP_LINE_WANT_MOVE r{};
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_POP_LINE_WANT_MOVE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_MOVE_SPECIALRGN_CHOICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_FORCE_LANDMARK_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_FORCE_LANDMARK_CHOICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_SHADOW_FORCEMOVE_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_SHADOW_FORCEMOVE_CHOICE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_PRIVATE_AIRPLANE_MARK(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_PRIVATE_AIRPLANE_MARK r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_PRIVATE_AIRPLANE_MARK, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_TRAVEL_MYLAND_MOVE_CHOICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_TRAVEL_MYLAND_MOVE_CHOICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_START_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_START_BLACKHOLE_EFFECT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_START_BLACKHOLE_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_START_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_START_WHITEHOLE_EFFECT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_START_WHITEHOLE_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_AUTOPLAY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_AUTOPLAY, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_POP_DEL_AUTOPLAY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_DEL_AUTOPLAY, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_GAINMONEY, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TURN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_TURN, BoardArgsNone{});
    }
    (void)sender;
    ++m_trace.panelTurnCount;
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_TIME, BoardArgsNone{});
    }
    (void)sender;
    ++m_trace.panelTimeCount;
}

void CObjectBoard::BOARD_DICE_RANGE_WANT_MOVE(int delayMs, CStateMachine* sender, int a, int b, bool c, int d) {
    if (delayMs > 0) {
        BoardArgs_DICE_RANGE_WANT_MOVE r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_DICE_RANGE_WANT_MOVE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_STRATEGIC_WITHDRAWAL(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_STRATEGIC_WITHDRAWAL r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_STRATEGIC_WITHDRAWAL, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_POP_FREE_MOVE_POPUP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_POP_FREE_MOVE_POPUP, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_ACTIVE_RGN_PROTECTION_PLAYER(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_ACTIVE_RGN_PROTECTION_PLAYER r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_ACTIVE_RGN_PROTECTION_PLAYER, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)sender;
}
