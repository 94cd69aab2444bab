/*
 * Makes the roulette popup and keeps byte copies of the card and start records handed to it, so
 * the caller's buffers may go away after each call.
 */
#include "InGame/Bonus/cBokbulbok.h"

#include <cstring>

cBokbulbok* cBokbulbok::node() {
    auto* popup = new cBokbulbok();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cBokbulbok::InitBokbulbok(const SScBokbulbokCardOpen* card) {
    if (!card) return false;
    std::memcpy(&m_card, card, sizeof(m_card));
    return true;
}

void cBokbulbok::playRoulette(const SScBokbulbokTargetMakeStart* start) {
    if (!start) return;
    std::memcpy(&m_start, start, sizeof(m_start));
    m_started = true;
}
