/*
 * Creates the lobby's event popup, autoreleased, or gives null when init() fails.
 */
#include "Scene/Lobby/cLobbyEvent.h"

cLobbyEvent* cLobbyEvent::node() {
    auto* popup = new cLobbyEvent();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
