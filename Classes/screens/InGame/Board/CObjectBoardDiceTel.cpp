// The dice telegrams of the board: posting and dispatch are the board's; the work belongs to the
// dice buttons and throws.
#include "CObjectBoard.h"

// Like each handler here, this takes one of two routes by delayMs. Above zero it packs its
// arguments into a BoardArgs record, posts that under the matching BOARD_TEL id and returns, so
// nothing else runs in that call. At zero or below no telegram is made and the code after the if
// runs before the caller gets control back.
void CObjectBoard::BOARD_INIT_POSITION_DICE(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_INIT_POSITION_DICE r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_INIT_POSITION_DICE, r);
    }
    // The work is told with its own screens; the telegram and its arguments are kept here.
    (void)slot;
    (void)sender;
}

void CObjectBoard::BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        // A telegram without arguments still needs a record, because post takes its payload size
        // from the type it is given.
        return post(delayMs, sender, BOARD_TEL_INVISIBLE_DICE_BTN, BoardArgsNone{});
    }
    (void)sender;
    diceHideButtons();
}

// With a delay of 500 and serverSlot 2 a record holding 2 is posted; with a delay of 0,
// diceShowButtons(2) runs inside this call.
void CObjectBoard::BOARD_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot) {
    if (delayMs > 0) {
        BoardArgs_VISIBLE_DICE_BTN r{};
        r.serverSlot = serverSlot;
        return post(delayMs, sender, BOARD_TEL_VISIBLE_DICE_BTN, r);
    }
    (void)sender;
    diceShowButtons(serverSlot);
}

void CObjectBoard::BOARD_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool cardDice) {
    if (delayMs > 0) {
        BoardArgs_DICE_THROW r{};
        r.first = first;
        r.second = second;
        r.kind = kind;
        // The flag travels as one byte holding exactly 1 or 0, so the record does not depend on
        // the size of bool.
        r.cardDice = static_cast<uint8_t>(cardDice ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_DICE_THROW, r);
    }
    (void)sender;
    diceThrow(first, second, kind, cardDice);
}

// The end of a throw is a telegram of its own. Nothing here checks that a throw came before it, so
// the caller keeps the order through its calls and delays.
void CObjectBoard::BOARD_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_DICE_THROW_DONE, BoardArgsNone{});
    }
    (void)sender;
    diceThrowDone();
}

void CObjectBoard::BOARD_USE_DICE_FUNC(int delayMs, CStateMachine* sender, int kind, int serverSlot) {
    if (delayMs > 0) {
        BoardArgs_USE_DICE_FUNC r{};
        r.kind = kind;
        r.serverSlot = serverSlot;
        // The sender matters to the posted route only; the direct call below does not hand it on.
        return post(delayMs, sender, BOARD_TEL_USE_DICE_FUNC, r);
    }
    (void)sender;
    diceUseFunc(kind, serverSlot);
}

void CObjectBoard::BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot) {
    if (delayMs > 0) {
        BoardArgs_BOSS_VISIBLE_DICE_BTN r{};
        r.serverSlot = serverSlot;
        return post(delayMs, sender, BOARD_TEL_BOSS_VISIBLE_DICE_BTN, r);
    }
    (void)sender;
    diceBossShowButtons(serverSlot);
}

void CObjectBoard::BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_BOSS_INVISIBLE_DICE_BTN, BoardArgsNone{});
    }
    (void)sender;
    diceBossHideButtons();
}

// Same two routes as the plain throw, with two flags that both reach diceBossThrow in the direct
// call.
void CObjectBoard::BOARD_BOSS_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool a, bool b) {
    if (delayMs > 0) {
        BoardArgs_BOSS_DICE_THROW r{};
        r.first = first;
        r.second = second;
        r.kind = kind;
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        r.b = static_cast<uint8_t>(b ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BOSS_DICE_THROW, r);
    }
    (void)sender;
    diceBossThrow(first, second, kind, a, b);
}

void CObjectBoard::BOARD_BOSS_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_BOSS_DICE_THROW_DONE, BoardArgsNone{});
    }
    (void)sender;
    diceBossThrowDone();
}

void CObjectBoard::BOARD_BASE_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool a, bool b) {
    if (delayMs > 0) {
        BoardArgs_BASE_DICE_THROW r{};
        r.first = first;
        r.second = second;
        r.kind = kind;
        // Both flags go into the record, although the direct call below hands on b alone.
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        r.b = static_cast<uint8_t>(b ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BASE_DICE_THROW, r);
    }
    (void)sender;
    (void)a;  // the base-attack flag is not used
    diceBaseThrow(first, second, kind, b);
}

void CObjectBoard::BOARD_BASE_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, BOARD_TEL_BASE_DICE_THROW_DONE, BoardArgsNone{});
    }
    (void)sender;
    diceBaseThrowDone();
}
