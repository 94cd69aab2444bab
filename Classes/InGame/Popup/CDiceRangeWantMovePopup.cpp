/*
 * Hands a new popup to finishNode; a separate init call stores kind 57.
 */
#include "InGame/Popup/CDiceRangeWantMovePopup.h"

CDiceRangeWantMovePopup* CDiceRangeWantMovePopup::node() {
    return finishNode(new CDiceRangeWantMovePopup);
}

bool CDiceRangeWantMovePopup::initDiceRangeWantMovePopup() {
    m_PopupKind = kKind;
    return true;
}
