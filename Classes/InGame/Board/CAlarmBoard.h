#pragma once
// The alarm board of a match (the bubbles over squares and pieces). So far only its global,
// which the in-game registry clears at every match start; the board itself comes with the
// board's own screens.
class CAlarmBoard;

extern CAlarmBoard* g_pAlarmBoard;
