/*
 * Creates the popup as kind 29 and stores its two values unchanged for the getters.
 */
#include "InGame/Popup/CChanceSelectNoticePopUp.h"

CChanceSelectNoticePopUp* CChanceSelectNoticePopUp::node() {
    return finishNode(new CChanceSelectNoticePopUp);
}

bool CChanceSelectNoticePopUp::initChanceSelectNoticePopUp(int a, int b) {
    m_PopupKind = kKind;
    m_a = a;
    m_b = b;
    return true;
}
