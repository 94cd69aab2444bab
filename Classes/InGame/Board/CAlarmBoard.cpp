/*
 * Creates the alarm board and keeps g_pAlarmBoard on the newest one until that board is destroyed.
 */
#include "InGame/Board/CAlarmBoard.h"

CAlarmBoard* g_pAlarmBoard = nullptr;

CAlarmBoard* CAlarmBoard::create() {
    auto* board = new CAlarmBoard;
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    g_pAlarmBoard = board;
    return board;
}

CAlarmBoard::~CAlarmBoard() {
    if (g_pAlarmBoard == this) g_pAlarmBoard = nullptr;
}
