#pragma once
// The login bonus (order popup 26 of the lobby): a grid of up to 28 days with each day's reward,
// a stamp on every day attended, today's stamp falling into place on the day's first showing and
// a tooltip of a touched day's rewards; and its explanation popup.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "cDailyScene.h"
#include "model/Account/GlobalRecords.h"

class CCZqLayer;

class cAttendanceEvent : public CCZqPopupEx {
public:
    static constexpr int kDays = 28;
    static constexpr int kTooltipZ = 100;
    static constexpr float kStampDelay = 1.0f;
    static constexpr float kTooltipLife = 5.0f;

    static cAttendanceEvent* node();
    void initPop(const stAttendanceEvent& record, bool isShowFirstLogin);
    void showRewardItems();
    void showStampedStatus();
    void playStampingEffect(float dt);
    // The tooltip of one day, placed beside the cell; null without layout.
    CCZqPopupEx* showRewardTip(engine::Node* dayCell, const engine::Vec2& touchPoint, int day);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* name);

    virtual stAttendanceEvent getMonthAttendEvent() const { return m_record; }
    virtual void setMonthAttendEvent(stAttendanceEvent record) { m_record = record; }
    virtual bool getIsShowFirstLogin() const { return m_isShowFirstLogin; }
    virtual void setIsShowFirstLogin(bool show) { m_isShowFirstLogin = show; }

    // The stamp of a day placed by showStampedStatus or playStampingEffect, or null.
    CCZqSprite* getStamp(int day) const;

protected:
    cAttendanceEvent();

private:
    // A stamp "LoginBonusEffect1" on a day cell, added to the content; null without cell.
    CCZqSprite* addStamp(int day);

    stAttendanceEvent m_record{};
    bool m_isShowFirstLogin = false;
};

class cAttendanceEventInfoPopup : public CCZqPopupEx {
public:
    static cAttendanceEventInfoPopup* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);

protected:
    cAttendanceEventInfoPopup() = default;

private:
    bool m_building = false;
};
