/*
 * Decides for each decision popup whether it opens now or waits behind the serialized animations.
 * A call without a positive delay first offers its arguments to holdBack, which packs them into a
 * telegram for the selectable list while the serial queue is busy. If holdBack returns false, the
 * call goes on to the plain board. Calls with a positive delay skip that check, since nothing is
 * due to open yet.
 */
#include "CPopupHoldingBoard.h"

#include "BoardTelegrams.h"

void CPopupHoldingBoard::BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c) {
    // One argument block serves both the delayed and the held telegram, with the fourth field
    // fixed at 0 as in the direct call below.
    const BoardArgs_POP_STRUCT_ASK r{a, b, c, 0};
    // This form posts its own telegram, where the overrides below leave a positive delay to the
    // base class.
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_STRUCT_ASK, r);
    if (holdBack(BOARD_TEL_POP_STRUCT_ASK, sender, r)) return;
    // Positive delays have returned by now, so the base is called with 0, and a negative delay
    // also becomes 0.
    CObjectBoard::BOARD_POP_STRUCT_ASK(0, sender, a, b, c, 0);
}

void CPopupHoldingBoard::BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c,
                                       int d, int e, int f, long long g) {
    // The order of the test matters: with a positive delay holdBack is not called at all, so the
    // request is not queued here and posted again by the base.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_TAKE_OVER, sender, BoardArgs_POP_TAKE_OVER{a, b, c, d, e, f, g})) return;
    CObjectBoard::BOARD_POP_TAKE_OVER(delayMs, sender, a, b, c, d, e, f, g);
}

void CPopupHoldingBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    // True means the telegram has been handed over, so the method must return; going on would open
    // the popup now and again from the list.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_ATTACK_DEFENCE, sender, BoardArgs_POP_ATTACK_DEFENCE{a, b, c, d})) return;
    CObjectBoard::BOARD_POP_ATTACK_DEFENCE(delayMs, sender, a, b, c, d);
}

void CPopupHoldingBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) {
    // The values fill the telegram's fields in declaration order, so a reordered struct would
    // silently swap arguments of the same type. Braces also refuse a narrowing conversion, such as
    // a long long into an int field.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_TOLL_DEFENCE, sender, BoardArgs_POP_TOLL_DEFENCE{a, b, c, d})) return;
    CObjectBoard::BOARD_POP_TOLL_DEFENCE(delayMs, sender, a, b, c, d);
}

void CPopupHoldingBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) {
    // There are no arguments to keep, so the telegram id alone says which popup to open.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE, sender, BoardArgsNone{})) return;
    CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(delayMs, sender);
}

void CPopupHoldingBoard::BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_BANKRUPTCY, sender, BoardArgs_POP_BANKRUPTCY{a, b, c})) return;
    CObjectBoard::BOARD_POP_BANKRUPTCY(delayMs, sender, a, b, c);
}

void CPopupHoldingBoard::BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_BANKLOANS, sender, BoardArgs_POP_BANKLOANS{a, b, c})) return;
    CObjectBoard::BOARD_POP_BANKLOANS(delayMs, sender, a, b, c);
}

void CPopupHoldingBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) {
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE, sender, BoardArgsNone{})) return;
    CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(delayMs, sender);
}

void CPopupHoldingBoard::BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    // Checking the queue here avoids copying the text when nothing is scheduled. holdBack checks
    // again and can still return false if it gets no telegram; the notice then opens at once.
    if (delayMs <= 0 && CMessenger::sharedClass()->isExistScheduledSerializable()) {
        // The telegram keeps its own copy of the scene name: the caller's text may be gone
        // when the queue drains.
        BoardArgs_POP_CHANCECARD_NOTICE r{};
        copyText(r.key, key);
        if (holdBack(BOARD_TEL_POP_CHANCECARD_NOTICE, sender, r)) return;
    }
    CObjectBoard::BOARD_POP_CHANCECARD_NOTICE(delayMs, sender, key);
}

void CPopupHoldingBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs <= 0 &&
        holdBack(BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT, sender, BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT{a, b}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(delayMs, sender, a, b);
}

void CPopupHoldingBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a) {
    // This notice and the exchange one below both carry a single int, so the id is what tells them
    // apart in the list. The id, the argument struct and the base method must be changed together.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, sender,
                                 BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER{a}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(delayMs, sender, a);
}

void CPopupHoldingBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, sender,
                                 BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE{a}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(delayMs, sender, a);
}

void CPopupHoldingBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE, sender, BoardArgs_POP_SELECT_OLYMPIC_NOTICE{a}))
        return;
    CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(delayMs, sender, a);
}

void CPopupHoldingBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    // The amount b stays a long long all the way, so a large sum is not cut on the held path.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_MUST_SELL_FOR_TOLL, sender, BoardArgs_POP_MUST_SELL_FOR_TOLL{a, b, c}))
        return;
    CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(delayMs, sender, a, b, c);
}

void CPopupHoldingBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    // The flag travels as a byte holding 0 or 1. The cast is needed because the conditional yields
    // an int, which braces would not narrow to uint8_t.
    if (delayMs <= 0 &&
        holdBack(BOARD_TEL_POP_CHANCECARD_OPEN, sender, BoardArgs_POP_CHANCECARD_OPEN{a, b, static_cast<uint8_t>(c ? 1 : 0)}))
        return;
    // The direct path passes the original bool; the byte form exists only inside the telegram.
    CObjectBoard::BOARD_POP_CHANCECARD_OPEN(delayMs, sender, a, b, c);
}

