/*
 * Shows the strategic withdrawal notice and, on cancel, has the map process send the give-up for
 * the player whose turn it is. Other buttons just make the click sound.
 */
#include "CStrategicWithdrawalPopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CStrategicWithdrawalPopup* CStrategicWithdrawalPopup::node() { return finishNode(new CStrategicWithdrawalPopup); }

bool CStrategicWithdrawalPopup::initStrategicWithdrawalPopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer2", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CStrategicWithdrawalPopup::onCommand);
    return true;
}

void CStrategicWithdrawalPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    cMapBase* map = popupquery::mapProcess();
    cPlayer* player = choicenotice::turnPlayer();
    // The send needs the match scene, the map process and a turn player, whose number goes with
    // it. Without one of them nothing is sent, yet the squares are still reset and the popup
    // closes.
    if (choicenotice::matchScene() && map && player) map->SEND_NET_STRATEGIC_WITHDRAWAL(0, nullptr, player->GetPlayerNum(), 0, true);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
