/*
 * Creates the match-start panel, autoreleased, or returns null when the base popup's init fails.
 */
#include "InGame/Streak/cStreakInfoLayer.h"

cStreakInfoLayer* cStreakInfoLayer::node() {
    auto* panel = new cStreakInfoLayer();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool cStreakInfoLayer::init() { return CCZqPopupEx::init(); }
