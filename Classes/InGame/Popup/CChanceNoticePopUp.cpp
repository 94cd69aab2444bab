/*
 * Creates the popup as kind 28 with its own copy of the text; null becomes empty text.
 */
#include "InGame/Popup/CChanceNoticePopUp.h"

CChanceNoticePopUp* CChanceNoticePopUp::node() {
    return finishNode(new CChanceNoticePopUp);
}

bool CChanceNoticePopUp::initChanceNoticePopUp(const char* text) {
    m_PopupKind = kKind;
    m_text = text ? text : "";
    return true;
}
