#include "CExchangePopUp.h"

#include "ChoiceNotice.h"
#include "client/cNet.h"
#include "model/Account/cPlayer.h"

CExchangePopUp* CExchangePopUp::node() { return finishNode(new CExchangePopUp); }

bool CExchangePopUp::initExchangePopUp(int step) {
    m_PopupKind = kKind;
    m_stage = step;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popUlban_Change", true)) return false;
    // The next step replaces the notice at once: its open action is cut short.
    setPopupOpenActionType(kPopupOpenActionType_None);
    setCommandTarget(this, &CExchangePopUp::onCommand);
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

void CExchangePopUp::onCommand(engine::Node*, void* command) {
    cPlayer* player = choicenotice::turnPlayer();
    if (!command || !choicenotice::mapData() || !player) return;
    playCommandSound(command);
    if (!choicenotice::is(command, "<btn>Cancel") || choicenotice::tutorial()) return;
    closeUiPopUp();
    cNet::sharedClass()->SendCS_ATTACK(choicenotice::userNumber(player), player->GetPlayerNum(), false, kAttackExchange, 0, 0,
                                       0);
    choicenotice::squaresToNormal();
}
