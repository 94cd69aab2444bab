/*
 * Creation passes through finishNode, and a separate init call then stores kind 50.
 */
#include "InGame/Popup/CMoveSpecialRngChoicePopup.h"

CMoveSpecialRngChoicePopup* CMoveSpecialRngChoicePopup::node() {
    return finishNode(new CMoveSpecialRngChoicePopup);
}

bool CMoveSpecialRngChoicePopup::initMoveSpecialRngChoicePopup() {
    m_PopupKind = kKind;
    return true;
}
