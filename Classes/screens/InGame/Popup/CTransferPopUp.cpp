#include "CTransferPopUp.h"

#include "ChoiceNotice.h"

CTransferPopUp* CTransferPopUp::node() { return finishNode(new CTransferPopUp); }

bool CTransferPopUp::initTransferPopUp(int step) {
    m_PopupKind = kKind;
    m_stage = step;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popUlban_Donation", true)) return false;
    // The next step replaces the notice at once: its open action is cut short.
    setPopupOpenActionType(kPopupOpenActionType_None);
    setCommandTarget(this, &CTransferPopUp::onCommand);
    setSceneCtrlisVisible(step == 0 ? "<text>popText_2" : "<text>popText_2_Dark", false);
    if (engine::Node* body = getUINode()) {
        body->stopAllActions();
        body->setScale(1.0f);
        body->setOpacity(255);
    }
    setTouchEnabled(false);
    if (step == 0 || step == 1) setSceneCtrlisVisible("<scene>check2", false);
    if (step == 0) setSceneCtrlisVisible("<scene>check1", false);
    return true;
}

void CTransferPopUp::onCommand(engine::Node*, void* command) {
    // No give-up: the notice leaves with its delete launcher or the turn's layer.
    if (command) playCommandSound(command);
}
