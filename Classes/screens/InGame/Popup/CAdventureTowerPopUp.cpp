/*
 * Shows the adventure tower notice through the shared choicenotice helpers and handles its button.
 * The init builds the scene first and registers onCommand only if that worked; a "<btn>taxOk" tap
 * then answers for the turn player, resets the board squares and closes the popup.
 */
#include "CAdventureTowerPopUp.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"

CAdventureTowerPopUp* CAdventureTowerPopUp::node() { return finishNode(new CAdventureTowerPopUp); }

bool CAdventureTowerPopUp::initAdventureTowerPopUp() {
    m_PopupKind = kKind;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popAdventureTower", true)) return false;
    setCommandTarget(this, &CAdventureTowerPopUp::onCommand);
    return true;
}

void CAdventureTowerPopUp::onCommand(engine::Node*, void* command) {
    if (!command || !choicenotice::matchScene() || !choicenotice::mapData() || choicenotice::tutorial()) return;
    playCommandSound(command);
    // Any other command has only made its sound by now and leaves the notice open.
    if (!choicenotice::is(command, "<btn>taxOk")) return;
    // Only the adventure map takes the tower's answer.
    if (cMapBase* map = popupquery::mapProcess())
        if (popupquery::roomMapKind() == choicenotice::kAdventureMapKind)
            map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, nullptr, choicenotice::turnServerPnum(), 0, false);
    // Runs on every map kind, so the notice still closes where no answer was sent.
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
