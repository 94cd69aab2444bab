/*
 * Creation passes through finishNode, and a separate init call then stores kind 58.
 */
#include "InGame/Popup/CStrategicWithdrawalPopup.h"

CStrategicWithdrawalPopup* CStrategicWithdrawalPopup::node() {
    return finishNode(new CStrategicWithdrawalPopup);
}

bool CStrategicWithdrawalPopup::initStrategicWithdrawalPopup() {
    m_PopupKind = kKind;
    return true;
}
