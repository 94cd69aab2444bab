#pragma once
// The monthly attendance popup (order popup 26 of the lobby) and the daily reward popup (order
// popup 21): the records they are opened with, kept without layouts of their own.
//
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/GlobalRecords.h"

class cRondelItem;
class cSkillItem;

class cAttendanceEvent : public CCZqPopupEx {
public:
    static cAttendanceEvent* node();
    void initPop(const stAttendanceEvent& record, bool firstShow);
    const stAttendanceEvent& getRecord() const { return m_record; }
    bool getFirstShow() const { return m_firstShow; }

protected:
    cAttendanceEvent() = default;

private:
    stAttendanceEvent m_record{};
    bool m_firstShow = false;
};

class cDailyScene : public CCZqPopupEx {
public:
    static cDailyScene* node();
    void SetDaily(int64_t amount, cRondelItem* card, cSkillItem* luckyItem);
    int64_t getAmount() const { return m_amount; }
    cRondelItem* getCard() const { return m_card; }
    cSkillItem* getLuckyItem() const { return m_luckyItem; }

protected:
    cDailyScene() = default;

private:
    int64_t m_amount = 0;
    cRondelItem* m_card = nullptr;       // not owned: the inventory's
    cSkillItem* m_luckyItem = nullptr;  // not owned: the inventory's
};
