// The board's side of the black-hole messages. The holes' art is drawn by the board-wide
// effects; these operations are where the messages reach them, and map variants override them.
#include "InGame/Board/CObjectBoard.h"

void CObjectBoard::BOARD_CLEAR_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender) {
    (void)delayMs;
    (void)sender;
}

void CObjectBoard::BOARD_END_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int square) {
    (void)delayMs;
    (void)sender;
    (void)square;
}

void CObjectBoard::BOARD_END_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int square) {
    (void)delayMs;
    (void)sender;
    (void)square;
}
