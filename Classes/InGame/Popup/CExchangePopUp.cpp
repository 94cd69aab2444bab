/*
 * Creates the popup through finishNode, then init stores kind 27 and stage.
 */
#include "InGame/Popup/CExchangePopUp.h"

CExchangePopUp* CExchangePopUp::node() {
    return finishNode(new CExchangePopUp);
}

bool CExchangePopUp::initExchangePopUp(int stage) {
    m_PopupKind = kKind;
    m_stage = stage;
    return true;
}
