/*
 * Builds the two popups through one shared finishing step and stores on them the values they are
 * opened with.
 */
#include "Scene/Attendance/cAttendanceEvent.h"

namespace {
// Built by the caller's own node() (the constructors are protected).
template <class T>
T* finish(T* popup) {
    // Until autorelease is called the popup belongs to this function, so a failed init deletes it
    // directly.
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
}  // namespace

cAttendanceEvent* cAttendanceEvent::node() { return finish(new cAttendanceEvent()); }

// The record is copied into the popup, so the caller need not keep its own.
void cAttendanceEvent::initPop(const stAttendanceEvent& record, bool firstShow) {
    m_record = record;
    m_firstShow = firstShow;
}

cDailyScene* cDailyScene::node() { return finish(new cDailyScene()); }

void cDailyScene::SetDaily(int64_t amount, cRondelItem* card, cSkillItem* luckyItem) {
    m_amount = amount;
    m_card = card;
    m_luckyItem = luckyItem;
}
