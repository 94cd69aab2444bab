// The board's telegram handlers, part one (stage, money, HUD and boss): each posts its own id with its arguments copied by
// value when it has a delay; the work of most comes with the screens they drive.
#include <cstring>

#include "InGame/Board/CObjectBoard.h"

void CObjectBoard::BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool start) {
    if (delayMs > 0) {
        BoardArgs_SET_STARTINFO r{};
        r.start = static_cast<uint8_t>(start ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_SET_STARTINFO, r);
    }
    setStartInfo(sender, start);
}

void CObjectBoard::BOARD_SHOW_HIDDEN_TICKET_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, ACTIVE_SKILL_INFO skill, int value) {
    if (delayMs > 0) {
        BoardArgs_HUD_LUCKY_EFFECT r{};
        r.slot = slot;
        r.skill = skill;
        r.value = value;
        return post(delayMs, sender, BOARD_TEL_HUD_LUCKY_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)slot;
    (void)skill;
    (void)value;
    (void)sender;
}

void CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d, int e) {
    if (delayMs > 0) {
        BoardArgs_HUD_GROW_LUCKY_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        r.e = e;
        return post(delayMs, sender, BOARD_TEL_HUD_GROW_LUCKY_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)e;
    (void)sender;
}

void CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_CITY_DEED_PAPER_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_CITY_DEED_PAPER_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_REGEN_UPDATE(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_BOSS_REGEN_UPDATE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_BOSS_REGEN_UPDATE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_APPEAR_PROCESS r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_BOSS_APPEAR_PROCESS, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_BOSS_MAGICAL_CIRCLE_GENERATE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_BOSS_MAGICAL_CIRCLE_GENERATE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        BoardArgs_BOSS_DESTROY_ALL_TOWER r{};
        r.square = square;
        return post(delayMs, sender, BOARD_TEL_BOSS_DESTROY_ALL_TOWER, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)square;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_BOSS_DESCRIPTION_ATTACK_SPOT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_BOSS_DESCRIPTION_ATTACK_SPOT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_ATTACK_CAST_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = static_cast<uint8_t>(d ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BOSS_ATTACK_CAST_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_ATTACK_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = static_cast<uint8_t>(d ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BOSS_ATTACK_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    (void)sender;
}

void CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_BOSS_WEAKPOINT_DELETE, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_HUD_DEMAGE_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_HUD_DEMAGE_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)b;
    (void)c;
    (void)sender;
}

void CObjectBoard::BOARD_HUD_ALERT_MESSAGE(int delayMs, CStateMachine* sender, int a, const char* message) {
    if (delayMs > 0) {
        BoardArgs_HUD_ALERT_MESSAGE r{};
        r.a = a;
        copyText(r.message, message);
        return post(delayMs, sender, BOARD_TEL_HUD_ALERT_MESSAGE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)message;
    (void)sender;
}

void CObjectBoard::BOARD_ATTACK_SHAKE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_ATTACK_SHAKE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_ATTACK_SHAKE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)a;
    (void)sender;
}
