/*
 * Creates the popup and marks it as kind 13, without arguments.
 */
#include "InGame/Popup/CCArrivalGatePopup.h"

CCArrivalGatePopup* CCArrivalGatePopup::node() {
    return finishNode(new CCArrivalGatePopup);
}

bool CCArrivalGatePopup::initArrivalGatePopup() {
    m_PopupKind = kKind;
    return true;
}
