/*
 * Creates the popup and marks it as kind 0, without arguments.
 */
#include "InGame/Popup/CAutoPlayPopUp.h"

CAutoPlayPopUp* CAutoPlayPopUp::node() {
    return finishNode(new CAutoPlayPopUp);
}

bool CAutoPlayPopUp::initAutoPlayPopUp() {
    m_PopupKind = kKind;
    return true;
}
