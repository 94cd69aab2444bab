/*
 * Creation goes through finishNode; the kind, 51, is set only by the separate init call.
 */
#include "InGame/Popup/CForceLandMarkBuildChoicePopup.h"

CForceLandMarkBuildChoicePopup* CForceLandMarkBuildChoicePopup::node() {
    return finishNode(new CForceLandMarkBuildChoicePopup);
}

bool CForceLandMarkBuildChoicePopup::initForceLandMarkBuildChoicePopup() {
    m_PopupKind = kKind;
    return true;
}
