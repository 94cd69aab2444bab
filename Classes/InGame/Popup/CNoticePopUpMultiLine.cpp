/*
 * Creates a popup that keeps its own copies of three texts.
 */
#include "InGame/Popup/CNoticePopUpMultiLine.h"

CNoticePopUpMultiLine* CNoticePopUpMultiLine::node() {
    return finishNode(new CNoticePopUpMultiLine);
}

bool CNoticePopUpMultiLine::initNoticePopUpMultiLine(const char* first, const char* second,
                                                     const char* third) {
    m_PopupKind = kKind;
    // A std::string must not be assigned a null pointer, so an absent line becomes empty.
    m_first = first ? first : "";
    m_second = second ? second : "";
    m_third = third ? third : "";
    return true;
}
