/*
 * Creates the card detail popup and copies an equipped card's id, grade and sockets into it.
 */
#include "Scene/Card/cCardInfoPopup.h"

cCardInfoPopup* cCardInfoPopup::node() {
    auto* popup = new cCardInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cCardInfoPopup::clearData() {
    m_itemId = 0;
    m_grade = 0;
    for (stSOCKET_INFO& s : m_sockets) s = stSOCKET_INFO{0, 0};
    m_owned = false;
}

bool cCardInfoPopup::InitCardInfoPopup(const stCHARINFO* card, const stSOCKET_INFO* sockets) {
    // Cleared before the null check, so a call without a card leaves an empty popup, not the
    // previous card. If given, sockets must hold at least three entries.
    clearData();
    if (!card) return false;
    m_itemId = card->itemInfoUID;
    m_grade = card->gradeType;
    if (sockets)
        for (int i = 0; i < 3; ++i) m_sockets[i] = sockets[i];
    return true;
}
