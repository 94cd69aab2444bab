/*
 * Creates the popup through finishNode; init stores kind 65 and both arguments.
 */
#include "InGame/Popup/CRPSSelectPopUp.h"

CRPSSelectPopUp* CRPSSelectPopUp::node() {
    return finishNode(new CRPSSelectPopUp);
}

bool CRPSSelectPopUp::initRPSPopUp(int a, int b) {
    m_PopupKind = kKind;
    m_a = a;
    m_b = b;
    return true;
}
