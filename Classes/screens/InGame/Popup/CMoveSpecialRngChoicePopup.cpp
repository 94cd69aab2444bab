/*
 * Shows the notice for a special-square move; its cancel button answers through the map process,
 * then resets the squares and closes the popup.
 */
#include "CMoveSpecialRngChoicePopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CMoveSpecialRngChoicePopup* CMoveSpecialRngChoicePopup::node() { return finishNode(new CMoveSpecialRngChoicePopup); }

bool CMoveSpecialRngChoicePopup::initMoveSpecialRngChoicePopup() {
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "pop_move", true)) return false;
    setCommandTarget(this, &CMoveSpecialRngChoicePopup::onCommand);
    return true;
}

void CMoveSpecialRngChoicePopup::onCommand(engine::Node*, void* command) {
    // The tutorial test stands before the sound, so a tap there is silent and the notice stays.
    if (!command || choicenotice::tutorial()) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    // The answer carries the server number of the player whose turn it is, read at the moment of
    // the cancel.
    if (cMapBase* map = popupquery::mapProcess()) map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, nullptr, choicenotice::turnServerPnum(), 0, false);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
