/*
 * Shows the arrival gate notice and, on "<btn>taxOk", resets the board squares and closes without
 * sending anything itself. Other commands only make a sound, and without map data a tap is
 * ignored.
 */
#include "CCArrivalGatePopup.h"

#include "ChoiceNotice.h"

CCArrivalGatePopup* CCArrivalGatePopup::node() { return finishNode(new CCArrivalGatePopup); }

bool CCArrivalGatePopup::initArrivalGatePopup() {
    m_PopupKind = kKind;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popGate", true)) return false;
    setCommandTarget(this, &CCArrivalGatePopup::onCommand);
    return true;
}

void CCArrivalGatePopup::onCommand(engine::Node*, void* command) {
    if (!command || !choicenotice::mapData()) return;
    playCommandSound(command);
    if (!choicenotice::is(command, "<btn>taxOk")) return;
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
