// The board's side of the black-hole messages: where the messages reach the holes drawn by the
// board-wide effects (they have no telegram of their own, so they act at once); map variants
// override them.
#include "CObjectBoard.h"

void CObjectBoard::BOARD_CLEAR_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender) {
    (void)delayMs;
    (void)sender;
    BOARD_CLEAR_BLACKHOLE_EFFECT();
}

void CObjectBoard::BOARD_END_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int square) {
    (void)delayMs;
    (void)sender;
    BOARD_END_BLACKHOLE_EFFECT(square);
}

void CObjectBoard::BOARD_END_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int square) {
    (void)delayMs;
    (void)sender;
    BOARD_END_WHITEHOLE_EFFECT(square);
}
