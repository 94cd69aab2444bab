#include "Scene/Shop/cGotchaPopup.h"

cGotchaPopup* cGotchaPopup::create() {
    auto* popup = new cGotchaPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
