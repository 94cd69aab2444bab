// What the player HUD reads of the piece.
#include "CObjectPlayer.h"

void CObjectPlayer::getEventCounters(int64_t* first, int64_t* second) const {
    const bool collected = getCurrencyCounter(0) != 0 || getCurrencyCounter(1) != 0;
    if (first) *first = collected ? getCurrencyCounter(0) : getCurrencyPair(1);
    if (second) *second = collected ? getCurrencyCounter(1) : getCurrencyPair(3);
}
