/*
 * Shows the notice for one step of an exchange and, on cancel, closes it, sends the turn player's
 * answer to the server and resets the squares.
 */
#include "CExchangePopUp.h"

#include "ChoiceNotice.h"
#include "client/cNet.h"
#include "model/Account/cPlayer.h"

CExchangePopUp* CExchangePopUp::node() { return finishNode(new CExchangePopUp); }

bool CExchangePopUp::initExchangePopUp(int step) {
    m_PopupKind = kKind;
    m_stage = step;
    if (!choicenotice::buildStep(this, "popUlban_Change", step)) return false;
    setCommandTarget(this, &CExchangePopUp::onCommand);
    return true;
}

void CExchangePopUp::onCommand(engine::Node*, void* command) {
    cPlayer* player = choicenotice::turnPlayer();
    if (!command || !choicenotice::mapData() || !player) return;
    playCommandSound(command);
    // Other buttons only make their sound, and in the tutorial so does Cancel: the notice stays
    // open.
    if (!choicenotice::is(command, "<btn>Cancel") || choicenotice::tutorial()) return;
    closeUiPopUp();
    cNet::sharedClass()->SendCS_ATTACK(choicenotice::userNumber(player), player->GetPlayerNum(), false, kAttackExchange, 0, 0,
                                       0);
    choicenotice::squaresToNormal();
}
