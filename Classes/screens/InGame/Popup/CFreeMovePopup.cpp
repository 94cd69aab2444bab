/*
 * Shows the free move notice; its cancel button gives the move up through the map process and
 * closes the popup.
 */
#include "CFreeMovePopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CFreeMovePopup* CFreeMovePopup::node() { return finishNode(new CFreeMovePopup); }

bool CFreeMovePopup::initFreeMovePopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_freemove", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CFreeMovePopup::onCommand);
    setSceneCtrlisVisible("<text>info_normal", true);
    return true;
}

void CFreeMovePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    // There is no tutorial test here, so this cancel also works in the tutorial.
    if (!choicenotice::is(command, "<btn>cancel")) return;
    // Without a match scene or map data nothing is sent and no square is reset, yet the popup
    // still closes.
    if (choicenotice::matchScene() && choicenotice::mapData()) {
        if (cMapBase* map = popupquery::mapProcess()) map->NET_SPACE_TRAVEL(0, nullptr, 0, false);
        choicenotice::squaresToNormal();
    }
    closeUiPopUp();
}
