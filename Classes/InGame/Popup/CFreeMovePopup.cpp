/*
 * Creation goes through finishNode; the separate init stores kind 55.
 */
#include "InGame/Popup/CFreeMovePopup.h"

CFreeMovePopup* CFreeMovePopup::node() {
    return finishNode(new CFreeMovePopup);
}

bool CFreeMovePopup::initFreeMovePopup() {
    m_PopupKind = kKind;
    return true;
}
