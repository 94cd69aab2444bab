/*
 * Sets up the turn-order cards for one to four players, then records each slot's card and whether
 * the cards have moved.
 */
#include "InGame/Popup/CDecisionTurnPopUp.h"

#include <string>

CDecisionTurnPopUp* CDecisionTurnPopUp::node() {
    return finishNode(new CDecisionTurnPopUp);
}

bool CDecisionTurnPopUp::initDecisionTurnPopUp(int players, int firstSlot) {
    m_PopupKind = kKind;
    m_players = players;
    m_firstSlot = firstSlot;
    if (players < 1 || players > 4) return false;
    // The layout follows the player count: 3 players use "chooseCard3".
    m_layout = "chooseCard" + std::to_string(players);
    // -1 marks a slot whose card is not decided yet.
    for (int& card : m_cards) card = -1;
    m_moved = false;
    return true;
}

void CDecisionTurnPopUp::setDecidedCard(int slot, int value) {
    // Slots outside 0-3 are ignored, which keeps the write inside the four cards.
    if (slot >= 0 && slot < 4) m_cards[slot] = value;
}

void CDecisionTurnPopUp::moveDecidedCard() {
    m_moved = true;
}
