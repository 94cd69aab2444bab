/*
 * Creates the popup as kind 7 and stores its three values unchanged for the getters.
 */
#include "InGame/Popup/CChanceCardLootingPopUp.h"

CChanceCardLootingPopUp* CChanceCardLootingPopUp::node() {
    return finishNode(new CChanceCardLootingPopUp);
}

bool CChanceCardLootingPopUp::initChanceCardLootingPopUp(int a, int b, int c) {
    m_PopupKind = kKind;
    m_a = a;
    m_b = b;
    m_c = c;
    return true;
}
