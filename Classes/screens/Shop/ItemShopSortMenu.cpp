/*
 * Shows the shop's sorting panel and reports the chosen order and kind to its owner. Two layouts
 * are joined, the list sitting inside the main one, and both send their button names to OnCommand.
 * That updates the stored order, kind and open state, calls the owner's callbacks and then redraws
 * the buttons from the stored state.
 */
#include "ItemShopSortMenu.h"

#include <cstring>

#include "ui/CCZqUILayer.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {
constexpr const char* kFile = "spr/lobby_bg.zqspr";
constexpr int kButtonSound = 7;
constexpr const char* kOrderNames[] = {"<btn>new", "<btn>price"};
constexpr const char* kKindNames[] = {"<btn>all", "<btn>stand", "<btn>sofa", "<btn>tea_table", "<btn>drawer"};

void showSelected(engine::Node* node, bool selected) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (!item) return;
    if (selected) item->selected();
    else item->unselected();
}
}  // namespace

ItemShopSortMenu* ItemShopSortMenu::create() {
    auto* menu = new ItemShopSortMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    // The new menu is only held by the autorelease pool, so the caller has to add or retain it to
    // keep it.
    menu->autorelease();
    return menu;
}

bool ItemShopSortMenu::init() {
    // In this mode only the base layer is set up, and the layout and button pointers are not
    // filled.
    if (m_building) return CCZqUILayerEx::init();
    if (!CCZqUILayerEx::init()) return false;
    m_main = CCZqUILayerEx::simpleUI(kFile, "shop_sorting");
    m_list = CCZqUILayerEx::simpleUI(kFile, "shop_sorting_tab");
    if (!m_main || !m_list) {
        engine::log("ItemShopSortMenu: layouts shop_sorting and shop_sorting_tab are needed");
        return false;
    }
    m_main->setCommandTarget(this, &ItemShopSortMenu::OnCommand);
    m_list->setCommandTarget(this, &ItemShopSortMenu::OnCommand);
    if (engine::Node* holder = m_main->getControl("<layer>shop_sorting_tab")) holder->addChild(m_list);
    else m_main->addChild(m_list);
    addChild(m_main);
    m_listClose = m_main->getControl("<btn>list_close");
    m_listOpen = m_main->getControl("<btn>list_open");
    if (!m_listClose || !m_listOpen) {
        engine::log("ItemShopSortMenu: the list buttons are missing");
        return false;
    }
    for (int i = 0; i < 2; ++i) m_orderButtons[i] = m_list->getControl(kOrderNames[i]);
    for (int i = 0; i < 5; ++i) m_kindButtons[i] = m_list->getControl(kKindNames[i]);
    return true;
}

void ItemShopSortMenu::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    // Without both order buttons every command is ignored, opening and closing included, though
    // the sound has already played.
    if (!name || !m_main || !m_list || !m_orderButtons[0] || !m_orderButtons[1]) return;
    for (int i = 0; i < 2; ++i)
        if (std::strcmp(name, kOrderNames[i]) == 0) {
            m_order = i;
            m_click = CLICK_ORDER;
            // Order and kind are sent together so that changing one keeps the other. The click
            // value tells the owner which of them was tapped.
            OnSort(m_order, m_kind, m_click);
            OnButtonUpdate();
            return;
        }
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(name, kKindNames[i]) == 0) {
            m_kind = i;
            m_click = CLICK_KIND;
            OnSort(m_order, m_kind, m_click);
            OnButtonUpdate();
            return;
        }
    if (std::strcmp(name, "<btn>list_close") == 0) {
        // The close button is the one visible while the list is closed, so tapping it opens the
        // list.
        m_open = true;
        OnMenuOpen();
        OnButtonUpdate();
    } else if (std::strcmp(name, "<btn>list_open") == 0) {
        m_open = false;
        OnMenuClose();
        OnButtonUpdate();
    }
}

void ItemShopSortMenu::OnMenuOpen() {
    if (m_list) m_list->setVisible(true);
    if (m_onOpen) m_onOpen(m_openRect);
}

void ItemShopSortMenu::OnMenuClose() {
    if (m_list) m_list->setVisible(false);
    if (m_onClose) m_onClose(m_closeRect);
}

void ItemShopSortMenu::OnSort(int order, int kind, int click) {
    if (m_onSort) m_onSort(order, kind, click);
}

void ItemShopSortMenu::OnButtonUpdate() {
    for (engine::Node* b : m_orderButtons) showSelected(b, false);
    for (engine::Node* b : m_kindButtons) showSelected(b, false);
    if (m_listClose) m_listClose->setVisible(!m_open);
    if (m_listOpen) m_listOpen->setVisible(m_open);
    if (m_order >= 0 && m_order < 2) showSelected(m_orderButtons[m_order], true);
    if (m_kind >= 0 && m_kind < 5) showSelected(m_kindButtons[m_kind], true);
}

// The state is reset before the buttons are redrawn and the list is hidden, and the owner's close
// callback runs as well.
void ItemShopSortMenu::SetDefaultMenu() {
    m_open = false;
    m_order = SORT_ORDER_NEW;
    m_kind = SORT_KIND_ALL;
    m_click = CLICK_DEFAULT;
    OnButtonUpdate();
    OnMenuClose();
    Sort();
}

bool ItemShopSortMenu::IsFurnitureOfKind(int kind, int furnitureId) {
    static const int kThousands[] = {0, 4, 5, 6, 8};
    if (kind == SORT_KIND_ALL) return true;
    // The thousands digit group names the kind: 4123 / 1000 = 4 matches kind 1, while 7000 matches
    // only the all kind.
    return kind > 0 && kind < 5 && furnitureId / 1000 == kThousands[kind];
}
