// The board's telegram handlers, part two (popups, notices and board effects): each posts its own id with its arguments copied by
// value when it has a delay; the work of most comes with the screens they drive.
#include <cstring>

#include "InGame/Board/CObjectBoard.h"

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
