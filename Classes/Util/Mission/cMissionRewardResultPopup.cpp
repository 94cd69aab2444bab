/*
 * Builds the reward list popup and hands it out autoreleased, or null when init fails.
 */
#include "Util/Mission/cMissionRewardResultPopup.h"

cMissionRewardResultPopup* cMissionRewardResultPopup::node() {
    auto* popup = new cMissionRewardResultPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
