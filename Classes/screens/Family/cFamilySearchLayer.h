#pragma once
// The family search panel of the family enter scene ("main_find" of "spr/Family_main.zqspr",
// tag 607): on the left the list panel "find_family" (609) with the name input, the play-time and
// region filter marks, the sort button and one row per found family; on the right the info panel
// "find_family_info" (610) or the member panel "find_family_member" (611) of the selected family.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"

class CCZqTextFieldEx;

class cFamilySearchLayer : public CCZqUILayerEx {
public:
    static constexpr int kTag = 607;
    static constexpr int kTagList = 609;
    static constexpr int kTagInfo = 610;
    static constexpr int kTagMember = 611;
    static constexpr int kTagHigherSearch = 769;
    static constexpr int kNameChars = 8;
    static constexpr float kSelectScroll = 0.075f;
    enum eTab { TAB_INFO = 0, TAB_MEMBER = 1 };
    enum eSortKind { SORT_BY_RP = 0, SORT_BY_MEMBER_COUNT = 1 };
    enum eSortOrder { ORDER_DOWN = 0, ORDER_UP = 1 };

    static cFamilySearchLayer* node();
    bool initSearchLayer();

    void createUi();
    void updateUi();
    void updateListUi();
    void updateFamilyListUi();
    void updateSelectFamilyUi();
    void updateInfoUi();
    void updateMemberUi();
    void updateMemberUi(int sortType);
    void updateSortBtn();
    // The panels 609 to 611; null when missing.
    CCZqUILayerEx* getListUi() const;
    CCZqUILayerEx* getInfoUi() const;
    CCZqUILayerEx* getMemberUi() const;

    void setTab(int tab) { m_eTab = tab; }
    void updateTab(int tab);
    void setNameFilter(const std::string& name);
    // Tab 0 and no typed name.
    void clearData();
    void detachWithIME();
    void updateSelectFamilyID(int64_t famId);
    void showSortPopup();
    void onMemberSortClosed(engine::Node* popup);
    void showSearchNotice();

    int getSortOrder() const { return m_sortOrder; }
    int getSortKind() const { return m_sortKind; }
    void setSortOrder(int order) { m_sortOrder = order; }
    void setSortKind(int kind) { m_sortKind = kind; }
    bool getHigherSearch() const { return m_bHigherSearch; }
    void setHigherSearch(bool on) { m_bHigherSearch = on; }

    // The typed name: the input reports every set text and every deletion here.
    void onCallbackName(const std::string& name);
    void onCallbackPlayTime(int choice);
    void onCallbackPlayRegion(int choice);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilySearchLayer() = default;

private:
    CCZqUILayerEx* panel(int tag) const;
    CCZqTextFieldEx* nameInput() const;
    void cleartInfoUi();
    void cleartMemberUi();
    void sendSearch(int playTime, int region, const std::string& name);
    void onSearch();

    int m_sortOrder = ORDER_DOWN;
    int m_sortKind = SORT_BY_RP;
    int m_memberSortType = 0;
    int m_eTab = TAB_INFO;
    std::string m_strNameFilter;
    bool m_bHigherSearch = false;
};
