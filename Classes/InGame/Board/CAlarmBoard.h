#pragma once
// The alarm board of a match (the bubbles over squares and pieces), reached through
// g_pAlarmBoard while a match runs; the in-game registry clears the global at every match start.
// So far the node the match scene creates and adds; the bubbles come with the board's screens.
#include "Util/CStateMachine.h"

class CAlarmBoard : public CStateMachine {
public:
    // An autoreleased alarm board; it becomes g_pAlarmBoard.
    static CAlarmBoard* create();
    ~CAlarmBoard() override;

protected:
    CAlarmBoard() = default;
};

extern CAlarmBoard* g_pAlarmBoard;
