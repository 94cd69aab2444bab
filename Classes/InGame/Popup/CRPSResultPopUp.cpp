/*
 * Creation goes through finishNode; the separate init stores kind 66.
 */
#include "InGame/Popup/CRPSResultPopUp.h"

CRPSResultPopUp* CRPSResultPopUp::node() {
    return finishNode(new CRPSResultPopUp);
}

bool CRPSResultPopUp::initRPSPopUp() {
    m_PopupKind = kKind;
    return true;
}
