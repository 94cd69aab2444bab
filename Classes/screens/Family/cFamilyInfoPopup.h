#pragma once
// Small popups of the family scenes in "spr/Family_main.zqspr": the card of a family
// ("pop_family_info", instant popup 757, or a child of the match scene), the paged guide
// ("guide_bg", instant popup 647), the settings help ("pop_help", instant popup 633); and the two
// member orderings of the member management list.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Readers/FamilyRecords.h"

class cFamilyMemberInfo;

class cFamilyInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 757;
    static constexpr int kMatchTag = 44;
    static constexpr int kMatchZ = 262144;

    static cFamilyInfoPopup* node();
    // False for a null record.
    bool initFamilyInfoPopup(const stFAMILY_INFO* info);
    // Opens the card: in a match as the game scene's child 44, elsewhere as instant popup 757.
    static cFamilyInfoPopup* show(const stFAMILY_INFO* info);
    void UpdateFamilyInfo();
    const stFAMILY_INFO& getInfo() const { return m_info; }
    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyInfoPopup() = default;

private:
    stFAMILY_INFO m_info{};
};

class cFamilyGuidePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 647;

    // The guide of the family enter scene or of the family home; nothing elsewhere.
    static cFamilyGuidePopup* show();
    static cFamilyGuidePopup* node(const std::string& name);
    using CCZqPopupEx::init;
    bool init(const std::string& name);
    // The page's scene (the guide name and the page number) in "<layer>info".
    void updateInfo();
    int getPage() const { return m_page; }
    using CCZqPopupEx::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyGuidePopup() = default;

private:
    bool hasPage(int page) const;
    std::string m_name;
    int m_page = 1;
};

class cFamilyOptionInfoHelpPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 633;
    static cFamilyOptionInfoHelpPopup* show();
    static cFamilyOptionInfoHelpPopup* node();
    bool initHelpPopup();
    using CCZqPopupEx::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyOptionInfoHelpPopup() = default;
};

// False when either member is null. The earlier membership grant first.
bool lessByMemberJoinResultTime(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b);
// False when either member is null. The smaller grade first (the master, 0, leads).
bool lessByMemberGrade(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b);
