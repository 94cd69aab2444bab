#include "CTransferPopUp.h"

#include "ChoiceNotice.h"

CTransferPopUp* CTransferPopUp::node() { return finishNode(new CTransferPopUp); }

bool CTransferPopUp::initTransferPopUp(int step) {
    m_PopupKind = kKind;
    m_stage = step;
    if (!choicenotice::buildStep(this, "popUlban_Donation", step)) return false;
    setCommandTarget(this, &CTransferPopUp::onCommand);
    return true;
}

void CTransferPopUp::onCommand(engine::Node*, void* command) {
    // No give-up: the notice leaves with its delete launcher or the turn's layer.
    if (command) playCommandSound(command);
}
