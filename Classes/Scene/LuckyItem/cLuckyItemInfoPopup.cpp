/*
 * Builds the popup and returns it autoreleased, or null when its init fails.
 */
#include "Scene/LuckyItem/cLuckyItemInfoPopup.h"

cLuckyItemInfoPopup* cLuckyItemInfoPopup::node() {
    auto* popup = new cLuckyItemInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
