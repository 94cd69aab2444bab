/*
 * Creation goes through finishNode; the kind, 52, is set only by the separate init call.
 */
#include "InGame/Popup/CShadowWantForceMoveSelectPopup.h"

CShadowWantForceMoveSelectPopup* CShadowWantForceMoveSelectPopup::node() {
    return finishNode(new CShadowWantForceMoveSelectPopup);
}

bool CShadowWantForceMoveSelectPopup::initShadowWantForceMoveSelectPopup() {
    m_PopupKind = kKind;
    return true;
}
