/*
 * Copies the text, so the caller's buffer may go; null becomes empty.
 */
#include "InGame/Popup/CNoticePopUp.h"

CNoticePopUp* CNoticePopUp::node() {
    return finishNode(new CNoticePopUp);
}

bool CNoticePopUp::initNoticePopUp(const char* text) {
    m_PopupKind = kKind;
    m_text = text ? text : "";
    return true;
}
