/*
 * Creates the event offer popup and records which kind of offer it stands for.
 */
#include "Scene/Event/cEventPopupEx.h"

#include "engine/Log.h"

cEventPopupEx* cEventPopupEx::node() {
    auto* popup = new cEventPopupEx();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cEventPopupEx::showPopup(int eventType) {
    // A rejected kind leaves the earlier one stored.
    if (eventType < 0 || eventType > 2) {
        engine::logError("cEventPopupEx: no offer of kind %d", eventType);
        return false;
    }
    m_eventType = eventType;
    return true;
}
