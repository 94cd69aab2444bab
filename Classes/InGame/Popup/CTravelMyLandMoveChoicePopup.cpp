/*
 * Creation goes through finishNode; the kind, 56, is set only by the separate init call.
 */
#include "InGame/Popup/CTravelMyLandMoveChoicePopup.h"

CTravelMyLandMoveChoicePopup* CTravelMyLandMoveChoicePopup::node() {
    return finishNode(new CTravelMyLandMoveChoicePopup);
}

bool CTravelMyLandMoveChoicePopup::initTravelMyLandMoveChoicePopup() {
    m_PopupKind = kKind;
    return true;
}
