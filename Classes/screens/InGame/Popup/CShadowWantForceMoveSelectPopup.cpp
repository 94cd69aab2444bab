/*
 * Shows the forced-move notice and turns its cancel button into a give-up sent by the map process.
 * The init call must succeed before the popup is used, as it sets the popup kind and the command
 * target after the layout is built.
 */
#include "CShadowWantForceMoveSelectPopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CShadowWantForceMoveSelectPopup* CShadowWantForceMoveSelectPopup::node() {
    return finishNode(new CShadowWantForceMoveSelectPopup);
}

bool CShadowWantForceMoveSelectPopup::initShadowWantForceMoveSelectPopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_travel", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CShadowWantForceMoveSelectPopup::onCommand);
    setSceneCtrlisVisible("<text>info_normal", true);
    return true;
}

void CShadowWantForceMoveSelectPopup::onCommand(engine::Node*, void* command) {
    if (!choicenotice::is(command, "<btn>cancel")) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    // Without the match it stays open.
    if (!choicenotice::matchScene() || !choicenotice::mapData()) return;
    if (cMapBase* map = popupquery::mapProcess()) map->SEND_NET_SHADOW_WANT_FORCE_SELECT(0, nullptr, 0, 1);
    // Puts the board's squares back to normal even when there was no map process to send through;
    // the popup closes in that case too.
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
