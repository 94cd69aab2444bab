/*
 * Creates the popup as kind 43 and stores the given value unchecked.
 */
#include "InGame/Popup/CCharInfoPopUp.h"

CCharInfoPopUp* CCharInfoPopUp::node() {
    return finishNode(new CCharInfoPopUp);
}

bool CCharInfoPopUp::initCharInfoPopUp(int value) {
    m_PopupKind = kKind;
    m_value = value;
    return true;
}
