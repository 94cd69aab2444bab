/*
 * Creates the popup as kind 8 and stores the level unchecked.
 */
#include "InGame/Popup/CCOlympicPopUp.h"

CCOlympicPopUp* CCOlympicPopUp::node() {
    return finishNode(new CCOlympicPopUp);
}

bool CCOlympicPopUp::initCOlympicPopUp(int level) {
    m_PopupKind = kKind;
    m_level = level;
    return true;
}
