#pragma once
// The member tab of the family management popup ("member_manage" of "spr/Family_main.zqspr"):
// the join-wait and member counts, the join requests (oldest first) with their selection and
// the accept and reject answers, and the member list in grade order, earliest member first.
#include <cstdint>

#include "model/Readers/FamilyRecords.h"
#include "wire/PacketRecords.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"

struct _FRIEND_DETAIL_INFO;
class cFamilyMemberListBar;

class cFamilyMemberManageTabUI : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    static constexpr int kTag = 623;  // tagFAMILYHOME_MANAGE_cFamilyMemberManageTabUI
    static constexpr int kTagRejectConfirm = 628;
    static constexpr int kTagAcceptConfirm = 629;

    static cFamilyMemberManageTabUI* node();
    // Builds the tab over a copy of the own family record; false without its scene.
    bool initFamilyMemberManageTabUI(const stFAMILY_INFO& family);
    const stFAMILY_INFO& getFamilyInfo() const { return m_family; }

    // ---- lists and counts ----
    void updateJoinWaitUserList();
    void updateFamilyMemberList();
    void updateJoinUserAndMemberCount();
    void updateJoinWaitCount();
    void updateFamilyMemberCount();
    void updateFamilyInfo(const stFAMILY_INFO& family);
    // An answered applicant leaves the join list; an accepted one enters the member list first.
    void updateJoinOrRejectMember(const stSC_FAM_JOIN_ANS& answer);
    void updateKickMember(int64_t uid);
    CCZqScrollLayer* getJoinWaitList() const;
    CCZqScrollLayer* getMemberList() const;
    // A member row builds its scene as it scrolls into view.
    void scrollOnChangeVisible(engine::Node* item, bool visible) override;

    // ---- selection of join requests ----
    bool isEnableJoinProcess() const;
    void updateJoinRejectAndAcceptBtn(bool enabled);
    void updateWaitUserSelectOfList(int64_t uid, bool selected);
    void updateAllWaitUserBtn(bool selected);
    int getSelectedWaitUserCount() const;

    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);
    void processJoinANS(bool accept);

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandJoinReject(engine::Node* node, void* command);
    void OnCommandJoinAccept(engine::Node* node, void* command);

protected:
    cFamilyMemberManageTabUI() = default;

private:
    void onBackKey();
    void updateEmptyTexts();
    cFamilyMemberListBar* joinWaitRow(int i) const;
    stFAMILY_INFO m_family{};
};
