/*
 * Creates the popup and marks it as kind 12, without arguments.
 */
#include "InGame/Popup/CBlackHolePopUp.h"

CBlackHolePopUp* CBlackHolePopUp::node() {
    return finishNode(new CBlackHolePopUp);
}

bool CBlackHolePopUp::initBlackHolePopUp() {
    m_PopupKind = kKind;
    return true;
}
