/*
 * Creates the popup through finishNode, then init stores kind 26 and stage.
 */
#include "InGame/Popup/CTransferPopUp.h"

CTransferPopUp* CTransferPopUp::node() {
    return finishNode(new CTransferPopUp);
}

bool CTransferPopUp::initTransferPopUp(int stage) {
    m_PopupKind = kKind;
    m_stage = stage;
    return true;
}
