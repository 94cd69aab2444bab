/*
 * Shows a notice on which only cancel does anything beyond the click sound. Cancel reports for the
 * player whose turn it is, sets the squares back to normal and closes the notice.
 */
#include "CDiceRangeWantMovePopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CDiceRangeWantMovePopup* CDiceRangeWantMovePopup::node() { return finishNode(new CDiceRangeWantMovePopup); }

bool CDiceRangeWantMovePopup::initDiceRangeWantMovePopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer2", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CDiceRangeWantMovePopup::onCommand);
    return true;
}

void CDiceRangeWantMovePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    cMapBase* map = popupquery::mapProcess();
    cPlayer* player = choicenotice::turnPlayer();
    // Sending needs the match scene, the map process and a turn player. The squares are reset and
    // the popup closes even when one of them is missing, so the notice cannot get stuck.
    if (choicenotice::matchScene() && map && player) map->SEND_NET_DICE_RANGE_WNAT_MOVE(0, nullptr, player->GetPlayerNum(), 0, true);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
