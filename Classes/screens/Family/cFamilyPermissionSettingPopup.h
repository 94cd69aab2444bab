#pragma once
// The master's permission settings ("family_permission" of "spr/Family_main.zqspr", instant
// popup 645): a grid of grades 1 to 3 by permits 1 to 7 over four permit words (grade 0, the
// master's, is never shown), the table's defaults, a tooltip per permit and the request that
// sends the four words.
#include <cstdint>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"

class cFamilyPermissionSettingPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 645;  // tagPOPMGR_instant_cFamilyPermissionSettingPopup
    static constexpr int kGradeTagStep = 10000;
    static constexpr int kTooltipTag = 1;

    // Null when the popup cannot be built.
    static cFamilyPermissionSettingPopup* show();
    static cFamilyPermissionSettingPopup* node();
    bool initFamilyPermissionSettingPopup();

    void updateChecks();
    void updateCheck(int grade, int permit);
    void showTooltip(int permit);
    const int32_t* getPermits() const { return m_permit; }

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyPermissionSettingPopup() = default;

private:
    void onBackKey();
    void loadOwnPermits();
    stFAMILY_INFO m_family{};
    int32_t m_permit[4] = {0, 0, 0, 0};
};
