/*
 * Creates the two attendance popups and records the calls made on them: the first flag, whether
 * StartUI has run, the number of updates and the latest reward pair.
 */
#include "Scene/Attendance/cDiaAttendanceBase.h"

cDiaAttendanceBase* cDiaAttendanceBase::node() {
    auto* popup = new cDiaAttendanceBase();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cDiaAttendanceBase::InitUI(bool first) { m_first = first; }

void cDiaAttendanceBase::StartUI() { m_started = true; }

// Needs its own node(), because the inherited one would build a plain cDiaAttendanceBase.
cDiaAttendanceEvent* cDiaAttendanceEvent::node() {
    auto* popup = new cDiaAttendanceEvent();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cDiaAttendanceEvent::UpdateUI(bool) { ++m_updates; }

void cDiaAttendanceEvent::SetAttendanceRewardScene(int value, int rewardCount) {
    m_rewardValue = value;
    m_rewardCount = rewardCount;
}
