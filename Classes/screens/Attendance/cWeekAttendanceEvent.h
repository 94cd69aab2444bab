#pragma once
// The weekly attendance popup (order popup 24 of the lobby): the reward of each attendance count,
// a stamp on every count reached, the days left and the reset date; the newest stamp animates.
#include "ui/CCZqPopupEx.h"
#include "model/Account/GlobalRecords.h"

class cWeekAttendanceEvent : public CCZqPopupEx {
public:
    static constexpr float kStampDelay = 1.0f;

    static cWeekAttendanceEvent* node();
    void InitPop(const stAttendanceEvent& record);
    void playStampingEffect(float dt);
    // Plays a sprite's animation when the node is one.
    void PlayAni(engine::Node* node);
    void OnCommand(engine::Node* node, void* name);
    const stAttendanceEvent& getRecord() const { return m_record; }

    virtual CCZqSprite* getSprLastStamp() const { return m_lastStamp; }
    virtual void setSprLastStamp(CCZqSprite* stamp) { m_lastStamp = stamp; }

protected:
    cWeekAttendanceEvent() = default;

private:
    stAttendanceEvent m_record{};
    CCZqSprite* m_lastStamp = nullptr;  // a child of a stamp layer, not retained
};
