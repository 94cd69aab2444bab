#include "InGame/Board/CAlarmBoard.h"

CAlarmBoard* g_pAlarmBoard = nullptr;
