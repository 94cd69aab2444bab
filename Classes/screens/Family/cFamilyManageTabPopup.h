#pragma once
// The family management popup ("manage_bg" of "spr/Family_main.zqspr", instant popup 637) with
// its two tabs: the family info ("manage_tab1", needs the info permit) and the members
// ("manage_tab2", needs the join answer, kick or grade permit). Each tab's content is rebuilt
// from the own family record whenever the tab is shown.
#include "ui/CCZqPopupEx.h"

class cFamilyInfoManageTabUI;
class cFamilyMemberManageTabUI;

enum eFAMILY_MANAGE_TAB {
    FAMILY_MANAGE_TAB_INFO = 0,
    FAMILY_MANAGE_TAB_MEMBER = 1,
};

class cFamilyManageTabPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 637;        // tagPOPMGR_instant_cFamilyManageTabPopup
    static constexpr int kTagInfoTab = 619;  // tagFAMILYHOME_MANAGE_TAB_InfoManage
    static constexpr int kTagMemberTab = 620;

    static cFamilyManageTabPopup* node();
    // False without its scenes.
    bool initFamilyManageTabPopup(int tab);
    void updateTab(int tab);
    cFamilyMemberManageTabUI* getFamilyMemberManageTabUI() const;
    cFamilyInfoManageTabUI* getFamilyInfoManageTabUI() const;
    // The tab buttons of a tab's layer (hidden while the emblem is edited).
    void visibleTabBtn(int tab, bool visible);
    CCZqUILayer* getTabLayer(int tab) const;

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyManageTabPopup() = default;

private:
    engine::Node* tabContentHolder(int tab) const;
    int m_tab = -1;
};
