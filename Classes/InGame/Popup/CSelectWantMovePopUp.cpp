/*
 * Creation goes through finishNode; init stores kind 10 and the flag for getFlag.
 */
#include "InGame/Popup/CSelectWantMovePopUp.h"

CSelectWantMovePopUp* CSelectWantMovePopUp::node() {
    return finishNode(new CSelectWantMovePopUp);
}

bool CSelectWantMovePopUp::initSelectWantMovePopUp(bool flag) {
    m_PopupKind = kKind;
    m_flag = flag;
    return true;
}
