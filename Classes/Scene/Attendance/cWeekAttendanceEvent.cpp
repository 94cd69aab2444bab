/*
 * Creates the weekly popup, autoreleased, or returns null when init fails.
 */
#include "Scene/Attendance/cWeekAttendanceEvent.h"

cWeekAttendanceEvent* cWeekAttendanceEvent::node() {
    auto* popup = new cWeekAttendanceEvent();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
