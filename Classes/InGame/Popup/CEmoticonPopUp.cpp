/*
 * Creation goes through finishNode; the separate init stores kind 42.
 */
#include "InGame/Popup/CEmoticonPopUp.h"

CEmoticonPopUp* CEmoticonPopUp::node() {
    return finishNode(new CEmoticonPopUp);
}

bool CEmoticonPopUp::initEmoticonPopUp() {
    m_PopupKind = kKind;
    return true;
}
