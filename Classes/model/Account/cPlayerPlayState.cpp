// The play-state block's cash, read and written by value: the block is a byte copy of the
// server's packed record, so the int64 may sit at any alignment.
#include <cstring>

#include "cPlayer.h"

int64_t cPlayer::GetPlayMoney() const {
    int64_t cash = 0;
    std::memcpy(&cash, m_matchState + kPlayStateMoney, sizeof(cash));
    return cash;
}

void cPlayer::SetPlayMoney(int64_t cash) { std::memcpy(m_matchState + kPlayStateMoney, &cash, sizeof(cash)); }
