#pragma once
// Two family points popups of "spr/Family_main.zqspr": the ring safe ("pop_ring": the family's
// ring total and today's rings against the daily limit, in two pages) and the points recovery
// rules ("pop_RPtime", three kinds, one of which can ask the server for a recovery).
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"

class CCZqSprite;

class FamilySafePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 646;
    enum eTabPage { TAB_PAGE_0 = 0, TAB_PAGE_1 = 1 };
    enum { TAG_GREEN = 0, TAG_RED = 1 };

    static FamilySafePopup* node();
    bool InitFamilySafePopup();
    // The values of the family manager's ring record now.
    void UpdateUI();
    void UpdateTabPage(int page);
    CCZqSprite* getGauge(int tag) const;

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    FamilySafePopup() = default;

private:
    int m_page = TAB_PAGE_0;
};

class cFamilyRPChargePopup : public CCZqResizablePopupEx {
public:
    enum RP_CHARGE_POPUP_TYPE { TYPE_INFO = 0, TYPE_RECOVER = 1, TYPE_RECOVER_LOST = 2 };

    static cFamilyRPChargePopup* node();
    // Kinds 0 to 2; the three values are kept as absolute values. False for another kind or a
    // missing scene.
    bool initFamilyRPChargePopup(int kind, long long max, long long value, long long lostToday);
    long long getMax() const { return m_max; }
    long long getValue() const { return m_value; }
    long long getLostToday() const { return m_lostToday; }

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyRPChargePopup() = default;

private:
    int m_kind = TYPE_INFO;
    long long m_max = 0;
    long long m_value = 0;
    long long m_lostToday = 0;
};
