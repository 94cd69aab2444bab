#pragma once
// The grade change popup of a family member ("pop_member_grade_change" of
// "spr/Family_main.zqspr", instant popup 644): the four grade buttons, the permit icons of
// grades 1 to 3, the grade change and the expulsion, each allowed only with the permit and a
// grade above the member's; the master opens the permission settings from here.
#include <cstdint>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"

class cFamilyMemberGradeChangePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 644;  // tagPOPMGR_instant_cFamilyMemberGradeChangePopup
    static constexpr int kTagKickConfirm = 630;
    static constexpr int kTagGradeConfirm = 632;

    // Null when the member is not in the family or the popup cannot be built.
    static cFamilyMemberGradeChangePopup* show(int64_t uid);
    static cFamilyMemberGradeChangePopup* node();
    bool initFamilyMemberGradeChangePopup(const stFAMILY_INFO& family, int64_t uid, int grade);

    void updateGradeButtons();
    // The permit words and icons again from the own family record.
    void updatePermitArray();
    void updatePermitKindByGrade();
    // Passes when the member still exists, the player holds the permit and ranks above him.
    bool CheckPermitLogic(int permit);
    int getMemberGrade() const { return m_memberGrade; }

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandGradeChangeConfirm(engine::Node* node, void* command);
    void OnCommandMemberKick(engine::Node* node, void* command);

protected:
    cFamilyMemberGradeChangePopup() = default;

private:
    void onBackKey();
    std::string memberName() const;
    stFAMILY_INFO m_family{};
    int32_t m_permit[4] = {0, 0, 0, 0};
    int64_t m_uid = 0;
    int m_memberGrade = 3;
    int m_selectGrade = 3;
};
