#pragma once
// The diamond attendance popups, as the lobby drives them: the popup it queues as order 75 with
// how it was opened and whether it has come up, and the calendar popup's refresh and
// reward-scene calls. They draw no calendar or reward layout of their own.
#include "RenderBridge/CCZqPopupEx.h"

class cDiaAttendanceBase : public CCZqPopupEx {
public:
    static cDiaAttendanceBase* node();
    // Prepares the popup; first: it comes up by itself on entry.
    void InitUI(bool first);
    // Runs when the popup manager brings it up.
    void StartUI();
    bool getIsFirst() const { return m_first; }
    bool getIsStarted() const { return m_started; }

protected:
    cDiaAttendanceBase() = default;

private:
    bool m_first = false;
    bool m_started = false;
};

// The calendar popup of the diamond attendance (instant popup 387).
class cDiaAttendanceEvent : public cDiaAttendanceBase {
public:
    static cDiaAttendanceEvent* node();
    void UpdateUI(bool animate);
    void SetAttendanceRewardScene(int value, int rewardCount);
    int getUpdateCount() const { return m_updates; }
    int getRewardValue() const { return m_rewardValue; }
    int getRewardCount() const { return m_rewardCount; }

protected:
    cDiaAttendanceEvent() = default;

private:
    int m_updates = 0;
    int m_rewardValue = 0;
    int m_rewardCount = 0;
};
