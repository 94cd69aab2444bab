/*
 * Shows the ticket explanation from the room's layout file and closes it on its close button.
 * node() returns null if the layout cannot be loaded.
 */
#include "cPlayTicketInfoPopup.h"

#include <cstring>

#include "cRoomItemScene.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
}

cPlayTicketInfoPopup* cPlayTicketInfoPopup::node() {
    auto* popup = new cPlayTicketInfoPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cPlayTicketInfoPopup::build() {
    if (!init() ||
        !initWithMultiSceneOfFile(cRoomItemScene::kFile, "play_pop", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cPlayTicketInfoPopup::OnCommand);
    preventTouchOutside(true);
    return true;
}

void cPlayTicketInfoPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The command may be null, so it is tested before the comparison. Any other command plays the
    // button sound and leaves the popup open.
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>closeBtn") == 0) closePopup(nullptr);
}
