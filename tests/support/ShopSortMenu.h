#pragma once
// The item shop's sort menu as a test finds it: its order and kind list where its layout placed
// it, and whether it is open.
#include <string>
#include <vector>

#include "screens/Shop/ItemShopSortMenu.h"
#include "ui/CCZqUILayer.h"

namespace testsupport {

// The sort menu's order and kind list, found where its layout placed it.
inline CCZqUILayer* sortList(ItemShopSortMenu* menu) {
    CCZqUILayer* main = menu->getMainLayer();
    engine::Node* holder = main ? main->getControl("<layer>shop_sorting_tab") : nullptr;
    for (engine::Node* parent : {holder, static_cast<engine::Node*>(main)})
        for (engine::Node* child : parent ? parent->getChildren() : std::vector<engine::Node*>{})
            if (auto* layer = dynamic_cast<CCZqUILayer*>(child))
                if (std::string(layer->getMultiSceneName().c_str()) == "shop_sorting_tab") return layer;
    return nullptr;
}

// Open, the menu shows the button that closes the list.
inline bool sortMenuOpen(ItemShopSortMenu* menu) {
    return menu->getMainLayer()->getControl("<btn>list_open")->isVisible();
}

}  // namespace testsupport
