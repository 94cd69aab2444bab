/*
 * Creation goes through finishNode; init stores kind 54 and the value that getValue returns.
 */
#include "InGame/Popup/CRemoteTakeOverSelectPopup.h"

CRemoteTakeOverSelectPopup* CRemoteTakeOverSelectPopup::node() {
    return finishNode(new CRemoteTakeOverSelectPopup);
}

bool CRemoteTakeOverSelectPopup::initRemoteTakeOverSelectPopup(int value) {
    m_PopupKind = kKind;
    m_value = value;
    return true;
}
