/*
 * Creates the popup as kind 6 with its own copy of the offered cards.
 */
#include "InGame/Popup/CChanceCardsChoicePopUp.h"

CChanceCardsChoicePopUp* CChanceCardsChoicePopUp::node() {
    return finishNode(new CChanceCardsChoicePopUp);
}

bool CChanceCardsChoicePopUp::initChanceCardsChoicePopUp(const int* cards, int count) {
    m_PopupKind = kKind;
    // Copies three values whatever count says, so a non-null cards must point to at least three;
    // null empties the list.
    m_cards.assign(cards, cards + (cards ? kOffered : 0));
    m_count = count;
    return true;
}
