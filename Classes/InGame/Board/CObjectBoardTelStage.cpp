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

void CObjectBoard::BOARD_PLAY_MONEY(int delayMs, CStateMachine* sender, const SScPlayMoneyView* view) {
    if (delayMs > 0) {
        BoardArgs_PLAY_MONEY r{};
        if (view) { r.view = *view; r.has_view = 1; }
        return post(delayMs, sender, BOARD_TEL_PLAY_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)view;
    (void)sender;
}

void CObjectBoard::BOARD_FLYING_MONEY(int delayMs, CStateMachine* sender, int payer, int receiver, int kind) {
    if (delayMs > 0) {
        BoardArgs_FLYING_MONEY r{};
        r.payer = payer;
        r.receiver = receiver;
        r.kind = kind;
        return post(delayMs, sender, BOARD_TEL_FLYING_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)payer;
    (void)receiver;
    (void)kind;
    (void)sender;
}

void CObjectBoard::BOARD_FLY_MONEY_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_FLY_MONEY_END, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_TOTAL_PLAY_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, const long long* sourceMoney, long long destinationMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_PLAY_MONEY r{};
        r.info = info;
        if (sourceMoney) { std::memcpy(r.sourceMoney, sourceMoney, sizeof(r.sourceMoney)); r.has_sourceMoney = 1; }
        r.destinationMoney = destinationMoney;
        return post(delayMs, sender, BOARD_TEL_TOTAL_PLAY_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)info;
    (void)sourceMoney;
    (void)destinationMoney;
    (void)sender;
}

void CObjectBoard::BOARD_TOTAL_SRC_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, const long long* sourceMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_SRC_FLYING_MONEY r{};
        r.info = info;
        if (sourceMoney) { std::memcpy(r.sourceMoney, sourceMoney, sizeof(r.sourceMoney)); r.has_sourceMoney = 1; }
        return post(delayMs, sender, BOARD_TEL_TOTAL_SRC_FLYING_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)info;
    (void)sourceMoney;
    (void)sender;
}

void CObjectBoard::BOARD_TOTAL_DST_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, long long destinationMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_DST_FLYING_MONEY r{};
        r.info = info;
        r.destinationMoney = destinationMoney;
        return post(delayMs, sender, BOARD_TEL_TOTAL_DST_FLYING_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)info;
    (void)destinationMoney;
    (void)sender;
}

void CObjectBoard::BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_PLAY_USER_MONEY_UPDATE r{};
        r.info = info;
        return post(delayMs, sender, BOARD_TEL_TOTAL_PLAY_USER_MONEY_UPDATE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)info;
    (void)sender;
}

void CObjectBoard::BOARD_PLAYER_FLOOR_MONEY_UPDATE(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_PLAYER_FLOOR_MONEY_UPDATE r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_PLAYER_FLOOR_MONEY_UPDATE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)slot;
    (void)sender;
}

void CObjectBoard::BOARD_SHOW_HIDDEN_TICKET_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT, BoardArgsNone{});
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)sender;
}

void CObjectBoard::BOARD_CHANGE_HUD_MONEY(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_CHANGE_HUD_MONEY r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_CHANGE_HUD_MONEY, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)slot;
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

void CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CStateMachine* sender, bool in, int corner, long long amount, long long money) {
    if (delayMs > 0) {
        BoardArgs_CHANGE_MONEY_HUD_EFFECT r{};
        r.in = static_cast<uint8_t>(in ? 1 : 0);
        r.corner = corner;
        r.amount = amount;
        r.money = money;
        return post(delayMs, sender, BOARD_TEL_CHANGE_MONEY_HUD_EFFECT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)in;
    (void)corner;
    (void)amount;
    (void)money;
    (void)sender;
}

void CObjectBoard::BOARD_FLYMONEY_AMOUNT(int delayMs, CStateMachine* sender, long long amount, float lifetime) {
    if (delayMs > 0) {
        BoardArgs_FLYMONEY_AMOUNT r{};
        r.amount = amount;
        r.lifetime = lifetime;
        return post(delayMs, sender, BOARD_TEL_FLYMONEY_AMOUNT, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)amount;
    (void)lifetime;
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
