/*
 * Builds the remote-build choice and handles its buttons, passing a refusal to the map process and
 * then to the board.
 */
#include "CFrozenRemoteBuildPopup.h"

#include "CFrozenMap.h"
#include "FrozenPopupSupport.h"

CFrozenRemoteBuildPopup* CFrozenRemoteBuildPopup::node() { return finishNode(new CFrozenRemoteBuildPopup()); }
CFrozenRemoteBuildPopup::~CFrozenRemoteBuildPopup() = default;

bool CFrozenRemoteBuildPopup::initFrozenRemoteBuildPopup() { return frozenpopup::build(this, "fz_pop_build", true); }

void CFrozenRemoteBuildPopup::onCommand(engine::Node*, void* command) {
    // Leaves the popup open and silent when the scene or map data is not there, or while a script
    // layer is up.
    if (!command || !choicenotice::matchScene() || !choicenotice::mapData() || frozenpopup::scriptLayerUp()) return;
    frozenpopup::buttonSound();
    if (choicenotice::is(command, "<btn>cancel") || choicenotice::is(command, "<btn>stop"))
        if (CFrozenMap* map = frozenpopup::map()) {
            map->SEND_NET_FROZEN_REMOTEBUILD(0, nullptr, 0, 1);
            frozenpopup::specialFunctionDone();
        }
    // Runs for every command that passes the first test, not just cancel and stop.
    frozenpopup::squaresToNormal();
    closeUiPopUp();
}
