/*
 * Shows the notice for a forced landmark choice; its cancel button answers through the map
 * process, resets the squares and closes the popup.
 */
#include "CForceLandMarkBuildChoicePopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CForceLandMarkBuildChoicePopup* CForceLandMarkBuildChoicePopup::node() { return finishNode(new CForceLandMarkBuildChoicePopup); }

bool CForceLandMarkBuildChoicePopup::initForceLandMarkBuildChoicePopup() {
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "pop_bdlandmark", true)) return false;
    setCommandTarget(this, &CForceLandMarkBuildChoicePopup::onCommand);
    return true;
}

void CForceLandMarkBuildChoicePopup::onCommand(engine::Node*, void* command) {
    // In the tutorial a tap does nothing, not even its sound.
    if (!command || choicenotice::tutorial()) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    // Without a map process no answer is sent, but the squares are still reset and the popup still
    // closes.
    if (cMapBase* map = popupquery::mapProcess()) map->SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, nullptr, 0, 0);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
