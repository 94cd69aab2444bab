/*
 * Creates the popup autoreleased, or returns null when its init fails; InitFriendGiftPopUp
 * afterwards only raises a flag and always succeeds.
 */
#include "Scene/Friend/cFriendGiftPopUp.h"

cFriendGiftPopUp* cFriendGiftPopUp::node() {
    auto* popup = new cFriendGiftPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFriendGiftPopUp::InitFriendGiftPopUp() {
    m_initialised = true;
    return true;
}
