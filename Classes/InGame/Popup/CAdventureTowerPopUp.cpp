/*
 * Creates the popup and marks it as kind 15, storing no arguments.
 */
#include "InGame/Popup/CAdventureTowerPopUp.h"

CAdventureTowerPopUp* CAdventureTowerPopUp::node() {
    return finishNode(new CAdventureTowerPopUp);
}

bool CAdventureTowerPopUp::initAdventureTowerPopUp() {
    m_PopupKind = kKind;
    return true;
}
