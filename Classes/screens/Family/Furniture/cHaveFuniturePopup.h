#pragma once
// The family's owned furniture ("holding_list_bg" of "spr/Family_main.zqspr", instant popup 759):
// five cells a row, filtered by kind of place through a sort menu that moves the list, each cell
// opening a tooltip with the piece's buff and an install button. In a visited home the list is
// read-only and the tooltips need the family option (1, 50).
#include <vector>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class CCZqScrollLayer;

enum enFurnitureCategory {
    FURNITURE_CATEGORY_NONE = 0,
    FURNITURE_CATEGORY_ALL = 1,
    FURNITURE_CATEGORY_STAND = 2,      // ids 4000 to 4999
    FURNITURE_CATEGORY_SOFA = 3,       // ids 5000 to 5999
    FURNITURE_CATEGORY_TEA_TABLE = 4,  // ids 6000 to 6999
    FURNITURE_CATEGORY_DRAWER = 5,     // ids 8000 to 8999
};

// One cell of the owned list: the piece's name, picture, buff icon and kind, its tag.
class cHaveFunitureSlot : public CCZqUILayerEx {
public:
    static cHaveFunitureSlot* node();
    bool init() override;
    void SetFurniture(const stFurniture* record);
    void SetBuffType(int kind);
    int getFurnitureId() const { return m_furnitureId; }

protected:
    cHaveFunitureSlot() = default;

private:
    int m_furnitureId = 0;
};

class cHaveFuniturePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 759;
    static constexpr int kCellsPerRow = 5;
    static constexpr int kTagSortButtons = 1;

    // Null without the family home scene or the layout.
    static cHaveFuniturePopup* node();
    bool init() override;
    // The pieces of the category, from the own family or the visited one, in list order.
    bool MakeFurnitureList(std::vector<stFurniture>& list, int category);
    void UpdateScroll(const std::vector<stFurniture>& list);
    void UpdateScrollList(int category);
    void SetDefaultUI();
    void UpdateFilterButtons();
    void UpdateFilterButtonHelper(CCZqUILayer* layer, const char* name, bool visible);
    void UpdateFilterText();
    void UpdateFilterTextHelper(const char* name, bool visible);
    void UpdateFilterMenu();
    void UpdateScrollLayerPosition();
    CCZqUILayer* GetButtonsUI() const;
    static cHaveFunitureSlot* GetParentSlot(engine::Node* node);
    void ResetSelectItem();
    CCZqScrollLayer* getList() const;
    int getCategory() const { return m_category; }
    bool isMenuOpen() const { return m_menuOpen; }
    // The cell `index` of row `row`, or null.
    cHaveFunitureSlot* getCell(int row, int index) const;

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void ItemOnCommand(engine::Node* node, void* command);

protected:
    cHaveFuniturePopup() = default;

private:
    bool m_building = false;  // the layout's build calls init again
    int m_selectIndex = -1;
    int m_selectRow = -1;
    int m_category = FURNITURE_CATEGORY_NONE;
    bool m_menuOpen = false;
    engine::Rect m_listRect;
    engine::Rect m_menuRect;
    std::vector<stFurniture> m_list;
};
