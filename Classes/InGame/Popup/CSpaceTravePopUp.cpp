/*
 * Creation goes through finishNode; init stores kind 11 and the travel kind.
 */
#include "InGame/Popup/CSpaceTravePopUp.h"

CSpaceTravePopUp* CSpaceTravePopUp::node() {
    return finishNode(new CSpaceTravePopUp);
}

bool CSpaceTravePopUp::initSpaceTravePopUp(int travelKind) {
    m_PopupKind = kKind;
    m_travelKind = travelKind;
    return true;
}
