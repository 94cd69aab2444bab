#pragma once
// The VIP popups of "spr/vip.zqspr": the grade popup (grade, expiry warning, grade expired,
// period item expired), the VIP guide (instant popup 374) with its content pages, and the
// period item popup.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cVipGradePopup : public CCZqPopupEx {
public:
    enum ePupupType { kGrade = 0, kExpireWarning = 1, kGradeExpired = 2, kPeriodItemExpired = 3 };

    static cVipGradePopup* node();
    bool initVipGradePopup(const char* scene);
    // The layout's "<text>info" is a text key, formatted with the days left.
    bool initVipGradeExpireWarningPopup(const char* scene, int days);
    // Grades 1-3 (VIP, SVIP, RVIP); any other builds nothing.
    bool initVipGradeExpirePopup(int grade);
    bool initVipPeiodItemExpirePopup(const char* scene);
    virtual int getPopupType() const { return m_type; }
    virtual void setPopupType(int type) { m_type = type; }
    // "<btn>ok" opens the VIP guide from the grade popup, then closes.
    void OnCommand(engine::Node* node, void* command);

protected:
    cVipGradePopup() = default;

private:
    bool build(const char* scene, int type);
    int m_type = kGrade;
};

class cVipGuidePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 374;
    static cVipGuidePopup* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* command);
    void UpdatePopup(int type) { (void)type; }
    virtual int getAppointType() const { return m_appointType; }
    virtual void setAppointType(int type) { m_appointType = type; }

protected:
    cVipGuidePopup() = default;

private:
    bool m_building = false;
    int m_appointType = -1;
};

// One page of the VIP guide: "<btn>vipshop" closes the guide, "<btn>vipdiceshop" goes to the
// dice inventory.
class cVipGuidePopupContent : public CCZqUILayerEx {
public:
    static cVipGuidePopupContent* node();
    bool initVipGuidePopupContent(engine::Node* layer, const char* scene);
    void OnCommand(engine::Node* node, void* command);
    static void gotoVipDiceInventory();
    static void gotoVipShop() {}

protected:
    cVipGuidePopupContent() = default;
};

class cVipPeriodItemPopup : public CCZqPopupEx {
public:
    static cVipPeriodItemPopup* node();
    bool initVipPeriodItemPopup(const char* scene);
    // "<btn>ok" closes.
    void OnCommand(engine::Node* node, void* command);

protected:
    cVipPeriodItemPopup() = default;
};
