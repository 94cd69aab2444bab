/*
 * Keeps its own copy of the text under kind 34; null becomes an empty string.
 */
#include "InGame/Popup/cInGameNoticePopup.h"

cInGameNoticePopup* cInGameNoticePopup::node() {
    return finishNode(new cInGameNoticePopup);
}

bool cInGameNoticePopup::initNoticePopUp(const char* text) {
    m_PopupKind = kKind;
    m_text = text ? text : "";
    return true;
}
