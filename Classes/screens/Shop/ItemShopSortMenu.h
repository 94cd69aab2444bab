#pragma once
// The sort menu of the item shop's family tab (tag 164 on the shop's UI root): a sort order
// (new or price) and a furniture kind filter, a list that opens and closes, and the callbacks
// through which the shop narrows its list while the menu is open and sorts on every choice.
#include <functional>

#include "ui/CCZqUILayerEx.h"

class CCZqUILayer;

class ItemShopSortMenu : public CCZqUILayerEx {
public:
    enum SORT_ORDER { SORT_ORDER_NEW = 0, SORT_ORDER_PRICE = 1 };
    enum SORT_KIND { SORT_KIND_ALL = 0, SORT_KIND_STAND = 1, SORT_KIND_SOFA = 2, SORT_KIND_TEA_TABLE = 3, SORT_KIND_DRAWER = 4 };
    enum CLICK_TYPE { CLICK_ORDER = 0, CLICK_DEFAULT = 1, CLICK_KIND = 2 };
    static constexpr int kTag = 164;

    using RectCallback = std::function<void(const engine::Rect&)>;
    using SortCallback = std::function<void(int order, int kind, int click)>;

    static ItemShopSortMenu* create();
    // The main layer "shop_sorting" and its list "shop_sorting_tab"; false without either or
    // without the two list buttons.
    bool init() override;
    void OnCommand(engine::Node* node, void* command);

    void OnMenuOpen();
    void OnMenuClose();
    void OnSort(int order, int kind, int click);
    void Sort() { OnSort(m_order, m_kind, m_click); }
    void OnButtonUpdate();
    // Closed, new, all, by the default set; then one sort.
    void SetDefaultMenu();

    void setOpenRect(const engine::Rect& r) { m_openRect = r; }
    void setCloseRect(const engine::Rect& r) { m_closeRect = r; }
    void setOpenCallback(RectCallback cb) { m_onOpen = std::move(cb); }
    void setCloseCallback(RectCallback cb) { m_onClose = std::move(cb); }
    void setSortCallback(SortCallback cb) { m_onSort = std::move(cb); }

    int getOrder() const { return m_order; }
    int getKind() const { return m_kind; }
    int getClick() const { return m_click; }
    CCZqUILayer* getMainLayer() const { return m_main; }
    // Whether a furniture id belongs to a kind: all, or id / 1000 of 4 (stand), 5 (sofa),
    // 6 (tea table) or 8 (drawer).
    static bool IsFurnitureOfKind(int kind, int furnitureId);

protected:
    ItemShopSortMenu() = default;

private:
    bool m_building = false;
    bool m_open = false;
    int m_order = -1;
    int m_kind = -1;
    int m_click = CLICK_ORDER;
    CCZqUILayer* m_main = nullptr;
    CCZqUILayer* m_list = nullptr;
    engine::Node* m_listClose = nullptr;
    engine::Node* m_listOpen = nullptr;
    engine::Node* m_orderButtons[2] = {};
    engine::Node* m_kindButtons[5] = {};
    engine::Rect m_openRect;
    engine::Rect m_closeRect;
    RectCallback m_onOpen;
    RectCallback m_onClose;
    SortCallback m_onSort;
};
