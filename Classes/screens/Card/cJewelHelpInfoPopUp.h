#pragma once
// The jewel guide (opened from the jewel list's "<btn>info"): a tab with the icons of every
// jewel and a tab listing the unique jewels (grade 3 and above) with their abilities, filtered
// by shape (all, tetragon, pentagon) and sorted by jewel id.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Data/DiceJewelRecords.h"

class CCZqUILayerEx;

enum E_JEWEL_HELP_TYPE { E_JEWEL_HELP_NORMAL = 0, E_JEWEL_HELP_UNIQUE = 1 };

class cJewelHelpInfoPopUp : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_jewel.zqspr";
    static constexpr int kSortAscending = 3;
    static constexpr int kSortDescending = 4;
    static constexpr int kShowAll = 0, kShowTetragon = 1, kShowPentagon = 2;

    // Autoreleased and built (tab 0, descending ids, every unique jewel); null on failure.
    static cJewelHelpInfoPopUp* node();
    void changeTab(E_JEWEL_HELP_TYPE tab);
    void updateJewelList();
    void InitNormalJewelHelpList();
    void InitUniqueJewelHelpList();
    void OnCommand(engine::Node* node, void* data);

    static bool CompareASC(const JEWEL_INFO& a, const JEWEL_INFO& b) { return a.JewelID < b.JewelID; }
    static bool CompareDESC(const JEWEL_INFO& a, const JEWEL_INFO& b) { return a.JewelID > b.JewelID; }

    virtual CCZqUILayerEx* getNormalJewelHelp() const { return m_normal; }
    virtual void setNormalJewelHelp(CCZqUILayerEx* panel) { m_normal = panel; }
    virtual CCZqUILayerEx* getUniqueJewelHelp() const { return m_unique; }
    virtual void setUniqueJewelHelp(CCZqUILayerEx* panel) { m_unique = panel; }
    virtual int getSortType() const { return m_sortType; }
    virtual void setSortType(int sort) { m_sortType = sort; }
    virtual int getShowType() const { return m_showType; }
    virtual void setShowType(int show) { m_showType = show; }
    virtual const std::vector<JEWEL_INFO>& getJewelInfoList() const { return m_list; }
    virtual void setJewelInfoList(const std::vector<JEWEL_INFO>& list) { m_list = list; }

protected:
    cJewelHelpInfoPopUp() = default;

private:
    bool build();

    CCZqUILayerEx* m_normal = nullptr;  // children of the popup
    CCZqUILayerEx* m_unique = nullptr;
    int m_sortType = kSortDescending;
    int m_showType = kShowAll;
    std::vector<JEWEL_INFO> m_list;
};
