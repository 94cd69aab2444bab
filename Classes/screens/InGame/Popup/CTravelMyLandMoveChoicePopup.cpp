/*
 * Shows the notice for a trip to an own land and, on cancel, has the map process send the give-up
 * for the player whose turn it is. The layout scene is "pop_transfer2"; other buttons just make
 * the click sound.
 */
#include "CTravelMyLandMoveChoicePopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CTravelMyLandMoveChoicePopup* CTravelMyLandMoveChoicePopup::node() { return finishNode(new CTravelMyLandMoveChoicePopup); }

bool CTravelMyLandMoveChoicePopup::initTravelMyLandMoveChoicePopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer2", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CTravelMyLandMoveChoicePopup::onCommand);
    return true;
}

void CTravelMyLandMoveChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    cMapBase* map = popupquery::mapProcess();
    cPlayer* player = choicenotice::turnPlayer();
    // player is tested before its number is read. When the scene, map or turn player is missing
    // the send is skipped, but the squares are still reset and the popup closes.
    if (choicenotice::matchScene() && map && player) map->SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, player->GetPlayerNum(), 0, true);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
