/*
 * Creation goes through finishNode; the separate init stores kind 41.
 */
#include "InGame/Popup/CQuitPopUp.h"

CQuitPopUp* CQuitPopUp::node() {
    return finishNode(new CQuitPopUp);
}

bool CQuitPopUp::initQuitPopUp() {
    m_PopupKind = kKind;
    return true;
}
