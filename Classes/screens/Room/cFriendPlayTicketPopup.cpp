/*
 * Builds the ticket question from the room's layout file and hides whichever button does not fit
 * the case. node() gives null when the layout cannot be loaded, and InitFriendPlayTicketPopup has
 * to follow it, since building alone does not choose between start and ready.
 */
#include "cFriendPlayTicketPopup.h"

#include "cRoomItemScene.h"

cFriendPlayTicketPopup* cFriendPlayTicketPopup::node() {
    auto* popup = new cFriendPlayTicketPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFriendPlayTicketPopup::build() {
    if (!init() ||
        !initWithMultiSceneOfFile(cRoomItemScene::kFile, "playtiket_pop", true, kPopupOpenActionType_Default))
        return false;
    preventTouchOutside(true);
    return true;
}

void cFriendPlayTicketPopup::InitFriendPlayTicketPopup(eFRIEND_PLAY_TICKET_POPUP kind) {
    engine::Node* start = getControl("<btn>start");
    engine::Node* ready = getControl("<btn>ready");
    engine::Node* startScene = getControl("<scene>start");
    if (!start || !ready || !startScene) return;
    // All three are shown again first, so a second call with the other kind does not inherit what
    // the earlier one hid.
    start->setVisible(true);
    ready->setVisible(true);
    startScene->setVisible(true);
    if (kind == eFRIEND_PLAY_TICKET_POPUP_START) {
        ready->setVisible(false);
    } else if (kind == eFRIEND_PLAY_TICKET_POPUP_READY) {
        start->setVisible(false);
        startScene->setVisible(false);
    }
}
