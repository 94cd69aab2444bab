#include "Scene/Event/cEventPopupEx.h"

#include "engine/Log.h"

cEventPopupEx* cEventPopupEx::node() {
    auto* popup = new cEventPopupEx;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cEventPopupEx::showPopup(int eventType) {
    if (eventType < kEventStore || eventType > kLosingStreak) {
        engine::log("cEventPopupEx: no offer of kind %d", eventType);
        return false;
    }
    m_eventType = eventType;
    return true;
}
