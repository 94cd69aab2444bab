/*
 * Builds the ice-breaking choice and handles its buttons, sending the refusal through the map
 * process.
 */
#include "CFrozenRemoveIcePopup.h"

#include "CFrozenMap.h"
#include "FrozenPopupSupport.h"

CFrozenRemoveIcePopup* CFrozenRemoveIcePopup::node() { return finishNode(new CFrozenRemoveIcePopup()); }
CFrozenRemoveIcePopup::~CFrozenRemoveIcePopup() = default;

bool CFrozenRemoveIcePopup::initFrozenRemoveIcePopup() { return frozenpopup::build(this, "fz_pop_broken", true); }

void CFrozenRemoveIcePopup::onCommand(engine::Node*, void* command) {
    if (!command || frozenpopup::scriptLayerUp()) return;
    frozenpopup::buttonSound();
    // Any other command makes the sound but leaves the popup open.
    if (!choicenotice::exactly(command, "<btn>stop") && !choicenotice::is(command, "<btn>cancel")) return;
    // Without a map process nothing is sent, yet the squares are reset and the popup closes.
    if (CFrozenMap* map = frozenpopup::map()) map->SEND_NET_FROZEN_REMOVE_ICE(0, nullptr, 0, 0);
    frozenpopup::squaresToNormal();
    closeUiPopUp();
}
