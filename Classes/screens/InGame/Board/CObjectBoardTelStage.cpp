// The board's telegram handlers, part one (stage, money, HUD and boss): each posts its own id with its arguments copied by
// value when it has a delay; most only record or forward what the screens they drive act on.
#include <cstring>

#include "CObjectBoard.h"

void CObjectBoard::BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool start) {
    if (delayMs > 0) {
        BoardArgs_SET_STARTINFO r{};
        r.start = static_cast<uint8_t>(start ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_SET_STARTINFO, r);
    }
    setStartInfo(start);
}

