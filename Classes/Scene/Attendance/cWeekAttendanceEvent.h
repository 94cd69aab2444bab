#pragma once
// The weekly attendance popup (order popup 24 of the lobby): the attendance record it is
// opened on, kept without a calendar of its own.
#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/GlobalRecords.h"

class cWeekAttendanceEvent : public CCZqPopupEx {
public:
    static cWeekAttendanceEvent* node();
    void InitPop(const stAttendanceEvent& record) { m_record = record; }
    const stAttendanceEvent& getRecord() const { return m_record; }

protected:
    cWeekAttendanceEvent() = default;

private:
    stAttendanceEvent m_record{};
};
