/*
 * Creates the popup and marks it as kind 45, without arguments.
 */
#include "InGame/Popup/CBlackHoleInfoPopUp.h"

CBlackHoleInfoPopUp* CBlackHoleInfoPopUp::node() {
    return finishNode(new CBlackHoleInfoPopUp);
}

bool CBlackHoleInfoPopUp::initBlackHoleInfoPopUp() {
    m_PopupKind = kKind;
    return true;
}
