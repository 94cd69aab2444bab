/*
 * Creates the popup as kind 45 and stores the square without a range check.
 */
#include "InGame/Popup/CCityInfoPopUp.h"

CCityInfoPopUp* CCityInfoPopUp::node() {
    return finishNode(new CCityInfoPopUp);
}

bool CCityInfoPopUp::initCityInfoPopUp(int square) {
    m_PopupKind = kKind;
    m_square = square;
    return true;
}
