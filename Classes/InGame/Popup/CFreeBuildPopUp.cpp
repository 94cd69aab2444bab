/*
 * Creation goes through finishNode; the separate init stores kind 9.
 */
#include "InGame/Popup/CFreeBuildPopUp.h"

CFreeBuildPopUp* CFreeBuildPopUp::node() {
    return finishNode(new CFreeBuildPopUp);
}

bool CFreeBuildPopUp::initFreeBuildPopUp() {
    m_PopupKind = kKind;
    return true;
}
